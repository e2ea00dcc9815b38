/*
 * Runs one player's side of a two-player merge, showing both parties' pets and sending each choice
 * as a script call. Event 0 hides the window and asks the invitation question, event 1 brings the
 * other party's record and fills the labels, and event 3 cancels if the window is shown. The
 * invitation sets m_bInvited, which decides the side each party appears on; a hide notice clears
 * it together with the copied record. Agreeing leaves the window open, cancelling hides it.
 */
#include "pets/PetHeHunWnd.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "pets/PetMainWnd.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"

namespace {

const char* const kRules[] = {
    "合魂需要支付给毋凌零手续费50金，该费用由队长支付。",
    "满足以下条件才能进行合魂：",
    "1.合魂所需要的战魂必须为始魂。",
    "2.合魂所需要的战魂必须为同一种类。",
    "3.合魂所需要的战魂必须为一阴一阳。",
    "4.合魂所需要的战魂的可携带等级必须一致。",
    "5.合魂所需的始魂必须有1次剩余合魂次数（可在战魂窗口左上角查看）。",
};
const char kInvite[] = "队长邀请你进行战魂的合魂，请问你是否同意？";
const char kConfirmed[] = "UVAT_HEHUN_Member_Confirmed?1=1";
const char kRefused[] = "UVAT_HEHUN_CANCEL";
const char kAgreed[] = "UVAT_HEHUN_Member_Already?1=1";
const char kCancelled[] = "UVAT_HEHUN_Member_Already?1=0";
constexpr int kOtherPetShow = 2001;  // of window 250

std::string OwnerText(const char* name) { return StrFormatCut(63, "%s的战魂", name ? name : ""); }

}  // namespace

CPetHeHunWnd::~CPetHeHunWnd() = default;

int CPetHeHunWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // Label 0 is child 4 and label 5 is child 9. A child that is not found leaves a null, which
  // ShowParties skips.
  for (int i = 0; i < 6; ++i) m_labels[i] = FindWindowByID(CHILD_LEADER_OWNER + i);
  m_pAgree = dynamic_cast<XButton*>(FindWindowByID(CHILD_AGREE));
  if (m_pAgree) m_pAgree->m_sigClick.connect(this, [this] { OnAgree(); });
  for (int id : {CHILD_CANCEL, CHILD_CLOSE})
    if (auto* button = dynamic_cast<XButton*>(FindWindowByID(id))) button->m_sigClick.connect(this, [this] { OnCancel(); });
  if (auto* button = dynamic_cast<XButton*>(FindWindowByID(CHILD_VIEW_LEADER)))
    button->m_sigClick.connect(this, [this] { OnViewLeaderPet(); });
  if (auto* button = dynamic_cast<XButton*>(FindWindowByID(CHILD_VIEW_MEMBER)))
    button->m_sigClick.connect(this, [this] { OnViewMemberPet(); });
  if (auto* rules = dynamic_cast<XChat*>(FindWindowByID(CHILD_RULES))) {
    for (const char* line : kRules) {
      // A line that AddItem turns down is deleted here; an accepted one is left to the container.
      auto* item = new XItemText;
      item->SetText(line);
      item->SetTextColor(WPixel(255, 245, 200));
      if (ITTFont* font = GetFont()) item->SetFont(font);
      if (!rules->GetItemContainer()->AddItem(item, 1, 0, 2)) delete item;
    }
  }
  EnableShowEvents();
  return 1;
}

int CPetHeHunWnd::OnEvent(int eventId, int p1, int p2) {
  IVaskel* vaskel = Manager();
  switch (eventId) {
    case WE_PETHEHUN_0:
      if (vaskel) vaskel->ShowWnd(WND_PET_HEHUN, SHOW_MODE_HIDE);
      // Result 1 accepts and 0 refuses; another result sends no script. The answer captures
      // nothing, so it does not depend on this window's state.
      m_question.AskMessage(MakeAnswer([](int result, int, int) {
                              if (result == 0) CallServerScript(kRefused);
                              if (result == 1) CallServerScript(kConfirmed);
                            }),
                            kInvite, 1, 2, 0, 0, kInviteTag);
      // Set after the hide above, because a hide notice clears the flag and the other order could
      // lose it.
      m_bInvited = true;
      break;
    case WE_PETHEHUN_1:
      if (const void* record = reinterpret_cast<const void*>(intptr_t(p2))) {
        // p2 is the address of a 181-byte record, 32 for the name and 149 for the pet. Copying it
        // lets the view buttons use it after the event.
        memcpy(&m_party, record, sizeof m_party);
        ShowParties();
      }
      break;
    case WE_PETHEHUN_3:
      // Without the m_bShown test, the event would send the cancel script even with no merge on
      // screen.
      if (vaskel && vaskel->CreateWnd(WND_PET_HEHUN) && m_bShown) OnCancel();
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        m_bShown = true;
        // Undoes the disabling in OnAgree, so each showing starts with a usable button.
        if (m_pAgree) m_pAgree->SetEnabled(TRUE);
      } else {
        m_bInvited = false;
        memset(&m_party, 0, sizeof m_party);
        m_bShown = false;
      }
      break;
    default:
      break;
  }
  return 1;
}

