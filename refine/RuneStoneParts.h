// What the rune-stone, artifact and grandmaster windows share: cell groups chosen by a
// layout "level", the cells' tooltip texts, the attribute lines of a main equipment,
// the retention texts, the walk-away measure and the required-item check.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "refine/ComposeWnd.h"
#include "refine/MaterialLabel.h"
#include "skills/SkillWndNav.h"  // PlayerPos

class CItemViewBoxMgr;

// The group of the child's "level" (default 0) out of the window's table; null, after a
// log line naming the window, for a level the table has no row for.
const SCellGroupLayout* FindCellGroup(IResObject* child, const SCellGroupLayout* table, int rows, int wndId);
// The group's cells, made from the child, placed in parent and added to cells.
bool BuildCellGroup(COrlithHelper* helper, XWindow* parent, IResObject* child, const SCellGroupLayout& layout,
                    CItemViewBoxMgr* cells);

// The layout children the rune-stone compose windows make themselves: cell groups by
// "level", the six attribute lines ("MaterialLabel") and the six rate lines
// ("FushiLabel"). Null for any other child; *ok whether it was made.
struct SRuneLayout {
  const SCellGroupLayout* groups;
  int rows;
  SLabelGrid attrLines, rateLines;
};
XWindow* MakeRuneLayoutChild(COrlithHelper* helper, XWindow* parent, IResObject* child, int id, int wndId,
                             const SRuneLayout& layout, CItemViewBoxMgr* cells, CMaterialLabel** attrLines,
                             CMaterialLabel** rateLines, bool* ok);

// Copies the text of a cell, with its terminator, into an owner's 20-byte tooltip buffer;
// a cell past the table, or without a buffer, leaves it untouched.
void CopyCellTip(int p1, int cell, const char* const* texts, int count);

// Every cell made from first on loses its image and button pictures and its count text
// (the count of an unbound manager is no longer the container's).
void ClearCraftCells(CItemViewBoxMgr& cells, int first = 0);

// Names of attributes 0-4 of the item into lines 0-4 (green), an absent one hidden;
// the socket count into line 5, hidden for none. Returns the socket count.
int ShowEquipAttrLines(IGameObject* item, u64 itemId, CMaterialLabel* const* lines);

// One rate line's text: "0%" for none, "%2.1f%%" up to 100, "100%" above.
std::string RetentionText(float rate);
// The parts of 100 a total fills, at most three, what lies beyond 300 dropped.
void SplitSockets(float total, float parts[3]);
// "[插槽] 一:…" for one to three sockets with the parts as printf takes them; empty
// for any other count. decimals: "%2.1f%%" (true) or "%d%%" (false).
std::string SocketRetentionText(int sockets, const float parts[3], bool decimals);

// What a shown rune-stone window holds: the rune-stone open flag, timer 0 of 1500 ms
// and where the player stood when it opened. A window that goes while shown takes the
// flag with it.
struct SRuneStoneWatch {
  static constexpr int kTimer = 0;
  static constexpr int kMs = 1500;

  SRuneStoneWatch() = default;
  SRuneStoneWatch(const SRuneStoneWatch&) = delete;
  SRuneStoneWatch& operator=(const SRuneStoneWatch&) = delete;
  ~SRuneStoneWatch();
  void Begin(CHostRegistrations& regs, ITimerCallback* timer);
  void End(CHostRegistrations& regs, ITimerCallback* timer);

  SHostPos opened = {0, 0};
  bool flagHeld = false;
};

// The change of x² + y² from the opening position to now, truncated: the change of the
// squared distance from the map origin, not the distance walked.
long long PositionChange(SHostPos opened);

// The fee of the work skill's operation (50000 without the work skill) in gold, silver
// and copper into the parent's three children from firstChild.
void ShowWorkSkillFee(XWindow* parent, int firstChild, u8 workSkill);

// Whether the player carries the grandmaster window's item; when not, the system
// message "对不起，您缺少[%s]。" with the item's name.
bool CheckRequiredItem(int itemTypeId);
