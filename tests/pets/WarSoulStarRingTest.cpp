// The war-soul advancement windows (1000026, 1000027) and the star-ring compose window
// (902) as the host sees them: labels, refusals, the previewed rows, the question, the
// star-ring table, the quality rates and the first composers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/Utility.h"
#include "pets/EudemonStarRingComposeWnd.h"
#include "pets/StarRingConfig.h"
#include "pets/WarSoulAdvanceWnd.h"
#include "pets/WarSoulDirectionWnd.h"
#include "platform/host/StandInHost.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XToolTip.h"
#include "tests/pets/PetsFixture.h"

namespace {

const SGuid kYoung{1, 0, 0, 0, 1}, kAdvanced{1, 0, 0, 0, 2}, kEarly{1, 0, 0, 0, 3}, kRipe{1, 0, 0, 0, 4};

// Kind 3, rank 1: the advance record; its model 7001, diet 2, attack kind 0.
const char kAdvanceDef[] =
    "0100000003000000c0c7000000000000000000000000000000000000000000000000000000000000591b0000020000000000000064000000"
    "6400000000000000";

// Sets up four war souls and the windows they go through. The row numbers used by the tests follow
// the order of the Soul calls in SetUp, so a soul added between them shifts the rows: row 0 is
// kYoung, row 3 is kRipe.
class WarSoulTest : public PetsTest {
 protected:
  void SetUp() override {
    PetsTest::SetUp();
    // The levels sit around the two limits the tests use, 120 and 130: 119 is one short of the
    // first, 130 just meets the second. kEarly joins level 119 with a direction already taken,
    // which tells the order of the checks apart.
    Soul(kYoung, "幼狼", 119);
    Soul(kAdvanced, "战狼", 125, 2, 3);
    Soul(kEarly, "早狼", 119, 2, 3);
    Soul(kRipe, "雪豹", 130);
    // The 3 and 1 are the kind and rank that Soul writes into each record; a change there needs
    // the same change here.
    Set("record", std::string("GetSoulAdvanceDef 3 1 ") + kAdvanceDef);
    Set("player.advanced", "1");
    ASSERT_NE(m_vaskel->CreateWnd(WND_MSGBOX), nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(WND_WARSOUL_DIRECTION), nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(WND_WARSOUL_ADVANCE), nullptr);
  }
  // AddPet has already posted a basic record; this one adds the war-soul fields and posts it again
  // under the same key. Called for a soul that exists, it rewrites the whole record, so left-out
  // arguments put direction and advance level back to 0.
  void Soul(const SGuid& key, const std::string& name, u8 level, u8 direction = 0, u16 advanceLevel = 0) {
    PetRecordBytes r = AddPet(key, name);
    r.U8(PET_LEVEL, level).U8(PET_KIND, 3).U8(PET_RANK, 1).U8(PET_STAGE_LEVEL, 2).U8(PET_ADVANCE_STAGE, direction);
    r.U16(PET_ADVANCE_LEVEL, advanceLevel);
    SetRecord(key, r);
  }
  // A path is the window's id, a slash and the control's id: "1000026/18" is control 18 of window
  // 1000026.
  std::string Text(const std::string& path) {
    char text[512] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  void Pick(int row) {
    auto* list = dynamic_cast<XListBox*>(At("1000026/16"));
    // The selection is set before the signal goes out, so a handler that asks the list for its
    // current row finds the same row as the one it is passed.
    list->SetCurSel(row);
    list->m_sigSelChanged.emit(row);
  }
  // Window 1000026 shown on a row, its advance pressed.
  void AdvanceRow(int row) {
    m_vaskel->ShowWnd(WND_WARSOUL_ADVANCE, SHOW_MODE_SHOW);
    Pick(row);
    // Cleared after the show and the pick, so the trace holds just what the press brings. The
    // tests compare the whole list of messages and would trip over earlier ones.
    Clear();
    Click("1000026/13");
  }
};

}  // namespace

TEST_F(WarSoulTest, TheAdvancementShowsAndChecksEachWarSoul) {
  struct Case {
    int row;
    const char* level;
    const char* requirement;
    const char* carry;
    const char* refusal;
  } cases[] = {
      {0, "119级", "达到120级", "可携带等级50级", "战魂等级较低，无法进阶"},
      {1, "进阶3级", "此战魂已进阶", "可携带等级进阶1级", "该战魂已进阶"},
      // Advanced below 120: shown as not advanced, refused as advanced all the same.
      {2, "119级", "达到120级", "可携带等级50级", "该战魂已进阶"},
  };
  // Rows 0 and 2 have the same level and the same three labels but different refusals: an advance
  // already made is reported ahead of a level that is too low.
  for (const Case& c : cases) {
    AdvanceRow(c.row);
    EXPECT_EQ(Text("1000026/18"), c.level) << c.row;
    EXPECT_EQ(Text("1000026/8"), c.requirement) << c.row;
    EXPECT_EQ(Text("1000026/12"), c.carry) << c.row;
    EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{c.refusal}) << c.row;
  }
  // kRipe has the level and no direction, so its own record gives no ground for a refusal; what is
  // left is the state of the player.
  Set("player.advanced", "0");
  AdvanceRow(3);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您还未进阶"});
  // The object ties the summoned id 0x100000050 to kRipe through petkey, so the three entries must
  // agree. The player is still not advanced here, yet the message is about the summoned soul: that
  // check comes first.
  Set("pet", KeyWords(kRipe) + " current=1");
  Set("object", "0x100000050 2 name=雪豹 petinfo=1 petkey=" + KeyWords(kRipe));
  Set("pet.summoned", "0x100000050");
  AdvanceRow(3);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请先收回召唤的战魂，再进行操作"});
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WARSOUL_DIRECTION));
}

