/*
 * Maps the mode sent with a show event onto the visibility of two child windows.
 */
#include "hud/PrivilegeNoticeWnd.h"

int CPrivilegeNoticeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateNotice(helper, parent, res, wndId)) return 0;
  m_pPartA = Require<XWindow>(CHILD_PART_A);
  m_pPartB = Require<XWindow>(CHILD_PART_B);
  return RequiredFound() ? 1 : 0;
}

// The manager's own show sends mode 0, which shows neither part.
int CPrivilegeNoticeWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) SetMode(p2);
  return 0;
}

void CPrivilegeNoticeWnd::SetMode(int mode) {
  UpdateGreeting();
  // Both parts are set on each call, so nothing of an earlier mode remains; an unlisted mode hides
  // both.
  m_pPartA->SetVisible(mode == MODE_A || mode == MODE_BOTH);
  m_pPartB->SetVisible(mode == MODE_B || mode == MODE_BOTH);
}
