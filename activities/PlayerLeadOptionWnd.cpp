#include "activities/PlayerLeadOptionWnd.h"

#include <algorithm>

#include "activities/PlayerLeadController.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

struct SDestination {
  int targetId;
  int x, y;
};

// The first destination of each occupation (player attribute 6, 1..5).
constexpr SDestination kDestinations[] = {
    {10051, 25, 28}, {10052, 91, 43}, {10053, 79, 171}, {10054, 18, 146}, {15891, 14, 86},
};

constexpr int kWndWorldMap = 174;

}  // namespace

int CPlayerLeadOptionWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !helper->CreateXWindow(parent, res, wndId, this)) return 0;
  bool moved = g_pGameHost && g_pGameHost->GetClientType() != 1;
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* child = res->GetSubObj(i);
    XWindow* w = child ? helper->CreateXWindow(this, child, i, nullptr) : nullptr;
    if (!w) return 0;
    if (moved) w->MoveWindow(110, 85);
  }
  m_pOK = dynamic_cast<XButton*>(FindWindowByID(CHILD_OK));
  m_pCheck = dynamic_cast<XCheckBox*>(FindWindowByID(CHILD_CHECK));
  if (!m_pOK || !m_pCheck) return 0;
  m_pCheck->SetState(m_nChecked);
  m_pOK->m_sigClick.connect(this, &CPlayerLeadOptionWnd::OnOK);
  m_pCheck->m_sigState.connect(this, &CPlayerLeadOptionWnd::OnCheck);
  // The main-window trait is added to what the window has; the library has no
  // dragging to turn off.
  m_traits |= WNDTRAIT_MAINWND;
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
  int occupation = data ? data->GetAttr(6) : 0;
  if (!vaskel || occupation < 1 || occupation > 5) return;
  const SDestination& d = kDestinations[occupation - 1];
  vaskel->FireEvent(kWndWorldMap, 6, d.x, d.y);
  vaskel->FireEvent(kWndWorldMap, 7, d.targetId, 0);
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
