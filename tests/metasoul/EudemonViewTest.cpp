// The eudemon info page (362) and the shared eudemon helpers as the host sees them: the
// rows and totals, the lowest quality and its pictures, the star lord's name, the
// tooltips, the NPC's reach and the grouped money texts.
#include <gtest/gtest.h>

#include <climits>

#include "controls/AnimateX.h"

#include <string>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/Vaskel.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "metasoul/EudemonViewWnd.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "skills/bloodline/CharacterTabWnd.h"
#include "tests/metasoul/EudemonFixture.h"

namespace {

constexpr int kRingCellChild = 1, kPortraitChild = 25;

void ShowEudemonPage(IVaskel* vaskel) {
  ASSERT_NE(vaskel->CreateWnd(WND_CHARACTER_TAB), nullptr);
  vaskel->SendEvent(WND_CHARACTER_TAB, CCharacterTabWnd::WE_CHARACTERTAB_1001, 0, 0);
}

class EudemonViewTest : public EudemonTest {
 protected:
  void SetUp() override {
    EudemonTest::SetUp();
    view = dynamic_cast<CEudemonViewWnd*>(m_vaskel->CreateWnd(WND_EUDEMON_VIEW));
    ASSERT_NE(view, nullptr);
  }
  std::string Picture(XWindow* w) { return CImageLoader::GetInstance()->GetPath(w->GetBitmap()); }
  std::string Portrait() {
    auto* cell = dynamic_cast<CViewBoxButtonBase*>(At("362/" + std::to_string(kPortraitChild)));
    return cell->IsVisible() ? CImageLoader::GetInstance()->GetPath(cell->GetBitmapUp()) : "hidden";
  }
  std::string Row(int r) { return Text("362/" + std::to_string(4 + r)); }
  // As the client shows the page: through its tab strip, which shows it and then tells it.
  void Show() { ShowEudemonPage(m_vaskel); }
  // The pointer moved by the host onto the centre of a child: the system tooltip's
  // text, empty when hidden.
  std::string TipOver(int child) {
    RECT r;
    At("362/" + std::to_string(child))->GetWindowRect(&r);
    m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    XToolTip* tip = Desktop()->GetSysToolTip();
    return tip && tip->IsVisible() ? tip->GetShownText() : "";
  }
  // The full set: seven skills of the qualities, a star ring of quality ring.
  void FullSet(const int qualities[7], int ring) {
    for (int cell = 1; cell <= 7; ++cell) {
      Set("eudemon.skilldef", std::to_string(10 + cell) + " quality=" + std::to_string(qualities[cell - 1]));
      Worn(cell, 10 + cell);
    }
    Set("eudemon.starring", "7100 quality=" + std::to_string(ring) + " bound=901,902,903,904,905 name=本命");
    Ring();
  }

  CEudemonViewWnd* view = nullptr;
};

TEST_F(EudemonViewTest, NoEudemonShowsItsLabelZerosAndNoCells) {
  Level(0);
  Show();
  EXPECT_EQ(Row(0), "守护神等级：你未拥有守护神");
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(14), "暗防：0");
  EXPECT_EQ(Picture(At("362/0")), "Eudemon\\bg3.bmp");
  EXPECT_FALSE(At("362/" + std::to_string(kRingCellChild))->IsVisible());
  EXPECT_EQ(TipOver(20), "") << "no tooltips without a eudemon";
}

