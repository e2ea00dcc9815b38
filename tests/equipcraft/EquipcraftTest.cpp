#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ItemTipViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/RuneStoneWndOpenFlag.h"
#include "core/Utility.h"
#include "equipcraft/EquipOccpAttrViewBoxMgr.h"
#include "equipcraft/EquipOccpStarWnd.h"
#include "equipcraft/EquipOccpWnd.h"
#include "equipcraft/MaterialCraftWnd.h"
#include "platform/host/StandInGameState.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32.h"
#include "tests/equipcraft/CraftTestSupport.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Compared with label colours as raw 16-bit pixels: in the cost rows green marks enough owned, red
// too few.
const u16 kGreen = WPixel(0, 255, 0).value;
const u16 kRed = WPixel(255, 0, 0).value;

// Two materials: 501 x3 and 502 x1, then the money and the second amount.
std::string CostRecord(u32 money, u32 second, int moneyAt, int secondAt, int size) {
  // Offsets count bytes, and Record doubles them to find the hex position: money 123456 at 56
  // becomes "40e20100" from character 112. The callers' second amount at 64 ends exactly at size
  // 68; an offset too near the end would lengthen the string rather than fail.
  return Record(size, {{4, 2}, {8, 501}, {12, 3}, {16, 502}, {20, 1}, {moneyAt, money}, {secondAt, second}});
}

// Sets up the module, two materials and a bag afresh for each test, with helpers that read
// controls by path and feed work skill cells.
class EquipcraftTest : public ModuleTest {
 protected:
  // The base fixture must be set up before Start, and the items and bag go in once the module
  // runs.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("item", "501 玄铁 3 0 icon=5");
    Set("item", "502 灵石 3 0 icon=6");
    // One 501 and two 502 are owned, while CostRecord asks for three and one. So in every test
    // using it the first material is short and the second is covered.
    Set("bag", "0 501 1");
    Set("bag", "1 502 2");
  }
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  bool Visible(const std::string& path) { return At(path)->IsVisible() != 0; }
  // Matches whole record lines, so a record with one different field is not counted.
  int Count(const std::string& kind, const std::string& text) {
    std::vector<std::string> r = Records(kind);
    return int(std::count(r.begin(), r.end(), text));
  }
  CStandInContainer* Container(int skill) {
    IWorkSkill* ws = GetWorkSkill(u8(skill));
    return ws ? dynamic_cast<CStandInContainer*>(ws->GetContainer()) : nullptr;
  }
  std::vector<std::string> Listeners() { return m_host->m_registry.Describe(); }
  // The event carries the address of the cell list and its length. The list is this function's own
  // copy, so the address holds only until SendEvent returns. An empty list sends length 0.
  int SendCells(int wndId, std::vector<int> cells) {
    return m_vaskel->SendEvent(wndId, 0, int(intptr_t(cells.data())), int(cells.size()));
  }
  // Equipment 9001 of that subtype in cell 0 of work skill `skill`, engraving level 3.
  void PutEquipment(int skill, int subtype, const std::string& objectExtra = "") {
    // The cell is written last because that write makes a shown window refill, and by then the
    // item, object and engraving level must be in place. objectExtra is glued straight onto
    // "type=9001", so it has to start with a space.
    Set("item", "9001 剑 1 " + std::to_string(subtype));
    Set("object", "0x100000001 4 type=9001" + objectExtra);
    Set("object.item", "0x100000001 engrave=3");
    Set("workskill.cell", std::to_string(skill) + " 0 9001 1 0x100000001");
  }
  // The work skill comes first so that its container exists when showing the window binds to it. A
  // failed assertion here ends this helper only; the calling test carries on.
  void ShowQuality() {
    Set("workskill", "44 cells=7");
    ASSERT_NE(m_vaskel->CreateWnd(WND_EQUIP_OCCP_QUALITY), nullptr);
    m_vaskel->ShowWnd(WND_EQUIP_OCCP_QUALITY, SHOW_MODE_SHOW);
  }
};

// ---- the binding every window of the family follows --------------------------------------------

