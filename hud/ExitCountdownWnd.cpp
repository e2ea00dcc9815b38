/*
 * Shows the logo and a countdown text, both driven by events: one carries the seconds, the other
 * puts the logo on or takes it off as the panel is shown or hidden.
 */
#include "hud/ExitCountdownWnd.h"

#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "hud/HudShared.h"

CExitCountdownWnd::~CExitCountdownWnd() {
  // Gives back the reference taken in Create; the pointer is null if Create stopped before the
  // load or the load failed.
  if (m_pLogoImage) CImageLoader::GetInstance()->FreeImage(m_pLogoImage);
}

int CExitCountdownWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pLogo = Require<XWindow>(CHILD_LOGO);
  m_pText = Require<XWindow>(CHILD_TEXT);
  if (!RequiredFound()) return 0;
  m_pLogoImage = CImageLoader::GetInstance()->LoadImageA("logo.bmp");
  if (IsSmallLayout())
    MoveWindow(300, 150);
  else
    MoveWindow(380, 234);
  EnableShowEvents();
  return 1;
}

int CExitCountdownWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SECONDS) {
    // With p1 = 10 the text reads "您将在10秒后退出游戏"; it is cut to at most 63.
    std::string text = CutText(StrFormat("您将在%d秒后退出游戏", p1), 63);
    m_pText->SetWindowTextA(text.c_str());
  } else if (eventId == EVENT_SHOW_NOTICE) {
    // The picture control takes over a reference of its own; the cache hands out the
    // same image without reading the file again.
    if (p1 == 1) {
      // A logo that could not be loaded does not fail Create, so it is tested here and the panel
      // then shows its text alone.
      if (m_pLogoImage) GiveChildPicture(m_pLogo, m_pLogoImage);
    } else {
      TakeChildPicture(m_pLogo);
    }
  }
  return 1;
}
