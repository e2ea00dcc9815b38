// The equipment window (125), its cells and slot effects, and another player's
// equipment (182), as the player and the host see them: texts and pictures shown,
// requests sent, messages, tooltips and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/EquipWndViewBoxMgr.h"
#include "controls/OtherEquipViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/EventWnd.h"
#include "items/EquipmentWnd.h"
#include "items/SlotEffects.h"
#include "items/WndEquipmentOther.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/LayoutWithoutChild.h"

namespace {

// n bytes, the given dwords set, and a text at a byte offset, as the hex a `record` key takes.
std::string Record(size_t bytes, std::initializer_list<std::pair<size_t, i32>> dwords, size_t textAt = 0,
                   const char* text = nullptr) {
  // Dword indexes count in fours and textAt in bytes, and neither is checked against the size, so
  // the caller must keep both inside it. Values are stored in memory order: Record(4, {{0, 4321}})
  // gives "e1100000" on a little-endian machine. The zero fill also ends the text, which is copied
  // without its terminator.
  std::vector<u8> v(bytes, 0);
  for (const auto& [i, value] : dwords) memcpy(&v[i * 4], &value, 4);
  if (text) memcpy(&v[textAt], text, strlen(text));
  std::string hex;
  // Two hex digits and the terminator.
  char b[3];
  for (u8 c : v) {
    snprintf(b, sizeof b, "%02x", c);
    hex += b;
  }
  return hex;
}

// Tests set the host's state by key with Set, drive the window through events, clicks or packets,
// and then compare its children and the host's trace. Host state that the window reads while it
// opens has to be set before ShowEquipment.
class EquipmentTest : public ControlsTest {
 protected:
  CEquipmentWnd* ShowEquipment() {
    auto* w = dynamic_cast<CEquipmentWnd*>(m_vaskel->CreateWnd(WND_EQUIPMENT));
    // This has to be an EXPECT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_NE(w, nullptr);
    m_vaskel->ShowWnd(WND_EQUIPMENT, SHOW_MODE_SHOW);
    return w;
  }
  // A null window reads as an empty text, so a missing child shows up as a failed comparison and
  // not as a crash.
  std::string Text(XWindow* w) {
    char text[128] = {};
    if (w) w->GetWindowTextA(text, sizeof text);
    return text;
  }
  void SetUp() override {
    ControlsTest::SetUp();
    // The equipment bar has its sixteen cells.
    Equipped().Put(15, 1, 1, 1);
    Equipped().Put(15, 0, 0, 0);
  }
  CStandInContainer& Equipped() { return m_host->m_gameState.m_equipment.m_equipped; }
  // An equipment piece of its own type worn in cell, object id 0x100000000 + type.
  void Wear(int cell, int type, const std::string& objectOptions = "", const std::string& itemOptions = "") {
    // The id follows from the type: 901 is 0x385, so its object is 0x100000385. Tests that name an
    // object by hand rely on this sum.
    const std::string id = std::to_string(0x100000000ull + u64(type));
    Set("item", std::to_string(type) + " 装备" + std::to_string(type) + " 1 1");
    Set("equip", std::to_string(type));
    Set("object", id + " 4 equip=1 type=" + std::to_string(type) + (objectOptions.empty() ? "" : " " + objectOptions));
    if (!itemOptions.empty()) Set("object.item", id + " " + itemOptions);
    // The cell is filled last, when the item, the equipment record and the object it refers to
    // have been set up.
    Set("equipped", std::to_string(cell) + " " + std::to_string(type) + " " + id);
  }
  void ClickCell(CEquipmentWnd* w, int cell) { Click(w->GetCells()->GetCell(cell)); }
};

}  // namespace

TEST(SlotEffectTiers, LevelsMapToFourTiersAndTheirPacks) {
  // Each pair is a level and its tier. The values sit on the edges: tier 1 starts at 7, tier 2 at
  // 10, tier 3 at 13 and tier 4 at 16, which still holds at 20. Below 7 and above 20 there is no
  // tier.
  const std::vector<std::pair<int, int>> levels = {{6, 0}, {7, 1}, {9, 1}, {10, 2}, {13, 3}, {16, 4}, {20, 4}, {21, 0}, {255, 0}};
  for (const auto& [level, tier] : levels) EXPECT_EQ(GetTierByLevel(level), tier) << level;
  EXPECT_STREQ(GetTierEffectFile(1), "res\\magic\\735.mfp");
  // The file numbers do not rise with the tier: tier 2 has 737 and tier 3 has 736.
  EXPECT_STREQ(GetTierEffectFile(2), "res\\magic\\737.mfp");
  EXPECT_STREQ(GetTierEffectFile(3), "res\\magic\\736.mfp");
  EXPECT_STREQ(GetTierEffectFile(4), "res\\magic\\738.mfp");
  // A tier outside 1 to 4 gives an empty string and not a null pointer, so a caller can use the
  // result as text.
  EXPECT_STREQ(GetTierEffectFile(0), "");
  EXPECT_STREQ(GetTierEffectFile(5), "");
}

TEST_F(EquipmentTest, AttributesExperienceAndAttributeTips) {
  // The order matters: entry i is the attribute shown by child 28 + i. Attribute 1010 belongs to
  // child 28 and attribute 34, the last, to child 50. Every attribute gets its own value, 1000 +
  // i, so two swapped labels would fail.
  const int ids[23] = {1010, 1012, 1016, 1018, 1014, 11, 12, 13, 14, 23, 24, 7, 8, 9, 10, 27, 28, 29, 30, 31, 32, 33, 34};
  for (int i = 0; i < 23; ++i) Set("attr." + std::to_string(ids[i]), std::to_string(1000 + i));
  Set("player.level", "30");
  Set("attr.1005", "777");
  // The record is stored under the player's level, 30, so the window finds 4321 only if it asks
  // for that level.
  Set("record", "GetLevelUpExp 30 " + Record(4, {{0, 4321}}));
  CEquipmentWnd* w = ShowEquipment();
  for (int i = 0; i < 23; ++i) EXPECT_EQ(Text(w->FindWindowByID(28 + i)), std::to_string(1000 + i)) << "child " << 28 + i;
  EXPECT_EQ(Text(w->FindWindowByID(56)), "4321") << "the experience of the next level";
  EXPECT_EQ(Text(w->FindWindowByID(57)), "777");
  EXPECT_TRUE(w->FindWindowByID(56)->IsVisible());

  // Each pair is a row and the tip id of child 1. Child 5 has the id four higher, so row 1 gives
  // 201 and 205. Rows 6 and -1 have no tips and set both children to -1.
  const std::vector<std::pair<int, int>> rows = {{1, 201}, {5, 290}, {3, 251}, {6, -1}, {-1, -1}};
  for (const auto& [row, first] : rows) {
    m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_ATTR_TIPS, row, 0);
    EXPECT_EQ(w->FindWindowByID(1)->GetToolTipID(), first) << "row " << row;
    EXPECT_EQ(w->FindWindowByID(5)->GetToolTipID(), first < 0 ? -1 : first + 4) << "row " << row;
  }
}

