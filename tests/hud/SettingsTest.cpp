// The graphic, interface and sound settings windows: apply and cancel, the bar rules,
// camp labels, the resolution choice, the visibility of other players and the sound
// window's load order and save.
#include <filesystem>

#include "core/Utility.h"
#include "hud/GraphicSettingWnd.h"
#include "hud/UISettingWnd.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XScrollBar.h"
#include "platform/win32/Win32.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// Gives null when the window is no check box. Callers use the result unchecked, so their paths
// must name one.
XCheckBox* Box(XWindow* w) { return dynamic_cast<XCheckBox*>(w); }

class SettingsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The settings object is a singleton shared by the tests, so the actor name is set before any
    // window opens and emptied again in TearDown.
    CUserSetting::GetInstance()->SetActorName("测试角色");
  }
  void TearDown() override {
    CUserSetting::GetInstance()->SetActorName("");
    HudTest::TearDown();
  }
  // Clicks the check box unless it already shows the state.
  void Tick(const std::string& path, int state) {
    // Goes through a real click so that the window's own handlers run, and clicks at most once
    // because a second click would turn the box back.
    if (Box(At(path))->GetState() != state) Click(path);
  }
  // Tests call this again for a window that OK has just hidden, to begin another round on it.
  XWindow* Open(int id) {
    XWindow* w = m_vaskel->CreateWnd(id);
    m_vaskel->ShowWnd(id, 5);
    return w;
  }
  // The default -1 tells a key that was never stored from one stored as 0.
  int Cached(const char* key) { return CUserSetting::GetInstance()->GetInt(key, -1, 1); }
  std::string ClientType() {
    char out[16] = {};
    // Reads the file itself in the test's work folder, past any cache. A missing file or key gives
    // an empty string.
    GetPrivateProfileStringA("Option", "ClientType", "", out, sizeof out, (m_work.Path() + "\\config.ini").c_str());
    return out;
  }
};

// ---- Graphic settings (183) ----------------------------------------------------------------

TEST_F(SettingsTest, GraphicCloseDropsUnsavedTicks) {
  Open(183);
  Tick("183/18", 1);
  Click("183/0");
  EXPECT_FALSE(m_vaskel->IsWndVisible(183));
  EXPECT_TRUE(HasRecord("sound", "563"));
  EXPECT_EQ(Cached("DenyTeam"), -1) << "nothing is stored";
  // The game state still allows invitations, so the tick was neither stored nor applied.
  EXPECT_EQ(m_host->m_gameState.m_team.m_inviteAllowed, 1);
  m_vaskel->ShowWnd(183, 5);
  EXPECT_EQ(Box(At("183/18"))->GetState(), 0) << "showing again shows the old tick";
}

TEST_F(SettingsTest, GraphicOkAppliesAndStoresInTheCache) {
  CNotedEvents fired;
  m_vaskel->AddListener(183, 3, &fired);
  Open(183);
  // Opening the window may fire event 3 too, so only what follows the ticks is kept.
  fired.m_events.clear();
  Tick("183/18", 1);
  Tick("183/20", 1);
  Tick("183/19", 1);
  Click("183/27");
  EXPECT_FALSE(m_vaskel->IsWndVisible(183));
  // The boxes deny while the game state allows, so a ticked box arrives there as 0.
  EXPECT_EQ(m_host->m_gameState.m_team.m_inviteAllowed, 0);
  EXPECT_EQ(m_host->m_gameState.m_featureSwitch.m_tradeAllowed, 0);
  ASSERT_FALSE(fired.m_events.empty());
  EXPECT_EQ(fired.m_events.back(), std::make_pair(1, 0)) << "183:3 carries LockFire";
  EXPECT_EQ(Cached("DenyTeam"), 1);
  EXPECT_EQ(Cached("LockFire"), 1);
  // The listener is a local object and must be off the list before it goes out of scope.
  m_vaskel->RemoveListener(183, 3, &fired);
}

