// The official-seal windows: refine (1000038), inlay (1000039), extraction (1000053),
// smelting (1000052) and repair (1000040), as the host sees them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ItemTipViewBoxMgr.h"
#include "controls/ItemViewBoxMgr.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "equipcraft/ChopCraftWnd.h"
#include "equipcraft/ChopXiangQianWnd.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "platform/host/StandInGameState.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32.h"
#include "tests/equipcraft/CraftTestSupport.h"
#include "tests/support/ModuleFixture.h"

namespace {

// GetForeColor() is compared with these packed u16 pixel values, so both colours go through WPixel
// instead of being written as plain RGB.
const u16 kGreen = WPixel(0, 255, 0).value;
const u16 kRed = WPixel(255, 0, 0).value;

class SealCraftTest : public CraftWndTest {
 protected:
  // The order matters: Start() brings the module up before any fixture data is set, and window 10
  // has to exist before a test can click "10/1" or "10/2". Item 7001 is the seal, of kind 1 and
  // subtype 35; 501 and 502 serve as materials.
  void SetUp() override {
    CraftWndTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("attr.6", "1");
    Set("item", "7001 官印 1 35");
    Set("item", "501 玄铁 3 0 icon=5");
    Set("item", "502 铜锭 3 0 icon=6");
    Set("equip", "7001");
    m_vaskel->CreateWnd(10);  // the message box
  }
  bool Visible(const std::string& path) { return At(path)->IsVisible() != 0; }
  int BoundWindow(int skill) {
    IWorkSkill* ws = GetWorkSkill(u8(skill));
    auto* c = ws ? dynamic_cast<CStandInContainer*>(ws->GetContainer()) : nullptr;
    return c ? c->GetWindowId() : -1;
  }
  // The seal 0x200000001 at that level in cell 0 of the work skill.
  void PutSeal(int skill, int level, const std::string& extra = "") {
    // The extra text is glued straight onto "type=7001", so it must begin with a space, as in "
    // attr.7=200". The helper only changes host data; a test still has to announce the cell, with
    // Cells() or an event, before it expects the window to show the new seal.
    Set("object", "0x200000001 4 type=7001" + extra);
    Set("object.item", "0x200000001 level=" + std::to_string(level));
    Set("workskill.cell", std::to_string(skill) + " 0 7001 1 0x200000001");
  }
  // The seal at that level holding inscription 12 (item 8005) in the slots named, as
  // "sealtext.S=12 …".
  void PutInlaidSeal(int skill, int level, const std::string& slots, const std::string& itemExtra = "") {
    Set("item", "8005 旧印文 3 0 icon=77" + itemExtra);
    // Lookup kind 2 goes from the inscription number to its item: number 12 leads to 8005 in the
    // record's first field. SetInscription uses kind 1, which starts from the item type instead.
    Set("record", "GetInlayFeeDef 2 12 " + Record(24, {{0, 8005}}));
    PutSeal(skill, level);
    Set("object.item", "0x200000001 " + slots);
  }
  // The work skill gets its cells before the window is created and shown. In ShowWnd's second
  // argument 5 shows a window and 0 hides it.
  void Open(int wndId, int skill, int cells) {
    Set("workskill", std::to_string(skill) + " cells=" + std::to_string(cells));
    m_vaskel->CreateWnd(wndId);
    m_vaskel->ShowWnd(wndId, 5);
  }
};

// ---- Shared rules ---------------------------------------------------------------------------

// The cells are looked up where they are used: a layout short of one still makes each
// window, whose other cells work as ever; without a button the window calls through it
// makes none.
TEST_F(SealCraftTest, LayoutsWithoutACellStillMakeTheWindowsButNotWithoutAButton) {
  // Each edit swaps the control's class but keeps its number and name, so the other children stay
  // where they were. The inlaidCell column differs because slot 0 is child 2 in the inlay window
  // and child 1 in the extraction window.
  const struct {
    int wnd, skill, cells;
    const char *from, *to;
    bool made;
    int inlaidCell;  // a slot cell that shows slot 0's inlaid inscription; 0: not looked at
  } cases[] = {
      {WND_CHOP_JINGLIAN, 78, 7, "ItemViewBox 8 \"MoneyHint\"", "XWindow 8 \"MoneyHint\"", true, 0},
      {WND_CHOP_XIANGQIAN, 79, 6, "ItemViewBox 11 \"Slot5\"", "XWindow 11 \"Slot5\"", true, 2},
      {WND_CHOP_ZHAIQU, 84, 6, "ItemViewBox 5 \"Slot5\"", "XWindow 5 \"Slot5\"", true, 1},
      {WND_CHOP_SKILL_ITEM_MERGE, 83, 4, "ItemViewBox 15 \"Cell3\"", "XButton 15 \"Cell3\"", true, 0},
      {WND_CHOP_JINGLIAN, 78, 7, "XButton 2 \"Refine\"", "XLabel 2 \"Refine\"", false, 0},
      {WND_CHOP_XIANGQIAN, 79, 6, "XButton 9 \"Inlay\"", "XLabel 9 \"Inlay\"", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // A layout edit needs a restart, and the restart runs the set-up again through the lambda.
    // Whatever a test set before this call has to be set again after it.
    ASSERT_TRUE(RestartWithLayout([this] { SealCraftTest::SetUp(); }, c.from, c.to));
    Set("workskill", std::to_string(c.skill) + " cells=" + std::to_string(c.cells));
    ASSERT_EQ(m_vaskel->CreateWnd(c.wnd) != nullptr, c.made);
    if (!c.made) continue;
    m_vaskel->ShowWnd(c.wnd, 5);
    EXPECT_EQ(m_vaskel->IsWndVisible(c.wnd), 1);
    // The highest level opens every slot, the missing cell's among them.
    PutInlaidSeal(c.skill, 151, "sealtext.0=12 sealtext.4=12");
    // Announcing the seal makes the window go through its slots, the one without a cell included.
    // Staying visible afterwards shows that the gap did not stop it.
    Cells(c.wnd, {0});
    EXPECT_EQ(m_vaskel->IsWndVisible(c.wnd), 1);
    if (c.inlaidCell) {
      EXPECT_EQ(static_cast<XButton*>(At(std::to_string(c.wnd) + "/" + std::to_string(c.inlaidCell)))->GetBitmapUp(),
                GetItemIcon(8005));
    }
  }
}

TEST_F(SealCraftTest, OfficialSilverAndCopperTogetherPayTheCost) {
  Set("attr.1098", "30");
  Set("attr.1071", "70");
  // 30 silver and 70 copper make exactly 100: a cost equal to the sum is still affordable, and 101
  // is the first that is not.
  EXPECT_TRUE(CChopCraftWnd::CanAffordSealCraft(100));
  EXPECT_FALSE(CChopCraftWnd::CanAffordSealCraft(101));
}

TEST_F(SealCraftTest, ShowBindsTheContainerAndTheBagUnderTheTagAndHideUndoesBoth) {
  Open(WND_CHOP_JINGLIAN, 78, 7);
  std::vector<std::string> shown = m_host->m_registry.Describe();
  int tagged = 0;
  // The comparison yields 0 or 1, so the sum is the number of registrations that carry the
  // window's tag. More than one would mean that showing registered it twice.
  for (const std::string& r : shown) tagged += r.find("CChopJingLianWnd") != std::string::npos;
  EXPECT_EQ(tagged, 1);
  m_vaskel->ShowWnd(WND_CHOP_JINGLIAN, 0);
  for (const std::string& r : m_host->m_registry.Describe()) EXPECT_EQ(r.find("CChopJingLianWnd"), std::string::npos) << r;
  // Hidden, a bag change reaches nothing: the material counts stay empty.
  PutSeal(78, 50);
  Set("bag", "0 501 4");
  EXPECT_FALSE(Visible(std::to_string(WND_CHOP_JINGLIAN) + "/14"));
}

// ---- Refine ---------------------------------------------------------------------------------

class SealRefineTest : public SealCraftTest {
 protected:
  // Multiple m's rate and materials {type, alt, count}; the cost.
  std::string RefineRecord(u32 cost, std::initializer_list<std::pair<int, u32>> rates,
                           std::initializer_list<std::pair<int, u32>> extra = {}) {
    // The record is 252 bytes: a 12-byte head with the cost at byte 4, then four blocks of 60
    // bytes, one for each multiple. So m runs from 0 to 3; 12 + 60 * 4 is already the end of the
    // record.
    std::string hex = Record(252, {{4, cost}});
    // Positions are bytes while the string is hex, two digits a byte, hence the doubling and the 8
    // digits for a 32-bit value. The rate of multiple 3 is at byte 12 + 180 = 192, which is digit
    // 384.
    for (const auto& [m, rate] : rates) hex.replace(size_t(12 + 60 * m) * 2, 8, U32(rate));
    for (const auto& [at, v] : extra) hex.replace(size_t(at) * 2, 8, U32(v));
    return hex;
  }
  // Material 0 of multiple m.
  static int MaterialAt(int m) { return 12 + 60 * m + 12; }
  // The refine record must be set before this call, because the window reads it when cell 0 is
  // announced at the end.
  void ShowSeal(int level = 50) {
    Open(WND_CHOP_JINGLIAN, 78, 7);
    PutSeal(78, level);
    Cells(WND_CHOP_JINGLIAN, {0});
  }
  std::string P(int child) { return std::to_string(WND_CHOP_JINGLIAN) + "/" + std::to_string(child); }
};

TEST_F(SealRefineTest, RatesCaptionTheOfferedMultiplesAndTheFourthIsTheDefault) {
  // Rates are in hundredths of a percent and the fraction is cut: 8550 shows as 85%. They are not
  // capped at 100, so 12000 shows as 120%. Boxes 9 to 12 stand for multiples 0 to 3, and a rate of
  // 0 hides its box.
  Set("record", "GetChopRefineDef 1 50 " + RefineRecord(100, {{0, 8550}, {1, 5000}, {2, 0}, {3, 12000}}));
  ShowSeal();
  EXPECT_EQ(Text(P(9)), "85%");
  EXPECT_EQ(Text(P(10)), "50%");
  EXPECT_FALSE(Visible(P(11)));
  EXPECT_FALSE(Visible(P(12)));
  // With no box ticked the summary uses multiple 3, even though its own box 12 is hidden. Ticking
  // box 9 then moves the summary to multiple 0.
  EXPECT_EQ(Text(P(13)), "成功率:120%");
  EXPECT_FALSE(Visible(P(19)));
  Click(P(9));
  EXPECT_EQ(Text(P(13)), "成功率:85%");
}

TEST_F(SealRefineTest, MaterialAndMoneyCountsAreCappedAndColoured) {
  const int mat = MaterialAt(3);
  struct Case {
    int bag, need;
    u32 silver, copper;
    const char* material;
    const char* money;
    bool enough;
  } cases[] = {
      {1200, 5, 100, 50, "999/5", "100/100", true},
      {2, 5, 30, 30, "2/5", "60/100", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    Set("bag", "0 501 " + std::to_string(c.bag));
    Set("attr.1098", std::to_string(c.silver));
    Set("attr.1071", std::to_string(c.copper));
    Set("record", "GetChopRefineDef 1 50 " +
                      RefineRecord(100, {{3, 5000}}, {{mat, 501}, {mat + 8, u32(c.need)}}));
    // Bag, money and record are all in place before the seal is shown, because the labels are
    // filled when its cell is announced.
    ShowSeal();
    EXPECT_EQ(Text(P(14)), c.material);
    EXPECT_EQ(At(P(14))->GetForeColor(), c.enough ? kGreen : kRed);
    EXPECT_EQ(Text(P(18)), c.money);
    EXPECT_EQ(At(P(18))->GetForeColor(), c.enough ? kGreen : kRed);
    EXPECT_FALSE(Visible(P(15)));  // an empty entry hides its label
    // Hiding the window ends the pass, so the next case opens it afresh and cannot pass on labels
    // left from this one.
    m_vaskel->ShowWnd(WND_CHOP_JINGLIAN, 0);
  }
}

TEST_F(SealRefineTest, AlternativeMaterialCountsWithTheFirst) {
  const int mat = MaterialAt(3);
  Set("bag", "0 501 2");
  Set("bag", "1 502 3");
  // Two of 501 and three of its alternative 502 count as one stock of 5 against the 4 needed. The
  // cost is 0, so money plays no part here.
  Set("record", "GetChopRefineDef 1 50 " + RefineRecord(0, {{3, 5000}}, {{mat, 501}, {mat + 4, 502}, {mat + 8, 4}}));
  ShowSeal();
  EXPECT_EQ(Text(P(14)), "5/4");
}

TEST_F(SealRefineTest, RefineRefusalsThenTheRequestWithIdAndMultiple) {
  Set("record", "GetChopRefineDef 1 50 " + RefineRecord(0, {{0, 2500}, {1, 5000}}));
  // The checks come in a fixed order: a seal in the cell, its object in the table, then one
  // multiple chosen. Each step below removes one obstacle and expects the next message.
  Open(WND_CHOP_JINGLIAN, 78, 7);
  Click(P(2));
  EXPECT_EQ(LastSysMsg(), "请放入官印");
  Set("workskill.cell", "78 0 7001 1 0x200000009");  // an object the table does not know
  Click(P(2));
  EXPECT_EQ(LastSysMsg(), "找不到官印物品");
  PutSeal(78, 50);
  Cells(WND_CHOP_JINGLIAN, {0});
  // Two boxes ticked count as no choice.
  static_cast<XCheckBox*>(At(P(9)))->SetCheck(1);
  static_cast<XCheckBox*>(At(P(10)))->SetCheck(1);
  Click(P(2));
  EXPECT_EQ(LastSysMsg(), "请选择倍数");
  // Records("workskill") is asked first because there may be no entry yet, in which case
  // LastRequest() would have nothing to look at.
  EXPECT_TRUE(Records("workskill").empty() || LastRequest().find("request") == std::string::npos);
  Click(P(10));  // turned off: still no choice
  Click(P(10));
  Click(P(2));
  // The bytes are little-endian: 01000000 02000000 is the 64-bit id 0x200000001, and the next
  // 01000000 is multiple 1, the one that belongs to box 10. Four zero bytes follow.
  EXPECT_EQ(LastRequest(), "78 request 01000000020000000100000000000000");
}

TEST_F(SealRefineTest, LevelsFromOneSixtyLeaveTheWorkSkill) {
  // Both levels have a record with a valid rate, so the boxes that vanish at 160 vanish because of
  // the level and not because a record was not found.
  Set("record", "GetChopRefineDef 1 159 " + RefineRecord(0, {{0, 2500}}));
  Set("record", "GetChopRefineDef 1 160 " + RefineRecord(0, {{0, 2500}}));
  ShowSeal(159);
  EXPECT_EQ(Text(P(9)), "25%");
  EXPECT_EQ(BoundWindow(78), WND_CHOP_JINGLIAN);
  PutSeal(78, 160);
  Cells(WND_CHOP_JINGLIAN, {0});
  EXPECT_FALSE(Visible(P(9)));
  // At 160 the container is unbound and reports window 0, whereas at 159 it still named the refine
  // window.
  EXPECT_EQ(BoundWindow(78), 0);
}

TEST_F(SealRefineTest, PlusTwoAnswerAsksDisablesRefineAndPlaysTheEffect) {
  Set("record", "GetChopRefineDef 1 50 " + RefineRecord(0, {{0, 2500}}));
  ShowSeal();
  std::vector<u8> answer(176, 0);
  // Byte 2 is set in every answer this test sends; byte 4 decides about the +2. With byte 4 at 0
  // the window refreshes without asking, and with 1 it opens the message box.
  answer[2] = 1;
  m_vaskel->SendEvent(WND_CHOP_JINGLIAN, 107, int(intptr_t(answer.data())), int(answer.size()));
  EXPECT_TRUE(Records("msgbox").empty());  // u8 0: a plain refresh
  EXPECT_EQ(At(P(2))->IsEnabled(), 1);
  answer[4] = 1;
  // Shorter than its 176 bytes: refreshed, not read.
  m_vaskel->SendEvent(WND_CHOP_JINGLIAN, 107, int(intptr_t(answer.data())), 175);
  EXPECT_TRUE(Records("msgbox").empty());
  m_vaskel->SendEvent(WND_CHOP_JINGLIAN, 107, int(intptr_t(answer.data())), int(answer.size()));
  EXPECT_TRUE(HasRecord("msgbox", "恭喜你鸿运当头！本次精炼获得了+2效果！"));
  // Refine stays off while the question is open, so no second request can go out before the box is
  // answered. Button 1 of the box turns it on again.
  EXPECT_EQ(At(P(2))->IsEnabled(), 0);
  EXPECT_TRUE(Visible(P(20)));
  Click("10/2");  // the box has one button: another answer leaves the button off
  Click("10/1");
  EXPECT_EQ(At(P(2))->IsEnabled(), 1);
}

// The tooltips beside the mouse: over the money hint its text, over a material its item
// description, over the preview of a seal at parameter 200 the refusal; a layout without
// the money-hint cell shows none of them.
TEST_F(SealRefineTest, TooltipsBesideTheMouseAndNoneWithoutTheMoneyHintCell) {
  const int mat = MaterialAt(3);
  const std::string record = "GetChopRefineDef 1 50 " + RefineRecord(100, {{3, 5000}}, {{mat, 501}, {mat + 8, 5}});
  // The mouse move goes through the host to the middle of the control, so the control under the
  // pointer is found the way it is for real input. The window must already be shown and laid out
  // for its rectangle to mean anything.
  auto hover = [this](const std::string& path) {
    RECT r;
    At(path)->GetWindowRect(&r);
    m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  };
  const std::string materialTip = CItemTipViewBoxMgr::GetItemTipText(501);
  // An empty expected text would match the cleared tooltip below and the case would prove nothing,
  // so the test stops here instead.
  ASSERT_FALSE(materialTip.empty());
  const struct {
    int child;
    std::string tip;
  } cases[] = {
      {8, "优先花费官银，官银不足花费文钱"},
      {3, materialTip},
      {7, "系统设定,当前不显示精炼预览效果"},
  };
  Set("record", record);
  Open(WND_CHOP_JINGLIAN, 78, 7);
  PutSeal(78, 50, " attr.7=200");
  Cells(WND_CHOP_JINGLIAN, {0});
  XToolTip* tip = Desktop()->GetSysToolTip();
  for (const auto& c : cases) {
    // Clearing the tip before each hover keeps the text of the previous control from satisfying
    // the next comparison.
    tip->SetText("");
    hover(P(c.child));
    EXPECT_EQ(tip->GetShownText(), c.tip) << c.child;
  }

  ASSERT_TRUE(RestartWithLayout([this] { SealRefineTest::SetUp(); }, "ItemViewBox 8 \"MoneyHint\"",
                                "XWindow 8 \"MoneyHint\""));
  Set("record", record);
  Open(WND_CHOP_JINGLIAN, 78, 6);
  PutSeal(78, 50, " attr.7=200");
  Cells(WND_CHOP_JINGLIAN, {0});
  // The restart replaced the desktop the earlier pointer came from, so the tooltip has to be
  // fetched again.
  tip = Desktop()->GetSysToolTip();
  for (int child : {3, 7, 8}) {
    tip->SetText("");
    hover(P(child));
    EXPECT_EQ(tip->GetShownText(), "") << child;
  }
}

// The preview is the hub's title whatever its build answered: a build that cannot be made
// leaves the hub with what it holds and the sections added to it, and that is shown.
TEST_F(SealRefineTest, PreviewTipIsTheHubsTitleWhateverItsBuildAnswers) {
  Set("record", "GetChopRefineDef 1 50 " + RefineRecord(100, {{3, 5000}}));
  Open(WND_CHOP_JINGLIAN, 78, 7);
  // Unlike the tooltip test, no attr.7=200 is given here; with it the window would show the
  // refusal text in place of the preview.
  PutSeal(78, 50);
  Cells(WND_CHOP_JINGLIAN, {0});
  RECT r;
  At(P(7))->GetWindowRect(&r);
  auto hover = [&] { m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2)); };
  XToolTip* tip = Desktop()->GetSysToolTip();
  tip->SetText("");
  hover();
  const std::string built = tip->GetShownText();
  ASSERT_FALSE(built.empty());
  auto* dataCenter = m_host->m_pDataCenter;
  m_host->m_pDataCenter = nullptr;  // nothing can be built now
  tip->SetText("");
  hover();
  const std::string unbuilt = tip->GetShownText();
  // The pointer goes back before the expectations, so that neither they nor the teardown run
  // without a data centre.
  m_host->m_pDataCenter = dataCenter;
  EXPECT_FALSE(unbuilt.empty());
  EXPECT_EQ(unbuilt, CToolTipBuilderHub::GetInstance()->GetTitle());
}

TEST_F(SealRefineTest, DestroyedBeforeTheAnswerTheConfirmationReachesNothing) {
  Set("record", "GetChopRefineDef 1 50 " + RefineRecord(0, {{0, 2500}}));
  ShowSeal();
  std::vector<u8> answer(176, 0);
  answer[2] = 1;
  answer[4] = 1;
  m_vaskel->SendEvent(WND_CHOP_JINGLIAN, 107, int(intptr_t(answer.data())), int(answer.size()));
  ASSERT_TRUE(HasRecord("msgbox", "恭喜你鸿运当头！本次精炼获得了+2效果！"));
  // The count is taken while the box is still open. Comparing it after the click shows that the
  // orphaned confirmation sent nothing.
  const size_t sent = Records("sent").size();
  m_vaskel->DestroyWnd(WND_CHOP_JINGLIAN);
  EXPECT_EQ(Desktop()->FindWindowByID(WND_CHOP_JINGLIAN), nullptr);
  Click("10/1");  // under ASan a reached freed window would be reported here
  EXPECT_EQ(Desktop()->FindWindowByID(WND_CHOP_JINGLIAN), nullptr);
  EXPECT_EQ(Records("sent").size(), sent);
}

TEST_F(SealRefineTest, WeeklyBonusOffersTheFirstMultipleAtFullRateUntilAnAnswer) {
  Set("record", "GetChopRefineDef 1 50 " + RefineRecord(0, {{0, 2500}, {1, 5000}}));
  i32 on = 1;
  Open(WND_CHOP_JINGLIAN, 78, 7);
  // Event 108 takes the address of an i32 in its last argument; a 1 there switches the weekly
  // bonus on. It is sent before the seal is placed, so the seal's first display already shows the
  // bonus.
  m_vaskel->SendEvent(WND_CHOP_JINGLIAN, 108, 0, int(intptr_t(&on)));
  EXPECT_TRUE(HasRecord("msgbox", "每周二12:00后首次精炼官印，只需要最少的材料即可达到100%成功率"));
  PutSeal(78, 50);
  Cells(WND_CHOP_JINGLIAN, {0});
  // The record gives multiple 0 a rate of 2500, or 25%, but the bonus shows 100% and takes box 10
  // away. The summary follows multiple 0 and not the usual fourth.
  EXPECT_EQ(Text(P(9)), "100%");
  EXPECT_FALSE(Visible(P(10)));
  EXPECT_EQ(Text(P(13)), "成功率:100%");
  std::vector<u8> answer(176, 0);
  answer[2] = 1;
  // Any complete answer ends the bonus, even one without the +2. Box 10 comes back with its 50%,
  // and multiple 0 falls back to its recorded 25%.
  m_vaskel->SendEvent(WND_CHOP_JINGLIAN, 107, int(intptr_t(answer.data())), int(answer.size()));
  EXPECT_EQ(Text(P(10)), "50%");
  EXPECT_EQ(Text(P(13)), "成功率:25%");  // the box chosen stays chosen
  m_vaskel->SendEvent(WND_CHOP_JINGLIAN, 108, 0, 0);  // no value: nothing read
}

// ---- Inlay ----------------------------------------------------------------------------------

TEST(ChopOpenSlotsTest, LevelsOpenTheSlotsFromElevenOn) {
  // The pairs sit on both sides of the steps: 10 gives 0 and 11 gives 1, 40 gives 1 and 41 gives
  // 2, 150 gives 4 and 151 gives 5. Below 10 the result is -1, not 0, and the inlay window treats
  // the two differently.
  const std::pair<int, int> cases[] = {{9, -1}, {10, 0}, {11, 1}, {40, 1}, {41, 2}, {120, 3}, {150, 4}, {151, 5}};
  for (const auto& [level, slots] : cases) EXPECT_EQ(ChopOpenSlots(level), slots) << level;
}

class SealInlayTest : public SealCraftTest {
 protected:
  std::string P(int child) { return std::to_string(WND_CHOP_XIANGQIAN) + "/" + std::to_string(child); }
  void SetInscription(u64 id, int type, int cell, u32 fee) {
    char obj[32];
    // The cast makes the argument match %llx whatever type u64 is. The longest text is "0x", 16
    // digits and the terminator, 19 characters, so 32 are enough.
    snprintf(obj, sizeof obj, "0x%llx", (unsigned long long)id);
    Set("item", std::to_string(type) + " 印文 3 0 icon=" + std::to_string(type));
    Set("object", std::string(obj) + " 4 type=" + std::to_string(type));
    // Lookup kind 1 starts from the item type and reads the fee at byte 20. The inscription's icon
    // number is also its type, so two inscriptions can be told apart by their pictures.
    Set("record", "GetInlayFeeDef 1 " + std::to_string(type) + " " + Record(24, {{0, u32(type)}, {20, fee}}));
    Set("workskill.cell", "79 " + std::to_string(cell) + " " + std::to_string(type) + " 1 " + obj);
  }
};

TEST_F(SealInlayTest, FeesAddUpAndTheRequestCarriesEveryCell) {
  Open(WND_CHOP_XIANGQIAN, 79, 6);
  PutSeal(79, 50);
  Cells(WND_CHOP_XIANGQIAN, {0});
  EXPECT_FALSE(Visible(P(17)));
  Click(P(9));
  EXPECT_EQ(LastSysMsg(), "请放入印文");
  SetInscription(0x200000002, 8001, 1, 12345);
  Cells(WND_CHOP_XIANGQIAN, {1});
  Click(P(9));
  // The request is six 64-bit ids, one for each cell: the seal 0x200000001, the inscription
  // 0x200000002, and four empty cells as 64 zero digits. Empty cells are sent too, so an id's
  // position tells its slot.
  EXPECT_EQ(LastRequest(), "79 request 01000000020000000200000002000000" + std::string(64, '0'));
  SetInscription(0x200000003, 8002, 3, 100);
  Cells(WND_CHOP_XIANGQIAN, {3});
  // The fees 12345 and 100 add up to 12445, and the three labels split that as 1, 24 and 45: tens
  // of thousands, then hundreds, then the rest.
  EXPECT_EQ(Text(P(6)), "1");
  EXPECT_EQ(Text(P(7)), "24");
  EXPECT_EQ(Text(P(8)), "45");
}

// The hints are only shown and hidden: a layout that ends before them still makes the
// window, which adds up the fees as ever.
TEST_F(SealInlayTest, MadeWithoutItsHints) {
  // The window's layout ends before its hints: they open a window nobody makes.
  ASSERT_TRUE(RestartWithLayout([this] { SealInlayTest::SetUp(); }, "  XLabel 17 \"Hint1\" {",
                                "}\nXGeneralMainWnd 1999999 \"Spare\" {\n  XLabel 0 \"Hint1\" {"));
  ASSERT_NE(m_vaskel->CreateWnd(WND_CHOP_XIANGQIAN), nullptr);
  // Children 0 to 16 remain, which proves the edit really moved the hints out; otherwise the rest
  // of the test would run on the full layout.
  EXPECT_EQ(At(std::to_string(WND_CHOP_XIANGQIAN))->GetChildCount(), 17);
  Open(WND_CHOP_XIANGQIAN, 79, 6);
  PutSeal(79, 50);
  Cells(WND_CHOP_XIANGQIAN, {0});
  SetInscription(0x200000003, 8002, 3, 12345);
  Cells(WND_CHOP_XIANGQIAN, {3});
  EXPECT_EQ(Text(P(6)), "1");
  EXPECT_EQ(Text(P(7)), "23");
  EXPECT_EQ(Text(P(8)), "45");
  m_vaskel->ShowWnd(WND_CHOP_XIANGQIAN, 0);
  // Hiding the window also resets the fee labels, and this must work without the hints.
  EXPECT_EQ(Text(P(6)), "0");
}

// The seal's record is asked only to be there and of kind 1, whatever its first field.
TEST_F(SealInlayTest, ARecordOfKindOneServesWhateverItsIdField) {
  Open(WND_CHOP_XIANGQIAN, 79, 6);
  PutSeal(79, 50);
  m_host->m_gameState.m_dataCenter.AddEquip(7001, 0).id = 0;
  SetInscription(0x200000002, 8001, 1, 345);
  // Only cell 0 is announced, yet the fee of the inscription in cell 1 is counted: the sum is made
  // anew from the cells on each change, so 345 shows as 3 and 45.
  Cells(WND_CHOP_XIANGQIAN, {0});
  EXPECT_EQ(Text(P(7)), "3");
  EXPECT_EQ(Text(P(8)), "45");
  m_host->m_gameState.m_dataCenter.AddEquip(7001, 0).mainType = 2;
  SetInscription(0x200000003, 8002, 2, 100);
  // If the new fee were still added, 345 + 100 = 445 would show a 4 here. The 3 shows that the old
  // labels were left alone.
  Cells(WND_CHOP_XIANGQIAN, {0});
  EXPECT_EQ(Text(P(7)), "3") << "another kind stops before the fee";
}

TEST_F(SealInlayTest, InlaidInscriptionShowsInAnOpenSlotUntilANewOneLiesThere) {
  Open(WND_CHOP_XIANGQIAN, 79, 6);
  PutInlaidSeal(79, 11, "sealtext.0=12 sealtext.1=12");
  Cells(WND_CHOP_XIANGQIAN, {0});
  // Level 11 opens slot 0 only: slot 1's inscription stays behind the blank picture.
  EXPECT_EQ(static_cast<XButton*>(At(P(2)))->GetBitmapUp(), GetItemIcon(8005));
  EXPECT_NE(static_cast<XButton*>(At(P(3)))->GetBitmapUp(), GetItemIcon(8005));
  SetInscription(0x200000002, 8001, 1, 0);
  Cells(WND_CHOP_XIANGQIAN, {1});
  EXPECT_EQ(static_cast<XButton*>(At(P(2)))->GetBitmapUp(), GetItemIcon(8001));
}

TEST_F(SealInlayTest, SealsBelowTenChangeNoSlotAndNoFee) {
  Open(WND_CHOP_XIANGQIAN, 79, 6);
  SetInscription(0x200000002, 8001, 1, 500);
  PutSeal(79, 9);
  // Level 9 gives -1 open slots, and the window stops before the fee, so the 500 of the
  // inscription in cell 1 does not appear.
  Cells(WND_CHOP_XIANGQIAN, {0, 1});
  EXPECT_FALSE(Visible(P(17)));
  EXPECT_EQ(Text(P(8)), "0");
  PutSeal(79, 10);
  Cells(WND_CHOP_XIANGQIAN, {0});
  EXPECT_EQ(Text(P(8)), "0");
  // Level 10 opens no slot either, but its 0 lets the fee be counted: 500 shows as 0, 5 and 0. A
  // check for "no open slots" in place of "-1" would change this.
  EXPECT_EQ(Text(P(7)), "5");
}

// ---- Extraction -----------------------------------------------------------------------------

class SealExtractTest : public SealCraftTest {
 protected:
  std::string P(int child) { return std::to_string(WND_CHOP_ZHAIQU) + "/" + std::to_string(child); }
  // Cell c is child c of the layout.
  void Press(int cell) { Click(P(cell)); }
};

TEST_F(SealExtractTest, MarksPickTheSlotAndCellZeroClearsThem) {
  Open(WND_CHOP_ZHAIQU, 84, 6);
  Click(P(9));
  EXPECT_EQ(LastSysMsg(), "请先将您的官印放入指定位置");
  // The slot is marked and then cleared while no seal is there. Had cell 0 not cleared the mark,
  // the click after the seal arrives would send a request instead of asking for an inscription.
  Press(3);
  Press(0);
  PutSeal(84, 50);
  m_vaskel->SendEvent(WND_CHOP_ZHAIQU, 0, 0, 0);
  Click(P(9));
  EXPECT_EQ(LastSysMsg(), "请先选择想要摘取的印文");
  // An empty slot is still sent: the server judges it.
  Press(3);
  Click(P(9));
  // The request holds the slot counted from 0, while the children count from 1: child 3 goes out
  // as 2.
  EXPECT_EQ(LastRequest(), "84 request 02000000");
}

// The tooltip of an inlaid inscription is its item type's description of no object.
TEST_F(SealExtractTest, SlotTooltipDescribesTheInscriptionsType) {
  Open(WND_CHOP_ZHAIQU, 84, 6);
  PutInlaidSeal(84, 50, "sealtext.1=12", " desc=可熔炼");
  m_vaskel->SendEvent(WND_CHOP_ZHAIQU, 0, 0, 0);
  XToolTip* tip = Desktop()->GetSysToolTip();
  tip->SetText("");
  // Child 2 is slot 1, the one that holds the inscription, and pressing it brings up the tooltip
  // as well as marking it.
  Press(2);
  CItemViewBoxMgr plain;
  const std::string expected = plain.GetTipTextByGuid(8005, 0);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(tip->GetShownText(), expected);
}

TEST_F(SealExtractTest, AnswersCloseOnlyWhenTheExtractionTookPlace) {
  Open(WND_CHOP_ZHAIQU, 84, 6);
  u8 answer[4] = {0, 0, 0, 0};
  m_vaskel->SendEvent(WND_CHOP_ZHAIQU, 107, int(intptr_t(answer)), 4);
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_CHOP_ZHAIQU), 1);
  answer[2] = 1;
  // A length of 2 covers bytes 0 and 1, so the result in byte 2 must not be looked at even though
  // the buffer holds it.
  m_vaskel->SendEvent(WND_CHOP_ZHAIQU, 107, int(intptr_t(answer)), 2);  // too short to hold it
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_CHOP_ZHAIQU), 1);
  m_vaskel->SendEvent(WND_CHOP_ZHAIQU, 107, 0, 0);
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_CHOP_ZHAIQU), 1);
  m_vaskel->SendEvent(WND_CHOP_ZHAIQU, 107, int(intptr_t(answer)), 4);
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_CHOP_ZHAIQU), 0);
}

