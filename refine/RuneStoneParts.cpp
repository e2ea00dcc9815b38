/*
 * Supplies the pieces that several rune-stone windows build on: making cells and label grids from
 * layout children, writing attribute, retention and fee texts, and watching how far the player's
 * position has changed. Most functions keep no state and work on the cells, lines or windows the
 * caller passes in. The exception is SRuneStoneWatch, which holds a global open flag and a timer
 * between Begin and End; its owner compares the position saved by Begin with the current one
 * through PositionChange.
 */
#include "refine/RuneStoneParts.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "controls/CraftMaterialViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/RuneStoneWndOpenFlag.h"
#include "core/Utility.h"

namespace {

constexpr int kTipBufferSize = 20;
constexpr int kSocketLineMax = 63;
constexpr int kRateMax = 19;
constexpr int kSocketTextMax = 59;
constexpr int kMissingItemSize = 64;
constexpr int kAttrLines = 5;
constexpr int kSocketLine = 5;

std::string Cut(const std::string& text, int max) { return GbkPrefix(text, size_t(max)); }

}  // namespace

const SCellGroupLayout* FindCellGroup(IResObject* child, const SCellGroupLayout* table, int rows, int wndId) {
  int level = 0;
  ReadLayoutInt(child, "level", &level);
  if (level >= 0 && level < rows) return &table[level];
  LogPrintf(HostLogger(), "[Vaskel]: window %d: cell group level %d has no place", wndId, level);
  return nullptr;
}

// Child ids restart at 0 in each group, but AddCell appends, so a cell's index in the manager
// depends on the groups built before it. Cells fill row by row: with three columns, i = 4 lands in
// column 1 of row 1.
bool BuildCellGroup(COrlithHelper* helper, XWindow* parent, IResObject* child, const SCellGroupLayout& layout,
                    CItemViewBoxMgr* cells) {
  // A layout without a column count is treated as one column, which also keeps the division and
  // remainder below from dividing by zero.
  int columns = layout.columns > 0 ? layout.columns : 1;
  for (int i = 0; i < layout.count; ++i) {
    auto* cell = new CViewBoxButton();
    if (!cell->Create(helper, parent, child, i)) return false;
    PlaceInWindow(cell, parent,
                  POINT{layout.x + (i % columns) * (cell->GetWidth() + layout.gap),
                        layout.y + (i / columns) * (cell->GetHeight() + layout.gap)});
    cells->AddCell(cell);
  }
  return true;
}

// A non-null return means only that the child's type was recognised; the caller must read *ok for
// success. For other types *ok is left untouched.
XWindow* MakeRuneLayoutChild(COrlithHelper* helper, XWindow* parent, IResObject* child, int id, int wndId,
                             const SRuneLayout& layout, CItemViewBoxMgr* cells, CMaterialLabel** attrLines,
                             CMaterialLabel** rateLines, bool* ok) {
  if (IsLayoutType(child, "ItemViewBoxMain")) {
    const SCellGroupLayout* group = FindCellGroup(child, layout.groups, layout.rows, wndId);
    *ok = group && BuildCellGroup(helper, parent, child, *group, cells);
    return parent;
  }
  if (IsLayoutType(child, "MaterialLabel")) {
    *ok = CreateMaterialLabels(helper, parent, child, id, layout.attrLines, attrLines);
    return parent;
  }
  if (IsLayoutType(child, "FushiLabel")) {
    *ok = CreateMaterialLabels(helper, parent, child, id, layout.rateLines, rateLines);
    return parent;
  }
  return nullptr;
}

void CopyCellTip(int p1, int cell, const char* const* texts, int count) {
  char* buffer = reinterpret_cast<char*>(intptr_t(p1));
  if (!buffer || cell < 0 || cell >= count) return;
  CopyGbkCut(buffer, kTipBufferSize, texts[cell]);
}

void ClearCraftCells(CItemViewBoxMgr& cells, int first) {
  for (int i = first; i < cells.GetCellsAdded(); ++i)
    if (CViewBoxButtonBase* cell = cells.GetCell(i)) {
      cell->SetBitmap(nullptr);
      cell->ClearBitmaps();
      cell->SetCountText("");
    }
}

// The item must not be null, and lines must hold six labels. The sockets are looked up by itemId
// rather than through item, so both have to name the same object.
int ShowEquipAttrLines(IGameObject* item, u64 itemId, CMaterialLabel* const* lines) {
  IClientHelper* helper = ClientHelper();
  for (int k = 0; k < kAttrLines; ++k) {
    IExtraEntry* entry = item->GetExtraAttr(k);
    if (!entry) {
      lines[k]->SetVisible(0);
      continue;
    }
    const auto* def = helper ? static_cast<const SCraftAttrDef*>(helper->GetAttrDef(entry->GetInscribeKey())) : nullptr;
    // An attribute without a definition still gets a visible line, but an empty one, so no text of
    // an earlier item remains.
    lines[k]->SetWindowTextA(def ? RecordText(def->name, 0, sizeof def->name).c_str() : "");
    lines[k]->SetVisible(1);
    lines[k]->SetForeColor(WPixel(0, 255, 0));
  }
  int sockets = GetItemSocketCount(u32(itemId), u32(itemId >> 32));
  CMaterialLabel* line = lines[kSocketLine];
  if (sockets == 0) {
    line->SetVisible(0);
    return 0;
  }
  line->SetWindowTextA(Cut(StrFormat("插槽孔数: %d", sockets), kSocketLineMax).c_str());
  line->SetVisible(1);
  line->SetForeColor(WPixel(0, 200, 100));
  return sockets;
}