// OK acknowledges the pending state of kind 2 and tells the map data its mapped value:
// the second command only while helper setting 145 is off; other values tell nothing.
TEST_F(SettingsTest, GraphicOkTellsTheMapDataThePendingState) {
  // Pending 34464 maps to 786 and 34455 to 785. With setting 145 off, 34464 gives "12 0 786" and
  // then "12 1 786"; with it on, only the first.
  struct Row {
    int pending, setting145;
    std::vector<std::string> commands;
  } rows[] = {
      {34464, 1, {"12 0 786"}},
      {34464, 0, {"12 0 786", "12 1 786"}},
      {34455, 1, {"12 0 785"}},
      {34455, 0, {"12 0 785", "12 1 785"}},
      {34465, 0, {}},
      {0, 0, {}},
  };
  for (const Row& r : rows) {
    Open(183);
    Tick("183/36", r.setting145);
    Set("pending", "2 " + std::to_string(r.pending));
    // Cleared after the setup steps, so the records below come from the OK click alone.
    m_host->m_trace.Clear();
    Click("183/27");
    EXPECT_EQ(Records("mapdata"), r.commands) << r.pending << " with 145 = " << r.setting145;
    // The acknowledgement is expected in every row, also for 34465 and 0, which send no command.
    EXPECT_EQ(Records("pending"), std::vector<std::string>{"2 " + std::to_string(r.pending)});
  }
}

TEST_F(SettingsTest, GraphicVolumeActsAtOnceButIsWrittenOnlyOnOk) {
  Open(183);
  auto* bar = dynamic_cast<XScrollBar*>(At("183/26"));
  ASSERT_NE(bar, nullptr);
  bar->SetScrollPos(40);
  // The position is set and the signal then emitted by hand, which together stand in for a user's
  // drag.
  bar->m_sigPosChanged.emit(40);
  EXPECT_EQ(m_host->m_sound.m_soundVolume, 40);
  // The default -1 comes back, so the key does not exist yet although the sound already plays at
  // 40.
  EXPECT_EQ(CUserSetting::GetInstance()->GetInt("SoundVol", -1, 0), -1) << "not written before OK";
  Click("183/27");
  EXPECT_EQ(CUserSetting::GetInstance()->GetInt("SoundVol", -1, 0), 40);
}

TEST_F(SettingsTest, GraphicEventsHandOutSwitchesAndTakeNullPointers) {
  m_vaskel->CreateWnd(183);
  EXPECT_EQ(m_vaskel->SendEvent(183, 7, 0, 0), 1) << "a null pointer is skipped";
  // The value 5 is taken as "on": both the box and the cache end up with 1, not 5.
  m_vaskel->SendEvent(183, 16, 5, 0);
  EXPECT_EQ(Box(At("183/34"))->GetState(), 1);
  EXPECT_EQ(Cached("DenyRole"), 1);
  // Starts at -1 so that the 0 below proves the event wrote through the pointer.
  int out = -1;
  m_vaskel->SendEvent(183, 11, int(intptr_t(&out)), 0);
  EXPECT_EQ(out, 0);
}

// The visibility rule registers the born listener each time DenyRole is on and takes it
// off each time it is off.
TEST_F(SettingsTest, DenyRoleRegistersAndUnregistersTheBornListenerEachTime) {
  Open(183);
  m_host->m_trace.Clear();
  // Each state comes twice. In the second and fourth rounds Tick finds the box as wanted and does
  // not click, so OK alone must repeat the registration or the removal.
  for (int deny : {1, 1, 0, 0}) {
    Open(183);
    Tick("183/34", deny);
    Click("183/27");
  }
  EXPECT_EQ(Records("registry", "0x4037 2"), (std::vector<std::string>{
                                                 "register action 0x4037 2 any CVIPMenu::SetActorVisible",
                                                 "register action 0x4037 2 any CVIPMenu::SetActorVisible",
                                                 "unregister action 0x4037 2 any",
                                                 "unregister action 0x4037 2 any",
                                             }));
}