TEST_F(EquipcraftTest, ShowBindsContainerThenBagAndHideUndoesItEvenTwice) {
  // Both binding and unbinding record this same line, so the count tells how often either ran: one
  // for the show, then two for the two hides, giving 3.
  const std::string control = "44 control 11 352 5";
  ShowQuality();
  CStandInContainer* cells = Container(44);
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(Count("workskill", control), 1);
  EXPECT_EQ(cells->GetUses(), 1);
  EXPECT_EQ(cells->GetWindowId(), WND_EQUIP_OCCP_QUALITY);
  std::vector<std::string> listeners = Listeners();
  auto tagged = std::find(listeners.begin(), listeners.end(), "update 1 7 CEquipOccpQualityWnd");
  ASSERT_NE(tagged, listeners.end());
  // Listeners are described in order, so the bag's entry must directly follow the container's.
  // This check comes before the next entry is read, since the container's could be the last.
  ASSERT_NE(tagged + 1, listeners.end());
  EXPECT_EQ(*(tagged + 1), "update 1 7 ");  // the bag's, after the container's

  // hidden, then told it is hidden again: the unbinding runs both times
  m_vaskel->ShowWnd(WND_EQUIP_OCCP_QUALITY, SHOW_MODE_HIDE);
  m_vaskel->SendEvent(WND_EQUIP_OCCP_QUALITY, EVENT_SHOW_NOTICE, 0, 0);
  // Two unbindings against one binding must still leave 0 uses, not a negative count.
  EXPECT_EQ(cells->GetUses(), 0);
  EXPECT_EQ(cells->GetWindowId(), 0);
  listeners = Listeners();
  // Matching on the prefix catches the window's tagged entry and the bag's untagged one together.
  EXPECT_EQ(std::count_if(listeners.begin(), listeners.end(),
                          [](const std::string& l) { return l.rfind("update 1 7", 0) == 0; }),
            0);
  EXPECT_EQ(Count("workskill", control), 3);
}

TEST_F(EquipcraftTest, WindowsDestroyedWhileShownLeaveTheirContainer) {
  // Pairs each window with the work skill whose container it binds, for example 352 with skill 44.
  const struct {
    int wnd, skill;
  } cases[] = {{WND_EQUIP_OCCP_QUALITY, 44}, {WND_EQUIP_OCCP_HIGH_STAR, 82}, {WND_COMPOSE, 7},
               {WND_EPURATE, 4}, {WND_MATERIAL_CRAFT, 11}};
  for (const auto& c : cases) {
    Set("workskill", std::to_string(c.skill) + " cells=7");
    ASSERT_NE(m_vaskel->CreateWnd(c.wnd), nullptr) << c.wnd;
    m_vaskel->ShowWnd(c.wnd, SHOW_MODE_SHOW);
    ASSERT_EQ(Container(c.skill)->GetWindowId(), c.wnd);
    // Nothing hides the window first, so the destruction itself has to release the container.
    m_vaskel->DestroyWnd(c.wnd);
    EXPECT_EQ(Container(c.skill)->GetWindowId(), 0) << c.wnd;
    EXPECT_EQ(Container(c.skill)->GetUses(), 0) << c.wnd;
  }
  // Checked after all the windows are gone, so a listener left by any of the five fails here.
  for (const std::string& l : Listeners()) EXPECT_NE(l.rfind("update 1 7", 0), 0u) << l;
}

// ---- 352: cost, money, inheritance, request -------------------------------------------------

