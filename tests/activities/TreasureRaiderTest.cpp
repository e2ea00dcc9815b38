// The treasure raider (294): its four tables, the maze model under the map control,
// the state machine, the map's drawing, the secret room's light and the window's
// events and buttons, on the stand-in host with tables of the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "activities/MazeMapCtl.h"
#include "activities/SecretRoomCtrl.h"
#include "activities/TRMazeData.h"
#include "activities/TreasureRaiderTables.h"
#include "activities/TreasureRaiderWnd.h"
#include "controls/FrameAnimate.h"
#include "controls/ViewBoxButton.h"
#include "platform/orlith/XScrollBar.h"
#include "platform/orlith/XToolTip.h"
#include "tests/activities/BoardTaskTestSupport.h"

namespace {

// Records what is drawn on it: pictures and lines.
class RecordingCanvas : public ICanvas {
 public:
  // The bitmap pointer is borrowed and used only for comparison with a known picture; the source
  // rectangle is a copy, so it can be read after the paint is over.
  struct Picture {
    int x, y;
    IBitmap* bitmap;
    RECT source;
  };
  int GetWidth() override { return 1024; }
  int GetHeight() override { return 768; }
  uint16_t* GetPixels() override { return nullptr; }
  void SetClip(const RECT*) override {}
  void GetClip(RECT* clip) override { *clip = {0, 0, 1024, 768}; }
  void FillRect(const RECT&, uint16_t, int, int) override {}
  void DrawLine(int x1, int y1, int x2, int y2, uint16_t colour, int, int) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  void DrawPoint(int, int, uint16_t, int, int) override {}
  void DrawBitmap(int x, int y, IBitmap* bitmap, const RECT* source, int, int) override {
    // A call without a source rectangle is stored as four zeros, so a test cannot tell it from an
    // empty rectangle.
    pictures.push_back({x, y, bitmap, source ? *source : RECT{0, 0, 0, 0}});
  }
  void DrawText(ITTFont*, int, int, const char*, int, uint16_t, int, const RECT*) override {}
  void Release() override {}

  struct Line {
    int x1, y1, x2, y2;
    uint16_t colour;
  };
  std::vector<Picture> pictures;
  std::vector<Line> lines;
};

// A maze of count cells 32 pixels apart on one row, the types given for some.
std::string MazeRows(int count, const std::vector<std::pair<int, int>>& types = {}, int firstX = 85) {
  // The loaders skip the first row, so this header has to be there or cell 0 would be lost.
  std::string rows = "Type,X,Y\n";
  for (int i = 0; i < count; ++i) {
    int type = 0;
    // A cell listed twice takes the last type given for it; a cell that is not listed keeps type
    // 0.
    for (auto [cell, t] : types)
      if (cell == i) type = t;
    // With the default firstX, cell 2 lands at x = 85 + 64 = 149; y is 6 for the whole row.
    rows += std::to_string(type) + "," + std::to_string(firstX + 32 * i) + ",6\n";
  }
  return rows;
}

// A route block: n = 3 x steps + 1, the steps {cell (1-based), type, value}, level, spare.
SBlock Route(const std::vector<std::array<int32_t, 3>>& steps, int32_t level, int32_t spare = 0) {
  // The count includes itself but neither level nor spare. Two steps give n = 7, then six step
  // words, level and spare: nine words, or 36 bytes after the record offset.
  std::vector<int32_t> v{int32_t(3 * steps.size() + 1)};
  for (const auto& s : steps) v.insert(v.end(), s.begin(), s.end());
  v.push_back(level);
  v.push_back(spare);
  // Starts from an empty word list, because the number of words is known only at run time; the
  // bytes are then sized and filled by hand.
  SBlock block(std::initializer_list<int32_t>{});
  block.bytes.resize(CRelayedRecord::kRecordOffset + v.size() * 4);
  memcpy(&block.bytes[CRelayedRecord::kRecordOffset], v.data(), v.size() * 4);
  return block;
}

// Shared ground for the tests: starts the module with a chosen maze, opens window 294, sends it
// events and reads back what the host traced. Time moves only through Tick, so timer tests are
// exact to the millisecond.
class TreasureRaiderTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // The secret-cell quotas are static and are lowered by type-2 steps, so without this a route
    // loaded in one test would change the number of secret cells in the next.
    CTRMazeData::RestoreSecretQuota();
  }
  // Has to return void, because the ASSERT macros leave the function with a plain return.
  void StartWith(const std::string& maze) {
    // Written before Start, so that the module and the window come up with this maze. An empty
    // string writes no file and leaves the host's own data in place.
    if (!maze.empty()) WriteWorkFile("Data/scp/TreasureRaiderMaze.cse", maze);
    ASSERT_EQ(Start(), 1);
    m_vaskel->CreateWnd(10);  // the message box
    m_wnd = dynamic_cast<CTreasureRaiderWnd*>(m_vaskel->CreateWnd(294));
    ASSERT_NE(m_wnd, nullptr);
    ASSERT_NE(m_wnd->GetMap(), nullptr);
    m_map = m_wnd->GetMap();
    m_vaskel->ShowWnd(294, 5);
  }
  // The secret room's prizes as item records with an icon.
  void DefinePrizes() {
    Set("icon", "4711");
    for (int id = 52001; id <= 52018; ++id) Set("item", std::to_string(id) + " \"宝物\" 2 0 icon=4711");
  }
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  int Send(int event, int p1 = 0, int p2 = 0) { return m_vaskel->SendEvent(294, event, p1, p2); }
  // The event carries the block's address and size as plain integers. Callers pass a temporary,
  // which lives only until the end of the calling statement, so the block has to be read before
  // Send returns.
  int SendRoute(int event, const SBlock& block) { return Send(event, block.Addr(), block.Size()); }
  // Remembers the present end of the trace; New and Count look only at records added after it.
  // Without a call to Mark they cover the whole trace.
  void Mark() { m_mark = m_host->m_trace.Records().size(); }
  std::vector<std::string> New(const std::string& kind) const {
    std::vector<std::string> texts;
    const auto& records = m_host->m_trace.Records();
    for (size_t i = m_mark; i < records.size(); ++i)
      if (records[i].kind == kind) texts.push_back(records[i].text);
    return texts;
  }
  // Counts whole, exact texts; a record that merely contains the text does not count.
  size_t Count(const std::string& kind, const std::string& text) const {
    auto texts = New(kind);
    return size_t(std::count(texts.begin(), texts.end(), text));
  }
  // A player who passes every start guard.
  void Ready() {
    // 3500 is the lowest experience that the start button accepts; 3499 is refused. The 20 pieces
    // of item 51398 cover the price without any help from attribute 1071.
    Set("attr.1005", "3500");
    Set("bag", "0 51398 20");
  }
  std::string Level() const { return m_wnd->FindWindowByID(CTreasureRaiderWnd::CHILD_LEVEL)->GetText(); }

  // Both pointers are borrowed from the running module; the fixture never deletes them.
  CTreasureRaiderWnd* m_wnd = nullptr;
  CMazeMapCtl* m_map = nullptr;
  size_t m_mark = 0;
};

