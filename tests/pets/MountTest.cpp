// The mount windows as the host sees them: the skill tips, the bag's pages, details,
// locks and merge requests, the bars' keys and cool-downs, the frame, the collection,
// the merge result and the rebirth choice.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "core/Utility.h"
#include "pets/mount/ChongsudanUseWnd.h"
#include "pets/mount/HorseCollectionWnd.h"
#include "pets/mount/HorseModelWnd.h"
#include "pets/mount/HorsePackageWnd.h"
#include "pets/mount/HorseSkillBarWnd.h"
#include "pets/mount/QichengMergeConfirmWnd.h"
#include "platform/host/Hex.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// Skill values in these tests pack the skill and its level as id * 1000 + level: kSkill * 1000 + 2
// is 6001002, skill 6001 at level 2.
constexpr int kSkill = 6001;    // a kind-2 mount skill
// What makes these three passive is active2=0 in their skillgroup line; kSkill and kActiveB are
// set up without it. The limits on locks and choices depend on that difference.
constexpr int kPassiveA = 6002;
constexpr int kPassiveB = 6003;
constexpr int kPassiveC = 6004;
constexpr int kActiveB = 6005;
constexpr int kMountType = 7001;
constexpr int kMain = 0x5001;    // the main mount's object
constexpr int kMerged = 0x5002;

class MountTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Set("skillgroup", std::to_string(kSkill) + " kind2=1 name2=冲锋 icons2=301,0,0,0");
    for (int id : {kPassiveA, kPassiveB, kPassiveC})
      Set("skillgroup", std::to_string(id) + " kind2=1 active2=0 name2=坚韧 icons2=302,0,0,0");
    Set("skillgroup", std::to_string(kActiveB) + " kind2=1 name2=践踏 icons2=303,0,0,0");
    // The closing 14 is the subtype that makes this type a mount. The item 7002 of a later test
    // has 3 there and is refused as one.
    Set("item", std::to_string(kMountType) + " \"赤兔\" 2 14");
    m_vaskel->CreateWnd(10);  // the message box
  }
  // Kind 2 sits at index 1. The reference leads into the host's own table, so a test that writes
  // through it changes what the next tip reads, with no further Set.
  SkillRecord& Record(int id) { return m_host->m_gameState.m_skillTable.m_groups[id].m_kinds[1].m_record; }
  // The record goes to the host as the hex of its raw bytes. It starts zeroed and the copy stops
  // one byte short of the field, so the text always ends in a zero byte.
  void Level(int id, int level, const char* text) {
    SkillLevelRecord r{};
    strncpy(r.text, text, sizeof r.text - 1);
    Set("skill.levelrecord", StrFormat("%d %d %s kind=2", id, level, ToHex(&r, sizeof r).c_str()));
  }
  // Turns a null result into "(null)", which keeps "no tip" apart from an empty tip; building a
  // std::string from null would be undefined.
  std::string Tip(int id, int level) {
    const char* text = GetMountSkillTip(id, level);
    return text ? text : "(null)";
  }
  // A window of another class also comes back as null from the cast. The EXPECT only reports it,
  // so callers assert on the pointer before they use it.
  template <class T>
  T* Window(int id) {
    auto* w = dynamic_cast<T*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
  }
  // For events that carry data, p1 is often the size in bytes and p2 the address; others put a
  // plain number into either one. Data passed by address has to outlive the call.
  int Send(int wnd, int event, int p1, const void* p2) {
    return m_vaskel->SendEvent(wnd, event, p1, int(intptr_t(p2)));
  }
  std::string Text(XWindow* w, int child) {
    char text[512] = {};
    w->FindWindowByID(child)->GetWindowTextA(text, sizeof text);
    return text;
  }
  // Aims at the middle of the window as it stands now, so the window must already be in place and
  // visible when this is called.
  void RightClickOn(XWindow* w) {
    RECT r;
    w->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  }
  // A mount object in the world with its five skill values.
  void Mount(int objectId, std::vector<int> skills) {
    Set("object", StrFormat("%d 4 type=%d", objectId, kMountType));
    // The position in the list becomes the skill's slot, so Mount(kMain, {6001001}) writes "20481
    // 5 0 6001001". Slots beyond the end of the list are not written at all, and an empty list
    // gives a mount without skills.
    for (size_t k = 0; k < skills.size(); ++k)
      Set("actor.part", StrFormat("%d 5 %zu %d", objectId, k, skills[k]));
  }
  bool HasRecordStarting(const std::string& kind, const std::string& prefix) const {
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // plain prefix test.
    for (const std::string& t : Records(kind))
      if (t.rfind(prefix, 0) == 0) return true;
    return false;
  }
  std::string SysLogText() {
    const std::string logFile = WorkPath("log/syslog.txt");
    char host[4096];
    // A length of 0 means the path could not be translated, and then it is opened as written. A
    // log that cannot be opened reads as empty text, so a search in it finds nothing.
    DWORD n = Win32_HostPath(logFile.c_str(), host, sizeof host);
    std::ifstream in(n ? std::string(host, n) : logFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// ---- skill tips --------------------------------------------------------------------------

TEST_F(MountTest, TheTipOfAKindTwoSkillListsItsCostsAndCoolDownAndItsNeeds) {
  // Two different kinds of nothing: a negative id gives an empty tip, an unknown skill gives null.
  EXPECT_EQ(Tip(-1, 3), "");
  EXPECT_EQ(Tip(6999, 1), "(null)") << "a skill without a group";
  Level(kSkill, 2, "冲向敌人");
  // The costs are looked up under this id and not under the skill's own, which is why the
  // skillvalue lines below start with 61.
  Record(kSkill).castSkillId = 61;
  Record(kSkill).equipCell = 1;  // no weapon line
  Set("skillvalue", "61 2 2 30");
  Set("skillvalue", "61 2 0 0");
  // Times are in milliseconds and are shown in two ways: 1500 keeps its fraction as 1.5 seconds,
  // while the 12500 of the next line is cut to 12 whole seconds.
  Set("skillvalue", "61 2 7 1500");
  Set("skillvalue", "61 2 6 12500");
  EXPECT_EQ(Tip(kSkill, 2),
            "[:088,208,243,c]冲锋 2级\r\n\r\n[:255,255,255,c]冲向敌人\r\n  \r\n[:252,248,144,c]消耗法术值:30"
            "\r\n[:252,248,144,c]蓄气时间:1.5 秒 \r\n[:252,248,144,c]冷却时间: 12秒");

  Level(kPassiveA, 0, "");
  // The form is not compared for equality: a record that says 2 is met by a player in form 1,
  // whose line keeps the normal colour. In form 0, further down, the same line turns red.
  Record(kPassiveA).form = 2;
  Record(kPassiveA).equipCell = 2;
  // With equip cell 2 and this weapon kind the tip gains its last line, the equipment need, in red
  // because it is not met.
  Record(kPassiveA).weaponKind = 13;
  Set("attr.6", "3");
  Set("form", "1");
  EXPECT_EQ(Tip(kPassiveA, 0),
            "[:088,208,243,c]坚韧 未学会 \r\n\r\n[:252,248,144,c] 被动技能\r\n[:252,248,144,c] 幻化形态下有效"
            "\r\n[:255,000,000,c]需要装备");
  Set("form", "0");
  // Cell 16 writes no weapon line, just as cell 1 did above, so the form line is the only need
  // left and its change of colour shows alone.
  Record(kPassiveA).equipCell = 16;
  EXPECT_EQ(Tip(kPassiveA, 0),
            "[:088,208,243,c]坚韧 未学会 \r\n\r\n[:252,248,144,c] 被动技能\r\n[:255,000,000,c] 幻化形态下有效");
  // Without the skill data the player counts as in form 0: the line is still written.
  Set("form", "1");
  // A reference to the host's own map: erasing takes the entry out for real. The object itself
  // survives, as the map holds only a pointer, and that pointer is kept in skills to be put back.
  std::map<int, IDataObject*>& services = m_host->m_gameData.m_services;
  IDataObject* skills = services[DATA_SKILLS];
  services.erase(DATA_SKILLS);
  // The tip is copied into a string while the service is gone, and compared only after the service
  // is back in its place.
  const std::string tip = Tip(kPassiveA, 0);
  services[DATA_SKILLS] = skills;
  EXPECT_EQ(tip, "[:088,208,243,c]坚韧 未学会 \r\n\r\n[:252,248,144,c] 被动技能\r\n[:255,000,000,c] 幻化形态下有效");
}

// ---- the bag -----------------------------------------------------------------------------

class MountBagTest : public MountTest {
 protected:
  void SetUp() override {
    MountTest::SetUp();
    bag = Window<CHorsePackageWnd>(WND_HORSE_PACKAGE);
    ASSERT_NE(bag, nullptr);
  }
  CViewBoxButtonBase* Cell(int i) { return bag->GetMountCells().GetCell(i); }
  void ShowBag() { m_vaskel->ShowWnd(WND_HORSE_PACKAGE, 5); }
  // The mode is set before the show, because the merge listeners are registered as the window is
  // shown. Setting it on a visible bag would take effect only at its next refresh.
  void MergeMode() {
    Send(WND_HORSE_PACKAGE, 1004, 1, nullptr);
    ShowBag();
  }
  CHorsePackageWnd* bag = nullptr;
};

TEST_F(MountBagTest, APageShowsItsSevenCellsWithTheOpenOnesAndSelectsItsFirstMount) {
  // Three mounts with object ids 0x6007 to 0x6009, but the next line gives a world object to
  // 0x6008 alone. That leaves cell 8 as the only one that can be selected.
  for (int cell : {7, 8, 9}) Set("mount.cell", StrFormat("%d %d 1 %d", cell, kMountType, 0x6000 + cell));
  Set("object", StrFormat("%d 4 type=%d", 0x6008, kMountType));
  ShowBag();
  ClearTrace();
  // Nine open cells, then page 1. At seven cells a page, page 1 covers cells 7 to 13, of which 7
  // and 8 are open and 9 is the first closed one.
  const int32_t openPage[2] = {9, 1};
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1000, 8, openPage), 1);
  for (int i = 0; i < CHorseViewBoxMgr::kCells; ++i) EXPECT_EQ(Cell(i)->IsVisible(), i >= 7 && i < 14) << i;
  IBitmap* blank = Cell(9)->GetBitmapUp();
  ASSERT_NE(blank, nullptr) << "a closed cell shows the blank picture, not its item";
  EXPECT_EQ(CImageLoader::GetInstance()->GetPath(blank), "Eudemon\\Blank.bmp");
  // Compares pointers: all closed and empty cells of the page share one blank bitmap.
  for (int i = 10; i < 14; ++i) EXPECT_EQ(Cell(i)->GetBitmapUp(), blank) << i;
  EXPECT_NE(Cell(7)->GetBitmapUp(), blank);
  // Turning the page first clears the selection, with 1000 standing for no cell, and the choice of
  // the new page's mount follows as a second event.
  EXPECT_TRUE(HasRecord("event", "1000058:1002 1000 1000"));
  // Cell 7 holds a mount with no object in the world: cell 8's is chosen.
  EXPECT_TRUE(HasRecord("event", StrFormat("1000058:1002 %d 8", kMountType)));
  EXPECT_TRUE(HasRecord("script", "BKW_Horse_Fun?1=2&2=8"));
  EXPECT_EQ(bag->GetSelectedCell(), 8);

  ClearTrace();
  for (int page : {5, -1}) bag->GetMountCells().ShowPage(page);
  EXPECT_TRUE(Records("event").empty()) << "a page outside 0 to 4 changes nothing, the selection neither";
  EXPECT_EQ(bag->GetSelectedCell(), 8);
  // The same data announced as 4 bytes is refused, since the event needs both numbers.
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1000, 4, openPage), 0);
}