// Create fails for the five tip labels and the lock button, which the window must have;
// without a button or picture it does without, it is made and still answers its events.
TEST_F(EquipmentTest, CreateFailsOnlyWithoutTheLockButtonOrATipLabel) {
  // The real layout is fetched once, and each case below hides a single child of it.
  IResObject* shipped = static_cast<CVaskel*>(m_vaskel)->GetResScript()->GetObjectByID(WND_EQUIPMENT);
  ASSERT_NE(shipped, nullptr);
  m_vaskel->DestroyWnd(WND_EQUIPMENT);
  struct Case {
    int child;
    int made;
  } cases[] = {{CEquipmentWnd::CHILD_CLOSE, 1},      {CEquipmentWnd::CHILD_LEVEL_UP, 1},
               {CEquipmentWnd::CHILD_MESSAGE, 1},    {CEquipmentWnd::CHILD_NAME_PLATE, 1},
               {CEquipmentWnd::CHILD_MAX_LIMIT, 1},  {CEquipmentWnd::CHILD_AVATAR, 1},
               {CEquipmentWnd::CHILD_OFFICIAL_EFFECT, 1}, {CEquipmentWnd::CHILD_TOTEM, 1},
               {CEquipmentWnd::CHILD_BADGE, 1},      {CEquipmentWnd::CHILD_LOCK, 0}};
  for (const Case& c : cases) {
    // The layout is declared before the window and the window is released at the end of the pass,
    // so the layout outlives the window that was created from it.
    CLayoutWithoutChild layout(shipped, c.child);
    auto* w = new CEquipmentWnd();
    EXPECT_EQ(w->Create(Helper(), Desktop(), &layout, WND_EQUIPMENT), c.made) << "without child " << c.child;
    if (c.made) {
      int minutes = 5;
      // These events reach for the totem and the tip labels, so a window made without an optional
      // child has to cope with its absence here. The 4 is the size of the notice in bytes.
      w->OnEvent(CEquipmentWnd::EVENT_TOTEM_TIME, 4, int(intptr_t(&minutes)));
      w->OnEvent(CEquipmentWnd::EVENT_TOTEM_END, 0, 0);
      w->OnEvent(CEquipmentWnd::EVENT_ATTR_TIPS, 2, 0);
    }
    // The window is released whether Create succeeded or not: a failed Create leaves the object to
    // its caller.
    w->Release();
  }
}

TEST_F(EquipmentTest, BadgeShowsRanksOneToEighteen) {
  CEquipmentWnd* w = ShowEquipment();
  XWindow* badge = w->FindWindowByID(CEquipmentWnd::CHILD_BADGE);
  // 0 and 19 lie just outside the range of ranks. A null picture stands for a hidden badge with an
  // empty image path.
  const std::vector<std::pair<int, const char*>> ranks = {{0, nullptr}, {1, "OfficialPos\\Pos1.bmp"},
                                                          {18, "OfficialPos\\Pos18.bmp"}, {19, nullptr}};
  for (const auto& [rank, picture] : ranks) {
    Set("attr.1097", std::to_string(rank));
    // The new rank reaches the badge through this call, so it has to follow each Set.
    w->RefreshAttributes();
    EXPECT_EQ(badge->IsVisible() != 0, picture != nullptr) << rank;
    EXPECT_EQ(badge->GetImagePath(), picture ? picture : "") << rank;
  }
}

TEST_F(EquipmentTest, LockButtonLocksOpensTheInputOrExplains) {
  CEquipmentWnd* w = ShowEquipment();
  XWindow* lock = w->FindWindowByID(CEquipmentWnd::CHILD_LOCK);
  // Attribute 1083 is a set of bits: bit 0 means the service is open, bit 1 that it has expired
  // and bit 2 that the bar is locked. 1 is therefore open and unlocked, and a click asks the
  // server to lock.
  Set("attr.1083", "1");
  w->RefreshAttributes();
  EXPECT_EQ(dynamic_cast<XButton*>(lock)->GetImagePath(), "EquipLock\\unlock.bmp");
  ClearTrace();
  Click(lock);
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 0500050092100400" + std::string(66, '0') + "01"})
      << "kind 4, 33 zero bytes, flag 1: 42 bytes";

  // 5 is open (1) plus locked (4). Unlocking needs the input window, so the click sends nothing
  // itself.
  Set("attr.1083", "5");
  w->RefreshAttributes();
  EXPECT_EQ(dynamic_cast<XButton*>(lock)->GetImagePath(), "EquipLock\\lock.bmp");
  ClearTrace();
  Click(lock);
  EXPECT_TRUE(Records("sent").empty());
  EXPECT_EQ(Desktop()->FindWindowByID(WND_SAFE_LOCK_INPUT), nullptr) << "the input window is shown, not made";
  // Once the input window exists, the same click makes it visible.
  m_vaskel->CreateWnd(WND_SAFE_LOCK_INPUT);
  Click(lock);
  EXPECT_TRUE(Records("sent").empty());
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_INPUT));

  const char kNever[] = "您没有开通装备栏锁定服务，无法操作";
  // Bit 0 is clear in every row. The expired message needs both bit 1 and an expiry time; with
  // only one of them the service counts as never opened.
  const std::vector<std::tuple<int, int, std::string>> closed = {
      {2, 1700000000, "您的装备栏锁定服务已经过期，请找\"锁匠\"[天圣原(186,372)]重新开通服务"},
      {2, 0, kNever},
      {0, 1700000000, kNever}};
  for (const auto& [flags, expiry, message] : closed) {
    Set("attr.1083", std::to_string(flags));
    Set("attr.1084", std::to_string(expiry));
    ClearTrace();
    // No refresh comes between Set and Click, so the click has to work from the current
    // attributes.
    Click(lock);
    EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{message}) << flags << " " << expiry;
  }
  Set("attr.1083", "2");
  Set("attr.1084", "0");
  EXPECT_EQ(w->BuildLockTip(), "[gc]您尚未开通装备栏锁定服务\r\n\r\n请找\"锁匠\"[天圣原(186,372)]开通服务")
      << "bit 1 without an expiry is a service never opened";
  Set("attr.1084", "1700000000");
  const time_t when = 1700000000;
  struct tm local {};
  // The expected date is built in the local time zone of the machine, so the comparison does not
  // depend on where the test runs. tm_year counts from 1900 and tm_mon from 0.
  localtime_r(&when, &local);
  char date[64];
  snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
           local.tm_hour, local.tm_min);
  EXPECT_NE(w->BuildLockTip().find(std::string("状态:已过期\r\n[gc]服务到期时间:") + date), std::string::npos);
}

