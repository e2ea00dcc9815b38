// The host's recorders and seams: what the module hands the host comes out as records.
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/easel/Easel.h"
#include "platform/win32/Win32Host.h"
#include "tests/platform/host/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls the host's services and the Win32 functions it stands behind, and compares the records
// they leave in the trace, or the state they change. Most tests run without a player: they call a
// service, then read the trace through Lines(), clearing it first where setup has left records of
// its own. Tests that need a module attach a CFakeModule by hand and end it with StopModule(). The
// last one runs a real thread against the virtual clock.
TEST_F(HostTest, FillsEveryServiceAndStripsTheClientDirectory) {
  // A second host on the same folder with a slash added must end up with the path without it.
  CStandInHost other((folder.Path() + "/").c_str());
  EXPECT_EQ(std::string(other.m_szClientDir), folder.Path());
  EXPECT_NE(host.m_hMainWnd, nullptr);
  for (const void* service :
       {(const void*)host.m_pScene, (const void*)host.m_pNetwork, (const void*)host.m_pObjects,
        (const void*)host.m_pLogger, (const void*)host.m_pScriptFiles, (const void*)host.m_pTimers,
        (const void*)host.m_pResFactory, (const void*)host.m_pGameData, (const void*)host.m_pOptions,
        (const void*)host.m_pMsgRegistry, (const void*)host.GetSoundService(), (const void*)host.GetMessageCenter(),
        (const void*)host.GetPacketHub(), (const void*)host.GetScriptCaller(), (const void*)host.GetWorldMapService()})
    EXPECT_NE(service, nullptr);
  // From the maker's libraries, built next to this test.
  ASSERT_NE(host.m_pCanvas, nullptr);
  EXPECT_EQ(host.m_pCanvas->GetWidth(), 1024);
  EXPECT_EQ(host.m_pCanvas->GetHeight(), 768);
  ASSERT_NE(host.m_pFont, nullptr);
  // Two characters at 12 each, although they are four bytes in GBK.
  EXPECT_EQ(host.m_pFont->GetTextWidth("登录", -1), 24);
  EXPECT_NE(host.m_pResMgr, nullptr);
  EXPECT_NE(host.m_fileSystemDll.m_hModule, nullptr);
  EXPECT_NE(host.m_hEaselDll.m_hModule, nullptr);
}