TEST_F(MountBagTest, EventsKeepTheirSizesAndTheSelectionClears) {
  const int32_t ids[6] = {501, 502, 503, 504, 505, 506};
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1003, 8, ids), 1);
  // Eight bytes fill two of the five places and the other three become 0, so a short list leaves
  // nothing of an earlier one behind.
  EXPECT_EQ(std::vector<int>(bag->GetItemRow(), bag->GetItemRow() + 5), (std::vector<int>{501, 502, 0, 0, 0}));
  // The row takes at most 5 * 4 = 20 bytes. 21 is the first size too large, and it is refused
  // without touching the row. The array has six entries so that even this size stays inside it.
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1003, 21, ids), 0);
  EXPECT_EQ(bag->GetItemRow()[2], 0);

  const uint32_t pairs[5] = {7001, 3, 7002, 4, 99};
  // A pair takes 8 bytes, so 20 bytes hold two whole pairs; the odd 99 at the end is dropped and
  // the event still succeeds.
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1007, 20, pairs), 1);
  EXPECT_EQ(bag->GetPairs(), (std::vector<std::pair<uint32_t, uint32_t>>{{7001, 3}, {7002, 4}}));

  Set("mount.cell", StrFormat("0 %d 1 %d", kMountType, 0x6000));
  ShowBag();
  // Here p2 is the cell number itself, dressed up as a pointer, and not an address.
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1002, kMountType, reinterpret_cast<void*>(intptr_t(0))), 1);
  EXPECT_EQ(bag->GetSelectedCell(), 0);
  // Returns 0 and yet has an effect: cell 1000 clears the selection, leaving cell -1 and type 0.
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1002, kMountType, reinterpret_cast<void*>(intptr_t(1000))), 0);
  EXPECT_EQ(bag->GetSelectedCell(), -1);
  EXPECT_EQ(bag->GetSelectedType(), 0);
  // Five pages of seven cells end at index 34, so 35 is the first cell that does not exist.
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1002, kMountType, reinterpret_cast<void*>(intptr_t(35))), 0);

  // The details: a rarity outside the table leaves its label; merge mode ignores 1003.
  SMountDetail detail{};
  strcpy(detail.name, "赤兔");
  detail.rarity = 3;
  detail.level = 12;
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1001, sizeof detail, &detail), 1);
  EXPECT_EQ(Text(bag, 12), "名称:赤兔");
  EXPECT_EQ(Text(bag, 13), "罕见");
  EXPECT_EQ(Text(bag, 14), "等级:12级");
  detail.rarity = 6;
  Send(WND_HORSE_PACKAGE, 1001, sizeof detail, &detail);
  EXPECT_EQ(Text(bag, 13), "罕见");
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 1001, 87, &detail), 0);
  std::string full;
  for (int i = 0; i < 18; ++i) full += "赤";  // 36 bytes: the name fills its field
  // Copied with memcpy because the text leaves no room for a closing zero. The label must
  // therefore stop at the end of the field instead of running on into the next one.
  memcpy(detail.name, full.data(), sizeof detail.name);
  Send(WND_HORSE_PACKAGE, 1001, sizeof detail, &detail);
  EXPECT_EQ(Text(bag, 12), "名称:" + full);

  Send(WND_HORSE_PACKAGE, 1004, 1, nullptr);
  EXPECT_TRUE(bag->FindWindowByID(12)->IsVisible()) << "the mode shows at the next refresh";
  const int32_t other[1] = {777};
  Send(WND_HORSE_PACKAGE, 1003, 4, other);
  EXPECT_EQ(bag->GetItemRow()[0], 501) << "merge mode keeps the item row";
  // Event 1006 is the refresh that brings the mode onto the screen: the name label goes and the
  // merge button, child 30, appears.
  Send(WND_HORSE_PACKAGE, 1006, 0, nullptr);
  EXPECT_FALSE(bag->FindWindowByID(12)->IsVisible());
  EXPECT_TRUE(bag->FindWindowByID(30)->IsVisible());
}

class MountMergeTest : public MountBagTest {
 protected:
  void SetUp() override {
    MountBagTest::SetUp();
    Set("workskill", "85 cells=2");
    // The order fixes the rows used below: skill cells 0 to 2 are passive, 3 and 4 are active.
    Mount(kMain, {kPassiveA * 1000 + 1, kPassiveB * 1000 + 1, kPassiveC * 1000 + 1, kSkill * 1000 + 2,
                  kActiveB * 1000 + 1});
    Set("workskill.cell", StrFormat("85 0 %d 1 %d", kMountType, kMain));
    MergeMode();
    // The mount has to lie in work skill 85's first cell before this refresh, since the skill row
    // is filled from it.
    Send(WND_HORSE_PACKAGE, 1006, 0, nullptr);
  }
  CViewBoxButtonBase* SkillCell(int k) { return bag->GetSkillRow().GetCell(k); }
  // The lock marks are five children in a row, so skill cell 3 has its mark in child 34.
  bool Locked(int k) { return bag->FindWindowByID(31 + k)->IsVisible(); }
};

TEST_F(MountMergeTest, LocksKeepTwoPassiveAndOneActiveSkillAndTheirCostFollows) {
  EXPECT_EQ(bag->GetSkillValues()[0], kPassiveA * 1000 + 1);
  ClearTrace();
  RightClickOn(SkillCell(0));
  EXPECT_TRUE(HasRecordStarting("event", "1000064:1001 4 ")) << "the merge result window is asked on every release";
  RightClickOn(SkillCell(1));
  // Two locks cost 500 and the third one, below, brings the price to 1000. Undoing one of the
  // three returns it to 500, so the price follows the number of locks and not their kind.
  EXPECT_EQ(Text(bag, 28), "锁定技能花费：500官银/文钱");
  // The third passive is refused before it is marked. The price stays where it was, and the active
  // skill after it can still be locked because its limit is counted apart.
  RightClickOn(SkillCell(2));
  EXPECT_TRUE(HasRecord("msgbox", "最多只能保留2个被动技能"));
  EXPECT_FALSE(Locked(2));
  RightClickOn(SkillCell(3));
  EXPECT_TRUE(Locked(3));
  EXPECT_EQ(Text(bag, 28), "锁定技能花费：1000官银/文钱");
  RightClickOn(SkillCell(4));
  EXPECT_TRUE(HasRecord("msgbox", "最多只能保留1个主动技能"));
  EXPECT_FALSE(Locked(4));
  // A second right click on a locked cell takes the lock off again, which needs no limit check.
  RightClickOn(SkillCell(0));
  EXPECT_FALSE(Locked(0));
  EXPECT_EQ(Text(bag, 28), "锁定技能花费：500官银/文钱");

  // Anywhere else in the window the question still goes, and nothing is requested.
  ClearTrace();
  RECT r;
  bag->GetWindowRect(&r);
  // Two pixels inside the corner is in the window but on none of the skill cells, so the click has
  // no lock to change.
  ClickAt(r.left + 2, r.top + 2, 0, true);
  EXPECT_TRUE(HasRecordStarting("event", "1000064:1001 4 "));
  EXPECT_TRUE(Records("sent").empty());
}

