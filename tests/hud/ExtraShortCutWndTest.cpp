// Window 115 on the stand-in host: a skill dragged from a skill list onto the bar, used
// by its number key with its cool-down, the locked cell 0, pages, and the layout filed
// on hide and read again on the next start.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/SKillViewBoxMgr.h"
#include "controls/ViewBoxButton.h"
#include "core/Vaskel.h"
#include "hud/ExtraShortCutWnd.h"
#include "hud/MainAnimBarWnd.h"
#include "hud/UserSetting.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/LayoutWithoutChild.h"

namespace {

constexpr int kBar = 115;
constexpr int kSkill = 3001;

class ExtraShortCutWndTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Prepare();
  }
  void TearDown() override {
    ReleaseSkillCells();
    skills.reset();
    ControlsTest::TearDown();
  }
  // The skill list's cells live on the desktop: they go before the module does.
  void ReleaseSkillCells() {
    for (CViewBoxButtonBase* c : skillCells) c->Release();
    skillCells.clear();
  }
  void Prepare() {
    Set("skilldef", "3001 icons=81,82,83,84");
    Set("icon", "82");
    Set("skillvalue", "3001 0 6 12");
    CUserSetting::GetInstance()->SetActorName("Hero7");
    bar = dynamic_cast<CExtraShortCutWnd*>(At(std::to_string(kBar)));
    ASSERT_NE(bar, nullptr);
    m_vaskel->SendEvent(kBar, CExtraShortCutWnd::EVENT_ENTER_GAME, 0, 0);
    m_vaskel->ShowWnd(kBar, 5);
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  void ClickCellOf(const std::string& path) {
    RECT r;
    At(path)->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // {handled, skill} of the bar's number key.
  std::pair<int, int> Key(int key) {
    int skill = 0;
    m_vaskel->SendEvent(kBar, CExtraShortCutWnd::EVENT_NUMBER_KEY, int(intptr_t(&key)), int(intptr_t(&skill)));
    return {key, skill};
  }
  void DragSkillTo(int cell) {
    skillCells.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"skill\" {\n  rect = 400, 300, 36, 36\n}\n"));
    skills->AddCell(skillCells.back());
    int ids[] = {kSkill};
    skills->SetSkills(ids, 1);
    skills->BeginDrag(0);
    ClickCellOf(std::to_string(kBar) + "/" + std::to_string(cell));
  }

  CExtraShortCutWnd* bar = nullptr;
  // Made and let go while the host is there: letting go asks the host for a held drag.
  std::optional<CSKillViewBoxMgr> skills{std::in_place};
  std::vector<CViewBoxButtonBase*> skillCells;
};

TEST_F(ExtraShortCutWndTest, ADraggedSkillIsUsedByItsKeyWithItsCoolDownAndSurvivesARestart) {
  DragSkillTo(3);
  ASSERT_EQ(bar->GetMgr()->GetEntryType(3), 3);
  EXPECT_EQ(bar->GetMgr()->GetEntryId(3), kSkill);
  EXPECT_EQ(Key(3), std::make_pair(0, kSkill)) << "the caller uses the skill";
  EXPECT_EQ(Key(4), std::make_pair(1, 0)) << "an empty cell";

  auto* cell = dynamic_cast<CViewBoxButtonBase*>(At("115/3"));
  Set("cooldown", "1 12 1500");
  EXPECT_EQ(cell->GetMask().GetTotalTime(), 1500);
  Advance(1500);
  EXPECT_EQ(cell->GetMask().GetRemainingTime(), 0) << "ended on the clock";

  m_vaskel->ShowWnd(kBar, 0);
  EXPECT_EQ(Key(3), std::make_pair(1, 0)) << "a hidden bar uses nothing";
  ReleaseSkillCells();
  Stop();
  ASSERT_EQ(Start(), 1);
  Prepare();
  EXPECT_EQ(bar->GetMgr()->GetEntryType(3), 3) << "filed under eshortcut on hide";
  EXPECT_EQ(bar->GetMgr()->GetEntryId(3), kSkill);
}

TEST_F(ExtraShortCutWndTest, CellZeroHoldsTheProfessionSkillAndIsLocked) {
  Set("attr.6", "3");
  m_vaskel->SendEvent(kBar, CExtraShortCutWnd::EVENT_LOAD, 0, 0);
  EXPECT_EQ(bar->GetMgr()->GetEntryId(0), 51);
  EXPECT_EQ(Key(0), std::make_pair(0, 51));
  DragSkillTo(0);
  EXPECT_EQ(bar->GetMgr()->GetEntryId(0), 51) << "drops refused";
  EXPECT_EQ(bar->GetMgr()->CanDrag(bar->GetMgr()->GetCellItem(0), 0), 0);

  Set("player.soul", "1");
  DragSkillTo(0);
  EXPECT_EQ(bar->GetMgr()->GetEntryId(0), kSkill) << "open while the war soul is out";
}

