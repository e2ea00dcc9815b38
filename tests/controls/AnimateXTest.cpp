// The animation control: layout segments and the five play modes.
#include <gtest/gtest.h>

#include "controls/AnimateX.h"
#include "controls/FrameAnimate.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// Plays a ten-frame pack through the animation control and compares the frame shown after each
// timer step with a written-out list. SetUp writes the pack before a test body runs, Anim builds a
// control on it from layout text, and Steps moves the clock and collects the frames. The tests
// then vary the segments, play modes, delay and visibility, and a last one steers a second control
// through a shared group. The expected lists begin with the frame after the first step, so a
// control starting at frame 0 gives 1 first.
class AnimateXTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    std::vector<SPackFrame> frames;
    for (int i = 0; i < 10; ++i) frames.push_back({2, 2, uint8_t(i), 0, 0});
    WritePicture("Ani/ten.mfp", MakePack(frames, std::vector<uint16_t>(10, RGB565(255, 255, 255))));
  }
  WndCAnimateX* Anim(const std::string& extra) {
    // The extra text lands inside the braces after the file entry, so it has to bring its own line
    // ends.
    return Make<WndCAnimateX>("AnimateX 1 \"A\" {\n rect = 0, 0, 20, 20\n delay = 10\n file = \"Ani\\ten.mfp\"\n" +
                              extra + "}\n");
  }
  // The frames shown by the next n steps.
  std::vector<int> Steps(WndCAnimateX* a, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      // The clock moves by the same 10 that Anim sets as the delay, which gives one frame change
      // per call. Steps taken after SetDelay would no longer match one to one.
      Advance(10);
      out.push_back(a->GetCurFrame());
    }
    return out;
  }
};

}  // namespace

