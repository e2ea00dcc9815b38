/*
 * Runs the horn's input line, from its buttons and events to the message it sends. Events choose
 * the horn kind and add item links to the edit, while the pickers receive the edit and change it
 * themselves. Sending takes the edit's encoded text, passes it to the message centre on the
 * channel of the current kind, then empties the edit and hides the window. The colour flag set by
 * the colour button decides there whether a default colour code is put in front.
 */
#include "chat/ChatInputWnd.h"

#include <cstdio>
#include <iterator>

#include "chat/ChatColorTable.h"
#include "chat/ChatEditEx.h"
#include "chat/ChatText.h"
#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostPtr.h"

namespace {

enum : int { CHILD_EDIT = 1, CHILD_FACE = 2, CHILD_COLOR = 3, CHILD_SEND = 4, CHILD_CLOSE = 5 };
const int kEventPickerTarget = 90;

struct SHornKind {
  int code;
  const char* title;
  int channel;
};
const SHornKind kKinds[] = {{10, "喇叭", 9}, {11, "超级霜晶喇叭", 10}, {12, "大世界喇叭", 11}};

}  // namespace

int CChatInputWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pEdit = Require<CChatEditEx>(CHILD_EDIT);
  m_pFace = Require<CButtonEx>(CHILD_FACE);
  m_pColor = Require<CButtonEx>(CHILD_COLOR);
  auto* send = Require<CButtonEx>(CHILD_SEND);
  auto* close = Require<CButtonEx>(CHILD_CLOSE);
  // One check covers the five lookups above and must come before the pointers are used below.
  if (!RequiredFound()) return 0;
  m_pFace->m_sigClick.connect(this, [this] { OpenPicker(WND_FACE, m_pFace); });
  m_pColor->m_sigClick.connect(this, [this] {
    OpenPicker(WND_CHAT_COLOR, m_pColor);
    m_bColorChosen = true;
  });
  send->m_sigClick.connect(this, &CChatInputWnd::OnSend);
  close->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CHAT_INPUT, SHOW_MODE_HIDE);
  });
  SetWndTraits(0x100, TRUE);
  SetVisible(1);
  EnableShowEvents();
  return 1;
}

int CChatInputWnd::GetChannel() const {
  // m_nKind is the index in kKinds plus one; a value other than 1 or 2 gives the third kind's
  // channel.
  return m_nKind == 1 ? kKinds[0].channel : m_nKind == 2 ? kKinds[1].channel : kKinds[2].channel;
}

int CChatInputWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_ITEM_LINK: {
      const auto* id = reinterpret_cast<const uint32_t*>(intptr_t(p1));
      if (id && m_pEdit) m_pEdit->InsertItemLink(id[0], id[1]);
      break;
    }
    case EVENT_HORN_KIND:
      for (int k = 0; k < int(std::size(kKinds)); ++k) {
        // Both parameters must carry the same code: 11 and 11 set kind 2, while 11 and 10 change
        // nothing.
        if (p1 != kKinds[k].code || p2 != kKinds[k].code) continue;
        m_nKind = k + 1;
        SetWindowTextA(kKinds[k].title);
      }
      break;
  }
  return 0;
}

void CChatInputWnd::OnSend() {
  if (!m_pEdit) return;
  // An empty line sends nothing and keeps the window open with the edit focused.
  if (!*m_pEdit->GetText()) {
    m_pEdit->SetFocus();
    m_bColorChosen = false;
    return;
  }
  char line[256] = {};
  CollapseRuns(m_pEdit->GetEncodedText(), line, kMaxLine, ' ');
  m_pEdit->SetWindowTextA(line);
  char message[256] = {};
  // Without a chosen colour "hello" goes out as "&06hello".
  if (m_bColorChosen)
    snprintf(message, sizeof message, "%s", line);
  else
    snprintf(message, sizeof message, "&%02d%s", kChatColorWhite, line);
  if (IMessageCenter* centre = MessageCenter())
    centre->ShowChannelText(GetChannel(), "", message);
  m_pEdit->SetWindowTextA("");
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CHAT_INPUT, SHOW_MODE_HIDE);
  m_bColorChosen = false;
}

void CChatInputWnd::OpenPicker(int wndId, XWindow* button) {
  IVaskel* vaskel = Manager();
  XWindow* picker = vaskel ? vaskel->CreateWnd(wndId) : nullptr;
  if (!picker) return;
  RECT b, p;
  button->GetWindowRect(&b);
  picker->GetWindowRect(&p);
  // Puts the picker's bottom right corner on the button's top left, then pushes it back inside the
  // left and top screen edges. With p.left 0, p.right 160 and b.left 100, dx is -60 and is
  // corrected to 0.
  int dx = b.left - p.right, dy = b.top - p.bottom;
  if (p.left + dx < 0) dx -= p.left + dx;
  if (p.top + dy < 0) dy -= p.top + dy;
  picker->MoveWindow(dx, dy);
  // The target is set before the picker shows; mode 0 asks the colour picker to type a code.
  vaskel->SendEvent(wndId, kEventPickerTarget, int(reinterpret_cast<intptr_t>(m_pEdit)), 0);
  vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
}
