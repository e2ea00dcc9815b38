// The war soul's manual skill, its skill bar, the command bar and the short list as the
// host sees them: the casts sent and when, the tips, the fired commands, the cells'
// places and pictures, and what a release asks the pet data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "pets/JieHunHelper.h"
#include "pets/PetCmdWnd.h"
#include "pets/PetListShortCutWnd.h"
#include "pets/PetSkillBarWnd.h"
#include "pets/PetUseSkill.h"
#include "platform/host/StandInHost.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XListBox.h"
#include "tests/pets/PetsFixture.h"

namespace {

// The two keys differ in the last field alone and name pet records. The 64-bit ids below name
// objects in the scene. SetUp joins the two for the wolf through petkey=1:0:0:0:1.
const SGuid kWolf{1, 0, 0, 0, 1}, kBear{1, 0, 0, 0, 2};
// kEnemy splits into a high half of 3 and a low half of 1, and a sent cast carries the low half
// first. kPetIdText has to stay equal to kPetId, because the host state is set from text while the
// checks take the number.
const u64 kPetId = 0x100000050, kEnemy = 0x300000001, kFriend = 0x300000002;
const char kPetIdText[] = "0x100000050";

// The layout tests subtract one corner from another, so the place of the bar itself drops out of
// the expected numbers.
POINT Corner(XWindow* w) {
  RECT rc;
  w->GetWindowRect(&rc);
  return {rc.left, rc.top};
}

// A summoned war soul whose first manual skill is pet skill 16 (kind 5, skill 301, use
// type 8 aimed at enemies), an enemy and a friend beside it.
class PetSkillUseTest : public PetsTest {
 protected:
  void SetUp() override {
    PetsTest::SetUp();
    PetRecordBytes r = AddPet(kWolf, "战狼", true);
    // The manual skill sits in entry 1 behind pet skill 12 of kind 0, so a search that just took
    // the first entry would fail these tests.
    r.Skill(0, 12).Skill(1, 16);
    // r is a local object, so the skills reach the pet data only through this call.
    SetRecord(kWolf, r);
    Set("skilldef", "200 active=0 name=Guard");
    Set("skilldef", "301 use=8 name=Roar");
    Set("skilltable", "8 target=0");
    Set("petskill", "12 200 0 501");
    Set("petskill", "16 301 5 503");
    // The same id has to appear here, in actor.side and in pet.summoned, otherwise the summoned
    // pet and the object with its record would be two different things.
    Set("object", std::string(kPetIdText) + " 2 name=战狼 petinfo=1 petkey=1:0:0:0:1 pos=100,100");
    Set("actor.side", std::string(kPetIdText) + " cooldown=1");
    Set("pet.summoned", kPetIdText);
    Set("object", "0x300000001 1 name=甲 pos=103,101");
    // Hostility is set apart from the object. The friend below gets no such line, and that is what
    // makes it a wrong target for a skill aimed at enemies.
    Set("hostile", "0x300000001");
    Set("object", "0x300000002 1 name=乙 pos=101,101");
    // Moves the clock past the two-second spacing, so the first cast of a test goes out after the
    // short 20 ms delay.
    m_host->m_timers.Advance(5000);
  }
  // The player presses the bar's action control and picks the object.
  void PickWithBar(u64 target) {
    Click("254/0");
    ICursorOperation* op = m_vaskel->GetCursorState();
    // A failed ASSERT leaves this helper alone. The calling test runs on, so its later checks may
    // fail as a consequence.
    ASSERT_NE(op, nullptr);
    ASSERT_EQ(op->GetKind(), CURSOR_KIND_PET_SKILL);
    // The operation gets the address of the parameter as an integer. That address is valid only
    // until this helper returns.
    op->OnTargetCell(reinterpret_cast<intptr_t>(&target), 0);
  }
  // The fill event is addressed by window id, so the window has to be created first. The tests
  // that click 254/0 need this call before the click.
  void OpenBar() {
    ASSERT_NE(m_vaskel->CreateWnd(WND_PETSKILLBAR), nullptr);
    m_vaskel->SendEvent(WND_PETSKILLBAR, CPetSkillBarWnd::EVENT_FILL, 1, 0);
  }
  // Counts from the last Clear, not from the last call, which is why the spacing test expects 1, 2
  // and then 3.
  size_t Sent() { return Records("sent").size(); }
  std::vector<std::string> Tips() { return Records("msgbox"); }
};

}  // namespace

