// The pages of the war-soul window (246) and the soul merge (249) as the host sees
// them: the rename's checks and packet, the live values, the comprehension controls,
// the cells an item fits, the identity labels, and messages too short or too long.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "pets/PetDyInfoPart.h"
#include "pets/PetMainWnd.h"
#include "pets/PetSkillPart.h"
#include "platform/host/StandInItemServices.h"
#include "tests/pets/PetsFixture.h"

namespace {

const SGuid kWolf{1, 0, 0, 0, 1}, kBear{1, 0, 0, 0, 2};

class PetPagesTest : public PetsTest {
 protected:
  CPetMainWnd* Window() { return dynamic_cast<CPetMainWnd*>(m_vaskel->CreateWnd(WND_PET_MAIN)); }
  std::string Text(const std::string& path) {
    char text[256] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  // The window shown on that pet, as the list page selects it.
  void ShowOn(const SGuid& key) {
    Window();
    m_vaskel->ShowWnd(WND_PET_MAIN, SHOW_MODE_SHOW);
    m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT, int(intptr_t(&key)), 0);
  }
  void Rename(const std::string& name) {
    At("246/31")->SetWindowTextA(name.c_str());
    Click("246/47");
  }
  static std::vector<u8> Bytes(std::initializer_list<u8> head, const void* more = nullptr, size_t n = 0) {
    std::vector<u8> b(head);
    if (more) b.insert(b.end(), static_cast<const u8*>(more), static_cast<const u8*>(more) + n);
    return b;
  }
  // The equipment cell i of the skill page.
  CViewBoxButton* EquipCell(int i) {
    auto* page = dynamic_cast<CPetSkillPart*>(Window()->GetPage(CPetSkillPart::PAGE_INDEX));
    return page ? dynamic_cast<CViewBoxButton*>(page->GetEquipMgr()->GetCell(i)) : nullptr;
  }
};

std::string Hex(const std::string& gbk) { return HexOf(gbk.data(), gbk.size()); }

}  // namespace

TEST_F(PetPagesTest, RenameRefusesTheSummonedPetAndSendsSixteenBytesOfWholeCharacters) {
  AddPet(kWolf, "Wolf", true);
  AddPet(kBear, "Bear");
  ShowOn(kWolf);
  Clear();
  Rename("Fang");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请收回已召唤出来的战魂，再来更改昵称。"});
  EXPECT_TRUE(Records("sent").empty());

  // Another pet may be renamed while one is out.
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT, int(intptr_t(&kBear)), 0);
  const std::string head = "5.5 05000500771009" + HexOf(&kBear, sizeof kBear);
  struct {
    std::string typed, field;
  } const cases[] = {
      {"一二三四五六七八九", "一二三四五六七八"},  // 18 bytes: the first 16
      {"a一二三四五六七八", "a一二三四五六七"},    // 17 bytes: the eighth character would not fit
      {"Tom", "Tom"},
  };
  for (const auto& c : cases) {
    Clear();
    Rename(c.typed);
    ASSERT_EQ(Records("sent").size(), 1u) << c.field;
    EXPECT_EQ(Records("sent")[0], head + Hex(c.field) + std::string(2 * (17 - c.field.size()), '0')) << c.field;
  }
}

TEST_F(PetPagesTest, PetMessagesAreReadWithinTheirSize) {
  AddPet(kWolf, "Wolf");
  ShowOn(kWolf);
  Clear();
  // Too short for the key they carry: nothing.
  Deliver(PZUV_PETPOTENTIAL, {PETPOTENTIAL_RENAME, 1, 0, 0, 0});
  Deliver(PZUV_PETSTATE, {PETSTATE_RECORD_CHANGED, 1, 0});
  Deliver(PZUV_PETPOTENTIAL, {});
  Deliver(PZUV_PETSTATE, {});
  EXPECT_EQ(Text("246/31"), "Wolf");
  EXPECT_TRUE(Records("event").empty());

  // A name with no end stops at the field's 17 bytes; one at the message's end, there.
  const std::string longName(40, 'A');
  std::vector<u8> msg = Bytes({PETPOTENTIAL_RENAME}, &kWolf, sizeof kWolf);
  std::vector<u8> unended = msg;
  unended.insert(unended.end(), longName.begin(), longName.end());
  Deliver(PZUV_PETPOTENTIAL, unended);
  EXPECT_EQ(Text("246/31"), std::string(17, 'A'));
  msg.push_back('B');
  msg.push_back('C');
  Deliver(PZUV_PETPOTENTIAL, msg);
  EXPECT_EQ(Text("246/31"), "BC");

  Clear();
  Deliver(PZUV_PETSTATE, Bytes({PETSTATE_RECORD_CHANGED}, &kWolf, sizeof kWolf));
  Deliver(PZUV_PETSTATE, {PETSTATE_RESET});
  Deliver(PZUV_PETPOTENTIAL, {PETPOTENTIAL_RECALLED});
  EXPECT_TRUE(HasRecord("event", "246:4 0 0"));
  EXPECT_TRUE(HasRecord("event", "246:3 0 0"));
  EXPECT_TRUE(HasRecord("event", "254:1 0 0"));
  EXPECT_EQ(Records("event").front().rfind("246:1 ", 0), 0u) << "the changed pet's key went to the window first";
}

