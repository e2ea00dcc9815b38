// The metasoul work-skill windows: evolving (299) with its confirmation and the check
// that the same metasoul is still in the cell, choosing properties (1000021) and
// upgrading (1000018), as the work skills and the message box hear them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/Utility.h"
#include "core/Vaskel.h"
#include "metasoul/EudemonViewOtherWnd.h"
#include "metasoul/EudemonSkillResearchTabWnd.h"
#include "metasoul/EudemonViewWnd.h"
#include "metasoul/MetaQuadWnd.h"
#include "metasoul/MetaSoulAutoFeedWnd.h"
#include "metasoul/MetaSoulTabWnd.h"
#include "metasoul/WndMetaSoulEquipOther.h"
#include "metasoul/MetaSoulEvolveWnd.h"
#include "metasoul/MetaSoulUpgradeWnd.h"
#include "platform/orlith/XCheckBox.h"
#include "tests/support/ForwardingResObject.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Writes the bytes in memory order, two lowercase digits each, so a structure passes through
// exactly as it lies in memory.
std::string HexOf(const void* data, size_t size) {
  std::string hex;
  // Without the unsigned cast a byte from 0x80 up could be widened as a negative number and print
  // as ffffffe5 instead of e5.
  for (size_t i = 0; i < size; ++i) hex += StrFormat("%02x", static_cast<const unsigned char*>(data)[i]);
  return hex;
}

// The body record of body 3, rank 2 under that name.
std::string BodyRecord(const char* name, u32 rank) {
  // Starts from zeros, so the fields not set here are zero and the name is terminated after the
  // copy.
  SSoulAdvanceDef def{};
  def.rank = rank;
  // At most one byte less than the field is copied, so even a name that is too long leaves the
  // last byte zero.
  memcpy(def.name, name, std::min(strlen(name), sizeof def.name - 1));
  // The key 3 2 matches prop.2=3 and prop.7=2 of the metasoul from SetUp; with other values the
  // window finds no record.
  return "GetSoulAdvanceDef 3 2 " + HexOf(&def, sizeof def);
}

class MetaSoulWorkSkillTest : public ModuleTest {
 protected:
  // The message box is created first because the evolve tests answer through its buttons. The
  // three work skills belong to the evolve (38), upgrade (65) and select (66) windows, and one
  // metasoul, 0x9100, is ready for them.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_vaskel->CreateWnd(WND_MSGBOX);
    Set("item", "9100 soul 1 1");
    for (const char* skill : {"38 cells=2", "65 cells=2", "66 cells=1"}) Set("workskill", skill);
    Soul("0x9100", "prop.2=3 prop.7=2 prop.6=1 form=3");
  }
  // Every metasoul made here has the item type 9100, so two of them differ only by id and values.
  void Soul(const std::string& id, const std::string& values) {
    Set("object", id + " 4 type=9100");
    Set("object.part", id + " metasoul " + values);
  }
  void Show(int wndId) {
    m_vaskel->CreateWnd(wndId);
    m_vaskel->ShowWnd(wndId, 5);
  }
  void Clear() { m_host->m_trace.Clear(); }
  std::string Text(const std::string& path) {
    char text[256] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  // Keeps the requests of one skill and drops its other records. The skill number stays in the
  // text, so the comparisons below include it.
  Texts Requests(int skill) {
    Texts heard;
    for (const std::string& r : Records("workskill"))
      if (r.rfind(std::to_string(skill) + " request", 0) == 0) heard.push_back(r);
    return heard;
  }
};

// Spells the question out by hand, apart from the function under test. Only the body name and the
// run of spaces after it vary; the gaps of 27 and 13 are fixed.
std::string Expected(const std::string& body, int run) {
  return "你确定要进化该元神吗？" + std::string(27, ' ') + "元身：" + body + "(二)" + std::string(size_t(run), ' ') +
         "形态：精英" + std::string(13, ' ') + "战魂成长：优秀";
}