TEST_F(SealExtractTest, LayoutWithoutAButtonIsLoggedAndNotBuilt) {
  // The module is stopped before the layout is edited, and the new Start() then loads the edited
  // text.
  Stop();
  EditLayout("XButton 9 \"SealExtract\"", "XLabel 9 \"SealExtract\"");
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(m_vaskel->CreateWnd(WND_CHOP_ZHAIQU), nullptr);
  const std::string log = ReadSysLog(*this);
  // The message names the wanted control type as 4, a button, and the one found as 9, a label. The
  // wndIndex of 9 is the child's number and only happens to be the same.
  EXPECT_NE(log.find("error! window sub item type not match, req(4), real(9), wndIndex(9), (ChopZhaiQuWnd,"),
            std::string::npos)
      << log;
}

// ---- Smelting -------------------------------------------------------------------------------

class SealSmeltTest : public SealCraftTest {
 protected:
  void SetUp() override {
    SealCraftTest::SetUp();
    Set("item", "8001 印文 3 0");
    Set("item", "8101 强印文 3 0");
    Set("bag", "1 8001 1 0x200000005");
    // The record puts the inscription's own type at byte 36, the material 501 and its count 3 at
    // bytes 72 and 76, and the resulting item 8101 at byte 112.
    Set("record", "GetSmeltDef 8001 " + Record(120, {{36, 8001}, {72, 501}, {76, 3}, {112, 8101}}));
    Open(WND_CHOP_SKILL_ITEM_MERGE, 83, 4);
  }
  std::string P(int child) { return std::to_string(WND_CHOP_SKILL_ITEM_MERGE) + "/" + std::to_string(child); }
  void Main(int value) {
    Set("object", "0x200000005 4 type=8001 attr.7=" + std::to_string(value));
    // Event 108 names the inscription by its bag cell, passed by address. The 1 must match the bag
    // cell filled in SetUp, and attr.7 of that object carries the smelting value.
    i32 cell = 1;
    m_vaskel->SendEvent(WND_CHOP_SKILL_ITEM_MERGE, 108, 0, int(intptr_t(&cell)));
  }
};