// Without a summoned soul, attribute 6 names cell 0's skill; other values keep what was
// loaded into it.
TEST_F(ExtraShortCutWndTest, CellZeroTakesTheSkillOfAttributeSix) {
  const std::pair<int, int> rows[] = {{1, 17}, {2, 34}, {3, 51}, {4, 68}, {5, 240}, {0, 999}, {6, 999}};
  for (auto [attr, skill] : rows) {
    bar->GetMgr()->SetEntry(0, 3, 999);
    Set("attr.6", std::to_string(attr));
    bar->GetMgr()->RefreshCells(0);
    EXPECT_EQ(bar->GetMgr()->GetEntryType(0), 3) << attr;
    EXPECT_EQ(bar->GetMgr()->GetEntryId(0), skill) << attr;
  }
}

TEST_F(ExtraShortCutWndTest, PagesAreClampedAndKeysFollowThem) {
  bar->GetMgr()->SetEntry(8, 3, kSkill);
  m_vaskel->SendEvent(kBar, CExtraShortCutWnd::EVENT_SET_PAGE, 7, 0);
  EXPECT_EQ(bar->GetMgr()->GetPage(), 1);
  EXPECT_TRUE(At("115/6")->IsVisible());
  EXPECT_FALSE(At("115/1")->IsVisible());
  EXPECT_EQ(Key(3), std::make_pair(0, kSkill)) << "key 3 on page 1 is cell 8";
  m_vaskel->SendEvent(kBar, CExtraShortCutWnd::EVENT_SET_PAGE, -3, 0);
  EXPECT_EQ(bar->GetMgr()->GetPage(), 0);
  EXPECT_TRUE(At("115/1")->IsVisible());
  EXPECT_TRUE(At("115/0")->IsVisible());
}

// A toggle skill used by its key waits for the game's confirmation and marks its cell,
// on both eleven-cell bars.
TEST_F(ExtraShortCutWndTest, NumberKeysOfBothBarsListenForTheToggleConfirmation) {
  constexpr u16 kToggle = 1153;
  std::vector<u8> confirm(24, 0);
  confirm[0] = u8(kToggle), confirm[1] = u8(kToggle >> 8);
  for (int wnd : {kBar, 244}) {
    SCOPED_TRACE(wnd);
    auto* target = dynamic_cast<CExtraShortCutWnd*>(At(std::to_string(wnd)));
    ASSERT_NE(target, nullptr);
    m_vaskel->ShowWnd(wnd, 5);
    target->GetMgr()->SetEntry(2, 3, kToggle);
    int key = 2, skill = 0;
    m_vaskel->SendEvent(wnd, CExtraShortCutWnd::EVENT_NUMBER_KEY, int(intptr_t(&key)), int(intptr_t(&skill)));
    EXPECT_EQ(std::make_pair(key, skill), std::make_pair(0, int(kToggle)));
    m_host->m_registry.DeliverAction(0x5006, confirm);
    EXPECT_TRUE(At(std::to_string(wnd) + "/11")->IsVisible()) << "the mark over the used cell";
    EXPECT_EQ(CMainWndViewBoxMgr::GetMarkedSkill(), kToggle);
    m_host->m_registry.DeliverAction(0x402D, std::vector<u8>(4, 0));
    EXPECT_EQ(CMainWndViewBoxMgr::GetMarkedSkill(), -1);
  }
}

TEST_F(ExtraShortCutWndTest, SlotsGoToTheSettingsBlock) {
  bar->GetMgr()->SetEntry(2, 1, 6001);
  SShortCutSlot slots[11] = {};
  m_vaskel->SendEvent(kBar, CExtraShortCutWnd::EVENT_GET_SLOTS, int(intptr_t(slots)), 0);
  EXPECT_EQ(slots[2].type, 1);
  EXPECT_EQ(slots[2].id, 6001);
  EXPECT_EQ(slots[3].type, -1);
}

}  // namespace

