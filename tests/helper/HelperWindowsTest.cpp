// The recovery settings (195) and the three-sovereigns privileges (310) as the player
// uses them: the lists, the clamped values, what the recovery and the server are handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "helper/AutoRecoverMgr.h"
#include "helper/AutoRecoverWnd.h"
#include "helper/SanHuangRightWnd.h"
#include "hud/UserSetting.h"
#include "pets/PetUtility.h"
#include "tests/helper/HelperSettings.h"
#include "tests/support/ModuleFixture.h"

namespace {

class HelperWindowsTest : public ModuleTest {
 protected:
  // Destroyed after TearDown, it remakes the recovery manager and the stored user settings, so
  // values saved by one test do not show up in the next.
  CHelperStatePutBack m_putBack;

  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    // The first number is the list and the second the item. Lines for the same list add up in the
    // order given, so 2002 becomes row 1 of list 1.
    Set("option", "1 2001 \"金创药\"");
    Set("option", "1 2002 \"大还丹\"");
    Set("option", "2 2011 \"清心散\"");
    Set("option", "3 2046 \"九转丹\"");
  }
  CAutoRecoverMgr& Mgr() { return CAutoRecoverMgr::GetInstance(); }
  std::string Text(const std::string& path) { return At(path)->GetText(); }
  void Edit(const std::string& path, const std::string& text) { At(path)->SetWindowTextA(text.c_str()); }
  bool Shown(const std::string& path) { return At(path)->IsVisible() != 0; }
  // A row of a list chosen as the player clicks it.
  void ChooseRow(const std::string& list, int row) {
    // Rows count from 0 and are 16 pixels high; the click lands 2 pixels below a row's upper edge,
    // so row 1 is hit at top + 18. The list has to be open already.
    RECT r;
    At(list)->GetWindowRect(&r);
    ClickAt(r.left + 5, r.top + 2 + row * 16);
  }
  std::vector<int> Stored(const char* key, int count) {
    // The vector starts out as zeros, so an entry that GetArray leaves unwritten reads as 0.
    std::vector<int> out(static_cast<size_t>(count));
    CUserSetting::GetInstance()->GetArray(key, out.data(), count);
    return out;
  }
};

}  // namespace

TEST_F(HelperWindowsTest, AChosenPotionIsShownStoredAndUsedByTheRecovery) {
  m_vaskel->CreateWnd(WND_AUTORECOVER);
  m_vaskel->ShowWnd(WND_AUTORECOVER, SHOW_MODE_SHOW);
  EXPECT_EQ(At("195/25")->GetShownText(), "金创药\n大还丹");
  EXPECT_FALSE(Shown("195/25"));
  // Control 4 opens the list that control 25 shows; choosing a row fills the text and closes the
  // list again.
  Click("195/4");
  EXPECT_TRUE(Shown("195/25"));
  ChooseRow("195/25", 1);
  EXPECT_EQ(Text("195/3"), "大还丹");
  EXPECT_FALSE(Shown("195/25"));
  Click("195/14");
  EXPECT_FALSE(Shown("195"));
  // OK works twice: the running recovery gets the item, and the first entry of "AutoRevive" keeps
  // it.
  EXPECT_EQ(Mgr().GetHpPotionItem(), 2002u);
  EXPECT_EQ(Stored("AutoRevive", 6)[0], 2002);
}

TEST_F(HelperWindowsTest, TypedPercentagesAreClampedAndWrittenBack) {
  m_vaskel->CreateWnd(WND_AUTORECOVER);
  m_vaskel->ShowWnd(WND_AUTORECOVER, SHOW_MODE_SHOW);
  // The four texts cover the ways out of the range 1 to 99: 0 and -5 rise to 1, 150 falls to 99,
  // and "abc", which holds no number, also ends at 1.
  Edit("195/6", "0");
  Edit("195/12", "150");
  Edit("195/21", "abc");
  Edit("195/30", "-5");
  Click("195/14");
  EXPECT_EQ(Text("195/6"), "1");
  EXPECT_EQ(Text("195/12"), "99");
  EXPECT_EQ(Text("195/21"), "1");
  EXPECT_EQ(Text("195/30"), "1");
  EXPECT_EQ(Mgr().GetHpPotionPercent(), 1);
  EXPECT_EQ(Mgr().GetMpPotionPercent(), 99);
  // Entries 2 and 3 are the percentages of the first two potions. The pet's percentage has an
  // array of its own, at entry 1, and is also handed to CPetReviveHelper.
  const std::vector<int> revive = Stored("AutoRevive", 6);
  EXPECT_EQ(revive[2], 1);
  EXPECT_EQ(revive[3], 99);
  EXPECT_EQ(Stored("PetAutoRevive", 2)[1], 1);
  EXPECT_EQ(CPetReviveHelper::Get().GetHpPercent(), 1);
}