// Each filled row makes its cell's icon through the resource factory, every time, and
// gives back the one it made before; the window gives back the last when it goes.
TEST_F(EquipcraftTest, CostRowsMakeTheirIconsOnEveryFillAndGiveTheOldOnesBack) {
  Set("icon", "5");
  Set("icon", "6");
  ShowQuality();
  Set("helper.record", "GetEquipQualityDef 9001 " + CostRecord(123456, 77, 56, 64, 68));
  // Baselines are taken after the window exists, so what it made while being created does not
  // count towards the rows.
  const int calls = m_host->m_resFactory.CreateCalls(), live = m_host->m_resFactory.LiveResources();
  PutEquipment(44, 18);
  const int first = m_host->m_resFactory.CreateCalls() - calls;
  EXPECT_GE(first, 2) << "one for each of the two rows at least";
  // Counts what is still alive, not what was made: one icon for each of the two rows, however many
  // factory calls a row takes.
  EXPECT_EQ(m_host->m_resFactory.LiveResources() - live, 2);
  auto* wnd = dynamic_cast<CEquipOccpQualityWnd*>(Desktop()->FindWindowByID(WND_EQUIP_OCCP_QUALITY));
  ASSERT_NE(wnd, nullptr);
  CViewBoxButtonBase* cell = wnd->GetTipCells().GetCell(1);
  ASSERT_NE(cell, nullptr);
  // The 5 in the key is the icon number the fixture gave item 501, so tip cell 1 belongs to the
  // first cost row.
  EXPECT_EQ(cell->GetBitmapUp(), (m_host->m_resFactory.m_images[{17, 5}]));
  // Nothing in the cell has changed, yet the notice makes the rows fill again. Calls double while
  // the live count stays at two, which shows that the earlier icons were given back.
  SendCells(WND_EQUIP_OCCP_QUALITY, {0});
  EXPECT_EQ(m_host->m_resFactory.CreateCalls() - calls, 2 * first) << "made again, not kept";
  EXPECT_EQ(m_host->m_resFactory.LiveResources() - live, 2);
  // wnd and cell point into the window and must not be used after this.
  m_vaskel->DestroyWnd(WND_EQUIP_OCCP_QUALITY);
  EXPECT_EQ(m_host->m_resFactory.LiveResources(), live);
}

TEST_F(EquipcraftTest, QualityCostRowsColourTheOwnedCountsAndSplitTheMoney) {
  ShowQuality();
  Set("helper.record", "GetEquipQualityDef 9001 " + CostRecord(123456, 77, 56, 64, 68));
  PutEquipment(44, 18);
  EXPECT_EQ(Text("352/29"), "玄铁");
  EXPECT_EQ(Text("352/11"), "1");
  EXPECT_EQ(At("352/11")->GetForeColor(), kRed);
  EXPECT_EQ(Text("352/23"), "3");
  EXPECT_EQ(Text("352/30"), "灵石");
  EXPECT_EQ(At("352/12")->GetForeColor(), kGreen);
  // The first two rows show their labels; the labels of the third row, which has no material, stay
  // hidden.
  for (const char* p : {"352/11", "352/17", "352/23", "352/29", "352/12", "352/18"}) EXPECT_TRUE(Visible(p)) << p;
  for (const char* p : {"352/13", "352/19", "352/25", "352/31"}) EXPECT_FALSE(Visible(p)) << p;
  // The money is split by hundreds: 123456 / 10000 = 12, the next two digits give 34, and the
  // remainder is 56.
  EXPECT_EQ(Text("352/39") + "/" + Text("352/40") + "/" + Text("352/41"), "12/34/56");
  EXPECT_TRUE(Visible("352/37"));
  EXPECT_FALSE(Visible("352/43"));
  // the material cell stands for its type: the full description beside the cell
  auto* wnd = dynamic_cast<CEquipOccpQualityWnd*>(Desktop()->FindWindowByID(WND_EQUIP_OCCP_QUALITY));
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetTipCells().GetCell(1)->GetItemID(), 501u);

  // no money: the second amount instead
  Set("helper.record", "GetEquipQualityDef 9001 " + CostRecord(0, 77, 56, 64, 68));
  // Replacing the record does not redraw the window, so a notice has to follow.
  SendCells(WND_EQUIP_OCCP_QUALITY, {0});
  EXPECT_EQ(Text("352/43"), "77");
  EXPECT_TRUE(Visible("352/42"));
  EXPECT_FALSE(Visible("352/39"));
  EXPECT_FALSE(Visible("352/37"));

  // a notice of no cells changes nothing; the k-th entry of a notice reads cell k,
  // whichever cell it names: the first reads cell 0, the second the empty cell 1
  Set("helper.record", "GetEquipQualityDef 9001 " + CostRecord(500, 0, 56, 64, 68));
  SendCells(WND_EQUIP_OCCP_QUALITY, {});
  EXPECT_EQ(Text("352/43"), "77");
  SendCells(WND_EQUIP_OCCP_QUALITY, {1});
  // The 500 splits into 0, 5 and 0, so a 5 in the middle label proves that cell 0 was read
  // although the notice named cell 1.
  EXPECT_EQ(Text("352/41"), "0");
  EXPECT_EQ(Text("352/40"), "5");
  EXPECT_TRUE(Visible("352/29"));
  SendCells(WND_EQUIP_OCCP_QUALITY, {0, 1});
  EXPECT_FALSE(Visible("352/29")) << "cell 1 holds nothing: the view is cleared";
}

