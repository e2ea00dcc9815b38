/*
 * Runs the battle team's chat window. Send packs the input line into one fixed-size record, draws
 * it through AddMessage and passes the same record to the battle-team service. Received records
 * come in as EVENT_MESSAGE and take the same way through AddMessage, so both kinds look alike
 * except for the colour of the player's own name. AddMessage splits the text into clickable text
 * pieces and animated emoticons. The emoticon and colour pickers are windows of their own that are
 * given the input child as their target.
 */
#include "social/BattleTeamChatWnd.h"

#include <algorithm>
#include <string>

#include "chat/ChatLinkItems.h"
#include "chat/ChatWnd.h"
#include "chat/FaceWnd.h"
#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/ChatText.h"
#include "controls/ControlHandler.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

const uint16_t kYellow = WPixel(255, 255, 0);
const uint16_t kGreen = WPixel(0, 255, 0);
const uint16_t kWhite = WPixel(255, 255, 255);
const uint16_t kMagenta = WPixel(255, 0, 255);
const uint16_t kTipText = WPixel(0, 0, 0);
const uint16_t kTipBack = WPixel(255, 245, 200);

}  // namespace

// Require may leave a pointer null, so the transcript is only moved, and the buttons only
// connected, after RequiredFound has confirmed all the children.
int CBattleTeamChatWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XWindow* first = Require<XWindow>(CHILD_0);
  m_pTranscript = Require<XChat>(CHILD_TRANSCRIPT);
  m_pInput = Require<XWindow>(CHILD_INPUT);
  auto* face = Require<XButton>(CHILD_FACE);
  auto* colour = Require<XButton>(CHILD_COLOUR);
  auto* send = Require<CButtonEx>(CHILD_SEND);
  auto* close = Require<CButtonEx>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  // The text takes the bar's place and the bar goes to its right.
  if (!RequiredFound() || !PlaceChatBarRightOfText(m_pTranscript)) return 0;
  face->m_sigClick.connect(this, [this, face] { OpenPicker(WND_FACE, face, 0); });
  colour->m_sigClick.connect(this, [this, colour] { OpenPicker(WND_CHAT_COLOR, colour, 1); });
  send->m_sigClick.connect(this, [this] { Send(); });
  auto hide = [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_BATTLE_TEAM_CHAT, SHOW_MODE_HIDE);
  };
  close->m_sigClick.connect(this, hide);
  close2->m_sigClick.connect(this, hide);
  send->m_pMouseEnter =
      MakeHandler([this](XWindow*, u32, u32, void*) { ToolTipSetInfo(nullptr, "发送[Enter]", kTipText, kTipBack, 0); });
  close->m_pMouseEnter =
      MakeHandler([this](XWindow*, u32, u32, void*) { ToolTipSetInfo(nullptr, "关闭[Esc]", kTipText, kTipBack, 0); });
  first->SetEnabled(FALSE);
  SetWndTraits(0x100, 1);
  SetVisible(TRUE);
  EnableShowEvents();
  return 1;
}

// p1 carries the address of the sender's record, which is only borrowed for this call; zero is
// ignored.
int CBattleTeamChatWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_MESSAGE && p1)
    AddMessage(*reinterpret_cast<const SBattleTeamMeetingMsg*>(intptr_t(p1)));
  return 0;
}

BOOL CBattleTeamChatWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_RETURN) Send();
  return CEventGeneralWnd::OnKeyDown(key, flags);
}

// An empty line sends nothing. Without the word filter the method leaves before the line is drawn
// or sent, and the input keeps its text.
void CBattleTeamChatWnd::Send() {
  std::string text = m_pInput->GetText();
  if (text.empty()) return;
  SBattleTeamMeetingMsg msg = {};
  IGameData* data = GameData();
  if (data) {
    msg.senderId = data->GetPlayerId();
    const char* name = data->GetPlayerName();
    CopyGbkCut(msg.senderName, name);
  }
  SYSTEMTIME now;
  GetLocalTime(&now);
  CopyGbkCut(msg.time, StrFormat("%.2d:%.2d", now.wHour, now.wMinute).c_str());
  uint16_t c = m_pInput->GetForeColor();
  // Unpacks the 5-6-5 colour into 8-bit channels, the lost low bits being zero: 0xFFE0 gives 31 <<
  // 3 = 248, 63 << 2 = 252 and 0.
  msg.colour = WPixel((c >> 11) << 3, ((c >> 5) & 63) << 2, (c & 31) << 3);
  CopyGbkCut(msg.text, text.c_str());
  IWordFilter* filter = g_pGameHost ? g_pGameHost->GetWordFilter() : nullptr;
  if (!filter) return;
  // The filtered copy is what goes out, forbidden words or not.
  filter->HasForbiddenWords(text.c_str(), msg.text, int(sizeof msg.text), 0);
  // The filter writes straight into the field, so the end is forced here before the field is read
  // as a string. The next line copies the text back into its own buffer by way of a separate
  // string.
  msg.text[sizeof msg.text - 1] = '\0';
  CopyGbkCut(msg.text, FieldName(msg.text, sizeof msg.text).c_str());
  AddMessage(msg);
  // g_pGameHost needs no check here, since the filter above came from it. Without a service the
  // line is still drawn and the input cleared.
  if (IBattleTeamService* service = g_pGameHost->GetBattleTeamService())
    service->SendMeetingMessage(&msg, int(sizeof msg));
  m_pInput->SetWindowTextA("");
}

