/*
 * Keeps a list box of the player's pets in step with the host's pet data and turns clicks and
 * window events into summon, recall, release and quick-summon calls. RefreshList rebuilds the rows
 * together with m_rowKeys, and RowKey leads from a row back to its key. Selecting a row copies the
 * key into m_selectedKey and tells the main window, which passes it to the other pages. Recall and
 * release ask first and act when the answer arrives. Until Create has found its controls, events
 * are ignored.
 */
#include "pets/PetListPart.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

const char kChooseSummon[] = "请选择您要召唤的战魂。";
const char kChooseQuick[] = "请在战魂列表中选择需要便捷召唤的战魂。";
const char kUnhappy[] = "您的战魂快乐度不足，请您喂食和战魂食性相符合的食品。";
const char kNoLife[] = "您的战魂已到寿命的极限。";
const char kJoyful[] = "您的战魂处于愉悦状态，快乐度保持全满。";
const char kFailedOther[] = "很抱歉，由于不知名原因，而召唤不出战魂。";
const char kNothingToRecall[] = "您没有召唤出战魂，不能收回。";
const char kRecallFailed[] = "对不起，您收回唤战魂失败！";
const char kQuickRecallFailed[] = "对不起，您收回战魂失败！";
const char kAskRecall[] = "您真的要收回此战魂吗？";
const char kAskRelease[] = "您真的要放生这个战魂吗？";
const char kNoSuchPet[] = "找不到此战魂。";

// 19 is refused, 20 is enough.
constexpr u32 kMinHappiness = 20;
constexpr int kAttrJoyful = 1085;
constexpr int kSkillBarRefresh = 1;  // of window 254
constexpr int kHelperPage = 22;      // of window 1000063
constexpr int kNeiDanCells = 5;
constexpr int kNeiDanSubType = 34;
constexpr int kBonusPerNeiDan = 10;

// Events carry plain ints, so an address travels as one and the receiver casts it back. This holds
// only where pointers have 32 bits.
int Ptr(const void* p) { return int(intptr_t(p)); }

// The pet's record as the windows read it (the live one for the summoned pet).
const void* PetRecordOf(const SGuid* key) { return RecordOf(GetPetInfo(key)); }

}  // namespace

CPetListPart::~CPetListPart() = default;

int CPetListPart::Create(COrlithHelper*, XWindow*, IResObject*, int wndId) {
  m_nWndId = wndId;
  m_pList = dynamic_cast<XListBox*>(m_pOwner->FindWindowByID(CHILD_LIST));
  m_pSummon = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_SUMMON));
  m_pRecall = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_RECALL));
  m_pRelease = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_RELEASE));
  m_pQuickLabel = m_pOwner->FindWindowByID(CHILD_QUICK_LABEL);
  m_pQuickSet = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_QUICK_SET));
  // Returning before m_bReady is set leaves the page inert: OnEvent then does nothing, so the
  // handlers below may use these pointers without testing them.
  if (!m_pList || !m_pSummon || !m_pRecall || !m_pRelease || !m_pQuickLabel || !m_pQuickSet) return 0;
  // Only the player's own window has the helper buttons.
  if (wndId == WND_PET_MAIN) {
    // In another window m_helpers stays empty, and the loops over it have nothing to do.
    for (int n = 0; n < HELPER_BUTTONS; ++n) {
      auto* button = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_FIRST_HELPER + n));
      if (!button) return 0;
      m_helpers.push_back(button);
    }
  }
  m_pList->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  m_pSummon->m_sigClick.connect(this, [this] { OnSummon(); });
  m_pRecall->m_sigClick.connect(this, [this] { OnRecall(); });
  m_pRelease->m_sigClick.connect(this, [this] { OnRelease(); });
  m_pQuickSet->m_sigClick.connect(this, [this] { OnQuickSummonSet(); });
  // n is captured by value, so each button keeps its own index, 0 to 5.
  for (int n = 0; n < int(m_helpers.size()); ++n) m_helpers[size_t(n)]->m_sigClick.connect(this, [this, n] { OnHelper(n); });
  m_bReady = true;
  return 1;
}

