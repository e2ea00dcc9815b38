/*
 * Builds a panel of text buttons and wires its two command buttons to the login form and the
 * intro. Create passes a factory to the base class so that the layout's button entries become
 * multi-line buttons, then looks the items up by that type. Clicks leave through the window
 * manager, so the panel holds no pointer to the other windows.
 */
#include "login/LoginButtonListWnd.h"

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/MultiLineButton.h"
#include "core/HostPtr.h"
#include "login/LoginWnd.h"

int CLoginButtonListWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Here "Button" means the multi-line text button, not the library's.
  auto own = [helper, this](IResObject* sub, int id, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "Button")) return nullptr;
    auto* button = new CMultiLineButton;
    *ok = button->Create(helper, this, sub, id) != 0;
    // The button is returned even when its own Create failed; *ok carries that result.
    return button;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // Item i has the child id 5 + i, so the eight take 5 to 12, just below the ids of the two
  // command buttons.
  for (int i = 0; i < kItems; ++i) m_pItems[i] = Require<CMultiLineButton>(CHILD_FIRST_ITEM + i);
  if (!RequiredFound()) return 0;
  for (int i = 0; i < kItems; ++i) {
    m_pItems[i]->SetAlign(ALIGN_LEFT);
    // i is captured by value, so each button reports its own index after the loop has ended.
    m_pItems[i]->m_sigClick.connect(this, [this, i] { OnItem(i); });
  }
  // The two command buttons are only connected: the panel does without either.
  if (XButton* back = Optional<XButton>(CHILD_BACK))
    back->m_sigClick.connect(this, [] {
      if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_LOGIN, CLoginWnd::UI_LOGIN_1, 0, 0);
    });
  if (XButton* intro = Optional<XButton>(CHILD_INTRO))
    intro->m_sigClick.connect(this, [] {
      if (IVaskel* vaskel = Manager()) vaskel->CreateWnd(WND_INTRO);
    });
  return 1;
}
