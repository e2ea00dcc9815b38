/*
 * Drives the compose window from the host's events, which OnEvent sorts. A cell change refreshes
 * the cells, then rebuilds the description, the attribute lines and the two stone bonuses from
 * them and from the record of cell 0's item. The retention values come in an event of their own,
 * and their socket text uses the m_nSocketLines that an earlier cell change stored. Showing and
 * hiding hand the work skill's container to UseCraftContainer. The compose button only passes a
 * request to the skill.
 */
#include "refine/8LHechengWnd.h"

#include <algorithm>
#include <cstdint>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"
#include "refine/RuneStoneParts.h"

namespace {

constexpr int kWorkSkill = 18;
constexpr int kLuckRateAt = 92, kSetRate2At = 96, kSetRate1At = 100;
constexpr int kDescriptionAt = 148, kDescriptionSize = 200;
constexpr int kRateTextMax = 39;
constexpr int kValues = 6;
const POINT kPlace = {30, 100};

// The first number of a group is its cell count: 1 + 4 + 2 + 6 = 13 cells, numbered in this order,
// so the set stone is cell 5 and the luck stone cell 6. A change here must be carried over to
// kSetStoneCell, kLuckStoneCell and kCellTips.
const SCellGroupLayout kGroups[] = {
    {1, 210, 75, 0, 1},   // main equipment
    {4, 25, 203, 30, 6},  // crystals
    {2, 25, 296, 96, 6},  // set stone, luck stone
    {6, 458, 55, 5, 1},   // rune stones and the socket rune stone
};
const SRuneLayout kLayout = {kGroups, 4, {C8LHechengWnd::kLines, 1, {295, 295}, 67, 40},
                             {C8LHechengWnd::kLines, 1, {498, 498}, 67, 40}};

// A stone count times the record's i32 rate at `at`, held to what an int holds.
int StoneRate(int count, const void* rec, int at) { return ClampToInt(int64_t(count) * i32(ReadU32(rec, at))); }

const char* const kCellTips[] = {
    "此处放入主装备", "此处放入晶元", "此处放入晶元", "此处放入晶元", "此处放入晶元",
    "此处放入阴/阳石", "此处放入开运石", "此处放入符石", "此处放入符石", "此处放入符石",
    "此处放入符石", "此处放入符石", "此处放入插槽符石",
};

}  // namespace

C8LHechengWnd::C8LHechengWnd() : m_cells(WND_8L_HECHENG, WE_8LHECHENG_3) {}

int C8LHechengWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) {
    return MakeRuneLayoutChild(helper, this, child, id, wndId, kLayout, &m_cells, m_pAttrLines, m_pRateLines, ok);
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pCompose = Require<XButton>(CHILD_COMPOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  if (!RequiredFound()) return 0;
  // The attribute and rate lines are filled in through `own`, not fetched with Require, so they
  // need a check of their own. OnRates writes to the rate lines without a null check.
  if (!m_pAttrLines[kLines - 1] || !m_pRateLines[kLines - 1]) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no attribute or rate lines", wndId);
    return 0;
  }
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { OnCloseBtn(); });
  m_pCompose->m_sigClick.connect(this, [this] { OnComposeBtn(); });
  // These children are optional: SetText and __UpdateDescribe skip a null pointer, and the cast
  // also gives null for a child that is no XChat.
  m_pSetRate = FindWindowByID(CHILD_SET_RATE);
  m_pSuccessRate = FindWindowByID(CHILD_SUCCESS_RATE);
  m_pDescription = dynamic_cast<XChat*>(FindWindowByID(CHILD_DESCRIPTION));
  m_pSocketRate = FindWindowByID(CHILD_SOCKET_RATE);
  m_pChance = FindWindowByID(CHILD_CHANCE);
  ClearRateTexts();
  PlaceInWindow(this, parent ? parent : this, kPlace);
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