namespace {

constexpr int kWarSoulBar = 244;

// Window 244 over the same fixture: every cell free, filed under "ex2".
TEST_F(ExtraShortCutWndTest, WarSoulBarTakesCellZeroKeepsItsPageAndFilesOnHideOnly) {
  Set("attr.6", "3");
  auto* soulBar = dynamic_cast<CExtraShortCutWnd*>(At(std::to_string(kWarSoulBar)));
  ASSERT_NE(soulBar, nullptr);
  m_vaskel->ShowWnd(kWarSoulBar, 5);
  m_vaskel->SendEvent(kWarSoulBar, CExtraShortCutWnd::EVENT_SET_PAGE, 1, 0);
  m_vaskel->SendEvent(kWarSoulBar, CExtraShortCutWnd::EVENT_ENTER_GAME, 0, 0);
  EXPECT_EQ(soulBar->GetMgr()->GetPage(), 1) << "entering the game keeps the page";

  skillCells.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"skill\" {\n  rect = 400, 300, 36, 36\n}\n"));
  skills->AddCell(skillCells.back());
  int ids[] = {kSkill};
  skills->SetSkills(ids, 1);
  skills->BeginDrag(0);
  ClickCellOf("244/0");
  EXPECT_EQ(soulBar->GetMgr()->GetEntryId(0), kSkill) << "cell 0 is free here";

  m_vaskel->ShowWnd(kWarSoulBar, 0);
  SShortCutSlot ex2[11] = {}, extra[11] = {};
  CUserSetting::GetInstance()->LoadEx2(ex2, nullptr);
  EXPECT_TRUE(ex2[0].type == 3 && ex2[0].id == kSkill) << "filed on hide";

  m_vaskel->ShowWnd(kWarSoulBar, 5);
  soulBar->GetMgr()->SetEntry(5, 1, 6001);
  m_vaskel->DestroyWnd(kWarSoulBar);
  CUserSetting::GetInstance()->LoadEx2(ex2, nullptr);
  EXPECT_TRUE(ex2[0].type == 3 && ex2[0].id == kSkill) << "the layout of the last hide stays";
  EXPECT_NE(ex2[5].id, 6001) << "destroying the bar files nothing";
  CUserSetting::GetInstance()->LoadExtraShortCut(extra, nullptr);
  EXPECT_NE(extra[5].id, 6001) << "the extra bar's layout is not touched";
}

// Cell 0 of the extra bar is the profession's and locked while no war soul is out; the
// war-soul bar's cell 0 accepts, checks, drags and draws as any main-bar cell.
TEST_F(ExtraShortCutWndTest, TheWarSoulBarsCellZeroFollowsTheMainBarsRules) {
  Set("attr.6", "3");
  auto* soulBar = dynamic_cast<CExtraShortCutWnd*>(At(std::to_string(kWarSoulBar)));
  ASSERT_NE(soulBar, nullptr);
  skillCells.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"skill\" {\n  rect = 400, 300, 36, 36\n}\n"));
  skills->AddCell(skillCells.back());
  int ids[] = {kSkill};
  skills->SetSkills(ids, 1);
  IViewBoxItem* skill = skills->GetCellItem(0);
  ASSERT_NE(skill, nullptr);

  struct Case {
    CExtraShortCutViewBoxMgr* mgr;
    int accept, check, drag, entry0;
  };
  bar->GetMgr()->SetEntry(0, 3, 17);
  soulBar->GetMgr()->SetEntry(0, 3, 17);
  for (const Case& c : {Case{bar->GetMgr(), 0, 0, 0, 51}, Case{soulBar->GetMgr(), 1, 1, 1, 17}}) {
    EXPECT_EQ(c.mgr->CanAccept(skill, 0), c.accept);
    EXPECT_EQ(c.mgr->CheckCell(skill, 0), c.check);
    EXPECT_EQ(c.mgr->CanDrag(c.mgr->GetCellItem(0), 0), c.drag);
    c.mgr->RefreshCells(-1);
    EXPECT_EQ(c.mgr->GetEntryId(0), c.entry0) << "only the extra bar puts the profession's skill in cell 0";
  }
}

// Both eleven-cell bars draw the red tint over an item the bag has run out of, as the
// main bar does.
TEST_F(ExtraShortCutWndTest, AnItemTheBagHasRunOutOfIsTintedRed) {
  const struct {
    int wnd, item, slot;
  } bars[] = {{kBar, 6001, 0}, {kWarSoulBar, 6002, 1}};
  for (const auto& b : bars) {
    SCOPED_TRACE(b.wnd);
    Set("item", std::to_string(b.item) + " 药水 2 3 icon=82 stack=99");
    auto* target = dynamic_cast<CExtraShortCutWnd*>(At(std::to_string(b.wnd)));
    ASSERT_NE(target, nullptr);
    auto* cell = dynamic_cast<CViewBoxButtonBase*>(At(std::to_string(b.wnd) + "/2"));
    ASSERT_NE(cell, nullptr);
    auto corner = [&] { return ErasedCorner(cell); };
    target->GetMgr()->SetEntry(2, 1, b.item);
    target->GetMgr()->RefreshCells(2);
    const uint16_t none = corner();
    EXPECT_NE(none, 0) << "red over the black icon";
    EXPECT_EQ(none & 0x07E0, 0) << "red has no green";
    Set("bag", std::to_string(b.slot) + " " + std::to_string(b.item) + " 3");
    target->GetMgr()->RefreshCells(2);
    EXPECT_EQ(corner(), 0) << "three in the bag: the icon alone";
  }
}

}  // namespace

