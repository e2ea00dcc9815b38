/*
 * Runs the chat line: it wires buttons, fields and switches, and answers events from the popups
 * and other windows. The channel is chosen by a round trip, in which this window asks the channel
 * picker, and the picker sends back EVENT_CHANNEL with the picture and number to keep. Enter leads
 * through OnKeyDown to SendLine, which passes the line to the message centre and then to the
 * history lists. Up and Down fetch earlier entries from those lists.
 */
#include "chat/ChatWnd.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "chat/ChatEditEx.h"
#include "chat/ChatText.h"
#include "chat/FaceImageCache.h"
#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/EditEx.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"

namespace {

const char* const kChannelNames[CChatWnd::CHANNEL_COUNT] = {"系统", "附近", "私聊", "队伍", "氏族", "世界", "家族", "神魔"};

// The popup buttons by child id; each keeps its popup's window id in tag2.
const int kPopupButtons[] = {2, 9, 11, 10, 0, 1};
enum : int {
  CHILD_CHANNEL = 2,
  CHILD_IME = 11,
  CHILD_COMMAND0 = 8,
  CHILD_COMMAND3 = 15,
  CHILD_RECEIVER = 12,
  CHILD_EDIT = 13,
};
// The display switches: child id, channel.
const int kSwitches[][2] = {{3, 1}, {6, 2}, {4, 3}, {5, 4}, {7, 5}, {14, 6}, {16, 7}};

// Popup events: where the popup writes, and the history's add and step.
enum : int {
  EVENT_POPUP_TARGET = 90,
  EVENT_HISTORY_ADD = 91,
  EVENT_HISTORY_STEP = 92,
  EVENT_STYLE_CHANNEL = 2,
};
const int kSoundSwitch = 502;

// The maps of the starting area where a player under the chat level may speak.
const int kStartMaps[] = {8, 203, 206, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314};

int Send(int wndId, int eventId, int p1, int p2) {
  IVaskel* vaskel = Manager();
  return vaskel ? vaskel->SendEvent(wndId, eventId, p1, p2) : 0;
}

// Event parameters are ints, so this needs pointers that fit in one, as in a 32-bit build. The
// receiver casts them back.
int PtrParam(const void* p) { return int(reinterpret_cast<intptr_t>(p)); }


}  // namespace

CChatWnd::CChatWnd() {
  for (int id : kStartMaps) m_speakMaps[id] = 1;
}

// The cache is destroyed only if this window's Create made it; a window that failed earlier leaves
// it alone.
CChatWnd::~CChatWnd() {
  if (m_bCacheMade) CFaceImageCache::Destroy();
  if (IVaskel* vaskel = Manager()) vaskel->DisableShowEvent(WND_CHAT);
}

const char* CChatWnd::ChannelName(int channel) {
  return channel >= 0 && channel < CHANNEL_COUNT ? kChannelNames[channel] : "";
}

// Valid ids run from 1 to 314. Map 0, which SendLine uses when there is no object service, is
// never a speaking map.
bool CChatWnd::IsSpeakMap(int mapId) const {
  return mapId >= 1 && mapId < kSpeakMapCount && m_speakMaps[mapId] == 1;
}

int CChatWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (int id : kPopupButtons) Require<CButtonEx>(id);
  auto* command0 = Require<CButtonEx>(CHILD_COMMAND0);
  auto* command3 = Require<CButtonEx>(CHILD_COMMAND3);
  m_pReceiver = Require<CEditEx>(CHILD_RECEIVER);
  m_pChatEdit = Require<CChatEditEx>(CHILD_EDIT);
  for (const auto& s : kSwitches) Require<XCheckBox>(s[0]);
  // Children are used only past this check, so the code below can work with them without null
  // tests.
  if (!RequiredFound()) return 0;
  m_pChannelButton = static_cast<CButtonEx*>(FindWindowByID(CHILD_CHANNEL));
  m_pImeButton = static_cast<CButtonEx*>(FindWindowByID(CHILD_IME));

  for (int id : kPopupButtons) {
    auto* button = static_cast<CButtonEx*>(FindWindowByID(id));
    button->m_sigClick.connect(this, [this, button] { TogglePopup(button); });
    // Notes on entering the button whether its popup is open. The channel picker hides itself when
    // it loses activation, so by the time of the click it may already be hidden; the tag still
    // tells TogglePopup that the click is meant to close it.
    button->m_pMouseEnter = MakeHandler([button](XWindow*, u32, u32, void*) {
      IVaskel* vaskel = Manager();
      button->m_nTag1 = vaskel && vaskel->IsWndVisible(button->m_nTag2) == 1 ? 1 : 0;
    });
  }
  command0->m_sigClick.connect(this, [] {
    if (IMessageCenter* centre = MessageCenter()) centre->PanelCommand(0);
  });
  command3->m_sigClick.connect(this, [] {
    if (IMessageCenter* centre = MessageCenter()) centre->PanelCommand(3);
  });
  m_pReceiver->m_pKillFocus = MakeHandler([this](XWindow*, u32, u32, void*) { OnReceiverKillFocus(); });
  for (const auto& s : kSwitches) {
    auto* box = static_cast<XCheckBox*>(FindWindowByID(s[0]));
    // Set before the signal is connected, so the first state neither calls OnSwitch nor plays its
    // sound.
    box->SetState(1);
    int channel = s[1];
    box->m_sigState.connect(this, [this, channel](int state) { OnSwitch(channel, state); });
  }

  IVaskel* vaskel = Manager();
  if (vaskel) {
    if (vaskel->CreateWnd(WND_CHAT_STYLE)) vaskel->ShowWnd(WND_CHAT_STYLE, SHOW_MODE_HIDE);
  }
  m_bCacheMade = CFaceImageCache::Create();
  if (vaskel) {
    for (int id : {int(WND_FACE), int(WND_IME_SELECT), int(WND_CHAT_COLOR), int(WND_HISTORY_RECEIVERS), int(WND_HISTORY_LINES)}) vaskel->CreateWnd(id);
    vaskel->EnableShowEvent(WND_CHAT);
  }
  MoveWindow(-5, -43);
  if (!IsSmallLayout()) MoveWindow(0, 166);
  return 1;
}

void CChatWnd::SetButtonImages(CButtonEx* button, IBitmap* image) {
  if (!button) return;
  // A button frees the picture of each of its states: each gets a reference of its own,
  // and the sender keeps its own.
  button->SetBitmapUp(ChildReference(image));
  button->SetBitmapDown(ChildReference(image));
  button->SetBitmapHover(ChildReference(image));
}

void CChatWnd::FocusEdit() {
  SetActive();
  if (m_pChatEdit) m_pChatEdit->SetFocus();
}

int CChatWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_IME_CHANGED:
      if (p1) {
        SetButtonImages(m_pImeButton, reinterpret_cast<IBitmap*>(intptr_t(p1)));
        m_nImeIndex = p2;
      }
      break;
    // While the horn's line is open it gets the link instead of this edit. The pointer is passed
    // on untouched, so both windows read the id the same way.
    case EVENT_ITEM_LINK: {
      IVaskel* vaskel = Manager();
      if (vaskel && vaskel->IsWndVisible(WND_CHAT_INPUT) == 1) {
        vaskel->SendEvent(WND_CHAT_INPUT, EVENT_ITEM_LINK, p1, 0);
        break;
      }
      const auto* id = reinterpret_cast<const uint32_t*>(intptr_t(p1));
      if (id && m_pChatEdit) m_pChatEdit->InsertItemLink(id[0], id[1]);
      break;
    }
    case EVENT_PRIVATE_CHAT:
      if (const char* name = reinterpret_cast<const char*>(intptr_t(p1)); name && m_pReceiver)
        m_pReceiver->SetWindowTextA(name);
      // The picker answers with EVENT_CHANNEL, carrying its button's picture and channel 2, and
      // then with EVENT_FOCUS_EDIT, so the player can type to the receiver at once.
      Send(WND_CHAT_STYLE, EVENT_STYLE_CHANNEL, CHANNEL_PRIVATE, 0);
      break;
    case EVENT_APPEND_TEXT: {
      const char* text = reinterpret_cast<const char*>(intptr_t(p1));
      if (m_pChatEdit) m_pChatEdit->SetWindowTextA((std::string(m_pChatEdit->GetText()) + (text ? text : "")).c_str());
      FocusEdit();
      break;
    }
    case EVENT_FACE_IMAGE:
      // The picture goes out through the caller's pointer, not through the return value, which is
      // 1 for every event.
      if (auto* out = reinterpret_cast<IBitmap**>(intptr_t(p1))) *out = CFaceImageCache::GetImage(p2);
      break;
    case EVENT_CHAT_COLOR:
      Send(WND_CHAT_COLOR, EVENT_CHAT_COLOR, p1, p2);
      break;
    case EVENT_SHOW_NOTICE:
      FocusEdit();
      // The manager's own notices carry 1 or 0, which is no image.
      if (p1 != 0 && p1 != 1) {
        SetButtonImages(m_pImeButton, reinterpret_cast<IBitmap*>(intptr_t(p1)));
        m_nImeIndex = p2;
      }
      break;
    case EVENT_CHANNEL:
      SetButtonImages(m_pChannelButton, reinterpret_cast<IBitmap*>(intptr_t(p1)));
      // m_nChannel is set nowhere else, so picture, label and channel change together.
      m_nChannel = p2;
      if (m_pChannelButton) m_pChannelButton->SetWindowTextA(ChannelName(p2));
      break;
    case EVENT_ENTER_GAME:
      // Enter is this window's accelerator only between entering and leaving the game.
      RegisterAccelKey(VK_RETURN, 0, this);
      break;
    case EVENT_LEAVE_GAME:
      UnRegisterAccelKey(VK_RETURN, 0);
      break;
    case EVENT_FOCUS_EDIT:
      FocusEdit();
      break;
  }
  return 1;
}

