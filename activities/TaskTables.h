// The task tables the task windows read: the tasks recommended by level (banner),
// the daily tasks and activities (daily task window, activity guide) and the banner's
// web addresses. Each is one object for the module's life, parsed again by every
// Create of a window that uses it.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/ResTableLoader.h"

// A description line of a task.
struct STaskInfoLine {
  std::string text;
  int newLine = 0;
  int isUrl = 0;
  std::string url;  // kept only when "IsUrl" is 1
  uint8_t red = 255, green = 245, blue = 200;
};

struct STaskInfo {
  int index = 0;  // the row's position among the root's sub-objects
  int levelMax = 0;
  int levelMin = 0;
  char name[64] = {};
  std::vector<STaskInfoLine> lines;  // at most kMaxTaskLines
};

struct SDailyTaskLine : STaskInfoLine {
  std::string poi;  // "target map x y", kept only when "IsAutoPath" is 1
  int isAutoPath = 0;
};

struct SDailyTask {
  int id = 0;
  char name[64] = {};
  int type = 0;  // the tab: 1 tasks, 2 timed activities, 3 bosses
  int times = 0;
  int activityValue = 0;
  int levelMax = 0, levelMin = 0;
  int cultivationMax = 0, cultivationMin = 0;
  int officialLevel = 0;
  char location[64] = {};
  int weekdays[7] = {};  // Sunday first; {-1, 0 ...} means every day
  int startHour = 0, startMin = 0, endHour = 0, endMin = 0;
  int bossLevel = 0;
  int closedInHundredZone = 0;
  std::vector<SDailyTaskLine> lines;
};

constexpr int kMaxTaskLines = 256;

// "Data\scp\TaskInfo.res".
class CTaskInfoTable : public CResTableLoader {
 public:
  static CTaskInfoTable* GetInstance();

  int Parse() { return Load(); }
  int Parse(IResObject* root) override;
  const char* GetFileName() override;

  // Tasks whose level range holds *level0 + 1, in index order; valid until the next call.
  const std::list<STaskInfo*>& GetTasksForLevel(const int* level0);
  int GetLineCount(int index) const;
  const STaskInfoLine* GetLine(int index, int j) const;
  const STaskInfo* Find(int index) const;

 private:
  std::map<int, STaskInfo> m_tasks;
  std::list<STaskInfo*> m_result;
};

// "Data\scp\DailyTask.res".
class CDailyTaskTable : public CResTableLoader {
 public:
  static CDailyTaskTable* GetInstance();

  int Parse() { return Load(); }
  // 0 at a repeated ID, keeping the rows read before it.
  int Parse(IResObject* root) override;
  const char* GetFileName() override;

  const std::map<int, SDailyTask>& GetMap() const { return m_tasks; }
  const SDailyTask* Find(int id) const;
  int GetLineCount(int id) const;
  const SDailyTaskLine* GetLine(int id, int j) const;

 private:
  std::map<int, SDailyTask> m_tasks;
};

// "Data\scp\YunYing_TaskInfo.res": one web address a row.
class CTaskUrlTable : public CResTableLoader {
 public:
  static CTaskUrlTable* GetInstance();

  int Parse() { return Load(); }
  int Parse(IResObject* root) override;
  const char* GetFileName() override;
  const char* GetUrl(int index) const;  // null when the row has none

 private:
  std::map<int, std::string> m_urls;
};

// Whether a daily task belongs to the tab type for the player's level (attribute 4 +
// attribute 60 + 1) and cultivation, and is open in the zone.
bool DailyTaskFits(const SDailyTask& task, int type, int64_t level, int cultivation, bool hundredZone);

// The completion count of a countable daily task (ID 1 to 100) from the host's progress
// bytes, and the byte at any index; a byte past the list reads 0.
int ReadTaskByte(int index);
int GetTaskCount(int id);