TEST_F(PetSkillUseTest, CastsAreSpacedTwoSecondsFromTheLastPick) {
  OpenBar();
  Clear();
  PickWithBar(kEnemy);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "a good pick ends the operation";
  m_host->m_timers.Advance(19);
  EXPECT_EQ(Sent(), 0u);
  m_host->m_timers.Advance(1);
  ASSERT_EQ(Sent(), 1u) << "the last cast was long ago: 20 ms";
  // The cast: header, 0, the target's cell and its id in two halves.
  EXPECT_EQ(Records("sent")[0], "5.5 0500050079100000000067000000650000000100000003000000");
  m_host->m_timers.Advance(480);  // 500 ms after the first pick
  PickWithBar(kEnemy);
  // The second pick came 500 ms after the first, which leaves 1500 ms of the 2000. If the spacing
  // ran from the first send at 20 ms, the cast would be due at 2020 ms and the check after the
  // next step would fail.
  m_host->m_timers.Advance(1499);
  EXPECT_EQ(Sent(), 1u);
  m_host->m_timers.Advance(1);
  EXPECT_EQ(Sent(), 2u) << "2000 ms after the first pick";
  m_host->m_timers.Advance(3000);
  PickWithBar(kEnemy);
  m_host->m_timers.Advance(20);
  EXPECT_EQ(Sent(), 3u) << "3 s apart: 20 ms";
}

// OnTargetItem gets the same kind of pointer as OnTargetCell but returns 0 and leaves the
// operation in place, so the player can still pick a cell afterwards.
TEST_F(PetSkillUseTest, AnObjectHandedOverInsteadOfPickedCastsNothing) {
  OpenBar();
  Click("254/0");
  ICursorOperation* op = m_vaskel->GetCursorState();
  ASSERT_NE(op, nullptr);
  Clear();
  u64 target = kEnemy;
  EXPECT_EQ(op->OnTargetItem(reinterpret_cast<intptr_t>(&target), 0), 0);
  // Three seconds cover both the 20 ms delay and the two-second spacing, so a cast that was merely
  // held back would show up here.
  m_host->m_timers.Advance(3000);
  EXPECT_EQ(Sent(), 0u);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_PET_SKILL) << "the pick goes on";
}

TEST_F(PetSkillUseTest, TheActionControlTogglesThePick) {
  OpenBar();
  Click("254/0");
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_PET_SKILL);
  // The second click finds the pet skill operation already on the cursor and ends it instead of
  // starting another.
  Click("254/0");
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  // An id of all ones reads as no summoned pet. The check then happens at the click, before any
  // cursor operation is set.
  Set("pet.summoned", "0xffffffffffffffff");
  Clear();
  Click("254/0");
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "no pick begins without a summoned pet";
  EXPECT_EQ(Tips(), std::vector<std::string>{"请先召唤出战魂后再使用!"});
}