TEST_F(MountMergeTest, TheMergeAsksFirstAndASlotIsTakenOutByItsIndex) {
  RightClickOn(SkillCell(3));  // lock the active skill
  ClearTrace();
  // Enabled by hand, as the box holds only the main mount at this point.
  bag->FindWindowByID(30)->SetEnabled(TRUE);
  Click(bag->FindWindowByID(30));
  ASSERT_TRUE(HasRecordStarting("msgbox", "融合后“融合坐骑”会消失"));
  EXPECT_TRUE(bag->IsMergePending());
  int32_t pending = 0;
  // The event writes its answer into the caller's integer, and the size 4 tells it how much room
  // there is.
  Send(WND_HORSE_PACKAGE, 1008, 4, &pending);
  EXPECT_EQ(pending, 1);
  ClearTrace();
  // While the question is open a mount cannot be taken out of the box; the same gesture on the
  // second slot works further down, once the question has been answered.
  RightClickOn(bag->GetMergeBox().GetCell(0));
  EXPECT_TRUE(HasRecord("msgbox", "请先确定或取消融合"));
  EXPECT_TRUE(Records("sent").empty());

  // The first button sends the 28-byte request with the lock flags through work skill 85.
  ClearTrace();
  Click("10/1");
  // Two leading 4-byte numbers are followed by five 4-byte lock flags. Skill cell 3 was locked, so
  // the 1 stands at byte 8 + 3 * 4 = 20.
  EXPECT_EQ(Records("workskill"), (std::vector<std::string>{"85 request 00000000000000000000000000000000000000000100000000000000"}));
  EXPECT_FALSE(bag->IsMergePending());

  Mount(kMerged, {});
  Set("workskill.cell", StrFormat("85 1 %d 1 %d", kMountType, kMerged));
  ClearTrace();
  RightClickOn(bag->GetMergeBox().GetCell(1));
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{
                                 "5.5 05000500431000005502000000000000000100000000000000000000000000000000000000"}));
}

TEST_F(MountBagTest, CallingAMountByTypeTakesTheFirstOfTheTypeAndANonMountFails) {
  // Filled in reverse on purpose: the first of the type means the lowest cell, 1, and not the
  // mount that was set first.
  Set("mount.cell", StrFormat("3 %d 1 %d", kMountType, 0x6003));
  Set("mount.cell", StrFormat("1 %d 1 %d", kMountType, 0x6001));
  Set("mount.answer", "1 1");
  ClearTrace();
  EXPECT_EQ(Send(WND_HORSE_PACKAGE, 5, kMountType, nullptr), 1);
  const std::vector<std::string> uses = Records("mount");
  ASSERT_EQ(uses.size(), 2u);
  // The check comes before the use, and both must name the same object. The size was asserted
  // above, so the indexes hold.
  EXPECT_EQ(uses[0].rfind(StrFormat("check %d ", 0x6001), 0), 0u) << uses[0];
  EXPECT_EQ(uses[1].rfind(StrFormat("use %d ", 0x6001), 0), 0u) << uses[1];

  Set("item", "7002 \"草料\" 2 3");
  ClearTrace();
  // An item that is not a mount is turned down by its type, before the check is ever asked, so the
  // mount record stays empty.
  Send(WND_HORSE_PACKAGE, 5, 7002, nullptr);
  EXPECT_EQ(Records("msgbox"), (std::vector<std::string>{"使用 [草料] 失败"}));
  EXPECT_TRUE(Records("mount").empty());

  // A check of 0 sends the mount's own message for a mount of subtype 14.
  Set("mount.answer", "0 1");
  Set("record", StrFormat("GetMountDef %d 000000000e000000", kMountType));
  ClearTrace();
  // Here the low half of the 64-bit id comes first: the sent bytes end in 03 60 followed by zeros.
  // Event 1006 of the skill bar takes the high half first.
  const uint32_t id[2] = {0x6003, 0};
  Set("object", StrFormat("%d 4 type=%d", 0x6003, kMountType));
  Send(WND_HORSE_PACKAGE, 5, kMountType, id);
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"5.5 0500050089100360000000000000"}));
}

TEST_F(MountBagTest, DestroyedWhileShownInMergeModeItLeavesNothingRegistered) {
  Set("workskill", "85 cells=2");
  MergeMode();
  // Destroyed with no hide before it, so the window itself has to undo what its show registered.
  // Stop returns what is still registered, and the list must be empty.
  m_vaskel->DestroyWnd(WND_HORSE_PACKAGE);
  EXPECT_EQ(Stop(), std::vector<std::string>{});
}

// The merge container's listener and the bag's, registered at each show in merge mode
// and unregistered at each hide, refused or not; the containers' use follows the mode.
TEST_F(MountBagTest, EachShowAndHideInMergeModeStatesItsListenerCalls) {
  Set("workskill", "85 cells=2");
  // Both registrations are turned down, yet the hide must still make both unregister calls: the
  // window does not remember the refusal.
  Set("registry.refuse", "1");
  ClearTrace();
  MergeMode();
  EXPECT_EQ(Records("registry"), (std::vector<std::string>{"register update 0x0001 7 object CHorsePackageWnd refused",
                                                          "register update 0x0001 7 object refused"}));
  ClearTrace();
  m_vaskel->ShowWnd(WND_HORSE_PACKAGE, 0);
  EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister update 0x0001 7 object",
                                                          "unregister update 0x0001 7 object"}));
  // Out of merge mode a hide still states its undos; a show registers nothing.
  Send(WND_HORSE_PACKAGE, 1004, 0, nullptr);
  ClearTrace();
  ShowBag();
  EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister update 0x0001 7 object",
                                                          "unregister update 0x0001 7 object"}));
}