TEST_F(EquipmentTest, TotemPacketsOfTheWrongFormAreIgnored) {
  CEquipmentWnd* w = ShowEquipment();
  // The record is stored under totem 9 and position 4, the values the packet below carries. Its
  // dword 2 is the bonus, shown as 15%.
  Set("record", "GetClanTotemDef 9 4 " + Record(12, {{2, 15}}));
  // A packet has 4 bytes of header, with the command in the first two, and then the body: position
  // at body byte 16, icon at 32 and totem at 36. The three values need a body of 40 bytes, so a
  // shorter one is left all zero.
  auto packet = [](u16 command, int bodyBytes) {
    std::vector<u8> bytes(4 + size_t(bodyBytes), 0);
    memcpy(bytes.data(), &command, 2);
    const i32 position = 4, icon = 1, totem = 9;
    if (bodyBytes >= 40) {
      memcpy(&bytes[4 + 16], &position, 4);
      memcpy(&bytes[4 + 32], &icon, 4);
      memcpy(&bytes[4 + 36], &totem, 4);
    }
    return bytes;
  };
  CToolTipLoader* tips = CToolTipLoader::GetInstance();
  // The tip starts with a known text, so that any packet wrongly accepted would show as a change.
  tips->AddToolTip(CEquipmentWnd::kTotemTip, "old");
  // The first has the right command but a body 4 bytes short, the second a full body but another
  // command. The third starts with 0x0443, which is 1091, yet ends after 3 bytes, before the
  // header is complete.
  for (const auto& bytes : {packet(1091, 36), packet(1090, 40), std::vector<u8>{0x43, 0x04, 0}}) {
    w->OnPacket(reinterpret_cast<const u16*>(bytes.data()), int(bytes.size()));
    EXPECT_STREQ(tips->GetToolTip(CEquipmentWnd::kTotemTip), "old") << bytes.size();
  }
  const auto good = packet(1091, 40);
  w->OnPacket(reinterpret_cast<const u16*>(good.data()), int(good.size()));
  // The \\n in the expected text is a backslash followed by an n, two characters, not a line
  // break. The bytes of the packet that were not set are zero, which fits the 0 minutes at the
  // end.
  EXPECT_STREQ(tips->GetToolTip(CEquipmentWnd::kTotemTip),
               "氏族图腾：\\n\\n氏族职位：战斗堂堂主\\n属性加成：15%\\n\\n\\n剩余时间：0分钟");
}

TEST_F(EquipmentTest, TotemCountdownHoldsAtOneMinute) {
  CEquipmentWnd* w = ShowEquipment();
  int minutes = 2;
  // The second parameter is the size of the notice and the third its address. A size of 3 is too
  // short for the minutes, and in the next call the address is null.
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_TOTEM_TIME, 3, int(intptr_t(&minutes)));
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_TOTEM_TIME, 4, 0);
  EXPECT_EQ(w->GetTotemMinutes(), 0) << "a short or empty notice changes nothing";
  ClearTrace();
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_TOTEM_TIME, 4, int(intptr_t(&minutes)));
  EXPECT_TRUE(HasRecord("timer", "set 1 60000 CEquipmentWnd::StartClanTotemTimer"));
  EXPECT_TRUE(w->FindWindowByID(CEquipmentWnd::CHILD_TOTEM)->IsVisible());
  // Three ticks would take 2 minutes down to -1. The count stops at 1, and only the end notice
  // hides the totem.
  m_host->m_timers.Advance(60000 * 3);
  EXPECT_EQ(w->GetTotemMinutes(), 1);
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_TOTEM_END, 0, 0);
  EXPECT_FALSE(w->FindWindowByID(CEquipmentWnd::CHILD_TOTEM)->IsVisible());
}

TEST_F(EquipmentTest, NamePlatesStayOffOnMaps211To213) {
  CEquipmentWnd* w = ShowEquipment();
  // On this map the click is refused with a message and the switch stays off.
  Set("player.map", "212");
  Click(w->FindWindowByID(CEquipmentWnd::CHILD_NAME_PLATE));
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"此地图不能使用此功能。"});
  EXPECT_EQ(w->GetNamePlateSwitch(), 0);
  Set("player.map", "7");
  // Another player with a clan is in view when the switch goes on on an ordinary map.
  Set("object", "0x200000001 1 name=路人");
  Set("actor.clan", "0x200000001 青龙");
  Click(w->FindWindowByID(CEquipmentWnd::CHILD_NAME_PLATE));
  EXPECT_EQ(w->GetNamePlateSwitch(), 1);
  int out = 0;
  // This event answers through the pointer in its first parameter.
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_GET_NAME_PLATE, int(intptr_t(&out)), 0);
  EXPECT_EQ(out, 1);
  Set("player.map", "211");
  Set("player.guid", "0x200000002");
  Set("object", "0x200000002 1 name=自己");
  Set("actor.clan", "0x200000002 白虎");
  ClearTrace();
  // The switch is still on from map 7 and nothing is clicked here, so entering the world on map
  // 211 has to turn it off by itself.
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_ENTER_WORLD, 0, 0);
  EXPECT_EQ(w->GetNamePlateSwitch(), 0) << "entering the world there switches it off";
  EXPECT_TRUE(HasRecord("nameplate", "29 0 白虎")) << "the player's own clan goes on its plate";
}

