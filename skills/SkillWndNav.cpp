/*
 * Holds the moves the skill windows share: hiding one, activating or placing the next, filling
 * cell managers from a layout and measuring the player's distance. The helpers keep no state; they
 * ask the host for its manager or game data on each call and do nothing, or give a fallback value,
 * when it is absent.
 */
#include "skills/SkillWndNav.h"

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr int kCloseSound = 563;
constexpr int kSwitchSound = 667;

}  // namespace

void ActivateNextWnd(XWindow* wnd, std::initializer_list<int> ids) {
  XDesktop* desktop = wnd ? wnd->GetDesktop() : nullptr;
  IVaskel* manager = Manager();
  if (!desktop || !manager) return;
  for (int id : ids) {
    // CreateWnd also supplies the pointer of the window, but a window that is not visible is
    // passed over and the search goes on.
    XWindow* next = manager->CreateWnd(id);
    if (next && manager->IsWndVisible(id)) {
      desktop->SetActiveWindow(next);
      return;
    }
  }
}

void CloseSkillWnd(XWindow* wnd, std::initializer_list<int> next) {
  IVaskel* manager = Manager();
  if (!wnd || !manager) return;
  manager->ShowWnd(wnd->GetID(), SHOW_MODE_HIDE);
  CHostHelper::PlaySound(kCloseSound);
  ActivateNextWnd(wnd, next);
}

void SwitchSkillWnd(XWindow* wnd, int targetId) {
  IVaskel* manager = Manager();
  if (!wnd || !manager) return;
  manager->ShowWnd(wnd->GetID(), SHOW_MODE_HIDE);
  if (XWindow* target = manager->CreateWnd(targetId)) {
    RECT own, other;
    wnd->GetWindowRect(&own);
    target->GetWindowRect(&other);
    // MoveWindow gets an offset, not a position: with own.left 300 and other.left 120 the target
    // moves by 180.
    target->MoveWindow(own.left - other.left, own.top - other.top);
    manager->ShowWnd(targetId, SHOW_MODE_SHOW);
  }
  // The sound answers the press, whether or not the target could be made.
  CHostHelper::PlaySound(kSwitchSound);
}

void AddLayoutCells(XWindow* wnd, IResObject* res, const char* type, CViewBoxMgr& mgr) {
  for (int i = 0; wnd && res && i < res->GetSubObjCount(); ++i)
    if (IsLayoutType(res->GetSubObj(i), type))
      if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(wnd->FindWindowByID(i))) mgr.AddCell(cell);
}

void DropCursorOutside(XWindow* keep, int x, int y) {
  // The rectangle starts empty, and PtInRect finds no point in an empty one, so without keep every
  // press resets the cursor.
  RECT r{};
  if (keep) keep->GetWindowRect(&r);
  POINT pt{x, y};
  if (!PtInRect(&r, pt))
    if (IVaskel* manager = Manager()) manager->ResetCursor();
}

SHostPos PlayerPos() {
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  return pos ? *pos : SHostPos{0, 0};
}

int64_t PlayerDistanceSquared(const SHostPos& from) {
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  // A squared distance is never negative, so callers can tell -1 from standing on the cell itself,
  // which gives 0.
  if (!pos) return -1;
  // Widening comes before the subtraction: a difference of 65535 on both axes gives 8589672450,
  // too much for 32 bits.
  int64_t dx = int64_t(pos->x) - from.x, dy = int64_t(pos->y) - from.y;
  return dx * dx + dy * dy;
}