// ---- tables ----------------------------------------------------------------------------------

TEST_F(TreasureRaiderTest, TablesSkipTheHeaderAndKeepTheirListsWhenAFileHasNoRows) {
  // List 0 gets one item and list 1 two. The row for list 2 shows that a list number outside 0 and
  // 1 is dropped without spoiling the rows before it.
  WriteWorkFile("Data/scp/TRMazeJiPinGood.cse", "List,Item\n0,40101\n1,40301\n1,40302\n2,40999\n");
  // Type 3 appears twice on purpose: the lookup has to return the first row.
  WriteWorkFile("Data/scp/TRMazeTypeDesc.cse", "Type,Desc\n3,first\n3,second\n");
  // Type 300 does not fit in a byte: 300 - 256 = 44, which is what the table must hold for cell 1.
  StartWith(MazeRows(3, {{1, 300}, {2, 4}}));
  CTRMazeJiPinGoodTable* goods = CTRMazeJiPinGoodTable::GetInstance();
  ASSERT_EQ(goods->LoadFromHost(), 1);
  EXPECT_EQ(goods->GetCount(0), 1);
  EXPECT_EQ(goods->GetCount(1), 2) << "a row of list 2 is ignored";
  EXPECT_EQ(goods->GetCount(2), 0);
  EXPECT_EQ(goods->GetAt(1, 1), 40302);
  // Reading one past the end of a list gives 0, and so does picking from a list that has no items.
  EXPECT_EQ(goods->GetAt(1, 2), 0);
  EXPECT_EQ(goods->PickRandom(2), 0);
  // The pick is random, so either item of list 1 is right.
  int best = goods->PickRandom(1);
  EXPECT_TRUE(best == 40301 || best == 40302);
  CTRMazeTypeDescTable* descs = CTRMazeTypeDescTable::GetInstance();
  descs->LoadFromHost();
  EXPECT_STREQ(descs->GetDesc(3), "first");
  EXPECT_STREQ(descs->GetDesc(7), "");
  CTRMazeTable* maze = CTRMazeTable::GetInstance();
  maze->LoadFromHost();
  ASSERT_EQ(maze->GetCount(), 3);
  EXPECT_EQ(maze->GetCell(1)->type, 44) << "the type is kept in one byte";
  EXPECT_EQ(maze->GetCell(3), nullptr);

  // Only the header: empty lists. No rows at all: the lists stay as they were.
  WriteWorkFile("Data/scp/TRMazeJiPinGood.cse", "List,Item\n");
  goods->LoadFromHost();
  EXPECT_EQ(goods->GetCount(1), 0);
  EXPECT_EQ(goods->PickRandom(1), 0);
  // An empty file differs from one with only a header: here the descriptions loaded earlier must
  // survive.
  WriteWorkFile("Data/scp/TRMazeTypeDesc.cse", "");
  descs->LoadFromHost();
  EXPECT_STREQ(descs->GetDesc(3), "first");
}

TEST_F(TreasureRaiderTest, ADescriptionIsCutAt255BytesOnAWholeCharacter) {
  std::string text;
  // The test depends on a double-byte execution character set. In UTF-8 the character takes three
  // bytes, and 255 = 85 x 3 would split nothing.
  for (int i = 0; i < 200; ++i) text += "宝";  // two bytes each: 255 would split one
  WriteWorkFile("Data/scp/TRMazeTypeDesc.cse", "Type,Desc\n1," + text + "\n");
  StartWith("");
  CTRMazeTypeDescTable::GetInstance()->LoadFromHost();
  std::string desc = CTRMazeTypeDescTable::GetInstance()->GetDesc(1);
  // 127 whole characters make 254 bytes; the 128th would need bytes 255 and 256 and is dropped
  // whole.
  EXPECT_EQ(desc.size(), 254u);
  EXPECT_EQ(desc, text.substr(0, 254));
}

// ---- the maze model ---------------------------------------------------------------------------

