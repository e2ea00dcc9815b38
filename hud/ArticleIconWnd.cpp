/*
 * Wires one button to the guide: a click asks the window manager to create the guide window and
 * then to show it.
 */
#include "hud/ArticleIconWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"

int CArticleIconWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* icon = Require<XButton>(CHILD_ICON);
  if (!RequiredFound()) return 0;
  icon->m_sigClick.connect(this, [this] { OnClick(); });
  icon->SetVisible(1);
  SetVisible(1);
  return 1;
}

// Events are accepted with 1 and have no effect; the click signal alone drives this window.
int CArticleIconWnd::OnEvent(int, int, int) { return 1; }

void CArticleIconWnd::OnClick() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->CreateWnd(WND_ARTICLE);
  vaskel->ShowWnd(WND_ARTICLE, SHOW_MODE_SHOW);
}
