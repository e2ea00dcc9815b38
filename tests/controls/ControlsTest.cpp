// Buttons, edits, the scrambled edit, state icons and the cool-down mask.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "controls/Ani.h"
#include "controls/ButtonEx.h"
#include "controls/EditEx.h"
#include "controls/EncryptEdit.h"
#include "controls/FocusEncryptEdit.h"
#include "controls/StateIconBitmap.h"
#include "controls/ViewBoxMask.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// The button spans x 10 to 69 and y 10 to 29, so the mouse tests hit it at (30, 20). It has no
// tag2 on purpose: the first test checks what a missing tag reads as.
const char* kButton = R"(ButtonEX 1 "B" {
  rect = 10, 10, 60, 20
  forecolor = rgb(255, 0, 0)
  tag1 = -5
}
)";

}  // namespace

TEST_F(ControlsTest, ButtonTagsAndColoursComeFromTheLayout) {
  CButtonEx* b = Make<CButtonEx>(kButton);
  EXPECT_EQ(m_lastCreate, 1);
  EXPECT_EQ(b->m_nTag1, -5);
  EXPECT_EQ(b->m_nTag2, 0) << "no tag2: 0";
  EXPECT_EQ(b->GetForeColor(), RGB565(255, 0, 0));
  EXPECT_EQ(b->GetParent(), Desktop());
  b->Release();
}

TEST_F(ControlsTest, ButtonHandlersRunBeforeTheButtonAndTheClickStillFires) {
  CButtonEx* b = Make<CButtonEx>(kButton);
  std::vector<std::string> seen;
  // Each handler call becomes one string: the name, the first argument and, when the last argument
  // points to a POINT, its x. A press at x = 30 gives "down 1 30"; the enter call brings no point,
  // so it ends after the 0.
  auto note = [&](const char* what) {
    return MakeHandler([&seen, what](XWindow*, u32 a, u32, void* c) {
      const POINT* pt = static_cast<const POINT*>(c);
      seen.push_back(std::string(what) + " " + std::to_string(a) + (pt ? " " + std::to_string(pt->x) : ""));
    });
  };
  b->m_pMouseDown = note("down");
  b->m_pMouseUp = note("up");
  b->m_pMouseEnter = note("enter");
  int clicks = 0;
  // The signal calls a member function on an object, so a small local struct does the counting. It
  // lives until the end of the test, past the button's release.
  struct Counter {
    int* n;
    void Hit() { ++*n; }
  } counter{&clicks};
  b->m_sigClick.connect(&counter, &Counter::Hit);
  // The move comes first, as with a real mouse: it makes the button see the pointer enter before
  // the press. Press and release share one point inside the button, which makes them a click.
  m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(30, 20));
  m_vaskel->OnMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 20));
  m_vaskel->OnMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 20));
  // The up call reports 1 although its message passes 0 as flags.
  EXPECT_EQ(seen, (std::vector<std::string>{"enter 0", "down 1 30", "up 1 30"}));
  EXPECT_EQ(clicks, 1);
  b->Release();
}

TEST_F(ControlsTest, EditReportsLosingTheFocusAfterItsOwnHandling) {
  CEditEx* e = Make<CEditEx>("EditEX 1 \"E\" { rect = 0, 0, 80, 20 }\n");
  int lost = 0;
  e->m_pKillFocus = MakeHandler([&](XWindow* sender, u32, u32, void*) {
    EXPECT_EQ(sender, e);
    ++lost;
  });
  e->SetFocus();
  // Handing the focus to no window takes it from the edit, which must have held it for the loss to
  // be told.
  Helper()->GetGameDesktop()->SetFocusWindow(nullptr);
  EXPECT_EQ(lost, 1);
  e->Release();
}