TEST_F(SealSmeltTest, ValueZeroWithAnEmptyCellAsksForTheInscription) {
  Main(0);
  EXPECT_FALSE(Visible(P(19)));
  Click(P(20));
  EXPECT_EQ(LastSysMsg(), "请先在\"主印文\"中放入想要提升档次的印文!");
  EXPECT_TRUE(Records("workskill").empty() || LastRequest().find("request") == std::string::npos);
}

TEST_F(SealSmeltTest, WorkingFormShowsTheValueBarAndCounts) {
  struct Case {
    int value, bag;
    const char* text;
    int bar;
    const char* count;
  } cases[] = {{37, 5, "熔炼值：37/100", 37, "5/3"}, {99, 1500, "熔炼值：99/100", 99, "999/3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Set("bag", "0 501 " + std::to_string(c.bag));
    Main(c.value);
    EXPECT_EQ(Text(P(19)), c.text);
    EXPECT_EQ(Text(P(5)), c.count);
    EXPECT_EQ(At(P(5))->GetForeColor(), kGreen);
    EXPECT_EQ(Text(P(1)), "强印文熔炼");
  }
  Click(P(20));
  // Above value 0 no second inscription is needed: the request has the id 0x200000005 and eight
  // zero bytes in place of the second id.
  EXPECT_EQ(LastRequest(), "83 request 0500000002000000" + std::string(16, '0'));
}

TEST_F(SealSmeltTest, FirstSmeltIsConfirmedEveryTimeAtValueZero) {
  Set("object", "0x200000006 4 type=8001");
  Set("workskill.cell", "83 2 8001 1 0x200000006");
  Main(0);
  // The first round declines with button 2 and the second accepts with button 1. Both bring the
  // smelt button back, and the box count of round + 1 shows that declining does not skip the
  // question next time.
  for (int round = 0; round < 2; ++round) {
    Click(P(20));
    EXPECT_EQ(Records("msgbox").size(), size_t(round + 1));
    EXPECT_EQ(At(P(20))->IsEnabled(), 0);
    Click(round == 0 ? "10/2" : "10/1");
    EXPECT_EQ(At(P(20))->IsEnabled(), 1);
  }
  std::vector<std::string> ws = Records("workskill");
  int requests = 0;
  for (const std::string& r : ws) requests += r.find("83 request") == 0;
  EXPECT_EQ(requests, 1);
  // At value 0 both ids go out, the main inscription 0x200000005 and then 0x200000006 from cell 2.
  EXPECT_EQ(LastRequest(), "83 request 05000000020000000600000002000000");
}

TEST_F(SealSmeltTest, RefusedCheckSendsNothingAndSaysNothing) {
  // With canrequest=0 the work skill turns the request down. The window stays silent, so the test
  // compares the number of messages before and after.
  Set("workskill", "83 cells=4 canrequest=0");
  Main(37);
  size_t messages = Records("sysmsg").size();
  Click(P(20));
  EXPECT_EQ(Records("sysmsg").size(), messages);
  for (const std::string& r : Records("workskill")) EXPECT_NE(r.find("83 request"), 0u) << r;
}

TEST_F(SealSmeltTest, AnswersAreReadWithinTheirLength) {
  Main(37);
  std::vector<u8> answer(140, 0);
  answer[4] = 1;
  // The resulting type is a little-endian value in the last four bytes: 8101 is 0x1FA5, stored as
  // A5 1F. A length of 139 cuts that field short, so nothing is read and the window stays open.
  answer[136] = 0xA5;  // 8101
  answer[137] = 0x1F;
  m_vaskel->SendEvent(WND_CHOP_SKILL_ITEM_MERGE, 107, int(intptr_t(answer.data())), 139);
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_CHOP_SKILL_ITEM_MERGE), 1);
  EXPECT_TRUE(Records("msgbox").empty());
  m_vaskel->SendEvent(WND_CHOP_SKILL_ITEM_MERGE, 107, int(intptr_t(answer.data())), 140);
  EXPECT_TRUE(HasRecord("msgbox", "恭喜您成功熔炼出一个\"强印文\"，熔炼过程已经结束。"));
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_CHOP_SKILL_ITEM_MERGE), 0);
  // Forgotten with the close: event 109 writes nothing.
  i32 type = -1;
  m_vaskel->SendEvent(WND_CHOP_SKILL_ITEM_MERGE, 109, int(intptr_t(&type)), 0);
  EXPECT_EQ(type, -1);
  Main(37);
  m_vaskel->SendEvent(WND_CHOP_SKILL_ITEM_MERGE, 109, int(intptr_t(&type)), 0);
  EXPECT_EQ(type, 8001);
  m_vaskel->SendEvent(WND_CHOP_SKILL_ITEM_MERGE, 109, 0, 0);
  m_vaskel->SendEvent(WND_CHOP_SKILL_ITEM_MERGE, 108, 0, 0);
}