TEST_F(TreasureRaiderTest, RouteWordsAreReadAsStepsLevelAndSpare) {
  StartWith(MazeRows(20));
  CTRMazeData& data = m_map->Data();
  // The level is the word right after the last step actually read, not the word that n points to.
  // For {1000, 2, 7, 0, 3}, n promises (1000 - 1) / 3 = 333 steps, but the five words hold one, so
  // the level is the 3 behind it.
  struct Case {
    std::vector<int32_t> words;
    int steps, level;
  } cases[] = {
      {{1, 4, 9}, 0, 4},        // n = 1: no step
      {{3, 5, 9}, 0, 5},        // n = 3: (3 - 1) / 3 = 0 steps
      {{4, 2, 7, 0, 3, 9}, 1, 3},
      {{-8, 2, 7}, 0, 2},       // a negative n reads no step
      {{1000, 2, 7, 0, 3}, 1, 3},  // n lies: only the step the block holds
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SBlock block(std::initializer_list<int32_t>{});
    // Built by hand instead of with Route, which can only write an n that matches its steps.
    block.bytes.resize(CRelayedRecord::kRecordOffset + cases[i].words.size() * 4);
    memcpy(&block.bytes[CRelayedRecord::kRecordOffset], cases[i].words.data(), cases[i].words.size() * 4);
    CTRMazeData::RestoreSecretQuota();
    data.LoadSteps(block.Record());
    EXPECT_EQ(data.GetStepCount(), cases[i].steps) << "case " << i;
    EXPECT_EQ(data.Level(), cases[i].level) << "case " << i;
  }
  // Type 10 keeps its item id modulo 100000; other types keep the word; cell numbers
  // are 1-based and take the maze table's place; a cell the table lacks stays at 0, 0.
  data.LoadSteps(Route({{3, 10, 100005}, {4, 7, 100005}, {90, 1, 0}}, 1).Record());
  ASSERT_EQ(data.GetStepCount(), 3);
  EXPECT_EQ(data.StepCell(0), 2);
  // A step index past the route gives -1, which is no valid cell index.
  EXPECT_EQ(data.StepCell(3), -1);
  data.GoToStep(0);
  EXPECT_EQ(data.CurrentRouteCell()->value, 5u);
  EXPECT_EQ(data.CurrentRouteCell()->x, 85 + 64);
  data.GoToStep(1);
  EXPECT_EQ(data.CurrentRouteCell()->value, 100005u);
  data.GoToStep(2);
  EXPECT_EQ(data.CurrentRouteCell()->x, 0);
  // No block at all changes nothing.
  data.LoadSteps(CRelayedRecord());
  EXPECT_EQ(data.GetStepCount(), 3);
  // A cell number at the bottom of the int range is no cell of the table, and stays there.
  data.LoadSteps(Route({{INT32_MIN, 7, 0}}, 1).Record());
  ASSERT_EQ(data.GetStepCount(), 1);
  // Turning the 1-based number into an index would subtract 1, which overflows for the smallest
  // int, so the number has to stay unchanged.
  EXPECT_EQ(data.StepCell(0), INT32_MIN);
  data.GoToStep(0);
  EXPECT_EQ(data.CurrentRouteCell()->x, 0);
}

TEST_F(TreasureRaiderTest, TypeTwoStepsLowerTheLevelsSecretCellsUntilResetAll) {
  // The full quotas for levels 0 to 5, as they must read again after ResetAll.
  const int kQuota[] = {0, 2, 3, 4, 6, 8};
  StartWith(MazeRows(140));
  CTRMazeData& data = m_map->Data();
  // Level 3 starts at 4; the two steps of type 2 take one each, leaving 4 - 2 = 2.
  data.LoadSteps(Route({{3, 2, 0}, {9, 2, 0}}, 3).Record());
  std::vector<int> secret;
  // BaseCell returns null past the last cell, which ends the loop. Secret cells are the base cells
  // with type 5.
  for (int i = 0; data.BaseCell(i); ++i)
    if (data.BaseCell(i)->type == 5) secret.push_back(i);
  ASSERT_EQ(secret.size(), 2u) << "level 3 has 4 secret cells, less the two type-2 steps";
  EXPECT_GE(secret[0], 6);
  EXPECT_GT(secret[1] - secret[0], 6) << "no secret cell lies within 6 cells of another";
  // The lowered quota outlives the load, so loading the same route again without a reset would
  // start from 2 instead of 4.
  EXPECT_EQ(CTRMazeData::SecretQuota(3), 2);
  data.ResetAll();
  for (int level = 0; level < 6; ++level)
    EXPECT_EQ(CTRMazeData::SecretQuota(level), kQuota[level]);
  // A level past the table lowers nothing and places no secret cell.
  data.LoadSteps(Route({{3, 2, 0}}, 1782).Record());
  for (int level = 0; level < 6; ++level)
    EXPECT_EQ(CTRMazeData::SecretQuota(level), kQuota[level]);
  for (int i = 0; data.BaseCell(i); ++i) EXPECT_NE(data.BaseCell(i)->type, 5);
}

TEST_F(TreasureRaiderTest, TheViewAheadCoversCellsOneTo139WithTheRouteOnItsCells) {
  // 160 cells, so that an upper end of 139 is a limit of the view and not simply the end of the
  // table.
  StartWith(MazeRows(160, {{20, 3}}));
  CTRMazeData& data = m_map->Data();
  // Step 0 is where the piece stands; the steps after it lie ahead.
  data.LoadSteps(Route({{5, 7, 0}, {8, 9, 0}, {11, 6, 0}}, 0).Record());
  std::set<int> cells;
  bool routeSeen[2] = {};
  for (const STRMazeCell& o : data.Layer().Overlays()) {
    cells.insert(int(o.index));
    if (o.index == 7 && o.type == 9) routeSeen[0] = true;
    if (o.index == 10 && o.type == 6) routeSeen[1] = true;
    if (o.index == 20) {
      EXPECT_EQ(o.type, 3) << "a fixed cell keeps its type";
    }
    if (o.type == 10) {
      EXPECT_EQ(o.image, nullptr) << "no item record, no icon";
    } else if (o.type <= 9) {
      EXPECT_NE(o.image, nullptr);
    }
  }
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(*cells.begin(), 1) << "cell 0 never gets a picture";
  EXPECT_EQ(*cells.rbegin(), 139);
  // Together with the lowest index 1 and the highest 139, a set of 139 distinct indices proves
  // there is no gap between them.
  EXPECT_EQ(cells.size(), 139u);
  EXPECT_TRUE(routeSeen[0] && routeSeen[1]);
  // Directly, too: the start and the cells past 139 take nothing.
  size_t before = data.Layer().Overlays().size();
  data.PlaceOverlay(0, 1, 0);
  // Index 140 exists in this table of 160 cells and 200 does not; both are refused, so the limit
  // does not depend on the table's length.
  data.PlaceOverlay(140, 1, 0);
  data.PlaceOverlay(200, 1, 0);
  EXPECT_EQ(data.Layer().Overlays().size(), before);
}