TEST_F(EquipcraftTest, InheritanceIsOfferedForSubtypes19To22AndSentEvenWhenHidden) {
  Set("item", "600 玄晶 3 0");
  Set("helper.record", "GetEquipQualityDef 9001 " + CostRecord(100, 0, 56, 64, 68));
  Set("helper.record", "GetEngraveInheritDef 9001 3 " + Record(16, {{8, 600}, {12, 2}}));
  ShowQuality();
  const struct {
    int subtype;
    bool offered;
  } cases[] = {{18, false}, {19, true}, {22, true}, {23, false}};
  // The values sit on both sides of each limit: 18 and 23 just outside, 19 and 22 just inside. The
  // box is ticked before each equipment, so a 0 afterwards means the window cleared it rather than
  // that it was never set.
  for (const auto& c : cases) {
    dynamic_cast<XCheckBox*>(At("352/44"))->SetState(1);
    PutEquipment(44, c.subtype);
    EXPECT_EQ(Visible("352/44"), c.offered) << c.subtype;
    EXPECT_EQ(Visible("352/45"), c.offered) << c.subtype;
    // The offered text takes its count and name from the inheritance record, 2 of item 600.
    // Otherwise the label falls back to its fixed wording.
    EXPECT_EQ(Text("352/45"), c.offered ? "使用2个玄晶传承装备的铭刻等级" : "使用钛晶石传承装备的铭刻等级") << c.subtype;
    EXPECT_EQ(dynamic_cast<XCheckBox*>(At("352/44"))->GetState(), c.offered ? 1 : 0) << c.subtype;
  }
  // ticked, then the cell emptied: the box is hidden but keeps its state
  PutEquipment(44, 20);
  dynamic_cast<XCheckBox*>(At("352/44"))->SetState(1);
  Set("workskill.cell", "44 0 0 0");
  EXPECT_FALSE(Visible("352/44"));
  Click("352/8");
  std::vector<std::string> ws = Records("workskill");
  // Guards the index below: with fewer than two records, size() - 2 would wrap to a huge value.
  ASSERT_GE(ws.size(), 2u);
  EXPECT_EQ(ws[ws.size() - 2], "44 control 11 352 5");
  // The payload is a little-endian 32-bit 1, taken from the tick even though the box is hidden by
  // now.
  EXPECT_EQ(ws.back(), "44 request 01000000");
  // event 101 sends the same request
  m_vaskel->SendEvent(WND_EQUIP_OCCP_QUALITY, 101, 0, 0);
  EXPECT_EQ(Records("workskill").back(), "44 request 01000000");
}

TEST_F(EquipcraftTest, QualityCreateFailsOnAMistypedInheritanceChild) {
  // The layout is edited while the module is stopped, so that the next Start works with the
  // changed child.
  Stop();
  EditLayout("XCheckBox 44 \"Inherit\"", "XLabel 44 \"Inherit\"");
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(m_vaskel->CreateWnd(WND_EQUIP_OCCP_QUALITY), nullptr);
  const std::string log = ReadSysLog(*this);
  // The two searches leave out the number after "real(", so the test does not depend on the actual
  // type's value.
  EXPECT_NE(log.find("error! window sub item type not match, req(7), real("), std::string::npos) << log;
  EXPECT_NE(log.find("wndIndex(44), (EquipOccpQualityWnd,128)"), std::string::npos) << log;
}

// ---- 351 --------------------------------------------------------------------------------------