int CPetListPart::OnEvent(int evt, int p1, int) {
  if (!m_bReady) return 1;
  switch (evt) {
    case EVENT_REFILL_SELECT:
      RefreshList();
      SelectCurrentPet();
      break;
    // Stores whether a later show selects the first row: 1, the initial value, does, and any other
    // value leaves the selection alone.
    case EVENT_SELECT_FIRST:
      m_nSelectFirst = p1;
      break;
    case EVENT_RELOAD:
    case EVENT_REFRESH:
      RefreshList();
      break;
    // The rows are not rebuilt here; the main window is told to reload and the skill bar to
    // refresh.
    case EVENT_SUMMONED:
      if (IVaskel* vaskel = Manager()) {
        vaskel->SendEvent(WND_PET_MAIN, EVENT_RELOAD, 0, 0);
        vaskel->SendEvent(WND_PETSKILLBAR, kSkillBarRefresh, 1, 0);
      }
      break;
    case EVENT_RECALL:
      Recall();
      break;
    case EVENT_OPEN_CURRENT:
      Open();
      break;
    case EVENT_QUICK_TOGGLE:
      QuickToggle();
      break;
    case EVENT_SHOW_NOTICE:
      // The list has to be refilled before row 0 can be selected. The quick-summon label is
      // updated on a hide as well.
      if (p1 == 1) {
        RefreshList();
        if (m_nSelectFirst == 1) SelectRow(0);
      }
      ShowQuickSummonName();
      break;
    default:
      break;
  }
  return 1;
}

const SGuid* CPetListPart::RowKey(int row) const {
  if (!m_pList || row < 0 || row >= m_pList->GetCount()) return nullptr;
  // The item data, not the row number, is the index into m_rowKeys. The returned pointer is valid
  // until RefreshList clears that vector, so callers copy the key before doing anything that could
  // refill the list.
  u32 index = m_pList->GetItemData(row);
  return index < m_rowKeys.size() ? &m_rowKeys[index] : nullptr;
}

void CPetListPart::RefreshList() {
  IPetData* pets = GetPetData();
  // Without pet data the old rows and keys stay, still matching each other.
  if (!pets) return;
  m_pList->Clear();
  m_rowKeys.clear();
  for (XButton* button : m_helpers) button->SetVisible(FALSE);
  int count = 0;
  const SGuid* keys = pets->GetPetKeys(&count);
  for (int i = 0; keys && i < count; ++i) {
    IPetInfo* info = pets->GetPetInfo(&keys[i]);
    // A key without a record makes no row and takes no index: of keys A, B and C with B lacking
    // one, A gets index 0 and C index 1.
    if (!info || !info->GetRecord()) continue;
    m_rowKeys.push_back(keys[i]);
    m_pList->AddItem(petrecord::Name(info->GetRecord()).c_str(), u32(m_rowKeys.size() - 1));
    // Rows beyond the sixth get no button.
    if (m_rowKeys.size() <= m_helpers.size()) m_helpers[m_rowKeys.size() - 1]->SetVisible(TRUE);
  }
}

void CPetListPart::SelectRow(int row) {
  // Row 0 of an empty list is refused here too, so callers need not check the count.
  if (!m_pList || row <= -1 || row >= m_pList->GetCount()) return;
  m_pList->SetCurSel(row);
  // Called directly, so the other pages learn of the selection without relying on SetCurSel to
  // raise the signal.
  OnSelChange();
}

void CPetListPart::SelectCurrentPet() {
  IPetInfo* current = GetCurrentPetInfo();
  IPetData* pets = GetPetData();
  if (!current || !pets) return;
  // Copied before GetPetKeys makes the host rebuild its array, so the comparison below doesn't
  // lean on a host pointer.
  const SGuid currentKey = *current->GetKey();
  int count = 0;
  const SGuid* keys = pets->GetPetKeys(&count);
  // The counter counts every key, also those that made no row.
  for (int i = 0; keys && i < count; ++i)
    if (keys[i] == currentKey) SelectRow(i);
}

void CPetListPart::Open() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_PET_MAIN, SHOW_MODE_SHOW);
  if (!GetCurrentPetInfo())
    SelectRow(0);
  else
    SelectCurrentPet();
}

