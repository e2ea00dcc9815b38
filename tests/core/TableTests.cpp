// ".cse" tables as the host parses them and the module reads them: cells converted in
// place, nil cells outside the table, and the two loader bases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CseTableLoader.h"
#include "core/ResTableLoader.h"
#include "core/TableCell.h"
#include "platform/host/CseTable.h"
#include "tests/core/ServicesFixture.h"

namespace {

CCseTable Parsed(const std::string& text) {
  CCseTable table;
  std::string error;
  EXPECT_TRUE(table.Parse(text, &error)) << error;
  return table;
}

TEST(CseTable, CellsTakeTheTypeTheyAreWrittenIn) {
  CCseTable table;
  std::string error;
  ASSERT_TRUE(
      table.Parse("# id, name, rate\n"
                  "\n"
                  "1001, 回城符, 0.5, \"a, \"\"b\"\"\", , nil, -7, 12abc, 1e3\r\n"
                  "  1002 ,\"  7\"\n",
                  &error))
      << error;
  CTableCell root(&table);
  ASSERT_EQ(root.Count(), 2);
  CTableCell row = root.GetAt(0);
  ASSERT_EQ(row.Count(), 9);
  const u32 tags[] = {TABLE_INT, TABLE_TEXT, TABLE_DOUBLE, TABLE_TEXT,  TABLE_NIL,
                      TABLE_NIL, TABLE_INT,  TABLE_TEXT,   TABLE_DOUBLE};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(row.GetAt(i).GetTag(), tags[i]) << "cell " << i;
  EXPECT_STREQ(row.GetAt(1).AsString(), "回城符");
  EXPECT_STREQ(row.GetAt(3).AsString(), "a, \"b\"");
  EXPECT_EQ(root.GetAt(1).GetAt(0).AsInt(), 1002);
  EXPECT_STREQ(root.GetAt(1).GetAt(1).AsString(), "  7");

  EXPECT_FALSE(table.Parse("1, \"open\n", &error));
  EXPECT_EQ(error, "line 1: unterminated text");
  EXPECT_FALSE(table.Parse("1\n\"a\" b\n", &error));
  EXPECT_EQ(error, "line 2: text followed by more than a comma");
}

TEST(TableCell, ConversionRewritesTheTablesSlot) {
  CCseTable table = Parsed("12abc, abc, \"  7\", 0.1, -2.7, 5, x\n");
  CTableCell row = CTableCell(&table).GetAt(0);
  struct {
    int cell;
    int asInt;
  } const ints[] = {{0, 12}, {1, 0}, {2, 7}, {4, -2}, {5, 5}};
  for (const auto& c : ints) EXPECT_EQ(row.GetAt(c.cell).AsInt(), c.asInt) << "cell " << c.cell;
  // A later reader of the same element sees the converted value.
  EXPECT_EQ(row.GetAt(0).GetTag(), TABLE_INT);
  EXPECT_EQ(table.GetSlot(0)->value.t->GetSlot(0)->value.i, 12);
  EXPECT_STREQ(row.GetAt(0).AsString(), "");

  CTableCell rate = row.GetAt(3);
  EXPECT_EQ(rate.AsDouble(), 0.1);  // already a double: nothing converts
  CTableCell text = row.GetAt(6);
  EXPECT_EQ(text.AsDouble(), 0.0);
  CCseTable single = Parsed("\"0.1\"\n");
  EXPECT_EQ(CTableCell(&single).GetAt(0).GetAt(0).AsDouble(), double(0.1f));
  EXPECT_NE(double(0.1f), 0.1);

  CTableCell five = row.GetAt(5);
  EXPECT_EQ(five.AsDouble(), 5.0);
  EXPECT_EQ(row.GetAt(5).GetTag(), TABLE_DOUBLE);
}

TEST(TableCell, OutsideTheTableIsNil) {
  CCseTable table = Parsed("1, 2\n");
  CTableCell root(&table);
  for (int index : {-1, 1, 1000}) {
    CTableCell cell = root.GetAt(index);
    EXPECT_EQ(cell.GetTag(), TABLE_NIL) << index;
    EXPECT_EQ(cell.AsInt(), 0);
    EXPECT_STREQ(cell.AsString(), "");
    EXPECT_EQ(cell.Count(), 0);
  }
  EXPECT_EQ(root.GetAt(0).GetAt(2).GetTag(), TABLE_NIL);
  EXPECT_EQ(root.GetAt(0).GetAt(0).GetAt(0).GetTag(), TABLE_NIL);  // a value holds no cells
  CCseTable empty = Parsed("# nothing\n");
  EXPECT_EQ(CTableCell(&empty).Count(), 0);

  // A copied table cell reads its own slot, not the original's.
  CTableCell copy = root;
  CTableCell assigned(static_cast<STableSlot*>(nullptr));
  assigned = copy;
  EXPECT_EQ(copy.GetAt(0).GetAt(1).AsInt(), 2);
  EXPECT_EQ(assigned.Count(), 1);
}

// Reads column 0 of every row.
class IdLoader final : public CCseTableLoader {
 public:
  int Parse(ITable* table) override {
    ++parses;
    ids.clear();
    CTableCell root(table);
    for (int i = 0; i < root.Count(); ++i) ids.push_back(root.GetAt(i).GetAt(0).AsInt());
    return 1;
  }
  const char* GetFileName() override { return name; }

