/*
 * Puts a question to the player on behalf of another window: the show event records who asked and
 * displays the text, and the confirm button sends that window its answer before hiding. Either
 * close button only hides, so the asker hears nothing.
 */
#include "items/SimpleTextWnd.h"

#include "controls/ChatText.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

constexpr uint32_t kModalTrait = 0x100;

}  // namespace

int CSimpleTextWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pText = Require<XChat>(CHILD_TEXT);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* confirm = Require<XButton>(CHILD_CONFIRM);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { Close(); });
  close2->m_sigClick.connect(this, [this] { Close(); });
  confirm->m_sigClick.connect(this, [this] { Confirm(); });
  EnableShowEvents();
  MoveWindow(150, 100);
  SetWndTraits(kModalTrait, TRUE);
  SetVisible(0);
  return 1;
}

int CSimpleTextWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != WE_SIMPLETEXT_SHOW) return 0;
  // Each show event replaces the asker, so if a second question arrives before the first is
  // answered, the confirmation goes to the later window.
  m_nAsker = p1;
  ShowText(reinterpret_cast<const char*>(intptr_t(p2)));
  return 0;
}

void CSimpleTextWnd::ShowText(const char* text) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
  // A null text still shows the window and leaves the previous text in it, since Clear comes after
  // this check.
  if (!m_pText || !text) return;
  m_pText->Clear();
  AddChatText(m_pText, text, GetFont(), WPixel(255, 255, 0), true, "XChat::AddText, AddItem return FALSE");
}

void CSimpleTextWnd::Close() { HideSelf(); }

void CSimpleTextWnd::Confirm() {
  const int asker = m_nAsker;
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(asker, WE_SIMPLETEXT_CONFIRMED, 1, 0);
  HideSelf();
}
