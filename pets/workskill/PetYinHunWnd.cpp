/*
 * Lets the player pick souls from lists and sends a soul-guide request for them through the work
 * skill. Both windows follow one path: Create binds the lists and buttons, a show fills the lists
 * from the pet data, and the confirm click turns the selected rows into an SSoulGuideRequest. The
 * first window needs two different souls and shows a success rate that it asks for again on each
 * selection change; the second needs one soul and an item value that must arrive by event before
 * the confirm. Events also let the sender read the first window's selection through a buffer
 * passed in p1.
 */
#include "pets/workskill/PetYinHunWnd.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kTopCultivation = 10;

void Say(const std::string& text) { ShowSystemMsgCut(text.c_str(), int(text.size()) + 1); }

// Null when there is no key, so callers can pass a list's Selected() straight in without testing
// for a selection.
const void* RecordOfKey(const SGuid* key) { return key ? RecordOf(GetPetInfo(key)) : nullptr; }

}  // namespace

bool CPetYinHunWnd::CanAssist(const void* record) {
  const u8 code = petrecord::U8(record, PET_SOUL_CODE);
  return code == 2 || code == 3;
}

int CPetYinHunWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, CHILDREN_WITH_CELLS)) return 0;
  m_main.Attach(Require<XListBox>(CHILD_MAIN_LIST));
  m_assist.Attach(Require<XListBox>(CHILD_ASSIST_LIST));
  auto* confirm = Require<XButton>(CHILD_CONFIRM);
  // Must come before the connects below, which use both lists and the button without a null test.
  if (!RequiredFound()) return 0;
  m_pRate = Optional<XWindow>(CHILD_RATE);  // the rate is written only where there is a label
  m_main.List()->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  m_assist.List()->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  ConnectClose(CHILD_CLOSE);
  ConnectClose(CHILD_CLOSE2);
  // Left until the lists are bound, because a show refills them.
  EnableShowEvents();
  return 1;
}

void CPetYinHunWnd::OnShowChanged(int shown) {
  if (shown && GetPetData()) {
    m_main.Refill();
    // CanAssist narrows this list only, so a soul of code 2 or 3 appears in both lists and can be
    // picked twice; OnConfirm turns that pair down.
    m_assist.Refill(CanAssist);
  }
  CPetWorkSkillWnd::OnShowChanged(shown);
}

int CPetYinHunWnd::OnEvent(int eventId, int p1, int p2) {
  auto* buffer = reinterpret_cast<u8*>(intptr_t(p1));
  switch (eventId) {
    case WE_PETYINHUN_1:
      HideSelf();
      break;
    case WE_PETYINHUN_2:
      if (buffer) {
        const void* assist = RecordOfKey(m_assist.Selected());
        const void* main = RecordOfKey(m_main.Selected());
        buffer[0] = petrecord::U8(assist, PET_COMPREHENSION);
        buffer[1] = petrecord::U8(main, PET_CULTIVATION);
        // Third byte: 0 when both are picked, 1 without an assist soul, 2 without a main soul. The
        // main test runs last, so with neither picked the answer is 2.
        buffer[2] = 0;
        if (m_assist.SelectedRow() < 0) buffer[2] = 1;
        if (m_main.SelectedRow() < 0) buffer[2] = 2;
      }
      break;
    case WE_PETYINHUN_3:
      ShowRate(p1);
      break;
    case WE_PETYINHUN_4:
      if (const void* main = RecordOfKey(m_main.Selected()); main && buffer)
        buffer[0] = petrecord::U8(main, PET_CULTIVATION);
      break;
    default:
      break;
  }
  return CPetWorkSkillWnd::OnEvent(eventId, p1, p2);
}

void CPetYinHunWnd::OnSelChange() {
  // Starts at 0 so that a defined rate is shown even when there is no work skill to fill it in.
  u32 rate = 0;
  if (WorkSkill()) WorkSkill()->Control(0, reinterpret_cast<intptr_t>(&rate), 0);
  ShowRate(int(rate));
}

void CPetYinHunWnd::ShowRate(int rate) {
  if (m_pRate) m_pRate->SetWindowTextA(StrFormatCut(63, "成功率:%s", CPetUtility::GetLevelWord(rate)).c_str());
}

void CPetYinHunWnd::OnConfirm() {
  // Both keys point into the lists' own copies, which last until the next Refill; the request
  // below takes them by value.
  const SGuid* mainKey = m_main.Selected();
  const SGuid* assistKey = m_assist.Selected();
  if (!mainKey) return Say("请选择您要引魂的主魂。");
  if (!assistKey) return Say("请选择您要引魂的辅魂。");
  if (CPetUtility::IsSameKey(mainKey, assistKey)) return Say("不能对同一战魂使用引魂。");
  const void* main = RecordOfKey(mainKey);
  const void* assist = RecordOfKey(assistKey);
  if (!main || !assist) return;
  using namespace petrecord;
  const std::string mainName = Name(main), assistName = Name(assist);
  if (U8(main, PET_CULTIVATION) > kTopCultivation)
    return Say(StrFormatCut(255, "您的主战魂%s修为已经是最高等级了。 ", mainName.c_str()));
  // The assist soul's comprehension must be strictly higher: with a main cultivation of 4, an
  // assist comprehension of 4 is refused and 5 passes.
  if (U8(assist, PET_COMPREHENSION) <= U8(main, PET_CULTIVATION))
    return Say(StrFormatCut(255, "辅魂%s的领悟等级小于主魂%s的修为等级。", assistName.c_str(), mainName.c_str()));
  if (!CheckEquipLock()) return;
  // The defaults already say operation 0 and no item value, so only the two keys are filled in.
  SSoulGuideRequest request;
  request.mainKey = *mainKey;
  request.assistKey = *assistKey;
  if (WorkSkill()) WorkSkill()->Request(&request, sizeof request);
}

// ---- window 256 ----

int CPetYinHunItemWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, CHILDREN_PLAIN)) return 0;
  m_pets.Attach(Require<XListBox>(CHILD_LIST));
  auto* confirm = Require<XButton>(CHILD_CONFIRM);
  if (!RequiredFound()) return 0;
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  ConnectClose(CHILD_CLOSE);
  ConnectClose(CHILD_CLOSE2);
  EnableShowEvents();
  return 1;
}

int CPetYinHunItemWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_PETYINHUNITEM_1) HideSelf();
  if (eventId == WE_PETYINHUNITEM_2) m_dwItemValue = u32(p1);
  if (eventId == EVENT_SHOW_NOTICE) m_pets.Refill();
  return CPetWorkSkillWnd::OnEvent(eventId, p1, p2);
}

void CPetYinHunItemWnd::OnConfirm() {
  const SGuid* key = m_pets.Selected();
  if (!key) return Say("请选择您要引魂的战魂。");
  // 0 stands for no item value received, which is also the state before the first
  // WE_PETYINHUNITEM_2.
  if (m_dwItemValue == 0) return Say("使用物品错误。");
  SSoulGuideRequest request;
  request.operation = 1;
  request.itemValue = m_dwItemValue;
  request.mainKey = *key;
  if (WorkSkill()) WorkSkill()->Request(&request, sizeof request);
  HideSelf();
}
