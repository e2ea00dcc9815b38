/*
 * Reads three resource files into maps, answers lookups in them, and reads the player's task
 * progress from the host. The task and web address tables are keyed by row position, the daily
 * tasks by their ID. ReadLines serves both task tables, with a callback for the values only one of
 * them has. Lookups return pointers into the maps, so those into the daily table end with its next
 * Parse, which clears it.
 */
#include "activities/TaskTables.h"

#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

std::string ReadText(IResObject* res, const char* name) {
  const char* v = res->GetPropertyString(name);
  // A std::string must not be built from null, so a missing value becomes an empty text.
  return v ? v : "";
}

int ReadInt(IResObject* res, const char* name) { return res->GetPropertyInt(name, 0); }

// The line's text, colour, new-line and link values common to both tables; false when
// the line has no "TaskDesc" (it then stays empty).
bool ReadLine(IResObject* res, STaskInfoLine* line) {
  line->isUrl = ReadInt(res, "IsUrl") != 0;
  if (!res->HasProperty("TaskDesc")) return false;
  line->text = ReadText(res, "TaskDesc");
  // The default unpacks to 255, 245, 200, the same colour STaskInfoLine starts with.
  uint32_t rgb = res->GetPropertyColor("color", 0xFFF5C8);
  line->red = uint8_t(rgb >> 16);
  line->green = uint8_t(rgb >> 8);
  line->blue = uint8_t(rgb);
  line->newLine = ReadInt(res, "NewLine") == 1;
  // Any nonzero "IsUrl" marks the line as a link, but the address is read only for exactly 1.
  if (ReadInt(res, "IsUrl") == 1 && res->HasProperty("URL")) line->url = ReadText(res, "URL");
  return true;
}

// fill runs only for lines that have a "TaskDesc". The others are still appended, so they keep
// their place in the list, while null sub-objects are left out. The limit counts sub-objects, not
// appended lines.
template <class Line, class Fill>
void ReadLines(IResObject* row, std::vector<Line>* lines, Fill fill) {
  lines->clear();
  int count = row->GetSubObjCount();
  if (count > kMaxTaskLines) count = kMaxTaskLines;
  for (int j = 0; j < count; ++j) {
    IResObject* sub = row->GetSubObj(j);
    if (!sub) continue;
    Line line;
    if (ReadLine(sub, &line)) fill(sub, &line);
    lines->push_back(std::move(line));
  }
}

}  // namespace

// ---- TaskInfo.res ----------------------------------------------------------------------

CTaskInfoTable* CTaskInfoTable::GetInstance() {
  static CTaskInfoTable table;
  return &table;
}

const char* CTaskInfoTable::GetFileName() { return "Data\\scp\\TaskInfo.res"; }

int CTaskInfoTable::Parse(IResObject* root) {
  if (!root) return 0;
  for (int i = 0; i < root->GetSubObjCount(); ++i) {
    IResObject* row = root->GetSubObj(i);
    if (!row || ReadInt(row, "Hide") == 1) continue;
    STaskInfo task;
    // The row position stays the key even when earlier rows are hidden: with row 1 hidden, rows 0
    // and 2 keep the indices 0 and 2.
    task.index = i;
    task.levelMax = ReadInt(row, "Lv_Max");
    task.levelMin = ReadInt(row, "Lv_Min");
    CopyGbkCut(task.name, row->GetPropertyString("TaskName"));
    ReadLines(row, &task.lines, [](IResObject*, STaskInfoLine*) {});
    m_tasks[i] = std::move(task);
  }
  return 1;
}

const std::list<STaskInfo*>& CTaskInfoTable::GetTasksForLevel(const int* level0) {
  m_result.clear();
  if (!level0) return m_result;
  // Widened before adding 1, so the largest int cannot overflow. An attribute of 49 is level 50,
  // which fits a range of 50 to 60 but not one of 40 to 49.
  const int64_t level = int64_t(*level0) + 1;
  // The list points into m_tasks and owns nothing; walking the map gives the index order.
  for (auto& [index, task] : m_tasks)
    if (task.levelMin <= level && level <= task.levelMax) m_result.push_back(&task);
  return m_result;
}

const STaskInfo* CTaskInfoTable::Find(int index) const {
  auto it = m_tasks.find(index);
  return it == m_tasks.end() ? nullptr : &it->second;
}

int CTaskInfoTable::GetLineCount(int index) const {
  const STaskInfo* task = Find(index);
  return task ? int(task->lines.size()) : 0;
}

const STaskInfoLine* CTaskInfoTable::GetLine(int index, int j) const {
  const STaskInfo* task = Find(index);
  // j is checked as a signed value before the cast, which would turn -1 into a huge index.
  if (!task || j < 0 || j >= int(task->lines.size())) return nullptr;
  return &task->lines[size_t(j)];
}

// ---- DailyTask.res ---------------------------------------------------------------------

CDailyTaskTable* CDailyTaskTable::GetInstance() {
  static CDailyTaskTable table;
  return &table;
}

const char* CDailyTaskTable::GetFileName() { return "Data\\scp\\DailyTask.res"; }

