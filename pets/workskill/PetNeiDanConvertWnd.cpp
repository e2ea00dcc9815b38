/*
 * Shows which inner elixir the selected pet would become and, once confirmed, asks the work skill
 * to convert the pet. OnConfirm checks the selection, level, soul stage and equipment lock and
 * then puts a question. A yes comes back to the window as event 101, which sends the request;
 * event 100 reports the result and refills the list. Events 100 and 102 and a no enable the
 * buttons again. StageTexts and CutLine prepare the preview's texts and use no window state.
 */
#include "pets/workskill/PetNeiDanConvertWnd.h"

#include "contract/WindowIds.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

const std::string kStages[] = {"炼气", "筑基", "开光", "胎息", "辟谷", "金丹", "元婴", "出窍", "分神", "合体", "渡劫", "大乘"};
const std::string kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
const char kGridImage[] = "Common\\Grid\\Grid.bmp";
// Ids 18 and 19 are absent, so their slots in m_pLabels stay null and Label must not be used for
// them.
const int kLabelIds[] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21};
constexpr u32 kTopLevelCode = 120;

void Say(const std::string& text) { ShowSystemMsgCut(text.c_str(), int(text.size()) + 1); }

// Divides by 100 and rounds down: 1234 shows as 12 and 99 as 0. The multiplication comes first,
// which holds for stored values up to 429496729.
u32 Shown(u32 stored) { return stored * 10 / 1000; }

}  // namespace

CPetNeiDanConvertWnd::~CPetNeiDanConvertWnd() {
  // The pointer is null when Create stopped before the load.
  if (m_pGrid) CImageLoader::GetInstance()->FreeImage(m_pGrid);
}

// Ten steps make a stage. Code 11 gives s = 1 and t = 1, s rises to 2, and the result is 筑基 and 一.
// Code 10 gives s = 1 and t = 0, t becomes 10, and the result is 炼气 and 十. Code 120 reaches the
// last entry of both arrays, which is why larger codes are refused; both outputs are then left
// untouched.
bool CPetNeiDanConvertWnd::StageTexts(u32 levelCode, std::string* stage, std::string* step) {
  if (levelCode < 1 || levelCode > kTopLevelCode) return false;
  u32 s = levelCode / 10, t = levelCode % 10;
  if (t >= 1) ++s;
  if (t == 0) t = 10;
  *stage = kStages[s - 1];
  *step = kNumerals[t - 1];
  return true;
}

// The start must not lie past the end of text, as substr throws for that; a start exactly at the
// end gives an empty line.
std::string CPetNeiDanConvertWnd::CutLine(ITTFont* font, const std::string& text, size_t* pos, int width) {
  size_t at = *pos, end = at;
  int sum = 0;
  while (end < text.size()) {
    // A byte of 128 or more leads a two-byte character, and both bytes are measured and taken
    // together so that a line never ends inside one.
    size_t len = u8(text[end]) >= 128 ? 2 : 1;
    if (end + len > text.size()) break;  // a lead byte with nothing after it ends the text
    const int w = font ? font->GetTextWidth(text.data() + end, int(len)) : 0;
    // The character that would pass the width is left for the next call. With 12-pixel characters
    // and a width of 234, 19 fit (228) and the 20th (240) does not. Without a font each width
    // counts as 0 and the whole rest lands on one line.
    if (sum + w > width) break;
    sum += w;
    end += len;
  }
  *pos = end;
  return text.substr(at, end - at);
}

XWindow* CPetNeiDanConvertWnd::Label(int id) const { return m_pLabels[id - CHILD_TITLE]; }

int CPetNeiDanConvertWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, CHILDREN_PLAIN)) return 0;
  m_pets.Attach(Require<XListBox>(CHILD_LIST));
  m_pButtons[0] = Require<XButton>(CHILD_CONFIRM);
  m_pButtons[1] = Require<XButton>(CHILD_CLOSE2);
  m_pButtons[2] = Require<XButton>(CHILD_CLOSE);
  m_pPicture = Require<XWindow>(CHILD_PICTURE);
  for (int id : kLabelIds) m_pLabels[id - CHILD_TITLE] = Require<XWindow>(id);
  m_pGrid = CImageLoader::GetInstance()->LoadImageA(kGridImage);
  // When a child is missing, a grid that did load stays in m_pGrid and is freed by the destructor.
  if (!RequiredFound() || !m_pGrid) return 0;
  m_pets.List()->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  m_pButtons[0]->m_sigClick.connect(this, [this] { OnConfirm(); });
  ConnectClose(CHILD_CLOSE);
  ConnectClose(CHILD_CLOSE2);
  EnableShowEvents();
  MoveWindow(kMoveX, kMoveY);
  return 1;
}

void CPetNeiDanConvertWnd::OnShowChanged(int shown) {
  if (shown) m_pets.Refill();
  CPetWorkSkillWnd::OnShowChanged(shown);
}

int CPetNeiDanConvertWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      // Runs for show and hide alike, since p1 is not looked at. The base call after the switch
      // then reaches OnShowChanged, which refills the list on show.
      ClearPreview();
      break;
    case WE_PETNEIDANCONVERT_100:
      Say(p1 == 1 ? "恭喜你，转化战魂内丹成功了，请查看你的背包！" : "很抱歉，转化战魂内丹失败了");
      m_pets.Refill();
      EnableActions();
      break;
    case WE_PETNEIDANCONVERT_101:
      SendRequest();
      break;
    case WE_PETNEIDANCONVERT_102:
      EnableActions();
      break;
    default:
      break;
  }
  return CPetWorkSkillWnd::OnEvent(eventId, p1, p2);
}

