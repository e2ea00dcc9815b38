/*
 * Lets the player pick a war soul, shows its temper, growth and talents, and requests its reset
 * through the work skill. A confirm checks the selection and the record, disables the buttons and
 * asks. A yes returns as event 3, which checks again and sends the request. Event 1 then refills
 * the list, restores the row and enables the buttons. The selected pet is remembered by row and by
 * key, and both are updated together.
 */
#include "pets/workskill/PetGuiYuanWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

const char* const kGrowth[] = {"普通", "优秀", "杰出", "卓越", "完美"};
const char* const kTemper[] = {"", "胆小", "谨慎", "精明", "忠诚", "普通", "勇敢", "无谋"};
// Index of the last entry in kGrowth; the two have to change together.
constexpr int kPerfectGrowth = 4;
constexpr int kTribulationStage = 2;  // 劫魂

const char kChoosePet[] = "请选择您要归元的战魂。";
const char kPutElixir[] = "对不起，请放入适合的归元丹。";

void Say(const char* text) { ShowSystemMsgCut(text, int(strlen(text)) + 1); }

}  // namespace

const char* CPetGuiYuanWnd::GrowthText(int grade) {
  return grade >= 0 && grade < int(std::size(kGrowth)) ? kGrowth[grade] : "";
}
const char* CPetGuiYuanWnd::TemperText(int temper) {
  return temper >= 0 && temper < int(std::size(kTemper)) ? kTemper[temper] : "";
}

int CPetGuiYuanWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, CHILDREN_WITH_CELLS)) return 0;
  m_pets.Attach(Require<XListBox>(CHILD_LIST));
  m_pConfirm = Require<XButton>(CHILD_CONFIRM);
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pClose2 = Require<XButton>(CHILD_CLOSE2);
  // Relies on the six label ids being consecutive, 9 to 14.
  for (int i = 0; i < CHILD_LABEL_COUNT; ++i) m_pLabels[i] = Require<XWindow>(CHILD_TEMPER + i);
  // The handlers below use these pointers unchecked, so they are connected only once every control
  // has been found.
  if (!RequiredFound()) return 0;
  m_pets.List()->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  m_pConfirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  ConnectClose(CHILD_CLOSE);
  ConnectClose(CHILD_CLOSE2);
  EnableShowEvents();
  MoveWindow(kMoveX, kMoveY);
  return 1;
}

void CPetGuiYuanWnd::OnShowChanged(int shown) {
  if (shown) m_pets.Refill();
  CPetWorkSkillWnd::OnShowChanged(shown);
}

int CPetGuiYuanWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_PETGUIYUAN_1: {
      // The remembered row number, not the pet: the refilled list may hold another there.
      m_pets.Refill();
      m_pets.List()->SetCurSel(m_nSelRow);
      const SGuid* key = m_pets.At(m_nSelRow);
      m_bHasKey = key != nullptr;
      m_selKey = key ? *key : SGuid();
      ShowPetInfo(key);
      EnableActions(true);
      break;
    }
    case WE_PETGUIYUAN_2:
      if (auto* out = reinterpret_cast<u8*>(intptr_t(p1))) {
        // Without a record the byte is left as it was, so the caller has to set it beforehand.
        if (const void* record = m_bHasKey ? RecordOf(GetPetInfo(&m_selKey)) : nullptr)
          out[0] = petrecord::U8(record, PET_STAGE_LEVEL);
      }
      break;
    case WE_PETGUIYUAN_3:
      SendRequest();
      break;
    case EVENT_SHOW_NOTICE:
      ClearTexts();
      break;
    case WE_PETGUIYUAN_100:
      EnableActions(true);
      break;
    default:
      break;
  }
  // Every event also goes to the base class, including those handled above.
  return CPetWorkSkillWnd::OnEvent(eventId, p1, p2);
}

void CPetGuiYuanWnd::OnSelChange() {
  m_nSelRow = m_pets.SelectedRow();
  const SGuid* key = m_pets.At(m_nSelRow);
  m_bHasKey = key != nullptr;
  // The key is copied, so it stays usable after the list is refilled.
  m_selKey = key ? *key : SGuid();
  ShowPetInfo(key);
}