int CDailyTaskTable::Parse(IResObject* root) {
  if (!root) return 0;
  m_tasks.clear();
  for (int i = 0; i < root->GetSubObjCount(); ++i) {
    IResObject* row = root->GetSubObj(i);
    if (!row) continue;
    SDailyTask task;
    task.id = ReadInt(row, "ID");
    // A row without an "ID" reads 0, so a second such row counts as a repeat too.
    if (m_tasks.count(task.id)) return 0;
    task.type = ReadInt(row, "Type");
    task.times = ReadInt(row, "CanDoTimes");
    task.activityValue = ReadInt(row, "ActValue");
    task.levelMax = ReadInt(row, "Lv_Max");
    task.levelMin = ReadInt(row, "Lv_Min");
    task.cultivationMax = ReadInt(row, "SM_Max");
    task.cultivationMin = ReadInt(row, "SM_Min");
    task.officialLevel = ReadInt(row, "Official_Lv");
    int32_t days[7] = {};
    int listed = row->GetPropertyBinary("OnWeekDay", days, sizeof days);
    if (listed <= 0) {
      // No list means every day, marked by -1 in the first slot.
      task.weekdays[0] = -1;
    } else {
      // The day numbers become flags: a listed 3 sets weekdays[3] to 1. Numbers outside 0 to 6 are
      // dropped, and k stays below 7 whatever count came back.
      for (int k = 0; k < listed && k < 7; ++k)
        if (days[k] >= 0 && days[k] <= 6) task.weekdays[days[k]] = 1;
    }
    task.startHour = ReadInt(row, "StartHour");
    task.startMin = ReadInt(row, "StartMin");
    task.endHour = ReadInt(row, "EndHour");
    task.endMin = ReadInt(row, "EndMin");
    task.bossLevel = ReadInt(row, "BossLv");
    task.closedInHundredZone = ReadInt(row, "Is100ZoneDisable");
    CopyGbkCut(task.name, row->GetPropertyString("Name"));
    CopyGbkCut(task.location, row->GetPropertyString("Location"));
    ReadLines(row, &task.lines, [](IResObject* sub, SDailyTaskLine* line) {
      line->isAutoPath = ReadInt(sub, "IsAutoPath") != 0;
      // As with web links, the place is kept only for exactly 1, while any nonzero value marks the
      // line.
      if (ReadInt(sub, "IsAutoPath") == 1 && sub->HasProperty("POI")) line->poi = ReadText(sub, "POI");
    });
    m_tasks[task.id] = std::move(task);
  }
  return 1;
}

const SDailyTask* CDailyTaskTable::Find(int id) const {
  auto it = m_tasks.find(id);
  return it == m_tasks.end() ? nullptr : &it->second;
}

int CDailyTaskTable::GetLineCount(int id) const {
  const SDailyTask* task = Find(id);
  return task ? int(task->lines.size()) : 0;
}

const SDailyTaskLine* CDailyTaskTable::GetLine(int id, int j) const {
  const SDailyTask* task = Find(id);
  if (!task || j < 0 || j >= int(task->lines.size())) return nullptr;
  return &task->lines[size_t(j)];
}

// ---- YunYing_TaskInfo.res --------------------------------------------------------------

CTaskUrlTable* CTaskUrlTable::GetInstance() {
  static CTaskUrlTable table;
  return &table;
}

const char* CTaskUrlTable::GetFileName() { return "Data\\scp\\YunYing_TaskInfo.res"; }

int CTaskUrlTable::Parse(IResObject* root) {
  if (!root) return 0;
  for (int i = 0; i < root->GetSubObjCount(); ++i) {
    IResObject* row = root->GetSubObj(i);
    // A row without "URL" gets no entry, so GetUrl gives null for it; a row with an empty one
    // gives an empty string.
    if (row && row->HasProperty("URL")) m_urls[i] = ReadText(row, "URL");
  }
  return 1;
}

const char* CTaskUrlTable::GetUrl(int index) const {
  auto it = m_urls.find(index);
  return it == m_urls.end() ? nullptr : it->second.c_str();
}

// Both ranges include their ends: for levels 10 to 20, level 20 fits and 21 does not. A row
// without "Lv_Max" reads 0 and so fits no positive level. The level comes in with its 1 already
// added, unlike in GetTasksForLevel.
bool DailyTaskFits(const SDailyTask& task, int type, int64_t level, int cultivation, bool hundredZone) {
  if (task.closedInHundredZone && hundredZone) return false;
  if (task.type != type || level < task.levelMin || level > task.levelMax) return false;
  return cultivation >= task.cultivationMin && cultivation <= task.cultivationMax;
}

// ---- Task progress ---------------------------------------------------------------------

int ReadTaskByte(int index) {
  IGameData* data = g_pGameHost ? g_pGameHost->m_pGameData : nullptr;
  // A negative index is refused here and one past the end below, once the size is known.
  if (!data || index < 0) return 0;
  int size = 0;
  const u8* bytes = data->GetTaskList(&size);
  if (!bytes || index >= size) return 0;
  return bytes[index];
}

// The count of a task lies three bytes after its ID, so ID 1 reads byte 4. The byte is taken as
// signed: 200 comes back as -56.
int GetTaskCount(int id) { return int8_t(uint8_t(ReadTaskByte(id + 3))); }