TEST_F(EquipmentTest, HeldItemMarksTheCellsItFits) {
  CEquipmentWnd* w = ShowEquipment();
  Set("item", "801 剑 1 3");
  SEquipDef& def = m_host->m_gameState.m_dataCenter.AddEquip(801, 0);
  // The piece fits cell 3. Its further cells are 16, one past the last cell of the bar, and -1, so
  // neither may add a mark.
  def.position = 3;
  def.otherCells[0] = 16;
  def.otherCells[1] = -1;
  Set("object", "0x300000001 4 equip=1 type=801");
  Set("bag", "0 801 1 0x300000001");
  // The second item is goods and not equipment; its subtype, 12, decides the cells.
  Set("item", "802 符 2 12");
  Set("bag", "1 802 1 0x300000002");
  IItemContainer* bag = m_host->m_gameState.m_bags.GetPackage();
  // Collects the marked cells in rising order, so one comparison shows missing marks as well as
  // surplus ones.
  auto marked = [w] {
    std::vector<int> out;
    for (int c = 0; c < 16; ++c)
      if (w->GetCells()->IsMarked(c)) out.push_back(c);
    return out;
  };
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_MARK_SLOTS, int(intptr_t(bag->GetItem(0))), 0);
  EXPECT_EQ(marked(), std::vector<int>{3}) << "cell 16 of the record marks nothing";
  // The marks are cleared between the two items, so the second result owes nothing to the first.
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_CLEAR_MARKS, 0, 0);
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_MARK_SLOTS, int(intptr_t(bag->GetItem(1))), 0);
  EXPECT_EQ(marked(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "goods of subtype 12";
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_CLEAR_MARKS, 0, 0);
  EXPECT_TRUE(marked().empty());
}

TEST_F(EquipmentTest, LockedBarRefusesOccupiedCellsOnly) {
  Wear(2, 901);
  Set("attr.1083", "7");  // opened, expired and locked: bit 1 does not matter here
  CEquipmentWnd* w = ShowEquipment();
  ClearTrace();
  // The cell holds a piece, so the lock refuses the click before anything reaches the cursor.
  ClickCell(w, 2);
  EXPECT_EQ(Records("sysmsg"),
            std::vector<std::string>{"您已经开通装备栏锁定服务，请先解除锁定再进行操作（点击人物属性面板的锁定按钮进行设置）"});
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "nothing picked up";
  ClearTrace();
  ClickCell(w, 5);
  EXPECT_TRUE(Records("sysmsg").empty()) << "an empty cell goes on to the item cells";
  // The window is not refreshed after the lock is taken off, so the click itself has to look at
  // the current lock state.
  Set("attr.1083", "1");
  ClickCell(w, 2);
  EXPECT_TRUE(Records("sysmsg").empty());
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_DRAG) << "unlocked: the piece is picked up";
}

TEST_F(EquipmentTest, SuitLineCountsTheWornPiecesAndItsBonusRow) {
  for (int type : {901, 902}) {
    Wear(type - 901, type);
    // Both pieces belong to suit 7, so two of its pieces are worn.
    m_host->m_gameState.m_dataCenter.AddEquip(type, 0).suitId = 7;
  }
  // Dword 9 is the number of pieces in the full suit and the name starts at byte 4. The bonus rows
  // start at dword 10 and have 24 dwords each, so with two pieces worn the second row applies: 10
  // + 24 + 1 is its entry 1, dword 35. The 808 bytes hold 202 dwords, which is 10 + 8 * 24.
  Set("record", "GetSuitDef 7 " + Record(808, {{9, 4}, {10 + 24 + 1, 5001}}, 4, "青龙套"));
  Set("skilltext", "5001 力量+10");
  // The chain belongs to cell 1, which is why the tip of cell 0 must not mention it.
  Set("chain", "1 durability=30 skill=5002");
  Set("skilltext", "5002 灵链");
  CEquipmentWnd* w = ShowEquipment();
  const std::string tip = w->GetCells()->GetCellTipText(0);
  EXPECT_NE(tip.find("\r\n[:035,255,000,c]青龙套 (2/4)\r\n套装:力量+10\r\n"), std::string::npos) << tip;
  EXPECT_EQ(tip.find("锁链"), std::string::npos) << "no chain on cell 0";
  EXPECT_NE(std::string(w->GetCells()->GetCellTipText(1))
                .find("\r\n[:125,116,207,c]锁链持久: 30 \r\n[:254,069,097,c]灵魂连接属性: 灵链 \r\n"),
            std::string::npos);
}

TEST_F(EquipmentTest, BlessingLineCapsItsCountAtTwelve) {
  // Thirteen pieces with the same blessing are one more than the line may show.
  for (int c = 0; c < 13; ++c) {
    Wear(c, 901 + c, "attr.9=1 attr.10=2");
    // This replaces the entry Wear made for the cell with one that also carries the blessing's
    // parameters and its name.
    Set("equipped", std::to_string(c) + " " + std::to_string(901 + c) + " " + std::to_string(0x100000000ull + u64(901 + c)) +
                        " param.9=1 param.10=2 text.11=天佑");
    // The class is the low byte of the dword at byte 652; the dword at 612 is not it.
    SEquipDef& def = m_host->m_gameState.m_dataCenter.AddEquip(901 + c, 0);
    def.reserved153[0] = 3;
    // The low byte of 0x105 is 5, so the record of class 5 applies. If the whole dword were used,
    // no record set up here would match.
    def.blessingClass = 0x105;
  }
  // Only the shown count is capped. The bonuses are multiplied by the real 13 pieces: 13 * 5 gives
  // attack +65 from dword 3, and 13 * 2 gives defence +26 from dword 0.
  Set("record", "GetBlessingDef 1 2 5 " + Record(24, {{3, 5}, {0, 2}}));
  // This record is a decoy for class 3, the value placed at byte 612. Its 700s would swell the
  // bonuses if the wrong dword were read.
  Set("record", "GetBlessingDef 1 2 3 " + Record(24, {{3, 700}, {0, 700}}));
  // The skills are stored under 13 and not under 12, so they appear only if the lookup uses the
  // uncapped count.
  Set("record", "GetBlessingSkillDef 1 13 " + Record(8, {{0, 6001}, {1, 6002}}));
  Set("skilltext", "6001 甲");
  Set("skilltext", "6002 乙");
  CEquipmentWnd* w = ShowEquipment();
  const std::string tip = w->GetCells()->GetCellTipText(0);
  EXPECT_NE(tip.find("[:000,112,192,c]天佑祝福灵力(12/12)\r\n"), std::string::npos) << tip;
  EXPECT_NE(tip.find("[:000,112,192,c]物理攻击+65\r\n[:000,112,192,c]物理防御+26\r\n"), std::string::npos) << tip;
  EXPECT_NE(tip.find("[:000,112,192,c]甲 乙\r\n"), std::string::npos) << "the skill pair of the uncapped count";
}

