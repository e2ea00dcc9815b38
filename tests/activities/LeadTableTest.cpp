// The lead table: columns read by index, texts cut to their fields, the click-area
// list, duplicate ids, short rows, and the file the client layout picks.
#include <string>

#include "activities/NewPlayerLeadTable.h"
#include "platform/host/CseTable.h"
#include "tests/activities/LeadTestSupport.h"

namespace {

// Start-up fills the table from kLeadTable, so each test begins with eight leads. ParseText then
// hands other rows to the same single table.
class LeadTableTest : public LeadTest {
 protected:
  void SetUp() override {
    LeadTest::SetUp();
    StartWith();
  }
  // Parses text as the host parses a ".cse" file and hands it to the table.
  int ParseText(const std::string& text) {
    std::string error;
    EXPECT_TRUE(m_cse.Parse(text, &error)) << error;
    return Table()->Parse(&m_cse);
  }
  CNewPlayerLeadTable* Table() { return CNewPlayerLeadTable::GetInstance(); }

  CCseTable m_cse;
};

// Sixteen columns. The row builders below must keep this order, because cells are found by
// position and the header row is skipped.
const char* const kHeader = "ID,WndID,X,Y,Side,Text,Level,Trigger,Value1,Value2,Text2,Mouse,Key,Next,Rect,Force\n";

TEST_F(LeadTableTest, StartUpLoadsTheShippedLayoutsTable) {
  EXPECT_EQ(Table()->Count(), 8) << "the table of the test's work folder, header row skipped";
  SPlayerLeadEntry* e = Table()->Find(3);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->targetWndId, 130);
  EXPECT_EQ(e->side, 2);
  EXPECT_STREQ(e->text, "使用药品");
  EXPECT_EQ(e->triggerType, 1);
  EXPECT_EQ(e->trigger1, 20001);
  EXPECT_EQ(e->trigger2, 1);
  // The comma inside the quotes belongs to the cell and does not start a new column.
  EXPECT_STREQ(e->text2, "20002,20003");
  EXPECT_EQ(e->mouseMask, 2);
  EXPECT_EQ(e->rect[2], 36);
  EXPECT_FALSE(e->force);
  EXPECT_TRUE(Table()->Find(8)->force);
  EXPECT_EQ(Table()->Find(9), nullptr);
}

TEST_F(LeadTableTest, RowsAreReadByColumn) {
  std::string text = kHeader;
  // The last cell is a number, not a flag: 2 here reads as forced and the -1 of row 6 as not
  // forced.
  text += "5,90,1,2,3,\"a\",4,2,7,8,\"b\",9,66,6,\"10:20:30:40:50\",2\n";
  text += "5,91,0,0,0,\"second five\",1,0,0,0,\"\",1,0,0,\"1:2\",0\n";
  text += "6,90,0,0,0," + std::string("\"") + std::string(70, 'T') + "\",1,0,0,0,\"" + std::string(200, 'S') +
          "\",1,0,0,\"\",-1\n";
  ASSERT_EQ(ParseText(text), 1);
  ASSERT_EQ(Table()->Count(), 3);
  SPlayerLeadEntry* five = Table()->Find(5);
  EXPECT_EQ(five->targetWndId, 90) << "a repeated id finds its first row";
  EXPECT_EQ(Table()->Entries()[1].targetWndId, 91) << "the second is reached by walking";
  EXPECT_EQ(five->followId, 6);
  EXPECT_EQ(five->key, 66);
  const int rect[4] = {10, 20, 30, 40};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(five->rect[i], rect[i]) << "five numbers keep the first four";
  EXPECT_TRUE(five->force);
  EXPECT_EQ(five->value, 0) << "progress starts open";
  EXPECT_EQ(Table()->Entries()[1].rect[2], 0) << "a short list fills only its own numbers";
  SPlayerLeadEntry* six = Table()->Find(6);
  // Texts longer than their fields are cut and not refused: 70 characters become 63 in the first
  // text, and 200 become 127 in the second.
  EXPECT_EQ(std::string(six->text), std::string(63, 'T'));
  EXPECT_EQ(std::string(six->text2), std::string(127, 'S'));
  EXPECT_FALSE(six->force);
}

TEST_F(LeadTableTest, ShortRowsReadTheirMissingCellsAsNil) {
  std::string text = kHeader;
  text += "1,90,3,4,0,\"a\",1,0,0,0,\"\",1\n";  // twelve columns: no key, follow-up, area or force
  text += "2,91\n";
  // A full row after the two short ones shows that a missing cell does not shift the rows that
  // follow.
  text += "3,90,0,0,0,\"b\",1,0,0,0,\"\",1,0,0,\"0:0:8:8\",0\n";
  ASSERT_EQ(ParseText(text), 1);
  EXPECT_EQ(Table()->Count(), 3);
  SPlayerLeadEntry* one = Table()->Find(1);
  ASSERT_NE(one, nullptr) << "a short row is kept";
  EXPECT_EQ(one->x, 3);
  EXPECT_EQ(one->mouseMask, 1);
  EXPECT_EQ(one->key, 0);
  EXPECT_EQ(one->followId, 0);
  EXPECT_EQ(one->rect[2], 0);
  EXPECT_FALSE(one->force);
  SPlayerLeadEntry* two = Table()->Find(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->targetWndId, 91);
  EXPECT_STREQ(two->text, "");
  EXPECT_EQ(two->level, 0);
  EXPECT_EQ(Table()->Find(3)->rect[3], 8);
}

TEST_F(LeadTableTest, EmptyTableKeepsNothing) {
  // The result 0 means that nothing was taken and the eight old leads stay. A header alone returns
  // 1 and does replace them, with no rows.
  ASSERT_EQ(ParseText(""), 0);
  EXPECT_EQ(Table()->Count(), 8) << "an empty file replaces nothing";
  EXPECT_EQ(Table()->Parse(nullptr), 0);
  ASSERT_EQ(ParseText(kHeader), 1);
  EXPECT_EQ(Table()->Count(), 0) << "a header alone empties the table";
}

TEST_F(LeadTableTest, SmallLayoutReadsItsOwnFile) {
  // The file is chosen at start-up, so the module is stopped, the client type changed and the file
  // written before the next start. The large layout's file is still there with its eight rows, so
  // a count of 1 tells which one was read.
  Stop();
  m_host->m_clientType = 1;
  WriteWorkFile("Data/scp/NewPlayerLeadS.cse", std::string(kHeader) + "77,90,0,0,0,\"s\",1,0,0,0,\"\",1,0,0,\"\",0\n");
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(Table()->Count(), 1);
  EXPECT_NE(Table()->Find(77), nullptr);
  // The name reported stays that of the large layout's file even though the small one was loaded.
  EXPECT_STREQ(Table()->GetFileName(), "data\\Scp\\NewPlayerLead.cse");
}

}  // namespace