// Without the host's client helper a show or hide does nothing at all: not even the cost
// display is emptied.
TEST_F(EquipcraftTest, ShowAndHideDoNothingWithoutTheClientHelper) {
  const struct {
    int wndId;
    const char* money;  // the first money label
  } cases[] = {{WND_EQUIP_OCCP, "351/39"},      {WND_EQUIP_OCCP_QUALITY, "352/39"},
               {WND_EQUIP_OCCP_STAR, "353/43"}, {WND_EQUIP_OCCP_HIGH_STAR, "1000046/56"},
               {354, "354/42"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wndId);
    ASSERT_NE(m_vaskel->CreateWnd(c.wndId), nullptr);
    // The 7 is a marker no fill has produced: if it survives, the display was not touched.
    At(c.money)->SetWindowTextA("7");
    IClientHelper* helper = m_host->m_answers.clientHelper;
    m_host->m_answers.clientHelper = nullptr;
    m_vaskel->SendEvent(c.wndId, 99, 1, 0);
    m_vaskel->SendEvent(c.wndId, 99, 0, 0);
    // The helper goes back before the label is read, because the last hide and the next window in
    // the table need it.
    m_host->m_answers.clientHelper = helper;
    EXPECT_EQ(Text(c.money), "7");
    // The same hide event with the helper present does empty the label. That proves the 7 survived
    // for want of the helper and not because the event was ignored.
    m_vaskel->SendEvent(c.wndId, 99, 0, 0);
    EXPECT_EQ(Text(c.money), "0") << "with the helper the hide empties it";
  }
}

TEST_F(EquipcraftTest, OccupationSendsABareRequestAndAlwaysShowsTheMoney) {
  Set("workskill", "43 cells=7");
  ASSERT_NE(m_vaskel->CreateWnd(WND_EQUIP_OCCP), nullptr);
  m_vaskel->ShowWnd(WND_EQUIP_OCCP, SHOW_MODE_SHOW);
  // No equipment has been placed yet, and the three money labels already show zeros. Window 352,
  // by contrast, hides its money labels when the amount is 0.
  EXPECT_EQ(Text("351/39") + Text("351/40") + Text("351/41"), "000");
  EXPECT_TRUE(Visible("351/39"));
  Set("helper.record", "GetEquipOccpDef 9001 " + CostRecord(20304, 0, 56, 64, 68));
  PutEquipment(43, 1);
  // 20304 splits into 2, 3 and 4, without leading zeros.
  EXPECT_EQ(Text("351/39") + "/" + Text("351/40") + "/" + Text("351/41"), "2/3/4");
  Click("351/8");
  std::vector<std::string> ws = Records("workskill");
  EXPECT_EQ(ws[ws.size() - 2], "43 control 10 351 5");
  // The line ends right after "request ", so the payload is empty, unlike the four bytes that
  // window 352 sends.
  EXPECT_EQ(ws.back(), "43 request ");
  Click("351/10");
  EXPECT_FALSE(Visible("351"));
}

// ---- 353 and 1000046 --------------------------------------------------------------------------

class StarTest : public EquipcraftTest {
 protected:
  // Equipment 9001 (subtype 19, position 3, level 0) in cell 0 of the star window's work
  // skill; its star record is asked for (19, 3, 1).
  void ShowStar(int wnd, int skill, const std::string& starRecord, const std::string& entries = "") {
    // The window is already shown when the equipment arrives, so PutEquipment's final cell write
    // does the filling. The key 19 3 1 is subtype, position and the level after 0; no level is set
    // on the object.
    Set("workskill", std::to_string(skill) + " cells=7");
    ASSERT_NE(m_vaskel->CreateWnd(wnd), nullptr);
    m_vaskel->ShowWnd(wnd, SHOW_MODE_SHOW);
    Set("item", "9001 剑 1 19");
    Set("equip", "9001 position=3");
    Set("helper.record", "GetEquipStarDef 19 3 1 " + starRecord);
    PutEquipment(skill, 19, entries);
  }
  // Materials sit at the same offsets as in CostRecord, but money moves to 76 and the second
  // amount to 88, the last four of the 92 bytes. base and chance stay 0 unless a test needs them.
  static std::string StarRecord(u32 id, u32 money, u32 second, u32 base = 0, u32 chance = 0) {
    return Record(92, {{0, id}, {4, 2}, {8, 501}, {12, 3}, {16, 502}, {20, 1}, {68, base}, {72, chance},
                       {76, money}, {88, second}});
  }
};