TEST_F(SealSmeltTest, DestroyedBeforeTheAnswerTheConfirmationReachesNothing) {
  Set("object", "0x200000006 4 type=8001");
  Set("workskill.cell", "83 2 8001 1 0x200000006");
  Main(0);
  Click(P(20));
  m_vaskel->DestroyWnd(WND_CHOP_SKILL_ITEM_MERGE);
  Click("10/1");
  for (const std::string& r : Records("workskill")) EXPECT_NE(r.find("83 request"), 0u) << r;
}

// ---- Repair ---------------------------------------------------------------------------------

class SealRepairTest : public SealCraftTest {
 protected:
  void SetUp() override {
    SealCraftTest::SetUp();
    Set("equip", "7001 official=9");
    // The seal's official value 9 is the key of the repair record, whose second field is the price
    // of one point, here 3.
    Set("record", "GetRepairDef 9 " + Record(8, {{4, 3}}));
    Set("attr.1098", "100");
    Set("attr.1071", "51");
    m_vaskel->CreateWnd(WND_CHOP_REPAIR);
  }
  // Durability is stored in units of 1/256 point: 25600 is 100 points and 12800 is 50, so at 3 a
  // point the repair costs 150.
  void Seal(int current, int maximum = 25600) {
    Set("object", "0x200000001 4 type=7001 attr.5=" + std::to_string(current) + " attr.6=" + std::to_string(maximum));
  }
  bool Prepare() {
    m_vaskel->SendEvent(WND_CHOP_REPAIR, 100, 0, 0);
    return m_vaskel->IsWndVisible(WND_CHOP_REPAIR) != 0;
  }
};