// Each case runs CheckPetSkill for the bare code and then CanCast with the same flag and target.
// CanCast has to return true exactly when the code is PETSKILL_USABLE, and its messages are
// compared as well.
TEST_F(PetSkillUseTest, CodesAndTargetRules) {
  struct Case {
    const char* what;
    // A list of pairs rather than a map, because a case may set one key several times: the item
    // cases need four skillvalue lines, and a map would keep just one of them.
    std::vector<std::pair<std::string, std::string>> state;
    // 1 when the pick hit an object and 0 for the ground, which goes together with the target
    // kNone.
    int objectFlag;
    u64 target;
    // The two item cases show that the counts of both kinds are not added up. Two are needed: one
    // of 901 and two of 902 pass through 902 alone, while one of each gives PETSKILL_NO_ITEMS
    // although the sum is two.
    int code;
    // Compared exactly, in order and with blanks. A wrong target gives the hint followed by an
    // empty message, and the pet itself gives the empty message alone.
    std::vector<std::string> tips;  // of CanCast
  } cases[] = {
      {"a living enemy", {}, 1, kEnemy, PETSKILL_USABLE, {}},
      {"a dead enemy", {{"object", "0x300000001 1 name=甲 dead=1"}, {"hostile", "0x300000001"}}, 1, kEnemy,
       PETSKILL_WRONG_TARGET, {"请选择非死亡的敌方", ""}},
      {"a friend", {}, 1, kFriend, PETSKILL_WRONG_TARGET, {"请选择非死亡的敌方", ""}},
      {"the ground", {}, 0, CPetUseSkill::kNone, PETSKILL_WRONG_TARGET, {"请选择非死亡的敌方", ""}},
      {"the pet itself, kind 5", {}, 1, kPetId, PETSKILL_WRONG_TARGET, {""}},
      {"a forbidden area", {{"petskill.forbidden", "1"}}, 1, kEnemy, PETSKILL_FORBIDDEN, {"该区域无法使用战魂手动技能"}},
      {"cooling down", {{"skillvalue", "8 1 6 12"}, {"cooldown", "1 12 5000"}}, 1, kEnemy, PETSKILL_COOLING,
       {"手动技能正在冷却中"}},
      {"one item kind enough", {{"skillvalue", "8 1 10 1"}, {"skillvalue", "8 1 11 901"}, {"skillvalue", "8 1 12 902"},
                                {"skillvalue", "8 1 13 2"}, {"bag", "0 901 1"}, {"bag", "1 902 2"}},
       1, kEnemy, PETSKILL_USABLE, {}},
      {"both item kinds short", {{"skillvalue", "8 1 10 1"}, {"skillvalue", "8 1 11 901"}, {"skillvalue", "8 1 12 902"},
                                 {"skillvalue", "8 1 13 2"}, {"bag", "0 901 1"}, {"bag", "1 902 1"}},
       1, kEnemy, PETSKILL_NO_ITEMS, {"没有足够的耀月珠来触发您所使用的技能"}},
      {"no manual skill", {{"petskill", "16 301 2 503"}}, 1, kEnemy, PETSKILL_NO_MANUAL, {"没有可使用的手动技能"}},
  };
  for (const Case& c : cases) {
    // State set for one case would leak into the next, so the fixture is rebuilt by hand. The
    // calls stay paired: this one closes the framework's SetUp or that of the previous round, and
    // the framework closes the last.
    TearDown();
    SetUp();
    for (const auto& [key, value] : c.state) Set(key, value);
    Clear();
    EXPECT_EQ(CPetUseSkill::CheckPetSkill(kPetId, c.objectFlag, c.target), c.code) << c.what;
    // Drops what CheckPetSkill recorded, so that Tips below holds the messages of CanCast alone.
    Clear();
    EXPECT_EQ(CPetUseSkill::CanCast(c.objectFlag, c.target, true), c.code == PETSKILL_USABLE) << c.what;
    EXPECT_EQ(Tips(), c.tips) << c.what;
  }
}

// An operation that goes kills both of its timers, neither of them started.
TEST_F(PetSkillUseTest, AnOperationThatGoesKillsItsTwoTimers) {
  auto* use = new CPetUseSkill();
  // Clearing between construction and delete leaves only the destructor's records in the trace.
  m_host->m_trace.Clear();
  delete use;
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"kill 1", "kill 2"}));
}

TEST_F(PetSkillUseTest, EveryHideUnregistersThePotentialListenerRegisteredOrNot) {
  OpenBar();
  m_vaskel->ShowWnd(WND_PETSKILLBAR, SHOW_MODE_HIDE);
  Clear();
  // Event 99 with 0 takes the hide path. The bar is hidden already, so its listener is gone, and
  // still one more unregister call is expected.
  m_vaskel->SendEvent(WND_PETSKILLBAR, 99, 0, 0);
  EXPECT_EQ(Records("registry"), std::vector<std::string>{"unregister action 0x1077 3 gamedata"});
}

TEST_F(PetSkillUseTest, EveryShowRegistersThePotentialListener) {
  OpenBar();
  for (int i = 0; i < 2; ++i) {
    // Clearing inside the loop checks each round by itself. The second round shows that a repeated
    // show is not skipped as a duplicate.
    Clear();
    m_vaskel->SendEvent(WND_PETSKILLBAR, 99, 1, 0);
    EXPECT_EQ(Records("registry"),
              std::vector<std::string>{"register action 0x1077 3 gamedata CPetBaseInfoPart::PetpotentualUpdate"})
        << i;
  }
}