  const char* name = "Data\\Scp\\Ids.cse";
  int parses = 0;
  std::vector<int> ids;
};

class TableLoaderTest : public ServicesTest {};

TEST_F(TableLoaderTest, TheHostHandsTheParsedFileToTheLoader) {
  WriteFile("Data/scp/ids.cse", "3\n\"4\"\n5x\n");
  IdLoader loader;
  EXPECT_EQ(loader.Load(nullptr), 0);
  ASSERT_EQ(loader.Load(m_host->m_pScriptFiles), 1);
  EXPECT_EQ(loader.ids, (std::vector<int>{3, 4, 5}));

  WriteFile("Data/scp/ids.cse", "9\n");
  EXPECT_EQ(m_host->m_scriptFiles.Update("data\\scp\\IDS.cse"), 1);
  EXPECT_EQ(loader.ids, (std::vector<int>{9}));
  m_host->m_pScriptFiles->Watch(loader.GetFileName(), &loader);
  EXPECT_EQ(m_host->m_scriptFiles.Update(loader.GetFileName()), 0);
  EXPECT_EQ(loader.parses, 2);

  IdLoader missing;
  missing.name = "Data\\Scp\\None.cse";
  EXPECT_EQ(missing.Load(m_host->m_pScriptFiles), 0);
  WriteFile("Data/scp/bad.cse", "\"open\n");
  missing.name = "Data\\Scp\\Bad.cse";
  EXPECT_EQ(missing.Load(m_host->m_pScriptFiles), 0);
  EXPECT_EQ(missing.parses, 0);
}

// Opens only "Data\Scp\Tips.res", recording the key it was asked with.
class FakeResMgr final : public IResMgr {
 public:
  IResScript* Open(const char* path, int, const char* key) override {
    keys.push_back(key ? key : "");
    return std::string(path) == "Data\\Scp\\Tips.res" ? script : nullptr;
  }
  IResScript* OpenFromMemory(const char*, const char*, uint32_t, const char*) override { return nullptr; }
  void Release() override {}

  IResScript* script = nullptr;
  std::vector<std::string> keys;
};

class FakeScript final : public IResScript {
 public:
  IResObject* GetRoot() override { return root; }
  IResObject* GetObjectByID(int) override { return nullptr; }
  void Release() override { ++releases; }
  IResObject* root = nullptr;
  int releases = 0;
};

class RootLoader final : public CResTableLoader {
 public:
  const char* GetFileName() override { return name; }
  int Parse(IResObject* root) override {
    parsed = root;
    return 7;
  }
  const char* name = "Data\\Scp\\Tips.res";
  IResObject* parsed = nullptr;
};

TEST_F(TableLoaderTest, ResTablesOpenWithTheTableKeySetting) {
  FakeResMgr resMgr;
  FakeScript script;
  resMgr.script = &script;
  IResMgr* hostResMgr = m_host->m_pResMgr;  // the host releases its own at the end
  m_host->m_pResMgr = &resMgr;
  RootLoader loader;
  EXPECT_EQ(loader.Load(), 0);  // no root
  EXPECT_EQ(loader.parsed, nullptr);
  script.root = reinterpret_cast<IResObject*>(&script);  // any object: the loader only hands it on
  EXPECT_EQ(loader.Load(), 7);
  EXPECT_EQ(loader.parsed, script.root);
  EXPECT_EQ(script.releases, 0) << "the loader keeps the script it opened";
  loader.name = "Data\\Scp\\Other.res";
  EXPECT_EQ(loader.Load(), 0);

  WriteFile("config.ini", "[Option]\r\nTableKey=abcd\r\n");
  loader.Load();
  EXPECT_EQ(resMgr.keys, (std::vector<std::string>{"tnzo", "tnzo", "tnzo", "abcd"}));
  m_host->m_pResMgr = nullptr;
  EXPECT_EQ(loader.Load(), 0);
  m_host->m_pResMgr = hostResMgr;
}

}  // namespace