TEST_F(TreasureRaiderTest, AShuffledListReadsOnFromItsSecondElementAndWraps) {
  StartWith("");
  // Both bounds belong to the list: 6 to 18 gives 18 - 6 + 1 = 13 values, each present once in
  // shuffled order.
  CShuffledIntList gaps(6, 18);
  std::vector<int> values = gaps.Values();
  ASSERT_EQ(values.size(), 13u);
  EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 13u);
  EXPECT_EQ(*std::min_element(values.begin(), values.end()), 6);
  EXPECT_EQ(*std::max_element(values.begin(), values.end()), 18);
  // Read 1 gives values[1], read 12 gives values[12], read 13 wraps to values[0] and read 14 gives
  // values[1] again.
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(gaps.Next(), values[size_t(k % 13)]) << "read " << k;
  // A lower bound above the upper one gives an empty list, for which Next must return 0 instead of
  // dividing by its length.
  CShuffledIntList empty(5, 4);
  EXPECT_EQ(empty.Next(), 0);
}

TEST_F(TreasureRaiderTest, StepNextWalksTheRouteAndStopsAtItsEnd) {
  StartWith(MazeRows(20));
  CTRMazeData& data = m_map->Data();
  data.LoadSteps(Route({{3, 7, 0}, {6, 8, 0}}, 1).Record());
  // Clears the pictures and goes back to step 0 but keeps the route, which the following StepNext
  // calls walk.
  data.ResetSteps();
  EXPECT_TRUE(data.Layer().Overlays().empty());
  EXPECT_EQ(data.StepNext(), 1);
  EXPECT_EQ(data.GetStepIndex(), 1);
  ASSERT_EQ(data.Layer().Overlays().size(), 1u);
  EXPECT_EQ(data.Layer().Overlays()[0].index, 5u);
  EXPECT_EQ(data.Layer().Overlays()[0].type, 8);
  // At the last step the call returns 0 and changes nothing: index, current cell and pictures stay
  // as the first call left them.
  EXPECT_EQ(data.StepNext(), 0);
  EXPECT_EQ(data.GetStepIndex(), 1);
  EXPECT_EQ(data.CurrentRouteCell()->type, 8);
  EXPECT_EQ(data.Layer().Overlays().size(), 1u);
}

// ---- drawing and the map control --------------------------------------------------------------

TEST_F(TreasureRaiderTest, CellsAreDrawnOnlyWhileTheMapLiesInsideTheSmallScreen) {
  StartWith(MazeRows(30));
  Set("client.type", "1");
  m_map->LoadSteps(Route({{3, 7, 0}}, 1).Record());
  IBitmap* background = m_map->GetBackground();
  ASSERT_NE(background, nullptr);
  // Moves the map, still 600 wide, so that its right edge lies at the given x, paints it on a
  // fresh canvas and counts the pictures other than the background.
  auto cellsDrawn = [&](int right) {
    m_map->SetWindowPos({right - 600, 100, right, 300});
    RecordingCanvas canvas;
    m_map->OnEraseBkgnd(&canvas);
    return std::count_if(canvas.pictures.begin(), canvas.pictures.end(),
                         [&](const RecordingCanvas::Picture& p) { return p.bitmap != background; });
  };
  // With client type 1 a right edge of 799 still lies inside and 800 does not. With client type 0
  // the same 800 draws its cells.
  EXPECT_GT(cellsDrawn(799), 0);
  EXPECT_EQ(cellsDrawn(800), 0);
  Set("client.type", "0");
  EXPECT_GT(cellsDrawn(800), 0);
}

TEST_F(TreasureRaiderTest, TheMapScrollsItsBackgroundByTwentyPixelsAStep) {
  StartWith("");
  XScrollBar* bar = m_map->GetScrollBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(m_map->GetWidth(), 600);
  ASSERT_EQ(m_map->GetBackground()->GetWidth(), 1000);
  EXPECT_EQ(bar->GetMin(), 0);
  // The hidden part of the background is 1000 - 600 = 400 pixels, which at 20 pixels a step gives
  // 20 steps.
  EXPECT_EQ(bar->GetMax(), 20);
  // The bar opens at its right end, where the offset is 0. Moving left makes the offset negative:
  // offset = (pos - 20) x 20, down to -400 at position 0.
  EXPECT_EQ(bar->GetScrollPos(), 20);
  EXPECT_EQ(m_map->GetScrollOffset(), 0);
  for (int i = 0; i < 20; ++i) bar->LineLeftUp();  // the player scrolls to the left end
  EXPECT_EQ(m_map->GetScrollOffset(), -400);
  RecordingCanvas canvas;
  m_map->OnEraseBkgnd(&canvas);
  ASSERT_FALSE(canvas.pictures.empty());
  EXPECT_EQ(canvas.pictures[0].bitmap, m_map->GetBackground());
  EXPECT_EQ(canvas.pictures[0].source.left, 0);
}

TEST_F(TreasureRaiderTest, ThePieceIsDrawnOnlyWith28ColumnsShown) {
  // Cell 0 lies so that the piece's square starts 2 pixels left of the map (27 columns
  // inside), cell 1 one pixel further right (28).
  std::string maze = "Type,X,Y\n0,473,6\n0,474,6\n0,600,6\n";
  StartWith(maze);
  // The piece begins on cell 0, the 27-column case, and the single route step lies on cell 1, so
  // one StepOne brings it to the 28-column case.
  m_map->LoadSteps(Route({{2, 7, 0}}, 1).Record());
  RECT r;
  m_map->GetWindowRect(&r);
  RecordingCanvas before;
  m_map->OnEraseBkgnd(&before);
  EXPECT_EQ(m_map->GetPiecePos().x, r.left - 2);
  EXPECT_TRUE(before.lines.empty());
  m_map->StepOne();
  RecordingCanvas after;
  m_map->OnEraseBkgnd(&after);
  // The piece's outline is four red lines, which makes the line list a direct test of whether the
  // piece was drawn.
  ASSERT_EQ(after.lines.size(), 4u);
  for (const auto& line : after.lines) EXPECT_EQ(line.colour, RGB565(255, 0, 0));
  EXPECT_EQ(after.lines[0].x1, r.left - 1);
  // A step outside the route leaves the piece without a cell and the model as it was.
  int step = m_map->Data().GetStepIndex();
  // The route has only step 0, so step 5 does not exist. The control loses its piece, while the
  // model's step index must not move.
  m_map->JumpToStep(5);
  EXPECT_EQ(m_map->GetPieceIndex(), -1);
  EXPECT_EQ(m_map->GetPieceCell(), nullptr);
  EXPECT_EQ(m_map->Data().GetStepIndex(), step);
  RecordingCanvas none;
  m_map->OnEraseBkgnd(&none);
  EXPECT_TRUE(none.lines.empty());
}