TEST_F(WarSoulTest, AnEmptyListIsRefusedAsNoRowSelected) {
  m_vaskel->ShowWnd(WND_WARSOUL_ADVANCE, SHOW_MODE_SHOW);
  // Emptied after the show, so that filling the list on show can't bring the rows back. No row is
  // picked, and the press has to cope without a selection.
  dynamic_cast<XListBox*>(At("1000026/16"))->ResetContent();
  Clear();
  Click("1000026/13");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请选择要进阶的战魂"});
}

TEST_F(WarSoulTest, TheAdvancedPictureAndTipFollowTheDirection) {
  m_vaskel->ShowWnd(WND_WARSOUL_ADVANCE, SHOW_MODE_SHOW);
  // Row 1 has direction 2 and row 0 has none. Going from 1 to 0 also proves that the picture is
  // replaced, not left over from the row picked before.
  Pick(1);
  IBitmap* picture = At("1000026/19")->GetBitmap();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(CImageLoader::GetInstance()->GetPath(picture), "Pet\\fu.tga");
  Pick(0);
  EXPECT_EQ(CImageLoader::GetInstance()->GetPath(At("1000026/19")->GetBitmap()), "Common\\Decorate\\wu.bmp");
}

namespace {

// The war soul of level 130 handed to the direction window, with its computed values
// (physical attack 15, magic attack 30, life 900) and direction 2's deltas.
class WarSoulDirectionTest : public WarSoulTest {
 protected:
  void SetUp() override {
    WarSoulTest::SetUp();
    // Life is the first value here and the two attacks are the last, while the deltas below begin
    // with the attacks. Index 0 goes with 15, index 1 with 30 and index 2 with 900.
    Set("soul.props", KeyWords(kRipe) + " 900,0,0,0,0,0,15,30");
    Set("soul.props", KeyWords(kEarly) + " 900,0,0,0,0,0,15,30");
    // Zeroed first, so the deltas not set below leave their rows without an arrow.
    SSoulDirectionDef def = {};
    def.deltas[0] = -20;
    def.deltas[1] = 5;
    def.deltas[2] = 100;
    // Slot 0 stays 0 on purpose of the skill check: the window must pass over the empty slot and
    // show skill 12 as its first and single cell.
    def.skills[1] = 12;
    CopyGbkCut(def.desc, "斧战之道");
    Set("soul.direction", "2 " + HexOf(&def, sizeof def));
    Set("petskill", "12 200 0 501");
    Set("skilldef", "200 active=0 name=Guard");
  }
  // The window exists since SetUp, and CreateWnd serves as the lookup: the direction chosen by a
  // click in Hand is read back through the pointer it returns.
  CWarSoulDirectionWnd* Direction() {
    return dynamic_cast<CWarSoulDirectionWnd*>(m_vaskel->CreateWnd(WND_WARSOUL_DIRECTION));
  }
  // The soul's record handed over as window 1000026 does, the window shown, direction 2.
  void Hand(const SGuid& key) {
    const void* record = m_host->m_gameState.m_pets.GetPet(&key);
    m_vaskel->SendEvent(WND_WARSOUL_DIRECTION, CWarSoulDirectionWnd::EVENT_RECORD, int(intptr_t(record)), 0);
    m_vaskel->ShowWnd(WND_WARSOUL_DIRECTION, SHOW_MODE_SHOW);
    Click("1000027/30");
  }
};

}  // namespace

