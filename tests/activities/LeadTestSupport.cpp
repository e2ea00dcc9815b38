/*
 * Sets up and inspects the module for the new-player lead tests. StartWith writes the lead table
 * and the player's data before starting the module, and a test then adds target windows and calls
 * Born to have leads shown. BubbleOn and BubbleShownOn look for the result among a target's
 * children, while the file helpers reach the saved progress in the work folder. Words and Body
 * build the bytes for such files and for server messages.
 */
#include "tests/activities/LeadTestSupport.h"

#include <fstream>
#include <sstream>

const char* const kLeadTable =
    "ID,WndID,X,Y,Side,Text,Level,Trigger,Value1,Value2,Text2,Mouse,Key,Next,Rect,Force\n"
    "1,90,568,-6,0,\"背包|按B键\",1,0,0,0,\"\",1,66,2,\"560:0:32:32\",0\n"
    "2,90,592,-6,0,\"技能\",1,0,0,0,\"\",1,107,0,\"584:0:32:32\",0\n"
    "3,130,0,0,2,\"使用药品\",1,1,20001,1,\"20002,20003\",2,0,0,\"0:0:36:36\",0\n"
    "4,166,120,40,1,\"和掌柜对话\",1,1,0,0,\"杂货店掌柜\",1,0,0,\"20:60:200:20\",0\n"
    "5,90,700,-6,0,\"任务\",1,2,7,1,\"\",1,0,0,\"692:0:32:32\",0\n"
    "6,90,640,-6,0,\"新任务\",1,2,0,1,\"\",1,0,0,\"632:0:32:32\",0\n"
    "7,90,620,-6,6,\"经验已满\",2,3,30,0,\"\",1,0,0,\"612:0:32:32\",1\n"
    "8,90,600,-6,0,\"强制\",1,0,0,0,\"\",1,0,0,\"600:0:8:8\",1\n";

void LeadTest::StartWith(const char* table, int level) {
  WriteWorkFile("Data/scp/NewPlayerLead.cse", table);
  // The level and player id go in before Start, so that the module already finds them when it
  // comes up.
  SetLevel(level);
  m_host->m_gameData.m_playerId = 1001;
  ASSERT_EQ(Start(), 1);
}

CTargetWnd* LeadTest::AddTarget(int wndId, RECT rect, const char* title) {
  auto* w = new CTargetWnd();
  w->SetID(wndId);
  w->SetWindowPos(rect);
  w->SetWindowTextA(title);
  Desktop()->AddWindow(w);
  return w;
}

CPlayerLeadBubbleWnd* LeadTest::BubbleOn(XWindow* target) {
  CPlayerLeadBubbleWnd* found = nullptr;
  for (int i = 0; i < target->GetChildCount(); ++i)
    if (target->GetChild(i)->GetWindowType() == 1088) {
      // A second bubble fails the running test here, whichever test made the call. With no bubble
      // the result is null.
      EXPECT_EQ(found, nullptr) << "one bubble a window";
      found = static_cast<CPlayerLeadBubbleWnd*>(target->GetChild(i));
    }
  return found;
}

bool LeadTest::BubbleShownOn(XWindow* target) {
  CPlayerLeadBubbleWnd* b = BubbleOn(target);
  return b && b->IsVisible();
}

void LeadTest::Born() {
  CTestAction born(0x4037, m_host->m_pGameData);
  Lead()->OnAction(&born);
}

std::string LeadTest::ProgressPath(u32 characterId) {
  char name[MAX_PATH];
  EXPECT_TRUE(CPlayerLeadController::GetProgressFileName(characterId, name, sizeof name));
  std::string full = name;
  std::string cwd = m_work.Path();
  // The name must lie in the user data folder of the current directory. Only its last part is then
  // kept and joined to the work folder's own path.
  EXPECT_EQ(full.rfind(cwd + "\\Data\\Userdata\\", 0), 0u) << full;
  return WorkPath("Data/Userdata/" + full.substr(full.rfind('\\') + 1));
}

std::string LeadTest::ReadBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty string, so a missing file and an empty one look
  // the same to the caller.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void LeadTest::WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

int LeadTest::CountLogs(const std::string& start) {
  int n = 0;
  for (const std::string& text : Records("log"))
    if (text.rfind(start, 0) == 0) ++n;
  return n;
}

std::string Words(std::initializer_list<u32> values) {
  std::string bytes;
  for (u32 v : values)
    for (int i = 0; i < 4; ++i) bytes += char((v >> (8 * i)) & 0xFF);
  return bytes;
}

std::vector<u8> Body(std::initializer_list<u32> values) {
  std::string bytes = Words(values);
  return std::vector<u8>(bytes.begin(), bytes.end());
}