TEST_F(ControlsTest, ScrambledEditRoundTripsAndStoresNoPlainByte) {
  CEncryptEdit* e = Make<CEncryptEdit>("EncryptEdit 1 \"P\" {\n rect = 0, 0, 80, 20\n password = 1\n maxlen = 6\n}\n");
  ASSERT_EQ(m_lastCreate, 1);
  EXPECT_TRUE(e->IsPassword());
  // The layout allows six characters and seven are typed, so the last one meets the limit. The
  // cast keeps a char from being sign-extended on its way to OnChar.
  for (char c : std::string("abcdefg")) e->OnChar(uint8_t(c), 0);
  std::string stored = e->GetText();
  EXPECT_EQ(stored.size(), 6u) << "the seventh character is ignored";
  // Plain ASCII has the high bit clear, so a set bit in each stored byte shows that none was kept
  // as typed.
  for (char c : stored) EXPECT_TRUE(uint8_t(c) & 0x80);
  EXPECT_EQ(stored.find("abc"), std::string::npos);
  char out[16];
  // The x fill makes a missing terminator show: the comparison would then run on into the x bytes
  // after the sixth character.
  memset(out, 'x', sizeof out);
  e->GetPlainText(out, 16);
  EXPECT_STREQ(out, "abcdef");
  e->Release();
}

TEST_F(ControlsTest, ScrambledPlainTextIsBoundedAndKeepsSevenBits) {
  CEncryptEdit* e = Make<CEncryptEdit>("EncryptEdit 1 \"P\" { rect = 0, 0, 80, 20 }\n");
  e->SetWindowTextA("abcde");
  char out[5];
  memset(out, 'x', sizeof out);
  // A size of 3 fills out[0] to out[2] and must leave the two x bytes behind them alone. The
  // result has no terminator here, so it is compared by length and not as a C string.
  e->GetPlainText(out, 3);
  EXPECT_EQ(std::string(out, 5), "abcxx") << "size 3: three bytes, no terminator";
  // GBK bytes C3 DC lose their high bits; each typed byte stays one stored byte.
  e->SetWindowTextA("");
  for (char c : std::string("密a")) e->OnChar(uint8_t(c), 0);
  EXPECT_EQ(strlen(e->GetText()), 3u);
  for (int pos = 0; pos < 3; ++pos) EXPECT_EQ(e->GetCharBytes(pos), 1) << pos;
  // Position 3 is just past the three stored bytes, where there is no character to measure.
  EXPECT_EQ(e->GetCharBytes(3), 0);
  char plain[16];
  e->GetPlainText(plain, sizeof plain);
  // 0xC3 & 0x7F is 0x43, the letter C, and 0xDC & 0x7F is 0x5C, the backslash; the plain a comes
  // back unchanged.
  EXPECT_STREQ(plain, "C\\a");
  std::string big(2000, 'q');
  // The length limit is raised above the 2000 characters first, and the output buffer holds 4096,
  // so neither of them explains the cut to 1023 characters.
  e->SetMaxLen(4096);
  e->SetWindowTextA(big.c_str());
  std::vector<char> all(4096);
  e->GetPlainText(all.data(), int(all.size()));
  EXPECT_EQ(strlen(all.data()), 1023u);
  e->Release();
}

TEST_F(ControlsTest, LockPasswordEditReportsTheFocus) {
  auto* e = Make<CFocusEncryptEdit>("EncryptEdit 1 \"P\" { rect = 0, 0, 80, 20 }\n");
  int calls = 0;
  // Only a call that names this edit as its sender adds to the count.
  e->m_pFocus = MakeHandler([&](XWindow* sender, u32, u32, void*) { calls += sender == e; });
  e->SetFocus();
  EXPECT_TRUE(e->IsFocused());
  EXPECT_EQ(calls, 1);
  e->Release();
}

