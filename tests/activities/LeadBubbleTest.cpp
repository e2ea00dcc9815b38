// The lead's speech bubble: placement by side, the three text lines, failures, and the
// manager's one bubble per target window.
#include "tests/activities/LeadTestSupport.h"

namespace {

// The target's corner is at (100, 100), so an offset plus 100 on each axis gives the screen point
// that the tail should touch.
class LeadBubbleTest : public LeadTest {
 protected:
  void SetUp() override {
    LeadTest::SetUp();
    StartWith();
    // No row of kLeadTable names window 4242, so the table's own leads do not point here.
    m_target = AddTarget(4242, RECT{100, 100, 400, 300});
  }
  // A bubble made as the manager makes it, shown on the target.
  CPlayerLeadBubbleWnd* NewBubble() {
    auto* b = new CPlayerLeadBubbleWnd();
    m_target->AddWindow(b);
    b->SetParent(m_target);
    return b;
  }
  RECT Placed(CPlayerLeadBubbleWnd* b) {
    RECT r;
    b->GetWindowRect(&r);
    return r;
  }

  CTargetWnd* m_target = nullptr;
};

TEST_F(LeadBubbleTest, TailTouchesTheTargetPointOnEverySide) {
  const POINT offset{50, 60};  // the target point is (150, 160)
  // Each rectangle follows from (150, 160). Side 0 sits above the point: left is 150 - 19 = 131
  // and bottom is 75 + 86 = 161. Side 1 hangs below it from 159, side 2 is its mirror image ending
  // at 150 + 19 = 169, and sides 3 and 4 lie right and left. Side 5 equals side 0, and side 6
  // mirrors it.
  struct Row {
    int side, left, top, width, height;
  } rows[] = {
      {0, 131, 75, 132, 86}, {1, 131, 159, 132, 80}, {2, 37, 159, 132, 80}, {3, 150, 128, 143, 62},
      {4, 8, 128, 143, 62},  {5, 131, 75, 132, 86},  {6, 37, 75, 132, 86},
  };
  CPlayerLeadBubbleWnd* b = NewBubble();
  for (const Row& row : rows) {
    ASSERT_EQ(b->ShowBubble(m_target, &offset, "提示", row.side), 1) << "side " << row.side;
    RECT r = Placed(b);
    EXPECT_EQ(r.left, row.left) << "side " << row.side;
    EXPECT_EQ(r.top, row.top) << "side " << row.side;
    EXPECT_EQ(r.right - r.left, row.width) << "side " << row.side;
    EXPECT_EQ(r.bottom - r.top, row.height) << "side " << row.side;
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FALSE(b->IsEnabled()) << "the bubble takes no input";
  }
  EXPECT_EQ(b->GetWindowType(), 1088);
  EXPECT_EQ(b->GetParent(), m_target);
}

// Offsets from a damaged table saturate at the int range instead of overflowing.
TEST_F(LeadBubbleTest, ExtremeOffsetsSaturate) {
  const int kMax = 0x7FFFFFFF, kMin = -kMax - 1;
  struct Row {
    POINT offset;
    RECT want;
  } rows[] = {
      {{kMax, kMax}, {kMax - 19, kMax - 1, kMax, kMax}},
      {{kMax - 100, kMin}, {kMax - 19, kMin + 99, kMax, kMin + 179}},
  };
  // The point is limited before the edges are worked out. In the first row 100 + kMax becomes
  // kMax, left is kMax - 19, and right is limited to kMax again. In the second row y is kMin +
  // 100, which fits, so top is kMin + 99 and bottom is 80 lower.
  for (const Row& row : rows) {
    CPlayerLeadBubbleWnd* b = NewBubble();
    ASSERT_EQ(b->ShowBubble(m_target, &row.offset, "提示", 1), 1);
    RECT r = Placed(b);
    EXPECT_EQ(r.left, row.want.left) << row.offset.x;
    EXPECT_EQ(r.top, row.want.top) << row.offset.y;
    EXPECT_EQ(r.right, row.want.right) << row.offset.x;
    EXPECT_EQ(r.bottom, row.want.bottom) << row.offset.y;
    // The bubble leaves the target before it is deleted, so the target is not left pointing at
    // freed memory.
    m_target->RemoveWindow(b);
    delete b;
  }
}

TEST_F(LeadBubbleTest, TextMakesAtMostThreeLines) {
  CPlayerLeadBubbleWnd* b = NewBubble();
  const POINT offset{0, 0};
  // Both '|' and a line break end a line, and the fourth piece is dropped.
  ASSERT_EQ(b->ShowBubble(m_target, &offset, "第一行|第二行\n第三行|第四行", 1), 1);
  EXPECT_EQ(b->GetLine(0), "第一行");
  EXPECT_EQ(b->GetLine(1), "第二行");
  EXPECT_EQ(b->GetLine(2), "第三行");
  ITTFont* font = b->GetDrawFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(b->GetTextWidth(), font->GetTextWidth("第一行", -1));
  EXPECT_EQ(b->GetTextHeight(), 3 * (font->GetHeight() + 2));

  ASSERT_EQ(b->ShowBubble(m_target, &offset, "||只有一行", 1), 1);
  EXPECT_EQ(b->GetLine(0), "只有一行") << "empty pieces are skipped";
  EXPECT_EQ(b->GetLine(1), "");
  std::string longText(80, 'x');
  ASSERT_EQ(b->ShowBubble(m_target, &offset, longText.c_str(), 1), 1);
  EXPECT_EQ(b->GetLine(0), std::string(63, 'x')) << "at most 63 characters are used";
}

TEST_F(LeadBubbleTest, BadSideFailsAndHidesWhileNullTextHides) {
  CPlayerLeadBubbleWnd* b = NewBubble();
  const POINT offset{0, 0};
  // Sides run from 0 to 6. Each round first puts up a good bubble, or the failure would have
  // nothing to hide.
  for (int side : {7, 8, -1}) {
    ASSERT_EQ(b->ShowBubble(m_target, &offset, "提示", 1), 1);
    EXPECT_EQ(b->ShowBubble(m_target, &offset, "提示", side), 0) << "side " << side;
    EXPECT_FALSE(b->IsVisible()) << "a bubble that cannot be placed is not left up, side " << side;
  }
  ASSERT_EQ(b->ShowBubble(m_target, &offset, "提示", 1), 1);
  // Null text is a request to hide, so it succeeds even with a null offset. Text with a null
  // target fails.
  EXPECT_EQ(b->ShowBubble(m_target, nullptr, nullptr, 0), 1);
  EXPECT_FALSE(b->IsVisible());
  EXPECT_EQ(b->ShowBubble(nullptr, &offset, "提示", 1), 0);
}

TEST_F(LeadBubbleTest, ManagerKeepsOneBubblePerTargetWindow) {
  const POINT offset{10, 10};
  CPlayerLeadBubbleWnd* first = m_vaskel->ShowGuideBubble(m_target, &offset, "一", 1, false);
  ASSERT_NE(first, nullptr);
  CPlayerLeadBubbleWnd* again = m_vaskel->ShowGuideBubble(m_target, &offset, "二", 2, false);
  EXPECT_EQ(again, first) << "the bubble is found again by its window type";
  EXPECT_EQ(first->GetLine(0), "二");
  EXPECT_EQ(BubbleOn(m_target), first);

  // With the lead off, the last argument decides: false hides the bubble and returns null, true
  // shows it as usual.
  Lead()->SetLeadOn(0);
  EXPECT_EQ(m_vaskel->ShowGuideBubble(m_target, &offset, "三", 1, false), nullptr);
  EXPECT_FALSE(first->IsVisible()) << "with the lead off an unforced tip hides the bubble";
  EXPECT_EQ(m_vaskel->ShowGuideBubble(m_target, &offset, "四", 1, true), first) << "a forced tip shows";
  EXPECT_TRUE(first->IsVisible());
}

}  // namespace