TEST_F(AnimateXTest, OpenLoopsTheWholePackWithOneEmptyStep) {
  WndCAnimateX* a = Anim("");
  ASSERT_EQ(m_lastCreate, 1);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_EQ(a->GetSegmentCount(), 1);
  // The pack has frames 0 to 9, so the 10 in this list is the empty step. The loop is therefore 11
  // steps long, and step 12 shows frame 1 again.
  EXPECT_EQ(Steps(a, 12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
  a->Release();
}

TEST_F(AnimateXTest, LayoutSegmentsStartWhereThePreviousEnded) {
  WndCAnimateX* a = Anim(" segment = 5, 10\n playmode = 1, 0\n");
  ASSERT_EQ(a->GetSegmentCount(), 2);
  EXPECT_EQ(a->GetSegment(1).start, 5);
  EXPECT_EQ(a->GetSegment(1).end, 10);
  EXPECT_EQ(a->GetSegment(1).mode, 0);
  EXPECT_EQ(Steps(a, 7), (std::vector<int>{1, 2, 3, 4, 5, 0, 1})) << "segment 0 loops 0..5";
  a->SelectSegment(1);
  // Selecting segment 1 puts the control on its start, frame 5, so the first step shows 6. The end
  // frame 10 is shown, the next step gives 11 and stops, and the seventh step changes nothing.
  EXPECT_EQ(Steps(a, 7), (std::vector<int>{6, 7, 8, 9, 10, 11, 11}));
  EXPECT_FALSE(a->IsPlaying()) << "one step past the last segment stops it";
  EXPECT_EQ(a->GetCurSegment(), 2) << "never past the table's count";
  a->Release();
}

TEST_F(AnimateXTest, HoldModeStopsOnTheEndFrame) {
  WndCAnimateX* a = Anim(" segment = 8\n playmode = 2\n");
  int stops = 0;
  a->m_pStopCallback = MakeHandler([&](XWindow*, u32, u32, void*) { ++stops; });
  // Step 8 reaches the end frame while still playing; it is step 9 that stays on 8, stops the
  // control and calls the handler, once.
  EXPECT_EQ(Steps(a, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8}));
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(stops, 1);
  a->Release();
}

TEST_F(AnimateXTest, LoopModesSendOnlyAFramePastTheEndBackToTheStart) {
  WndCAnimateX* a = Anim("");
  const SAniSegment forward[] = {{0, 3, 3}, {3, 5, 3}};
  a->SetSegments(forward, 2);
  // Frame 5, the end of segment 1, never shows: after 4 the table wraps to segment 0, and as 5
  // lies past that segment's end of 3, play resumes at 0.
  EXPECT_EQ(Steps(a, 7), (std::vector<int>{1, 2, 3, 4, 0, 1, 2}));
  // Forwards, a frame below the new segment's start is not pulled up to it: only one
  // past the end goes back to the start.
  const SAniSegment gap[] = {{0, 2, 3}, {5, 7, 3}};
  a->SetSegments(gap, 2);
  // The previous list ended on frame 2, yet this one begins with 1: setting a table restarts play.
  // Segment 0 ends at 2, and frames 3 and 4 show although segment 1 starts at 5.
  EXPECT_EQ(Steps(a, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Backwards, every frame above the end counts as past it: the segment goes back to
  // its start at each step and so holds there.
  const SAniSegment backward[] = {{6, 2, 4}};
  a->SetSegments(backward, 1);
  a->SelectSegment(0);
  EXPECT_EQ(Steps(a, 4), (std::vector<int>{6, 6, 6, 6}));
  a->Release();
}

TEST_F(AnimateXTest, SegmentTablesAndDelays) {
  WndCAnimateX* a = Anim("");
  SAniSegment many[13] = {};
  a->SetSegments(many, 13);
  // The single segment made when the pack was opened is still in place, so a refused table leaves
  // the old one whole.
  EXPECT_EQ(a->GetSegmentCount(), 1) << "13 entries are ignored";
  const SAniSegment loop[] = {{0, 3, 1}};
  a->SetSegments(loop, 1);
  a->SetSegments(many, 0);
  EXPECT_EQ(a->GetSegmentCount(), 0);
  EXPECT_EQ(Steps(a, 5), (std::vector<int>{1, 2, 3, 0, 1})) << "the step follows the old first entry";
  ClearTrace();
  a->SetDelay(100);
  EXPECT_TRUE(HasRecord("timer", "set 0 100 WndCAnimateX::Play"));
  a->Stop();
  // Cleared after Stop, so that the empty timer list below speaks for SetDelay alone.
  ClearTrace();
  a->SetDelay(50);
  EXPECT_TRUE(Timers().empty()) << "stopped: the delay is only stored";
  EXPECT_EQ(a->GetDelay(), 50);
  a->Release();
}

TEST_F(AnimateXTest, HiddenControlsDoNotAdvanceAndBadPacksFail) {
  WndCAnimateX* a = Anim("");
  Steps(a, 2);
  a->SetVisible(FALSE);
  // The clock still moves by three steps here, but the frame stays at 2; once shown again the
  // control goes on with 3 and does not catch up.
  EXPECT_EQ(Steps(a, 3), (std::vector<int>{2, 2, 2}));
  a->SetVisible(TRUE);
  EXPECT_EQ(Steps(a, 1), std::vector<int>{3});
  a->Release();
  WndCAnimateX* bad = Make<WndCAnimateX>("AnimateX 1 \"A\" { file = \"Ani\\none.mfp\" }\n");
  EXPECT_EQ(m_lastCreate, 0);
  EXPECT_FALSE(bad->IsPlaying());
  bad->Release();
  WndCAnimateX* empty = Make<WndCAnimateX>("AnimateX 1 \"A\" { rect = 0, 0, 2, 2 }\n");
  EXPECT_EQ(m_lastCreate, 1) << "no file: a control without a pack";
  empty->Release();
}

TEST_F(AnimateXTest, FrameAnimateSegmentsAndTheGroup) {
  auto* f = Make<CFrameAnimate>("animatex 1 \"F\" {\n rect = 0, 0, 10, 10\n frame = 4\n}\n");
  ASSERT_EQ(m_lastCreate, 1);
  EXPECT_EQ(f->GetFrameCount(), 4);
  EXPECT_EQ(f->GetDelay(), 200);
  CFrameAnimate* list[] = {f};
  CFrameAnimateGroup* group = CFrameAnimateGroup::GetInstance();
  group->SetAnimations(list, 1);
  group->ShowSegment(1, 2);
  EXPECT_FALSE(f->IsPaused()) << "an index equal to the count does nothing";
  group->ShowSegment(0, 2);
  EXPECT_TRUE(f->IsPaused());
  // Segment 2 of a control with 4 frames starts at 2 x 4 = 8.
  EXPECT_EQ(f->GetFirstFrame(), 8);
  group->ResetAll();
  EXPECT_EQ(f->GetFirstFrame(), 0);
  EXPECT_EQ(f->GetDelay(), 60);
  EXPECT_FALSE(f->IsPaused()) << "the members run again";
  group->Forget(list);
  group->PauseAll();
  EXPECT_FALSE(f->IsPaused()) << "a forgotten list is not steered";
  // The group is a shared instance that outlives this test, while the list is a local array and
  // its member is released next, so the group is emptied first.
  group->SetAnimations(nullptr, 0);
  f->Release();
}