TEST_F(WarSoulDirectionTest, RowsPreviewTheAttributesWithTheirArrows) {
  Hand(kRipe);
  EXPECT_EQ(Direction()->GetDirection(), 2);
  // The preview is value plus delta with a floor of 0: 15 - 20 = -5 is shown as 0, though the
  // arrow and the colour still follow the sign of the delta.
  EXPECT_EQ(Text("1000027/9"), "物理攻击：0 ↓") << "15 - 20 is below 1";
  // Colours are compared as 16-bit pixels, so the expected one is converted from RGB by WPixel.
  EXPECT_EQ(At("1000027/9")->GetForeColor(), uint16_t(WPixel(255, 0, 0)));
  EXPECT_EQ(Text("1000027/10"), "法术攻击：35 ↑");
  EXPECT_EQ(At("1000027/10")->GetForeColor(), uint16_t(WPixel(0, 255, 0)));
  EXPECT_EQ(Text("1000027/18"), "生命：1000 ↑") << "the life row takes the third delta and the first value";
  // With no value and no delta the row shows 0; the blank before the missing arrow stays in the
  // text.
  EXPECT_EQ(Text("1000027/19"), "电法术防御：0 ") << "the row beside the encyclopedia button";
  EXPECT_EQ(Text("1000027/11"), "图鉴") << "the button keeps its text";
  ASSERT_EQ(Direction()->Skills().GetCellCount(), 1);
  EXPECT_EQ(Direction()->Skills().GetEntrySkill(0), 12);
}

TEST_F(WarSoulDirectionTest, TheQuestionWarnsBelow130AndTheBagNeedsEightFreeCells) {
  Hand(kRipe);
  Clear();
  Click("1000027/27");
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"是否确认让'雪豹'选择'斧战'修炼方向？"});
  Click("10/2");
  EXPECT_TRUE(At("1000027/27")->IsEnabled()) << "the refusal enables the buttons again";
  // Rewrites kEarly from level 119 with direction 2 to level 125 with none. That lies between 120
  // and 130, so the question is still asked but opens with the warning.
  Soul(kEarly, "早狼", 125);
  Hand(kEarly);
  Clear();
  Click("1000027/27");
  EXPECT_EQ(Records("msgbox"),
            std::vector<std::string>{"推荐战魂达到130级再进行进阶,在130级之前提前进阶,将会在进阶后损失小部分的战魂属性."
                                     "是否确认让'早狼'选择'斧战'修炼方向？"});
  Click("10/2");
  // One cell short of eight. The refusal takes the place of the question, which is why the message
  // box must have no record at all.
  Set("bag.size", "7");
  Clear();
  Click("1000027/27");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您的物品栏空间不足，至少需要8个空位"});
  EXPECT_TRUE(Records("msgbox").empty());
}

TEST_F(WarSoulDirectionTest, AConfirmationAnsweredWhileHiddenSendsNothing) {
  Hand(kRipe);
  Click("1000027/27");
  // Hidden with the question still open, so the confirmation reaches a window that is gone from
  // the screen. The trace is cleared next, and anything sent after that would come from the
  // answer.
  m_vaskel->ShowWnd(WND_WARSOUL_DIRECTION, SHOW_MODE_HIDE);
  Clear();
  // The box answers after the window went.
  m_vaskel->SendEvent(WND_WARSOUL_DIRECTION, CWarSoulDirectionWnd::EVENT_ENABLE, 0, 0);
  Click("10/1");
  EXPECT_TRUE(Records("sent").empty());
}

// ---- the star-ring table ---------------------------------------------------------------------

