#include "activities/PlayerLeadOptionWnd.h"

#include <algorithm>

#include "activities/PlayerLeadController.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

struct SDestination {
  int targetId;
  int x, y;
};

// The first destination of each occupation (1..5).
// What the world map listens for: a point to walk to, then the target there.
enum : int { EVENT_WORLDMAP_GOTO_POINT = 6, EVENT_WORLDMAP_GOTO_TARGET = 7 };

constexpr SDestination kDestinations[] = {
    {10051, 25, 28}, {10052, 91, 43}, {10053, 79, 171}, {10054, 18, 146}, {15891, 14, 86},
};


}  // namespace

int CPlayerLeadOptionWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The children move, not the window: its background spans the whole screen.
  if (!IsSmallLayout())
    for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->MoveWindow(110, 85);
  m_pOK = Require<XButton>(CHILD_OK);
  m_pCheck = Require<XCheckBox>(CHILD_CHECK);
  if (!RequiredFound()) return 0;
  m_pCheck->SetState(m_nChecked);
  m_pOK->m_sigClick.connect(this, &CPlayerLeadOptionWnd::OnOK);
  m_pCheck->m_sigState.connect(this, &CPlayerLeadOptionWnd::OnCheck);
  // The player cannot drag it aside: it stays where the lead put it.
  SetMovable(0);
  SetWndTraits(WNDTRAIT_MAINWND, 0);
  SetVisible(1);
  return 1;
}

// The box reports its new state, but the window keeps its own: each click flips it.
void CPlayerLeadOptionWnd::OnCheck(int) { m_nChecked = m_nChecked ? 0 : 1; }

void CPlayerLeadOptionWnd::OnOK() {
  CPlayerLeadController::GetInstance()->SetLeadOn(m_nChecked == 0 ? 1 : 0);
  m_nChecked = 0;
  m_pCheck->SetState(0);
  SetVisible(0);
  IGameData* data = GameData();
  IVaskel* vaskel = Manager();
  int occupation = data ? data->GetAttr(ATTR_OCCUPATION) : 0;
  if (!vaskel || occupation < 1 || occupation > 5) return;
  const SDestination& d = kDestinations[occupation - 1];
  vaskel->FireEvent(WND_WORLDMAP, EVENT_WORLDMAP_GOTO_POINT, d.x, d.y);
  vaskel->FireEvent(WND_WORLDMAP, EVENT_WORLDMAP_GOTO_TARGET, d.targetId, 0);
}

void CPlayerLeadOptionWnd::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  RECT rect;
  GetWindowRect(&rect);
  int alpha = GetAlpha();
  if (alpha >= 1 && alpha <= 255) canvas->FillRect(rect, GetBackColor(), BLIT_ALPHA, alpha);
  IBitmap* image = GetBitmap();
  if (!image) return;
  int dx = std::max(0, (int(rect.right - rect.left) - image->GetWidth()) / 2);
  int dy = std::max(0, (int(rect.bottom - rect.top) - image->GetHeight()) / 2);
  canvas->DrawBitmap(rect.left + dx, rect.top + dy, image, nullptr, BLIT_ALPHA, 256);
}
