/*
 * Starts the module on small board tables and known game state, then reads back what it shows and
 * records. The tables are written before the start, while the actor, item and map names are set on
 * the host after it. Tests compare labels, chat lines or the trace records added since their last
 * Mark.
 */
#include "tests/activities/BoardTaskTestSupport.h"

// Category 4 stands last, so file order differs from ID order.
const char* const kBoardCategories =
    "ID,Name,Summary,Desc\n"
    "1,斩妖除魔,消灭妖魔,妖魔横行\n"
    "2,押运物资,押运,物资急需\n"
    "3,捉拿要犯,捉拿,要犯潜逃\n"
    "5,收集材料,收集,材料短缺\n"
    "6,限时挑战,挑战,考验实力\n"
    "7,寻找宝物,寻宝,宝物散落\n"
    "8,巡视城防,巡视,城防要地\n"
    "4,团队除魔,团队,组队除魔\n";

const char* const kBoardTexts =
    "resscript \"tnzo\"\n"
    "T 0 \"\" {\n TaskType = 1\n DESC = \"杀%d只%s\"\n result = \"%d/%d只%s\"\n}\n"
    "T 0 \"\" {\n TaskType = 2\n DESC = \"押运%d\"\n result = \"送达\"\n}\n"
    "T 0 \"\" {\n TaskType = 3\n DESC = \"捉%s限%d\"\n result = \"%d/%d分\"\n}\n"
    "T 0 \"\" {\n TaskType = 4\n DESC = \"队杀%d只%s\"\n result = \"队%d/%d只%s\"\n}\n"
    "T 0 \"\" {\n TaskType = 5\n DESC = \"在%s收%s共%d\"\n result = \"%d/%d个%s\"\n}\n"
    "T 0 \"\" {\n TaskType = 6\n DESC = \"挑战%%\"\n result = \"%d/%d次\"\n}\n"
    "T 0 \"\" {\n TaskType = 7\n DESC = \"找%d件%s\"\n result = \"%d/%d件%s\"\n}\n"
    "T 0 \"\" {\n TaskType = 8\n DESC = \"巡%s(%d,%d)\"\n result = \"到%s(%d,%d)\"\n}\n";

void BoardTaskTest::SetUp() {
  ModuleTest::SetUp();
  StartBoard();
}

void BoardTaskTest::RestartBoard(const std::vector<std::pair<std::string, std::string>>& layoutEdits) {
  ModuleTest::TearDown();
  ModuleTest::SetUp();
  // The edits need the folder that SetUp has just made, and must be in place before StartBoard
  // starts the module.
  for (const auto& [from, to] : layoutEdits) EditLayout(from, to);
  StartBoard();
}

void BoardTaskTest::StartBoard() {
  WriteWorkFile("Data/scp/ZuvBroadTask.cse", kBoardCategories);
  WriteWorkFile("Data/scp/ZuvBroadTaskData.res", kBoardTexts);
  ASSERT_EQ(Start(), 1);
  // Tests rely on these IDs having names and on others, such as actor 9999 and map 8, having none.
  Set("actor", "5001 2 狼王");
  Set("item", "601 狼牙 1 1");
  Set("mapdef", "7 澜垣城");
}

void BoardTaskTest::Set(const std::string& key, const std::string& value) {
  std::string error;
  ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
}

std::string BoardTaskTest::Text(int wndId, int child) {
  XWindow* w = At(std::to_string(wndId) + "/" + std::to_string(child));
  return w ? w->GetText() : "";
}

std::vector<std::string> BoardTaskTest::Lines(int wndId, int child) {
  std::vector<std::string> lines;
  auto* chat = dynamic_cast<XChat*>(At(std::to_string(wndId) + "/" + std::to_string(child)));
  if (!chat) {
    // Without this failure a missing chat would look like a chat with no lines.
    ADD_FAILURE() << "no chat " << wndId << "/" << child;
    return lines;
  }
  XItemContainer* items = chat->GetItemContainer();
  for (int i = 0; i < items->GetLineCount(); ++i) {
    std::string line;
    XLine* l = items->GetLine(i);
    for (int j = 0; j < l->GetItemCount(); ++j) line += l->GetItem(j)->GetShownText();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> BoardTaskTest::New(const std::string& kind) {
  std::vector<std::string> texts;
  const auto& records = m_host->m_trace.Records();
  // Starting at the mark leaves out records that earlier steps produced.
  for (size_t i = m_mark; i < records.size(); ++i)
    if (records[i].kind == kind) texts.push_back(records[i].text);
  return texts;
}
