// Description lines of the task windows in a chat: plain texts, web links and walking
// links that ask the game client to walk the player to a task's place.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/orlith/XChatItems.h"

struct STaskInfoLine;
struct SDailyTaskLine;
class CDailyTaskTable;
class XChat;

constexpr const char* kBannerPicture = "ADV\\banner.jpg";

// A walking link: its link text is "target map x y", split at any of "( ,)".
class CTaskLinkItem : public XItemLinkText {
 public:
  CTaskLinkItem();
  ~CTaskLinkItem() override = default;

  void SetLinkText(const char* text) { SetURL(text); }
  void Emit() override;

  // The first group that holds a decides: true when it holds b too.
  bool IsSameMapGroup(int a, int b) const;

 private:
  std::vector<std::set<int>> m_mapGroups;
};

// Appends one line as a link or text item with (item, new-line flag, 0, 2). poi is the
// walking target of a daily task's line (null for none); with placeholder an empty
// text is added as "`" and emptied afterwards, so that the line keeps its height.
void AddTaskLine(XChat* chat, const STaskInfoLine& line, const SDailyTaskLine* daily, ITTFont* font,
                 bool placeholder);
// Empties the chat and shows the lines of the daily task id.
void ShowTaskLines(XChat* chat, int id, const CDailyTaskTable& table, ITTFont* font);

class XButton;
class XWindow;

// The picture of path in the up, down and hover states of the button, each state with a
// reference of its own.
void SetButtonPictures(XButton* button, const char* path);
// The desktop's system tooltip with text, beside the control.
void ShowSysTipBeside(XWindow* control, const char* text);