TEST_F(HelperWindowsTest, TheModeFollowsTheBoxesAndPointsModeNeedsItsNumber) {
  m_vaskel->CreateWnd(WND_AUTORECOVER);
  m_vaskel->ShowWnd(WND_AUTORECOVER, SHOW_MODE_SHOW);
  // Box 20 is on from the start and goes with mode 1, box 34 with mode 2; with neither the mode is
  // 0.
  EXPECT_TRUE(At("195/20")->IsChecked());
  Click("195/34");
  EXPECT_FALSE(At("195/20")->IsChecked()) << "one box switches the other off";
  // An empty number is refused as a whole: the window stays open and the mode stays 1, although
  // box 34 is already checked.
  Edit("195/35", "");
  Click("195/14");
  EXPECT_TRUE(HasRecord("sysmsg", "请填入您想使用高级药品的生命值数值。"));
  EXPECT_TRUE(Shown("195"));
  EXPECT_EQ(Mgr().GetRecoverMode(), 1) << "nothing was saved";
  // -30 is a number, so it is accepted and raised to 0, unlike the empty text. The window is still
  // open from the refusal and need not be shown again.
  Edit("195/35", "-30");
  Click("195/14");
  EXPECT_EQ(Mgr().GetRecoverMode(), 2);
  EXPECT_EQ(Mgr().GetRecoverPoint(), 0);

  // The accepted OK closed the window. Shown again it has box 34 checked from the saved mode 2, so
  // one click clears it, and box 20 does not come on in its place.
  m_vaskel->ShowWnd(WND_AUTORECOVER, SHOW_MODE_SHOW);
  Click("195/34");
  EXPECT_FALSE(At("195/34")->IsChecked());
  Click("195/14");
  EXPECT_EQ(Mgr().GetRecoverMode(), 0) << "both boxes off";
}

TEST_F(HelperWindowsTest, AClickOutsideAnOpenListClosesIt) {
  m_vaskel->CreateWnd(WND_AUTORECOVER);
  m_vaskel->ShowWnd(WND_AUTORECOVER, SHOW_MODE_SHOW);
  Click("195/10");
  ASSERT_TRUE(Shown("195/24"));
  RECT list, wnd;
  At("195/24")->GetWindowRect(&list);
  At("195")->GetWindowRect(&wnd);
  // Two pixels inside the lower right corner is still within the list. Choosing a row would close
  // it, so the point must also not choose one.
  ClickAt(list.right - 2, list.bottom - 2);
  EXPECT_TRUE(Shown("195/24")) << "inside";
  // The second click is inside the window but away from the list, in the window's upper right
  // corner.
  ClickAt(wnd.right - 3, wnd.top + 3);
  EXPECT_FALSE(Shown("195/24"));
}

TEST_F(HelperWindowsTest, StoredSettingsOutsideTheirRangeAreShownWithTheDefaults) {
  // The entries are first item, second item, their percentages, third item and its percentage. 0
  // and 100 lie just outside the range 1 to 99 on either side.
  const int revive[6] = {2003, 2011, 0, 100, 2046, 0};
  CUserSetting::GetInstance()->SetArray("AutoRevive", revive, 6);
  const int pet[2] = {60305, 0};
  CUserSetting::GetInstance()->SetArray("PetAutoRevive", pet, 2);
  m_vaskel->CreateWnd(WND_AUTORECOVER);
  // The load event alone fills the controls and hands the values on; the window is never shown
  // here.
  m_vaskel->SendEvent(WND_AUTORECOVER, CAutoRecoverWnd::WE_AUTORECOVER_LOAD, 0, 0);
  EXPECT_EQ(Text("195/3"), "") << "2003 is in no list";
  EXPECT_EQ(Text("195/9"), "清心散");
  EXPECT_EQ(Text("195/18"), "九转丹");
  EXPECT_EQ(Text("195/6"), "40");
  EXPECT_EQ(Text("195/12"), "40");
  EXPECT_EQ(Text("195/21"), "10");
  EXPECT_EQ(Text("195/30"), "40");
  EXPECT_EQ(CPetReviveHelper::Get().GetItemId(), 60305u);
  // Display and recovery treat the stored 0 differently: the box shows the default 40, while the
  // recovery raises the 0 to 1.
  EXPECT_EQ(Mgr().GetHpPotionPercent(), 1) << "applied as the recovery clamps it";
}