TEST_F(MountTest, AMissingOrMistypedChildIsLoggedAndFailsTheWindow) {
  // Describes a window with eight children in which one child can be swapped. The index given as
  // retype becomes an XStaticBitmap, and -1 matches no child and leaves the layout as it should
  // be.
  auto layout = [](int skip, int retype) {
    std::string text = "XGeneralMainWnd 1000064 \"w\" {\n  rect = 0, 0, 200, 200\n";
    for (int i = 0; i < 8; ++i) {
      if (i == skip) {
        text += StrFormat("  XWindow %d \"c%d\" {\n    rect = 0, 0, 1, 1\n  }\n", i, i);
        continue;
      }
      // The types the window expects: buttons at 0 to 2, the item box at 4 and labels at 3 and 5
      // to 7. The two cases break the first child and the last, so the whole range is seen to be
      // checked.
      const char* type = i == 4 ? "ItemViewBox" : i <= 2 ? "XButton" : "XLabel";
      if (i == retype) type = "XStaticBitmap";
      text += StrFormat("  %s %d \"c%d\" {\n    rect = 0, 0, 10, 10\n  }\n", type, i, i);
    }
    return text + "}\n";
  };
  struct {
    int skip, retype;
    const char* line;
  } cases[] = {
      {-1, 0, "error! window sub item type not match, req(4), real(15), wndIndex(0), (QichengMergeConfirmWnd,55)"},
      {-1, 7, "error! window sub item type not match, req(9), real(15), wndIndex(7), (QichengMergeConfirmWnd,62)"},
  };
  for (const auto& c : cases) {
    // Make hands back the object even when its creation fails and leaves the result in
    // m_lastCreate, so each round has to release its window.
    auto* wnd = Make<CQichengMergeConfirmWnd>(layout(c.skip, c.retype), 1000064);
    EXPECT_EQ(m_lastCreate, 0) << c.line;
    wnd->Release();
    EXPECT_NE(SysLogText().find(c.line), std::string::npos) << c.line;
  }
  // The counterpart to the cases above: with no child swapped the same layout succeeds, so the
  // failures come from the swapped child alone.
  auto* good = Make<CQichengMergeConfirmWnd>(layout(-1, -1), 1000064);
  EXPECT_EQ(m_lastCreate, 1);
  good->Release();
}

// ---- the bars ----------------------------------------------------------------------------

TEST_F(MountTest, TheSkillBarTakesTheRiddenMountAndItsKeys) {
  auto* bar = Window<CHorseSkillBarWnd>(WND_HORSE_SKILLBAR);
  ASSERT_NE(bar, nullptr);
  // 4294967298 is 2^32 + 2. An id above 32 bits shows that both halves arrive, where a small one
  // would hide a lost upper half.
  Set("object", StrFormat("4294967298 4 type=%d", kMountType));
  Set("actor.part", StrFormat("4294967298 5 0 %d", kSkill * 1000 + 1));
  Set("actor.part", StrFormat("4294967298 5 1 %d", kPassiveA * 1000 + 1));
  // Value 6 of skill 6001 at level 1 is 12, and the bar takes it over as the cool-down key.
  Set("skillvalue", StrFormat("%d 1 6 12", kSkill));
  m_vaskel->ShowWnd(WND_HORSE_SKILLBAR, 5);
  ClearTrace();
  // High half first: 1 * 2^32 + 2 gives the id above.
  const uint32_t ids[2] = {1, 2};
  EXPECT_EQ(Send(WND_HORSE_SKILLBAR, 1006, 8, ids), 1);
  EXPECT_EQ(bar->GetMountId(), 4294967298ull);
  EXPECT_TRUE(HasRecord("riding", "4294967298"));
  EXPECT_EQ(bar->GetSkill(0).value, kSkill * 1000 + 1);
  EXPECT_EQ(bar->GetSkill(0).coolDownKey, 12);
  EXPECT_EQ(bar->GetSkill(0).watch.GetRegistrationCount(), 1);
  EXPECT_EQ(bar->GetSkill(1).watch.GetRegistrationCount(), 0) << "a passive skill shows no sweep";
  // The same mount again: a second registration would need a second removal, so the count must
  // stay at 1.
  Send(WND_HORSE_SKILLBAR, 1006, 8, ids);
  EXPECT_EQ(bar->GetSkill(0).watch.GetRegistrationCount(), 1) << "registered once";

  const int32_t items[3] = {501, 502, 503};
  const int32_t kind = 1;
  Send(WND_HORSE_SKILLBAR, 1003, 12, items);
  Send(WND_HORSE_SKILLBAR, 1004, 4, &kind);
  // Three ids fill item cells 0 to 2, and the fourth must read 0.
  EXPECT_EQ(bar->GetItemId(3), 0);
  ClearTrace();
  Key(VK_F3);
  EXPECT_TRUE(Records("script").empty()) << "F3 without Ctrl";
  // The number is a place on the whole bar: 0 and 1 are the skill cells and the items start at 2,
  // so place 2 uses item 501 and place 5 is the empty fourth item.
  EXPECT_EQ(Send(WND_HORSE_SKILLBAR, 109, 2, nullptr), 1);
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"KDN_Qicheng_UseSkill?1=501"}));
  EXPECT_EQ(Send(WND_HORSE_SKILLBAR, 109, 5, nullptr), 1);
  EXPECT_EQ(Records("script").size(), 1u) << "an empty item cell does nothing";

  m_vaskel->ShowWnd(WND_HORSE_SKILLBAR, 0);
  EXPECT_EQ(bar->GetSkill(0).watch.GetRegistrationCount(), 0);
  EXPECT_EQ(bar->GetMountId(), 0u);
  // Hiding has dropped the mount and with it the skill in cell 0. Unlike an empty item cell, which
  // answers 1, an empty skill cell answers 0.
  EXPECT_EQ(Send(WND_HORSE_SKILLBAR, 109, 0, nullptr), 0) << "a skill cell without a skill";
}

// A cool-down service that notes, at each registration, which skill cells of the bar
// already show their icons.
class CIconsAtAddCoolDown final : public ICoolDown {
 public:
  // Owns neither pointer; the real service and the bar both have to outlive it.
  CIconsAtAddCoolDown(ICoolDown* real, CHorseSkillBarWnd* bar) : m_real(real), m_bar(bar) {}
  // The icons are noted before the call is passed on, so the entry shows the bar exactly as it was
  // when the registration was asked for. One entry is added per registration, one digit per skill
  // cell.
  void AddObserver(int kind, int key, ICoolDownListener* o) override {
    std::string icons;
    for (int k = 0; k < 2; ++k) icons += m_bar->GetSkill(k).cell->GetBitmapUp() ? "1" : "0";
    m_seen.push_back(icons);
    m_real->AddObserver(kind, key, o);
  }
  void RemoveObserver(int kind, int key, ICoolDownListener* o) override { m_real->RemoveObserver(kind, key, o); }
  int GetStartTick(int kind, int key) override { return m_real->GetStartTick(kind, key); }
  int GetDuration(int kind, int key) override { return m_real->GetDuration(kind, key); }
  int IsReady(int kind, int key) override { return m_real->IsReady(kind, key); }
  int GetCoolGroupOf(int skillId) override { return m_real->GetCoolGroupOf(skillId); }
  std::vector<std::string> m_seen;