TEST_F(EquipmentTest, TrigramLineTakesTheLaterMetasoulOfASide) {
  Wear(0, 901);
  Wear(1, 902);
  Wear(2, 903);
  const std::string ids[3] = {"0x100000385", "0x100000386", "0x100000387"};
  // prop.1 is the side, 1 for A and 2 for B, and prop.8 the value it gives. prop.22 holds one
  // trigram to a byte: 3 is trigram 3 alone, 2051 is 8 * 256 + 3 and 776 is 3 * 256 + 8. Cell 0
  // gives side A a 2 for trigram 3, cell 1 then gives it 4 for both trigrams, and cell 2 gives
  // side B 5 for both.
  Set("object.part", ids[0] + " metasoul prop.1=1 prop.8=2 prop.22=3");
  Set("object.part", ids[1] + " metasoul prop.1=1 prop.8=4 prop.22=2051");
  Set("object.part", ids[2] + " metasoul prop.1=2 prop.8=5 prop.22=776");
  // Skills exist here only for the value 4. Taking the 2 of cell 0 or the 5 of side B would find
  // no record, and the line would lack its text.
  Set("record", "GetTrigramSkill 4 3 " + Record(4, {{0, 7003}}));
  Set("record", "GetTrigramSkill 4 8 " + Record(4, {{0, 7008}}));
  Set("record", "GetTrigramName 3 " + Record(8, {}, 0, "离"));
  Set("record", "GetTrigramName 8 " + Record(8, {}, 0, "坤"));
  Set("skilltext", "7003 火攻");
  Set("skilltext", "7008 厚土");
  CEquipmentWnd* w = ShowEquipment();
  const std::string soul = w->GetCells()->GetMetasoulTip(0, 0);
  EXPECT_NE(soul.find("[:000,102,255,c](离卦)火攻\r\n[:000,102,255,c](坤卦)厚土\r\n"), std::string::npos)
      << "side A holds 4 for both trigrams (cell 1 over cell 0), side B 5: the lower one, 4";
}

TEST_F(EquipmentTest, SlotEffectsFollowTheEffectLevelAndTheMetasoul) {
  // The three levels cover a middle tier (10, tier 2), none at all (6) and the top of the last
  // tier (20, tier 4).
  Wear(0, 901, "", "effect=10");
  Wear(1, 902, "", "effect=6");
  Wear(2, 903, "", "effect=20");
  CEquipmentWnd* w = ShowEquipment();
  const CSlotEffects& fx = w->GetEffects();
  ASSERT_EQ(fx.GetCount(), 16);
  EXPECT_TRUE(fx.GetOverlay(0)->IsVisible());
  EXPECT_EQ(fx.GetPack(0), "res\\magic\\737.mfp");
  EXPECT_FALSE(fx.GetOverlay(1)->IsVisible()) << "below level 7 no glow";
  EXPECT_EQ(fx.GetPack(2), "res\\magic\\738.mfp");
  // The object is the piece worn in cell 2, which glowed with pack 738 until now.
  Set("object.part", "0x100000387 metasoul prop.1=2");
  w->RefreshSlotEffects();
  EXPECT_EQ(fx.GetPack(2), "res\\magic\\787.mfp") << "a metasoul shows the layout's defence pack, never a glow";
  Equipped().Put(0, 0, 0, 0);
  // The overlays are brought up to date by this call, so it follows each change to the bar or to
  // an object.
  w->RefreshSlotEffects();
  EXPECT_FALSE(fx.GetOverlay(0)->IsVisible()) << "an emptied cell hides its overlay";
  // Cell 2 still has its piece and its metasoul; its overlay goes because the window goes.
  m_vaskel->ShowWnd(WND_EQUIPMENT, SHOW_MODE_HIDE);
  EXPECT_FALSE(fx.GetOverlay(2)->IsVisible());
}

TEST_F(EquipmentTest, RefusedContainerRegistrationIsLoggedAndTheWindowGoesOn) {
  Set("player.name", "小明");
  // The value is the id to refuse. 1 hits the registration the cells make for their container,
  // while the window's own one under 0x1035 goes through.
  Set("registry.refuse", "1");
  ShowEquipment();
  EXPECT_TRUE(HasRecord("log", "订阅装备栏add非法 [小明]")) << ::testing::PrintToString(Records("log"));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_EQUIPMENT));
}

TEST_F(EquipmentTest, ItsUnregistersReachTheRegistryAsStatedAlsoAfterARefusal) {
  Set("registry.refuse", "1");
  // The trace is cleared before the window is shown, so the calls made while it is created are
  // part of the expected list.
  m_host->m_trace.Clear();
  ShowEquipment();
  m_vaskel->ShowWnd(WND_EQUIPMENT, SHOW_MODE_HIDE);
  std::vector<std::string> calls;
  // Keeps the two registrations under test, the window's own under 0x1035 and the cells' under
  // 0x0001, in the order they were made.
  for (const std::string& r : Records("registry"))
    if (r.find(" 0x1035 3 ") != std::string::npos || r.find(" 0x0001 7 ") != std::string::npos) calls.push_back(r);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       // hidden as it is made: both are unregistered with nothing registered
                       "unregister update 0x1035 3 any", "unregister update 0x0001 7 object",
                       "unregister update 0x1035 3 any",  // the registration first ends the one before
                       "register update 0x1035 3 gamedata CEquipmentWnd::RegActorUpdate",
                       "register update 0x0001 7 object CEquipWndViewBoxMgr::SetContainer refused",
                       "unregister update 0x1035 3 gamedata", "unregister update 0x0001 7 object"}));
}

