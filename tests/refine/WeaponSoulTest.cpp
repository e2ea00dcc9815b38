// The weapon-soul attribute windows as the cursor operation prepares them with a bag
// cell and its operation record: the rows shown, the refusals, the confirmation and the
// script call the server receives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/OpRecords.h"
#include "platform/orlith/XListBox.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Both attribute windows are driven through the same steps: Prepare sends the bag cell and the
// record, a row is chosen, child 6 asks for confirmation, and the message box's answer decides
// whether the script call goes out. The message box is created here because the tests click its
// buttons as 10/1 and 10/2.
class WeaponSoulTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_vaskel->CreateWnd(WND_MSGBOX);
    // The name already carries argument 0, so the window's own arguments follow with "&1=" and
    // onward.
    strcpy(m_param.scriptName, "WS_Attr?0=1");
    m_param.selector = 6;
    // The item in bag cell 4, object 0x500000009.
    Set("bag", "4 7001 1 0x500000009");
    // The object is registered under the same id as the item in bag cell 4. The tests hang their
    // weaponsoul parts and entries on this id.
    Set("object", "0x500000009 4 type=7001");
  }
  // Event 1 as the operation sends it; the window is made and hidden first.
  void Prepare(int wndId, int cell) {
    // Hiding the window first makes its visibility meaningful afterwards: if it is shown, event 1
    // accepted the item, and if it is still hidden, the item was refused or the cell was empty.
    m_vaskel->CreateWnd(wndId);
    m_vaskel->ShowWnd(wndId, 0);
    m_vaskel->SendEvent(wndId, 1, cell, int(reinterpret_cast<intptr_t>(&m_param)));
  }
  void Clear() { m_host->m_trace.Clear(); }
  XListBox* List(int wndId) { return dynamic_cast<XListBox*>(At(std::to_string(wndId) + "/1")); }
  std::string Path(int wndId, int child) { return std::to_string(wndId) + "/" + std::to_string(child); }

  SOperationParam m_param;
};

TEST_F(WeaponSoulTest, ClearWindowListsTheFilledSlotsAndSendsTheSlotIndex) {
  Set("object.part", "0x500000009 weaponsoul state=1");
  // Slot 1 is left unfilled on purpose for the row mapping: rows 0, 1 and 2 stand for slots 0, 2
  // and 3. Without the gap, row and slot would be equal and the script check could not tell them
  // apart.
  Set("object.entry", "0x500000009 0 \"攻击+5\"");
  Set("object.entry", "0x500000009 2 \"防御+3\"");
  Set("object.entry", "0x500000009 3 \"生命+9\"");
  Prepare(WND_WEAPON_SOUL_CLEAR_ATTR, 4);
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL_CLEAR_ATTR));
  XListBox* list = List(WND_WEAPON_SOUL_CLEAR_ATTR);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_STREQ(list->GetItemText(1), "防御+3");

  // Nothing has been selected yet, so the click ends in a message and no confirmation is asked.
  Click(Path(WND_WEAPON_SOUL_CLEAR_ATTR, 6));
  EXPECT_EQ(Records("sysmsg"), Texts{"请确认已选择要消除的武魂属性再尝试操作。"});
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL_CLEAR_ATTR)) << "no row: the window stays";

  // Row 1 is "防御+3" from slot 2, which is why argument 2 in the script below is 2.
  list->SetCurSel(1);
  Click(Path(WND_WEAPON_SOUL_CLEAR_ATTR, 6));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL_CLEAR_ATTR));
  EXPECT_EQ(Records("msgbox"), Texts{"您确定要消除武魂的这个属性？"});
  EXPECT_TRUE(Records("script").empty());
  Click("10/1");
  // Argument 1 is the item type and 3 the bag cell. Arguments 4 and 5 are the object id split into
  // its high and low 32 bits: 0x500000009 gives 5 and 9.
  EXPECT_EQ(Records("script"), Texts{"WS_Attr?0=1&1=7001&2=2&3=4&4=5&5=9"}) << "the slot index, not the row";
}

