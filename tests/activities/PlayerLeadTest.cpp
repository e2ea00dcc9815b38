// The new-player lead controller: progress files, level, window, server and experience
// leads, completion by click and key, and the bag lead's retries.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "activities/NewPlayerLeadTable.h"
#include "tests/activities/LeadTestSupport.h"

namespace {

// Table positions are relative to this window, so an area starting at 560, 0 lies at 560, 500 on
// the screen.
constexpr RECT kBarRect{0, 500, 800, 560};
// The first word of a progress file. Stored low byte first, it gives the four bytes that open the
// too short file below.
constexpr u32 kMagic = 0x34561289;

class PlayerLeadTest : public LeadTest {
 protected:
  void SetUp() override {
    LeadTest::SetUp();
    StartWith();
    // The bar, window 90, is what the bubbles of the first leads hang on; it has to exist before a
    // lead is shown.
    m_bar = AddTarget(90, kBarRect);
  }
  // Reads the live table entry. The result of Find is not checked, so the id must be one the table
  // holds.
  int Value(int leadId) { return CNewPlayerLeadTable::GetInstance()->Find(leadId)->value; }
  // Looks through all events since the last clear, so a test that expects an event a second time
  // has to empty m_events first.
  bool HasEvent(CTargetWnd* w, int id, int p1, int p2) {
    for (const auto& e : w->m_events)
      if (e[0] == id && e[1] == p1 && e[2] == p2) return true;
    return false;
  }