TEST_F(HelperWindowsTest, ThePrivilegeButtonWantsAnActiveToken) {
  Set("vip", "0 token=0");
  m_vaskel->CreateWnd(WND_AUTORECOVER);
  m_vaskel->ShowWnd(WND_AUTORECOVER, SHOW_MODE_SHOW);
  Click("195/33");
  EXPECT_TRUE(HasRecord("sysmsg", "您没有激活三皇令"));
  // The refusal comes before the privilege window is created, so there must be no window at all
  // and not just a hidden one.
  EXPECT_EQ(FindExistingWnd(WND_SANHUANG_RIGHT), nullptr);
  Set("vip", "1 token=1");
  Click("195/33");
  ASSERT_NE(FindExistingWnd(WND_SANHUANG_RIGHT), nullptr);
  EXPECT_TRUE(FindExistingWnd(WND_SANHUANG_RIGHT)->IsVisible());
}

TEST_F(HelperWindowsTest, TheReturnRequestGoesToTheRecovery) {
  // The window only passes the request on; the flags, the allowed way and the scroll in the bag
  // decide what the recovery does with it.
  Mgr().SetReturnFlags(1);
  Mgr().SetReturnWays(CAutoRecoverMgr::WAY_SCROLL);
  Set("bag", "0 2503 1");
  m_vaskel->CreateWnd(WND_AUTORECOVER);
  m_vaskel->SendEvent(WND_AUTORECOVER, CAutoRecoverWnd::WE_AUTORECOVER_RETURN, 0, 0);
  // The event carries item 2503, the scroll put into the bag above.
  EXPECT_TRUE(HasRecord("event", "130:5 2503 0"));
}

TEST_F(HelperWindowsTest, PrivilegeOkSendsTheRecordAndTheWarSoulSetting) {
  Set("vip", "1 token=2");
  Set("soulname", "7 \"青龙\"");
  m_vaskel->CreateWnd(WND_SANHUANG_RIGHT);
  m_vaskel->ShowWnd(WND_SANHUANG_RIGHT, SHOW_MODE_SHOW);
  for (int id : {7, 7, 39, 0}) m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_SOUL_ADD, id, 0);
  auto* wnd = dynamic_cast<CSanHuangRightWnd*>(FindExistingWnd(WND_SANHUANG_RIGHT));
  // Covers two cases, since dynamic_cast gives null for a missing window as well as for one of
  // another class.
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->GetSouls().size(), 1u) << "39, 0 and a second 7 are not added";
  EXPECT_STREQ(wnd->GetSouls().at(7).name, "青龙");

  Click("310/3");
  Click("310/11");
  Click("310/14");
  Click("310/16");
  // Soul 7 is the only one that was added, so it is row 0 of the list.
  ChooseRow("310/17", 0);
  EXPECT_EQ(Text("310/15"), "青龙");
  Edit("310/7", "0");
  Click("310/12");
  EXPECT_EQ(Text("310/7"), "1");
  const std::string zeros70(140, '0'), zeros75(150, '0');
  // The item is sent with its low byte first: c7 09 00 00 is 0x09C7, or 2503. Padding is part of
  // the record: 6 + 3 + 3 + 4 + 70 bytes make 86.
  EXPECT_TRUE(HasRecord("sent", "5.5 050005007510" "000000" "01" "01" "01" "c7090000" + zeros70));
  // The soul setting has the same length of 86 bytes: 6 + 1 + 4 + 75, with soul 7 as 07 00 00 00.
  EXPECT_TRUE(HasRecord("sent", "5.5 050005009110" "01" "07000000" + zeros75));
  EXPECT_EQ(Stored("SanhuangRight", 4), (std::vector<int>{1, 2503, 1, 1}));
  EXPECT_EQ(Mgr().GetRightItem(), 2503u);
  EXPECT_TRUE(wnd->IsListening());
}