void CPetGuiYuanWnd::ShowPetInfo(const SGuid* key) {
  const void* record = key && GetPetData() ? RecordOf(GetPetInfo(key)) : nullptr;
  if (!record) {
    ClearTexts();
    return;
  }
  using namespace petrecord;
  // Maps each display line to its slot in the record, where talents are stored in another order,
  // four bytes each. The agility line, i = 3, reads slot 2 at PET_TALENTS + 8.
  const int talentAt[5] = {0, 3, 1, 2, 4};  // strength, intelligence, constitution, agility, spirit
  const char* const formats[5] = {" 力量天赋:    %d", " 智力天赋:    %d", " 体质天赋:    %d", " 敏捷天赋:    %d",
                                  " 精神天赋:    %d"};
  m_pLabels[0]->SetWindowTextA(StrFormatCut(255, " 性格:%s  成长:%s", TemperText(U8(record, PET_TEMPER)),
                                            GrowthText(U8(record, PET_GROWTH_GRADE)))
                                   .c_str());
  for (int i = 0; i < 5; ++i)
    m_pLabels[1 + i]->SetWindowTextA(
        StrFormatCut(255, formats[i], int(U32(record, PET_TALENTS + 4 * talentAt[i]))).c_str());
}

void CPetGuiYuanWnd::ClearTexts() {
  for (XWindow* label : m_pLabels) label->SetWindowTextA("");
}

bool CPetGuiYuanWnd::CheckSelectionAndElixir() {
  if (m_pets.SelectedRow() < 0) {
    Say(kChoosePet);
    return false;
  }
  // A type id of 0 means the cell is empty; any other item passes this test.
  if (Cells().GetItemTypeID(0) == 0) {
    Say(kPutElixir);
    return false;
  }
  return true;
}

void CPetGuiYuanWnd::OnConfirm() {
  if (!CheckSelectionAndElixir()) return;
  const void* record = m_bHasKey && GetPetData() ? RecordOf(GetPetInfo(&m_selKey)) : nullptr;
  using namespace petrecord;
  if (!record) return Say("战魂数据错误");
  // Any advance level or stage refuses the reset. Each refusal returns with its own message before
  // the buttons are touched.
  if (U16(record, PET_ADVANCE_LEVEL) > 0 || U8(record, PET_ADVANCE_STAGE) > 0) return Say("进阶战魂不允许归元");
  if (CPetUtility::GetSoulStage(U8(record, PET_SOUL_CODE)) == kTribulationStage) return Say("劫魂不能够归元");
  if (U32(record, PET_SAFE_MARK_END) != 0) return Say("安全标记战魂不允许归元");
  const char* text = U8(record, PET_GROWTH_GRADE) == kPerfectGrowth
                         ? "您当前选择的战魂成长状态是★★完美★★，确认需要继续归元?"
                         : "战魂的归元会把您的战魂属性重置，并且等级归元为1级，确定要归元?";
  // Tested before the buttons are disabled, so a refusal here leaves them usable.
  if (!CheckEquipLock()) return;
  EnableActions(false);
  // The callback looks the window up by id when the answer comes instead of holding this. On a yes
  // the buttons stay disabled until event 1 or 100; a no enables them at once.
  Confirm(GbkPrefix(text, 99).c_str(), [](int result) {
    if (result == 1) {
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PET_GUIYUAN, WE_PETGUIYUAN_3, 0, 0);
    } else if (result == 0) {
      if (auto* wnd = dynamic_cast<CPetGuiYuanWnd*>(FindExistingWnd(WND_PET_GUIYUAN))) wnd->EnableActions(true);
    }
  });
}

void CPetGuiYuanWnd::SendRequest() {
  // Runs later than the confirm, by which time the selection or the elixir may have changed.
  if (!CheckSelectionAndElixir()) return;
  const SGuid* key = m_pets.Selected();
  if (!key || !CheckEquipLock() || !WorkSkill()) return;
  // Request gets a local copy, so it is not handed a pointer into the list's own keys.
  SGuid copy = *key;
  WorkSkill()->Request(&copy, sizeof copy);
}

void CPetGuiYuanWnd::EnableActions(bool enable) { EnableButtons({m_pConfirm, m_pClose, m_pClose2}, enable); }