TEST_F(PetPagesTest, APetAtItsMaximumHpShowsTheMaximumOnBothSides) {
  PetRecordBytes wolf = AddPet(kWolf, "Wolf");
  wolf.U32(PET_HP, 900).U8(PET_KIND, 2).U8(PET_RANK, 1).U8(PET_LEVEL, 30).U32(PET_EXP, 5);
  SetRecord(kWolf, wolf);
  Set("soul.props", KeyWords(kWolf) + " 800");
  SSoulAdvanceDef def{};
  def.happinessLimit = 150;
  def.lifeLimit = 2000;
  Set("record", "GetSoulAdvanceDef 2 1 " + HexOf(&def, sizeof def));
  const u32 levelExp = 1234;
  Set("record", "GetSoulLevelDef 30 2 " + HexOf(&levelExp, sizeof levelExp));
  ShowOn(kWolf);
  EXPECT_EQ(Text("246/43"), "800 /");
  EXPECT_EQ(Text("246/38"), "800");
  EXPECT_EQ(Text("246/44"), "100 /");
  EXPECT_EQ(Text("246/39"), "150");
  EXPECT_EQ(Text("246/40"), "2000");
  EXPECT_EQ(Text("246/37"), "30");
  EXPECT_EQ(Text("246/41"), "1234");
  wolf.U32(PET_HP, 799);
  SetRecord(kWolf, wolf);
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_CELLS_CHANGED, 0, 0);
  EXPECT_EQ(Text("246/43"), "799 /");
}

TEST_F(PetPagesTest, ComprehensionShowsOneControlAndAsksBeforeTheRequest) {
  PetRecordBytes wolf = AddPet(kWolf, "Wolf");
  struct {
    int chances, advanceLevel, shown;
  } const cases[] = {{3, 0, 131}, {0, 0, 128}, {9, 0, 137}, {3, 1, 160}, {0, 45, 161}, {0, 61, 162}};
  for (const auto& c : cases) {
    wolf.U8(PET_COMPREHEND_CHANCES, u8(c.chances)).U16(PET_ADVANCE_LEVEL, u16(c.advanceLevel));
    SetRecord(kWolf, wolf);
    ShowOn(kWolf);
    for (int id = 128; id <= 164; ++id) {
      if (id > 137 && id < 160) continue;
      EXPECT_EQ(At("246/" + std::to_string(id))->IsVisible() != 0, id == c.shown) << c.shown << " shows, not " << id;
    }
  }

  Set("workskill", "27");
  m_vaskel->CreateWnd(WND_MSGBOX);
  wolf.U8(PET_COMPREHEND_CHANCES, 0).U16(PET_ADVANCE_LEVEL, 0);
  SetRecord(kWolf, wolf);
  ShowOn(kWolf);
  Clear();
  Click("246/128");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"对不起，此战魂当前没有领悟技能的机会，无法领悟技能。"});
  EXPECT_TRUE(Records("msgbox").empty());
  wolf.U8(PET_COMPREHEND_CHANCES, 2);
  SetRecord(kWolf, wolf);
  ShowOn(kWolf);
  Clear();
  Click("246/130");
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"使用技能点,有概率顶替所学魂技,要继续吗？"});
  Click("10/1");
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"27 request " + HexOf(&kWolf, sizeof kWolf) + "0100"});

  Set("pet", KeyWords(kWolf) + " current=1");
  Clear();
  Click("246/130");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请您收回要学习技能的战魂。"});
}