// Both eudemon views do without their cells, the portrait among them: a layout without
// it still makes each window, which shows; the other player's view without its close
// button makes none.
TEST_F(EudemonTest, EudemonViewsAreMadeWithoutTheirPortraitCellButNotWithoutAButton) {
  const struct {
    int wnd;
    const char *from, *to;
    bool made;
  } cases[] = {{WND_EUDEMON_VIEW, "ItemViewBox 25 \"Cell25\"", "XWindow 25 \"Cell25\"", true},
               {WND_EUDEMON_VIEW_OTHER, "ItemViewBox 9 \"Portrait\"", "XWindow 9 \"Portrait\"", true},
               {WND_EUDEMON_VIEW_OTHER, "XButton 22 \"Close\"", "XLabel 22 \"Close\"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    ASSERT_TRUE(RestartWithLayout([this] { EudemonTest::SetUp(); }, c.from, c.to));
    Level(0);
    ASSERT_EQ(m_vaskel->CreateWnd(c.wnd) != nullptr, c.made);
    if (!c.made) continue;
    if (c.wnd == WND_EUDEMON_VIEW)
      ShowEudemonPage(m_vaskel);
    else
      m_vaskel->ShowWnd(c.wnd, SHOW_MODE_SHOW);
    EXPECT_EQ(m_vaskel->IsWndVisible(c.wnd), 1);
    if (c.wnd == WND_EUDEMON_VIEW) {
      EXPECT_EQ(Text("362/4"), "守护神等级：你未拥有守护神");
    }
  }
}

TEST_F(EudemonViewTest, EveryRefreshBindsTheContainerAndAttachesThePage) {
  Level(3);
  Worn(1, 11);
  Show();
  CStandInContainer& container = m_host->m_gameState.m_eudemonEquip.m_cells;
  EXPECT_EQ(container.m_windows, std::vector<int>{WND_EUDEMON_VIEW});
  // The host lets the page go; the next refresh, of an actor update or of event 10003,
  // attaches it again.
  container.DetachWindow(WND_EUDEMON_VIEW);
  m_vaskel->SendEvent(WND_EUDEMON_VIEW, 10003, 0, 0);
  EXPECT_EQ(container.m_windows, std::vector<int>{WND_EUDEMON_VIEW});
  m_vaskel->ShowWnd(WND_EUDEMON_VIEW, SHOW_MODE_HIDE);
  EXPECT_TRUE(container.m_windows.empty());
}

// The page reads the eudemon only while it is visible: the manager tells it before it
// shows it, so a show by id alone binds nothing until an actor update or event 10003.
TEST_F(EudemonViewTest, AShowByIdAloneReadsNothingUntilTheNextUpdate) {
  Level(3);
  Worn(1, 11);
  CStandInContainer& container = m_host->m_gameState.m_eudemonEquip.m_cells;
  m_vaskel->ShowWnd(WND_EUDEMON_VIEW, SHOW_MODE_SHOW);
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_EUDEMON_VIEW), 1);
  EXPECT_TRUE(container.m_windows.empty()) << "no container bound at the show";
  EXPECT_EQ(Row(0), "") << "the rows are not read at the show";
  m_vaskel->SendEvent(WND_EUDEMON_VIEW, 10003, 0, 0);
  EXPECT_EQ(container.m_windows, std::vector<int>{WND_EUDEMON_VIEW});
  EXPECT_EQ(Row(0), "守护神等级：3");
}

TEST_F(EudemonViewTest, TotalsAddCompositeIdsAndIgnoreNegativeValues) {
  Level(3, 150);
  Set("eudemon.level", "3 100 defence=-5");
  Set("eudemon.level", "4 300");
  // Attribute 1 adds to id 26, every elemental defence; grade 2's bonus is 5.
  Set("eudemon.attrdef", "1 attr=26 bonus=0,5,0,0,0,0,0");
  Set("eudemon.attrdef", "2 attr=6");
  Set("eudemon.skilldef", "11 quality=2 attrs=1,2,0,0,0");
  Worn(1, 11, 2, "35,-3,0,0,0");
  Show();
  EXPECT_EQ(Row(0), "守护神等级：3");
  EXPECT_EQ(Row(2), "守护神默契值：150");
  EXPECT_EQ(Row(3), "下一级所需默契值：300");
  EXPECT_EQ(Row(4), "可用默契值：50");
  for (int r = 11; r <= 14; ++r) EXPECT_EQ(Row(r).substr(Row(r).size() - 2), "40") << Row(r);
  EXPECT_EQ(Row(11), "火防：40");
  EXPECT_EQ(Row(5), "物理攻击：0") << "a negative item value adds nothing";
  EXPECT_EQ(Row(10), "物理防御：0") << "a negative defence bonus adds nothing";
  EXPECT_EQ(Row(1), "附身星君：");
}

TEST_F(EudemonViewTest, AnEffectIdAddsItsAmountAsItStandsEvenBelowZero) {
  Level(3);
  Set("eudemon.attrdef", "3 attr=297");
  Set("eudemon.skilldef", "11 quality=2 attrs=3,3,0,0,0");
  Set("skilleffect", "77 24 -4");  // defences, lowered
  Set("skilleffect", "78 6 9");    // both attacks
  Worn(1, 11, 2, "77,78,0,0,0");
  Show();
  EXPECT_EQ(Row(10), "物理防御：-4");
  EXPECT_EQ(Row(14), "暗防：-4");
  EXPECT_EQ(Row(5), "物理攻击：9");
  EXPECT_EQ(Row(6), "法术攻击：9");
}