 private:
  ICoolDown* m_real;
  CHorseSkillBarWnd* m_bar;
};

// Event 1006 gives every skill cell its icon before the first cool-down is watched.
TEST_F(MountTest, TheRiddenMountsIconsComeBeforeItsCoolDowns) {
  auto* bar = Window<CHorseSkillBarWnd>(WND_HORSE_SKILLBAR);
  ASSERT_NE(bar, nullptr);
  // The pictures that the two skills name in their icons2. Both skills are active, so each one
  // brings a cool-down registration.
  Set("icon", "301");
  Set("icon", "303");
  Mount(kMain, {kSkill * 1000 + 1, kActiveB * 1000 + 1});
  Set("skillvalue", StrFormat("%d 1 6 12", kSkill));
  Set("skillvalue", StrFormat("%d 1 6 13", kActiveB));
  m_vaskel->ShowWnd(WND_HORSE_SKILLBAR, 5);
  // A reference to the slot in the map, so assigning to it swaps the service the bar will find.
  // The old pointer is kept to be put back.
  IDataObject*& service = m_host->m_gameData.m_services[DATA_COOLDOWN];
  IDataObject* const real = service;
  CIconsAtAddCoolDown spy(static_cast<ICoolDown*>(real), bar);
  service = &spy;
  const uint32_t ids[2] = {0, kMain};
  Send(WND_HORSE_SKILLBAR, 1006, 8, ids);
  // Hidden while the spy is still in place, so the observers are removed through it and reach the
  // real service. After that the slot is restored, before the spy on the stack ends.
  m_vaskel->ShowWnd(WND_HORSE_SKILLBAR, 0);
  service = real;
  // Both icons are up at the first registration already. Filling the cells one by one, icon and
  // watch together, would have given "10" first.
  EXPECT_EQ(spy.m_seen, (std::vector<std::string>{"11", "11"}));
}

// The bar puts its tip up over a cell with a text; a cell without one shows nothing and
// takes down nothing, neither the bar's last tip nor the tip the cell shows itself.
TEST_F(MountTest, TheSkillBarsTipStaysUpOverACellWithoutText) {
  auto* bar = Window<CHorseSkillBarWnd>(WND_HORSE_SKILLBAR);
  ASSERT_NE(bar, nullptr);
  Mount(kMain, {kSkill * 1000 + 1});
  Level(kSkill, 1, "冲向敌人");
  m_vaskel->ShowWnd(WND_HORSE_SKILLBAR, 5);
  const uint32_t ids[2] = {0, kMain};
  Send(WND_HORSE_SKILLBAR, 1006, 8, ids);
  XToolTip* tip = bar->GetDesktop()->GetSysToolTip();
  ASSERT_NE(tip, nullptr);
  auto centre = [](XWindow* w) {
    RECT r;
    w->GetWindowRect(&r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  auto moveTo = [&](XWindow* w) {
    const POINT p = centre(w);
    // Reads the position at each call, so it still finds the cells after the bar has been moved.
    m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  };
  bar->MoveWindow(0, -200);  // the 1024x768 place lies below the stand-in's desktop
  moveTo(bar->GetSkill(0).cell);
  ASSERT_TRUE(tip->IsVisible());
  const std::string skillTip = tip->GetShownText();
  EXPECT_EQ(skillTip, Tip(kSkill, 1));
  RECT r;
  tip->GetWindowRect(&r);
  // The tip opens 50 to the right of the mouse, which stands at the centre of the cell.
  EXPECT_EQ(r.left, centre(bar->GetSkill(0).cell).x + 50);

  moveTo(bar->GetSkill(1).cell);  // no skill there
  EXPECT_TRUE(tip->IsVisible()) << "nothing to show takes nothing down";
  EXPECT_EQ(tip->GetShownText(), skillTip);

  XWindow* itemCell = bar->FindWindowByID(2);  // no item there, a tip of the cell's own
  ASSERT_NE(itemCell, nullptr);
  // Gives the cell a tip that the bar knows nothing about. If the bar cleared the tip whenever it
  // had no text of its own, this one would vanish at once.
  itemCell->ToolTipSetInfo(nullptr, "cell");
  moveTo(itemCell);
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_EQ(tip->GetShownText(), "cell") << "the cell's own tip stays";
}

// ---- the frame and the collection --------------------------------------------------------

TEST_F(MountTest, TheFrameOpensTheBagInNormalModeAndDragsBothPages) {
  auto* frame = Window<CHorseModelWnd>(WND_HORSE_MODEL);
  ASSERT_NE(frame, nullptr);
  auto* bag = dynamic_cast<CHorsePackageWnd*>(m_vaskel->CreateWnd(WND_HORSE_PACKAGE));
  // Puts the bag into merge mode beforehand, so that the normal mode seen after the frame opens
  // must be the frame's doing.
  Send(WND_HORSE_PACKAGE, 1004, 1, nullptr);
  ClearTrace();
  Click(frame->FindWindowByID(CHorseModelWnd::CHILD_MERGE));
  EXPECT_TRUE(Records("event").empty()) << "the merge button of a hidden frame does nothing";
  m_vaskel->ShowWnd(WND_HORSE_MODEL, 5);
  EXPECT_TRUE(HasRecord("event", "1000058:1004 0 0"));
  EXPECT_FALSE(bag->IsMergeMode());
  EXPECT_TRUE(bag->IsVisible());
  EXPECT_TRUE(HasRecord("script", "BKW_Horse_Fun?1=1&2=2"));
  Click(frame->FindWindowByID(CHorseModelWnd::CHILD_MERGE));
  EXPECT_TRUE(bag->IsMergeMode());

  // The collection page is never shown by this test, and the drag below must carry it along all
  // the same.
  XWindow* collection = m_vaskel->CreateWnd(WND_HORSE_COLLECTION);
  RECT before[2], after[2];
  bag->GetWindowRect(&before[0]);
  collection->GetWindowRect(&before[1]);
  RECT f;
  frame->GetWindowRect(&f);
  const int x = f.left + 200, y = f.top + 10;
  // The press needs the mouse on the frame first. The move with the button held then goes 10 right
  // and 5 up, and both pages must shift by exactly that much.
  m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  m_vaskel->OnMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  m_vaskel->OnMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 10, y - 5));
  m_vaskel->OnMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + 10, y - 5));
  bag->GetWindowRect(&after[0]);
  collection->GetWindowRect(&after[1]);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(after[i].left - before[i].left, 10) << i;
    EXPECT_EQ(after[i].top - before[i].top, -5) << i;
  }
  m_vaskel->ShowWnd(WND_HORSE_MODEL, 0);
  EXPECT_FALSE(bag->IsVisible());
}