TEST_F(StarTest, OptionsAreExclusiveAndTheRequestCarriesTheTickedOne) {
  ShowStar(WND_EQUIP_OCCP_STAR, 45, StarRecord(101, 30000, 0));
  EXPECT_EQ(Text("353/43") + "/" + Text("353/44") + "/" + Text("353/45"), "3/0/0");
  Click("353/8");
  EXPECT_EQ(Records("workskill").back(), "45 request 00000000");
  // Ticking 38 after 36 must clear 36, and the reverse order is tried below, so neither box takes
  // precedence. The payload is 0 with no tick, 2 for box 38 and 1 for box 36.
  Click("353/36");
  Click("353/38");
  EXPECT_FALSE(dynamic_cast<XCheckBox*>(At("353/36"))->GetCheck());
  Click("353/8");
  std::vector<std::string> ws = Records("workskill");
  EXPECT_EQ(ws[ws.size() - 2], "45 control 12 353 5");
  EXPECT_EQ(ws.back(), "45 request 02000000");
  Click("353/36");
  EXPECT_FALSE(dynamic_cast<XCheckBox*>(At("353/38"))->GetCheck());
  Click("353/8");
  EXPECT_EQ(Records("workskill").back(), "45 request 01000000");
}

// The next star of equipment at the top level is the top level itself: the level does
// not wrap to a negative one.
TEST_F(StarTest, EquipmentAtTheTopLevelAsksForTheTopStar) {
  ShowStar(WND_EQUIP_OCCP_STAR, 45, StarRecord(101, 30000, 0));
  // Fixes the starting cost at 30000, so the later 7 can only come from the second record.
  ASSERT_EQ(Text("353/43"), "3");
  // 2147483647 is the largest 32-bit signed int, so adding one for the next level would overflow.
  // The record is stored under the unchanged level, and its 70000 shows as 7 in the first label.
  Set("helper.record", "GetEquipStarDef 19 3 2147483647 " +
                            StarRecord(102, 70000, 0));
  Set("object.item", "0x100000001 level=2147483647");
  // The cell gets the same contents again because the window must refill to pick up the new level.
  Set("workskill.cell", "45 0 9001 1 0x100000001");
  EXPECT_EQ(Text("353/43"), "7") << "the cost of the top level's record";
}

TEST_F(StarTest, InscriptionNoticeLooksAtSockets7To9Only) {
  // Key 77 links this definition to the entry set on the socket below.
  Set("record", "GetInscribeDef 77 01000000");
  const struct {
    const char* entries;
    int socket;
    bool shown;
  } cases[] = {{" entries=8", 8, true}, {" entries=0,3,6", 6, false}};
  // Socket 8 lies inside the range and brings up the notice. Socket 6, just below it, carries the
  // same inscription and must not.
  for (const auto& c : cases) {
    ShowStar(WND_EQUIP_OCCP_STAR, 45, StarRecord(101, 100, 0), c.entries);
    Set("object.entry", "0x100000001 " + std::to_string(c.socket) + " 铭文 key=77");
    // The entry is added after ShowStar has filled the window, so a notice is needed for it to be
    // seen.
    SendCells(WND_EQUIP_OCCP_STAR, {0});
    EXPECT_EQ(Visible("353/47"), c.shown) << c.entries;
  }
}