BOOL CPetHeHunWnd::OnKeyDown(uint32_t key, uint32_t) {
  if (!IsVisible()) return KEY_NOT_HANDLED;
  if (key == VK_ESCAPE) OnCancel();
  return 0;
}

// The copy is handed on as it is, zero until a record arrives.
const void* CPetHeHunWnd::OtherPet() const { return m_party.pet; }

void CPetHeHunWnd::ShowParties() {
  const void* own = RecordOf(GetCurrentPetInfo());
  // Without a current pet of the player's own, the labels keep their earlier text.
  if (!own) return;
  IGameData* data = GameData();
  const std::string self = OwnerText(data ? data->GetPlayerName() : nullptr);
  const std::string other = OwnerText(FieldText(m_party.name).c_str());
  // The other player's names are read within their fields (the pet's: 16 bytes and a zero),
  // whatever the server sent.
  const std::string ownName = petrecord::Name(own);
  const std::string otherName = FieldText(reinterpret_cast<const char*>(m_party.pet) + PET_NAME, PET_NAME_SIZE - 1);
  const char* ownStage = CPetUtility::GetSoulStageName(petrecord::U8(own, PET_SOUL_CODE));
  const char* otherStage = CPetUtility::GetSoulStageName(petrecord::U8(m_party.pet, PET_SOUL_CODE));
  // The member sees the other party (the leader) on the left.
  const std::string* texts[6];
  std::string stages[2] = {otherStage, ownStage};
  // An invited player gets the other party in labels 0 to 2 and himself in 3 to 5; otherwise the
  // two swap. texts only points at the strings above, so it must be used before they go out of
  // scope.
  if (m_bInvited) {
    const std::string* t[6] = {&other, &otherName, &stages[0], &self, &ownName, &stages[1]};
    std::copy(t, t + 6, texts);
  } else {
    const std::string* t[6] = {&self, &ownName, &stages[1], &other, &otherName, &stages[0]};
    std::copy(t, t + 6, texts);
  }
  for (int i = 0; i < 6; ++i)
    if (m_labels[i]) m_labels[i]->SetWindowTextA(texts[i]->c_str());
}

void CPetHeHunWnd::OnAgree() {
  // If the equipment lock check fails, nothing is sent and the button stays enabled. After a
  // successful call it is disabled, so one showing agrees once.
  if (!CheckEquipLock()) return;
  CallServerScript(kAgreed);
  if (m_pAgree) m_pAgree->SetEnabled(FALSE);
}

void CPetHeHunWnd::OnCancel() {
  CallServerScript(kCancelled);
  HideSelf();
}

void CPetHeHunWnd::OnViewLeaderPet() {
  // The leader's button shows the player's own pet when he leads the team and the received record
  // otherwise; OnViewMemberPet is the mirror case. These go by team leadership, the labels by
  // m_bInvited.
  if (IsTeamLeader())
    ShowOwnPet();
  else
    ShowOtherPet(OtherPet());
}

void CPetHeHunWnd::OnViewMemberPet() {
  if (IsTeamLeader())
    ShowOtherPet(OtherPet());
  else
    ShowOwnPet();
}

void CPetHeHunWnd::ShowOwnPet() {
  IPetData* pets = GetPetData();
  IVaskel* vaskel = Manager();
  const SGuid* current = pets ? pets->GetCurrentPetGuid() : nullptr;
  // A zero in one of these four key parts skips the selection, but the pet window is still toggled
  // below.
  if (current && vaskel && current->data2 && current->data3 && current->data4 && current->data5) {
    const SGuid key = *current;
    // The event carries the address of a local copy, so the receiver must not keep it after this
    // method returns.
    vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT, int(intptr_t(&key)), 0);
    vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT_FIRST, 0, 0);
  }
  TogglePetWnd(WND_PET_MAIN);
}

void CPetHeHunWnd::ShowOtherPet(const void* record) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  if (!record) {
    TogglePetWnd(WND_PETVIEW_OTHER);
  } else if (vaskel->IsWndVisible(WND_PETVIEW_OTHER)) {
    // A second press closes the view instead of loading the record again.
    vaskel->ShowWnd(WND_PETVIEW_OTHER, SHOW_MODE_HIDE);
  } else {
    // The address is that of this window's own copy in m_party, whose bytes are zeroed on a hide
    // notice.
    vaskel->SendEvent(WND_PETVIEW_OTHER, kOtherPetShow, int(intptr_t(record)), 0);
  }
}