// The frame takes its pages with it; a page the client destroyed first is passed over.
TEST_F(MountTest, TheFrameReleasesItsLivePagesAsItGoes) {
  ASSERT_NE(Window<CHorseModelWnd>(WND_HORSE_MODEL), nullptr);
  XWindow* desktop = ModuleTest::Desktop();
  // The test has created only the frame, so finding the bag here shows that the frame makes its
  // own pages.
  ASSERT_NE(desktop->FindWindowByID(WND_HORSE_PACKAGE), nullptr);
  m_vaskel->DestroyWnd(WND_HORSE_MODEL);
  EXPECT_EQ(desktop->FindWindowByID(WND_HORSE_PACKAGE), nullptr);
  EXPECT_EQ(desktop->FindWindowByID(WND_HORSE_COLLECTION), nullptr);

  ASSERT_NE(Window<CHorseModelWnd>(WND_HORSE_MODEL), nullptr);
  // The page goes before its frame. The frame must notice that and not release it a second time.
  m_vaskel->DestroyWnd(WND_HORSE_COLLECTION);
  m_vaskel->DestroyWnd(WND_HORSE_MODEL);
  EXPECT_EQ(desktop->FindWindowByID(WND_HORSE_PACKAGE), nullptr);
}

TEST_F(MountTest, TheCollectionListsTheMountsAndShowsTheChosenOne) {
  auto* page = Window<CHorseCollectionWnd>(WND_HORSE_COLLECTION);
  ASSERT_NE(page, nullptr);
  SMountCollectionEntry entries[2] = {};
  strcpy(entries[0].name, "赤兔");
  entries[0].itemTypeId = kMountType;
  strcpy(entries[1].name, "空");
  EXPECT_EQ(Send(WND_HORSE_COLLECTION, 2001, sizeof entries, entries), 1);
  EXPECT_EQ(page->FindWindowByID(2)->GetShownText(), "赤兔");
  // The list alone brings no details, so the name label shows its placeholder until event 2002
  // fills it.
  EXPECT_EQ(Text(page, 5), "暂无");
  // 35 bytes are no whole number of entries. The event is refused, but the old list is gone as
  // well, as the next line shows.
  EXPECT_EQ(Send(WND_HORSE_COLLECTION, 2001, 35, entries), 0);
  EXPECT_EQ(page->FindWindowByID(2)->GetShownText(), "");

  m_vaskel->ShowWnd(WND_HORSE_COLLECTION, 5);
  EXPECT_TRUE(HasRecord("script", "BKW_Horse_Fun?1=21"));
  ClearTrace();
  Click(page->FindWindowByID(12));
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"BKW_Horse_Fun?1=22"}));
  SMountCollectionDetail detail{};
  strcpy(detail.name, "的卢");
  detail.rarity = 7;
  detail.animation = 705;
  // Clears the records ahead of the detail event, whose effects are then read from the labels
  // themselves.
  m_host->m_trace.Clear();
  EXPECT_EQ(Send(WND_HORSE_COLLECTION, 2002, sizeof detail, &detail), 1);
  EXPECT_EQ(Text(page, 5), "的卢");
  EXPECT_EQ(Text(page, 6), "") << "rarity 7 leaves the label as it was";
  EXPECT_EQ(Text(page, 7), "该坐骑可通过道具商城购买获得");
  EXPECT_EQ(page->FindWindowByID(13)->GetImagePath(), "horse\\noshouji.bmp");
  std::string full;
  for (int i = 0; i < 16; ++i) full += "的";  // 32 bytes: the name fills its field
  // As in the bag, the copied name fills the field to its last byte and has no closing zero, so
  // the label must be limited by the field's size.
  memcpy(detail.name, full.data(), sizeof detail.name);
  Send(WND_HORSE_COLLECTION, 2002, sizeof detail, &detail);
  EXPECT_EQ(Text(page, 5), full);
}

// ---- the merge result and the rebirth item -------------------------------------------------

TEST_F(MountTest, AMergeResultIsAnsweredOnce) {
  auto* confirm = Window<CQichengMergeConfirmWnd>(WND_QICHENG_MERGE_CONFIRM);
  ASSERT_NE(confirm, nullptr);
  // 1000 splits into skill 1 and level 0. That level counts as no result, so the button below
  // merely closes the window.
  Send(WND_QICHENG_MERGE_CONFIRM, 100, 0, reinterpret_cast<void*>(intptr_t(1000)));
  m_vaskel->ShowWnd(WND_QICHENG_MERGE_CONFIRM, 5);
  ClearTrace();
  Click(confirm->FindWindowByID(1));
  EXPECT_TRUE(Records("sent").empty()) << "level 0 is no result";
  EXPECT_FALSE(confirm->IsVisible());

  Send(WND_QICHENG_MERGE_CONFIRM, 100, 0, reinterpret_cast<void*>(intptr_t(1003)));
  EXPECT_EQ(confirm->GetSkillId(), 1);
  EXPECT_EQ(confirm->GetSkillLevel(), 3);
  m_vaskel->ShowWnd(WND_QICHENG_MERGE_CONFIRM, 5);
  int32_t shown = 0;
  // This is the question the bag puts to the window at each right-button release; the answer is
  // written into the caller's integer.
  Send(WND_QICHENG_MERGE_CONFIRM, 1001, 4, &shown);
  EXPECT_EQ(shown, 1);
  ClearTrace();
  Click(confirm->FindWindowByID(1));
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{
                                 "5.5 05000500431000005501000000010000000000000000000000000000000000000000000000"}));
  // Shown again without a new result: the first click has used it up, so the second has nothing to
  // send.
  m_vaskel->ShowWnd(WND_QICHENG_MERGE_CONFIRM, 5);
  ClearTrace();
  Click(confirm->FindWindowByID(1));
  EXPECT_TRUE(Records("sent").empty()) << "a second keep sends nothing";
}