TEST_F(WeaponSoulTest, ClearWindowRefusesASoulThatIsNotActivated) {
  for (const char* part : {static_cast<const char*>("state=0"), static_cast<const char*>(nullptr)}) {
    // Dropping the previous pass's records lets the checks below compare against exactly one
    // message.
    Clear();
    if (part) Set("object.part", std::string("0x500000009 weaponsoul ") + part);
    Prepare(WND_WEAPON_SOUL_CLEAR_ATTR, 4);
    EXPECT_EQ(Records("sysmsg"), Texts{"只能对物品栏内正常状态已激活的武魂或圣武魂使用。"});
    // The size reported is a fixed 256, not the length of the text.
    EXPECT_EQ(Records("sysmsgsize"), Texts{"256"});
    EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL_CLEAR_ATTR));
  }
  Clear();
  Prepare(WND_WEAPON_SOUL_CLEAR_ATTR, 9);  // an empty cell: nothing at all
  EXPECT_TRUE(Records("sysmsg").empty());
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL_CLEAR_ATTR));
}

TEST_F(WeaponSoulTest, AttrUpWindowShowsTheFourValuesAndNamesTheChosenOne) {
  // Four different values let the row check catch swapped attributes: attr.1 to attr.4 must land
  // in rows 0 to 3 in that order.
  Set("object.part", "0x500000009 weaponsoul holy=1 attr.1=11 attr.2=22 attr.3=33 attr.4=44");
  Prepare(WND_HOLY_WEAPON_SOUL_ATTR_UP, 4);
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_HOLY_WEAPON_SOUL_ATTR_UP));
  XListBox* list = List(WND_HOLY_WEAPON_SOUL_ATTR_UP);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 4);
  const Texts rows = {"物理攻击：11", "物理防御：22", "法术攻击：33", "法术防御：44"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list->GetItemText(i), rows[size_t(i)]);

  // Row 2 is attr.3, so the question names 法术攻击, and the script sent later carries 3 as argument
  // 2: the row plus one.
  list->SetCurSel(2);
  Click(Path(WND_HOLY_WEAPON_SOUL_ATTR_UP, 6));
  EXPECT_EQ(Records("msgbox"), Texts{"您确定要提升圣武魂的[法术攻击]属性？"});
  Click("10/2");
  EXPECT_TRUE(Records("script").empty()) << "cancel sends nothing";
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_HOLY_WEAPON_SOUL_ATTR_UP));

  // The window is shown again without a new event 1 and without choosing a row. The confirmed call
  // still has row 2, the item and the script name, so these outlast both the cancel and the
  // hiding.
  m_vaskel->ShowWnd(WND_HOLY_WEAPON_SOUL_ATTR_UP, 5);
  Click(Path(WND_HOLY_WEAPON_SOUL_ATTR_UP, 6));
  Click("10/1");
  EXPECT_EQ(Records("script"), Texts{"WS_Attr?0=1&1=7001&2=3&3=4&4=5&5=9"});
}

TEST_F(WeaponSoulTest, AttrUpWindowRefusesASoulThatIsNotHoly) {
  // An activated soul is not enough for this window; with holy=0 it is refused even though state
  // is 1.
  Set("object.part", "0x500000009 weaponsoul state=1 holy=0");
  Prepare(WND_HOLY_WEAPON_SOUL_ATTR_UP, 4);
  EXPECT_EQ(Records("sysmsg"), Texts{"只能对物品栏内的圣武魂使用。"});
  EXPECT_EQ(Records("sysmsgsize"), Texts{"256"});
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_HOLY_WEAPON_SOUL_ATTR_UP));
}

TEST_F(WeaponSoulTest, APrepareWithoutARecordCopiesNothing) {
  Set("object.part", "0x500000009 weaponsoul holy=1");
  Prepare(WND_HOLY_WEAPON_SOUL_ATTR_UP, 4);
  // The second event 1 names the same cell but passes 0 in place of the record pointer. The script
  // name from the first event must still be there when the call is built.
  m_vaskel->SendEvent(WND_HOLY_WEAPON_SOUL_ATTR_UP, 1, 4, 0);
  List(WND_HOLY_WEAPON_SOUL_ATTR_UP)->SetCurSel(0);
  // Event 2 is sent directly here, taking the place of the click on the message box. Row 0 gives 1
  // as argument 2.
  m_vaskel->SendEvent(WND_HOLY_WEAPON_SOUL_ATTR_UP, 2, 0, 0);
  EXPECT_EQ(Records("script"), Texts{"WS_Attr?0=1&1=7001&2=1&3=4&4=5&5=9"}) << "the last record stays";
}

}  // namespace