TEST_F(PetSkillUseTest, TheAutomaticUseIsQuietForNoSkillAndCoolingOnly) {
  // The 8 equals the use type that SetUp gives skill 301. It is neither the skill's id nor the pet
  // skill id 16.
  EXPECT_EQ(CPetUseSkill::PickAutoSkill(), 8) << "a skill aimed at enemies";
  CPetUseSkill::AutoUseSkill();
  m_host->m_timers.Advance(20);
  ASSERT_EQ(Records("sent").size(), 1u) << "the enemy within 6 cells of the pet";
  // The automatic use chose this target itself. In low-byte-first order 67 is 103 and 65 is 101,
  // the enemy's cell from SetUp, and the 1 and 3 after them are the halves of kEnemy.
  EXPECT_EQ(Records("sent")[0], "5.5 0500050079100000000067000000650000000100000003000000");
  // The 12 links the two lines: this one ties the skill to cooldown 12 and the next gives that
  // cooldown 5000 ms. CanCast tells the player about the same state in the table test above.
  Set("skillvalue", "8 1 6 12");
  Set("cooldown", "1 12 5000");
  Clear();
  CPetUseSkill::AutoUseSkill();
  EXPECT_TRUE(Tips().empty()) << "cooling down is not told";
  Set("cooldown", "1 12 0");
  m_host->m_timers.Advance(10);
  // Turns the item need on with a count of 1. No item is in the bag, so the use fails, and unlike
  // cooling down this failure is told.
  Set("skillvalue", "8 1 10 1");
  Set("skillvalue", "8 1 13 1");
  CPetUseSkill::AutoUseSkill();
  EXPECT_EQ(Tips(), std::vector<std::string>{"没有足够的耀月珠来触发您所使用的技能"});
  Set("object", "0x300000001 1 name=甲 pos=110,101");
  Set("hostile", "0x300000001");
  Set("skillvalue", "8 1 10 0");
  Clear();
  CPetUseSkill::AutoUseSkill();
  m_host->m_timers.Advance(20);
  EXPECT_TRUE(Records("sent").empty()) << "10 cells away is too far";
}

// ---- the bars' cells ---------------------------------------------------------------------

class PetBarLayoutTest : public ModuleTest {};

TEST_F(PetBarLayoutTest, TheSkillBarLaysItsCellsOutInAGrid) {
  // The five numbers are count, left, top, gap and columns. Cells of 32 with a gap of 4 step by
  // 36, so cell 6 is in column 6 % 3 = 0 and row 6 / 3 = 2, at x 10 and y 20 + 2 * 36 = 92. The
  // edit has to come before Start for the module to load it.
  EditLayout("ViewBoxArrage = 1, 0, 0, 4, 1", "ViewBoxArrage = 7, 10, 20, 4, 3");
  ASSERT_EQ(Start(), 1);
  auto* bar = dynamic_cast<CPetSkillBarWnd*>(m_vaskel->CreateWnd(WND_PETSKILLBAR));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->Cells().GetCellsAdded(), 7);
  const POINT origin = Corner(bar);
  // The cells' layout rectangle starts at (4, 4); each cell is 32 x 32.
  const POINT moved[] = {{10, 20}, {46, 20}, {82, 20}, {10, 56}, {46, 56}, {82, 56}, {10, 92}};
  for (int i = 0; i < 7; ++i) {
    const POINT at = Corner(bar->Cells().GetCell(i));
    EXPECT_EQ(at.x - origin.x - 4, moved[i].x) << "cell " << i;
    EXPECT_EQ(at.y - origin.y - 4, moved[i].y) << "cell " << i;
  }
}

