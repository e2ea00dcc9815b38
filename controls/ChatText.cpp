#include "controls/ChatText.h"

#include "controls/LayoutProps.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"

bool AddChatText(XChat* chat, const char* text, ITTFont* font, uint16_t colour, bool newLine, const char* who) {
  if (!chat) return false;
  auto* item = new XItemText(text, font, colour);
  if (chat->GetItemContainer()->AddItem(item, newLine ? 1 : 0, 0, 2)) return true;
  delete item;
  DebugPrintf(HostLogger(), kDebugColour, "%s", who ? who : "");
  return false;
}

bool ShowChatHelpText(XChat* chat, ITTFont* font, uint16_t colour) {
  if (!chat) return false;
  chat->SetAutoWrap(1);
  chat->SetAutoScroll(0);
  auto* line = new XItemText;
  line->SetText(chat->GetText());
  line->SetTextColor(colour);
  if (font) line->SetFont(font);
  const bool added = chat->GetItemContainer()->AddItem(line, 1, 0, 2);
  if (!added) delete line;
  chat->SetVisible(1);
  return added;
}

std::string ReadChatStaticText(IResObject* res) {
  std::string text;
  if (!res) return text;
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* sub = res->GetSubObj(i);
    if (!IsLayoutType(sub, "XChat") && !IsLayoutType(sub, "chat")) continue;
    const char* value = sub->GetPropertyString("chatstatictext");
    text = value ? value : "";
  }
  return text;
}

bool PlaceChatBarRightOfText(XChat* chat) {
  XScrollBar* bar = chat ? chat->GetVScrollBar() : nullptr;
  XItemContainer* items = chat ? chat->GetItemContainer() : nullptr;
  if (!bar || !items) return false;
  RECT b, c;
  bar->GetWindowRect(&b);
  items->GetWindowRect(&c);
  const int64_t width = int64_t(c.right) - c.left, height = int64_t(c.bottom) - c.top;
  const int64_t right = int64_t(b.left) + width;
  items->SetWindowPos({b.left, b.top, ClampToInt(right), ClampToInt(int64_t(b.top) + height)});
  bar->SetWindowPos({ClampToInt(right), c.top, ClampToInt(right + (int64_t(b.right) - b.left)),
                     ClampToInt(int64_t(c.top) + (int64_t(b.bottom) - b.top))});
  return true;
}