TEST_F(ControlsTest, StateIconFlashesInTheLastThreeSeconds) {
  struct Case {
    int ms;
    const char* timer;
  } cases[] = {
      {3000, "set 1 150 XStateIconBitmap::SetRemainTime < 3000"},
      {0, "set 1 150 XStateIconBitmap::SetRemainTime < 3000"},
      {3001, "set 0 1 XStateIconBitmap::SetRemainTime > 3000"},
  };
  // A new icon for each case keeps a timer of the last one out of the result, and the trace is
  // cleared after creation so that only SetRemainTime's record is left. 3000 itself already
  // flashes, every 150 ms; 3001 first waits the 1 ms that lies above 3000.
  for (const Case& c : cases) {
    auto* icon = Make<XStateIconBitmap>("XStaticBitmap 1 \"S\" { rect = 0, 0, 16, 16 }\n");
    ClearTrace();
    icon->SetRemainTime(c.ms);
    EXPECT_EQ(Timers(), std::vector<std::string>{c.timer}) << c.ms;
    icon->Release();
  }
  auto* icon = Make<XStateIconBitmap>("XStaticBitmap 1 \"S\" { rect = 0, 0, 16, 16 }\n");
  ClearTrace();
  // A negative time starts no timer at all, unlike 0, which flashes.
  icon->SetRemainTime(-1);
  EXPECT_TRUE(Timers().empty());
  icon->SetState(77, 5);
  EXPECT_EQ(icon->GetState(), 5) << "stored even without an icon resource";
  icon->Clear();
  EXPECT_EQ(icon->GetState(), -1);
  icon->Release();
}

TEST_F(ControlsTest, StateIconTogglesItsIconWhileFlashing) {
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA("ProcessBar\\Bar.tga");
  ASSERT_NE(image, nullptr);
  // The image is registered under the id that SetState is given below; the resource lookup would
  // otherwise find nothing to show.
  m_host->m_resFactory.m_images[{17, 4242}] = image;
  auto* icon = Make<XStateIconBitmap>("XStaticBitmap 1 \"S\" { rect = 0, 0, 16, 16 }\n");
  icon->SetState(4242, 9);
  EXPECT_EQ(icon->GetBitmap(), image);
  // 3100 ms leave 100 ms to wait before flashing, then the icon toggles every 150 ms: still shown
  // at 100, hidden at 250, shown again at 400.
  icon->SetRemainTime(3100);
  Advance(100);
  EXPECT_EQ(icon->GetBitmap(), image) << "flashing starts once 3000 ms are left";
  Advance(150);
  EXPECT_EQ(icon->GetBitmap(), nullptr);
  Advance(150);
  EXPECT_EQ(icon->GetBitmap(), image);
  icon->Clear();
  // One more flash period passes after Clear, so a timer left running would have had its chance to
  // bring the icon back.
  Advance(150);
  EXPECT_EQ(icon->GetBitmap(), nullptr) << "cleared: no icon, no flashing";
  EXPECT_FALSE(m_host->m_timers.IsRunning(XStateIconBitmap::TIMER_FLASH, icon));
  icon->Release();
  // The icon shows this very bitmap and not a copy, so it is freed only after the icon has been
  // released.
  CImageLoader::GetInstance()->FreeImage(image);
}

TEST_F(ControlsTest, StateIconKeepsItsLayoutPictureUntilAnIconShows) {
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA("ProcessBar\\Bar.tga");
  m_host->m_resFactory.m_images[{17, 4242}] = image;
  auto* icon = Make<XStateIconBitmap>("XStaticBitmap 1 \"S\" {\n rect = 0, 0, 16, 16\n image = \"Main\\BG.bmp\"\n}\n");
  EXPECT_EQ(icon->GetImagePath(), "Main\\BG.bmp");
  icon->SetState(4242, 9);
  EXPECT_EQ(icon->GetBitmap(), image);
  icon->Release();
  // The second icon never gets a state, so the picture named in its layout stays.
  auto* kept = Make<XStateIconBitmap>("XStaticBitmap 1 \"S\" {\n rect = 0, 0, 16, 16\n image = \"Main\\BG.bmp\"\n}\n");
  EXPECT_NE(kept->GetBitmap(), nullptr);
  kept->Release();
  CImageLoader::GetInstance()->FreeImage(image);
}

