/*
 * Turns task lines into chat items and answers clicks on walking links. ShowTaskLines empties the
 * chat and hands each line of a daily task to AddTaskLine, which makes a web link, a walking link
 * or a plain text. A click on a walking link reaches CTaskLinkItem::Emit, which splits the link
 * text, checks the map and fires events at the world map window. Two small helpers set a button's
 * pictures and place the system tooltip.
 */
#include "activities/TaskLines.h"

#include <cstdlib>
#include <cstring>

#include "activities/TaskTables.h"
#include "contract/WindowIds.h"
#include "controls/WebLinkItem.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

// The world map window's requests to the game client.
enum : int { WORLDMAP_WALK_TO = 6, WORLDMAP_WALK_TO_TARGET = 7 };
constexpr int kPostSystemMsg = 0x403E;
constexpr size_t kLinkCopyBytes = 199;

void PostSystemText(const char* text) {
  IGameData* data = g_pGameHost ? g_pGameHost->m_pGameData : nullptr;
  // The length includes the terminating zero.
  if (data) data->PostMsg(kPostSystemMsg, text, int(strlen(text) + 1));
}

bool SameGroup(const std::vector<std::set<int>>& groups, int a, int b) {
  for (const std::set<int>& group : groups)
    if (group.count(a)) return group.count(b) != 0;
  return false;
}

}  // namespace

// One group of eight maps: a walk from 301 to 8 is allowed, one from 301 to 305 is not.
CTaskLinkItem::CTaskLinkItem() : m_mapGroups{{8, 301, 302, 303, 304, 309, 310, 311}} {}

bool CTaskLinkItem::IsSameMapGroup(int a, int b) const { return SameGroup(m_mapGroups, a, b); }

void CTaskLinkItem::Emit() {
  // A click handler may clear the chat and so delete this item: keep what is needed.
  const std::string link = GbkPrefix(GetURL(), kLinkCopyBytes);
  std::vector<std::set<int>> groups = m_mapGroups;
  XItemLinkText::Emit();
  if (link.empty()) return;
  IGameData* data = g_pGameHost ? g_pGameHost->m_pGameData : nullptr;
  const int current = data ? data->GetMapId() : 0;
  // Values the link lacks stay 0, so a short link fails the test for map, x and y below.
  int values[4] = {};
  char copy[kLinkCopyBytes + 1];
  CopyGbkCut(copy, link.c_str());
  int n = 0;
  char* rest = nullptr;
  // Runs of separators count as one: "(12, 8, 100, 200)" gives target 12, map 8, x 100 and y 200.
  // Tokens after the fourth are ignored.
  for (char* tok = strtok_r(copy, "( ,)", &rest); tok && n < 4; tok = strtok_r(nullptr, "( ,)", &rest))
    values[n++] = atoi(tok);
  const int target = values[0], map = values[1], x = values[2], y = values[3];
  if (map == 0 || x == 0 || y == 0) {
    PostSystemText("对不起，获取目标位置信息出错.");
    return;
  }
  // Equality is tested apart, since a map outside every group does not match even itself. The
  // groups are the copy taken before the base Emit, as the item may be gone by now.
  if (map != current && !SameGroup(groups, current, map)) {
    PostSystemText("对不起，只有到目标地图才可以进行寻路.");
    return;
  }
  if (IVaskel* vaskel = Manager()) {
    vaskel->FireEvent(WND_WORLDMAP, WORLDMAP_WALK_TO, x, y);
    // A target of 0 is valid and means walking to the point alone.
    if (target != 0) vaskel->FireEvent(WND_WORLDMAP, WORLDMAP_WALK_TO_TARGET, target, 0);
  }
}

void AddTaskLine(XChat* chat, const STaskInfoLine& line, const SDailyTaskLine* daily, ITTFont* font,
                 bool placeholder) {
  XItemText* item;
  // The web link wins when a line is marked both as web link and as walking link.
  if (line.isUrl) {
    auto* web = new CWebLinkItem;
    web->SetLink(line.url.c_str());
    item = web;
  } else if (daily && daily->isAutoPath) {
    auto* walk = new CTaskLinkItem;
    walk->SetNotVisitedColor(WPixel(0, 255, 0));
    walk->SetRollOverColor(WPixel(255, 0, 0));
    walk->SetVisitedColor(WPixel(0, 255, 0));
    walk->SetLinkText(daily->poi.c_str());
    item = walk;
  } else {
    item = new XItemText;
  }
  const bool empty = line.text.empty();
  item->SetText(placeholder && empty ? "`" : line.text.c_str());
  item->SetFont(font);
  item->SetTextColor(WPixel(line.red, line.green, line.blue));
  if (!chat->GetItemContainer()->AddItem(item, line.newLine, 0, 2)) {
    // A refused item still belongs to this function.
    delete item;
    return;
  }
  if (placeholder && empty) item->SetText("");
}

void ShowTaskLines(XChat* chat, int id, const CDailyTaskTable& table, ITTFont* font) {
  chat->Clear();
  const SDailyTask* task = table.Find(id);
  if (!task) return;
  // The same line goes in twice: as the common part, and as the daily part that holds the walking
  // link.
  for (const SDailyTaskLine& line : task->lines) AddTaskLine(chat, line, &line, font, true);
}

void SetButtonPictures(XButton* button, const char* path) {
  if (!button) return;
  CImageLoader* loader = CImageLoader::GetInstance();
  button->SetBitmapUp(loader->LoadImageA(path));
  button->SetBitmapDown(loader->LoadImageA(path));
  button->SetBitmapHover(loader->LoadImageA(path));
}

void ShowSysTipBeside(XWindow* control, const char* text) {
  XDesktop* desktop = control ? control->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip || !text) return;
  RECT r;
  control->GetWindowRect(&r);
  tip->SetText(text);
  tip->Show(r.right + 30, r.top);
}