// The run is 13 less the name's bytes and never below 0: 4 bytes leave 9, 10 leave 3, 14 leave 0.
// Eight bytes are the exception with 6 instead of 5, so a plain subtraction would fail here.
TEST_F(MetaSoulWorkSkillTest, TheConfirmationLaysTheBodyNameOutByItsByteLength) {
  const struct {
    const char* name;
    int run;
  } cases[] = {{"abcd", 9}, {"abcdef", 7}, {"abcdefgh", 6}, {"abcdefghij", 3}, {"abcdefghijklmn", 0}, {"abcdefghijklm", 0}, {"", 13}};
  for (const auto& c : cases) {
    EXPECT_EQ(MetaSoulEvolveRun(int(strlen(c.name))), c.run) << c.name;
    EXPECT_EQ(MetaSoulEvolveText(c.name, "二", "精英", "优秀"), Expected(c.name, c.run)) << c.name;
  }
  // Outside the tables of 5 stages, 8 ranks and 5 grades: the empty text.
  for (int bad : {-1, 5}) EXPECT_STREQ(MetaSoulStageName(bad), "") << bad;
  for (int bad : {-1, 8}) EXPECT_STREQ(MetaSoulLevelNumeral(bad), "") << bad;
  for (int bad : {-1, 5}) EXPECT_STREQ(MetaSoulGrowthName(bad), "") << bad;
  EXPECT_STREQ(MetaSoulLevelNumeral(7), "七");
  EXPECT_STREQ(MetaSoulStageName(4), "禁卫");
}

// The second metasoul has the same type, body and rank as the first, so it can only be refused by
// its id. Comparing values alone would let the request through.
TEST_F(MetaSoulWorkSkillTest, EvolveAsksWithTheBodyAndSendsOnlyForTheSameMetasoul) {
  // Two characters at two bytes each, which gives the run of 9 below; the count depends on the
  // encoding of the source text.
  Set("record", BodyRecord("火神", 2));  // 4 bytes
  Set("workskill.cell", "38 0 9100 1 0x9100");
  Show(WND_METASOUL_EVOLVE);
  Click("299/2");
  ASSERT_EQ(Records("msgbox"), Texts{Expected("火神", 9)});
  EXPECT_TRUE(Requests(38).empty()) << "never without the confirmation";
  Click("10/1");
  // The request carries no data, hence the bare trailing space.
  EXPECT_EQ(Requests(38), Texts{"38 request "});

  // Another metasoul in the first cell between the question and the answer.
  Clear();
  Click("299/2");
  Soul("0x9101", "prop.2=3 prop.7=2");
  // The window is not told of the swap, so it has to look at the cell again when the answer
  // arrives.
  Set("workskill.cell", "38 0 9100 1 0x9101");
  Click("10/1");
  EXPECT_EQ(Records("sysmsg"), Texts{"您进化的元神有变化，请重新再来"});
  EXPECT_TRUE(Requests(38).empty());

  // Any other answer does nothing.
  Clear();
  Click("299/2");
  Click("10/2");
  EXPECT_TRUE(Requests(38).empty());
  EXPECT_TRUE(Records("sysmsg").empty());
}

TEST_F(MetaSoulWorkSkillTest, EvolveKeepsOneConfirmationAndHidingWithdrawsIt) {
  Set("record", BodyRecord("火神王", 2));
  Set("workskill.cell", "38 0 9100 1 0x9100");
  Show(WND_METASOUL_EVOLVE);
  Click("299/2");
  // The second click asks again while the first question is open: two questions are recorded, but
  // one answer may send only one request.
  Click("299/2");
  EXPECT_EQ(Records("msgbox").size(), 2u);
  Click("10/1");
  EXPECT_EQ(Requests(38).size(), 1u);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_MSGBOX)) << "the first question was withdrawn, not queued";

  Clear();
  Click("299/2");
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_MSGBOX));
  // Mode 0 hides the window, as against the 5 in Show.
  m_vaskel->ShowWnd(WND_METASOUL_EVOLVE, 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_MSGBOX)) << "hiding withdraws the question: no answer can come";
  EXPECT_TRUE(Requests(38).empty());

  // No body record: no question.
  Clear();
  Show(WND_METASOUL_EVOLVE);
  // Body 4 has no record, as the only one set is for body 3, rank 2.
  Set("object.part", "0x9100 metasoul prop.2=4");
  Click("299/2");
  EXPECT_TRUE(Records("msgbox").empty());
}