namespace {

// The fixture for window 229, which works over the cells of work skill 14. The skill is set up
// before the window is shown, because showing is what binds its container.
class WeaponSoulWndTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("workskill", "14 cells=3");
    Set("object", "0x500000009 4 type=7001");
    m_vaskel->CreateWnd(WND_WEAPON_SOUL);
    m_vaskel->ShowWnd(WND_WEAPON_SOUL, 5);
  }
  // Cell 0 of the work skill's container holds an item of the type, mapped to mode.
  void PutSoul(int mode) {
    // The mode mapping and the cell content are both in place before the event goes out, since the
    // window picks its page while handling the change.
    Set("workskill.item", "7001 " + std::to_string(mode));
    Set("workskill.cell", "14 0 7001 1 0x500000009");
    // Event 0 takes an array of changed cell indexes and the array's length, here the single index
    // 0.
    int cells[] = {0};
    m_vaskel->SendEvent(WND_WEAPON_SOUL, 0, int(reinterpret_cast<intptr_t>(cells)), 1);
  }
  std::string Title() { return At("229/7")->GetShownText(); }
};

TEST_F(WeaponSoulWndTest, TheItemsWorkSkillPicksThePage) {
  EXPECT_EQ(Title(), "") << "showing empties the title until a cell changes";
  // The field second tells whether label 9 shows along with label 8. The cases alternate between
  // true and false, so every change of page has to switch that label on or off rather than inherit
  // it.
  struct Case {
    int mode;
    const char* title;
    bool second;
  } cases[] = {{14, "武魂升级", true}, {15, "武魂激活", false}, {16, "武魂融合", true}, {17, "武魂还原", false}};
  for (const Case& c : cases) {
    PutSoul(c.mode);
    EXPECT_EQ(Title(), c.title) << c.mode;
    EXPECT_TRUE(At("229/8")->IsVisible()) << c.mode;
    EXPECT_EQ(At("229/9")->IsVisible(), c.second) << c.mode;
  }
  PutSoul(20);  // no page of its own: the last one stays
  EXPECT_EQ(Title(), "武魂还原");

  // Type 0 with count 0 empties the cell. Unlike a mode without a page, this does change the
  // window: it falls back to the general title and hides label 8.
  Set("workskill.cell", "14 0 0 0");
  int cells[] = {0};
  m_vaskel->SendEvent(WND_WEAPON_SOUL, 0, int(reinterpret_cast<intptr_t>(cells)), 1);
  EXPECT_EQ(Title(), "武魂技能");
  EXPECT_FALSE(At("229/8")->IsVisible());
}

// Showing again binds the container and nothing more: the cells and labels keep the
// page they had, also one kept by an item whose mode has no page.
TEST_F(WeaponSoulWndTest, ShowingAgainKeepsThePageTheCellsHad) {
  // Finds the i-th item cell by counting the children of that class in child order and skipping
  // labels and buttons. An index beyond the last cell gives false, the same as a hidden cell.
  auto cellShown = [this](int i) {
    int seen = 0;
    XWindow* wnd = At("229");
    for (int k = 0; k < wnd->GetChildCount(); ++k)
      if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(wnd->GetChild(k)))
        if (seen++ == i) return bool(cell->IsVisible());
    return false;
  };
  PutSoul(14);
  PutSoul(20);  // no page: the upgrade page stays
  // The page of mode 14 shows cells 1 and 2 and label 9. This must hold before the hide and show,
  // or the checks afterwards would say nothing about what was kept.
  ASSERT_TRUE(cellShown(1) && cellShown(2) && At("229/9")->IsVisible());
  m_vaskel->ShowWnd(WND_WEAPON_SOUL, 0);
  m_vaskel->ShowWnd(WND_WEAPON_SOUL, 5);
  EXPECT_TRUE(cellShown(0));
  EXPECT_TRUE(cellShown(1));
  EXPECT_TRUE(cellShown(2));
  EXPECT_TRUE(At("229/8")->IsVisible());
  EXPECT_TRUE(At("229/9")->IsVisible());
}