namespace {

class StarRingTest : public PetsTest {
 protected:
  CEudemonStarRingComposeWnd* Window() {
    return dynamic_cast<CEudemonStarRingComposeWnd*>(m_vaskel->CreateWnd(WND_EUDEMON_STARRING_COMPOSE));
  }
  // Builds the message body: four bytes of header with the count in bytes 2 and 3, low byte first,
  // then 52 bytes per row: ring in 4, name in 32, second text in 16. The count is given apart from
  // the rows, so a body can announce more than it carries; cut drops bytes from the end and must
  // not exceed the length.
  static std::vector<u8> Composers(std::initializer_list<std::array<std::string, 3>> rows, u16 count, size_t cut = 0) {
    std::vector<u8> bytes = {7, 0, u8(count), u8(count >> 8)};
    for (const auto& row : rows) {
      // Zeroed, so a shorter text ends in zeros. A name of 32 bytes fills its field and has no
      // terminator, and the reader must stop at the field's end.
      u8 record[52] = {};
      const u32 ring = u32(std::stoul(row[0]));
      memcpy(record, &ring, 4);
      memcpy(record + 4, row[1].data(), std::min<size_t>(row[1].size(), 32));
      memcpy(record + 36, row[2].data(), std::min<size_t>(row[2].size(), 16));
      bytes.insert(bytes.end(), record, record + 52);
    }
    bytes.resize(bytes.size() - cut);
    return bytes;
  }
};

}  // namespace

TEST_F(StarRingTest, TheTableKeepsTheLaterCellAndSkipsRingZero) {
  // Cell 0 is named twice. Looked up by cell, 61003 replaces 61001; looked up by ring, both still
  // lead to cell 0. The rows with ring 0 and ring -5 are dropped.
  WriteWorkFile("Data/scp/Demonstarconfig.cse", "cell,ring\n0,61001\n1,61002\n0,61003\n2,0\n3,-5\n");
  CStarRingConfig table;
  CHostRegistrations registrations;
  ASSERT_EQ(table.Load(registrations), 1);
  EXPECT_EQ(table.GetRingOfCell(0), 61003u) << "the later row wins";
  EXPECT_EQ(table.GetCellOfRing(61001), 0u);
  EXPECT_EQ(table.GetCellOfRing(61003), 0u) << "both rings name the cell";
  EXPECT_EQ(table.GetRingOfCell(2), CStarRingConfig::kNone);
  EXPECT_EQ(table.GetRingOfCell(3), CStarRingConfig::kNone);
  EXPECT_EQ(table.GetCellOfRing(0), CStarRingConfig::kNone);
  // A table with a header and no rows loads with success and empties what was there: Load replaces
  // the contents and doesn't add to them.
  WriteWorkFile("Data/scp/Demonstarconfig.cse", "cell,ring\n");
  ASSERT_EQ(table.Load(registrations), 1);
  EXPECT_EQ(table.GetRingOfCell(0), CStarRingConfig::kNone);
  RemoveWorkFile("Data/scp/Demonstarconfig.cse");
  Clear();
  EXPECT_EQ(table.Load(registrations), 0);
  EXPECT_TRUE(HasRecord("log", "加载Data\\Scp\\Demonstarconfig.cse脚本不成功！"));
}

// The items' rates are summed and shown in hundredths: 702 gives 4 x 50 = 200, shown as 2.0%. For
// 701 the sums are 3.0 and 1.0, and 1.5 passes from the first to the second, giving 1.5 and 2.5.
// For 703, 4 x 2147483647 makes 85899345.88, less 1.5 is 85899344.4. Three items give zeros
// throughout.
TEST_F(StarRingTest, RatesFollowTheFourItems) {
  struct Case {
    std::vector<int> items;  // by cell
    std::vector<std::string> shown;
  } cases[] = {
      {{701, 701, 701, 701}, {"1.5%", "2.5%", "0.0%", "0.0%", "0.0%"}},
      {{702, 702, 702, 702}, {"2.0%", "2.0%", "0.0%", "0.0%", "0.0%"}},
      {{701, 701, 701}, {"0.0%", "0.0%", "0.0%", "0.0%", "0.0%"}},
      // Rates of the table's extremes add up past the int range without wrapping.
      {{703, 703, 703, 703}, {"85899344.4%", "1.5%", "0.0%", "0.0%", "-85899345.9%"}},
  };
  Set("qualityrate", "701 1 75 25 0 0 0");
  Set("qualityrate", "702 2 50 50 0 0 0");
  Set("qualityrate", "703 3 2147483647 1 0 0 -2147483647");
  for (const Case& c : cases) {
    Set("workskill", "63 cells=4");
    for (size_t i = 0; i < c.items.size(); ++i)
      Set("workskill.cell", "63 " + std::to_string(i) + " " + std::to_string(c.items[i]) + " 1");
    ASSERT_NE(Window(), nullptr);
    m_vaskel->ShowWnd(WND_EUDEMON_STARRING_COMPOSE, SHOW_MODE_SHOW);
    std::vector<std::string> shown;
    for (int id : {12, 14, 16, 18, 20}) {
      char text[32] = {};
      At("902/" + std::to_string(id))->GetWindowTextA(text, sizeof text);
      shown.push_back(text);
    }
    EXPECT_EQ(shown, c.shown) << c.items.size() << " items of " << c.items[0];
    m_vaskel->ShowWnd(WND_EUDEMON_STARRING_COMPOSE, SHOW_MODE_HIDE);
    // Empties the four cells, or the case with three items would inherit the fourth from the case
    // before it and no longer test an incomplete set.
    for (int i = 0; i < 4; ++i) Set("workskill.cell", "63 " + std::to_string(i) + " 0 0");
  }
}