TEST_F(PetPagesTest, ADraggedItemMarksTheCellsItFits) {
  AddPet(kWolf, "Wolf");
  Set("item", "9000 \"内丹\" 1 34");
  Set("item", "9001 \"爪\" 1 30");
  Set("item", "9002 \"药\" 2 1");
  for (int i = 0; i < 3; ++i) Set("bag", std::to_string(i) + " " + std::to_string(9000 + i) + " 1");
  ShowOn(kWolf);
  auto dragged = [](int cell) { return int(intptr_t(GetMainBag()->GetItem(cell))); };
  auto marked = [this] {
    std::string m;
    for (int i = 0; i < 13; ++i) m += EquipCell(i) && EquipCell(i)->IsMarked() ? '1' : '0';
    return m;
  };
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_DRAG_BEGIN, dragged(1), 0);
  EXPECT_EQ(marked(), "0000000001000") << "subtype 30 fits cell 9";
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_DRAG_BEGIN, dragged(0), 0);
  EXPECT_EQ(marked(), "1111100001000") << "a neidan fits the five neidan cells";
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_DRAG_CANCEL, 0, 0);
  EXPECT_EQ(marked(), "0000000000000");
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_DRAG_BEGIN, dragged(0), 0);
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_DRAG_BEGIN, dragged(2), 0);
  EXPECT_EQ(marked(), "0000000000000") << "goods unmark every cell";
}

TEST_F(PetPagesTest, IdentityLabelsSafetyMarkAndPicture) {
  PetRecordBytes wolf = AddPet(kWolf, "Wolf");
  wolf.U8(PET_KIND, 2).U8(PET_RANK, 1).U8(PET_SOUL_CODE, 4);
  SSoulAdvanceDef def{};
  def.attackType = 3;
  def.diet = 2;
  Set("record", "GetSoulAdvanceDef 2 1 " + HexOf(&def, sizeof def));
  Set("calendar", "1000000");
  struct {
    u32 end;
    const char* text;
  } const marks[] = {
      {1000030, "解除安全标记：0小时1分"}, {999970, "解除安全标记：0小时1分"}, {999910, ""},
      {1000000 + 2 * 3600 + 5 * 60 + 10, "解除安全标记：2小时5分"}, {0x7FFFFFFF, "安全标记"}, {0, ""},
      // Ended 59, 60 and 61 seconds ago: the last is past the grace.
      {999941, "解除安全标记：0小时1分"}, {999940, "解除安全标记：0小时1分"}, {999939, ""},
      // Ending now counts one minute; a whole hour left counts none beside it.
      {1000000, "解除安全标记：0小时1分"}, {1000000 + 3600, "解除安全标记：1小时0分"},
  };
  for (const auto& m : marks) {
    wolf.U32(PET_SAFE_MARK_END, m.end);
    SetRecord(kWolf, wolf);
    ShowOn(kWolf);
    EXPECT_EQ(Text("246/159"), m.text) << m.end;
  }
  EXPECT_EQ(Text("246/24"), "阳") << "soul code 4";
  EXPECT_EQ(Text("246/140"), "肉食性");
  EXPECT_EQ(At("246/149")->GetImagePath(), "Common\\Decorate\\fa.bmp") << "attack type 3 is magic";

  // Advanced: the stage's picture; a stage outside the eight has none.
  wolf.U16(PET_ADVANCE_LEVEL, 5).U8(PET_ADVANCE_STAGE, 4);
  SetRecord(kWolf, wolf);
  ShowOn(kWolf);
  EXPECT_EQ(At("246/149")->GetImagePath(), "Pet\\shen.tga");
  EXPECT_EQ(Text("246/55"), "进阶1级");
  wolf.U8(PET_ADVANCE_STAGE, 200);
  SetRecord(kWolf, wolf);
  ShowOn(kWolf);
  EXPECT_EQ(At("246/149")->GetImagePath(), "");

  // The encyclopedia opens on the pet's kind and closes on the second click.
  Click("246/53");
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_PET_BIBLE));
  Click("246/53");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_PET_BIBLE));
}

