// The board's tables and task types: the category table's fields and rows, the text
// table's keys, and how each task type fills its formats from the server's record.
#include "activities/BoardTaskTables.h"
#include "activities/BoardTaskType.h"
#include "platform/host/CseTable.h"
#include "tests/activities/BoardTaskTestSupport.h"

namespace {

// Loads both tables afresh for each test, because they are singletons and a test may have replaced
// their contents. m_set belongs to the fixture, so its type objects start new each time.
class BoardTaskTypeTest : public BoardTaskTest {
 protected:
  // The base runs first: it writes the table files and starts the host whose script files are
  // loaded here.
  void SetUp() override {
    BoardTaskTest::SetUp();
    ASSERT_EQ(Categories()->Load(m_host->m_pScriptFiles), 1);
    ASSERT_EQ(CBoardTaskTextTable::GetInstance()->Load(), 1);
  }
  static CBoardTaskTable* Categories() { return CBoardTaskTable::GetInstance(); }
  static int ParseCategories(const std::string& text) {
    CCseTable cse;
    std::string error;
    // The text itself must parse even when the category table is expected to refuse it, so a 0
    // from this helper comes from the category table.
    EXPECT_TRUE(cse.Parse(text, &error)) << error;
    return Categories()->Parse(&cse);
  }
  // The type's texts after Reset and SetData.
  CBoardTaskType* Describe(std::initializer_list<int32_t> values) {
    // The block dies on return, so the tests read only what SetData kept. The returned object
    // belongs to m_set and is filled again by the next call for its type; check its texts before
    // then.
    SBlock block(values);
    CBoardTaskType* type = m_set.Get(*values.begin());
    if (!type) return nullptr;
    type->Reset();
    type->SetData(block.Record());
    return type;
  }
  static std::vector<std::string> ResultLines(const CBoardTaskType& t) {
    std::vector<std::string> lines;
    for (int i = 0; i < t.GetResultLineCount(); ++i) lines.push_back(t.GetResultLine(i));
    return lines;
  }