TEST_F(StarTest, StarMaterialCellShowsItsDescriptionBesideTheCellButHighStarCellsShowNone) {
  ShowStar(WND_EQUIP_OCCP_STAR, 45, StarRecord(101, 100, 0));
  auto* star = dynamic_cast<CEquipOccpStarWnd*>(Desktop()->FindWindowByID(WND_EQUIP_OCCP_STAR));
  ASSERT_NE(star, nullptr);
  XToolTip* tip = Desktop()->GetSysToolTip();
  EXPECT_EQ(star->GetTipCells().ShowCellTip(1), 1);
  EXPECT_NE(tip->GetShownText().find("玄铁"), std::string::npos);
  RECT cell, box;
  star->GetTipCells().GetCell(1)->GetWindowRect(&cell);
  tip->GetWindowRect(&box);
  // The tip stands 50 pixels to the right of the cell with their tops level.
  EXPECT_EQ(box.left, cell.right + 50);
  EXPECT_EQ(box.top, cell.top);

  ShowStar(WND_EQUIP_OCCP_HIGH_STAR, 82, StarRecord(105, 100, 0));
  auto* high = dynamic_cast<CEquipOccpHighStarWnd*>(Desktop()->FindWindowByID(WND_EQUIP_OCCP_HIGH_STAR));
  ASSERT_NE(high, nullptr);
  // The material row is filled, so the 0 from ShowCellTip below is not due to an empty cell.
  EXPECT_TRUE(Visible("1000046/29"));
  EXPECT_EQ(high->GetTipCells().ShowCellTip(1), 0);
}

TEST_F(StarTest, HighStarPreviewsBothLevelsWithDefenceWhenAttackIsZero) {
  Set("item", "9001 剑 1 19");
  // The low end of the range decides: an attack of 0-9 counts as none, so the defence 10-20 is
  // shown, while the magic attack 5-9 is kept. In the other variant a magic attack of 0-0 gives
  // way to the defence 1-2.
  Set("equip", "9001 variant=4 pattack=0,9 pdefence=10,20 mattack=5,9");
  Set("equip", "9001 variant=5 patk=30,40 matk=0,0 mdef=1,2");
  // The bytes are little-endian 0x3E800000, which the window shows as 25.00%.
  Set("record", "GetLevelRatio 5 0000803e");  // 0.25f
  // Money 0 with a second amount of 88 brings up the second amount and hides the money. base 30
  // and chance 80 lead to the 50% shown, the difference of the two.
  ShowStar(WND_EQUIP_OCCP_HIGH_STAR, 82, StarRecord(105, 0, 88, 30, 80));
  EXPECT_EQ(Text("1000046/48"), "物理防御 10-20");
  EXPECT_EQ(Text("1000046/49"), "法术攻击 5-9");
  EXPECT_EQ(Text("1000046/50"), "物理攻击 30-40");
  EXPECT_EQ(Text("1000046/51"), "法术防御 1-2");
  EXPECT_EQ(Text("1000046/47"), "提升：25.00%");
  EXPECT_EQ(Text("1000046/52"), "本次成功概率：50%");
  EXPECT_EQ(Text("1000046/42"), "88");
  EXPECT_TRUE(Visible("1000046/41"));
  EXPECT_FALSE(Visible("1000046/56"));
  for (const char* p : {"1000046/45", "1000046/46", "1000046/53"}) EXPECT_TRUE(Visible(p)) << p;
  Click("1000046/8");
  std::vector<std::string> ws = Records("workskill");
  EXPECT_EQ(ws[ws.size() - 2], "82 control 12 1000046 5");
  EXPECT_EQ(ws.back(), "82 request 00000000");
  // emptied: the preview goes
  Set("workskill.cell", "82 0 0 0");
  // Emptying the cell has to blank the preview text as well as hide its frame, or the last item's
  // numbers would remain.
  EXPECT_EQ(Text("1000046/48"), "");
  EXPECT_FALSE(Visible("1000046/45"));
}

// ---- 217 --------------------------------------------------------------------------------------