// A pet without a record leaves the labels as they were, but the encyclopedia button
// needs a record: it opens nothing for the pet shown before.
TEST_F(PetPagesTest, TheEncyclopediaButtonNeedsTheSelectedPetsRecord) {
  AddPet(kWolf, "Wolf");
  ShowOn(kWolf);
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT, int(intptr_t(&kBear)), 0);
  EXPECT_EQ(Text("246/50"), "Wolf");
  Click("246/53");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_PET_BIBLE));
  ShowOn(kWolf);
  Click("246/53");
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_PET_BIBLE));
}

TEST_F(PetPagesTest, ALinkedKeyCountsFromItsSecondField) {
  PetRecordBytes wolf = AddPet(kWolf, "Wolf");
  const u32 values[] = {0, 1, 0, 0};
  wolf.Raw(PET_LINKED_KEY, values, sizeof values);
  SetRecord(kWolf, wolf);
  ShowOn(kWolf);
  EXPECT_EQ(Text("246/25"), "已");
  EXPECT_EQ(Text("246/29"), "0000000001000000");
}

TEST_F(PetPagesTest, TheSoulMergeNamesEndInsideTheirFields) {
  AddPet(kWolf, "Wolf", true);
  std::vector<u8> party(181, 'N');  // no zero anywhere
  m_vaskel->CreateWnd(WND_PET_HEHUN);
  m_vaskel->SendEvent(WND_PET_HEHUN, 0, 0, 0);
  m_vaskel->SendEvent(WND_PET_HEHUN, 1, 0, int(intptr_t(party.data())));
  EXPECT_EQ(Text("249/4"), std::string(32, 'N') + "的战魂") << "a name filling its field is whole";
  EXPECT_EQ(Text("249/5"), std::string(16, 'N'));
  EXPECT_EQ(Text("249/7"), "测试角色的战魂");
  EXPECT_EQ(Text("249/8"), "Wolf");
}

// The other party's pet is its copy as it came, zero before any record: the other
// player's pet view is sent it unchanged, never toggled instead.
TEST_F(PetPagesTest, TheSoulMergeHandsTheOtherPetsCopyAsItCame) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_PETVIEW_OTHER), nullptr);
  ASSERT_NE(m_vaskel->CreateWnd(WND_PET_HEHUN), nullptr);
  m_vaskel->ShowWnd(WND_PET_HEHUN, SHOW_MODE_SHOW);
  At("250/0")->SetWindowTextA("-");
  Click("249/14");  // not the leader: the other party is the leader
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_PETVIEW_OTHER));
  EXPECT_EQ(Text("250/0"), "战魂") << "the zero copy is shown as a record";
  m_vaskel->ShowWnd(WND_PETVIEW_OTHER, 0);
  std::vector<u8> party(181, 'N');
  m_vaskel->SendEvent(WND_PET_HEHUN, 1, 0, int(intptr_t(party.data())));
  Click("249/14");
  EXPECT_EQ(Text("250/31"), std::string(17, 'N')) << "the pet's name field as it came";
}

TEST_F(PetPagesTest, TheSoulMergeTakesEveryKeyOnlyWhileShown) {
  XWindow* wnd = m_vaskel->CreateWnd(WND_PET_HEHUN);
  ASSERT_NE(wnd, nullptr);
  m_vaskel->ShowWnd(WND_PET_HEHUN, 0);
  Clear();
  EXPECT_EQ(wnd->OnKeyDown(VK_ESCAPE, 0), -1) << "hidden: not handled";
  EXPECT_TRUE(Records("script").empty());
  m_vaskel->ShowWnd(WND_PET_HEHUN, 5);
  EXPECT_EQ(wnd->OnKeyDown(VK_F5, 0), 0);
  EXPECT_TRUE(Records("script").empty()) << "only Esc cancels";
  EXPECT_EQ(wnd->OnKeyDown(VK_ESCAPE, 0), 0);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"UVAT_HEHUN_Member_Already?1=0"});
}