TEST_F(WeaponSoulWndTest, OperateSendsWithoutABodyAndTheResultIsPostedCut) {
  Click("229/4");  // cell 0 empty: sent all the same
  int requests = 0;
  // rfind with position 0 is a prefix test, so other records of the work skill in the trace are
  // not counted.
  for (const std::string& r : Records("workskill")) requests += r.rfind("14 request", 0) == 0;
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL));

  // The request closed the window, so it is shown again before the result arrives; otherwise the
  // last check on visibility would pass without the result doing anything.
  m_vaskel->ShowWnd(WND_WEAPON_SOUL, 5);
  // A result record is five leading bytes followed by zero-terminated text. None of the five may
  // turn up in the message, and of the 200 letters the first 127 are kept.
  std::string record(5, '\x01');
  record += std::string(200, 'a');
  record += '\0';
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(WND_WEAPON_SOUL, 1, int(reinterpret_cast<intptr_t>(record.data())), 0);
  EXPECT_EQ(Records("sysmsg"), Texts{std::string(127, 'a')});
  EXPECT_EQ(Records("sysmsgsize"), Texts{"1"}) << "the server's text goes out with size 1";
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL));

  // A two-byte character across byte 127 is left out whole.
  m_vaskel->ShowWnd(WND_WEAPON_SOUL, 5);
  // After 126 letters the two-byte character fills bytes 127 and 128. A plain cut at 127 would
  // keep its first half, so the expected text ends at 126.
  record = std::string(5, '\x01') + std::string(126, 'b') + "\xCE\xE4" + std::string(10, 'c');
  record += '\0';
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(WND_WEAPON_SOUL, 1, int(reinterpret_cast<intptr_t>(record.data())), 0);
  EXPECT_EQ(Records("sysmsg"), Texts{std::string(126, 'b')});

  m_vaskel->ShowWnd(WND_WEAPON_SOUL, 5);
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(WND_WEAPON_SOUL, 1, 0, 0);
  EXPECT_TRUE(Records("sysmsg").empty());
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WEAPON_SOUL)) << "a null record only closes";
}

}  // namespace

namespace {

// The two holy weapon-soul work-skill windows over the work skill's container.
class HolyWeaponSoulWndTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    // Window 376 works over skill 52 and window 375 over skill 51. Each has five cells: cell 0 for
    // the soul and cells 1 to 4 for materials.
    Set("workskill", "52 cells=5");
    Set("workskill", "51 cells=5");
    // The item types need icons because the tests check whether a cell has a picture.
    Set("item", "7001 圣武魂 3 1 icon=77");
    Set("item", "8001 材料 3 1 icon=78");
    Set("icon", "77");
    Set("icon", "78");
    Set("object", "0x500000009 4 type=7001");
  }
  void Open(int wndId) {
    m_vaskel->CreateWnd(wndId);
    m_vaskel->ShowWnd(wndId, 5);
  }
  // Tells the window that one cell changed. The container has to be updated first, as PutSoul and
  // TakeSoul do; sent alone, the event makes the window take up the content already there.
  void Changed(int wndId, int cell) {
    int cells[] = {cell};
    m_vaskel->SendEvent(wndId, 0, int(reinterpret_cast<intptr_t>(cells)), 1);
  }
  void PutSoul(int skill, int wndId) {
    // The mode mapping is not set here, so a test has to set "workskill.item" beforehand if the
    // page should depend on it.
    Set("workskill.cell", std::to_string(skill) + " 0 7001 1 0x500000009");
    Changed(wndId, 0);
  }
  void TakeSoul(int skill, int wndId) {
    Set("workskill.cell", std::to_string(skill) + " 0 0 0");
    Changed(wndId, 0);
  }
  bool Shown(const std::string& path) { return At(path)->IsVisible(); }
  // The material cells of the layout's level-1 group, in the order they were made.
  std::vector<CViewBoxButtonBase*> Cells(int wndId) {
    std::vector<CViewBoxButtonBase*> cells;
    XWindow* wnd = At(std::to_string(wndId));
    // A missing window gives an empty list instead of a crash, and the size or visibility checks
    // then fail in its place.
    for (int i = 0; wnd && i < wnd->GetChildCount(); ++i)
      if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(wnd->GetChild(i))) cells.push_back(cell);
    return cells;
  }
  std::vector<bool> MaterialCells(int wndId) {
    std::vector<bool> shown;
    for (CViewBoxButtonBase* cell : Cells(wndId)) shown.push_back(cell->IsVisible());
    return shown;
  }
  int Requests(int skill) {
    int n = 0;
    // The whole record is compared, including the blank at its end: a request with anything after
    // the blank would not count, so this also checks that the body is empty.
    for (const std::string& r : Records("workskill")) n += r == std::to_string(skill) + " request ";
    return n;
  }
};

