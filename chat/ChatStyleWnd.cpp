/*
 * Runs the channel popup. A click on a channel button, or a choose event from the chat window,
 * ends in Choose, which sends the button's picture and channel back to the chat window. The size
 * button flips the host's display instead. Both paths finish in Close, which hides the popup and
 * returns the focus to the chat edit.
 */
#include "chat/ChatStyleWnd.h"

#include <string>

#include "chat/ChatWnd.h"
#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"

namespace {

// The channel each of the buttons 0 to 6 chooses.
const int kButtonChannel[] = {1, 3, 4, 5, 2, 6, 7};
const int kSoundClick = 553;

IChatDisplay* ChatDisplay() {
  IMessageCenter* centre = MessageCenter();
  return centre ? centre->GetChatDisplay() : nullptr;
}

}  // namespace

int CChatStyleWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (int i = 0; i < kButtons; ++i) m_pButtons[i] = Require<XButton>(i);
  if (!RequiredFound()) return 0;
  for (int i = 0; i < kSizeButton; ++i) m_pButtons[i]->m_sigClick.connect(this, [this, i] { Choose(i); });
  m_pButtons[kSizeButton]->m_sigClick.connect(this, &CChatStyleWnd::SwitchSize);
  if (IChatDisplay* display = ChatDisplay()) ShowSizeLabel(display->IsLarge() != 0);
  if (IsSmallLayout())
    MoveWindow(-5, -43);
  else
    MoveWindow(-5, 123);
  return 1;
}

int CChatStyleWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_CHOOSE:
      // The event carries a channel, Choose takes a button: private is channel 2 but button 4,
      // which kButtonChannel maps back to 2.
      if (p1 == CChatWnd::CHANNEL_NEARBY) Choose(0);
      if (p1 == CChatWnd::CHANNEL_PRIVATE) Choose(4);
      break;
    case EVENT_DISPLAY_SIZE:
      ShowSizeLabel(p1 != 0);
      break;
  }
  return 1;
}

void CChatStyleWnd::Choose(int button) {
  XButton* b = m_pButtons[button];
  if (!b) return;
  IBitmap* image = b->GetBitmapUp();
  if (!image && (button == 0 || button == 4)) {
    // Event 2 can choose before the popup was ever drawn.
    b->LoadAllImage();
    image = b->GetBitmapUp();
    b->ReleaseAllImage();
  }
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_CHAT, CChatWnd::EVENT_CHANNEL, int(reinterpret_cast<intptr_t>(image)),
                      kButtonChannel[button]);
  Close();
}

// A locked display keeps its size, but the popup closes all the same.
void CChatStyleWnd::SwitchSize() {
  IChatDisplay* display = ChatDisplay();
  if (display && display->IsLocked() == 0) display->SetLarge(!display->IsLarge());
  Close();
}

void CChatStyleWnd::Close() {
  if (IVaskel* vaskel = Manager()) {
    vaskel->ShowWnd(WND_CHAT_STYLE, SHOW_MODE_HIDE);
    vaskel->SendEvent(WND_CHAT, CChatWnd::EVENT_FOCUS_EDIT, 0, 0);
  }
  CHostHelper::PlaySound(kSoundClick);
}

// The label names what a click will do, not the present state: a large display shows "最小" and
// stores 2.
void CChatStyleWnd::ShowSizeLabel(bool large) {
  XButton* b = m_pButtons[kSizeButton];
  if (!b || !g_pGameHost) return;
  b->SetWindowTextA(large ? "最小" : "最大");
  std::string path = std::string(g_pGameHost->m_szClientDir) + "/config.ini";
  // Windows paths of this kind hold 259 characters and a terminator; a longer one skips only the
  // saving, as the label is already set.
  if (path.size() > 259) return;
  WritePrivateProfileStringA("Option", "ChatStyle", large ? "2" : "1", path.c_str());
}

// Losing activation hides the popup without Close, so no sound plays and the focus is not moved.
void CChatStyleWnd::OnActivate(BOOL active) {
  CEventMainWnd::OnActivate(active);
  if (!active) SetVisible(0);
}