TEST_F(StarRingTest, FirstComposersAreReadUpToTheFirstShortRecord) {
  Set("workskill", "63 cells=4");
  CEudemonStarRingComposeWnd* wnd = Window();
  ASSERT_NE(wnd, nullptr);
  m_vaskel->ShowWnd(WND_EUDEMON_STARRING_COMPOSE, SHOW_MODE_SHOW);
  // A name that fills its 32 bytes ends inside them; 61009 has no cell; the third
  // record is cut short.
  const std::string longName(32, 'a');
  // The body is 4 + 3 x 52 - 10 = 150 bytes, which leaves 42 of the last record's 52. Of the three
  // announced, 61001 alone is complete and has a cell.
  Deliver(PZUV_EUDEMONSKILL, Composers({{"61001", longName, "北城"}, {"61009", "乙", "南城"}, {"61002", "丙", "西城"}}, 3, 10));
  ASSERT_EQ(wnd->Composers().size(), 1u);
  EXPECT_EQ(wnd->Composers().at(61001).name, longName);
  EXPECT_EQ(wnd->Composers().at(61001).second, "北城");
  // The ring's cell shows the first composer after the ring's own description.
  RECT rc;
  At("902/500")->GetWindowRect(&rc);
  // Two pixels inside the corner, so the point falls within the cell and not on its edge.
  wnd->OnMouseMove(0, 0, POINT{rc.left + 2, rc.top + 2});
  XToolTip* tip = Desktop()->GetSysToolTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_NE(tip->GetShownText().find("本星环由\"北城\"的\"" + longName + "\"首次合成出现在澜垣大陆"), std::string::npos)
      << tip->GetShownText();
  // 25 records or more are not read at all, and the map stays cleared.
  Deliver(PZUV_EUDEMONSKILL, Composers({{"61002", "丙", "西城"}}, 25));
  EXPECT_TRUE(wnd->Composers().empty());
}

// Every hide states its undos with the work skill's container, also for a window that was
// never shown; every show binds and asks again.
TEST_F(StarRingTest, EachShowBindsAndEachHideUnbindsWithTheLookedUpContainer) {
  Set("workskill", "63 cells=4");
  ASSERT_NE(Window(), nullptr);
  // Drops what creating the window has traced; the lists below are compared whole and in order.
  Clear();
  m_vaskel->SendEvent(WND_EUDEMON_STARRING_COMPOSE, EVENT_SHOW_NOTICE, 0, 0);
  EXPECT_EQ(Records("registry"),
            (std::vector<std::string>{"unregister update 0x0001 7 object", "unregister action 0x1096 3 gamedata"}));
  const std::vector<std::string> bind = {"register update 0x0001 7 object CEudemonStarRingComposeWnd",
                                         "register action 0x1096 3 gamedata CEudemonStarRingComposeWnd::ShowWnd"};
  // Two shows in a row with no hide between them: both must register and send the request, so the
  // window can't skip the second on the ground that it is already bound.
  for (int show = 0; show < 2; ++show) {
    Clear();
    m_vaskel->SendEvent(WND_EUDEMON_STARRING_COMPOSE, EVENT_SHOW_NOTICE, 1, 0);
    EXPECT_EQ(Records("registry"), bind) << show;
    EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 05000500961006000600"}) << show;
  }
}