TEST_F(EudemonViewTest, TheQualityEffectOpensItsQualitysFileAndLoopsItsFortyFrames) {
  // Without the other quality-3 pack only the info window's own one can play.
  RemoveWorkFile("Data/pic/Eudemon/359.mfp");
  Level(9);
  const int qualities[7] = {3, 3, 3, 3, 3, 3, 3};
  FullSet(qualities, 3);
  Show();
  auto* quality = dynamic_cast<WndCAnimateX*>(At("362/30"));
  ASSERT_NE(quality, nullptr);
  EXPECT_TRUE(quality->IsVisible());
  EXPECT_TRUE(quality->IsPlaying());
  ASSERT_EQ(quality->GetSegmentCount(), 1);
  EXPECT_EQ(quality->GetSegment(0).start, 1);
  EXPECT_EQ(quality->GetSegment(0).end, 40);
  EXPECT_EQ(quality->GetSegment(0).mode, 1);
  EXPECT_EQ(quality->GetDelay(), 80);
  for (const std::string& t : Records("timer")) EXPECT_EQ(t.find("set 0 0 "), std::string::npos) << t;
}

TEST_F(EudemonViewTest, TheLowestQualityChoosesPortraitBackgroundAndBoundEffect) {
  Level(9);
  Set("eudemon.attrdef", "1 attr=6");
  Set("skilleffect", "903 6 70");  // the bound skill at quality 3: physical attack
  Set("skilltext", "903 本命三");
  const int qualities[7] = {0, 3, 3, 3, 3, 3, 3};
  FullSet(qualities, 3);
  Show();
  // A quality-0 piece does not stay the lowest once a later piece has a quality.
  EXPECT_EQ(view->LowestQuality(), 3);
  EXPECT_EQ(Picture(At("362/0")), "Eudemon\\bg4.bmp");
  EXPECT_NE(Portrait().find("Eudemon\\3.tga"), std::string::npos) << Portrait();
  EXPECT_EQ(Row(5), "物理攻击：70");
  EXPECT_EQ(Row(1), "附身星君：星君");
  const std::string tip = TipOver(kPortraitChild);
  EXPECT_NE(tip.find("本命三"), std::string::npos) << tip;
  EXPECT_NE(tip.find("该技能已经是最高品质了"), std::string::npos) << tip;
  EXPECT_EQ(tip.find("下个品质"), std::string::npos) << tip;

  // One skill taken off: the set is not complete and the bound effect not counted.
  Set("eudemon.cell", "7 7001 0");
  m_vaskel->SendEvent(WND_EUDEMON_VIEW, CEudemonViewWnd::EVENT_REFRESH, 0, 0);
  EXPECT_EQ(Picture(At("362/0")), "Eudemon\\bg2.bmp");
  EXPECT_NE(Portrait().find("Eudemon\\3_L.tga"), std::string::npos) << Portrait();
  EXPECT_EQ(Row(5), "物理攻击：0");
  EXPECT_NE(TipOver(kPortraitChild).find("本技能只有在7个守护神技能全部装配的情况下才能激活"), std::string::npos);
}

TEST_F(EudemonViewTest, TheNextQualityIsOfferedOnlyUpToTheTopQuality) {
  Level(9);
  Set("skilltext", "902 本命二");
  Set("skilltext", "903 本命三");
  const int lower[7] = {2, 3, 3, 4, 5, 5, 5};
  FullSet(lower, 4);
  Show();
  std::string tip = TipOver(kPortraitChild);
  EXPECT_NE(tip.find("下个品质"), std::string::npos) << tip;
  EXPECT_NE(tip.find("本命三"), std::string::npos) << tip;
  EXPECT_NE(tip.find("该技能最高可以提升到大红品质"), std::string::npos) << tip;
  // A star ring above the top quality: nothing past quality 5 is read.
  const int top[7] = {5, 5, 5, 5, 5, 5, 5};
  FullSet(top, 6);
  m_vaskel->SendEvent(WND_EUDEMON_VIEW, CEudemonViewWnd::EVENT_REFRESH, 0, 0);
  tip = TipOver(kPortraitChild);
  EXPECT_EQ(tip.find("下个品质"), std::string::npos) << tip;
}