// Each show registers the pages' listeners and starts the live timer as the first show
// did; one hide undoes them, and nothing reaches the pages afterwards.
TEST_F(PetPagesTest, PagesListenAtEveryShowAndNotAfterTheHide) {
  AddPet(kWolf, "Wolf");
  Window();
  Clear();
  m_vaskel->ShowWnd(WND_PET_MAIN, SHOW_MODE_SHOW);
  const std::vector<std::string> first = Records("registry");
  EXPECT_EQ(std::count(first.begin(), first.end(), "register action 0x1077 3 gamedata CPetBaseInfoPart::PetpotentualUpdate"), 2)
      << "the base-info page's and the dynamic page's";
  Clear();
  m_vaskel->SendEvent(WND_PET_MAIN, EVENT_SHOW_NOTICE, 1, 0);  // shown again while shown
  EXPECT_EQ(Records("registry"), first);
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"set 0 500 CPetDyInfoPart::Start"});
  m_vaskel->ShowWnd(WND_PET_MAIN, SHOW_MODE_HIDE);
  Clear();
  Deliver(PZUV_PETPOTENTIAL, {PETPOTENTIAL_RELOAD});
  Deliver(PZUV_PETSTATE, {PETSTATE_RESET});
  EXPECT_TRUE(Records("event").empty());
  m_host->m_timers.Advance(1000);
  EXPECT_TRUE(Records("event").empty()) << "the live timer went with the hide";
}

TEST_F(PetPagesTest, TheSummonedPetsExtraPropertiesAreItsLiveValues) {
  PetRecordBytes wolf = AddPet(kWolf, "Wolf", true);
  wolf.U8(PET_CULTIVATION, 7).U8(PET_COMPREHENSION, 2);
  SetRecord(kWolf, wolf);
  AddPet(kBear, "Bear");
  Set("object", "0x100000040 2 name=Wolf petinfo=1 petkey=" + KeyWords(kWolf));
  Set("pet.summoned", "0x100000040");
  Set("actor.side", "0x100000040 petprops=0,0,0,0,0,0,60,0,-5,61,62,63,64,65,66");
  Set("soul.props", KeyWords(kBear) + " 900,0,0,0,0,0,16,-1,18,19,20,21,22,23,24");
  ShowOn(kWolf);
  std::string shown;
  for (int id = 113; id <= 123; ++id) shown += Text("246/" + std::to_string(id)) + " ";
  EXPECT_EQ(shown, "7 2 60 0 0 61 62 63 64 65 66 ") << "live values below 1 show 0";
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT, int(intptr_t(&kBear)), 0);
  shown.clear();
  for (int id = 115; id <= 123; ++id) shown += Text("246/" + std::to_string(id)) + " ";
  EXPECT_EQ(shown, "16 0 18 19 20 21 22 23 24 ") << "another pet's computed values, a negative one as 0";
}

// Selecting another pet binds its equipment and leaves the first one's open and watched;
// a hide lets go of the cells before the owner's removal, which then reaches no container.
TEST_F(PetPagesTest, APetSelectedAfterAnotherBindsItsEquipmentAndLeavesTheFirstAsItWas) {
  AddPet(kWolf, "Wolf");
  PetRecordBytes bear = AddPet(kBear, "Bear");
  Set("pet.equip", KeyWords(kWolf) + " 6 9001 1");
  Set("pet.equip", KeyWords(kBear) + " 6 9001 1");
  auto equipment = [this](const SGuid& key) {
    return dynamic_cast<CStandInContainer*>(m_host->m_gameState.m_pets.GetPetEquipment(&key));
  };
  CStandInContainer* wolfBox = equipment(kWolf);
  CStandInContainer* bearBox = equipment(kBear);
  ASSERT_TRUE(wolfBox && bearBox);
  ShowOn(kWolf);
  const int wolfUses = wolfBox->GetUses();
  const std::vector<int> wolfWatchers = wolfBox->m_windows;
  ASSERT_GE(wolfUses, 1);
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT, int(intptr_t(&kBear)), 0);
  EXPECT_EQ(Text("246/43"), "0 /");
  EXPECT_EQ(wolfBox->GetUses(), wolfUses);
  EXPECT_EQ(wolfBox->m_windows, wolfWatchers);
  EXPECT_EQ(bearBox->GetUses(), 1);
  EXPECT_EQ(bearBox->m_windows, std::vector<int>{WND_PET_MAIN});
  // A change report of either container makes the pages show the bear's record again.
  bear.U32(PET_HP, 70);
  SetRecord(kBear, bear);
  Set("pet.equip", KeyWords(kWolf) + " 6 0 0");
  EXPECT_EQ(Text("246/43"), "70 /") << "the wolf's equipment still reports to the window";
  m_vaskel->ShowWnd(WND_PET_MAIN, 0);
  EXPECT_EQ(bearBox->m_windows, std::vector<int>{WND_PET_MAIN});
  EXPECT_EQ(bearBox->GetUses(), 1);
}