TEST_F(ControlsTest, MaskIntervalsAndFrames) {
  struct Case {
    int total, remaining, interval, left;
  } cases[] = {
      {3000, 3000, 50, 2950},
      {600, 600, 20, 580},
      {1200, 5000, 20, 1180},  // remaining is cut to the total
  };
  for (const Case& c : cases) {
    CViewBoxMask mask(nullptr);
    // The expected interval is total / 60 but at least 20: 3000 gives 50, while 600 would give 10
    // and gets 20. One interval is already gone when SetMaskTime returns, so 1200 with 5000
    // remaining is cut to 1200 and then reads 1180.
    mask.SetMaskTime(c.total, c.remaining);
    EXPECT_EQ(mask.GetInterval(), c.interval) << c.total;
    EXPECT_EQ(mask.GetRemainingTime(), c.left) << "the first tick runs at once";
    EXPECT_TRUE(mask.IsActive());
  }
  CViewBoxMask mask(nullptr);
  // A total of 0 leaves no sweep to run, whatever time is said to remain.
  mask.SetMaskTime(0, 500);
  EXPECT_FALSE(mask.IsActive());
  mask.SetMaskTime(1000, 0);
  EXPECT_FALSE(mask.IsActive()) << "nothing left: cleared at the first tick";
  EXPECT_EQ(mask.GetFrame(), -1);
}

TEST_F(ControlsTest, AMaskOfExtremeTimesEndsAtTheFirstTickOrRunsItsLongSweep) {
  const struct {
    int total, remaining;
    bool active;
  } cases[] = {
      {INT_MIN, INT_MIN, false}, {INT_MIN + 1, 0, false}, {INT_MAX, INT_MIN, false},
      {1000, INT_MIN, false},    {INT_MAX, INT_MAX, true},
  };
  for (const auto& c : cases) {
    CViewBoxMask mask(nullptr);
    // The limits of int are where negating, subtracting or scaling a time could overflow. Only the
    // pair of largest values has time left after its first tick: the interval is 2147483647 / 60 =
    // 35791394, which leaves 2111692253.
    mask.SetMaskTime(c.total, c.remaining);
    EXPECT_EQ(mask.IsActive(), c.active ? 1 : 0) << c.total << ", " << c.remaining;
    EXPECT_EQ(m_host->m_timers.IsRunning(0, &mask), c.active) << c.total << ", " << c.remaining;
    if (c.active) {
      EXPECT_EQ(mask.GetRemainingTime(), INT_MAX - INT_MAX / 60);
    }
  }
}

TEST_F(ControlsTest, MaskSweepsThroughTheShippedPackAndEnds) {
  // The mask takes its images from the shared pack, so the pack is opened before a mask exists.
  // Its 32 frames are numbered 0 to 31, hence the factor 31 below.
  ASSERT_EQ(OpenSharedAni(CImageLoader::GetInstance()->GetFileSystem(), "Main\\Time.mfp"), 1);
  ASSERT_EQ(GetSharedAni()->GetFrameCount(), 32u);
  {
    CViewBoxMask mask(nullptr);
    mask.SetMaskTime(3000, 3000);
    EXPECT_EQ(mask.GetFrame(), 0);
    EXPECT_NE(mask.GetFrameImage(), nullptr);
    // SetMaskTime has run the first tick, so 29 more make 30 ticks, or 1500 ms.
    Advance(50 * 29);
    EXPECT_EQ(mask.GetFrame(), 15) << "half-way: 31 x (1 - 1500/3000) = 15.5";
    Advance(50 * 29);
    // After 59 ticks 50 of the 3000 ms remain: 31 x (1 - 50/3000) is 30.48, cut to 30. The 60th
    // tick uses up the time and ends the mask, so frame 31 is not reached here.
    EXPECT_EQ(mask.GetFrame(), 30);
    Advance(50);
    EXPECT_FALSE(mask.IsActive());
    EXPECT_FALSE(m_host->m_timers.IsRunning(0, &mask));
  }
  // The inner block has destroyed the mask by now, so nothing in this test still draws from the
  // pack when it goes.
  ReleaseSharedAni();
  EXPECT_EQ(GetSharedAni()->GetFrameCount(), 0u);
}
