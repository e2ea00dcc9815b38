/*
 * Turns the advanced-skill pages into the reset pages by giving them their own window ids and
 * listener tag, and makes the first page hide the other two.
 */
#include "skills/advanced/WashPointWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"

const COccupationWnd::SFamily& CWashPointWnd::Family() const {
  // The closing false makes OnAction skip the window changes that the advanced-skill pages perform
  // on 0x108C.
  static const SFamily kFamily{{WND_WASHPOINT_PAGE1, WND_WASHPOINT_PAGE2, WND_WASHPOINT_PAGE3},
                               "CWashPointWnd::StartListen", false};
  return kFamily;
}

int CWashPointPage1Wnd::GetWndID() { return WND_WASHPOINT_PAGE1; }
int CWashPointPage2Wnd::GetWndID() { return WND_WASHPOINT_PAGE2; }
int CWashPointPage3Wnd::GetWndID() { return WND_WASHPOINT_PAGE3; }

void CWashPointPage1Wnd::OnShowChanged(int shown) {
  // The first page stands alone: its siblings go at each of its showings and hidings.
  if (IVaskel* manager = Manager()) {
    manager->ShowWnd(WND_WASHPOINT_PAGE2, SHOW_MODE_HIDE);
    manager->ShowWnd(WND_WASHPOINT_PAGE3, SHOW_MODE_HIDE);
  }
  CWashPointWnd::OnShowChanged(shown);
}
