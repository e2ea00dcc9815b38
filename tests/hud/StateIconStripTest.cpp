// The state icons of a HUD frame: which states take which slot, and the tooltip's
// texts and countdown on the virtual clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/StateIconStrip.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "tests/controls/ControlsFixture.h"

namespace {

constexpr int kTimer = 2;  // the player frame's countdown

class CTestStates final : public IStateList {
 public:
  int GetCount() override { return int(m_entries.size()); }
  // An index outside the list gives null, and GetName and GetDesc rest on that same check, so they
  // give null for it too.
  const SStateEntry* GetEntry(int i) override { return i >= 0 && i < GetCount() ? &m_entries[size_t(i)] : nullptr; }
  int HasState(int) override { return 0; }
  const char* GetName(int i) override { return GetEntry(i) ? "护体" : nullptr; }
  const char* GetDesc(int i) override { return GetEntry(i) ? "防御提高" : nullptr; }
  int Request(int, const u64*, int) override { return 0; }
  u32 GetFlags(int) override { return 0; }
  // GetEntry hands out pointers into this vector, so a push_back, resize or assignment can
  // invalidate one taken earlier.
  std::vector<SStateEntry> m_entries;
};

CStateIconStrip::IconIds PlayerFrameIds() { return CStateIconStrip::RunIds(3, 23); }

class StateIconStripTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Icon resources are kept for the whole run: each test has icon ids of its own.
    static int nextIcon = 5000;
    m_firstIcon = nextIcon;
    // The step is larger than the 30 ids registered below, so two tests never share one: the first
    // takes 5000 to 5029, the next 5040 to 5069.
    nextIcon += 40;
    for (int i = 0; i < 30; ++i) {
      std::string error;
      ASSERT_TRUE(m_host->SetState("icon", std::to_string(m_firstIcon + i), &error)) << error;
    }
    std::map<int, XStateIconBitmap*> icons;
    for (int id : PlayerFrameIds()) {
      const int x = id * 20;
      // The icons stand in one row, 16 pixels wide with 4 between them: id 3 gets the rect 60,
      // 500, 76, 516.
      IResObject* res = Layout("StateBitmap " + std::to_string(id) + " \"S\" { rect = " + std::to_string(x) + ", 500, " +
                               std::to_string(x + 16) + ", 516 }\n");
      auto* icon = new XStateIconBitmap;
      // Stored before the asserts, so that TearDown deletes the icon even if Create fails.
      m_made.push_back(icon);
      ASSERT_TRUE(icon->Create(Helper(), Desktop(), res, id));
      icons[id] = icon;
    }
    // The lookup refers to a local map and is good only until SetUp returns. The count check keeps
    // operator[] from adding a null entry for an unknown id.
    ASSERT_TRUE(m_strip->Attach(Desktop(), [&icons](int id) { return icons.count(id) ? icons[id] : nullptr; }));
    ClearTrace();
  }
  void TearDown() override {
    for (XWindow* w : m_made) delete w;
    m_strip.reset();  // while the host is there to take its timer back
    ControlsTest::TearDown();
  }
  // Icon ids run on from m_firstIcon, and a count above 30 would leave the registered range. The
  // numbering starts again at each call, so a second call repeats the ids.
  void Add(int count, int remainMs = 10000) {
    for (int i = 0; i < count; ++i) m_states.m_entries.push_back({100 + i, m_firstIcon + i, remainMs});
  }
  // Gives per slot the index of the list entry it shows, or -1 for a cleared slot.
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (int slot = 0; slot < CStateIconStrip::kIconCount; ++slot) keys.push_back(m_strip->Icon(slot)->GetState());
    return keys;
  }
  XToolTip* Tip() { return static_cast<XDesktop*>(Desktop())->GetSysToolTip(); }
  std::string TipText() {
    char text[256] = {};
    Tip()->GetWindowTextA(text, sizeof text);
    return text;
  }
  void Hover(int slot) { m_strip->Icon(slot)->OnMouseEnter(); }

  CTestStates m_states;
  std::unique_ptr<CStateIconStrip> m_strip =
      std::make_unique<CStateIconStrip>(PlayerFrameIds(), kTimer, [this] { return &m_states; });
  std::vector<XWindow*> m_made;
  int m_firstIcon = 0;
};

// The two lines built from CTestStates' name and description; the line with the time left follows
// them.
const std::string kHead = "[yc]护体\r\n[wc]防御提高\r\n";

}  // namespace

TEST_F(StateIconStripTest, StatesFillTheSlotsInOrderWithoutGapsAndAtMostTwentyOne) {
  Add(25);
  m_states.m_entries[1].iconId = -1;
  m_states.m_entries[3].iconId = 0;
  m_strip->Refresh(&m_states);
  std::vector<int> expected = {0, 2};
  // Of 25 entries, 1 and 3 drop out. Slots 0 and 1 take entries 0 and 2, the other 19 take 4 to
  // 22, and entries 23 and 24 find no room.
  for (int i = 4; i < 23; ++i) expected.push_back(i);
  EXPECT_EQ(Keys(), expected) << "entries without an icon take no slot; the 22nd state on is not shown";

  // Entry 1 is still there with its icon id of -1, so one icon remains.
  m_states.m_entries.resize(2);
  m_strip->Refresh(&m_states);
  expected = std::vector<int>(21, -1);
  expected[0] = 0;
  EXPECT_EQ(Keys(), expected);
  m_states.m_entries.clear();
  m_strip->Refresh(&m_states);
  EXPECT_EQ(Keys(), std::vector<int>(21, -1)) << "an empty list clears every icon";
}