// With neither field focused, Enter alone brings the focus to the chat edit. FALSE lets the key
// travel on, so that OnKeyDown can send the line.
BOOL CChatWnd::OnAccelKey(uint32_t key, uint32_t modifier) {
  if (key != VK_RETURN || modifier != 0) return CEventMainWnd::OnAccelKey(key, modifier);
  // While the player types in the chat line, Enter is the line's own key.
  if ((m_pChatEdit && m_pChatEdit->IsFocused()) || (m_pReceiver && m_pReceiver->IsFocused())) return FALSE;
  Send(WND_CHAT, EVENT_FOCUS_EDIT, 0, 0);
  return TRUE;
}

BOOL CChatWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  bool inReceiver = m_pReceiver && m_pReceiver->IsFocused();
  bool inEdit = m_pChatEdit && m_pChatEdit->IsFocused();
  switch (key) {
    case VK_TAB:
      if (inReceiver) m_pChatEdit->SetFocus();
      break;
    case VK_UP:
    case VK_DOWN:
      if (inReceiver || inEdit) StepHistory(inReceiver, key == VK_UP ? -1 : 1);
      break;
    case VK_RETURN:
      if (SendLine()) return TRUE;
      break;
  }
  return CEventMainWnd::OnKeyDown(key, flags);
}

// Checks the right to speak first, then that there is text, then settles the channel, and only
// then cleans, sends and records the line. A refused line stays in the edit.
bool CChatWnd::SendLine() {
  IGameData* data = GameData();
  // The level is the attribute plus one: 8 gives 9 and is held to the starting maps, 9 gives 10
  // and may speak anywhere. Without game data it is 0.
  int level = data ? AddClamped(data->GetAttr(ATTR_LEVEL), 1) : 0;
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  int map = objects ? objects->GetMapId() : 0;
  IMessageCenter* centre = MessageCenter();
  if (level < kChatLevel && !IsSpeakMap(map)) {
    char tip[32];
    snprintf(tip, sizeof tip, "您不够%d级 只能在北郡发言 ", kChatLevel);
    if (centre) centre->ShowTip(tip, 0);
    return true;
  }
  // An empty line hands activation to the main bar, and false lets Enter go on to the base class.
  if (!m_pChatEdit || !*m_pChatEdit->GetText()) {
    IVaskel* vaskel = Manager();
    XWindow* main = vaskel ? vaskel->CreateWnd(WND_MAINBAR) : nullptr;
    XDesktop* desktop = GetDesktop();
    if (main && desktop) desktop->SetActiveWindow(main);
    return false;
  }
  // A private line needs a receiver, so an empty field falls back to nearby. The picker's answer
  // has to set m_nChannel before ShowChannelText reads it below.
  if (!*m_pReceiver->GetText() && m_nChannel == CHANNEL_PRIVATE) Send(WND_CHAT_STYLE, EVENT_STYLE_CHANNEL, CHANNEL_NEARBY, 0);

  // The zero fill supplies the terminator, which CollapseRuns does not write; the extra byte is
  // for it.
  char line[kMaxLine + 1] = {};
  // The limit counts encoded bytes, so a link takes 22 of the 128 whatever the length of its name.
  // A link that does not fit ends the line before it.
  CollapseRuns(m_pChatEdit->GetEncodedText(), line, kMaxLine, ' ');
  m_pChatEdit->SetWindowTextA(line);
  // A copy of its own keeps the name steady through the calls below, up to the history event that
  // points to it.
  std::string receiver = m_pReceiver->GetText();
  if (centre) centre->ShowChannelText(m_nChannel, receiver.c_str(), line);
  // The history keeps the sent form, links as placeholders.
  Send(WND_HISTORY_LINES, EVENT_HISTORY_ADD, PtrParam(line), 0);
  m_pChatEdit->SetWindowTextA("");
  Send(WND_HISTORY_RECEIVERS, EVENT_HISTORY_ADD, PtrParam(receiver.c_str()), 0);
  // After a sent line both histories start afresh, so the next Up asks for -1 again.
  m_nReceiverPos = m_nLinePos = kNotStepped;
  return true;
}