TEST_F(SealRepairTest, RefusalsNameTheReason) {
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(LastSysMsg(), "你还没有官印，无法修理");
  Set("equipped", "4 7001 0x200000001");
  Seal(25600);
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(LastSysMsg(), "您的官印完好无损，无需修理");
  // A loss of 255 units is less than one whole point, so there is nothing to repair yet and the
  // seal still counts as intact.
  Seal(25345);
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(LastSysMsg(), "您的官印完好无损，无需修理");
  Seal(12800);
  // Price 150 against 100 official silver and 49, 50 or 51 copper.
  for (const auto& [copper, opens] : {std::pair{49, false}, std::pair{50, true}, std::pair{51, true}}) {
    m_vaskel->ShowWnd(WND_CHOP_REPAIR, 0);
    // Clearing the trace lets LastSysMsg() come back empty when the window opens; otherwise the
    // refusal of an earlier pass would still be the last message.
    m_host->m_trace.Clear();
    Set("attr.1071", std::to_string(copper));
    EXPECT_EQ(Prepare(), opens) << copper << " copper";
    EXPECT_EQ(LastSysMsg(), opens ? "" : "修理费用不足150官银/文钱，无法进行修理。") << copper << " copper";
  }
  m_vaskel->ShowWnd(WND_CHOP_REPAIR, 0);
  Set("attr.1071", "49");
  // No repair record has key 10. The money is short as well, yet the configuration error is what
  // shows: without a record there is no price to compare.
  Set("equip", "7001 official=10");
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(LastSysMsg(), "官印修理数据配置错误");
}