// The opening bracket starts a new line in the transcript and the other parts of the header are
// appended to it. A sender id equal to the player's own gives a green name; without game data the
// name is yellow.
void CBattleTeamChatWnd::AddMessage(const SBattleTeamMeetingMsg& msg) {
  XItemContainer* items = m_pTranscript->GetItemContainer();
  ITTFont* font = m_pTranscript->GetFont();
  auto add = [&](XItem* item, bool newLine) {
    items->AddItem(item, newLine ? 1 : 0);
    m_pTranscript->AdjustScroll();
  };
  add(new XItemText("[", font, kYellow), true);
  IGameData* data = GameData();
  uint16_t nameColour = data && msg.senderId == data->GetPlayerId() ? kGreen : kYellow;
  std::string name = FieldText(msg.senderName, sizeof msg.senderName);
  add(new CPrivateChatLinkText(name.c_str(), font, nameColour, nameColour, nameColour), false);
  add(new XItemText((" " + FieldText(msg.time, sizeof msg.time)).c_str(), font, kWhite), false);
  add(new XItemText("]", font, kYellow), false);
  add(new XItemText("  ", font, kYellow), false);

  const std::string text = FieldText(msg.text, sizeof msg.text);
  std::string run;
  bool newLine = false;
  // Turns the collected characters into one link item. An empty run returns early and leaves
  // newLine set, so a break directly before an emoticon is applied to the picture. Several breaks
  // in a row therefore count as one: "a", two breaks and "b" make two lines.
  auto flush = [&] {
    if (run.empty()) return;
    auto* link = new CEditAppendLinkText(run.c_str(), font, msg.colour, kMagenta, kWhite);
    link->SetOwnerEdit(m_pInput);
    add(link, newLine);
    newLine = false;
    run.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r') continue;
    if (ch == '\n') {
      flush();
      newLine = true;
      continue;
    }
    if (ch != '#') {
      run += ch;
      // A two-byte character is one: its second byte is never taken for a mark.
      if (u8(ch) >= 0x81 && u8(ch) <= 0xFE && i + 1 < text.size()) run += text[++i];
      continue;
    }
    // The text before the mark has to go out first, or the picture would land ahead of it.
    flush();
    int n = 0;
    // Takes two digits at most: "#123" asks for picture 12 and leaves "3" as text, and a "#"
    // without digits asks for picture 0.
    for (int digits = 0; digits < 2 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9'; ++digits)
      n = n * 10 + (text[++i] - '0');
    IBitmap* picture = nullptr;
    IVaskel* vaskel = Manager();
    // The chat window owns the lookup and writes the picture through the address. If it stays
    // null, the mark and its digits are dropped from the line.
    if (vaskel) vaskel->SendEvent(WND_CHAT, CChatWnd::EVENT_FACE_IMAGE, int(intptr_t(&picture)), n);
    if (!picture) continue;
    auto* image = new XItemImage(ChildReference(picture));
    image->SetDelay(kFaceFrameMs);
    int h = picture->GetHeight();
    // The frames are squares side by side, so a picture of 96 by 24 has 96 / 24 = 4 of them. A
    // height of zero counts as one frame and avoids the division.
    image->SetFrameCount(h > 0 ? picture->GetWidth() / h : 1);
    add(image, newLine);
    newLine = false;
  }
  flush();
}

// The picker is placed and told its target before it is shown. Mode is 0 for the emoticon button
// and 1 for the colour button.
void CBattleTeamChatWnd::OpenPicker(int pickerId, XWindow* button, int mode) {
  IVaskel* vaskel = Manager();
  XWindow* picker = vaskel ? vaskel->CreateWnd(pickerId) : nullptr;
  if (!picker) return;
  PlacePopupAtButton(picker, button);
  vaskel->SendEvent(pickerId, CFaceWnd::EVENT_SET_TARGET, int(intptr_t(m_pInput)), mode);
  vaskel->ShowWnd(pickerId, SHOW_MODE_SHOW);
}