// ---- another player's equipment --------------------------------------------------------------

class OtherEquipmentTest : public EquipmentTest {
 protected:
  void SetUp() override {
    // The base comes first, because it prepares the host in which the other player is then
    // entered.
    EquipmentTest::SetUp();
    Set("object", "0x500000001 1 name=路人");
    Set("actor.clan", "0x500000001 青龙");
    m_wnd = dynamic_cast<CWndEquipment_Other*>(m_vaskel->CreateWnd(WND_EQUIPMENT_OTHER));
    ASSERT_NE(m_wnd, nullptr);
  }
  // The id travels as the address of the parameter, which is alive only until SendEvent returns.
  void Ask(u64 id) { m_vaskel->SendEvent(WND_EQUIPMENT_OTHER, CWndEquipment_Other::EVENT_SHOW_PLAYER_ID, int(intptr_t(&id)), 0); }
  void Reply(u64 target, const std::vector<u64>& items) {
    // A reply is 17 values of 8 bytes, 136 in all: the target and then its sixteen cells. Cells
    // that are not given keep all bits set, which marks them empty. More than sixteen items would
    // run past the end.
    std::vector<u64> body(17, ~u64(0));
    body[0] = target;
    std::copy(items.begin(), items.end(), body.begin() + 1);
    m_host->m_registry.DeliverAction(0x1068, std::vector<u8>(reinterpret_cast<const u8*>(body.data()),
                                                              reinterpret_cast<const u8*>(body.data()) + 136),
                                     {nullptr});
  }
  // Set by SetUp. A test that destroys the window resets it to null, since it would otherwise
  // point at a destroyed object.
  CWndEquipment_Other* m_wnd = nullptr;
};

TEST_F(OtherEquipmentTest, GoingItUnregistersItsListenerAlsoAfterARefusal) {
  const std::vector<std::string> unregister{"unregister action 0x1068 3 any"};
  ClearTrace();
  m_vaskel->DestroyWnd(WND_EQUIPMENT_OTHER);
  m_wnd = nullptr;
  EXPECT_EQ(Records("registry"), unregister);
  // The window is made again with its registration refused. On going it must still unregister,
  // exactly as in the first round.
  Set("registry.refuse", "0x1068");
  ASSERT_NE(m_vaskel->CreateWnd(WND_EQUIPMENT_OTHER), nullptr);
  ClearTrace();
  m_vaskel->DestroyWnd(WND_EQUIPMENT_OTHER);
  EXPECT_EQ(Records("registry"), unregister) << "after a refused registration";
}

TEST_F(OtherEquipmentTest, AsksOncePerPlayerAndShowsTheReply) {
  // No object with this id is in view, so the player gets a message box and no request goes out.
  Ask(0x500000009);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"目标人物不在视野内!"});
  EXPECT_TRUE(Records("sent").empty());
  ClearTrace();
  Ask(0x500000001);
  // The second question for the same player comes before any reply and must not send again. The
  // last 8 of the 14 bytes are the player's id, low byte first.
  Ask(0x500000001);
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 0500050068100100000005000000"}) << "14 bytes, once";
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_EQUIPMENT_OTHER));
  EXPECT_EQ(Text(m_wnd), "路人");
  // A reply without a single item still counts as data, and it fills in the clan and the camp.
  Reply(0x500000001, {});
  EXPECT_TRUE(m_wnd->HasData());
  EXPECT_EQ(Text(m_wnd->FindWindowByID(CWndEquipment_Other::CHILD_CLAN)), "青龙");
  EXPECT_EQ(Text(m_wnd->FindWindowByID(CWndEquipment_Other::CHILD_CAMP)), "无阵营");
  // Hiding puts the placeholder texts back, so the next player is not shown with this one's clan
  // or camp.
  m_vaskel->ShowWnd(WND_EQUIPMENT_OTHER, SHOW_MODE_HIDE);
  EXPECT_EQ(Text(m_wnd->FindWindowByID(CWndEquipment_Other::CHILD_CLAN)), "(无氏族名)");
  EXPECT_EQ(Text(m_wnd->FindWindowByID(CWndEquipment_Other::CHILD_CAMP)), "(无所属阵营)");
  EXPECT_EQ(Text(m_wnd->FindWindowByID(CWndEquipment_Other::CHILD_CAMP_RANK)), "(无阵营阶层)");
  ClearTrace();
  Ask(0x500000001);
  EXPECT_EQ(Records("sent").size(), 1u) << "hiding forgets the target: the next opening asks again";
}

// The listed item objects go back to the host when the window is hidden; going while shown
// gives back nothing its Part does not list.
TEST_F(OtherEquipmentTest, HidingGivesTheListedItemsBackGoingDoesNot) {
  Set("object", "0x600000001 4 equip=1 type=901");
  Ask(0x500000001);
  Reply(0x500000001, {0x600000001});
  ClearTrace();
  m_vaskel->ShowWnd(WND_EQUIPMENT_OTHER, SHOW_MODE_HIDE);
  // The trace prints the id in decimal: 25769803777 is 0x600000001, the one item in the reply.
  EXPECT_EQ(Records("objectrelease"), std::vector<std::string>{"25769803777"});
  // The window is filled a second time, so that it holds a listed item when it is destroyed while
  // still shown.
  Ask(0x500000001);
  Reply(0x500000001, {0x600000001});
  ClearTrace();
  m_vaskel->DestroyWnd(WND_EQUIPMENT_OTHER);
  m_wnd = nullptr;
  EXPECT_EQ(Records("objectrelease"), std::vector<std::string>{});
}

TEST_F(OtherEquipmentTest, RepliesOfAnotherTargetOrSizeChangeNothing) {
  Ask(0x500000001);
  // The question was about 0x500000001, so a reply for another player is dropped although its size
  // is right.
  Reply(0x500000002, {});
  EXPECT_FALSE(m_wnd->HasData());
  // One byte less than the 136 of a full reply.
  std::vector<u8> shorter(135, 0);
  m_host->m_registry.DeliverAction(0x1068, shorter, {nullptr});
  EXPECT_FALSE(m_wnd->HasData());
}