TEST_F(MetaSoulWorkSkillTest, EvolveShowsTheCostTheItemAndOnlyKnownEffects) {
  Show(WND_METASOUL_EVOLVE);
  Set("item", "7777 灵石 1 1");
  // The cost is shown in units of 10000, cut down: 123456 gives 12. The second argument is the
  // item type, whose name goes to control 15.
  m_vaskel->SendEvent(WND_METASOUL_EVOLVE, 6, 123456, 7777);
  EXPECT_EQ(Text("299/11"), "12");
  EXPECT_TRUE(At("299/15")->IsVisible());
  EXPECT_EQ(Text("299/15"), "灵石");
  EXPECT_TRUE(At("299/0")->IsVisible());
  // Zero and negative types name no item, so the name and control 0, both shown a moment ago, must
  // go again.
  for (int id : {0, -3}) {
    m_vaskel->SendEvent(WND_METASOUL_EVOLVE, 6, 50000, id);
    EXPECT_FALSE(At("299/15")->IsVisible()) << id;
    EXPECT_FALSE(At("299/0")->IsVisible()) << id;
  }
  auto* effect = dynamic_cast<WndCAnimateX*>(At("299/14"));
  ASSERT_NE(effect, nullptr);
  // The effects run up to 3. The bad numbers come first, while nothing is playing, so a visible
  // effect could only be their doing.
  for (int bad : {-1, 4, 1000}) {
    m_vaskel->SendEvent(WND_METASOUL_EVOLVE, 10, bad, 0);
    EXPECT_FALSE(effect->IsVisible()) << bad;
  }
  m_vaskel->SendEvent(WND_METASOUL_EVOLVE, 10, 3, 0);
  EXPECT_TRUE(effect->IsVisible());
  EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(MetaSoulWorkSkillTest, SelectCountsTheTickedPropertiesAndSendsTheirPlacesAsAMask) {
  // Slots 1 and 3 are empty, so the three rows stand for places 0, 2 and 4, and a row number is
  // not a place number.
  Set("object.part", "0x9100 metasoul slot.0=10:\"a\" slot.2=20:\"b\" slot.4=40:\"c\"");
  Set("workskill.cell", "66 0 9100 1 0x9100");
  // The first number is the count and the codes after it are the key: 7 for 20 with 40, 3 for 20
  // alone. The key must match as a whole, in row order.
  Set("propertyitems", "7 20 40");
  Set("propertyitems", "3 20");
  Show(WND_METASOUL_SELECT);
  int changed[] = {0};
  // The event carries the address of the list of changed cells and its length, here the single
  // cell 0.
  m_vaskel->SendEvent(WND_METASOUL_SELECT, 0, int(intptr_t(changed)), 1);
  EXPECT_EQ(Text("1000021/8"), "c");
  EXPECT_TRUE(At("1000021/13")->IsVisible());
  EXPECT_FALSE(At("1000021/14")->IsVisible()) << "three rows only";
  EXPECT_EQ(Text("1000021/19"), "0个");

  Click("1000021/12");
  EXPECT_EQ(Text("1000021/19"), "3个") << "the codes of place 2";
  Click("1000021/13");
  EXPECT_EQ(Text("1000021/19"), "7个") << "places 2 and 4, in row order";
  Click("1000021/20");
  // Bit n stands for place n: places 2 and 4 give 4 + 16 = 20, which is 14 in hexadecimal. Sending
  // row numbers instead would give 06.
  EXPECT_EQ(Requests(66), Texts{"66 request 14"});
  Click("1000021/13");
  EXPECT_EQ(Text("1000021/19"), "3个") << "unticked again";
  Click("1000021/12");
  EXPECT_EQ(Text("1000021/19"), "0个") << "no code: another list than those set";
}

TEST_F(MetaSoulWorkSkillTest, HidingTheSelectWindowResetsItsRowsAndLeavesItsCell) {
  Set("item", "9100 soul 1 1 icon=77");
  Set("icon", "77");
  Set("object.part", "0x9100 metasoul slot.0=10:\"a\"");
  Show(WND_METASOUL_SELECT);
  Set("workskill.cell", "66 0 9100 1 0x9100");
  CViewBoxButtonBase* cell = nullptr;
  XWindow* wnd = At("1000021");
  // Takes the first child that is a cell button, so the test needs no id for it.
  for (int i = 0; wnd && !cell && i < wnd->GetChildCount(); ++i) cell = dynamic_cast<CViewBoxButtonBase*>(wnd->GetChild(i));
  ASSERT_NE(cell, nullptr);
  // The picture has to be there before the window is hidden, or the last check would say nothing
  // about keeping it.
  ASSERT_NE(cell->GetBitmapUp(), nullptr);
  ASSERT_TRUE(At("1000021/11")->IsVisible());
  m_vaskel->ShowWnd(WND_METASOUL_SELECT, 0);
  EXPECT_FALSE(At("1000021/11")->IsVisible()) << "the rows are reset";
  EXPECT_NE(cell->GetBitmapUp(), nullptr) << "the cell keeps its picture";
}

TEST_F(MetaSoulWorkSkillTest, UpgradeShowsTheCostsAndSendsTheExtraState) {
  Show(WND_METASOUL_UPGRADE);
  // The event brings the cost and the extra cost. With the extra ticked the label shows their sum:
  // (150000 + 50000) / 10000 = 20.
  m_vaskel->SendEvent(WND_METASOUL_UPGRADE, 6, 150000, 50000);
  EXPECT_EQ(Text("1000018/10"), "15");
  ASSERT_TRUE(At("1000018/14")->IsVisible());
  EXPECT_TRUE(At("1000018/4")->IsVisible());
  Click("1000018/14");
  EXPECT_EQ(Text("1000018/10"), "20");
  Click("1000018/1");
  // The state goes out as a little-endian 32-bit number, 1 for ticked.
  EXPECT_EQ(Requests(65), Texts{"65 request 01000000"});
  Click("1000018/14");
  EXPECT_EQ(Text("1000018/10"), "15");

  Clear();
  // An extra cost of 0 means there is nothing to tick, so the box and control 4 disappear.
  m_vaskel->SendEvent(WND_METASOUL_UPGRADE, 6, 150000, 0);
  EXPECT_FALSE(At("1000018/14")->IsVisible());
  EXPECT_FALSE(At("1000018/4")->IsVisible());
  m_vaskel->SendEvent(WND_METASOUL_UPGRADE, 9, 0, 0);
  EXPECT_EQ(Requests(65), Texts{"65 request 00000000"}) << "event 9 as the button, no confirmation";

  Clear();
  // Refuses requests from here on, with the window otherwise as it was.
  Set("workskill", "65 cells=2 canrequest=0");
  Click("1000018/1");
  EXPECT_TRUE(Requests(65).empty()) << "only after the work skill allows it";
}

// The two costs are the host's: with the extra ticked their sum shows whole, however
// large both are.
TEST_F(MetaSoulWorkSkillTest, UpgradeSumsTheHostsCostsWithoutWrapping) {
  Show(WND_METASOUL_UPGRADE);
  // Each cost fits a signed 32-bit number, but the sum of 4294960000 does not: it would wrap to
  // -7296 and show 0. Summed in a wider type and then divided by 10000 it gives 429496.
  m_vaskel->SendEvent(WND_METASOUL_UPGRADE, 6, 2147480000, 2147480000);
  EXPECT_EQ(Text("1000018/10"), "214748");
  Click("1000018/14");
  EXPECT_EQ(Text("1000018/10"), "429496");
}

// A window's shipped layout with one null sub-object after its last child.
class NullTailLayout final : public CForwardingResObject {
 public:
  explicit NullTailLayout(IResObject* layout) : CForwardingResObject(layout) {}
  int GetSubObjCount() override { return m_p->GetSubObjCount() + 1; }
  // The index one past the real children answers null, and the smaller ones go to the wrapped
  // layout.
  IResObject* GetSubObj(int i) override { return i < m_p->GetSubObjCount() ? m_p->GetSubObj(i) : nullptr; }
};

// Create of a new W from the layout on the desktop; the window is released again.
template <class W>
int CreateFrom(COrlithHelper* helper, IResObject* layout, int wndId) {
  // The object is released even when Create answered 0. As a template, it gives each window class
  // a function of the same type, so that the cases can hold a plain pointer to it.
  auto* wnd = new W();
  int created = wnd->Create(helper, helper->GetGameDesktop(), layout, wndId);
  wnd->Release();
  return created;
}

TEST_F(MetaSoulWorkSkillTest, ANullLayoutChildIsLeftOutOnlyWhereTheWindowSkipsIt) {
  struct Case {
    int wndId;
    int (*create)(COrlithHelper*, IResObject*, int);
    int created;
  } cases[] = {
      {WND_METASOUL_SELECT, CreateFrom<CMetaSoulSelectWnd>, 1},
      {WND_EUDEMON_VIEW, CreateFrom<CEudemonViewWnd>, 1},
      {WND_EUDEMON_VIEW_OTHER, CreateFrom<CEudemonViewWnd_Other>, 1},
      // The evolve window, and the upgrade window built as it is, fail on one.
      {WND_METASOUL_EVOLVE, CreateFrom<CMetaSoulEvolveWnd>, 0},
      {WND_METASOUL_UPGRADE, CreateFrom<CMetaSoulUpgradeWnd>, 0},
  };
  // The concrete class is needed for the layouts and the widget helper.
  auto* module = dynamic_cast<CVaskel*>(m_vaskel);
  for (const Case& c : cases) {
    IResObject* shipped = module->GetResScript()->GetObjectByID(c.wndId);
    ASSERT_NE(shipped, nullptr) << c.wndId;
    // The layout has to work without the extra child first; only then can a 0 below be put down to
    // the null.
    EXPECT_EQ(c.create(module->GetWidgets(), shipped, c.wndId), 1) << c.wndId << ": the shipped layout";
    NullTailLayout layout(shipped);
    EXPECT_EQ(c.create(module->GetWidgets(), &layout, c.wndId), c.created) << c.wndId;
  }
}


// A window of that class whose Create was given no layout; *created is Create's answer.
template <class W>
XWindow* Unmade(COrlithHelper* helper, int wndId, int* created) {
  // The caller gets the object whatever Create answered and has to release it.
  auto* wnd = new W();
  *created = wnd->Create(helper, nullptr, nullptr, wndId);
  return wnd;
}

// Each of these windows takes its own id off the show-event list when it goes, whether
// its layout made it or not.
TEST_F(MetaSoulWorkSkillTest, EachWindowWithdrawsItsShowEventWhenItGoesMadeOrNot) {
  struct Case {
    int wndId;
    XWindow* (*unmade)(COrlithHelper*, int, int*);
  } cases[] = {
      {WND_METASOUL_EVOLVE, Unmade<CMetaSoulEvolveWnd>},   {WND_METASOUL_UPGRADE, Unmade<CMetaSoulUpgradeWnd>},
      {WND_METASOUL_SELECT, Unmade<CMetaSoulSelectWnd>},   {WND_METASOUL_AUTO_FEED, Unmade<CMetaSoulAutoFeedWnd>},
      {WND_METASOUL_QUADRANT, Unmade<CMetaQuadWnd>},       {WND_METAQUAD_TALK, Unmade<CMetaQuadTalkWnd>},
      {WND_METASOUL_TAB, Unmade<CMetaSoulTabWnd>},         {WND_METASOUL_EQUIP_OTHER, Unmade<CWndMetaSoulEquip_Other>},
      {WND_EUDEMON_VIEW, Unmade<CEudemonViewWnd>},         {WND_EUDEMON_VIEW_OTHER, Unmade<CEudemonViewWnd_Other>},
      {WND_EUDEMON_RESEARCH_TAB, Unmade<CEudemonSkillResearchTabWnd>},
  };
  auto* module = dynamic_cast<CVaskel*>(m_vaskel);
  for (const Case& c : cases) {
    const Texts expected{"off " + std::to_string(c.wndId)};
    // First the window as the module makes and destroys it, then one of the same class that never
    // got a layout.
    ASSERT_NE(m_vaskel->CreateWnd(c.wndId), nullptr) << c.wndId;
    Clear();
    m_vaskel->DestroyWnd(c.wndId);
    // A tab window's pages go after it, each under its own id.
    const Texts made = Records("showevent");
    // The window's own record must come first. The min keeps the range valid when nothing was
    // recorded, and the comparison then fails instead of reading past the end.
    EXPECT_EQ(Texts(made.begin(), made.begin() + std::min<size_t>(made.size(), 1)), expected) << c.wndId << " made";
    // Being first is not enough: a second withdrawal of the same id, perhaps after the pages,
    // would be caught here.
    EXPECT_EQ(std::count(made.begin(), made.end(), expected[0]), 1) << c.wndId << " made";

    // Starts at a value that is neither 0 nor 1, so the 0 expected below must have come from
    // Create.
    int created = -1;
    XWindow* unmade = c.unmade(module->GetWidgets(), c.wndId, &created);
    EXPECT_EQ(created, 0) << c.wndId;
    Clear();
    unmade->Release();
    // A window that was never made has no pages, so the whole list is compared.
    EXPECT_EQ(Records("showevent"), expected) << c.wndId << " never made";
  }
}

}  // namespace