TEST_F(ExtraShortCutWndTest, ARefusedBagRegistrationIsStillUnregisteredOnHide) {
  m_host->m_registry.m_refused.insert(1);
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(kBar, CExtraShortCutWnd::EVENT_ENTER_GAME, 0, 0);
  m_vaskel->ShowWnd(kBar, 0);
  m_host->m_registry.m_refused.clear();
  std::vector<std::string> bag = Records("registry", "update 0x0001 7 object");
  EXPECT_EQ(bag, (std::vector<std::string>{"unregister update 0x0001 7 object",
                                            "register update 0x0001 7 object CMainWnd::RegPackageUpdate refused",
                                            "unregister update 0x0001 7 object"}));
}

// Destroying a bar whose observers were stopped at its hide takes nothing more back; one
// destroyed while it observes takes its listeners with it.
TEST_F(ExtraShortCutWndTest, ABarTakesBackAtDestructionOnlyWhatItStillObserves) {
  struct Row {
    int wndId;
    bool hiddenFirst;
  } rows[] = {{kBar, true}, {kWarSoulBar, true}, {kBar, false}, {kWarSoulBar, false}};
  for (const Row& r : rows) {
    ASSERT_NE(At(std::to_string(r.wndId)), nullptr);
    m_vaskel->SendEvent(r.wndId, CExtraShortCutWnd::EVENT_ENTER_GAME, 0, 0);
    m_vaskel->ShowWnd(r.wndId, 5);
    if (r.hiddenFirst) m_vaskel->ShowWnd(r.wndId, 0);
    m_host->m_trace.Clear();
    m_vaskel->DestroyWnd(r.wndId);
    const std::vector<std::string> removals = Records("registry", "unregister");
    if (r.hiddenFirst) {
      EXPECT_EQ(removals, std::vector<std::string>{}) << r.wndId << ": stopped at its hide";
    } else {
      EXPECT_TRUE(HasRecord("registry", "unregister update 0x0001 7 object")) << r.wndId;
      EXPECT_FALSE(removals.empty()) << r.wndId;
    }
  }
}

// The extra bar withdraws its show event when it goes; the war-soul bar leaves it.
TEST_F(ExtraShortCutWndTest, OnlyTheExtraBarWithdrawsItsShowEventWhenItGoes) {
  for (int wndId : {kBar, kWarSoulBar}) {
    ASSERT_NE(At(std::to_string(wndId)), nullptr);
    m_host->m_trace.Clear();
    m_vaskel->DestroyWnd(wndId);
    EXPECT_EQ(Records("showevent").size(), wndId == kBar ? 1u : 0u) << wndId;
  }
}

// A bar whose layout lacks its mark cannot be made; the extra bar still withdraws its show
// event when it goes, the war-soul bar withdraws none.
TEST_F(ExtraShortCutWndTest, ABarThatCouldNotBeMadeWithdrawsOnlyTheExtraBarsShowEvent) {
  struct Row {
    int wndId;
    std::vector<std::string> expected;
  } rows[] = {{kBar, {"off 115"}}, {kWarSoulBar, {}}};
  for (const Row& r : rows) {
    IResObject* shipped = dynamic_cast<CVaskel*>(m_vaskel)->GetResScript()->GetObjectByID(r.wndId);
    ASSERT_NE(shipped, nullptr) << r.wndId;
    CLayoutWithoutChild layout(shipped, CExtraShortCutWnd::CHILD_MARK);
    CExtraShortCutWnd* wnd = r.wndId == kBar ? new CExtraShortCutWnd : new CMainAnimBarWnd;
    const int made = r.wndId == kBar ? wnd->Create(Helper(), Desktop(), &layout, r.wndId)
                                     : static_cast<CMainAnimBarWnd*>(wnd)->Create(Helper(), Desktop(), &layout, r.wndId);
    ASSERT_EQ(made, 0) << r.wndId;
    ClearTrace();
    wnd->Release();
    EXPECT_EQ(Records("showevent"), r.expected) << r.wndId;
  }
}