TEST_F(EudemonViewTest, TheStarLordEndsAtAWholeCharacter) {
  Level(1);
  Set("eudemon.starring", "7100 quality=1");
  Ring(7100, "a星君");
  Show();
  EXPECT_EQ(Row(1), "附身星君：a星");
}

TEST_F(EudemonViewTest, EmptyCellsAndTheCriticalAreaExplainThemselves) {
  Level(3);
  Set("eudemon.attrdef", "1 attr=300");
  Set("eudemon.skilldef", "11 quality=1 attrs=1,0,0,0,0");
  Worn(1, 11, 1, "125,0,0,0,0");
  Show();
  EXPECT_EQ(TipOver(kRingCellChild), "可以为守护神装备各种星环");
  EXPECT_EQ(TipOver(21), "通过技能领悟获得的守护神技能") << "cell 4 opens at level 3";
  EXPECT_EQ(TipOver(kPortraitChild), "装备星环后获得星环附带的本命技能");
  EXPECT_NE(TipOver(20).find("降低被致命一击率：1.3%"), std::string::npos);
}

TEST(EudemonTexts, CriticalChanceRoundsHalfUpToOneDecimal) {
  EXPECT_EQ(FormatCriticalChance(125), "1.3%");
  EXPECT_EQ(FormatCriticalChance(124), "1.2%");
  EXPECT_EQ(FormatCriticalChance(0), "0.0%");
  EXPECT_EQ(FormatCriticalChance(INT_MAX), "21474836.5%");
}

TEST_F(EudemonViewTest, LevelAndTacitAtTheIntLimitsShowWithoutWrapping) {
  Set("eudemon.level", "2147483647 1");
  Level(INT_MAX, INT_MIN);
  Worn(1, 11);
  Show();
  EXPECT_EQ(Row(0), "守护神等级：2147483647");
  EXPECT_EQ(Row(3), "下一级所需默契值：0") << "no level after the top one";
  EXPECT_EQ(Row(4), "可用默契值：-2147483648");
  Set("eudemon.level", "2147483647 -5");
  Level(INT_MAX, INT_MAX);
  m_vaskel->SendEvent(WND_EUDEMON_VIEW, 10003, 0, 0);
  EXPECT_EQ(Row(4), "可用默契值：2147483647");
}

TEST(EudemonTexts, EmptySkillCellsNameTheLevelTheyOpenAt) {
  EXPECT_EQ(EudemonEmptySkillTip(5, 3), "该技能栏在守护神等级达到5级开启");
  EXPECT_EQ(EudemonEmptySkillTip(7, 9), "通过技能领悟获得的守护神技能");
  EXPECT_EQ(EudemonOpenCells(2), 4);
  EXPECT_EQ(EudemonOpenCells(9), 8);
}

TEST(EudemonTexts, GroupedNumbersSeparateThousandsFromTheRight) {
  struct {
    int value;
    const char* text;
  } cases[] = {{1000, "1,000"}, {1000000, "1,000,000"}, {2147483647, "2,147,483,647"}, {999, "999"},
               {1005, "1,005"}, {-5000, "-5000"}};
  for (const auto& c : cases) {
    char out[32];
    FormatGroupedNumber(c.value, out);
    EXPECT_STREQ(out, c.text) << c.value;
  }
}

TEST_F(EudemonViewTest, TheNpcIsReachedWithinTenCellsOnMapNine) {
  struct {
    const char* map;
    const char* pos;
    bool near;
  } cases[] = {{"9", "170 525", true}, {"9", "169 515", false}, {"9", "180 526", false}, {"8", "180 515", false}};
  for (const auto& c : cases) {
    Set("player.map", c.map);
    Set("player.pos", c.pos);
    const size_t before = Records("sysmsg").size();
    EXPECT_EQ(IsNearEudemonNpc(), c.near) << c.map << " " << c.pos;
    EXPECT_EQ(Records("sysmsg").size() - before, c.near ? 0u : 1u);
    if (!c.near) {
      EXPECT_EQ(Records("sysmsg").back(), "您离NPC的距离太远了，请走近一点再操作吧");
    }
  }
}

}  // namespace