TEST_F(OtherEquipmentTest, SuitCountsCountTheListedPieces) {
  for (int type : {901, 902, 903}) {
    Set("item", std::to_string(type) + " 装备 1 1");
    // 901 and 902 share suit 7 and 903 alone is of suit 8, which gives the counts 2 and 1 below.
    m_host->m_gameState.m_dataCenter.AddEquip(type, 0).suitId = type == 903 ? 8 : 7;
    Set("object", std::to_string(0x100000000ull + u64(type)) + " 4 equip=1 type=" + std::to_string(type));
  }
  Set("record", "GetSuitDef 7 " + Record(808, {{9, 3}}, 4, "青龙套"));
  Set("record", "GetSuitDef 8 " + Record(808, {{9, 2}}, 4, "白虎套"));
  Ask(0x500000001);
  // The ids are those of types 901 to 903 in hexadecimal: 0x385, 0x386 and 0x387.
  Reply(0x500000001, {0x100000385, 0x100000386, 0x100000387});
  COtherEquipViewBoxMgr* cells = m_wnd->GetCells();
  EXPECT_EQ(cells->GetSuitCount(0), 2);
  EXPECT_EQ(cells->GetSuitCount(2), 1);
  EXPECT_NE(std::string(cells->GetCellTipText(1)).find("青龙套 (2/3)"), std::string::npos);
  EXPECT_NE(std::string(cells->GetCellTipText(2)).find("白虎套 (1/2)"), std::string::npos);
  EXPECT_STREQ(cells->GetCellTipText(3), "") << "an empty listed cell";
  // The cells only display: a press on an occupied cell returns 0.
  EXPECT_EQ(cells->OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0), 0);
}

TEST_F(OtherEquipmentTest, OnlyAnotherPlayersPreviewDressesAPlainAppearanceFromLevelZero) {
  // Appearance level 5, plain: the player's own preview dresses from level 5, another
  // player's from level 0.
  Wear(0, 901, "", "appearance=5 plain=1");
  // The records of the two levels differ in model and effect, 7000 with 40 against 7005 with 45,
  // so a dressing call tells which level was used. Both leading indexes of the arrays get the same
  // values, so the result does not depend on which one is picked.
  for (int level : {0, 5}) {
    SEquipDef& def = m_host->m_gameState.m_dataCenter.AddEquip(901, level);
    def.modelPart1 = 3;
    def.modelIds[0] = def.modelIds[1] = 7000 + level;
    def.partEffects[0][level] = def.partEffects[1][level] = 40 + level;
  }
  auto& calls = m_host->m_resFactory.m_modelCalls;
  auto has = [&calls](const std::string& call) { return std::find(calls.begin(), calls.end(), call) != calls.end(); };
  // The calls are cleared before each view is opened, so a match can only come from that view. The
  // number after "part" tells them apart: 0 is the player's own view and 1 the other player's.
  calls.clear();
  ShowEquipment();
  EXPECT_TRUE(has("part 0 3 7005 45")) << "own view, level 5";
  calls.clear();
  Ask(0x500000001);
  Reply(0x500000001, {0x100000385});
  EXPECT_TRUE(has("part 1 3 7000 40")) << "another player's view, level 0";
  // The same object is worn in both views, so this rules out that the other player's view dresses
  // from level 5 as well.
  EXPECT_FALSE(has("part 1 3 7005 45"));
}

// ---- what the window undoes, the totem's icon and the previews without equipment ----------

TEST_F(EquipmentTest, GoingItRemovesTheTotemListenerAlsoWhenTheHubRefusedIt) {
  // The first pass lets the hub accept the listener and the second has it refused. Destroying the
  // window must give the same single removal in both.
  for (const bool refused : {false, true}) {
    Set("packethub.refuse", refused ? "1" : "0");
    ASSERT_NE(m_vaskel->CreateWnd(WND_EQUIPMENT), nullptr);
    ClearTrace();
    m_vaskel->DestroyWnd(WND_EQUIPMENT);
    EXPECT_EQ(Records("packethub"), std::vector<std::string>{"remove 10 0"}) << refused;
  }
}

TEST_F(EquipmentTest, EachTotemNoticeMakesItsIconAndGivesBackTheOneShownBefore) {
  CEquipmentWnd* w = ShowEquipment();
  Set("icon", "3001");
  Set("icon", "3002");
  // Builds a notice of 4 header bytes and a 40 byte body in which only the icon is set. It uses w,
  // so it must not be called once the window is destroyed.
  auto notice = [w](i32 icon) {
    std::vector<u8> bytes(44, 0);
    const u16 command = CEquipmentWnd::kTotemCommand;
    memcpy(bytes.data(), &command, 2);
    memcpy(&bytes[4 + 32], &icon, 4);
    w->OnPacket(reinterpret_cast<const u16*>(bytes.data()), int(bytes.size()));
  };
  // A reference, so the counts read further down include everything made and released since.
  const auto& counts = m_host->m_resFactory.m_counts;
  // find is used and not operator[], so a key never seen counts as 0 without being added to the
  // map.
  auto made = [&](int key) { auto it = counts.made.find({17, key}); return it == counts.made.end() ? 0 : it->second; };
  auto released = [&](int key) {
    auto it = counts.released.find({17, key});
    return it == counts.released.end() ? 0 : it->second;
  };
  XWindow* totem = w->FindWindowByID(CEquipmentWnd::CHILD_TOTEM);
  notice(1);  // the layout's base 3000 + 1
  notice(1);
  EXPECT_EQ(made(3001), 2) << "one resource a notice";
  EXPECT_EQ(released(3001), 1);
  // Two of icon 3001 were made; the second goes back when 3002 takes its place, so the counts for
  // 3001 are even.
  notice(2);
  EXPECT_EQ(released(3001), 2);
  EXPECT_EQ(totem->GetBitmap(), (m_host->m_resFactory.m_images[{17, 3002}]));
  notice(9);  // no resource for 3009: the picture stays
  EXPECT_EQ(totem->GetBitmap(), (m_host->m_resFactory.m_images[{17, 3002}]));
  // Destroying the window must return the icon still shown, which makes 3002 even too.
  m_vaskel->DestroyWnd(WND_EQUIPMENT);
  EXPECT_EQ(made(3002), 1);
  EXPECT_EQ(released(3002), 1) << "the window gives back the one it held";
}