// A record starts with two little-endian 16-bit numbers taken from the front, followed by all the
// bytes in hex. A number that is not complete counts as 0: three bytes give 21.0, and the single
// byte 01 gives 0.0, but the hex part still shows every byte.
TEST_F(HostTest, RecordsEveryByteOfASentMessage) {
  struct Case {
    std::vector<u8> bytes;
    std::string record;
  } cases[] = {
      {{0x03, 0x00, 0x07, 0x00, 0xAB, 0xCD}, "sent 3.7 03000700abcd"},
      {{0xFF, 0xFF, 0x01, 0x00}, "sent 65535.1 ffff0100"},
      {{0x15, 0x00, 0x02}, "sent 21.0 150002"},  // too short for a sub id
      {{0x01}, "sent 0.0 01"},
  };
  for (const Case& c : cases) {
    host.m_trace.Clear();
    EXPECT_EQ(host.m_pNetwork->Send(c.bytes.data(), int(c.bytes.size())), int(c.bytes.size()));
    EXPECT_THAT(Lines(), ElementsAre(c.record));
  }
  host.m_trace.Clear();
  // A null buffer or a size of zero sends nothing: the answer is 0 and no record is made.
  EXPECT_EQ(host.m_pNetwork->Send(nullptr, 4), 0);
  EXPECT_EQ(host.m_pNetwork->Send("x", 0), 0);
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(HostTest, SystemMessageShowsTheTextToItsZeroAndKeepsTheSizePassed) {
  // The client shows the text as one line whatever size comes with it: a literal
  // posted with size 1, or with its length, shows whole.
  struct Case {
    const char* text;
    int size;
    std::string record;
  } cases[] = {
      {"abc", 4, "sysmsg abc"},
      {"abcdef", 3, "sysmsg abcdef"},
      {"ab\0cd", 6, "sysmsg ab"},
      {"背包已满", 1, "sysmsg 背包已满"},
      {"背包已满", 256, "sysmsg 背包已满"},
      {"abc", 0, "sysmsg abc"},
  };
  // The size is recorded on a line of its own and does not cut the text. The text ends at its
  // first zero, so "ab\0cd" with size 6 shows as ab.
  for (const Case& c : cases) {
    host.m_trace.Clear();
    EXPECT_EQ(host.m_pGameData->PostMsg(PZUV_SYSMSG, c.text, c.size), 1);
    EXPECT_THAT(Lines(), ElementsAre(c.record, "sysmsgsize " + std::to_string(c.size))) << c.text << " size " << c.size;
  }
  host.m_trace.Clear();
  const char move[4] = {2, 0, 0, 0};
  host.m_pGameData->PostMsg(0x402C, move, 4);
  EXPECT_THAT(Lines(), ElementsAre("gamemsg 16428 02000000")) << "only 0x403E is a system message";
  // The system messages posted above are not in this list; it holds the one other message, 0x402C,
  // with its bytes copied as passed.
  ASSERT_EQ(host.m_gameData.m_posted.size(), 1u);
  EXPECT_EQ(host.m_gameData.m_posted[0].msg, 0x402C);
  EXPECT_EQ(host.m_gameData.m_posted[0].bytes, std::vector<u8>({2, 0, 0, 0}));
}

TEST_F(HostTest, OptionsReadBackWhatWasSet) {
  // Starts at -1 so that the 0 read below proves the call wrote to it.
  int value = -1;
  // With 1 as the second argument the option is read into the int whose address is passed as the
  // third; with 2 the third is the value to store. Other operations, and a read with no address,
  // answer 0.
  EXPECT_EQ(host.m_pOptions->Register(1016, 1, intptr_t(&value)), 1);
  EXPECT_EQ(value, 0) << "an option never set";
  EXPECT_EQ(host.m_pOptions->Register(1016, 2, 1), 1);
  EXPECT_EQ(host.m_pOptions->Register(1016, 1, intptr_t(&value)), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(host.m_pOptions->Register(1016, 1, 0), 0) << "no address to read into";
  EXPECT_EQ(host.m_pOptions->Register(1016, 3, 0), 0);
}

// One call can leave two records, as the channel text does with its sysmsg and channel lines, and
// the records keep the order of the calls. The line end of a log line is cut off, and the refused
// movie leaves no record.
TEST_F(HostTest, ServicesRecordWhatThePlayerWouldSeeAndHear) {
  host.GetScriptCaller()->CallScript("npc.talk(3)");
  host.GetSoundService()->Play(565, 0, 0, 0);
  host.GetMessageCenter()->ShowTip("正在保存人物数据", 0);
  host.GetMessageCenter()->ShowChannelText(3, "", "公告");
  host.m_pLogger->AddLine("[Vaskel]: Create Vaskel end.\r\n", 0xFF0000, 9, 0, 1, 1);
  EXPECT_EQ(host.GetSoundService()->PlayMovie("Data\\MultiMedia\\MOVIE\\LOGO.MP4"), 0) << "no movies by default";
  EXPECT_THAT(Lines(), ElementsAre("script npc.talk(3)", "sound 565", "msgbox 正在保存人物数据", "sysmsg 公告",
                                   "channel 3 公告", "log [Vaskel]: Create Vaskel end."));
}

// The value set is the mode, and IsAutoPlayOn() reduces it to 0 or 1. Stopping makes a record if
// something was running, with the mode it ended, so four settings and three stops leave a single
// line. Both "0" and "off" switch it off; a negative mode is refused.
TEST_F(HostTest, AutoPlayIsSetByStateAndItsStopRecorded) {
  IPacketHub* hub = host.GetPacketHub();
  EXPECT_EQ(hub->IsAutoPlayOn(), 0) << "off at start";
  std::string error;
  ASSERT_TRUE(host.SetState("autoplay", "2", &error)) << error;
  EXPECT_EQ(hub->IsAutoPlayOn(), 1);
  EXPECT_EQ(hub->GetAutoPlayMode(), 2);
  hub->StopAutoPlay();
  hub->StopAutoPlay();  // nothing runs: nothing to record
  EXPECT_EQ(hub->IsAutoPlayOn(), 0);
  ASSERT_TRUE(host.SetState("autoplay", "0", &error)) << error;
  ASSERT_TRUE(host.SetState("autoplay", "off", &error)) << error;
  hub->StopAutoPlay();
  EXPECT_FALSE(host.SetState("autoplay", "-1", &error));
  EXPECT_THAT(Lines(), ElementsAre("autoplay stop 2"));
}

TEST_F(HostTest, Win32SeamsBecomeRecords) {
  OutputDebugStringA("CIResMgrHelper::Create() : catch error\r\n");
  // ShellExecute reports success by a value above 32 and WinExec by one above 31, so a module that
  // tests the results takes 42 and 33 as success.
  EXPECT_EQ(uintptr_t(ShellExecuteA(nullptr, "open", "http://example.com/pay", nullptr, nullptr, SW_SHOWNORMAL)),
            42u);
  EXPECT_EQ(WinExec("\"Safe Guard.exe\" -user 3", SW_SHOW), 33u);
  PostMessageA(host.m_hMainWnd, 4025, 1, -2);
  // Comes out as a posted message 18, which is WM_QUIT, and also sets the flag that QuitPosted()
  // answers.
  PostQuitMessage(0);
  EXPECT_THAT(Lines(), ElementsAre("debug CIResMgrHelper::Create() : catch error", "open http://example.com/pay",
                                   "run Safe Guard.exe -user 3", "posted 4025 1 -2", "posted 18 0 0"));
  EXPECT_TRUE(host.QuitPosted());
}

TEST_F(HostTest, PostedMessagesComeBackToTheModuleButNotTheQuit) {
  CFakeModule* module = new CFakeModule(&host);
  host.AttachModule(module);
  PostMessageA(host.m_hMainWnd, 4025, 0, 0);
  PostMessageA(host.m_hMainWnd, WM_CLOSE, 0, 0);
  PostMessageA(nullptr, 1234, 0, 0);  // to no window of the host's
  // Cleared after the posts, so that what is left is what the module logs while the messages are
  // handed to it.
  host.m_trace.Clear();
  host.PumpPosted();
  // One of the three arrives: the close message is held back, and a message posted to a null
  // window was never meant for the host's own window.
  EXPECT_THAT(Lines(), ElementsAre("log msg 4025 0 0"));
  host.StopModule(nullptr);
}

// No real time enters the count: it starts at a fixed value and moves by exactly what Advance() is
// given, so runs can be repeated.
TEST_F(HostTest, TickCountFollowsTheVirtualClock) {
  EXPECT_EQ(GetTickCount(), CStandInTimers::kStartTime);
  host.m_timers.Advance(250);
  EXPECT_EQ(GetTickCount(), CStandInTimers::kStartTime + 250);
}

TEST_F(HostTest, MessageBoxesOfTheModuleAreRecordedOnTheirWay) {
  CFakeModule* module = new CFakeModule(&host);
  host.AttachModule(module);
  host.m_trace.Clear();
  // The call goes through the host's pointer, not through the module variable: that way the box is
  // recorded before it is passed on.
  host.m_pVaskel->MessageBox("您要退出游戏吗 ?", 1, 2, 0, nullptr, nullptr, 0, 0, 0, nullptr);
  host.m_pVaskel->InputBox("请输入数量", nullptr, 5, 1, 0, 0, 0);
  // Read before StopModule(), after which the module must not be used.
  EXPECT_EQ(module->m_lastBox, "您要退出游戏吗 ?") << "passed on to the module";
  EXPECT_THAT(Lines(), ElementsAre("msgbox 您要退出游戏吗 ?", "msgbox 请输入数量"));
  host.StopModule(nullptr);
  EXPECT_EQ(host.m_pVaskel, nullptr);
  EXPECT_EQ(host.Module(), nullptr);
}

// StopModule() lists what the module left behind and then drops it. Both callbacks report a
// failure when called, so a leftover that survives is noticed: the clock runs 1000 on, ten times
// the timer's interval, and the message goes out once more.
TEST_F(HostTest, StoppingDropsWhatTheModuleLeftRegistered) {
  struct : ITimerCallback {
    void OnTimer(int) override { ADD_FAILURE() << "called after the module ended"; }
  } timer;
  struct : IUpdateListener {
    void OnUpdate(IUpdateEvent*) override { ADD_FAILURE() << "called after the module ended"; }
  } listener;
  host.AttachModule(new CFakeModule(&host));
  host.m_pTimers->SetTimer(3, &timer, 100, "CLoginWnd::OnTimer");
  host.m_pMsgRegistry->RegisterUpdateListener(&listener, 0x4043, 3, nullptr, "CEquipOccpVaskel");
  std::vector<std::string> left;
  host.StopModule(&left);
  // The timer is listed with its id, interval and name, the listener with its interface, message
  // id, kind and name.
  EXPECT_THAT(left, ElementsAre("timer 3 100 CLoginWnd::OnTimer", "listener update 16451 3 CEquipOccpVaskel"));
  host.m_timers.Advance(1000);
  EXPECT_EQ(host.m_registry.DeliverUpdate(0x4043, {}), 0);
}

// Keys are checked through the interfaces the module uses, since a value may be stored in another
// form: level 30 is attribute 4 with 29, money is attribute 1003, and a map given as 0x10 reads
// back as 16.
TEST_F(HostTest, SetKeysChangeTheGameState) {
  std::string error;
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {{"player.level", "30"}, {"player.name", "张三"}, {"player.id", "77"}, {"money", "1200"},
               {"attr.7", "-5"},       {"client.type", "1"},     {"player.map", "0x10"}, {"movie", "1"}};
  for (const Case& c : cases) EXPECT_TRUE(host.SetState(c.key, c.value, &error)) << c.key << ": " << error;
  EXPECT_EQ(host.m_pGameData->GetAttr(4), 29) << "attribute 4 is the level less one";
  EXPECT_STREQ(host.m_pGameData->GetPlayerName(), "张三");
  EXPECT_EQ(host.m_pGameData->GetPlayerId(), 77u);
  EXPECT_EQ(host.m_pGameData->GetAttr(1003), 1200);
  EXPECT_EQ(host.m_pGameData->GetAttr(7), -5);
  EXPECT_EQ(host.GetClientType(), 1);
  EXPECT_EQ(host.m_pGameData->GetMapId(), 16);
  EXPECT_EQ(host.GetSoundService()->PlayMovie("x.mp4"), 1);

  // A known key with a bad value and an unknown key give different errors.
  EXPECT_FALSE(host.SetState("player.level", "high", &error));
  EXPECT_EQ(error, "bad value for player.level");
  EXPECT_FALSE(host.SetState("bag.3", "1", &error));
  EXPECT_EQ(error, "unknown key bag.3");

  int slots[4] = {};
  // The function gets the number after the dot and answers whether it took the value. The range is
  // tested first, so for bag.4 the assignment is not reached and SetState() fails; for bag.3 the
  // comma yields true after storing.
  host.AddStateKeyFamily("bag", [&](int n, const std::string& v) { return n < 4 && (slots[n] = atoi(v.c_str()), true); });
  EXPECT_TRUE(host.SetState("bag.3", "9", &error));
  EXPECT_EQ(slots[3], 9);
  EXPECT_FALSE(host.SetState("bag.4", "9", &error));
}

// Values at the int limits: a key whose value the host computes with is held to the
// range where the result is an int, or the host computes wide.
TEST_F(HostTest, KeysAtTheIntLimitsGiveWhatAnIntCanHold) {
  std::string error;
  // The level is stored less one. INT_MIN has no int below it and is refused, while one above it
  // just fits and is stored as INT_MIN.
  struct Level {
    const char* value;
    bool taken;
    int attr4;
  } levels[] = {{"-2147483648", false, 0}, {"-2147483647", true, INT_MIN}, {"2147483647", true, INT_MAX - 1}};
  for (const Level& c : levels) {
    // Reset for each row, so that the refused value shows the attribute was left untouched.
    host.m_gameData.m_attrs[4] = 0;
    EXPECT_EQ(host.SetState("player.level", c.value, &error), c.taken) << c.value;
    EXPECT_EQ(host.m_pGameData->GetAttr(4), c.attr4) << c.value;
  }

  auto* hostility = static_cast<IHostility*>(host.m_pGameData->GetService(DATA_HOSTILITY));
  // The next mode is the old one plus one, modulo 7: 6 wraps to 0. INT_MAX gives 2147483648, which
  // needs a wider type than int and leaves 2. The remainder keeps its sign, so INT_MIN gives -1.
  struct Mode {
    const char* from;
    int next;
  } modes[] = {{"5", 6}, {"6", 0}, {"2147483646", 1}, {"2147483647", 2}, {"-2147483648", -1}};
  for (const Mode& c : modes) {
    Set("pk.mode", c.from);
    EXPECT_EQ(hostility->NextPkMode(), c.next) << c.from;
    EXPECT_EQ(hostility->GetPkMode(), c.next) << c.from;
  }

  auto* bags = static_cast<IBagData*>(host.m_pGameData->GetService(DATA_BAGS));
  // Slot 0 holds one less than INT_MAX, and the one in slot 1 brings the total exactly to the
  // limit. The stack added in slot 2 would pass it, so the count stays at INT_MAX instead of
  // turning negative.
  Set("bag", "0 500 2147483646");
  Set("bag", "1 500 1");
  EXPECT_EQ(bags->GetItemCount(500), INT_MAX);
  Set("bag", "2 500 1");
  EXPECT_EQ(bags->GetItemCount(500), INT_MAX) << "more than an int holds";
  EXPECT_EQ(bags->CountItems(500, INT_MAX), INT_MAX);
  // A stack moved onto one of its kind: the sum, at most what an int holds.
  IItemContainer* bag = bags->GetMainBag();
  // Merging slot 1 reaches INT_MAX exactly, and merging slot 2 would pass it and is capped. Both
  // moves answer 1, even when the cap applies.
  EXPECT_EQ(bag->PutItem(bag->GetItem(1), 0, 1), 1);
  EXPECT_EQ(bag->GetItem(0)->GetCount(), INT_MAX);
  EXPECT_EQ(bag->PutItem(bag->GetItem(2), 0, 1), 1);
  EXPECT_EQ(bag->GetItem(0)->GetCount(), INT_MAX);

  ISkillModifier* modifier = host.GetSkillModifier();
  // 200 is a percentage: INT_MAX / 2 is 1073741823, doubled 2147483646. Doubling either limit
  // leaves the int range and is held at that limit, the negative one included.
  Set("skillmodifier", "1 200");
  EXPECT_EQ(modifier->Modify(1, INT_MAX / 2), INT_MAX - 1);
  EXPECT_EQ(modifier->Modify(1, INT_MAX), INT_MAX);
  EXPECT_EQ(modifier->Modify(1, INT_MIN), INT_MIN);

  auto* skills = static_cast<ISkillData*>(host.m_pGameData->GetService(DATA_SKILLS));
  // Starts one below the top, so the first learning reaches INT_MAX and the second has nowhere to
  // go, yet still answers 1.
  Set("skill.more", "3001 v2=2147483646");
  EXPECT_EQ(skills->LearnSkillV2(3001), 1);
  EXPECT_EQ(skills->GetSkillV2Level(3001), INT_MAX);
  EXPECT_EQ(skills->LearnSkillV2(3001), 1);
  EXPECT_EQ(skills->GetSkillV2Level(3001), INT_MAX) << "the level stays at the top";
}

}  // namespace

// The clock moves only once the module's threads are blocked, and hands back only once
// those it woke are blocked again: a worker's sleep spans the same virtual time on
// every run, however late the thread got to it.
TEST_F(HostTest, TheClockSettlesWorkerThreadsBeforeAndAfterItMoves) {
  // Written by the worker and read by the test thread, hence the atomic. The steps tell three
  // states apart: 0 not yet at its sleep, 1 asleep, 2 done.
  struct Worker {
    std::atomic<int> step{0};
    static DWORD Run(void* p) {
      auto* w = static_cast<Worker*>(p);
      // usleep runs in real time and Sleep on the virtual clock. The delay has the test reach
      // Advance() first, so a clock that did not wait would move before the sleep had begun.
      usleep(20000);  // late to its sleep, in real time
      w->step = 1;
      Sleep(100);  // on the host's clock
      w->step = 2;
      return 0;
    }
  } worker;
  HANDLE thread = CreateThread(nullptr, 0, &Worker::Run, &worker, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // The sleep is due at 100 counted from the time before this call. At 99 it must still hold, and
  // the next single unit ends it.
  host.m_timers.Advance(99);
  EXPECT_EQ(worker.step.load(), 1) << "asleep, and not yet woken";
  host.m_timers.Advance(1);
  EXPECT_EQ(worker.step.load(), 2) << "woken and done before the clock hands back";
  // The thread uses the worker object on this stack, so it must have ended before the test
  // returns.
  EXPECT_EQ(WaitForSingleObject(thread, 1000), WAIT_OBJECT_0);
  CloseHandle(thread);
}