// Only an object the table does not know is a data error; a seal found without the data
// centre has no record to repair by.
TEST_F(SealRepairTest, ObjectMissingIsADataErrorAndNoRecordsAConfigurationError) {
  Set("equipped", "4 7001 0x200000001");
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(LastSysMsg(), "官印数据错误");
  Seal(12800);
  auto* dataCenter = m_host->m_pDataCenter;
  m_host->m_pDataCenter = nullptr;
  // The result is kept in a variable so that the data centre can be put back before anything is
  // checked.
  const bool opened = Prepare();
  m_host->m_pDataCenter = dataCenter;
  EXPECT_FALSE(opened);
  EXPECT_EQ(LastSysMsg(), "官印修理数据配置错误");
}

// The text and its extra line are only shown and hidden: a layout that ends before the
// extra line still makes the window, which prepares, shows its text and repairs.
TEST_F(SealRepairTest, MadeWithoutItsExtraLine) {
  // The window's layout ends at its text: the extra line opens a window nobody makes.
  ASSERT_TRUE(RestartWithLayout([this] { SealRepairTest::SetUp(); }, "  XLabel 4 \"Extra\" {",
                                "}\nXGeneralMainWnd 1999999 \"Spare\" {\n  XLabel 0 \"Extra\" {"));
  ASSERT_NE(m_vaskel->CreateWnd(WND_CHOP_REPAIR), nullptr);
  EXPECT_EQ(At(std::to_string(WND_CHOP_REPAIR))->GetChildCount(), 4);
  Set("equipped", "4 7001 0x200000001");
  Seal(12800);
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(At(std::to_string(WND_CHOP_REPAIR) + "/3")->GetShownText(), "修复官印（损耗的）50点耐久需要消耗150官银/文钱,");
  m_vaskel->ShowWnd(WND_CHOP_REPAIR, 0);
  EXPECT_FALSE(At(std::to_string(WND_CHOP_REPAIR) + "/3")->IsVisible());
}