TEST_F(TreasureRaiderTest, TheMapFollowsThePieceToTheLeftTheMiddleOrTheRight) {
  StartWith(MazeRows(30));
  m_map->LoadSteps(Route({{11, 7, 0}, {27, 7, 0}}, 1).Record());
  XScrollBar* bar = m_map->GetScrollBar();
  // The bar ends at 0, 10 or 20, for a piece near the left end, in the middle or near the right
  // end. The right end comes up twice: the last case starts from position 10, so the 20 there must
  // come from a move. Position 10 means an offset of (10 - 20) x 20 = -200.
  struct Case {
    int step, pos;  // route step 0 (x 405) or 1 (x 917); -1 the start (x 85)
  } cases[] = {{1, 20}, {-1, 0}, {0, 10}, {1, 20}};
  for (auto c : cases) {
    if (c.step < 0)
      m_map->ResetToStart();
    else
      m_map->JumpToStep(c.step);
    m_map->FollowPiece();
    EXPECT_EQ(bar->GetScrollPos(), c.pos) << "step " << c.step;
    EXPECT_EQ(m_map->GetScrollOffset(), (c.pos - 20) * 20) << "step " << c.step;
  }
}

TEST_F(TreasureRaiderTest, ACellsTooltipIsItsTypesTextOrItsItemsDescription) {
  WriteWorkFile("Data/scp/TRMazeTypeDesc.cse", "Type,Desc\n7,加速：再走一次\n");
  Set("icon", "4711");
  Set("item", "40301 \"金元宝\" 2 0 icon=4711 desc=\"闪闪发光\"");
  StartWith(MazeRows(30));
  // Step 0 keeps the piece on cell 0, so cells 20 and 21 lie ahead and get their pictures: one of
  // type 7 with a text of its own, one of type 10 that carries an item id.
  m_map->LoadSteps(Route({{1, 0, 0}, {21, 7, 0}, {22, 10, 40301}}, 1).Record());
  RecordingCanvas canvas;
  m_map->OnEraseBkgnd(&canvas);  // the cells' places are the last paint's
  RECT r;
  m_map->GetWindowRect(&r);
  // Centre of a cell's 32-pixel square on the screen with the map unscrolled. For cell 20, x is
  // r.left + 125 - 600 + 85 + 640 + 16 = r.left + 266, and y is r.top + 23.
  auto centre = [&](int cell) { return POINT{r.left + 125 - 600 + 85 + 32 * cell + 16, r.top + 1 + 6 + 16}; };
  const char* text = m_map->Data().GetTipText(centre(20));
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "加速：再走一次");
  text = m_map->Data().GetTipText(centre(21));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(std::string(text).find("金元宝"), std::string::npos);
  EXPECT_NE(std::string(text).find("闪闪发光"), std::string::npos);

  XToolTip* tip = Desktop()->GetSysToolTip();
  ASSERT_NE(tip, nullptr);
  m_map->OnMouseMove(0, 0, centre(20));
  EXPECT_TRUE(tip->IsVisible());
  // A point near the lower left corner lies on no cell, so moving there has to hide the tip shown
  // by the move before.
  m_map->OnMouseMove(0, 0, POINT{r.left + 5, r.bottom - 5});
  EXPECT_EQ(m_map->Data().GetTipText(POINT{r.left + 5, r.bottom - 5}), nullptr);
  EXPECT_FALSE(tip->IsVisible());
}

// ---- the secret room --------------------------------------------------------------------------

class SecretRoomTest : public TreasureRaiderTest {
 protected:
  // Puts the box count and the column count into the layout before the window is created, since
  // the room takes its boxes from there. Each number fills one byte of its word, so it must stay
  // below 256.
  void StartWithBoxes(int count, int columns) {
    char arrange[128];
    snprintf(arrange, sizeof arrange, "ViewBoxArrage = hex(%02x 00 00 00  04 00 00 00  04 00 00 00  04 00 00 00  %02x 00 00 00)",
             count, columns);
    EditLayout("ViewBoxArrage = hex(12 00 00 00  04 00 00 00  04 00 00 00  04 00 00 00  06 00 00 00)", arrange);
    StartWith("");
    m_room = m_wnd->GetSecretRoom();
    ASSERT_NE(m_room, nullptr);
  }
  CSecretRoomCtrl* m_room = nullptr;
};