TEST_F(EquipcraftTest, MaterialCraftSendsItsOperationsAndClearsCellsOnHide) {
  Set("workskill", "11 cells=8");
  ASSERT_NE(m_vaskel->CreateWnd(WND_MATERIAL_CRAFT), nullptr);
  m_vaskel->ShowWnd(WND_MATERIAL_CRAFT, SHOW_MODE_SHOW);
  EXPECT_EQ(Container(11)->GetWindowId(), WND_MATERIAL_CRAFT);
  // Buttons 5 and 6 differ only in the operation they send, little-endian 1 and 2.
  Click("217/5");
  EXPECT_EQ(Records("workskill").back(), "11 request 01000000");
  Click("217/6");
  EXPECT_EQ(Records("workskill").back(), "11 request 02000000");
  Set("workskill.cell", "11 0 501 4");
  auto* wnd = dynamic_cast<CMaterialCraftWnd*>(Desktop()->FindWindowByID(WND_MATERIAL_CRAFT));
  ASSERT_NE(wnd, nullptr);
  // Confirms that the cell was filled, so the empty checks after closing mean something.
  ASSERT_EQ(wnd->GetCells().GetCell(0)->GetCountText(), "4");
  // Closing hides the window without destroying it, which is why wnd can still be used below.
  Click("217/4");
  EXPECT_EQ(Container(11)->GetWindowId(), 0);
  EXPECT_EQ(wnd->GetCells().GetCell(0)->GetBitmapUp(), nullptr);
  EXPECT_EQ(wnd->GetCells().GetCell(0)->GetCountText(), "");
}

TEST_F(EquipcraftTest, MaterialCraftNeedsItsThreeButtons) {
  Stop();
  // Each round mistypes one button and then restores it, so a failed creation is down to that
  // child alone.
  for (const char* child : {"XButton 4 \"CraftClose\"", "XButton 5 \"CraftFirst\"", "XButton 6 \"CraftSecond\""}) {
    std::string to = child;
    // "XButton" is seven characters long; the id and the name after it stay as they were.
    to.replace(0, 7, "XLabel");
    EditLayout(child, to);
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(m_vaskel->CreateWnd(WND_MATERIAL_CRAFT), nullptr) << child;
    Stop();
    EditLayout(to, child);
  }
}

// ---- managers and the open flag ---------------------------------------------------------------

TEST_F(EquipcraftTest, AttrManagerOnlyServesCellsZeroAndOne) {
  CEquipOccpAttrViewBoxMgr mgr;
  // With five cells, 2 and 3 are within the count, so the zeros below come from the manager's own
  // limit and not from a range check.
  mgr.SetCellCount(5);
  EXPECT_EQ(mgr.GetCellCount(), 5);
  for (int cell : {2, 3}) {
    EXPECT_EQ(mgr.OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, cell), 0);
    EXPECT_EQ(mgr.ShowCellTip(cell), 0);
  }
  EXPECT_EQ(mgr.OnCellMouseUp(MOUSE_RIGHT, 0, 0, 0, 0), 0);
}

TEST_F(EquipcraftTest, RepeatLastDropIsFalseOnceTheSourceIsForgotten) {
  Set("workskill", "44 cells=7");
  Set("package", "70 4");
  Set("package.cell", "70 0 501 1");
  // source is declared before target and so is destroyed after it: the manager pointer that target
  // keeps never outlives its object.
  CItemViewBoxMgr source;
  source.SetContainer(g_pGameHost->GetPackageService()->GetPackage(70));
  CItemTipViewBoxMgr target;
  target.SetContainer(GetWorkSkill(44)->GetContainer());
  // The first press picks the item up onto the cursor, the second drops it on target, which then
  // remembers source. Without the pick-up there would be no drop to repeat.
  source.OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  ASSERT_NE(m_vaskel->GetCursorState(), nullptr);
  target.OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  ASSERT_EQ(target.GetDragSourceMgr(), &source);
  target.ForgetDragSource();
  // Forgetting resets the index to -1, and with no source to draw from RepeatLastDrop reports
  // false.
  EXPECT_EQ(target.GetDragSourceIndex(), -1);
  EXPECT_FALSE(target.RepeatLastDrop());
}

// Uses plain TEST because the flag needs no running module. The argument of Set is not stored: 7
// and 0 both leave 1, so Set(0) does not clear the flag.
TEST(RuneStoneWndOpenFlag, AnySetStoresOneAndClearEndsIt) {
  CRuneStoneWndOpenFlag flag;
  EXPECT_EQ(flag.IsSet(), 0u);
  flag.Set(7);
  EXPECT_EQ(flag.IsSet(), 1u);
  flag.Set(0);
  EXPECT_EQ(flag.IsSet(), 1u);
  flag.Clear();
  EXPECT_EQ(flag.IsSet(), 0u);
}

}  // namespace