void CPetListPart::OnSelChange() {
  const int row = m_pList->GetCurSel();
  const SGuid* key = RowKey(row);
  if (!key) return;
  m_bSelected = true;
  m_selectedKey = *key;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // The address of the member is sent, not that of the row's key: a receiver that reloads the list
  // would otherwise lose the key it is reading.
  vaskel->SendEvent(WND_PET_MAIN, 100, Ptr(&m_selectedKey), 0);
  vaskel->SendEvent(WND_PET_MAIN, 158, ComputeExpBonus(&m_selectedKey), 0);
}

// Works from the equipment cells: each of the first five that holds an item of main type 1 and
// subtype 34 counts once, so three of them give 30. Missing data, an empty cell or an unknown item
// simply adds nothing.
int CPetListPart::ComputeExpBonus(const SGuid* key) {
  IPetData* pets = GetPetData();
  IItemContainer* equipment = pets && key ? pets->GetPetEquipment(key) : nullptr;
  IDataCenter* dc = DataCenter();
  if (!equipment || !dc) return 0;
  int count = 0;
  for (int cell = 0; cell < kNeiDanCells && cell < equipment->GetCellCount(); ++cell) {
    IViewBoxItem* item = equipment->GetItem(cell);
    const u64 id = item ? item->GetObjectId() : ~u64(0);
    // The 64-bit object id is passed as its low and high halves.
    IGameObject* object = item ? FindObject(u32(id), u32(id >> 32)) : nullptr;
    IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
    if (!kind || !kind->IsItem()) continue;
    const int type = int(object->GetTypeId());
    const SItemDef* def = dc->GetItemDef(type);
    if (def && def->id == type && def->mainType == 1 && def->subType == kNeiDanSubType) ++count;
  }
  return count >= 1 && count <= kNeiDanCells ? count * kBonusPerNeiDan : 0;
}

void CPetListPart::OnSummon() {
  const time_t now = time(nullptr);
  // A click soon after the last one is dropped, whether or not that one got through.
  if (m_lastSummon != 0 && difftime(now, m_lastSummon) <= kSummonThrottleSeconds) return;
  const SGuid* key = RowKey(m_pList->GetCurSel());
  if (!key) {
    ShowSystemMsgCut(kChooseSummon, 64);
    return;
  }
  // Summon gets a copy, since the key in m_rowKeys would go if the host's reaction refilled the
  // list.
  const SGuid copy = *key;
  Summon(&copy);
  m_lastSummon = now;
}

// Checks the record before asking the host, and stops at the first reason it finds. The click
// throttle sits in OnSummon, so QuickToggle, which calls this directly, is not held back by it.
void CPetListPart::Summon(const SGuid* key) {
  IPetData* pets = GetPetData();
  if (!pets || CPetUtility::IsNullKey(key)) return;
  const void* record = PetRecordOf(key);
  if (!record) {
    ShowSystemMsgCut(kChooseQuick, 128);
    return;
  }
  if (petrecord::U32(record, PET_HAPPINESS) < kMinHappiness) {
    ShowSystemMsgCut(kUnhappy, 128);
    return;
  }
  if (petrecord::U32(record, PET_LIFE) == 0) {
    ShowSystemMsgCut(kNoLife, 64);
    return;
  }
  IGameData* data = GameData();
  // This is a notice and doesn't stop the summon.
  if (data && data->GetAttr(kAttrJoyful) != 0) ShowSystemMsgCut(kJoyful, 64);
  const int result = pets->Summon(key);
  // Success shows no message here. Results 2 to 6 have texts of their own; anything else, 0
  // included, gets the general one.
  if (result == 1) return;
  char text[128] = {};
  if (result >= 2 && result <= 6)
    CPetUtility::GetSummonResultText(result, text);
  else
    CopyGbkCut(text, kFailedOther);
  ShowSystemMsgCut(text, 128);
}

void CPetListPart::OnRecall() {
  // The answer captures nothing of this page. It sends the recall event to the main window, which
  // hands it to its pages, and Recall then reads the current pet afresh.
  m_question.AskMessage(MakeAnswer([](int result, int, int) {
                          if (result != 1) return;
                          if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PET_MAIN, EVENT_RECALL, 0, 0);
                        }),
                        kAskRecall, 1, 2, 0);
}