TEST_F(SecretRoomTest, TwentyFourBoxesShowTheEighteenPrizesAndAllTakeTheLight) {
  // The item records have to exist before the window does, so that the boxes find their icons when
  // they are filled.
  DefinePrizes();
  StartWithBoxes(24, 6);
  CTRPrizeViewBoxMgr& boxes = m_room->Boxes();
  ASSERT_EQ(boxes.GetCellCount(), 24);
  ASSERT_EQ(boxes.GetGoodsCount(), 24);
  std::set<int> prizes;
  for (int i = 0; i < 24; ++i) {
    auto* box = dynamic_cast<CViewBoxButton*>(boxes.GetCell(i));
    if (i < 18) {
      // The order of the prizes is not assumed; they are collected in a set. Its size of 18 with
      // the ends 52001 and 52018 shows that each prize lies in exactly one box.
      prizes.insert(boxes.GetGoods(i).itemTypeId);
      EXPECT_NE(box->GetBitmapUp(), nullptr) << "box " << i;
    } else {
      EXPECT_EQ(boxes.GetGoods(i).itemTypeId, 0);
      EXPECT_EQ(box->GetBitmapUp(), nullptr) << "box " << i;
    }
  }
  EXPECT_EQ(prizes.size(), 18u);
  EXPECT_EQ(*prizes.begin(), 52001);
  EXPECT_EQ(*prizes.rbegin(), 52018);

  m_room->Start();
  EXPECT_TRUE(HasRecord("timer", "set 0 50 CSecretRoomCtrl::Start"));
  bool pastPrizes = false;
  // 300 ticks of 50 ms are 15 seconds of light, with exactly one box marked after each tick. That
  // is meant to be long enough to reach one of the six empty boxes, 18 to 23.
  for (int t = 0; t < 300; ++t) {
    Tick(50);
    std::vector<int> marked = m_room->MarkedBoxes();
    ASSERT_EQ(marked.size(), 1u);
    pastPrizes |= marked[0] >= 18;
  }
  EXPECT_TRUE(pastPrizes) << "the empty boxes take part in the light";
  // An item that is no prize stops the light on box 0.
  m_room->SetTarget(99999);
  m_room->Stop();
  EXPECT_EQ(m_room->MarkedBoxes(), std::vector<int>{0});
  EXPECT_TRUE(HasRecord("timer", "kill 0 50 CSecretRoomCtrl::Start"));
  // The target is read from box 7 itself, so the test holds wherever each prize was put. The light
  // has run for one tick only, and Stop must still put it on that box.
  int prize = boxes.GetGoods(7).itemTypeId;
  m_room->SetTarget(prize);
  m_room->Start();
  Tick(50);
  m_room->Stop();
  EXPECT_EQ(m_room->MarkedBoxes(), std::vector<int>{7});
}

// A prize whose icon resource holds no picture shows the default icon (7112).
TEST_F(SecretRoomTest, APrizeWithoutAPictureShowsTheDefaultIcon) {
  DefinePrizes();
  Set("icon", "7112");
  // Replaces the record made by DefinePrizes, so it has to come after that call; the other 17
  // prizes keep icon 4711.
  Set("item", "52005 \"宝物\" 2 0 icon=4712");
  // The resource entry exists but holds a null picture, which is what has to trigger the default
  // icon.
  m_host->m_resFactory.m_images[{17, 4712}] = nullptr;
  StartWithBoxes(18, 6);
  IBitmap* normal = m_host->m_resFactory.m_images[{17, 4711}];
  IBitmap* fallback = m_host->m_resFactory.m_images[{17, 7112}];
  ASSERT_NE(fallback, nullptr);
  // If both pictures were the same object, the comparison in the loop could not tell a default
  // icon from a normal one.
  ASSERT_NE(fallback, normal);
  CTRPrizeViewBoxMgr& boxes = m_room->Boxes();
  int seen = 0;
  for (int i = 0; i < boxes.GetCellCount(); ++i) {
    auto* box = dynamic_cast<CViewBoxButton*>(boxes.GetCell(i));
    const bool bare = boxes.GetGoods(i).itemTypeId == 52005;
    seen += bare;
    EXPECT_EQ(box->GetBitmapUp(), bare ? fallback : normal) << "box " << i;
  }
  // The prize's box is not known in advance; exactly one hit proves that it was among those
  // compared.
  EXPECT_EQ(seen, 1);
}

TEST_F(SecretRoomTest, WithoutBoxesTheLightTicksAndMarksNothing) {
  StartWithBoxes(18, 0);  // no columns: no boxes
  EXPECT_EQ(m_room->Boxes().GetCellCount(), 0);
  m_room->Start();
  // Ten ticks with no box to mark: the timer runs all the same, and Stop must still end it.
  Tick(500);
  m_room->SetTarget(52001);
  m_room->Stop();
  EXPECT_TRUE(m_room->MarkedBoxes().empty());
  EXPECT_TRUE(HasRecord("timer", "kill 0 50 CSecretRoomCtrl::Start"));
}

// ---- the state machine ------------------------------------------------------------------------

TEST_F(TreasureRaiderTest, AStateNumberOutsideOneToFiveLeavesNoState) {
  StartWith("");
  Ready();
  // The two numbers just outside the valid range. The change is still logged, but it leaves the
  // machine without a state.
  for (int state : {0, 6}) {
    m_wnd->Machine().ChangeState(uint8_t(state));
    EXPECT_EQ(m_wnd->Machine().GetCurrentState(), nullptr);
    EXPECT_TRUE(HasRecord("log", "转换状态：" + std::to_string(state)));
    Mark();
    Click("294/5");
    // Longer than the three seconds a first throw takes, so a start taken by mistake would show up
    // here.
    Tick(4000);
    EXPECT_TRUE(New("timer").empty()) << "no state takes the start";
    EXPECT_TRUE(New("script").empty());
  }
  // The server's event 2 takes only states 1 to 5.
  Mark();
  // The window turns the number down before it reaches the machine, so not even the log line of a
  // state change appears, unlike the direct call above.
  Send(WE_TREASURERAIDER_2, 6);
  EXPECT_TRUE(New("log").empty());
}

TEST_F(TreasureRaiderTest, TwoStartsInOneStandingThrowOnceAfterThreeSeconds) {
  StartWith("");
  Ready();
  Mark();
  Click("294/5");
  Tick(2000);
  Click("294/5");  // two seconds after the first: it reaches the state, which restarts
  // The second click restarts the 200 ms timer but not the wait: 2000 + 800 = 2800 ms after the
  // first click nothing has gone out, and at 3000 ms the throw does.
  EXPECT_EQ(Count("timer", "set 0 200 CTRStandState::Dice"), 2u);
  Tick(800);
  EXPECT_EQ(Count("script", "TYK1462_ClientRequest_DoDice"), 0u);
  Tick(200);
  EXPECT_EQ(Count("script", "TYK1462_ClientRequest_DoDice"), 1u);
  // If the second start had queued a throw of its own, it would be due by now, three seconds after
  // that click.
  Tick(2000);
  EXPECT_EQ(Count("script", "TYK1462_ClientRequest_DoDice"), 1u);
  // A start one second after an accepted one is ignored.
  Mark();
  Click("294/5");
  // Exactly one second still counts as too soon, so the click below sets no new timer.
  Tick(1000);
  Click("294/5");
  EXPECT_EQ(Count("timer", "set 0 200 CTRStandState::Dice"), 1u);
  EXPECT_EQ(Count("script", "TYK1462_ClientRequest_DoDice"), 1u) << "a later throw goes out at its first tick";
}