// The first Up asks for -1 and the first Down for 0; after that each key moves by one, so Up, Up,
// Down gives -1, -2, -1. The position is not bounded here but handed to the list as it is.
void CChatWnd::StepHistory(bool receivers, int direction) {
  int& pos = receivers ? m_nReceiverPos : m_nLinePos;
  if (pos == kNotStepped)
    pos = direction < 0 ? -1 : 0;
  else
    pos += direction;
  const char* out = nullptr;
  Send(receivers ? WND_HISTORY_RECEIVERS : WND_HISTORY_LINES, EVENT_HISTORY_STEP, pos, PtrParam(&out));
  XWindow* field = receivers ? static_cast<XWindow*>(m_pReceiver) : m_pChatEdit;
  // When the list supplies nothing, out stays null and the field keeps its text.
  if (out) field->SetWindowTextA(std::string(out).c_str());
}

// Tag1 decides between hiding and showing. It is also updated here, because a second click without
// leaving the button brings no new mouse-enter.
void CChatWnd::TogglePopup(CButtonEx* button) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  int popup = button->m_nTag2;
  if (button->m_nTag1 == 1) {
    vaskel->ShowWnd(popup, SHOW_MODE_HIDE);
    button->m_nTag1 = 0;
    return;
  }
  auto placeAt = [vaskel](int wnd, int left, int top) {
    if (XWindow* w = vaskel->CreateWnd(wnd)) PlaceWindow(w, left, top);
  };
  // A popup that writes into a field is told which one before it is shown: the receivers' list
  // gets the receiver field, the others the chat edit. Popups without a case are just shown.
  switch (popup) {
    case WND_FACE:
      vaskel->SendEvent(WND_FACE, EVENT_POPUP_TARGET, PtrParam(m_pChatEdit), 0);
      placeAt(WND_FACE, 236, 150);
      break;
    case WND_CHAT_COLOR:
      vaskel->SendEvent(WND_CHAT_COLOR, EVENT_POPUP_TARGET, PtrParam(m_pChatEdit), 0);
      placeAt(WND_CHAT_COLOR, 226, 440);
      break;
    case WND_HISTORY_RECEIVERS:
      vaskel->SendEvent(popup, EVENT_POPUP_TARGET, PtrParam(m_pReceiver), 0);
      break;
    case WND_HISTORY_LINES:
      vaskel->SendEvent(popup, EVENT_POPUP_TARGET, PtrParam(m_pChatEdit), 0);
      break;
  }
  vaskel->ShowWnd(popup, SHOW_MODE_SHOW);
  button->m_nTag1 = 1;
}

// Filters what the display shows; the channel that lines are sent on stays as it is.
void CChatWnd::OnSwitch(int channel, int state) {
  if (IMessageCenter* centre = MessageCenter()) centre->SetChannelFilter(channel, state);
  CHostHelper::PlaySound(kSoundSwitch);
}

// Leaving the field with a name in it selects the private channel, the counterpart of the fallback
// to nearby in SendLine.
void CChatWnd::OnReceiverKillFocus() {
  if (m_pReceiver && *m_pReceiver->GetText() && m_nChannel != CHANNEL_PRIVATE)
    Send(WND_CHAT_STYLE, EVENT_STYLE_CHANNEL, CHANNEL_PRIVATE, 0);
}