TEST_F(PetBarLayoutTest, AnArrangementWithoutColumnsIsOneColumn) {
  // A column count of 0 can't be used as a divisor, so it counts as 1. The second cell then lies
  // straight below the first, by 32 + 4 = 36.
  EditLayout("ViewBoxArrage = 1, 0, 0, 4, 1", "ViewBoxArrage = 2, 0, 0, 4, 0");
  ASSERT_EQ(Start(), 1);
  auto* bar = dynamic_cast<CPetSkillBarWnd*>(m_vaskel->CreateWnd(WND_PETSKILLBAR));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->Cells().GetCellsAdded(), 2);
  EXPECT_EQ(Corner(bar->Cells().GetCell(1)).x, Corner(bar->Cells().GetCell(0)).x);
  EXPECT_EQ(Corner(bar->Cells().GetCell(1)).y - Corner(bar->Cells().GetCell(0)).y, 36);
}

TEST_F(PetBarLayoutTest, ANegativeColumnCountPlacesCellsByTheSameArithmetic) {
  // C++ division rounds toward zero and the remainder takes the sign of the dividend. So 1 % -2 is
  // 1 and 1 / -2 is 0, while 2 % -2 is 0 and 2 / -2 is -1, a step of -36.
  EditLayout("ViewBoxArrage = 1, 0, 0, 4, 1", "ViewBoxArrage = 3, 0, 0, 4, -2");
  ASSERT_EQ(Start(), 1);
  auto* bar = dynamic_cast<CPetSkillBarWnd*>(m_vaskel->CreateWnd(WND_PETSKILLBAR));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->Cells().GetCellsAdded(), 3);
  const POINT first = Corner(bar->Cells().GetCell(0));
  // Column i % -2 and row i / -2: the second cell is one to the right, the third one row up.
  EXPECT_EQ(Corner(bar->Cells().GetCell(1)).x - first.x, 36);
  EXPECT_EQ(Corner(bar->Cells().GetCell(1)).y, first.y);
  EXPECT_EQ(Corner(bar->Cells().GetCell(2)).x, first.x);
  EXPECT_EQ(Corner(bar->Cells().GetCell(2)).y - first.y, -36);
}

// ---- the command bar ---------------------------------------------------------------------

namespace {

// Keeps each event as "p1 p2" in order of arrival, so a test can compare both the number of
// commands and their arguments.
struct CFired : IWndListener {
  void OnWndEvent(int p1, int p2, int*) override { m_events.push_back(std::to_string(p1) + " " + std::to_string(p2)); }
  std::vector<std::string> m_events;
};

class PetCmdTest : public PetsTest {
 protected:
  void SetUp() override {
    PetsTest::SetUp();
    // The listener is added by window id before the bar is created, so events from the first
    // moment of the bar are caught.
    m_vaskel->AddListener(WND_PETCMD, CPetCmdWnd::EVENT_FIRED_COMMAND, &m_fired);
  }
  void TearDown() override {
    // m_fired is a member of the fixture and dies with it, so the pointer has to be taken back
    // before the base tears the module down. The null check covers a start that failed.
    if (m_vaskel) m_vaskel->RemoveListener(WND_PETCMD, CPetCmdWnd::EVENT_FIRED_COMMAND, &m_fired);
    PetsTest::TearDown();
  }
  // Each call goes through CreateWnd, also when the bar exists. The tests depend on getting the
  // same bar back with its state, since Picture calls this for every look.
  CPetCmdWnd* Bar() { return dynamic_cast<CPetCmdWnd*>(m_vaskel->CreateWnd(WND_PETCMD)); }
  std::string Picture(int cell) {
    // The cell holds just a bitmap, so the image loader turns it back into its path. A cell
    // without a picture gives an empty string.
    IBitmap* image = Bar()->Cells().GetCell(cell)->GetBGImage();
    return image ? CImageLoader::GetInstance()->GetPath(image) : "";
  }
  const std::vector<std::string>& Fired() { return m_fired.m_events; }
  CFired m_fired;
};

}  // namespace