TEST_F(EquipmentTest, WithoutEquipmentTheHomesteadDressesDefaultPartsAndTheEquipmentWindowOnlyTheBody) {
  // With the equipment service gone, neither preview can read what the player wears.
  m_host->m_gameData.m_services.erase(DATA_EQUIPMENT);
  // Collects the model calls of the previews in their order and leaves out other preview records.
  auto previews = [this] {
    std::vector<std::string> out;
    for (const std::string& r : Records("preview"))
      if (r.rfind("model ", 0) == 0) out.push_back(r);
    return out;
  };
  Set("attr.3", "1");
  // 2c010000 is 300 with the low byte first.
  Set("record", "GetDefaultPartModel 2 6 1 2c010000");  // part 6 of class 2, sex 1: model 300
  Set("attr.6", "2");
  ASSERT_NE(m_vaskel->CreateWnd(WND_EQUIPMENT), nullptr);
  ClearTrace();
  // The equipment window resets the model and sets the body, and dresses no parts at all.
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_CELLS_CHANGED, 0, 0);
  EXPECT_EQ(previews(), (std::vector<std::string>{"model reset 0", "model body 0 13"}));

  ASSERT_NE(m_vaskel->CreateWnd(WND_CLAN_HOMESTEAD), nullptr);
  ClearTrace();
  m_vaskel->ShowWnd(WND_CLAN_HOMESTEAD, SHOW_MODE_SHOW);
  const std::vector<std::string> calls = previews();
  std::vector<std::string> parts;
  for (const std::string& c : calls)
    if (c.rfind("model part 0 ", 0) == 0) parts.push_back(c);
  // The homestead dresses all 32 parts, also those without a default record. Part 6 is the one
  // that has a record and shows its model.
  ASSERT_EQ(parts.size(), 32u) << ::testing::PrintToString(calls);
  EXPECT_EQ(parts[6], "model part 0 6 300 0");
  EXPECT_EQ(calls.back(), "model direction 0 0");
}

// An item marked as bearing a name prefix (attribute 9) is dressed as the record its own
// names: the equipment window reads the mark's low byte, the homestead preview the whole
// value, the blood-line page a positive value. Without the data centre both previews
// still get their reset and body.
TEST_F(EquipmentTest, PrefixMarkedItemsDressAsTheirNamedRecordAndNoDataCentreLeavesResetAndBody) {
  Set("attr.3", "1");
  Set("item", "902 \"前缀衣\" 1 1");
  // 902 is the record whose look is borrowed. Its part 5 has model 777, against 555 in 901, so the
  // model number tells which record was used.
  Set("equip", "902 model.1=5,777,888");
  // Returns what follows the part number in the first dressing of part 5 in the given view, for
  // example "777 0", or an empty text if the part was not dressed.
  auto partFive = [this](int view = 0) {
    const std::string head = "model part " + std::to_string(view) + " 5 ";
    for (const std::string& r : Records("preview"))
      if (r.rfind(head, 0) == 0) return r.substr(head.size());
    return std::string();
  };
  ASSERT_NE(m_vaskel->CreateWnd(WND_EQUIPMENT), nullptr);
  ASSERT_NE(m_vaskel->CreateWnd(WND_CLAN_HOMESTEAD), nullptr);
  ASSERT_NE(m_vaskel->CreateWnd(1000066), nullptr);
  // The marks separate the three readings. 0x100 has a low byte of 0, so only the equipment window
  // ignores it. -1 has a low byte of 255 and is not zero, so only the blood-line page, which wants
  // a positive value, stays with 555.
  struct Row {
    int mark;
    const char* equipment;
    const char* homestead;
    const char* bloodLine;
  } rows[] = {
      {0, "555 0", "555 0", "555 0"},
      {1, "777 0", "777 0", "777 0"},
      {0x100, "555 0", "777 0", "777 0"},
      {-1, "777 0", "777 0", "555 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mark);
    Wear(0, 901, "attr.9=" + std::to_string(row.mark));
    // Wear has just entered 901 without a model, so the record is set again with its own model and
    // with 902 as its look.
    Set("equip", "901 model.1=5,555,666 look=902");
    ClearTrace();
    m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_CELLS_CHANGED, 0, 0);
    EXPECT_EQ(partFive(), row.equipment);
    // The page is hidden first, so that the next call really opens it and dresses the preview
    // again for this mark. The blood-line page below is treated the same way.
    m_vaskel->ShowWnd(WND_CLAN_HOMESTEAD, SHOW_MODE_HIDE);
    ClearTrace();
    m_vaskel->ShowWnd(WND_CLAN_HOMESTEAD, SHOW_MODE_SHOW);
    EXPECT_EQ(partFive(), row.homestead);
    m_vaskel->ShowWnd(1000066, SHOW_MODE_HIDE);
    ClearTrace();
    m_vaskel->ShowWnd(1000066, SHOW_MODE_SHOW);
    // The blood-line page draws in view 1, the other two in view 0.
    EXPECT_EQ(partFive(1), row.bloodLine);
  }

  // The data centre is taken away only for the two previews below and put back before the results
  // are checked.
  IDataCenter* center = m_host->m_pDataCenter;
  m_host->m_pDataCenter = nullptr;
  m_vaskel->ShowWnd(WND_CLAN_HOMESTEAD, SHOW_MODE_HIDE);
  ClearTrace();
  m_vaskel->SendEvent(WND_EQUIPMENT, CEquipmentWnd::EVENT_CELLS_CHANGED, 0, 0);
  m_vaskel->ShowWnd(WND_CLAN_HOMESTEAD, SHOW_MODE_SHOW);
  m_host->m_pDataCenter = center;
  std::vector<std::string> previews;
  for (const std::string& r : Records("preview"))
    if (r.rfind("model ", 0) == 0) previews.push_back(r);
  // The first pair comes from the equipment window's event and the second from opening the
  // homestead. No part follows either of them.
  EXPECT_EQ(previews, (std::vector<std::string>{"model reset 0", "model body 0 13", "model reset 0", "model body 0 13"}));
}