// Three pets cover the cases: 30001 is the player's own, 30002 belongs to someone else and has the
// category that is hidden, and 30003 has category 2. The later parts build on the same scene, with
// the switch still on.
TEST_F(SettingsTest, DenyRoleHidesOtherPlayersAndOthersPetsOnly) {
  CStandInGameState& state = m_host->m_gameState;
  // The player's own actor is in the scene as well, so the walk has to pass over it.
  m_host->m_sceneActors.AddActor(m_host->m_gameData.m_playerGuid, OBJKIND_PLAYER);
  m_host->m_sceneActors.AddActor(20001, OBJKIND_PLAYER);
  for (u64 pet : {30001ull, 30002ull, 30003ull}) state.AddObject(pet, OBJKIND_PET)->m_defId = 900;
  state.m_objects[30003]->m_defId = 901;
  for (u64 pet : {30001ull, 30002ull, 30003ull}) m_host->m_sceneActors.AddActor(pet, OBJKIND_PET);
  state.m_dataCenter.m_actors[900].category = 6;
  state.m_dataCenter.m_actors[901].category = 2;  // a tame pet is never hidden
  state.m_pets.m_summoned = 30001;  // the player's own

  Open(183);
  // Event 16 only turns the switch on; the OK click that follows applies it to the actors already
  // there.
  m_vaskel->SendEvent(183, 16, 1, 0);
  Click("183/27");
  std::vector<std::string> model = Records("model");
  auto has = [&](const std::string& t) { return std::find(model.begin(), model.end(), t) != model.end(); };
  EXPECT_TRUE(has("20001 shown 0") && has("20001 clear 2")) << "another player";
  EXPECT_TRUE(has("30002 shown 0")) << "another player's summoned creature";
  EXPECT_FALSE(has("30001 shown 0")) << "the player's own pet";
  EXPECT_FALSE(has("30003 shown 0"));
  EXPECT_FALSE(has("10001 shown 0")) << "the player";

  // Without pet data the walk ends at the first pet the rule names: neither it nor a
  // player after it is touched, a player before it is.
  m_host->m_trace.Clear();
  // With 30001 gone from both object tables, 30002 is the first pet for which the rule needs the
  // pet data.
  state.m_objects.erase(30001);
  m_host->m_objects.m_table.m_objects.erase(30001);
  m_host->m_gameData.m_services.erase(DATA_PETS);
  m_host->m_sceneActors.AddActor(40001, OBJKIND_PLAYER);  // listed after the pets
  // Event 1 runs the rule again without a click on OK.
  m_vaskel->SendEvent(183, 1, 0, 0);
  model = Records("model");
  EXPECT_TRUE(has("20001 shown 0")) << "a player before the pets";
  EXPECT_FALSE(has("30002 shown 0")) << "a pet that cannot be told from the player's own";
  EXPECT_FALSE(has("40001 shown 0")) << "a player after it: the walk has ended";

  // A newly appearing player is hidden while the switch is on.
  m_host->m_trace.Clear();
  m_host->m_sceneActors.AddActor(20003, OBJKIND_PLAYER);
  // This reaches the born listener, not the walk. The pet data is still missing here, which does
  // not matter for a player.
  m_host->m_registry.DeliverAction(0x4037, {}, {state.m_objects[20003].get(), 2});
  EXPECT_TRUE(HasRecord("model", "20003 shown 0"));
}

// ---- Interface settings (267) ------------------------------------------------------------