void CPetListPart::Recall() {
  IPetData* pets = GetPetData();
  if (!pets) return;
  const SGuid* current = pets->GetCurrentPetGuid();
  const SGuid key = current ? *current : SGuid();
  // A missing current key becomes a default SGuid. The test looks at two of its fields, not at the
  // whole key.
  if (key.data3 == 0 && key.data5 == 0) {
    ShowSystemMsgCut(kNothingToRecall, 128);
    return;
  }
  IGameObject* actor = CPetUtility::GetSummonedPetActor();
  // Built before the recall, while the actor can still be asked for its name; without an actor the
  // text is empty.
  const std::string text = actor ? StrFormatCut(63, "您收回了战魂%s.", actor->GetName()) : std::string();
  if (pets->Recall(&key))
    ShowSystemMsgCut(text.c_str(), 64);
  else
    ShowSystemMsgCut(kRecallFailed, 128);
}

void CPetListPart::QuickToggle() {
  IPetData* pets = GetPetData();
  if (!pets) return;
  const SGuid* current = pets->GetCurrentPetGuid();
  const SGuid key = current ? *current : SGuid();
  const u64 id = pets->GetSummonedPetId();
  // An id of all ones means no pet is out. The AND gives 0xFFFFFFFF only if both halves are all
  // ones, so a low half of 0xFFFFFFFF with a high half of 0 still counts as summoned.
  if ((u32(id) & u32(id >> 32)) != 0xFFFFFFFFu) {
    const std::string text = StrFormatCut(63, "您收回了战魂%s。", petrecord::Name(PetRecordOf(&key)).c_str());
    if (pets->Recall(&key))
      ShowSystemMsgCut(text.c_str(), 64);
    else
      ShowSystemMsgCut(kQuickRecallFailed, 32);
    return;
  }
  // With no pet out, the stored quick-summon pet is called, through the same checks as the button.
  const SGuid* quick = pets->GetQuickSummonKey();
  const SGuid qkey = quick ? *quick : SGuid();
  if (CPetUtility::IsNullKey(&qkey)) {
    ShowSystemMsgCut(kChooseQuick, 39);
    return;
  }
  Summon(&qkey);
}

void CPetListPart::ShowQuickSummonName() {
  IPetData* pets = GetPetData();
  const SGuid* quick = pets ? pets->GetQuickSummonKey() : nullptr;
  const SGuid qkey = quick ? *quick : SGuid();
  IPetInfo* info = pets && quick ? pets->GetPetInfo(&qkey) : nullptr;
  // The label is emptied when no quick-summon pet is set or its key no longer leads to a pet.
  m_pQuickLabel->SetWindowTextA(info ? petrecord::Name(info->GetRecord()).c_str() : "");
}

void CPetListPart::OnQuickSummonSet() {
  const SGuid* row = RowKey(m_pList->GetCurSel());
  IPetData* pets = GetPetData();
  if (!row) {
    ShowSystemMsgCut(kChooseQuick, 64);
    return;
  }
  const SGuid key = *row;
  // If the host refuses the key, the label keeps the former name.
  if (!pets || !pets->SetQuickSummonKey(&key)) return;
  if (IPetInfo* info = pets->GetPetInfo(&key)) m_pQuickLabel->SetWindowTextA(petrecord::Name(info->GetRecord()).c_str());
}

void CPetListPart::OnRelease() {
  // m_bSelected is not reset when the list empties, so the row count is tested as well.
  if (!m_bSelected || m_pList->GetCount() < 1) return;
  const SGuid key = m_selectedKey;
  // The key is captured by value: selecting another row while the question is open doesn't change
  // which pet is released. The pet may be gone by the time of the answer, so it is looked up again
  // first.
  m_question.AskMessage(MakeAnswer([this, key](int result, int, int) {
                          if (result != 1) return;
                          IPetData* pets = GetPetData();
                          if (!pets) return;
                          if (!pets->GetPetInfo(&key)) {
                            ShowSystemMsgCut(kNoSuchPet, 64);
                            return;
                          }
                          if (pets->Release(&key) == 1) OnEvent(EVENT_RELEASED, 0, 0);
                        }),
                        kAskRelease, 1, 2, 0);
}

void CPetListPart::OnHelper(int n) {
  // The receiver gets the page number first and the button's index second.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PLUGIN_MAIN, EVENT_SHOW_NOTICE, kHelperPage, n);
}