TEST_F(PetPagesTest, AnotherPlayersPetBringsItsOwnEquipmentPackage) {
  m_vaskel->CreateWnd(WND_PETVIEW_OTHER);
  std::vector<u8> answer(158, 0);
  answer[0] = PETPOTENTIAL_OTHER_PET;
  const u32 package = 77;
  memcpy(&answer[5 + PET_KEY], &kBear, sizeof kBear);
  memcpy(&answer[154], &package, sizeof package);
  Deliver(PZUV_PETPOTENTIAL, answer);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_PETVIEW_OTHER));
  const auto& descs = m_host->m_gameState.m_items->m_packages.m_descs;
  ASSERT_EQ(descs.size(), 1u) << "an unknown package is made";
  EXPECT_EQ(descs[0].dwPackageId, 77u);
  EXPECT_EQ(descs[0].dwCellCount, 13u);
  EXPECT_EQ(descs[0].dwFlagA, 0u);
  EXPECT_EQ(descs[0].dwFlagB, 0u);
  EXPECT_EQ(descs[0].dwMode, 2u);
  EXPECT_EQ(Text("250/27"), "0100000000000000");
  // The package the page made is in use and watched until the hide, and stays the host's.
  auto* box = dynamic_cast<CStandInContainer*>(m_host->m_gameState.m_items->m_packages.GetPackage(package));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetUses(), 1);
  EXPECT_EQ(box->m_windows, std::vector<int>{WND_PETVIEW_OTHER});
  Deliver(PZUV_PETPOTENTIAL, answer);
  EXPECT_EQ(box->GetUses(), 2) << "a second answer opens the package again, the first use stays";
  m_vaskel->ShowWnd(WND_PETVIEW_OTHER, 0);
  EXPECT_EQ(box->GetUses(), 1);
  EXPECT_TRUE(box->m_windows.empty());
  EXPECT_EQ(m_host->m_gameState.m_items->m_packages.GetPackage(package), box) << "not released";
  EXPECT_EQ(descs.size(), 1u);
}

// The server's answer about another player's war soul: its record key and its package.
static std::vector<u8> OtherPetAnswer(const SGuid& key, u32 package) {
  std::vector<u8> answer(158, 0);
  answer[0] = PETPOTENTIAL_OTHER_PET;
  memcpy(&answer[5 + PET_KEY], &key, sizeof key);
  memcpy(&answer[154], &package, sizeof package);
  return answer;
}

// Window 250 refuses every event while the player's own pet data loads, its hide too:
// its pages hear nothing, so the package stays in use and watched.
TEST_F(PetPagesTest, AnotherPlayersPetViewHidWhileThePetDataLoadsLeavesItsPagesAsTheyAre) {
  m_vaskel->CreateWnd(WND_PETVIEW_OTHER);
  const u32 package = 78;
  Deliver(PZUV_PETPOTENTIAL, OtherPetAnswer(kBear, package));
  auto* box = dynamic_cast<CStandInContainer*>(m_host->m_gameState.m_items->m_packages.GetPackage(package));
  ASSERT_NE(box, nullptr);
  const std::string grade = Text("250/60");
  Set("pets.loaded", "0");
  Clear();
  m_vaskel->ShowWnd(WND_PETVIEW_OTHER, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"数据读取中，请稍候"});
  EXPECT_EQ(box->GetUses(), 1);
  EXPECT_EQ(box->m_windows, std::vector<int>{WND_PETVIEW_OTHER});
  EXPECT_EQ(Text("250/60"), grade) << "the skill page did not hear the hide";
  Set("pets.loaded", "1");
}

// The dynamic page's end kills its live timer whether or not it runs.
TEST_F(PetPagesTest, TheDynamicPageKillsItsLiveTimerAtItsEndRunningOrNot) {
  for (bool shown : {false, true}) {
    auto page = std::make_unique<CPetDyInfoPart>(nullptr);
    if (shown) page->OnEvent(EVENT_SHOW_NOTICE, 1, 0);
    Clear();
    page.reset();
    EXPECT_EQ(Records("timer"), std::vector<std::string>{shown ? "kill 0 500 CPetDyInfoPart::Start" : "kill 0"})
        << shown;
  }
}