TEST_F(SettingsTest, ExtraBarNeedsASoulOrOneOfItsSkills) {
  // Skill 0 stands for no skill at all and must store 0 although the box was ticked. Each of the
  // other five ids is enough on its own, since the levels are emptied before each round.
  m_vaskel->CreateWnd(115);
  m_vaskel->CreateWnd(267);
  // Event 2 with 1 is the bars' report; BeforeTheBarsReportBothBarsAreHidden leaves it out.
  m_vaskel->SendEvent(267, 2, 1, 0);
  for (u16 skill : {0, 17, 34, 51, 68, 240}) {
    m_host->m_gameState.m_skills.m_levels.clear();
    if (skill) m_host->m_gameState.m_skills.m_levels[skill] = 1;
    Open(267);
    Tick("267/10", 1);
    Click("267/20");
    EXPECT_EQ(Cached("DispExtraShortCut"), skill ? 1 : 0) << "skill " << skill;
  }
}

// Skill 52 or 58 is enough alone. Without them it takes both occupation 4 and a summoned soul: (4,
// 1) gives 1, while (4, 0) and (3, 1) give 0.
TEST_F(SettingsTest, PetBarSkillsAndTheSummonerRule) {
  auto* ui = dynamic_cast<CUISettingWnd*>(m_vaskel->CreateWnd(267));
  ASSERT_NE(ui, nullptr);
  struct Row {
    u16 skill;
    int occupation, soul, expected;
  } rows[] = {{52, 0, 0, 1}, {58, 0, 0, 1}, {0, 4, 1, 1}, {0, 4, 0, 0}, {0, 3, 1, 0}};
  m_vaskel->SendEvent(267, 2, 1, 0);
  for (const Row& r : rows) {
    m_host->m_gameState.m_skills.m_levels.clear();
    if (r.skill) m_host->m_gameState.m_skills.m_levels[r.skill] = 1;
    m_host->m_gameData.m_attrs[6] = r.occupation;
    m_host->m_gameData.m_summonedSoul = r.soul;
    Open(267);
    Tick("267/14", 1);
    Click("267/20");
    // Asks the window for its own value here, not the settings cache.
    EXPECT_EQ(ui->GetValue(CUISettingWnd::DISP_PET_SHORTCUT), r.expected) << "skill " << r.skill;
  }
}

TEST_F(SettingsTest, BeforeTheBarsReportBothBarsAreHidden) {
  Open(267);
  Tick("267/10", 1);
  Tick("267/14", 1);
  // Skills 17 and 52 meet the conditions of the two bars, so lacking skills cannot be why the bars
  // stay hidden.
  m_host->m_gameState.m_skills.m_levels[17] = 1;
  m_host->m_gameState.m_skills.m_levels[52] = 1;
  Click("267/20");
  EXPECT_EQ(Cached("DispExtraShortCut"), 1) << "the switch itself is kept";
  EXPECT_FALSE(m_vaskel->IsWndVisible(115));
  EXPECT_FALSE(m_vaskel->IsWndVisible(198));
}

// Camp 3 and camp 2 each have a label and camp 0 has none. Player 20004 has camp 4 and a summoned
// soul, and the soul empties the label.
TEST_F(SettingsTest, CampLabels) {
  m_host->m_sceneActors.AddActor(20001, OBJKIND_PLAYER, 3);
  m_host->m_sceneActors.AddActor(20002, OBJKIND_PLAYER, 2, 5);
  m_host->m_sceneActors.AddActor(20003, OBJKIND_PLAYER, 0);
  m_host->m_sceneActors.AddActor(20004, OBJKIND_PLAYER, 4)->m_actor.summonedSoul = 1;
  Open(267);
  Tick("267/12", 1);
  Click("267/20");
  EXPECT_EQ(m_host->m_sceneActors.Model(20001)->m_label, "魔");
  EXPECT_EQ(m_host->m_sceneActors.Model(20002)->m_label, "神");
  EXPECT_EQ(m_host->m_sceneActors.Model(20003)->m_label, "");
  EXPECT_EQ(m_host->m_sceneActors.Model(20004)->m_label, "") << "a player with a summoned soul shows no camp";
  EXPECT_TRUE(HasRecord("model", "20002 label 36 \"神\" 5 2 1"));
  // The text is empty, yet the call still carries camp 4, so the camp is passed on unchanged when
  // the label is blanked.
  EXPECT_TRUE(HasRecord("model", "20004 label 36 \"\" 0 4 1")) << "the camp before hiding";
}

