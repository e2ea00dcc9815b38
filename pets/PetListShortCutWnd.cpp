/*
 * Shows a small list of pets and releases the selected one after a question. The open event fills
 * the list and shows the window; while it is visible it listens for pet state messages and refills
 * itself on a reset. The release button locks the controls and asks, and the answer comes back as
 * a yes or no event, both of which unlock them. Yes then runs DoRelease, which reads the selection
 * at that moment.
 */
#include "pets/PetListShortCutWnd.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kListenKind = 3;
constexpr double kSummonGapSeconds = 3;

}  // namespace

int CPetListShortCutWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pList = Require<XListBox>(CHILD_LIST);
  m_pRelease = Require<XButton>(CHILD_RELEASE);
  auto* close = Require<XButton>(CHILD_CLOSE);
  // The buttons are used without further tests below, so creation stops here if a required child
  // is missing.
  if (!RequiredFound()) return 0;
  m_pRelease->m_sigClick.connect(this, [this] { OnRelease(); });
  close->m_sigClick.connect(this, [this] { OnClose(); });
  MoveWindow(590, 290);
  EnableShowEvents();
  return 1;
}

int CPetListShortCutWnd::OnEvent(int eventId, int p1, int) {
  if (eventId < 1 || eventId > EVENT_SHOW_NOTICE) return 1;
  switch (eventId) {
    case EVENT_OPEN:
      // Filled before it is shown, so the window opens with current rows.
      FillList();
      if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
      break;
    case EVENT_RELEASE_YES:
      EnableControls(true);
      DoRelease();
      break;
    case EVENT_RELEASE_NO:
      EnableControls(true);
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        // Listening lasts from show to hide. Both calls must name the same message and kind, or
        // the listener would not be matched when it is removed.
        m_registrations.AddActionListener(this, PZUV_PETSTATE, kListenKind, GameData(), "CPetListShortCutWnd");
      } else {
        m_registrations.UnregisterActionListener(this, PZUV_PETSTATE, kListenKind, GameData());
      }
      break;
    default:
      break;
  }
  return 1;
}

void CPetListShortCutWnd::OnAction(IAction* action) {
  int size = 0;
  const u8* data = action ? static_cast<const u8*>(action->GetData(&size)) : nullptr;
  // The first byte tells the kind of change, so an empty message is dropped before it is read.
  if (!data || size < 1 || data[0] != PETSTATE_RESET) return;
  FillList();
  // After a refill the selection the question was about may be gone, so the open question is
  // withdrawn. No answer will then unlock the controls, which is why that is done here.
  if (IEventListener* box = GetEventListener(FindExistingWnd(WND_MSGBOX)))
    box->OnEvent(kMsgBoxDropQuestion, kReleaseQuestion, 0);
  EnableControls(true);
}

void CPetListShortCutWnd::EnableControls(bool enabled) {
  m_pRelease->SetEnabled(enabled);
  m_pList->SetEnabled(enabled);
}

void CPetListShortCutWnd::OnRelease() {
  // Locked so that the selection can't be changed by hand while the question is open.
  EnableControls(false);
  // The answer captures nothing and reaches the window by its id, through OnEvent.
  auto answer = MakeAnswer([](int result, int, int) {
    IVaskel* vaskel = Manager();
    if (!vaskel) return;
    if (result == 1)
      vaskel->SendEvent(WND_PET_SHORTLIST, EVENT_RELEASE_YES, 0, 0);
    else if (result == 0)
      vaskel->SendEvent(WND_PET_SHORTLIST, EVENT_RELEASE_NO, 0, 0);
  });
  m_question.AskMessage(std::move(answer), "您真放生这个战魂吗？", 1, 2, 0, 0, kReleaseQuestion);
}

void CPetListShortCutWnd::DoRelease() {
  if (m_pList->GetCurSel() == -1) {
    ShowSystemMsgCut("请选择您要放生的战魂。", 23);
    return;
  }
  if (m_lastSummon != 0 && difftime(time(nullptr), m_lastSummon) <= kSummonGapSeconds) return;
  // A refused lock check leaves the window open with the selection intact.
  if (!CheckEquipLock()) return;
  ReleaseSelected();
  OnClose();
}

void CPetListShortCutWnd::ReleaseSelected() {
  IPetData* pets = GetPetData();
  const u32 row = m_pList->GetItemData(m_pList->GetCurSel());
  if (!pets || row >= m_rowKeys.size()) return;
  // Copied because a reset caused by the release refills m_rowKeys, which would invalidate a
  // reference into it.
  const SGuid key = m_rowKeys[row];
  if (pets->GetPetInfo(&key))
    pets->Release(&key);
  else
    ShowSystemMsgCut(StrFormatCut(63, "%s", "找不到此战魂。").c_str(), 64);
}

// Rows and keys are filled in one call, so each row's item data fits the key vector.
void CPetListShortCutWnd::FillList() { FillPetRows(m_pList, &m_rowKeys); }
