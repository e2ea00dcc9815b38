// The module's table loaders over tables a damaged client file may hold: the input as a
// ".res" table script, opened through the resource manager and handed to every ".res"
// loader, or, where it does not open as one, as a ".cse" table, parsed as the host
// parses it and handed to every ".cse" loader as the host's service hands it. Then what
// each loader kept is read back through its look-ups, inside and just outside its rows.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "activities/BoardTaskTables.h"
#include "activities/NewPlayerLeadTable.h"
#include "activities/RichManGoodsTable.h"
#include "activities/TaskTables.h"
#include "activities/TreasureRaiderTables.h"
#include "core/RoamTraderTable.h"
#include "pets/PetResExcludeTable.h"
#include "fuzz/ScriptKey.h"
#include "platform/assetry/ResMgr.h"
#include "platform/host/CseTable.h"
#include "refine/ArtifactComposeTable.h"

namespace {

constexpr int kLookups = 16;

// A text the loader kept ends inside the room it was kept in.
void CheckText(const char* text, size_t room) {
  if (!text || strnlen(text, room) == room) __builtin_trap();
}

bool LoadRes(const char* text, size_t size) {
  static assetry::CResMgr manager(nullptr);
  const std::string key = DeclaredKey(text, size);
  IResScript* script = manager.OpenFromMemory("fuzz.res", text, uint32_t(size), key.c_str());
  if (!script) return false;
  IResObject* root = script->GetRoot();

  CResTableLoader* loaders[] = {CTaskInfoTable::GetInstance(), CDailyTaskTable::GetInstance(),
                                CTaskUrlTable::GetInstance(), CBoardTaskTextTable::GetInstance(),
                                CHolyWaterTable::GetInstance(), &CPetResExcludeTable::Get()};
  for (CResTableLoader* loader : loaders) loader->Parse(root);

  const int rows = root ? root->GetSubObjCount() : 0;
  CTaskInfoTable* info = CTaskInfoTable::GetInstance();
  for (int level = -1; level <= 2; ++level) info->GetTasksForLevel(&level);
  for (int i = -1; i <= rows; ++i) {
    if (const STaskInfo* task = info->Find(i)) {
      CheckText(task->name, sizeof task->name);
      if (task->lines.size() > size_t(kMaxTaskLines)) __builtin_trap();
    }
    const int lines = info->GetLineCount(i);
    for (int j = -1; j <= lines; ++j) info->GetLine(i, j);
    CTaskUrlTable::GetInstance()->GetUrl(i);
  }
  CDailyTaskTable* daily = CDailyTaskTable::GetInstance();
  for (const auto& [id, task] : daily->GetMap()) {
    CheckText(task.name, sizeof task.name);
    CheckText(task.location, sizeof task.location);
    const int lines = daily->GetLineCount(id);
    for (int j = -1; j <= lines; ++j) daily->GetLine(id, j);
    DailyTaskFits(task, task.type, task.levelMin, task.cultivationMin, true);
  }
  script->Release();
  return true;
}

void LoadCse(const char* text, size_t size) {
  const std::string file(text, size);
  CCseTable table;
  std::string error;
  if (!table.Parse(file, &error)) return;
  const int rows = table.GetCount();

  CRoamTraderTable trader;
  CRoamMatchMapTable match;
  CCseTableLoader* loaders[] = {&trader,
                                &match,
                                CRichManGoodsTable::GetInstance(),
                                CNewPlayerLeadTable::GetInstance(),
                                CBoardTaskTable::GetInstance(),
                                CTRSecretRoomTable::GetInstance(),
                                CTRMazeTable::GetInstance(),
                                CTRMazeJiPinGoodTable::GetInstance(),
                                CTRMazeTypeDescTable::GetInstance(),
                                CArtifactComposeTable::GetInstance()};
  // Each loader has a table of its own, as each reads a file of its own: a loader's
  // reads convert the cells they read in place. The tables outlive the look-ups.
  CCseTable own[std::size(loaders)];
  for (size_t i = 0; i < std::size(loaders); ++i) {
    CCseTable* given = i == 0 ? &table : &own[i];
    if (i > 0) given->Parse(file, &error);
    loaders[i]->OnFile(given, nullptr, loaders[i]->GetFileName());
  }

  std::vector<int> ids;
  trader.GetIdList(ids);
  for (int id : ids) trader.Find(id);
  for (int i = -1; i <= rows; ++i) {
    match.Find(i);
    for (int type = 0; type <= CRichManGoodsTable::kTypeCount + 1; ++type)
      CRichManGoodsTable::GetInstance()->GetGoods(i, type);
    CTRMazeTable::GetInstance()->GetCell(i);
    CTRSecretRoomTable::GetInstance()->GetPrize(i);
    for (int list = -1; list <= 2; ++list) CTRMazeJiPinGoodTable::GetInstance()->GetAt(list, i);
    if (const SArtifactComposeRec* rec = CArtifactComposeTable::GetInstance()->Find(i))
      CheckText(rec->description, sizeof rec->description);
  }
  // The look-ups that walk every row, for the first few keys only.
  for (int i = -1; i <= kLookups; ++i) {
    CheckText(CTRMazeTypeDescTable::GetInstance()->GetDesc(i), sizeof(STRMazeTypeDesc::text));
    CBoardTaskTable::GetInstance()->FindById(i);
  }
  for (const BoardTaskRecord& board : *CBoardTaskTable::GetInstance()) {
    CheckText(board.Name, sizeof board.Name);
    CheckText(board.Summary, sizeof board.Summary);
    CheckText(board.Desc, sizeof board.Desc);
  }
  for (SPlayerLeadEntry& entry : CNewPlayerLeadTable::GetInstance()->Entries()) {
    CheckText(entry.text, sizeof entry.text);
    CheckText(entry.text2, sizeof entry.text2);
    CNewPlayerLeadTable::GetInstance()->Find(entry.leadId);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  // What opens as a script is one; the rest is read as a table.
  if (!LoadRes(text, size)) LoadCse(text, size);
  return 0;
}