TEST_F(PetCmdTest, AnAttackWithin700MsWaitsForTheDelayedTimer) {
  Set("object", "0x100000050 2 name=战狼");
  Set("summons", "0x100000050");
  ASSERT_NE(Bar(), nullptr);
  // Puts the clock beyond 700 ms, so the first attack is not itself taken as too early.
  m_host->m_timers.Advance(1000);
  Clear();
  m_vaskel->SendEvent(WND_PETCMD, CPetCmdWnd::EVENT_COMMAND, PETCMD_ATTACK, 0);
  EXPECT_EQ(Fired(), std::vector<std::string>{"1 0"});
  m_host->m_timers.Advance(300);
  m_vaskel->SendEvent(WND_PETCMD, CPetCmdWnd::EVENT_COMMAND, PETCMD_ATTACK, 0);
  EXPECT_EQ(Fired().size(), 1u) << "300 ms after the first";
  // The delay runs 800 ms from the refused command, not from the first attack: that command came
  // at 300 ms and the late attack fires at 1100 ms.
  m_host->m_timers.Advance(799);
  EXPECT_EQ(Fired().size(), 1u);
  m_host->m_timers.Advance(1);
  EXPECT_EQ(Fired().size(), 2u) << "the timer's attack";
  EXPECT_TRUE(HasRecord("msgbox", "宠物 攻击状态"));
}

// The time of the last attack is stored even when no pet is there to carry it out. The attack 300
// ms later therefore waits for the timer, where it would otherwise fire at once.
TEST_F(PetCmdTest, AnAttackWithoutAPetStillMovesTheLastAttack) {
  ASSERT_NE(Bar(), nullptr);
  m_host->m_timers.Advance(5000);
  m_vaskel->SendEvent(WND_PETCMD, CPetCmdWnd::EVENT_COMMAND, PETCMD_ATTACK, 0);
  EXPECT_TRUE(Fired().empty());
  Set("object", "0x100000050 2 name=战狼");
  Set("summons", "0x100000050");
  m_host->m_timers.Advance(300);
  m_vaskel->SendEvent(WND_PETCMD, CPetCmdWnd::EVENT_COMMAND, PETCMD_ATTACK, 0);
  EXPECT_TRUE(Fired().empty()) << "delayed by the attack without a pet";
  m_host->m_timers.Advance(800);
  EXPECT_EQ(Fired(), std::vector<std::string>{"1 0"});
}

TEST_F(PetCmdTest, ThePollGreysTheCellsOutWhileShownOnly) {
  ASSERT_NE(Bar(), nullptr);
  m_vaskel->ShowWnd(WND_PETCMD, SHOW_MODE_SHOW);
  EXPECT_EQ(Picture(0), "PetCommand\\Attack.bmp") << "the pet pictures first";
  EXPECT_EQ(Picture(1), "PetCommand\\Stop.bmp") << "follow shows the Stop pictures";
  EXPECT_EQ(Picture(2), "PetCommand\\Follow.bmp");
  // The show itself leaves the normal pictures even without a pet. The first poll, due within this
  // second, swaps in the _b ones.
  m_host->m_timers.Advance(1000);
  EXPECT_EQ(Picture(0), "PetCommand\\Attack_b.bmp");
  EXPECT_EQ(Picture(1), "PetCommand\\Stop_b.bmp");
  EXPECT_EQ(Picture(2), "PetCommand\\Follow_b.bmp");
  m_vaskel->ShowWnd(WND_PETCMD, SHOW_MODE_HIDE);
  // The pet appears while the bar is hidden, so a poll that kept running would bring back the
  // normal pictures during the next three seconds.
  Set("object", "0x100000050 2 name=战狼");
  Set("summons", "0x100000050");
  m_host->m_timers.Advance(3000);
  EXPECT_EQ(Picture(0), "PetCommand\\Attack_b.bmp") << "no poll while hidden";
  m_vaskel->ShowWnd(WND_PETCMD, SHOW_MODE_SHOW);
  m_host->m_timers.Advance(1000);
  EXPECT_EQ(Picture(0), "PetCommand\\Attack.bmp");
}

// ---- the short list ------------------------------------------------------------------------

namespace {

class PetShortListTest : public PetsTest {
 protected:
  void SetUp() override {
    PetsTest::SetUp();
    AddPet(kWolf, "战狼");
    AddPet(kBear, "雪豹");
    // The release asks through the message box, and Answer clicks its buttons, so the box has to
    // exist beforehand.
    ASSERT_NE(m_vaskel->CreateWnd(WND_MSGBOX), nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(WND_PET_SHORTLIST), nullptr);
    m_vaskel->SendEvent(WND_PET_SHORTLIST, CPetListShortCutWnd::EVENT_OPEN, 0, 0);
  }
  XListBox* List() { return dynamic_cast<XListBox*>(At("259/1")); }
  // Button 1 confirms the release and button 2 refuses it.
  void Answer(int button) { Click("10/" + std::to_string(button)); }
};

}  // namespace