// Only an exact zero gives "0%": 0.04 prints as "0.0%", 100 as "100.0%" and 100.5 as "100%".
std::string RetentionText(float rate) {
  if (rate == 0.0f) return "0%";
  if (rate <= 100.0f) return Cut(StrFormat("%2.1f%%", double(rate)), kRateMax);
  return StrFormat("%d%%", 100);
}

// Fills the parts in order, each up to 100. 250 gives 100, 100, 50; 80 gives 80, 0, 0; 350 gives
// three times 100 and the remaining 50 is lost.
void SplitSockets(float total, float parts[3]) {
  for (int i = 0; i < 3; ++i) {
    parts[i] = total <= 100.0f ? total : 100.0f;
    total = total <= 100.0f ? 0.0f : total - 100.0f;
  }
}

std::string SocketRetentionText(int sockets, const float parts[3], bool decimals) {
  std::string text;
  double a = parts[0], b = parts[1], c = parts[2];
  if (decimals) {
    if (sockets == 1) text = StrFormat("[插槽] 一:%2.1f%%", a);
    if (sockets == 2) text = StrFormat("[插槽] 一:%2.1f%%,二:%2.1f%%", a, b);
    if (sockets == 3) text = StrFormat("[插槽] 一:%2.1f%%,二:%2.1f%%,三:%2.1f%%", a, b, c);
  } else {
    // The cast drops the fraction instead of rounding, so 99.9 shows as 99%.
    int x = int(a), y = int(b), z = int(c);
    if (sockets == 1) text = StrFormat("[插槽] 一:%d%%", x);
    if (sockets == 2) text = StrFormat("[插槽] 一:%d%%,二:%d%%", x, y);
    if (sockets == 3) text = StrFormat("[插槽] 一:%d%%,二:%d%%,三:%d%%", x, y, z);
  }
  return Cut(text, kSocketTextMax);
}

SRuneStoneWatch::~SRuneStoneWatch() {
  // Without flagHeld, a window destroyed while hidden would clear the flag that another shown
  // window has set.
  if (flagHeld) g_runeStoneWndOpenFlag.Clear();
}

void SRuneStoneWatch::Begin(CHostRegistrations& regs, ITimerCallback* timer) {
  g_runeStoneWndOpenFlag.Set(0);
  flagHeld = true;
  regs.SetTimer(timer, kTimer, kMs, "符石工作技能的窗口打开了");
  // Taken anew at each Begin, so a reopened window measures from where the player stands now.
  opened = PlayerPos();
}

void SRuneStoneWatch::End(CHostRegistrations& regs, ITimerCallback* timer) {
  g_runeStoneWndOpenFlag.Clear();
  flagHeld = false;
  regs.KillTimer(timer, kTimer);
}

long long PositionChange(SHostPos opened) {
  SHostPos now = PlayerPos();
  // Converted to double before multiplying, because squares of large coordinates would overflow a
  // 32-bit int: 50000 squared is already 2.5 billion.
  double a = double(now.x) * now.x + double(now.y) * now.y;
  double b = double(opened.x) * opened.x + double(opened.y) * opened.y;
  return static_cast<long long>(std::trunc(a - b));
}

bool CheckRequiredItem(int itemTypeId) {
  if (GetItemCount(itemTypeId) >= 1) return true;
  // Zeroed because the full 64 bytes are handed to ShowSystemMsg, not just the string. The text is
  // cut to 63 bytes to leave room for the terminator.
  char text[kMissingItemSize] = {};
  CopyGbkCut(text, StrFormatCut(kMissingItemSize - 1, "对不起，您缺少[%s]。", GetItemName(itemTypeId)).c_str());
  ShowSystemMsg(text, kMissingItemSize);
  return false;
}

void ShowWorkSkillFee(XWindow* parent, int firstChild, u8 workSkill) {
  constexpr u32 kDefaultFee = 50000;
  u32 amount = kDefaultFee;
  // The amount keeps its default when the work skill is absent; otherwise operation 0 writes the
  // fee through the pointer.
  if (IWorkSkill* skill = GetWorkSkillByType(workSkill)) skill->Control(0, intptr_t(&amount), 0);
  // A text the layout lacks is left out; the others are still written.
  XWindow* texts[3] = {};
  // The three children need consecutive ids in the order gold, silver, copper, such as 26, 27 and
  // 28 in window 286.
  for (int i = 0; i < 3; ++i) texts[i] = parent->FindWindowByID(firstChild + i);
  SetMoneyTexts(texts, amount);
}