// The number written is the client type plus the tick: 1 + 1 = 2, 1 + 0 = 1, 0 + 1 = 1, 0 + 0 = 0.
// A stored 1 therefore says nothing about the box unless the client type is known.
TEST_F(SettingsTest, ResolutionChoiceByLayout) {
  struct Row {
    int clientType, ticked;
    const char* written;
  } rows[] = {{1, 1, "2"}, {1, 0, "1"}, {0, 1, "1"}, {0, 0, "0"}};
  for (const Row& r : rows) {
    m_host->m_clientType = r.clientType;
    Open(267);
    Tick("267/22", r.ticked);
    Click("267/20");
    EXPECT_EQ(ClientType(), r.written) << "client type " << r.clientType << " ticked " << r.ticked;
    // Destroyed so that the next row builds the window anew under its own client type.
    m_vaskel->DestroyWnd(267);
  }
}

TEST_F(SettingsTest, TheResolutionGoesToTheConfigOfTheCurrentDirectory) {
  // The client's folder and the current directory apart: the choice is filed in the latter.
  std::filesystem::create_directories(m_work.Path() + "/elsewhere");
  // The current directory belongs to the whole process, so it is kept here and put back before the
  // checks.
  char before[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof before, before);
  ASSERT_TRUE(SetCurrentDirectoryA((m_work.Path() + "\\elsewhere").c_str()));
  m_host->m_clientType = 1;
  Open(267);
  Tick("267/22", 1);
  Click("267/20");
  char out[16] = {};
  // The leading ".\" matters: Windows looks for a bare file name in its own directory, not in the
  // current one.
  GetPrivateProfileStringA("Option", "ClientType", "", out, sizeof out, ".\\config.ini");
  std::string elsewhere = out;
  SetCurrentDirectoryA(before);
  EXPECT_EQ(elsewhere, "2");
  // Checked before DestroyWnd, because destroying the window can write this key too.
  EXPECT_EQ(ClientType(), "") << "nothing filed beside the client";
  m_vaskel->DestroyWnd(267);
}

TEST_F(SettingsTest, ThePetBarBySummonerWritesTheResolutionOnlyAtDestruction) {
  // Occupation 4 with a summoned soul and no skill set is the summoner case of
  // PetBarSkillsAndTheSummonerRule.
  m_host->m_gameData.m_attrs[6] = 4;
  m_host->m_gameData.m_summonedSoul = 1;
  m_vaskel->CreateWnd(198);
  m_vaskel->CreateWnd(267);
  m_vaskel->SendEvent(267, 2, 1, 0);
  Open(267);
  // No choice in ResolutionChoiceByLayout writes 9, so finding it after OK proves that OK left the
  // key alone.
  WritePrivateProfileStringA("Option", "ClientType", "9", (m_work.Path() + "\\config.ini").c_str());
  Tick("267/14", 1);
  Click("267/20");
  EXPECT_EQ(ClientType(), "9");
  m_vaskel->DestroyWnd(267);
  // Destruction replaces the planted 9; 0 is what client type 0 gives with box 22 unticked.
  EXPECT_EQ(ClientType(), "0");
}

// ---- Sound settings (107) -----------------------------------------------------------------