TEST_F(MountTest, TheRebirthChoiceKeepsItsLimitsAndEncodesThePositions) {
  auto* wnd = Window<CChongsudanUseWnd>(WND_CHONGSUDAN_USE);
  ASSERT_NE(wnd, nullptr);
  // Keep row (cells 5 to 9): active, passive, passive, active, passive.
  Mount(kMain, {kSkill * 1000 + 1, kPassiveA * 1000 + 1, kPassiveB * 1000 + 1, kActiveB * 1000 + 1,
                kPassiveC * 1000 + 1});
  // Inherit row (cells 0 to 4): passive but for the third.
  Mount(kMerged, {6011001, 6012001, 6013001, 6014001, 6015001});
  // Only 6013 is left without active2=0, which makes it the active one of the inherit row.
  for (int id : {6011, 6012, 6014, 6015}) Set("skillgroup", std::to_string(id) + " kind2=1 active2=0");
  Set("skillgroup", "6013 kind2=1");
  Set("mount.cell", StrFormat("0 %d 1 %d", kMountType, kMain));
  Set("mount.cell", StrFormat("1 %d 1 %d", kMountType, kMerged));
  const int32_t cells[2] = {0, 1};  // keep, inherit
  Send(WND_CHONGSUDAN_USE, 1000, 8, cells);
  m_vaskel->ShowWnd(WND_CHONGSUDAN_USE, 5);
  // The two rows share one numbering: positions 0 to 4 come from the mount to inherit from, 5 to 9
  // from the mount that is kept.
  EXPECT_EQ(wnd->GetValue(5), kSkill * 1000 + 1);
  EXPECT_EQ(wnd->GetValue(0), 6011001);

  ClearTrace();
  // One kept skill and none to inherit: the confirm is refused with a message and the window stays
  // open for another try.
  wnd->Toggle(5);
  wnd->OnConfirmClick();
  EXPECT_TRUE(HasRecord("msgbox", "未选中需要继承的技能"));
  EXPECT_TRUE(Records("script").empty());
  EXPECT_TRUE(wnd->IsVisible());

  for (int i : {0, 2, 7}) wnd->Toggle(i);
  ClearTrace();
  wnd->OnConfirmClick();
  // Each digit is the place in its row, counted from 1. Marked are 5 and 7 of the keep row, giving
  // 13, and 0 and 2 of the inherit row, giving 13 as well.
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"BKW_Horse_Fun?1=27&2=13&3=13&4=0&5=1"}));

  // Each show starts afresh. Four kept: a fifth keep is refused, an inherit still fits,
  // then the total of five refuses everything.
  m_vaskel->ShowWnd(WND_CHONGSUDAN_USE, 5);
  EXPECT_FALSE(wnd->IsChosen(5));
  for (int i : {5, 6, 7, 9}) wnd->Toggle(i);
  ClearTrace();
  wnd->Toggle(8);
  EXPECT_TRUE(HasRecord("msgbox", "最多只能保有4个技能"));
  EXPECT_FALSE(wnd->IsChosen(8));
  wnd->Toggle(2);
  EXPECT_TRUE(wnd->IsChosen(2));
  ClearTrace();
  // Four kept and one inherited already make five, so the total stops this one although its own
  // row has room. The refusal leaves the five marks alone and the confirm below still sends them.
  wnd->Toggle(0);
  EXPECT_TRUE(HasRecord("msgbox", "保有技能和移植技能加起来最多5个！"));
  wnd->OnConfirmClick();
  EXPECT_EQ(Records("script").back(), "BKW_Horse_Fun?1=27&2=1235&3=3&4=0&5=1");
}

// A non-zero value is a skill the player can mark; only a value above 0 counts as a
// choice: a marked negative one neither fills a limit nor makes an inherit row.
TEST_F(MountTest, OnlyRebirthValuesAboveZeroCountAsChoices) {
  auto* wnd = Window<CChongsudanUseWnd>(WND_CHONGSUDAN_USE);
  ASSERT_NE(wnd, nullptr);
  Mount(kMain, {kSkill * 1000 + 1, kPassiveA * 1000 + 1});
  Mount(kMerged, {-2001, kPassiveB * 1000 + 1, kPassiveC * 1000 + 1});
  Set("mount.cell", StrFormat("0 %d 1 %d", kMountType, kMain));
  Set("mount.cell", StrFormat("1 %d 1 %d", kMountType, kMerged));
  const int32_t cells[2] = {0, 1};
  Send(WND_CHONGSUDAN_USE, 1000, 8, cells);
  m_vaskel->ShowWnd(WND_CHONGSUDAN_USE, 5);
  ASSERT_EQ(wnd->GetValue(0), -2001);
  wnd->Toggle(0);
  ASSERT_TRUE(wnd->IsChosen(0));
  ClearTrace();
  wnd->OnConfirmClick();
  // The negative cell is marked but does not count, so the confirm sees no skill to inherit and
  // gives the same message as with no mark at all.
  EXPECT_EQ(Records("msgbox"), (std::vector<std::string>{"未选中需要继承的技能"}));
  EXPECT_TRUE(Records("script").empty());

  // Passives A, B and C make three; the marked negative cell is no fourth choice of
  // any kind, and with B marked the numbers name both marked inherit cells.
  for (int i : {1, 2, 6}) wnd->Toggle(i);
  EXPECT_TRUE(wnd->IsChosen(1) && wnd->IsChosen(2) && wnd->IsChosen(6));
  ClearTrace();
  wnd->Toggle(5);
  EXPECT_TRUE(wnd->IsChosen(5)) << "an active skill: 4 counted choices, not 5";
  wnd->OnConfirmClick();
  // The digits follow the marks and not the count: inherit cells 0, 1 and 2 give 123, the negative
  // one included, and keep cells 5 and 6 give 12.
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"BKW_Horse_Fun?1=27&2=12&3=123&4=0&5=1"}));
}

}  // namespace