TEST_F(HelperWindowsTest, PrivilegeBoxesCheckTheTokenAndTheLiving) {
  Set("vip", "1 token=1");
  m_vaskel->CreateWnd(WND_SANHUANG_RIGHT);
  m_vaskel->ShowWnd(WND_SANHUANG_RIGHT, SHOW_MODE_SHOW);
  // Token 1 is too low for box 3 but enough for box 14, so the next refusal, on box 14, is due to
  // the player's death alone.
  Click("310/3");
  EXPECT_TRUE(HasRecord("sysmsg", "三皇令－女娲以上才能使用该功能"));
  EXPECT_FALSE(At("310/3")->IsChecked());
  Set("player.dead", "1");
  Click("310/14");
  EXPECT_TRUE(HasRecord("sysmsg", "人物死亡状态下不能够设置此功能"));
  EXPECT_FALSE(At("310/14")->IsChecked()) << "back as it was";
  Set("player.dead", "0");
  // The player lives again and the token is now 0, so this time only the token can refuse the box.
  Set("vip", "1 token=0");
  Click("310/14");
  EXPECT_TRUE(HasRecord("sysmsg", "请先激活三皇令"));
  EXPECT_FALSE(At("310/14")->IsChecked());
  // Before the game data is there, neither box is checked against the token.
  Set("player.dead", "1");
  m_host->m_trace.Clear();
  // The player is dead and the token still 0, which would refuse both boxes if they were checked.
  // The pointer is put back right after the clicks, before anything else needs the game data.
  m_host->m_pGameData = nullptr;
  Click("310/3");
  Click("310/14");
  m_host->m_pGameData = &m_host->m_gameData;
  EXPECT_TRUE(Records("sysmsg").empty());
  EXPECT_TRUE(At("310/3")->IsChecked());
  EXPECT_TRUE(At("310/14")->IsChecked());
}

TEST_F(HelperWindowsTest, AWarSoulIsResumedOncePerDeath) {
  Set("vip", "1 token=2");
  m_vaskel->CreateWnd(WND_SANHUANG_RIGHT);
  // The second parameter, 7, is the soul that the resume request has to name.
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_SERVER_ON, 1, 7);
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_BORN, 0, 0);
  m_host->m_registry.DeliverAction(0x402D, {});
  m_host->m_registry.DeliverAction(0x104F, {});
  m_host->m_registry.DeliverAction(0x1040, {}, {&m_host->m_objects});
  // Three actions are delivered, but only one request may come of them.
  EXPECT_EQ(Records("msgcenter"), (std::vector<std::string>{"resume 7"}));
  // Switched off by the server, then gone: nothing listens any more.
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_SERVER_OFF, 1, 0);
  m_host->m_registry.DeliverAction(0x104F, {});
  // The trace is not cleared, so a size of 1 means that nothing was added to the first request.
  EXPECT_EQ(Records("msgcenter").size(), 1u);
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_SERVER_ON, 1, 7);
  // The window is destroyed while switched on, so it has to take back its registrations itself;
  // otherwise the actions below would be delivered to an object that is gone.
  m_vaskel->DestroyWnd(WND_SANHUANG_RIGHT);
  m_host->m_registry.DeliverAction(0x402D, {});
  m_host->m_registry.DeliverAction(0x104F, {});
  EXPECT_EQ(Records("msgcenter").size(), 1u);
}

// The stated unregisters go out whenever the window counts itself registered, also for
// a registration the registry refused.
TEST_F(HelperWindowsTest, RefusedReviveAndDeathRegistrationsAreUnregisteredAsStated) {
  Set("vip", "1 token=2");
  // The refusals are set before the window exists, so that they already apply to its first
  // registration.
  Set("registry.refuse", "0x402D");
  Set("registry.refuse", "0x1040");
  m_vaskel->CreateWnd(WND_SANHUANG_RIGHT);
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_SERVER_ON, 1, 7);
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_BORN, 0, 0);
  m_host->m_trace.Clear();
  // A second BORN takes back the registration of the first before anything else; clearing the
  // trace just before leaves only this one to compare.
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_BORN, 0, 0);
  EXPECT_EQ(Records("registry", "unregister"), (std::vector<std::string>{"unregister action 0x402D 3 gamedata"}));
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(WND_SANHUANG_RIGHT, CSanHuangRightWnd::WE_SANHUANG_SERVER_OFF, 1, 0);
  // The order counts as well. 0x1040 was refused and is still taken back, together with 0x104F and
  // 0x107B, which the registry was not told to refuse.
  EXPECT_EQ(Records("registry", "unregister"),
            (std::vector<std::string>{"unregister action 0x1040 3 gamedata", "unregister action 0x104F 3 gamedata",
                                      "unregister action 0x107B 3 gamedata"}));
}