int C8LHechengWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_8LHECHENG_0:
      // Blanked first because UpdateSuccessRate sets the word only when there is a luck stone and
      // a record; otherwise the old word would stay. Here p2 counts cells, while in the next event
      // it is a size in bytes (at least 6 * 4 = 24).
      SetText(m_pChance, "");
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case WE_8LHECHENG_1:
      // Six values, read only when the host handed all of them.
      if (p1 && p2 >= int(kValues * sizeof(i32))) OnRates(reinterpret_cast<const i32*>(intptr_t(p1)));
      break;
    case WE_8LHECHENG_2:
      HideSelf();
      break;
    case WE_8LHECHENG_3:
      CopyCellTip(p1, p2, kCellTips, int(sizeof kCellTips / sizeof kCellTips[0]));
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1);
      // Done outside OnShowWnd, so the texts go even when that returns early for want of a
      // container.
      if (!p1) ClearRateTexts();
      break;
    default:
      break;
  }
  return 1;
}

void C8LHechengWnd::SetText(XWindow* w, const std::string& text) {
  if (w) w->SetWindowTextA(text.c_str());
}

void C8LHechengWnd::OnShowWnd(int shown) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(kWorkSkill) : nullptr;
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (!container) return;
  UseCraftContainer(container, WND_8L_HECHENG, &m_cells, shown != 0);
  if (shown) {
    SetText(m_pChance, "");
    return;
  }
  ClearCraftCells(m_cells);
  HideAttrLines();
  if (m_pDescription) m_pDescription->Clear();
}

// A null list still runs the three updates. They read m_cells, so the refresh has to come first.
void C8LHechengWnd::OnCellsChanged(const int* cells, int count) {
  for (int i = 0; cells && i < count; ++i) m_cells.RefreshCells(cells[i]);
  UpdateEquipInfo();
  UpdateSetRate();
  UpdateSuccessRate();
}

void C8LHechengWnd::UpdateEquipInfo() {
  IClientHelper* helper = ClientHelper();
  if (!helper || !DataCenter()) {
    HideAttrLines();
    return;
  }
  const void* rec = helper->GetHechengDef(int(m_cells.GetItemTypeID(0)));
  if (!rec) {
    HideAttrLines();
    return;
  }
  __UpdateDescribe(rec);
  u64 id = m_cells.GetItemObjectID(0);
  // The 64-bit object id is passed as two halves: 0x0000000200000001 becomes 1 (low) and 2 (high).
  IGameObject* item = CHostHelper::FindValidObject(u32(id), u32(id >> 32));
  if (!item) return;
  m_nSocketLines = GetSocketLineCount(item->GetRefineLevel());
  ShowEquipAttrLines(item, id, m_pAttrLines);
}

void C8LHechengWnd::__UpdateDescribe(const void* rec) {
  if (!m_pDescription) return;
  m_pDescription->Clear();
  // The record's 200 bytes need not end in a zero; the text stops at a whole character.
  std::string text = GbkPrefix(RecordText(rec, kDescriptionAt, kDescriptionSize), kDescriptionSize);
  auto* line = new XItemText;
  line->SetText(text.c_str());
  line->SetTextColor(WPixel(0, 200, 0).value);
  if (ITTFont* font = GetFont()) line->SetFont(font);
  // The list owns the line once AddItem succeeds; after a failure it still belongs to this method
  // and is deleted here.
  if (!m_pDescription->GetItemContainer()->AddItem(line, 1, 2, 2)) {
    delete line;
    DebugPrintf(HostLogger(), kDebugColour, "C8LHechengWnd::__UpdateDescribe, AddItem return FALSE");
  }
}