TEST_F(SealRepairTest, BagSealIsRepairedWhenNoneIsWornAndTheButtonSendsOnce) {
  Set("item", "7003 官印乙 1 37");
  Set("equip", "7003");
  Set("bag", "0 501 1");
  Set("bag", "2 7001 1 0x200000001");
  Seal(12800);
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(At(std::to_string(WND_CHOP_REPAIR) + "/3")->GetShownText(), "修复官印（损耗的）50点耐久需要消耗150官银/文钱,");
  Click(std::to_string(WND_CHOP_REPAIR) + "/1");
  // The last eight bytes are the seal's id 0x200000001, taken from bag cell 2, which the walk
  // reaches after passing the material in cell 0.
  EXPECT_EQ(Records("sent").back(), "5.5 05000500a5100100000002000000");
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_CHOP_REPAIR), 0);
  // Shown again without event 100: the button has no seal any more.
  m_vaskel->ShowWnd(WND_CHOP_REPAIR, 5);
  size_t sent = Records("sent").size();
  Click(std::to_string(WND_CHOP_REPAIR) + "/1");
  EXPECT_EQ(Records("sent").size(), sent);
}

// The bag walk takes the first item whose record is of kind 1 and a seal's subtype,
// whatever the record's first field holds.
TEST_F(SealRepairTest, BagWalkAsksOnlyKindAndSubtype) {
  Set("bag", "2 7001 1 0x200000001");
  Seal(12800);
  SEquipDef& def = m_host->m_gameState.m_dataCenter.AddEquip(7001, 0);
  def.id = 0;
  // The entry's repair key is set again here, since the lookup of the repair record depends on it;
  // the cleared id must make no difference.
  def.officialReq = 9;  // the repair key
  ASSERT_TRUE(Prepare());
  Click(std::to_string(WND_CHOP_REPAIR) + "/1");
  EXPECT_EQ(Records("sent").back(), "5.5 05000500a5100100000002000000");
}

TEST_F(SealRepairTest, OtherSubtypesTakeTheRecordOfTheSecondKey) {
  Set("item", "7004 官印丙 1 36");
  Set("equip", "7004 official=9");
  Set("item", "7005 官印模 1 35");
  Set("equip", "7005 official=11");
  Set("record", "GetRepairDef 11 " + Record(8, {{4, 1}}));
  Set("object", "0x200000001 4 type=7004 attr.5=12800 attr.6=25600");
  // A seal of subtype 36 is priced by the item named in "free": 7005 leads to key 11 and 1 a
  // point, so 50 points cost 50. Its own key 9 would have given 150. The text names 7005 too.
  Set("object.item", "0x200000001 free=7005");
  Set("equipped", "4 7004 0x200000001");
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(At(std::to_string(WND_CHOP_REPAIR) + "/3")->GetShownText(), "修复官印模（损耗的）50点耐久需要消耗50官银/文钱,");
  // Item 7999 is not defined, so the second key leads to no record. The window refuses and does
  // not fall back to the seal's own key 9.
  Set("object.item", "0x200000001 free=7999");
  m_vaskel->ShowWnd(WND_CHOP_REPAIR, 0);
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(LastSysMsg(), "官印修理数据配置错误");
}

}  // namespace