TEST_F(HolyWeaponSoulWndTest, TheHolyWorkSkillPicksThePageAndCellsThreeAndFourStayHidden) {
  Open(WND_HOLY_WEAPON_SOUL);
  EXPECT_EQ(MaterialCells(WND_HOLY_WEAPON_SOUL), (std::vector<bool>{true, false, false, false, false}))
      << "cell 0 shows from the start";
  // Mode 54 comes first because it shows the most. Modes 53 and 55 then have to hide cell 2 and
  // label 9 again.
  struct Case {
    int mode;
    const char* title;
    std::vector<bool> cells;
  } cases[] = {{54, "圣武魂融合", {true, true, true, false, false}},
               {53, "圣武魂激活", {true, true, false, false, false}},
               {55, "圣武魂还原", {true, true, false, false, false}}};
  for (const Case& c : cases) {
    Set("workskill.item", "7001 " + std::to_string(c.mode) + " holy=1");
    PutSoul(52, WND_HOLY_WEAPON_SOUL);
    EXPECT_EQ(At("376/7")->GetShownText(), c.title) << c.mode;
    EXPECT_EQ(MaterialCells(WND_HOLY_WEAPON_SOUL), c.cells) << c.mode;
    EXPECT_TRUE(Shown("376/8")) << c.mode;
    EXPECT_EQ(Shown("376/9"), c.mode == 54) << c.mode;
  }
  // The plain work skill of the type is not the holy one.
  Set("workskill.item", "7001 54");
  // The two mappings of the type disagree: plain 54, holy 0. A window that read the plain one
  // would switch to 圣武魂融合; the title left from mode 55 shows that the holy one was used.
  Set("workskill.item", "7001 0 holy=1");
  PutSoul(52, WND_HOLY_WEAPON_SOUL);
  EXPECT_EQ(At("376/7")->GetShownText(), "圣武魂还原") << "a mode without a page changes nothing";

  TakeSoul(52, WND_HOLY_WEAPON_SOUL);
  EXPECT_EQ(At("376/7")->GetShownText(), "圣武魂技能");
  EXPECT_EQ(MaterialCells(WND_HOLY_WEAPON_SOUL), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_FALSE(Shown("376/8"));
}

TEST_F(HolyWeaponSoulWndTest, HidingTheHolyWindowKeepsThePictureOfCellZero) {
  Open(WND_HOLY_WEAPON_SOUL);
  Set("workskill.item", "7001 54 holy=1");
  PutSoul(52, WND_HOLY_WEAPON_SOUL);
  // The material goes into cell 1 so that both it and cell 0 have a picture before the window is
  // hidden.
  Set("workskill.cell", "52 1 8001 1");
  Changed(WND_HOLY_WEAPON_SOUL, 1);
  std::vector<CViewBoxButtonBase*> cells = Cells(WND_HOLY_WEAPON_SOUL);
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_NE(cells[0]->GetBitmapUp(), nullptr);
  EXPECT_NE(cells[1]->GetBitmapUp(), nullptr);
  m_vaskel->ShowWnd(WND_HOLY_WEAPON_SOUL, 0);
  EXPECT_NE(cells[0]->GetBitmapUp(), nullptr) << "cell 0 keeps its picture";
  EXPECT_EQ(cells[1]->GetBitmapUp(), nullptr) << "the materials lose theirs";

  // A new soul in cell 0 clears the materials' pictures too.
  m_vaskel->ShowWnd(WND_HOLY_WEAPON_SOUL, 5);
  // The container still holds the material after the window was hidden, so a change event for cell
  // 1 is enough to bring its picture back.
  Changed(WND_HOLY_WEAPON_SOUL, 1);
  ASSERT_NE(cells[1]->GetBitmapUp(), nullptr);
  // The soul in cell 0 is the same one as before and the material is still in the container. The
  // change event for cell 0 alone clears the picture of cell 1.
  Changed(WND_HOLY_WEAPON_SOUL, 0);
  EXPECT_EQ(cells[1]->GetBitmapUp(), nullptr);
}

TEST_F(HolyWeaponSoulWndTest, TheComposePageShowsFourMaterialsForAnyItem) {
  // The mapping of types to modes is left unset here, so the page can depend on nothing but
  // whether cell 0 is filled.
  Open(WND_HOLY_WEAPON_SOUL_COMPOSE);
  EXPECT_EQ(MaterialCells(WND_HOLY_WEAPON_SOUL_COMPOSE), (std::vector<bool>{true, false, false, false, false}));
  PutSoul(51, WND_HOLY_WEAPON_SOUL_COMPOSE);  // a type no work skill names
  EXPECT_EQ(MaterialCells(WND_HOLY_WEAPON_SOUL_COMPOSE), (std::vector<bool>{true, true, true, true, true}));
  for (int label = 7; label <= 10; ++label) EXPECT_TRUE(Shown("375/" + std::to_string(label))) << label;
  EXPECT_EQ(At("375/7")->GetShownText(), "材料") << "label 7 is no title here";
  TakeSoul(51, WND_HOLY_WEAPON_SOUL_COMPOSE);
  EXPECT_EQ(MaterialCells(WND_HOLY_WEAPON_SOUL_COMPOSE), (std::vector<bool>{true, false, false, false, false}));
  for (int label = 7; label <= 10; ++label) EXPECT_FALSE(Shown("375/" + std::to_string(label))) << label;
  EXPECT_TRUE(Shown("375/11")) << "the help text stands";
}

TEST_F(HolyWeaponSoulWndTest, BothWindowsStayOpenAfterTheRequestAndCloseOnTheResult) {
  struct Case {
    int wndId, skill;
    std::string path;
  } cases[] = {{WND_HOLY_WEAPON_SOUL, 52, "376"}, {WND_HOLY_WEAPON_SOUL_COMPOSE, 51, "375"}};
  for (const Case& c : cases) {
    Open(c.wndId);
    // The records of the window's opening and of the previous pass are dropped, so the request and
    // the message counted below belong to this window.
    m_host->m_trace.Clear();
    Click(c.path + "/4");  // cell 0 empty: sent all the same
    EXPECT_EQ(Requests(c.skill), 1) << c.path;
    EXPECT_TRUE(m_vaskel->IsWndVisible(c.wndId)) << c.path;

    // The same layout as in the plain window's result: five bytes, then the text, cut to 127.
    std::string record = std::string(5, '\x01') + std::string(200, 'r');
    record += '\0';
    m_vaskel->SendEvent(c.wndId, 1, int(reinterpret_cast<intptr_t>(record.data())), 0);
    EXPECT_EQ(Records("sysmsg"), Texts{std::string(127, 'r')}) << c.path;
    EXPECT_FALSE(m_vaskel->IsWndVisible(c.wndId)) << c.path;
  }
}

// The module started on a layout edited first.
class WeaponSoulLayoutTest : public ModuleTest {};

// This fixture leaves Start to the test, since the layout has to be edited before the module
// starts on it.
TEST_F(WeaponSoulLayoutTest, ACellLevelOutsideTheTwoRowsFailsCreate) {
  // The rectangle is part of the search text to pin down the one group meant; the replacement
  // differs from it in the level alone, 2 in place of 1.
  EditLayout("ItemViewBox 2 \"Materials\" {\n    rect = 0, 0, 32, 32\n    level = 1",
             "ItemViewBox 2 \"Materials\" {\n    rect = 0, 0, 32, 32\n    level = 2");
  // Starting still succeeds with the bad level. The error surfaces when the window is created, as
  // a null result and a log line naming the window and the level.
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(m_vaskel->CreateWnd(WND_WEAPON_SOUL), nullptr);
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: window 229: cell group level 2 has no place"));
}

}  // namespace