  CTargetWnd* m_bar = nullptr;
};

TEST_F(PlayerLeadTest, NewCharacterSeesTheOptionOnceAndKeepsItsProgress) {
  Born();
  XWindow* option = m_vaskel->CreateWnd(1000012);
  ASSERT_NE(option, nullptr);
  EXPECT_TRUE(option->IsVisible()) << "a new character is offered the lead options";
  EXPECT_TRUE(BubbleShownOn(m_bar)) << "level lead 1 is shown";
  EXPECT_TRUE(HasEvent(m_bar, 7, 9, 0)) << "a bubble at x 568 lights the bar's highlight 9";
  EXPECT_EQ(Lead()->GetShownList().size(), 2u) << "leads 1 and 8; lead 2 waits for lead 1";

  Key('B');
  EXPECT_EQ(Value(1), 1) << "the marked key completes lead 1";
  EXPECT_TRUE(HasEvent(m_bar, 7, 10, 0)) << "its follow-up, lead 2 at x 592, is shown";

  LogOff();
  // Logging off is what writes the file, so it is read after that and not after the key.
  std::string bytes = ReadBytes(ProgressPath(1001));
  // Six header words of four bytes: the magic, 1, the character's id, the option flag, the lead
  // switch and the number of records. Eight pairs of id and value follow, which makes 24 + 64 = 88
  // bytes.
  std::string want = Words({kMagic, 1, 1001, 0, 1, 8});
  for (u32 id = 1; id <= 8; ++id) want += Words({id, id == 1 ? 1u : 0u});
  EXPECT_EQ(bytes, want) << "header with the option flag cleared, then every lead's value";
  EXPECT_EQ(Lead()->GetShownList().size(), 0u) << "logging off drops the shown bubbles";

  // The window is hidden by hand and the old events dropped, so whatever is seen after the second
  // Born was caused by it.
  option->SetVisible(0);
  m_bar->m_events.clear();
  Born();
  EXPECT_FALSE(option->IsVisible()) << "the option window is offered once";
  EXPECT_EQ(Value(1), 1) << "the file's progress is taken over";
  EXPECT_TRUE(HasEvent(m_bar, 7, 10, 0));
  size_t shown = 0;
  // Adds 1 for a record of lead 1 and 0 for another, so the sum is the number of its bubbles.
  for (const SLeadBubbleRecord& r : Lead()->GetShownList()) shown += r.leadId == 1;
  EXPECT_EQ(shown, 0u) << "a completed lead is not shown again";
}

TEST_F(PlayerLeadTest, CharacterPastLevelOneWithoutFileGetsNoLead) {
  SetLevel(5);
  Born();
  EXPECT_EQ(Lead()->IsLeadOn(), 0);
  // CreateWnd is called only if the window is already visible, so that the check does not make the
  // very window it looks for.
  XWindow* option = m_vaskel->IsWndVisible(1000012) ? m_vaskel->CreateWnd(1000012) : nullptr;
  EXPECT_EQ(option, nullptr) << "no option window";
  // Fatal, since the next line indexes the list.
  ASSERT_EQ(Lead()->GetShownList().size(), 1u);
  EXPECT_EQ(Lead()->GetShownList()[0].leadId, 8) << "only the forced lead is shown";
  LogOff();
  std::string bytes = ReadBytes(ProgressPath(1001));
  // The first 24 bytes are the header: the fifth word is 0, the lead switch, yet all 8 records are
  // counted.
  EXPECT_EQ(bytes.substr(0, 24), Words({kMagic, 1, 1001, 0, 0, 8})) << "saved with the lead off";
}

TEST_F(PlayerLeadTest, ProgressFilesOfOtherShapes) {
  // One file and what a character born over it must see. Each file gives lead 1 either no usable
  // record or a telling value: where {1, 1} is taken over, lead 1 counts as completed and is not
  // shown.
  struct Case {
    const char* what;
    std::string file;
    bool leadOn;
    bool lead1Shown;
    const char* log;  // the start of the one log line the file is worth, or null
  } cases[] = {
      {"another character's file: its records are not ours", Words({kMagic, 1, 999, 0, 1, 1, 1, 1}), true, true,
       nullptr},
      {"our file with the lead off", Words({kMagic, 1, 1001, 0, 0, 1, 1, 0}), false, false, nullptr},
      {"shorter than its header: no progress", std::string("\x89\x12\x56\x34\x01\x00", 6), true, true,
       "[Vaskel]: "},
      {"more records named than held: those held count", Words({kMagic, 1, 1001, 0, 1, 3, 1, 1}), true, false,
       "[Vaskel]: "},
  };
  for (const Case& c : cases) {
    // Written anew in each round, because the LogOff that ends a round saves progress to the same
    // path.
    WriteBytes(ProgressPath(1001), c.file);
    // The log grows over the rounds, so the difference is what belongs to this file.
    int logsBefore = CountLogs("[Vaskel]: ");
    Born();
    EXPECT_EQ(Lead()->IsLeadOn(), c.leadOn ? 1 : 0) << c.what;
    bool lead1 = false;
    for (const SLeadBubbleRecord& r : Lead()->GetShownList()) lead1 |= r.leadId == 1;
    EXPECT_EQ(lead1, c.lead1Shown) << c.what;
    EXPECT_EQ(CountLogs("[Vaskel]: ") - logsBefore, c.log ? 1 : 0) << c.what;
    LogOff();
  }
}

// A file that reads short (its size says more than it gives) applies no record and is
// worth no log line; the stand-in reads a system file through a link in its place.
TEST_F(PlayerLeadTest, AProgressFileThatReadsShortAppliesNothing) {
  // Files in sysfs commonly report a whole page as their size and give just a few bytes when read,
  // which is the mismatch needed here.
  const char* kShortFile = "/sys/devices/system/cpu/online";
  struct stat st;
  // The reported size must exceed the 24 header bytes; otherwise the file would count as shorter
  // than its header, a case that does log a line.
  if (stat(kShortFile, &st) != 0 || st.st_size <= 24) GTEST_SKIP() << "no file that reads short";
  std::string path = ProgressPath(1001);
  // symlink fails if the path exists, so no progress file may have been written for this character
  // before.
  ASSERT_EQ(symlink(kShortFile, path.c_str()), 0);
  // The table is a singleton that outlives a character. Starting from 0 makes a shown lead 1 mean
  // that nothing was taken from the file.
  CNewPlayerLeadTable::GetInstance()->Find(1)->value = 0;
  int logsBefore = CountLogs("[Vaskel]: ");
  Born();
  EXPECT_EQ(CountLogs("[Vaskel]: "), logsBefore);
  EXPECT_EQ(Lead()->IsLeadOn(), 1) << "the lead switch is not taken from it";
  bool lead1 = false;
  for (const SLeadBubbleRecord& r : Lead()->GetShownList()) lead1 |= r.leadId == 1;
  EXPECT_TRUE(lead1) << "no record was applied";
  // Removes the link and leaves the system file it points to.
  unlink(path.c_str());
}

// The progress file is opened with no sharing: while another handle holds it, it is
// neither read (the character starts fresh) nor written.
TEST_F(PlayerLeadTest, TheProgressFileIsOpenedWithNoSharing) {
  // The lead switch in this file is 0, which tells the two outcomes apart: IsLeadOn is 0 if the
  // file was read and 1 if the character started fresh.
  const std::string ours = Words({kMagic, 1, 1001, 0, 0, 1, 1, 0});
  WriteBytes(ProgressPath(1001), ours);
  // This handle itself shares reading and writing, so a refusal can come only from the sharing
  // mode the controller asks for.
  HANDLE other = CreateFileA(ProgressPath(1001).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  Born();
  EXPECT_EQ(Lead()->IsLeadOn(), 1) << "a file another handle holds is not read";
  LogOff();
  EXPECT_EQ(ReadBytes(ProgressPath(1001)), ours) << "nor written";
  CloseHandle(other);
  Born();
  EXPECT_EQ(Lead()->IsLeadOn(), 0) << "once let go, the file is read";
  LogOff();
  // The file began with a record count of 1; the 8 here proves that it was written again and not
  // just left alone.
  EXPECT_EQ(ReadBytes(ProgressPath(1001)).substr(0, 24), Words({kMagic, 1, 1001, 0, 0, 8})) << "and written";
}

TEST_F(PlayerLeadTest, ClickCompletesOnlyWithTheExactMaskInsideTheArea) {
  Born();
  ASSERT_EQ(Value(1), 0);
  // That is 576, 516. The areas are 32 wide in the tables below, so 16 in from the corner is the
  // middle of one, and 40 further right, at 616, is outside it.
  const int x = kBarRect.left + 560 + 16, y = kBarRect.top + 16;
  // The mask is built from the button and the modifiers: left is 1 and shift is 4, together 5.
  // Equality is needed, so containing the left bit is not enough.
  ClickAt(x, y, MK_SHIFT);
  EXPECT_EQ(Value(1), 0) << "shift + left is mask 5, not 1";
  ClickAt(x, y, 0, true);
  EXPECT_EQ(Value(1), 0) << "the right button is mask 2";
  ClickAt(x + 40, y);
  EXPECT_EQ(Value(1), 0) << "outside the click area";
  ClickAt(x, y);
  // The same point with the plain left button completes the lead, so the misses above were due to
  // mask and place alone.
  EXPECT_EQ(Value(1), 1);
  bool lead2 = false;
  for (const SLeadBubbleRecord& r : Lead()->GetShownList()) lead2 |= r.leadId == 2;
  EXPECT_TRUE(lead2) << "completing lead 1 shows its follow-up";
}

TEST_F(PlayerLeadTest, KeysAreComparedAsLowerCaseUnlessAnEditHasTheFocus) {
  Born();
  // Lead 1 has to be completed first, because lead 2, whose key is tried next, is shown as its
  // follow-up.
  Key('B');
  ASSERT_EQ(Value(1), 1) << "table key 'B' matches the key B";
  XWindow* edit = m_vaskel->CreateWnd(20)->FindWindowByID(3);
  // The focus rule is about edits, so the test makes sure that control 3 really reports the edit's
  // type before it relies on it.
  ASSERT_EQ(edit->GetWindowType(), 8);
  Desktop()->SetFocusWindow(edit);
  Key('K');
  EXPECT_EQ(Value(2), 0) << "typing into an edit completes nothing";
  // With the focus taken away, the same key now completes lead 2; nothing else has changed between
  // the two presses.
  Desktop()->SetFocusWindow(nullptr);
  Key('K');
  EXPECT_EQ(Value(2), 1) << "table key 'k' matches the key K";
}

TEST_F(PlayerLeadTest, SameLeadShownTwiceKeepsOneRecord) {
  Lead()->ShowLead(5);
  Lead()->ShowLead(5);
  EXPECT_EQ(Lead()->GetShownList().size(), 1u);
  EXPECT_TRUE(BubbleShownOn(m_bar));
}

TEST_F(PlayerLeadTest, ServerNoticesShowTheirLeadOrTheFallback) {
  // The first word is looked up among the leads and the second is the notice value used for the
  // fallback. Here 7 finds lead 5, so the 1 is not needed.
  m_host->m_registry.DeliverAction(0x409B, Body({7, 1}));
  ASSERT_EQ(Lead()->GetShownList().size(), 1u);
  EXPECT_EQ(Lead()->GetShownList()[0].leadId, 5);
  EXPECT_TRUE(HasEvent(m_bar, 7, 11, 0)) << "a bubble at x 700 lights highlight 11";

  m_host->m_registry.DeliverAction(0x409B, Body({9, 1}));
  // The fallback is added behind lead 5 and does not replace it.
  ASSERT_EQ(Lead()->GetShownList().size(), 2u);
  EXPECT_EQ(Lead()->GetShownList()[1].leadId, 6) << "no lead for 9: the fallback of notice value 1";
  EXPECT_TRUE(HasEvent(m_bar, 7, 8, 0));

  // Had the short body been read as 7, the answer could be lead 5 again, which would keep one
  // record anyway; the size of the list is what must not change.
  m_host->m_registry.DeliverAction(0x409B, Body({7}));
  EXPECT_EQ(Lead()->GetShownList().size(), 2u) << "a notice of four bytes carries no lead";
}

TEST_F(PlayerLeadTest, FullExperienceShowsItsLeadOnce) {
  SetLevel(3);
  // Level 3 needs 1000 and the character is given 1500, so the experience counts as full.
  m_host->m_gameState.m_dataCenter.m_levelExp[3] = 1000;
  m_host->m_gameData.m_attrs[1005] = 1500;
  // Timer 1 runs once after 10 seconds. The handler for 0x1035 is registered on that tick, so the
  // message delivered below would not be heard before it.
  m_host->m_timers.Advance(10000);
  EXPECT_TRUE(HasRecord("timer", "kill 1 10000 CPlayerLeadController::init"));
  // The message does not show the lead itself: it starts timer 3, and the check is made when its 5
  // seconds are over.
  m_host->m_registry.DeliverAction(0x1035, {});
  EXPECT_TRUE(HasRecord("timer", "set 3 5000 CPlayerLeadController::OnExpUpdate()"));
  m_host->m_timers.Advance(5000);
  ASSERT_EQ(Lead()->GetShownList().size(), 1u);
  EXPECT_EQ(Lead()->GetShownList()[0].leadId, 7) << "the level bound 30 lies above level 3";
  EXPECT_TRUE(HasEvent(m_bar, 7, 9, 0));

  m_bar->m_events.clear();
  // Experience and level are as before, so the second round of message and timer must leave the
  // bar without any event.
  m_host->m_registry.DeliverAction(0x1035, {});
  m_host->m_timers.Advance(5000);
  EXPECT_TRUE(m_bar->m_events.empty()) << "the same experience again is no news";
}

// The stop unregisters each of the five messages in the stated order, 0x1035 also
// before timer 1 has registered it.
const std::vector<std::string> kStopUnregisters{
    "unregister action 0x4037 2 any", "unregister action 0x102A 2 any", "unregister action 0x1030 2 any",
    "unregister action 0x1035 2 any", "unregister action 0x409B 2 any"};

// The unregisters of kind 2: the lead's alone among the module's.
std::vector<std::string> LeadUnregisters(const std::vector<std::string>& all) {
  std::vector<std::string> lead;
  // The suffix is 6 characters long. The size test comes first because the subtraction is unsigned
  // and would wrap around for a shorter string.
  for (const std::string& r : all)
    if (r.size() > 6 && r.compare(r.size() - 6, 6, " 2 any") == 0) lead.push_back(r);
  return lead;
}

TEST_F(PlayerLeadTest, TheStopUnregistersEveryMessageInItsOrder) {
  // Stopped without advancing the clock, so timer 1 is still pending and 0x1035 has not been
  // registered, yet its unregister is expected.
  Stop();
  EXPECT_EQ(LeadUnregisters(Records("registry", "unregister action")), kStopUnregisters);
}

TEST_F(PlayerLeadTest, TheStopUnregistersInItsOrderAfterTimerOne) {
  m_host->m_timers.Advance(10000);
  // Makes sure that the registration really took place, or this test would say no more than the
  // one before it.
  ASSERT_TRUE(HasRecord("registry", "register action 0x1035 2 any CPlayerLeadController::init()"));
  Stop();
  EXPECT_EQ(LeadUnregisters(Records("registry", "unregister action")), kStopUnregisters);
}

// ---- windows shown: the bag and the NPC dialog ---------------------------------------------

TEST_F(PlayerLeadTest, BagLeadWaitsForItsItem) {
  CTargetWnd* bag = AddTarget(130, RECT{300, 100, 560, 420});
  // Hidden first, so that ShowWnd brings a real change from hidden to shown, which is what
  // triggers the lead.
  bag->SetVisible(0);
  m_vaskel->ShowWnd(130, 5);
  EXPECT_FALSE(BubbleShownOn(bag));
  EXPECT_TRUE(HasRecord("timer", "set 2 100 CPlayerLeadController::AddBubble"));

  // Three ticks at 100, 200 and 300 find an empty bag. The item comes in between, and the fourth
  // tick at 400 finds it.
  m_host->m_timers.Advance(300);
  m_host->m_gameState.m_bags.m_mainBag.Put(7, 20003, 1, 5);
  m_host->m_timers.Advance(100);
  ASSERT_TRUE(BubbleShownOn(bag)) << "20003 is in the lead's id list";
  RECT r;
  // Worked out: the left edge is 300 + 56 + 18 - 113 = 261 and the top is 100 + 96 + 36 - 1 = 231.
  BubbleOn(bag)->GetWindowRect(&r);
  // Cell 7 is at (56, 96); the tail of side 2 (113, 1) touches (56 + 18, 96 + 36).
  EXPECT_EQ(r.left, 300 + 74 - 113);
  EXPECT_EQ(r.top, 100 + 132 - 1);
  EXPECT_FALSE(m_host->m_timers.IsRunning(2, Lead()));
}

TEST_F(PlayerLeadTest, BagLeadGivesUpAfterFiftyOneRetries) {
  CTargetWnd* bag = AddTarget(130, RECT{300, 100, 560, 420});
  bag->SetVisible(0);
  m_vaskel->ShowWnd(130, 5);
  // The clock stops at 5100, right after tick 51. The next 100 bring tick 52, which finds the bag
  // still empty and ends the timer.
  m_host->m_timers.Advance(51 * 100);
  EXPECT_TRUE(m_host->m_timers.IsRunning(2, Lead())) << "51 failing ticks";
  m_host->m_timers.Advance(100);
  EXPECT_FALSE(m_host->m_timers.IsRunning(2, Lead())) << "the 52nd failing tick stops";
  EXPECT_FALSE(BubbleShownOn(bag));
}

// The bag the lead walks, telling the trace when a cell is read.
class CReadTracingBag final : public IBagData {
 public:
  // Passes calls on to the real container; what it adds is a trace record ahead of each cell read.
  class Container final : public IItemContainer {
   public:
    Container(IItemContainer* real, CTrace* trace) : m_real(real), m_trace(trace) {}
    int AttachWindow(int w) override { return m_real->AttachWindow(w); }
    int DetachWindow(int w) override { return m_real->DetachWindow(w); }
    // Does nothing, because the container is a member of the spy and must not be freed through the
    // interface.
    void Release() override {}
    int GetCellCount() override { return m_real->GetCellCount(); }
    IViewBoxItem* GetItem(int cell) override {
      // Written before the read is passed on, into the same trace as the timer records, so that
      // positions in it can be compared.
      m_trace->Add("bag", "read " + std::to_string(cell));
      return m_real->GetItem(cell);
    }
    IViewBoxItem* FindItem(u32 a, u32 b) override { return m_real->FindItem(a, b); }
    int CanAccept(IViewBoxItem* i, int c) override { return m_real->CanAccept(i, c); }
    int PutItem(IViewBoxItem* i, int c, int n) override { return m_real->PutItem(i, c, n); }
    int TakeAllFrom(IItemContainer* o) override { return m_real->TakeAllFrom(o); }
    u32 GetId() override { return m_real->GetId(); }
    int GetItemCount() override { return m_real->GetItemCount(); }
    void BeginUse() override { m_real->BeginUse(); }
    void EndUse() override { m_real->EndUse(); }
    void SetPairedContainer(IItemContainer* o) override { m_real->SetPairedContainer(o); }
    IItemContainer* GetLinked() override { return m_real->GetLinked(); }
    int GetWindowId() override { return m_real->GetWindowId(); }
    int Query(int a, int b) override { return m_real->Query(a, b); }
    int CanDrag(IViewBoxItem* i, int c) override { return m_real->CanDrag(i, c); }

   private:
    IItemContainer* m_real;
    CTrace* m_trace;
  };
  // The real package is asked for once, here; both bag getters then hand out the one wrapper, so a
  // walk is traced whichever of them the lead uses.
  CReadTracingBag(IBagData* real, CTrace* trace) : m_real(real), m_bag(real->GetPackage(), trace) {}
  IItemContainer* GetPackage() override { return &m_bag; }
  int GetOpenCellCount() override { return m_real->GetOpenCellCount(); }
  int GetItemCount(int t) override { return m_real->GetItemCount(t); }
  int CountItems(u32 t, int n) override { return m_real->CountItems(t, n); }
  IItemContainer* GetMainBag() override { return &m_bag; }

 private:
  IBagData* m_real;
  Container m_bag;
};

// The bag rule takes the bag, kills timer 2 and only then walks the cells.
TEST_F(PlayerLeadTest, BagLeadKillsItsTimerBeforeItWalksTheBag) {
  auto* bags = static_cast<IBagData*>(m_host->m_gameData.GetService(DATA_BAGS));
  ASSERT_NE(bags, nullptr);
  CReadTracingBag spy(bags, &m_host->m_trace);
  // The spy lives on the stack, so the service table may point to it only within this test.
  m_host->m_gameData.m_services[DATA_BAGS] = &spy;
  m_host->m_gameState.m_bags.m_mainBag.Put(4, 20001, 1, 1);
  CTargetWnd* bag = AddTarget(130, RECT{300, 100, 560, 420});
  bag->SetVisible(0);
  // Remembers where the trace ends now, so that earlier kills and reads are not found.
  size_t from = m_host->m_trace.Size();
  m_vaskel->ShowWnd(130, 5);
  size_t kill = m_host->m_trace.Find(from, m_host->m_trace.Size(), "timer", "kill 2", false);
  size_t read = m_host->m_trace.Find(from, m_host->m_trace.Size(), "bag", "read ", false);
  // Put back before the fatal checks: one that fails leaves the function at once, and the table
  // would keep a pointer to a dead object.
  m_host->m_gameData.m_services[DATA_BAGS] = bags;
  // Both records must have been found before their positions are compared, since npos is no
  // position.
  ASSERT_NE(kill, CTrace::npos);
  ASSERT_NE(read, CTrace::npos);
  EXPECT_LT(kill, read);
  EXPECT_TRUE(BubbleShownOn(bag)) << "cell 4 holds the item";
}

TEST_F(PlayerLeadTest, DialogLeadNeedsTheGrocersDialog) {
  // The window's text is the condition here: the same window 166 shows the bubble under one title
  // and not under another.
  CTargetWnd* dialog = AddTarget(166, RECT{100, 100, 400, 300}, "杂货店掌柜");
  dialog->SetVisible(0);
  m_vaskel->ShowWnd(166, 5);
  EXPECT_TRUE(BubbleShownOn(dialog));

  // The title is changed while the dialog is hidden, so it is the next show that has to judge it
  // afresh and take the bubble away.
  m_vaskel->ShowWnd(166, 0);
  dialog->SetWindowTextA("铁匠");
  m_vaskel->ShowWnd(166, 5);
  EXPECT_FALSE(BubbleShownOn(dialog)) << "another NPC's dialog hides the bubble";
  ClickAt(100 + 20 + 5, 100 + 60 + 5);
  EXPECT_EQ(Value(4), 0) << "nor does a click there complete the lead";
}

}  // namespace

namespace {

// Leads 1 and 2 name each other as follow-up, with the same key and click area.
const char* const kLoopTable =
    "ID,WndID,X,Y,Side,Text,Level,Trigger,Value1,Value2,Text2,Mouse,Key,Next,Rect,Force\n"
    "1,90,568,-6,0,\"a\",1,0,0,0,\"\",1,66,2,\"560:0:32:32\",0\n"
    "2,90,568,-6,0,\"b\",1,0,0,0,\"\",1,66,1,\"560:0:32:32\",0\n";

// Starts the module with the looping table in place of the default one.
class LeadLoopTest : public LeadTest {
 protected:
  void SetUp() override {
    LeadTest::SetUp();
    StartWith(kLoopTable);
    AddTarget(90, kBarRect);
  }
  int Value(int leadId) { return CNewPlayerLeadTable::GetInstance()->Find(leadId)->value; }
  // Lead ids in the order of the list, so one comparison covers both which leads are shown and how
  // many.
  std::vector<int> Shown() {
    std::vector<int> ids;
    for (const SLeadBubbleRecord& r : Lead()->GetShownList()) ids.push_back(r.leadId);
    return ids;
  }
};

// The walk goes on over the follow-up a completion shows, but a lead completes at most
// once a key or click: two leads that follow each other cannot loop.
TEST_F(LeadLoopTest, AFollowUpIsCompletedByTheSameInputButNoLeadTwice) {
  Born();
  ASSERT_EQ(Shown(), std::vector<int>{1});
  // Key 66 is B. Lead 1 goes to 1 and shows lead 2; the walk reaches 2 and completes it; its
  // follow-up 1 is reopened with value 0 and shown. Lead 1 has had its turn for this key, so the
  // walk ends there.
  Key('B');
  EXPECT_EQ(Value(2), 1) << "the follow-up shown by the key is completed by it too";
  EXPECT_EQ(Value(1), 0) << "reopened as the follow-up of 2, and not completed again";
  EXPECT_EQ(Shown(), std::vector<int>{1});
  // 576, 516 lies inside 560 to 592 by 500 to 532. The click starts from lead 1 shown and lead 2
  // completed: 1 completes and reopens 2, 2 completes and reopens 1, which is the same end state
  // again.
  ClickAt(kBarRect.left + 560 + 16, kBarRect.top + 16);
  EXPECT_EQ(Value(1), 0);
  EXPECT_EQ(Value(2), 1);
  EXPECT_EQ(Shown(), std::vector<int>{1}) << "the click ends the same way";
}

// Lead 3 follows lead 1 with the same key and click area and has no follow-up.
const char* const kChainTable =
    "ID,WndID,X,Y,Side,Text,Level,Trigger,Value1,Value2,Text2,Mouse,Key,Next,Rect,Force\n"
    "1,90,568,-6,0,\"a\",1,0,0,0,\"\",1,66,3,\"560:0:32:32\",0\n"
    "3,90,592,-6,0,\"c\",1,0,0,0,\"\",1,66,0,\"560:0:32:32\",0\n";

// Uses the base fixture directly, since the chain needs its own table and StartWith is called with
// it here.
TEST_F(LeadTest, OneInputCompletesALeadAndTheFollowUpItShows) {
  StartWith(kChainTable);
  AddTarget(90, kBarRect);
  Born();
  auto value = [](int id) { return CNewPlayerLeadTable::GetInstance()->Find(id)->value; };
  ASSERT_EQ(Lead()->GetShownList().size(), 1u) << "lead 3 waits for lead 1";
  ClickAt(kBarRect.left + 560 + 16, kBarRect.top + 16);
  EXPECT_EQ(value(1), 1);
  EXPECT_EQ(value(3), 1);
  // Next is 0 for lead 3, so nothing is shown after it and the list runs empty.
  EXPECT_TRUE(Lead()->GetShownList().empty());
}

}  // namespace