void CPetNeiDanConvertWnd::EnableActions() { EnableButtons({m_pButtons[0], m_pButtons[1], m_pButtons[2]}, true); }

void CPetNeiDanConvertWnd::ClearPreview() {
  for (int id : kLabelIds) Label(id)->SetWindowTextA("");
  GiveChildPicture(m_pPicture, m_pGrid);
}

void CPetNeiDanConvertWnd::OnSelChange() { ShowPreview(m_pets.Selected()); }

void CPetNeiDanConvertWnd::ShowPreview(const SGuid* key) {
  IPetData* pets = GetPetData();
  const void* pet = key && pets ? RecordOf(pets->GetPetInfo(key)) : nullptr;
  IDataCenter* dc = DataCenter();
  SNeiDanRecord r{};
  // No selection, no pet record and no elixir record for the kind at level 1 all end in the same
  // emptied preview with the grid as its picture.
  if (!pet || !dc || !dc->GetNeiDanDef(petrecord::U8(pet, PET_KIND), 1, &r, 1)) return ClearPreview();
  std::string stage, step;
  if (!StageTexts(r.stageLevel, &stage, &step)) return;
  Label(9)->SetWindowTextA(
      StrFormatCut(255, "%s期%s级%s内丹", stage.c_str(), step.c_str(), FieldText(r.kindName).c_str()).c_str());
  Label(10)->SetWindowTextA(StrFormatCut(255, "评价分：%d", 10).c_str());
  Label(11)->SetWindowTextA(
      StrFormatCut(255, "物理攻击 %u 火属性防御 %u", Shown(r.physAttack), Shown(r.fireDefence)).c_str());
  Label(12)->SetWindowTextA(
      StrFormatCut(255, "法术攻击 %u 冰属性防御 %u", Shown(r.magicAttack), Shown(r.iceDefence)).c_str());
  Label(13)->SetWindowTextA(
      StrFormatCut(255, "生命值   %u 电属性防御 %u", Shown(r.life), Shown(r.lightningDefence)).c_str());
  Label(14)->SetWindowTextA(
      StrFormatCut(255, "物理防御 %u 暗属性防御 %u", Shown(r.physDefence), Shown(r.darkDefence)).c_str());
  Label(20)->SetWindowTextA("装备后获得特效");
  Label(21)->SetWindowTextA(GbkPrefix(FieldText(r.specialEffect), 255).c_str());
  Label(15)->SetWindowTextA(StrFormatCut(255, "主丹效果：为主人额外提供护盾值%d点", r.shield).c_str());
  const std::string assist = StrFormatCut(255, "辅丹效果：%s", FieldText(r.auxEffect).c_str());
  // The first call moves pos and the second goes on from there, so label 17 continues label 16.
  // Text that does not fit in the two lines is not shown.
  size_t pos = 0;
  Label(16)->SetWindowTextA(CutLine(GetFont(), assist, &pos, kLineWidth).c_str());
  Label(17)->SetWindowTextA(CutLine(GetFont(), assist, &pos, kLineWidth).c_str());
  if (r.itemId != 0)
    if (IBitmap* icon = GetItemIcon(int(r.itemId))) GiveChildPicture(m_pPicture, icon);
}

void CPetNeiDanConvertWnd::OnConfirm() {
  const SGuid* key = m_pets.Selected();
  if (!key) return Say("请选择您要转化为内丹的战魂。");
  const void* pet = GetPetData() ? RecordOf(GetPetInfo(key)) : nullptr;
  if (!pet) return Say("战魂数据错误");
  if (petrecord::U8(pet, PET_LEVEL) < kMinLevel) return Say("战魂等级不足40级，无法转化为内丹");
  const int stage = CPetUtility::GetSoulStage(petrecord::U8(pet, PET_SOUL_CODE));
  if (stage != 0 && stage != 2) return Say("只有始魂和劫魂才能转化为内丹");
  const std::string text =
      StrFormatCut(99, "是否确定将%s转化为内丹？转化成内丹后将失去该战魂", petrecord::Name(pet).c_str());
  if (!CheckEquipLock()) return;
  // The answer holds no pointer to the window and looks it up by id, so a window destroyed in the
  // meantime does no harm. Results other than 1 and 0 do nothing.
  Confirm(text.c_str(), [](int result) {
    if (result == 1) {
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PET_NEIDAN_CONVERT, WE_PETNEIDANCONVERT_101, 0, 0);
    } else if (result == 0) {
      if (auto* wnd = dynamic_cast<CPetNeiDanConvertWnd*>(FindExistingWnd(WND_PET_NEIDAN_CONVERT)))
        wnd->EnableActions();
    }
  });
}

void CPetNeiDanConvertWnd::SendRequest() {
  // Read again because the answer comes later than the click, and a refill in between may have
  // emptied the selection.
  const SGuid* key = m_pets.Selected();
  if (!key) return Say("请选择您要转化成内丹的战魂。");
  if (!CheckEquipLock() || !WorkSkill()) return;
  // Selected points into the list's key vector, which a Refill clears, so the request works on a
  // copy of its own.
  SGuid copy = *key;
  WorkSkill()->Request(&copy, sizeof copy);
}