TEST_F(TreasureRaiderTest, ADiceResultWhileStandingDoesNothing) {
  StartWith(MazeRows(20));
  SendRoute(WE_TREASURERAIDER_4, Route({{3, 7, 0}}, 1));
  Mark();
  // The target cell exists on this maze; the result is ignored because of the state alone.
  Send(WE_TREASURERAIDER_1, 5);
  Tick(3000);
  EXPECT_TRUE(New("timer").empty());
  EXPECT_EQ(m_map->GetPieceIndex(), 0);
}

TEST_F(TreasureRaiderTest, ARunToThePiecesOwnCellArrivesAtTheFirstTickWithoutMoving) {
  StartWith(MazeRows(20));
  SendRoute(WE_TREASURERAIDER_4, Route({{3, 7, 0}, {6, 8, 0}}, 1));
  // The state is set by hand, because a dice result is acted on only while running.
  Send(WE_TREASURERAIDER_2, CTRStateMachine::STATE_RUNNING);
  Mark();
  Send(WE_TREASURERAIDER_1, 1);  // cell 0: where the piece stands
  // The first tick falls after 1000 ms and by 1100 ms at the latest, so nothing may be requested
  // yet.
  Tick(1000);
  EXPECT_TRUE(New("script").empty());
  Tick(100);
  EXPECT_EQ(Count("script", "TYK1462_ClientRequest_Stand"), 1u);
  EXPECT_EQ(Count("event", "294:31 0 0"), 0u);
  EXPECT_EQ(m_map->GetPieceIndex(), 0);
  // The route moves on although the piece does not: the model's step index and the piece's cell
  // are separate.
  EXPECT_EQ(m_map->Data().GetStepIndex(), 1) << "the map shows the next step";
  Tick(3000);
  EXPECT_EQ(Count("script", "TYK1462_ClientRequest_Stand"), 1u) << "the running timer is gone";
}

// ---- the window -------------------------------------------------------------------------------

TEST_F(TreasureRaiderTest, TheStartButtonChecksExperienceBagAndMoney) {
  StartWith("");
  // Each refused case fails one check and passes the others. The third has 18 items and 1 in
  // attribute 1071, 19 in all, and is refused; the fourth has 19 + 1 = 20 and passes.
  struct Case {
    const char* exp;
    int bagSize, items, wenqian;
    const char* message;  // null: the dice rolls
  } cases[] = {
      {"3499", 36, 20, 0, "您当前经验不足3500，无法进行寻宝"},
      {"3500", 1, 20, 0, "您的背包需要有1个空位。"},
      {"3500", 36, 18, 1, "您身上的文钱、文钱(绑)不足，无法冒险。"},
      {"3500", 36, 19, 1, nullptr},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Tick(2000);  // past the one second between accepted starts
    Set("attr.1005", cases[i].exp);
    // A bag of one place that already holds the item stack has no free slot. All four values are
    // set anew in each round, so none is left over from the case before.
    Set("bag.size", std::to_string(cases[i].bagSize));
    Set("bag", "0 51398 " + std::to_string(cases[i].items));
    Set("attr.1071", std::to_string(cases[i].wenqian));
    Mark();
    Click("294/5");
    if (cases[i].message) {
      EXPECT_EQ(New("sysmsg"), std::vector<std::string>{cases[i].message}) << "case " << i;
      EXPECT_TRUE(New("timer").empty()) << "case " << i;
    } else {
      EXPECT_TRUE(New("sysmsg").empty()) << "case " << i;
      EXPECT_EQ(Count("timer", "set 0 200 CTRStandState::Dice"), 1u) << "case " << i;
    }
  }
}

TEST_F(TreasureRaiderTest, TheDiceShowsHowFarTheTargetIsAtMostFive) {
  StartWith(MazeRows(30));
  SendRoute(WE_TREASURERAIDER_4, Route({{12, 7, 0}}, 1));
  CFrameAnimate* dice = m_wnd->GetDice();
  ASSERT_NE(dice, nullptr);
  // Two frames a face, so that the first frame (face x 2) differs from the face number.
  dice->SetFrameCount(2);
  for (int i = 0; i < 3; ++i) m_map->StepOne();  // the piece on cell 3
  struct Case {
    // The target is 1-based and the piece is on index 3. Target 7 is index 6, three cells ahead,
    // so face 2 and first frame 4. Target 13 is nine ahead and is held at face 5. Target 2 lies
    // behind the piece and gives face 0, as does the smallest int, which must not overflow.
    int target, face;
  } cases[] = {{13, 5}, {5, 0}, {7, 2}, {2, 0}, {INT32_MIN, 0}};
  for (auto c : cases) {
    Send(WE_TREASURERAIDER_1, c.target);
    EXPECT_EQ(dice->GetFirstFrame(), c.face * 2) << "target " << c.target;
    EXPECT_TRUE(dice->IsPaused());
  }
  // A throw rolls the dice from its first frame; standing stops it.
  Send(WE_TREASURERAIDER_36);
  EXPECT_FALSE(dice->IsPaused());
  EXPECT_EQ(dice->GetFirstFrame(), 0);
  EXPECT_EQ(dice->GetDelay(), 60);
  Send(WE_TREASURERAIDER_38);
  EXPECT_TRUE(dice->IsPaused());
}