TEST_F(SettingsTest, SoundWindowLoadsDefaultsClicksTwiceAndSavesAtShutDown) {
  // Both values start at 0, so the 100 and the 1 below must come from the window loading its
  // defaults.
  m_host->m_sound.m_musicVolume = 0;
  m_host->m_sound.m_musicLoop = 0;
  m_vaskel->CreateWnd(107);
  EXPECT_EQ(Records("sound"), (std::vector<std::string>{"503", "503"})) << "one click for each mute box";
  EXPECT_EQ(m_host->m_sound.m_musicVolume, 100);
  EXPECT_EQ(m_host->m_sound.m_soundVolume, 100);
  EXPECT_EQ(m_host->m_sound.m_musicMute, 0);
  EXPECT_EQ(m_host->m_sound.m_musicLoop, 1);

  auto* music = dynamic_cast<XScrollBar*>(At("107/8"));
  ASSERT_NE(music, nullptr);
  music->SetScrollPos(30);
  music->m_sigPosChanged.emit(30);
  EXPECT_EQ(m_host->m_sound.m_musicVolume, 30);
  EXPECT_EQ(CUserSetting::GetInstance()->GetInt("MusicVol", -1, 0), -1) << "nothing is written before";
  // The shutdown does the saving, so the file is read only after it, and directly from disk.
  Stop();
  char out[16] = {};
  GetPrivateProfileStringA("brelvan2", "MusicVol", "", out, sizeof out,
                           (m_work.Path() + "\\Data\\Scp\\GameSetting.ini").c_str());
  EXPECT_STREQ(out, "30");
}

// ---- Placement ----------------------------------------------------------------------------

TEST_F(SettingsTest, TheWindowsMoveByTheirOffsetsFromWhereTheLayoutPutsThem) {
  // A layout at (40, 30) shows the difference between a move and a place.
  struct Row {
    // The offsets of 183, 267 and 107 are 400 and 300 less half the window's width and height,
    // which centres a window laid out at 0, 0 on 800 by 600. From (40, 30) window 183 must land at
    // 40 + 270 = 310 and 30 + 162 = 192. Window 245 has fixed offsets that depend on the client
    // type.
    int wndId;
    const char* header;
    int width, height, clientType, dx, dy;
  } rows[] = {
      {183, "XGeneralMainWnd 183 \"GraphicSetting\" {", 260, 276, 0, 400 - 130, 300 - 138},
      {267, "XGeneralMainWnd 267 \"UISetting\" {", 260, 236, 1, 400 - 130, 300 - 118},
      {107, "XGeneralMainWnd 107 \"SoundSetting\" {", 230, 150, 0, 400 - 115, 300 - 75},
      {245, "XGeneralMainWnd 245 \"ExitCountdown\" {", 220, 104, 1, 300, 150},
      {245, "XGeneralMainWnd 245 \"ExitCountdown\" {", 220, 104, 0, 380, 234},
  };
  for (const Row& r : rows) {
    // The header and rectangle must match the layout text exactly, as this is the passage that
    // gets replaced.
    const std::string from = StrFormat("%s\n  rect = 0, 0, %d, %d", r.header, r.width, r.height);
    const std::string to = StrFormat("%s\n  rect = 40, 30, %d, %d", r.header, r.width, r.height);
    // Every row restarts the client with its changed layout and runs the fixture's SetUp again, so
    // m_host and m_vaskel are used only after this call.
    ASSERT_TRUE(RestartWithLayout([this] { SettingsTest::SetUp(); }, from, to)) << r.wndId;
    // Set after the restart and before CreateWnd, since the window is placed on creation: the two
    // rows for 245 differ in nothing but this value.
    m_host->m_clientType = r.clientType;
    XWindow* w = m_vaskel->CreateWnd(r.wndId);
    ASSERT_NE(w, nullptr) << r.wndId;
    RECT rect{};
    w->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 40 + r.dx) << r.wndId << " client type " << r.clientType;
    EXPECT_EQ(rect.top, 30 + r.dy) << r.wndId << " client type " << r.clientType;
    // The width stays as laid out: the window is moved, not resized.
    EXPECT_EQ(w->GetWidth(), r.width) << r.wndId;
  }
}

}  // namespace
