// The matrix card (window 289): cell names, the six digits and their message, the
// two-and-a-half-minute limit.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "login/MatrixCardWnd.h"
#include "tests/login/LoginFixture.h"

namespace {

// Drives window 289 by clicks and by its event 0, then judges it by the label, the host's records
// and its visibility. Each fixture test begins with the window shown, so the time limit is already
// running and the buttons have been shuffled once. Children are addressed by id, so 289/4 is the
// digit 4 wherever the shuffle put it.
class MatrixCardTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    StartLogin();
    ASSERT_NE(m_vaskel->CreateWnd(289), nullptr);
    m_vaskel->ShowWnd(289, 5);
  }
  void Cells(const int (&cells)[3], int size) { Send(289, 0, int(intptr_t(cells)), size); }
  void Digits(const std::string& digits) {
    for (char d : digits) Click("289/" + std::string(1, d));
  }
  std::string Label() { return At("289/15")->GetShownText(); }
};

// For cells 1 to 81 the column is (cell - 1) % 8 and the row (cell - 1) / 8 + 1: cell 12 gives 3
// and 2, hence D2.
TEST(MatrixCellName, CellsCountRowByRowEightToARow) {
  struct Row {
    int cell;
    const char* name;
  } rows[] = {{1, "A1"}, {8, "H1"}, {9, "A2"}, {12, "D2"}, {80, "H10"}, {81, "A11"}, {0, "H0"}, {82, ""}, {-1, ""}};
  for (const Row& row : rows) EXPECT_EQ(CMatrixCardWnd::CellName(row.cell), row.name) << row.cell;
}

TEST_F(MatrixCardTest, TheLabelNamesTheThreeCellsOnlyFromAWholeBlock) {
  const int cells[3] = {1, 12, 80};
  Cells(cells, 12);
  EXPECT_EQ(Label(), "A1-D2-H10");
  const int other[3] = {2, 3, 4};
  Cells(other, 8);
  Cells(other, 0);
  EXPECT_EQ(Label(), "A1-D2-H10") << "a short block is ignored";
  const int outside[3] = {100, 9, -5};
  Cells(outside, 12);
  EXPECT_EQ(Label(), "-A2-");
}

TEST_F(MatrixCardTest, SixDigitsGoOutTwoACellAndTheCardCloses) {
  Digits("1234567");
  Click("289/13");
  EXPECT_TRUE(HasRecord("msgbox", "请输入6位数字的矩阵值。"));
  EXPECT_TRUE(Records("sent").empty());
  EXPECT_TRUE(m_vaskel->IsWndVisible(289));
  // The edit took the seventh digit too, which is why the confirm was refused; button 10 removes
  // it and leaves 123456.
  Click("289/10");
  Click("289/13");
  ASSERT_EQ(Records("sent").size(), 1u);
  // After four leading bytes the digits travel as text in pairs, each closed by a zero byte: 31 32
  // 00 is "12".
  EXPECT_EQ(Records("sent")[0], "1.7 01000700313200333400353600");
  EXPECT_FALSE(m_vaskel->IsWndVisible(289));
  EXPECT_EQ(At("289/12")->GetShownText(), "") << "hiding empties the edit";
}

TEST_F(MatrixCardTest, TheTimeOutRunsFromTheLastShowingAndEndsTheConnection) {
  Tick(100000);
  m_vaskel->ShowWnd(289, 0);
  m_vaskel->ShowWnd(289, 5);
  // The limit is 150000 ms from the second showing; were the first still counted, the card would
  // go 50000 ms into this step.
  Tick(149999);
  EXPECT_TRUE(m_vaskel->IsWndVisible(289));
  Tick(1);
  EXPECT_TRUE(HasRecord("msgbox", "矩阵卡输入超时，请您在3分钟内输入完毕。"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(289));
  EXPECT_EQ(m_host->m_network.m_session.m_state, 0) << "the session was closed";
  Tick(300000);
  EXPECT_EQ(Records("msgbox").size(), 1u) << "no timer left once hidden";
}

// The shared placement is shuffled from where the last showing left it: entry i, from
// 1 up, trades places with entry rand() % (i + 1) of a generator seeded with the tick.
TEST_F(MatrixCardTest, EachShowingShufflesTheLastPlacementUpwardFromASeededGenerator) {
  m_vaskel->DestroyWnd(289);
  ASSERT_NE(m_vaskel->CreateWnd(289), nullptr);
  RECT places[10];
  for (int k = 0; k < 10; ++k) At("289/" + std::to_string(k))->GetWindowRect(&places[k]);
  auto placement = [&] {
    std::vector<int> at(10, -1);
    for (int k = 0; k < 10; ++k) {
      RECT r;
      At("289/" + std::to_string(k))->GetWindowRect(&r);
      for (int j = 0; j < 10; ++j)
        if (r.left == places[j].left && r.top == places[j].top) at[size_t(k)] = j;
    }
    return at;
  };
  m_vaskel->ShowWnd(289, 5);
  std::vector<int> expected = placement();
  for (int round = 0; round < 3; ++round) {
    m_vaskel->ShowWnd(289, 0);
    Tick(37 + round);
    // The showing below must see this same tick count, so no Tick may come between; the swaps
    // drawn here then repeat the window's own.
    srand(GetTickCount());
    for (int i = 1; i < 10; ++i) std::swap(expected[size_t(i)], expected[size_t(rand() % (i + 1))]);
    m_vaskel->ShowWnd(289, 5);
    EXPECT_EQ(placement(), expected) << "showing " << round;
  }
}

}  // namespace