TEST_F(TreasureRaiderTest, RouteEventsLoadTheLevelAndEventNineOnlyOnce) {
  StartWith(MazeRows(30));
  SendRoute(WE_TREASURERAIDER_9, Route({{3, 7, 0}}, 3));
  EXPECT_EQ(Level(), "藏宝图等级:★★★");
  SendRoute(WE_TREASURERAIDER_9, Route({{3, 7, 0}}, 5));
  EXPECT_EQ(Level(), "藏宝图等级:★★★") << "the route is loaded once until cleared";
  // Clears the loaded route, after which event 9 is accepted once more.
  Send(WE_TREASURERAIDER_29);
  SendRoute(WE_TREASURERAIDER_9, Route({{3, 7, 0}}, 0));
  EXPECT_EQ(Level(), "藏宝图等级:");
  // Event 4 needs no clearing first: it replaces the route on each call. The level is kept as 6
  // even though the text shows no stars for it.
  SendRoute(WE_TREASURERAIDER_4, Route({{3, 7, 0}}, 6));
  EXPECT_EQ(Level(), "藏宝图等级:") << "level 6 has no stars";
  EXPECT_EQ(m_map->GetLevel(), 6);
  // The route is as long as its first value says, whatever p2 says.
  SBlock route = Route({{3, 7, 0}, {6, 8, 0}}, 2);
  // Zero, a size too small for the route and a negative size must all give the same two steps.
  for (int p2 : {0, 10, INT32_MIN}) {
    Send(WE_TREASURERAIDER_4, route.Addr(), p2);
    EXPECT_EQ(m_map->Data().GetStepCount(), 2) << "p2 " << p2;
    EXPECT_EQ(Level(), "藏宝图等级:★★") << "p2 " << p2;
  }
  Send(WE_TREASURERAIDER_4, 0, 0);
  EXPECT_EQ(m_map->Data().GetStepCount(), 2) << "no block: the route stays";
}

TEST_F(TreasureRaiderTest, HideFlagHidesTheWindowOnEveryLoad) {
  StartWith(MazeRows(30));
  m_vaskel->ShowWnd(294, 5);
  Send(WE_TREASURERAIDER_8, 1);
  EXPECT_FALSE(m_vaskel->IsWndVisible(294));
  // Shown again by hand while the flag is still set, so that the next route load has something to
  // hide.
  m_vaskel->ShowWnd(294, 5);
  SendRoute(WE_TREASURERAIDER_4, Route({{3, 7, 0}}, 1));
  EXPECT_FALSE(m_vaskel->IsWndVisible(294));
  Send(WE_TREASURERAIDER_8, 0);
  m_vaskel->ShowWnd(294, 5);
  // With the flag cleared, the same load leaves the window visible.
  SendRoute(WE_TREASURERAIDER_4, Route({{3, 7, 0}}, 1));
  EXPECT_TRUE(m_vaskel->IsWndVisible(294));
}

TEST_F(TreasureRaiderTest, ResetAsksOnlyOffTheStart) {
  StartWith(MazeRows(30));
  SendRoute(WE_TREASURERAIDER_4, Route({{3, 7, 0}}, 1));
  m_vaskel->ShowWnd(294, 5);
  Mark();
  Click("294/10");
  EXPECT_TRUE(New("msgbox").empty());
  // On the start cell the request goes out at once, with 1 as its first value. Off the start that
  // value is 0, and the request waits for the answer to the message box.
  EXPECT_EQ(New("script"), std::vector<std::string>{"TYK1462_ClientRequest_ResetMap?1=1&2=1"});
  m_map->StepOne();
  Mark();
  Click("294/7");
  EXPECT_EQ(New("msgbox"), std::vector<std::string>{"重置地图，您将回到起点，确定重置吗?"});
  EXPECT_TRUE(New("script").empty());
  // Button 1 of the message box, window 10, confirms; only then may the request appear.
  Click("10/1");
  EXPECT_EQ(New("script"), std::vector<std::string>{"TYK1462_ClientRequest_ResetMap?1=0&2=1"});
}

TEST_F(TreasureRaiderTest, TheSecretRoomStopsOnTheServersPrizeOnceABagSlotIsFree) {
  DefinePrizes();
  StartWith(MazeRows(30));
  // The value of this step, 52009, is the prize on which the light has to stop.
  SendRoute(WE_TREASURERAIDER_4, Route({{3, 4, 52009}}, 1));
  Send(WE_TREASURERAIDER_5, 0, 1);  // the piece on the route's first step
  m_vaskel->ShowWnd(294, 5);
  // A bag of one place, already taken, so the confirmation below must be refused.
  Set("bag.size", "1");
  Set("bag", "0 51398 1");
  Mark();
  Send(WE_TREASURERAIDER_2, CTRStateMachine::STATE_SECRET_ROOM);
  EXPECT_EQ(New("msgbox").size(), 1u);
  EXPECT_EQ(Count("timer", "set 0 50 CSecretRoomCtrl::Start"), 1u);
  Click("10/1");
  EXPECT_EQ(New("sysmsg"), std::vector<std::string>{"您的背包需要有1个空位。"});
  EXPECT_TRUE(New("script").empty());
  Tick(100);
  EXPECT_EQ(m_wnd->GetSecretRoom()->MarkedBoxes().size(), 1u) << "the light keeps running";

  Set("bag.size", "36");
  // The refused confirmation used up the message box, so the state is entered again to get a new
  // one before the second click.
  Send(WE_TREASURERAIDER_2, CTRStateMachine::STATE_SECRET_ROOM);
  // Placed after the state change, so that the script and timer records counted below come from
  // the confirmation alone.
  Mark();
  Click("10/1");
  EXPECT_EQ(New("script"), std::vector<std::string>{"TYK1462_ClientRequest_LeaveSecretRoom"});
  CSecretRoomCtrl* room = m_wnd->GetSecretRoom();
  ASSERT_EQ(room->MarkedBoxes().size(), 1u);
  // The box is looked up through its goods, since the position of the prize is not fixed.
  EXPECT_EQ(room->Boxes().GetGoods(room->MarkedBoxes()[0]).itemTypeId, 52009);
  EXPECT_EQ(Count("timer", "kill 0 50 CSecretRoomCtrl::Start"), 1u);
}

}  // namespace