void C8LHechengWnd::UpdateSetRate() {
  IViewBoxItem* stone = m_cells.GetCellItem(kSetStoneCell);
  if (!stone) {
    SetText(m_pSetRate, "生成套装率+0%");
    return;
  }
  IClientHelper* helper = ClientHelper();
  const void* rec = helper ? helper->GetHechengDef(int(m_cells.GetItemTypeID(0))) : nullptr;
  if (!rec) return;
  u32 type = stone->GetTypeId();
  // The count is the host's and the rate the record's: their product is taken wide.
  auto setRate = [&](int at) { return std::min(StoneRate(stone->GetCount(), rec, at), 100); };
  // Three stones of rate 40 make 120, which is shown as 100.
  if (type == kSetStone2)
    m_setRateText = StrFormatCut(kRateTextMax, "生成套装2:+%d%%", setRate(kSetRate2At));
  else if (type == kSetStone1)
    m_setRateText = StrFormatCut(kRateTextMax, "生成套装1:+%d%%", setRate(kSetRate1At));
  // For a stone of neither type this shows the last text again, or nothing if there was none yet.
  SetText(m_pSetRate, m_setRateText);
}

void C8LHechengWnd::UpdateSuccessRate() {
  IViewBoxItem* stone = m_cells.GetCellItem(kLuckStoneCell);
  if (!stone) {
    SetText(m_pSuccessRate, "合成成功率+0%");
    return;
  }
  IClientHelper* helper = ClientHelper();
  const void* rec = helper ? helper->GetHechengDef(int(m_cells.GetItemTypeID(0))) : nullptr;
  if (!rec) return;
  int rate = StoneRate(stone->GetCount(), rec, kLuckRateAt);
  SetText(m_pSuccessRate, StrFormatCut(kRateTextMax, "合成成功率+%d%%", rate));
  SetText(m_pChance, GetChanceWord(rate));
}

// The ranges leave gaps, and a rate in a gap gives an empty word: 40 has a word, 45 has none, 50
// has one again. The unsigned cast turns a negative rate into a huge one, which ends at the empty
// word too.
const char* C8LHechengWnd::GetChanceWord(int rate) {
  u32 r = u32(rate);
  if (r == 0) return "希望渺茫";
  if (r >= 10 && r <= 40) return "福祸难卜";
  if (r >= 50 && r <= 70) return "希望较大";
  if (r >= 80 && r <= 100) return "希望非常大";
  return "";
}

int C8LHechengWnd::GetSocketLineCount(int refineLevel) {
  if (refineLevel == 4 || refineLevel == 5) return 1;
  if (refineLevel == 6) return 2;
  if (refineLevel >= 7 && refineLevel <= 9) return 3;
  return 0;
}

void C8LHechengWnd::OnRates(const i32* values) {
  int n = 0;
  for (int i = 0; i < kValues; ++i) n += values[i] != 0;
  for (int i = 0; i < kLines; ++i)
    m_pRateLines[i]->SetWindowTextA(RetentionText(values[i] && n ? float(values[i]) : 0.0f).c_str());
  // The sixth value is also the socket total. The loop has just written it to the last rate line;
  // UpdateSocketRateText hides that line and shows the value split into socket parts instead.
  UpdateSocketRateText(values[kLines - 1]);
}

void C8LHechengWnd::UpdateSocketRateText(int total) {
  float parts[3];
  SplitSockets(float(total), parts);
  SetText(m_pSocketRate, SocketRetentionText(m_nSocketLines, parts, false));
  m_pRateLines[kLines - 1]->SetVisible(0);
}

void C8LHechengWnd::ClearRateTexts() {
  for (CMaterialLabel* line : m_pRateLines)
    if (line) line->SetWindowTextA("");
}

void C8LHechengWnd::HideAttrLines() {
  for (CMaterialLabel* line : m_pAttrLines)
    if (line) line->SetVisible(0);
}

void C8LHechengWnd::OnComposeBtn() {
  IWorkSkill* skill = GameData() ? GetWorkSkill(kWorkSkill) : nullptr;
  if (!skill) return;
  // The request carries no data. The window stays open afterwards; WE_8LHECHENG_2 is what closes
  // it from the host's side.
  skill->Request(nullptr, 0);
  ClearRateTexts();
}