TEST_F(StateIconStripTest, TheTooltipCountsMinutesThenSecondsOnTheFramesTimer) {
  Add(1, 90000);
  m_strip->Refresh(&m_states);
  Hover(0);
  EXPECT_EQ(TipText(), kHead + "[yc]剩余 1 分钟");
  EXPECT_TRUE(Tip()->IsVisible());
  RECT icon, tip;
  m_strip->Icon(0)->GetWindowRect(&icon);
  Tip()->GetWindowRect(&tip);
  EXPECT_EQ(tip.left, icon.right + 30) << "the tooltip stands 30 pixels right of the icon";
  EXPECT_EQ(tip.top, icon.top);
  EXPECT_TRUE(HasRecord("timer", "set 2 1000 更新状态剩余时间"));
  // 90000 ms less 30000 leaves 60000, which is no longer above a minute and so reads as 60
  // seconds.
  Advance(30000);
  EXPECT_EQ(TipText(), kHead + "[yc]剩余 60 秒");
  Advance(59000);
  EXPECT_EQ(TipText(), kHead + "[yc]剩余 1 秒");
  // One second brings the remaining 1000 ms to zero, the next one goes past it.
  Advance(2000);
  EXPECT_FALSE(Tip()->IsVisible()) << "past zero the countdown ends and the tooltip goes";
  EXPECT_TRUE(HasRecord("timer", "kill 2 1000 更新状态剩余时间"));
}

TEST_F(StateIconStripTest, NoTimeLeftAndNoLimitStartNoCountdown) {
  // The last two rows lie on either side of the change of unit: 60000 ms is told in seconds, 60001
  // in whole minutes.
  struct {
    int remainMs;
    const char* line;
  } cases[] = {{0, "[yc]剩余 0 秒"}, {-1, "[yc]剩余时间不限"}, {60000, "[yc]剩余 60 秒"}, {60001, "[yc]剩余 1 分钟"}};
  for (const auto& c : cases) {
    m_states.m_entries = {{1, m_firstIcon, c.remainMs}};
    m_strip->Refresh(&m_states);
    // Without this, a timer record of an earlier row would count for the rows that expect none.
    ClearTrace();
    Hover(0);
    EXPECT_EQ(TipText(), kHead + c.line) << c.remainMs;
    EXPECT_EQ(HasRecord("timer", "set 2 1000 更新状态剩余时间"), c.remainMs > 0) << c.remainMs;
    // Ends the countdown this row may have started before the next one hovers again.
    m_strip->OnIconExit();
  }
}

TEST_F(StateIconStripTest, LeavingStopsTheCountdownAndAHoverStartsAgainFromTheEntry) {
  Add(1, 50000);
  m_strip->Refresh(&m_states);
  Hover(0);
  Advance(10000);
  m_strip->Icon(0)->OnMouseExit();
  EXPECT_FALSE(Tip()->IsVisible());
  EXPECT_TRUE(HasRecord("timer", "kill 2 1000 更新状态剩余时间"));
  const std::string before = TipText();
  Advance(5000);
  EXPECT_EQ(TipText(), before) << "no countdown runs once the icon is left";
  // Changed in place with no Refresh after it: the hover itself has to read the time from the
  // entry.
  m_states.m_entries[0].remainMs = 20000;
  Hover(0);
  EXPECT_EQ(TipText(), kHead + "[yc]剩余 20 秒");
  EXPECT_TRUE(Tip()->IsVisible());
}

TEST_F(StateIconStripTest, AtItsEndTheStripStopsOnlyACountdownThatStillRuns) {
  // A strip that was hovered and left has already given its timer back, so its end must not kill
  // it a second time.
  struct Row {
    bool hovered, left;
    size_t kills;
  } rows[] = {{false, false, 0}, {true, true, 0}, {true, false, 1}};
  Add(1, 50000);
  m_strip->Refresh(&m_states);
  for (const Row& r : rows) {
    // A second strip over no icons of its own, hovering the fixture's first icon.
    auto strip = std::make_unique<CStateIconStrip>(PlayerFrameIds(), kTimer, [this] { return &m_states; });
    strip->Attach(Desktop(), [](int) { return static_cast<XStateIconBitmap*>(nullptr); });
    if (r.hovered) strip->OnIconEnter(m_strip->Icon(0));
    if (r.left) strip->OnIconExit();
    // Cleared after the exit, so that the kill made by OnIconExit is not counted as the
    // destructor's.
    ClearTrace();
    strip.reset();
    EXPECT_EQ(Records("timer", "kill").size(), r.kills) << "hovered " << r.hovered << " left " << r.left;
  }
}
