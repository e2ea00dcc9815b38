// Removing a metasoul's property (300) as the removal operation prepares the window: the
// rows, the refusals, the check that nothing changed and the call the server receives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/OpRecords.h"
#include "platform/orlith/XListBox.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;

class MetaSoulClearAttrTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_vaskel->CreateWnd(WND_MSGBOX);
    strcpy(m_param.scriptName, "MS_Clear?0=4");
    m_param.selector = 4;
    Set("bag", "15 700 1 0x700000001");
    Set("object", "0x700000001 4 type=700");
    // Properties in places 1 and 3 only.
    Set("object.part", "0x700000001 metasoul slot.1=11:\"力量+5\" slot.3=33:\"体质+9\"");
  }
  void Open(int cell) {
    m_vaskel->CreateWnd(WND_METASOUL_CLEAR_ATTR);
    m_vaskel->ShowWnd(WND_METASOUL_CLEAR_ATTR, 0);
    m_vaskel->SendEvent(WND_METASOUL_CLEAR_ATTR, 1, cell, int(reinterpret_cast<intptr_t>(&m_param)));
  }
  XListBox* List() { return dynamic_cast<XListBox*>(At("300/1")); }
  bool Shown() { return m_vaskel->IsWndVisible(WND_METASOUL_CLEAR_ATTR) != 0; }
  void Clear() { m_host->m_trace.Clear(); }

  SOperationParam m_param;
};

TEST_F(MetaSoulClearAttrTest, ListsThePresentPropertiesAndSendsThePlaceOfTheChosenRow) {
  Open(15);
  ASSERT_TRUE(Shown());
  RECT r{};
  At("300")->GetWindowRect(&r);
  EXPECT_EQ(r.left, 590);
  EXPECT_EQ(r.top, 290);
  ASSERT_EQ(List()->GetCount(), 2);
  EXPECT_STREQ(List()->GetItemText(1), "体质+9");

  Click("300/6");
  EXPECT_EQ(Records("sysmsg"), Texts{"请确认已选择要消除的元神属性再尝试操作。"});
  EXPECT_TRUE(Shown()) << "without a row the window stays";

  List()->SetCurSel(1);
  Click("300/6");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Records("msgbox"), Texts{"您确定要消除元神的这个属性？"});
  EXPECT_TRUE(Records("script").empty()) << "nothing before the confirmation";
  Click("10/1");
  EXPECT_EQ(Records("script"), Texts{"MS_Clear?0=4&1=700&2=3&3=15"}) << "the second row is place 3";
  EXPECT_FALSE(Shown());
}

TEST_F(MetaSoulClearAttrTest, TheSuffixNamesItemTypePlaceAndCell) {
  Set("object.part", "0x700000001 metasoul slot.0=1:\"a\" slot.2=2:\"b\"");
  Open(15);
  List()->SetCurSel(1);  // rows: places 0, 1, 2, 3
  Click("300/6");
  Click("10/1");
  EXPECT_EQ(Records("script"), Texts{"MS_Clear?0=4&1=700&2=1&3=15"});
  Clear();
  Open(15);  // each removal needs the item picked again
  List()->SetCurSel(2);
  Click("300/6");
  Click("10/1");
  EXPECT_EQ(Records("script"), Texts{"MS_Clear?0=4&1=700&2=2&3=15"});
}

TEST_F(MetaSoulClearAttrTest, AChangedOrReplacedMetasoulIsRefusedAtTheAnswer) {
  // A changed code; then the item object replaced by one without a metasoul, whose old
  // record the window must not read.
  const char* changes[] = {"object.part|0x700000001 metasoul slot.3=34:\"体质+10\"",
                           "object.part|0x700000001 metasoul slot.4=44:\"新\"", "object|0x700000001 4 type=700"};
  for (const char* change : changes) {
    Clear();
    Set("object", "0x700000001 4 type=700");
    Set("object.part", "0x700000001 metasoul slot.1=11:\"力量+5\" slot.3=33:\"体质+9\"");
    Open(15);
    List()->SetCurSel(0);
    Click("300/6");
    const std::string c = change;
    Set(c.substr(0, c.find('|')), c.substr(c.find('|') + 1));
    Click("10/1");
    EXPECT_EQ(Records("sysmsg"), Texts{"元神的属性已经被修改，请重新使用净魂散!"}) << change;
    EXPECT_TRUE(Records("script").empty()) << change;
  }
}

TEST_F(MetaSoulClearAttrTest, CancelSendsNothingAndABadOpeningShowsNothing) {
  Open(15);
  List()->SetCurSel(0);
  Click("300/6");
  Click("10/2");
  EXPECT_TRUE(Records("script").empty());
  EXPECT_FALSE(Shown());

  Open(9);  // an empty cell
  EXPECT_FALSE(Shown());
  Set("bag", "3 701 1 0x700000002");
  Set("object", "0x700000002 4 type=701");  // no metasoul
  Open(3);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Records("sysmsg").empty());
  // Without a parameter record the window still opens for the cell; the record it had
  // stays.
  m_vaskel->SendEvent(WND_METASOUL_CLEAR_ATTR, 1, 15, 0);
  EXPECT_TRUE(Shown());
}

TEST_F(MetaSoulClearAttrTest, TheScriptNameIsReadInsideItsField) {
  memset(m_param.scriptName, 'A', sizeof m_param.scriptName);  // no terminating zero
  Open(15);
  List()->SetCurSel(0);
  Click("300/6");
  Click("10/1");
  EXPECT_EQ(Records("script"), Texts{std::string(49, 'A') + "&1=700&2=1&3=15"});
}

}  // namespace