TEST_F(PetShortListTest, RefusingReleasesNothingAndEnablesAgain) {
  List()->SetCurSel(1);
  Click("259/7");
  // List and button stay disabled while the question is open, so the selection can't change
  // between the question and the answer.
  EXPECT_FALSE(At("259/7")->IsEnabled());
  EXPECT_FALSE(List()->IsEnabled());
  Answer(2);
  EXPECT_TRUE(At("259/7")->IsEnabled());
  EXPECT_TRUE(List()->IsEnabled());
  EXPECT_TRUE(Records("pet").empty());
}

TEST_F(PetShortListTest, AVanishedWarSoulIsNotFound) {
  List()->SetCurSel(1);
  auto& pets = m_host->m_gameState.m_pets.m_pets;
  // Removes the bear, the selected row 1, straight from the host's data. No notice is delivered,
  // so the list still shows the row and the release has to cope with a soul that is gone.
  pets.erase(pets.begin() + 1);
  Click("259/7");
  Answer(1);
  EXPECT_TRUE(HasRecord("sysmsg", "找不到此战魂。"));
  EXPECT_TRUE(Records("pet").empty());
}

// Every show registers the listener, also while it is shown; the hide undoes it and the
// list no longer follows the pet data.
TEST_F(PetShortListTest, EveryShowRegistersThePetStateListener) {
  for (int i = 0; i < 2; ++i) {
    Clear();
    m_vaskel->SendEvent(WND_PET_SHORTLIST, 99, 1, 0);
    EXPECT_EQ(Records("registry"), std::vector<std::string>{"register action 0x4077 3 gamedata CPetListShortCutWnd"})
        << i;
  }
  // The third soul shows that the repeated registrations still deliver. The fourth, added after a
  // single hide, must not reach the list, so one unregister call has to undo them all.
  AddPet(SGuid{1, 0, 0, 0, 3}, "老龟");
  Deliver(PZUV_PETSTATE, {PETSTATE_RESET});
  EXPECT_EQ(List()->GetCount(), 3);
  m_vaskel->ShowWnd(WND_PET_SHORTLIST, SHOW_MODE_HIDE);
  AddPet(SGuid{1, 0, 0, 0, 4}, "金蟾");
  Deliver(PZUV_PETSTATE, {PETSTATE_RESET});
  EXPECT_EQ(List()->GetCount(), 3) << "the hide undoes the registrations";
}

TEST_F(PetShortListTest, EveryHideUnregistersThePetStateListenerRegisteredOrNot) {
  m_vaskel->ShowWnd(WND_PET_SHORTLIST, SHOW_MODE_SHOW);
  m_vaskel->ShowWnd(WND_PET_SHORTLIST, SHOW_MODE_HIDE);
  Clear();
  // The hide above already took the listener away. This second one still makes the unregister
  // call, without checking whether anything is registered.
  m_vaskel->SendEvent(WND_PET_SHORTLIST, 99, 0, 0);
  EXPECT_EQ(Records("registry"), std::vector<std::string>{"unregister action 0x4077 3 gamedata"});
}

// ---- the birth reminder ------------------------------------------------------------------

TEST_F(PetShortListTest, TheBirthReminderShowsNothingThroughItsHooks) {
  Clear();
  for (int i = 0; i < 3; ++i) {
    CJieHunHelper::StartListen();
    CJieHunHelper::StopListen();
  }
  // The handler is called directly because the hooks above set no timer. An id other than
  // TIMER_REMIND does nothing.
  CJieHunHelper::Get().OnTimer(1);
  EXPECT_TRUE(Records("sysmsg").empty());
  EXPECT_TRUE(Records("timer").empty());
  // Timer 0 measures from the start time, which nothing sets: long past the 8 hours.
  CJieHunHelper::Get().OnTimer(CJieHunHelper::TIMER_REMIND);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您可以到战魂大师处领取您的劫魂。"});
}