  CBoardTaskTypeSet m_set;
};

// Covers row order, the byte limits of the text fields, repeated IDs, and which inputs replace the
// loaded rows and which leave them alone.
TEST_F(BoardTaskTypeTest, CategoryTableKeepsFileOrderAndCutsTextsToTheirFields) {
  ASSERT_EQ(Categories()->size(), 8u) << "the header row is skipped";
  EXPECT_STREQ(Categories()->FindById(3)->Name, "捉拿要犯");
  EXPECT_STREQ(Categories()->FindById(3)->Desc, "要犯潜逃");
  EXPECT_EQ(Categories()->FindById(9), nullptr);

  std::string text = "ID,Name,Summary,Desc\n";
  text += "1,ABCDEFGHIJKL,s,d\n";              // 12 characters: 11 kept
  text += "2,狼王狼王狼王,s,d\n";              // 12 bytes of GBK: the cut ends at a character
  text += "3,n," + std::string(40, 'S') + "," + std::string(200, 'D') + "\n";
  text += "1,second,s,d\n";
  ASSERT_EQ(ParseCategories(text), 1);
  ASSERT_EQ(Categories()->size(), 4u) << "a repeated ID is a row of its own";
  EXPECT_STREQ(Categories()->FindById(1)->Name, "ABCDEFGHIJK") << "the first row of a repeated ID answers";
  // A cut at 11 bytes would split the sixth two-byte character, so only 10 bytes, five characters,
  // remain.
  EXPECT_STREQ(Categories()->FindById(2)->Name, "狼王狼王狼");
  // 40 and 200 bytes go in; 29 and 127 are the most that Summary and Desc keep.
  EXPECT_EQ(strlen(Categories()->FindById(3)->Summary), 29u);
  EXPECT_EQ(strlen(Categories()->FindById(3)->Desc), 127u);

  ASSERT_EQ(ParseCategories("ID,Name,Summary,Desc\n"), 1);
  EXPECT_EQ(Categories()->size(), 0u) << "a table of only the header has no categories";
  // Loads one row after the empty table, so that the two refused inputs below have something to
  // leave in place. The final size of 1 is this row.
  ASSERT_EQ(ParseCategories("ID\n1,a,b,c\n"), 1);
  EXPECT_EQ(Categories()->Parse(nullptr), 0);
  EXPECT_EQ(ParseCategories(""), 0);
  EXPECT_EQ(Categories()->size(), 1u) << "an empty table keeps what was loaded";
}

TEST_F(BoardTaskTypeTest, TextTableKeysByTaskTypeAndLaterRecordsReplace) {
  WriteWorkFile("Data/scp/ZuvBroadTaskData.res",
                "resscript \"tnzo\"\nT 0 \"\" {\n DESC = \"无类型\"\n}\n"
                "T 0 \"\" {\n TaskType = 3\n DESC = \"first\"\n}\nT 0 \"\" {\n TaskType = 3\n result = \"second\"\n}\n");
  ASSERT_EQ(CBoardTaskTextTable::GetInstance()->Load(), 1);
  // The record without a TaskType is filed under key 0.
  ASSERT_NE(CBoardTaskTextTable::GetInstance()->Find(0), nullptr);
  EXPECT_EQ(CBoardTaskTextTable::GetInstance()->Find(0)->DESC, "无类型");
  const BoardTaskTextRecord* three = CBoardTaskTextTable::GetInstance()->Find(3);
  ASSERT_NE(three, nullptr);
  // The later record for type 3 replaces the earlier one whole: its missing DESC reads as empty
  // and "first" is not carried over.
  EXPECT_EQ(three->DESC, "");
  EXPECT_EQ(three->result, "second");
  EXPECT_EQ(CBoardTaskTextTable::GetInstance()->Find(1), nullptr) << "the old records went";
  // With the file gone Load reports 0, yet the map from the previous load must still answer.
  RemoveWorkFile("Data/scp/ZuvBroadTaskData.res");
  EXPECT_EQ(CBoardTaskTextTable::GetInstance()->Load(), 0);
  EXPECT_NE(CBoardTaskTextTable::GetInstance()->Find(3), nullptr) << "a missing file keeps the map";
}

// The order of the values differs by type. Type 1 sends the goal before the progress, so 10, 3
// becomes "3/10", while type 5 sends 2, 9 and shows "2/9". An unknown actor gives an empty name,
// an unknown map a fixed text, and type 2 fills nothing in, so its %d stays.
TEST_F(BoardTaskTypeTest, EachTypePutsItsValuesIntoItsFormats) {
  struct {
    std::initializer_list<int32_t> record;
    const char* desc;
    const char* result;
  } const cases[] = {
      {{1, 5001, 10, 3}, "杀10只狼王", "3/10只狼王"},
      {{4, 5001, 10, 3}, "队杀10只狼王", "队3/10只狼王"},
      {{3, 5001, 4, 30}, "捉狼王限30", "4/30分"},
      {{5, 7, 601, 2, 9}, "在澜垣城收狼牙共9", "2/9个狼牙"},
      {{5, 8, 601, 2, 9}, "在无效地图名收狼牙共9", "2/9个狼牙"},
      {{6, 1, 3}, "挑战%", "1/3次"},
      {{7, 601, 5, 2}, "找5件狼牙", "2/5件狼牙"},
      {{2, 100, 200, 3, 40, 2}, "押运%d", "送达"},
      {{1, 9999, 1, 0}, "杀1只", "0/1只"},
  };
  for (const auto& c : cases) {
    CBoardTaskType* type = Describe(c.record);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetDesc(), c.desc) << "type " << *c.record.begin();
    EXPECT_EQ(type->GetResult(), c.result) << "type " << *c.record.begin();
  }
  // Because of this sharing, a record of type 4 overwrites the texts of type 1.
  EXPECT_EQ(m_set.Get(4), m_set.Get(1)) << "types 1 and 4 are one object";
  CBoardTaskType* type2 = m_set.Get(2);
  // The five values after the type are read in this order: 100, 200, 3, 40 and 2.
  EXPECT_EQ(type2->GetExp(), 100);
  EXPECT_EQ(type2->GetMoney(), 200);
  EXPECT_EQ(type2->GetSealCount(), 3);
  EXPECT_EQ(type2->GetReputation(), 40);
  EXPECT_EQ(type2->GetDifficulty(), 2);
  EXPECT_TRUE(HasRecord("event", "291:4 2 0")) << "the rewards tell the difficulty window";
  EXPECT_EQ(Describe({1, 5001, 10, 3})->GetExp(), 0) << "the other types leave the rewards to SetProgress";
}

// A refused type returns null without changing the selection, so GetCurrent can differ from what
// the last Get returned.
TEST_F(BoardTaskTypeTest, TypesOutsideOneToEightSelectNothing) {
  CBoardTaskType* seven = m_set.Get(7);
  for (int type : {0, 9, -1}) {
    EXPECT_EQ(m_set.Get(type), nullptr);
    EXPECT_EQ(m_set.GetCurrent(), seven) << "the current object stays";
  }
}

TEST_F(BoardTaskTypeTest, TypeEightHasAGoalLineAnEntryAndACountLine) {
  // The second value, 10, counts the whole record: the type and the count itself, two entries of
  // map, x and y, and the closing pair 1, 2. That is 2 + 2 * 3 + 2. Only the first entry feeds the
  // description.
  CBoardTaskType* eight = Describe({8, 10, 7, 10, 20, 8, 30, 40, 1, 2});
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(ResultLines(*eight), (std::vector<std::string>{"到澜垣城(10,20)", "到无效地图名(30,40)", "[1/2]"}));
  ASSERT_EQ(eight->GetDescLineCount(), 1);
  EXPECT_EQ(eight->GetDescLine(0), "巡澜垣城(10,20)");
  // An index past the last line gives an empty text.
  EXPECT_EQ(eight->GetDescLine(1), "");
  EXPECT_EQ(eight->GetResult(), "到澜垣城(10,20)到无效地图名(30,40)[1/2]");

  // 4 leaves 4 - 2 - 2 = 0 values for entries, and without entries the pair 1, 2 is not shown
  // either.
  eight = Describe({8, 4, 1, 2});
  EXPECT_FALSE(eight->HasResultLines()) << "n = 4: no entries and no count line";
  EXPECT_FALSE(eight->HasDescLines());
  EXPECT_EQ(eight->GetResult(), "");
}

TEST_F(BoardTaskTypeTest, TypeEightStopsAtTheEndOfTheBlock) {
  // n promises two entries and the count; the block holds one entry.
  CBoardTaskType* eight = Describe({8, 10, 7, 10, 20});
  // Neither the absent second entry nor the count line appears; the one complete entry still does.
  EXPECT_EQ(ResultLines(*eight), (std::vector<std::string>{"到澜垣城(10,20)"}));
  // The size of the block limits the reading, whatever the record claims.
  eight = Describe({8, 0x7FFFFFFF, 7, 1, 2});
  EXPECT_EQ(ResultLines(*eight), (std::vector<std::string>{"到澜垣城(1,2)"})) << "a huge n reads no further";
}

// As printf: a text that uses only the first of its type's values is filled in with them.
TEST_F(BoardTaskTypeTest, ATextThatUsesFewerValuesIsFilledIn) {
  // Leaving out trailing values is allowed, but those used must still match in order and kind: the
  // result of type 1 gets 3, then 10, and its name goes unused.
  WriteWorkFile("Data/scp/ZuvBroadTaskData.res",
                "resscript \"tnzo\"\nT 0 \"\" {\n TaskType = 1\n DESC = \"杀%d只\"\n result = \"%i/%u\"\n}\n"
                "T 0 \"\" {\n TaskType = 7\n DESC = \"寻宝\"\n result = \"%x\"\n}\n");
  ASSERT_EQ(CBoardTaskTextTable::GetInstance()->Load(), 1);
  CBoardTaskType* one = Describe({1, 5001, 10, 3});
  EXPECT_EQ(one->GetDesc(), "杀10只");
  EXPECT_EQ(one->GetResult(), "3/10");
  CBoardTaskType* seven = Describe({7, 1001, 2, 26});
  EXPECT_EQ(seven->GetDesc(), "寻宝");
  // The progress value 26 comes first in type 7's result and is 1a in hexadecimal.
  EXPECT_EQ(seven->GetResult(), "1a");
}

TEST_F(BoardTaskTypeTest, AFormatThatDoesNotFitItsArgumentsIsShownAsItStands) {
  // Given to printf, these would take a number for a string pointer, ask for more values than
  // there are, or write through an argument with %n. Each text must come back unformatted, with
  // none of its places filled.
  WriteWorkFile("Data/scp/ZuvBroadTaskData.res",
                "resscript \"tnzo\"\nT 0 \"\" {\n TaskType = 1\n DESC = \"%s杀%d\"\n result = \"%d%d%d%d%s%s\"\n}\n"
                "T 0 \"\" {\n TaskType = 6\n DESC = \"挑战%s\"\n result = \"%n\"\n}\n");
  ASSERT_EQ(CBoardTaskTextTable::GetInstance()->Load(), 1);
  CBoardTaskType* one = Describe({1, 5001, 10, 3});
  EXPECT_EQ(one->GetDesc(), "%s杀%d");
  EXPECT_EQ(one->GetResult(), "%d%d%d%d%s%s");
  CBoardTaskType* six = Describe({6, 1, 3});
  EXPECT_EQ(six->GetDesc(), "挑战%s");
  EXPECT_EQ(six->GetResult(), "%n");
}

}  // namespace
