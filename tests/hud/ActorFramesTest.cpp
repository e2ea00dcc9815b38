// The player frame (122) and the target frame (120): entering the game on the born
// notice and leaving it, the area label, the relays, the level-up request, the
// membership badge, and the target's name, colours, subscription, shield and keys.
// Also how the two frames and the graphic settings end.
#include <cstring>
#include <map>

#include "controls/ProcessBarEx.h"
#include "controls/StateIconBitmap.h"
#include "core/Utility.h"
#include "helper/GameHelperConfig.h"
#include "core/Vaskel.h"
#include "hud/GraphicSettingWnd.h"
#include "hud/PlayerInfoWnd.h"
#include "hud/TargetRimWnd.h"
#include "platform/host/Hex.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// kActorUpdate travels through DeliverUpdate and the other three through DeliverAction. The
// registry's trace prints the same ids in hex, so a changed value here must also change in the
// expected "0x4037 3" style strings further down.
constexpr u16 kBorn = 0x4037, kActorUpdate = 0x1035, kOwnership = 0x1055, kRelay = 0x1057;

// Writes each value lowest byte first, whatever the byte order of the host: U32s({77}) gives 4D 00
// 00 00. Tests join or memcpy the result into packet buffers, where fields may sit at offsets that
// are not multiples of four.
std::vector<u8> U32s(std::initializer_list<u32> values) {
  std::vector<u8> bytes;
  for (u32 v : values)
    for (int b = 0; b < 4; ++b) bytes.push_back(u8(v >> (8 * b)));
  return bytes;
}

// Both frames exist before each test body starts. A test then changes host state with Set, pushes
// events, registry notices or timer ticks, and checks the windows and the host's trace. Since the
// trace only grows until it is cleared, most tests clear it just before the step they want to
// judge.
class ActorFramesTest : public HudTest {
 protected:
  // The state is set before the windows are made. 500 of 1000 HP keeps the player well above the
  // low-HP limit, so the warning sound comes up only where a test lowers attr.7.
  void SetUp() override {
    HudTest::SetUp();
    Set("player.name", "英雄");
    for (auto [key, value] : {std::pair{"attr.7", "500"}, {"attr.8", "1000"}, {"attr.9", "30"}, {"attr.10", "60"}})
      Set(key, value);
    Set("player.level", "10");
    ASSERT_NE(m_vaskel->CreateWnd(122), nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(120), nullptr);
  }
  // A refused key or value is a fatal failure, but ASSERT_TRUE returns only from this helper. The
  // calling test runs on, so the first reported failure is the one to read.
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  // Event 1 has to come first: it registers the born listener, and a birth that is accepted
  // removes it again. Calling Born twice therefore enters the game twice, while two bare notices
  // after one event would enter once.
  void Born() {
    m_vaskel->SendEvent(122, CPlayerInfoWnd::WE_PLAYERINFO_1, 0, 0);
    m_host->m_registry.DeliverAction(kBorn, {});
  }
  // Every record as "kind text", in order.
  std::vector<std::string> Trace() const {
    // Joins all kinds of record into one list, so a test can compare the position of, say, a timer
    // record with that of an event. Records(kind) serves where only one kind matters.
    std::vector<std::string> out;
    for (const TraceRecord& r : m_host->m_trace.Records()) out.push_back(r.kind + " " + r.text);
    return out;
  }
  // Finds the first exact match and returns trace.size() when there is none. Callers must compare
  // with the size before they use the result as a position.
  size_t IndexOf(const std::vector<std::string>& trace, const std::string& line) const {
    for (size_t i = 0; i < trace.size(); ++i)
      if (trace[i] == line) return i;
    return trace.size();
  }
  // Matches any part of a registry line, so a tag that is the beginning of a longer handler name
  // would match that one too.
  bool Registered(const std::string& tag) const {
    for (const std::string& line : m_host->m_registry.Describe())
      if (line.find(tag) != std::string::npos) return true;
    return false;
  }
  // The table is keyed by two halves: 0x100000011 is looked up as low 0x11 and high 1.
  IGameObject* Object(u64 id) { return m_host->m_objects.m_table.Find(u32(id), u32(id >> 32)); }
  // The object must already have been stated with Set("object", ...). If it is missing, the
  // assertion leaves only this helper and the frame keeps its earlier target.
  void Select(u64 id) {
    IGameObject* actor = Object(id);
    ASSERT_NE(actor, nullptr);
    m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_0, int(intptr_t(actor)), 0);
  }
  // Hands out the live attribute map, so a test can change one value of an existing object without
  // stating the whole object again. An unknown id throws from at(). The key is the full 64-bit id,
  // not the two halves that Object uses.
  std::map<int, int>& Attrs(u64 id) { return m_host->m_gameState.m_objects.at(id)->m_attrs; }
  u16 ForeColorOf(const std::string& path) { return At(path)->GetForeColor(); }
};

// ---- Entering and leaving the game ------------------------------------------------------

TEST_F(ActorFramesTest, BornNoticeRunsTheEnterGameSequenceInOrder) {
  // The loading window is put up first; otherwise the later check that it is hidden would pass
  // without the birth doing anything.
  m_vaskel->ShowWnd(171, 5);
  m_host->m_trace.Clear();
  Born();
  std::vector<std::string> t = Trace();
  const std::vector<std::string> order = {
      "log 开始执行人物创建操作CPlayerInfoWnd::OnAction",
      "log 收到人物创建消息了, 把LOADING画面去掉,  CPlayerInfoWnd::OnAction",
      "channels 1",
      "event 90:1000 0 0",
      "event 70:1000 0 0",
      "event 120:1000 0 0",
      "event 60:1000 0 0",
      "timer set 0 2000 CHotAreaTriggerMgr::Start",
      "event 125:10 0 0",
      "event 240:3 0 0",
      "event 332:3 0 0",
      "event 267:3 0 0",
      "msgcenter panel 5",
      "event 90:13 0 0",
  };
  // Other records may lie between two steps, as only the relative order is checked. IndexOf gives
  // the first match, so a step that is also sent earlier in the sequence would fail the order
  // check even if it is repeated in the right place.
  size_t last = 0;
  for (const std::string& step : order) {
    size_t at = IndexOf(t, step);
    ASSERT_LT(at, t.size()) << "missing: " << step;
    EXPECT_GE(at, last) << step << " comes after the step before it";
    last = at;
  }
  EXPECT_FALSE(m_vaskel->IsWndVisible(171)) << "the loading screen goes";
  EXPECT_TRUE(m_vaskel->IsWndVisible(122));
  EXPECT_EQ(TextOf("122/0"), "英雄");
  EXPECT_EQ(TextOf("122/18"), "10");
  EXPECT_TRUE(Registered("CPlayerInfoWnd::RegActorUpdate"));
  EXPECT_TRUE(Registered("CReselectPreProcess::Start"));
  EXPECT_FALSE(Registered("CPlayerInfoWnd::RegBorn")) << "the born listener is done once the actor is born";
}

TEST_F(ActorFramesTest, TheWorldsManagersRunFromBirthUntilTheLeaveNotice) {
  // Two leading bytes and six 32-bit values make 26 bytes. The first five values come back in the
  // weather record "2 7 100 0 3", and the sixth, 60000, matches the interval of the weather timer
  // that is killed on leaving.
  std::vector<u8> rain = {1, 0};
  for (u8 b : U32s({2, 7, 100, 0, 3, 60000})) rain.push_back(b);
  Born();
  m_host->m_trace.Clear();
  m_host->m_packetHub.DeliverPacket(5, rain, 12);
  EXPECT_EQ(Records("weather"), std::vector<std::string>{"2 7 100 0 3"}) << "the operation manager hears the broadcast";

  // The braces give the source and the kind of the notice: no source object, and kind 13.
  m_host->m_registry.DeliverAction(2, {}, {nullptr, 13});  // the game leaves the world
  EXPECT_TRUE(HasRecord("timer", "kill 0 60000 CWeatherManager::Start"));
  EXPECT_EQ(Records("weather").back(), "0 0 0 0 0");
  EXPECT_TRUE(HasRecord("timer", "kill 0 2000 CHotAreaTriggerMgr::Start"));
  EXPECT_FALSE(Registered("CReselectPreProcess::Start")) << "the notice is heard once";

  // The broadcast is sent again only after the frame is hidden, so this last part checks the state
  // after both the leave notice and the frame's own way out of the game.
  m_vaskel->ShowWnd(122, 0);
  m_host->m_trace.Clear();
  m_host->m_packetHub.DeliverPacket(5, rain, 12);
  EXPECT_TRUE(Records("weather").empty()) << "out of the game no broadcast is heard";
}

TEST_F(ActorFramesTest, BornNoticeFromAnotherSourceOrWithoutStaticDataStartsLess) {
  // Born() is not used here because it delivers the notice from the default source. The test needs
  // the same listener but a foreign source.
  m_vaskel->SendEvent(122, CPlayerInfoWnd::WE_PLAYERINFO_1, 0, 0);
  m_host->m_trace.Clear();
  // Only the address matters: it is a source that cannot equal the game data's own.
  int other = 0;
  m_host->m_registry.DeliverAction(kBorn, {}, {&other});
  EXPECT_TRUE(Records("channels").empty()) << "only the game data's own actor enters the game";
  EXPECT_FALSE(m_vaskel->IsWndVisible(122));

  m_host->m_pDataCenter = nullptr;
  // No second event 1 is needed. The foreign notice did not enter the game, so the born listener
  // is still registered and hears this one.
  m_host->m_registry.DeliverAction(kBorn, {});
  EXPECT_TRUE(HasRecord("event", "60:1000 0 0"));
  EXPECT_FALSE(HasRecord("event", "125:10 0 0")) << "without static data the sequence ends after the events 1000";
  EXPECT_TRUE(Records("msgcenter").empty());
}

TEST_F(ActorFramesTest, HidingThePlayerFrameLeavesTheGameUntilTheNextBirth) {
  // The player is placed on a map that is defined with a sound, and this must be done before Born
  // because the 500 ms timer is started during the birth.
  Set("mapdef", "7 \"林\" sound=9");
  Set("player.map", "7");
  Born();
  EXPECT_TRUE(HasRecord("timer", "set 1 500 CPlayerInfoWnd::StartEnvirSound"));
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(122, 0);
  EXPECT_TRUE(HasRecord("timer", "kill 1 500 CPlayerInfoWnd::StartEnvirSound"));
  for (const char* tag : {"CPlayerInfoWnd::RegActorUpdate", "CPlayerInfoWnd::AddStateListener", "CPlayerInfoWnd::RegBorn"})
    EXPECT_FALSE(Registered(tag)) << tag;
  m_host->m_registry.DeliverAction(kRelay, U32s({0, 1, 0}));
  EXPECT_TRUE(Records("relay").empty()) << "the relay ends with the game";

  // Re-select: event 1 listens again and the next born notice enters again.
  m_host->m_trace.Clear();
  Born();
  EXPECT_TRUE(HasRecord("channels", "1"));
  EXPECT_TRUE(m_vaskel->IsWndVisible(122));
}

// The frame's own listeners, as "register|unregister TYPE ID KIND SOURCE", in order.
std::vector<std::string> FrameRegistry(const std::vector<std::string>& records) {
  // Id and kind are matched together. Ids such as 0x0000 and 0x0001 are too common to stand alone,
  // so they count only with kind 11.
  static const char* const kOwn[] = {"0x4037 3", "0x1035 3", "0x0000 11", "0x0001 11", "0x1056 3", "0x107B 3",
                                     "0x1057 3", "0x1055 3"};
  std::vector<std::string> out;
  for (const std::string& r : records) {
    bool own = false;
    for (const char* id : kOwn) own = own || r.find(id) != std::string::npos;
    if (!own) continue;
    // Cuts the handler name off, which leaves operation, type, id, kind and source. A record with
    // the same id and kind but a handler of another class stays whole, and then differs from every
    // expected line.
    size_t tag = r.find(" CPlayerInfoWnd::");
    out.push_back(tag == std::string::npos ? r : r.substr(0, tag));
  }
  return out;
}

// Leaving sends its six removals each time, in their order, each from where it was
// registered (none before any entry); entering takes each listener off just before it
// registers it again.
TEST_F(ActorFramesTest, LeavingAndEnteringSendEveryStatedRemoval) {
  // This is a leave without any entry before it, so all sources are still "any". 0x1056 and 0x107B
  // are missing from this list; they join the removals only after a birth.
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(122, EVENT_SHOW_NOTICE, 0, 0);
  EXPECT_EQ(FrameRegistry(Records("registry")), (std::vector<std::string>{
                                                    "unregister action 0x4037 3 any",
                                                    "unregister update 0x1035 3 any",
                                                    "unregister update 0x0000 11 any",
                                                    "unregister update 0x0001 11 any",
                                                    "unregister action 0x1057 3 any",
                                                    "unregister action 0x1055 3 any",
                                                }));
  // The first birth is only preparation. The second one is traced, because there the removals
  // already carry the sources of the first. Its list opens with event 1 taking the born listener
  // off and putting it on, followed by the notice removing it.
  Born();
  m_host->m_trace.Clear();
  Born();
  EXPECT_EQ(FrameRegistry(Records("registry")), (std::vector<std::string>{
                                                    "unregister action 0x4037 3 any",
                                                    "register action 0x4037 3 any",
                                                    "unregister action 0x4037 3 any",
                                                    "unregister update 0x1035 3 gamedata",
                                                    "register update 0x1035 3 gamedata",
                                                    "unregister update 0x0000 11 object",
                                                    "register update 0x0000 11 object",
                                                    "unregister update 0x0001 11 object",
                                                    "register update 0x0001 11 object",
                                                    "unregister action 0x1056 3 gamedata",
                                                    "register action 0x1056 3 gamedata",
                                                    "unregister action 0x107B 3 gamedata",
                                                    "register action 0x107B 3 gamedata",
                                                    "unregister action 0x1057 3 gamedata",
                                                    "register action 0x1057 3 gamedata",
                                                    "unregister action 0x1055 3 gamedata",
                                                    "register action 0x1055 3 gamedata",
                                                }));
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(122, 0);
  m_vaskel->SendEvent(122, EVENT_SHOW_NOTICE, 0, 0);
  // The first eight lines come from hiding the window, the last eight from the direct notice. By
  // the second round 0x1035 and the two state listeners are back to "any", while the last four
  // still name the game data as their source.
  std::vector<std::string> leave = {
      "unregister action 0x4037 3 any",        "unregister update 0x1035 3 gamedata",
      "unregister update 0x0000 11 object",    "unregister update 0x0001 11 object",
      "unregister action 0x1056 3 gamedata",   "unregister action 0x107B 3 gamedata",
      "unregister action 0x1057 3 gamedata",   "unregister action 0x1055 3 gamedata",
      "unregister action 0x4037 3 any",        "unregister update 0x1035 3 any",
      "unregister update 0x0000 11 any",       "unregister update 0x0001 11 any",
      "unregister action 0x1056 3 gamedata",   "unregister action 0x107B 3 gamedata",
      "unregister action 0x1057 3 gamedata",   "unregister action 0x1055 3 gamedata",
  };
  EXPECT_EQ(FrameRegistry(Records("registry")), leave) << "a second leave sends them again";
}

TEST_F(ActorFramesTest, PlayerShieldNeedsTheCurrentWarSoul) {
  // Attribute 1094 is the shield's value and 1095 its maximum. Both are in place before the birth,
  // so the zero that is checked first can come only from the missing war soul.
  Set("attr.1094", "40");
  Set("attr.1095", "100");
  Born();
  auto* shield = dynamic_cast<CProcessBarEx*>(At("122/21"));
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->GetPos(), 0) << "no war soul, no shield";
  Set("pet", "1:2:3:4:5 current=1");
  Set("pet.record", "1:2:3:4:5 " + std::string(298, '0'));
  m_host->m_registry.DeliverUpdate(kActorUpdate, {});
  EXPECT_EQ(shield->GetPos(), 40);
  EXPECT_EQ(shield->GetMax(), 100);
  // 120 of 100 is treated as no shield at all. The bar is not held at its maximum, so a clamp to
  // 100 would fail here.
  Set("attr.1094", "120");
  m_host->m_registry.DeliverUpdate(kActorUpdate, {});
  EXPECT_EQ(shield->GetPos(), 0) << "a shield above its maximum empties the bar";
}

// ---- The area label --------------------------------------------------------------------

TEST_F(ActorFramesTest, AreaLabelTextsAndOnlyChanges) {
  const char* texts[] = {"普通区", "安全区", "切磋区", "城战区", "危险区", "特殊区", "BOSS区", "攻城区"};
  for (int kind = 0; kind < 8; ++kind) EXPECT_STREQ(CPlayerInfoWnd::AreaText(kind), texts[kind]) << kind;
  EXPECT_STREQ(CPlayerInfoWnd::AreaText(12), "不知名地区");
  EXPECT_STREQ(CPlayerInfoWnd::AreaText(-1), "不知名地区");

  Set("mapdef", "7 \"林\" sound=9");
  Set("player.map", "7");
  // The frame starts out as if kind 8 had already been shown, and so the first tick finds no
  // change. Any other starting kind would be sent to the minimap at once and break the zero count
  // below.
  Set("area.kind", "8");
  Born();
  auto sentToMinimap = [this] {
    int sent = 0;
    // The space after "60:2" keeps events such as 60:20 out of the count, and each match adds one
    // because the comparison yields 0 or 1.
    for (const std::string& e : Records("event")) sent += e.rfind("60:2 ", 0) == 0;
    return sent;
  };
  // The birth itself sends 90:13, so the trace must be emptied here for the later check to prove
  // that the tick sent it.
  m_host->m_trace.Clear();
  m_host->m_timers.Advance(500);
  EXPECT_EQ(sentToMinimap(), 0) << "the first kind 8 is the one already shown";
  EXPECT_TRUE(HasRecord("event", "90:13 0 0")) << "each tick refreshes the level-limit display";
  Set("area.kind", "3");
  m_host->m_timers.Advance(500);
  m_host->m_timers.Advance(500);
  EXPECT_EQ(sentToMinimap(), 1) << "kind 3 twice in a row is sent once";
}

// ---- Relays and the level-up request ------------------------------------------------------

TEST_F(ActorFramesTest, RelaysAreReadWithinTheirSize) {
  Born();
  m_host->m_trace.Clear();
  // The relay's number sits at offset 4, the length of its data at offset 8, and the data starts
  // at 144. With length 3 the data ends at 147, inside the 150 bytes, and is traced as "1 abcdef".
  std::vector<u8> relay(150, 0);
  memcpy(relay.data() + 4, U32s({1, 3}).data(), 8);
  relay[144] = 0xAB, relay[145] = 0xCD, relay[146] = 0xEF;
  m_host->m_registry.DeliverAction(kRelay, relay);
  EXPECT_EQ(Records("relay"), std::vector<std::string>{"1 abcdef"});

  m_host->m_trace.Clear();
  memcpy(relay.data() + 8, U32s({7}).data(), 4);  // 144 + 7 is past the 150 bytes
  m_host->m_registry.DeliverAction(kRelay, relay);
  m_host->m_registry.DeliverAction(kRelay, U32s({0, 1}));  // shorter than its fields
  EXPECT_TRUE(Records("relay").empty());

  // Five 32-bit fields, 20 bytes: the actor's id 5 and 1, the owner's id 9 and 0, and team 0. One
  // byte less must be refused, since the last field would then be read past the end.
  std::vector<u8> record = U32s({5, 1, 9, 0, 0});
  m_host->m_registry.DeliverAction(kOwnership, std::vector<u8>(record.begin(), record.end() - 1));
  EXPECT_FALSE(HasRecord("event", "120:10")) << "an ownership reply of 19 bytes is dropped";
  m_host->m_registry.DeliverAction(kOwnership, record);
  bool forwarded = false;
  // Only the front of the event is compared, because its parameters are not known to the test
  // beforehand.
  for (const std::string& e : Records("event")) forwarded |= e.rfind("120:10 ", 0) == 0;
  EXPECT_TRUE(forwarded);
}

TEST_F(ActorFramesTest, LevelUpIsAskedOnEveryUpdateBelow120) {
  CGameHelperConfig* helper = CGameHelperConfig::GetInstance();
  // Builds the helper's settings as a packet: key 20 as 16 bits at offset 138 and its value 1 as
  // 32 bits at 140. The assertion on GetValue(20) shows that the packet was taken in; without that
  // setting a missing request would prove nothing.
  std::vector<u8> server(3210, 0);
  server[0] = 8;
  memcpy(server.data() + 134, U32s({77}).data(), 4);
  u16 key = 20;
  memcpy(server.data() + 138, &key, 2);
  memcpy(server.data() + 140, U32s({1}).data(), 4);
  helper->OnPacket(reinterpret_cast<const u16*>(server.data()), int(server.size()));
  helper->SetActive(true);
  ASSERT_EQ(helper->GetValue(20), 1);
  Set("player.level", "119");
  // 5000 is held against the 4000 stated for level 119, so the condition is met and stays met, as
  // nothing in the loop lowers it.
  Set("attr.1005", "5000");
  Set("levelexp", "119 4000");
  Born();
  const std::string request = "5.5 050005003010";
  int sent = 0;
  for (int i = 0; i < 3; ++i) {
    m_host->m_registry.DeliverUpdate(kActorUpdate, {});
    for (const std::string& s : Records("sent")) sent += s == request;
    // Emptying the trace in each pass keeps a request from being counted again in the next one;
    // without it the three updates would count 1 + 2 + 3.
    m_host->m_trace.Clear();
  }
  EXPECT_EQ(sent, 3) << "every update that meets the condition asks again";
  Set("player.level", "120");
  // Level 120 gets an entry of its own that 5000 would also satisfy, so the level limit is what
  // holds the request back, not a lack of data.
  Set("levelexp", "120 4000");
  m_host->m_registry.DeliverUpdate(kActorUpdate, {});
  EXPECT_FALSE(HasRecord("sent", request)) << "level 120 asks for nothing";
  // The helper configuration is one shared instance. The reset keeps its active state and settings
  // from reaching tests that run later in the same process.
  helper->Reset();
}

TEST_F(ActorFramesTest, LowHpWarnsOnEachUpdate) {
  Born();
  // The two values stand on either side of the limit: 99 of 1000 is below a tenth and warns, 100
  // is exactly a tenth and does not.
  for (auto [hp, warns] : {std::pair{"99", true}, {"100", false}}) {
    Set("attr.7", hp);
    m_host->m_trace.Clear();
    m_host->m_registry.DeliverUpdate(kActorUpdate, {});
    EXPECT_EQ(HasRecord("sound", "568"), warns) << hp << " of 1000";
  }
}

// ---- The state strip in both frames -----------------------------------------------------

TEST_F(ActorFramesTest, BothFramesFillTheirStripsAndRefreshThemOnStateUpdates) {
  constexpr u64 kWolf = 0x100000011;
  Set("icon", "5001");
  Set("object", "0x100000011 2 name=\"狼\"");
  // Fifteen states, 20 to 34, fill slots 0 to 14 on both the player and the wolf. This reaches
  // just one slot into the second run of icon children.
  for (int i = 0; i < 15; ++i) {
    Set("state", std::to_string(20 + i) + " icon=5001 remain=90000");
    Set("actor.state", "0x100000011 " + std::to_string(20 + i) + " icon=5001 remain=90000");
  }
  Born();
  Select(kWolf);
  struct Row {
    const char* frame;
    // Slot 0 is child 3 in both frames, but slot 14 is not child 3 + 14 = 17. The icons continue
    // after other children, at 23 in the player frame and at 21 in the target frame.
    int slot14Child;
    const char* countdown;
    IDataObject* states;
  } rows[] = {{"122", 23, "kill 2 1000 更新状态剩余时间", m_host->m_gameData.GetService(10)},
              {"120", 21, "kill 1 1000 更新状态剩余时间", Object(kWolf)->GetService(10)}};
  auto keyAt = [this](const std::string& frame, int child) {
    auto* icon = dynamic_cast<XStateIconBitmap*>(At(frame + "/" + std::to_string(child)));
    // -2 means that the child is no state icon at all, which keeps a wrong child number apart from
    // -1, an icon without a state.
    return icon ? icon->GetState() : -2;
  };
  // The sixteenth state is added after both strips were filled. Slot 15 must stay empty until an
  // update arrives, which shows that the frames refill on the notice and do not look by
  // themselves.
  Set("state", "40 icon=5001");
  Set("actor.state", "0x100000011 40 icon=5001");
  for (const Row& r : rows) {
    EXPECT_EQ(keyAt(r.frame, 3), 0) << r.frame;
    EXPECT_EQ(keyAt(r.frame, r.slot14Child), 14) << r.frame << ": slot 14 is the second run's first child";
    EXPECT_EQ(keyAt(r.frame, r.slot14Child + 1), -1) << r.frame << ": the list as it was when the strip was filled";
    // The source is the actor's own state service and the kind is 11, matching how the frame
    // registered. Each pass updates one frame's actor only.
    m_host->m_registry.DeliverUpdate(0, {}, {r.states, 11});
    EXPECT_EQ(keyAt(r.frame, r.slot14Child + 1), 15) << r.frame << ": a state update refills the strip";

    At(std::string(r.frame) + "/3")->OnMouseEnter();
    // The clear falls between entering the icon and leaving the bar, so the kill record can come
    // only from OnMouseExit of child 1.
    m_host->m_trace.Clear();
    At(std::string(r.frame) + "/1")->OnMouseExit();
    EXPECT_TRUE(HasRecord("timer", r.countdown)) << r.frame << ": leaving a bar stops the state countdown";
  }
  m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_0, 0, 0);
  m_vaskel->ShowWnd(122, 0);
  for (const Row& r : rows) EXPECT_EQ(keyAt(r.frame, 3), -1) << r.frame << ": no target, or out of the game, no states";
}

// ---- The membership badge ---------------------------------------------------------------

TEST_F(ActorFramesTest, AFrameWithoutItsMembershipBadgeStillWorks) {
  // Swaps the badge's layout line for a plain window with the same number, then runs this
  // fixture's set-up again on the new layout. Child 22 still exists, but it is no longer a badge,
  // which is the case the frame has to bear.
  ASSERT_TRUE(RestartWithLayout([this] { ActorFramesTest::SetUp(); }, "  StateBitmap 22 \"State22\" {",
                                "  XWindow 22 \"NoBadge\" {"));
  auto* frame = dynamic_cast<CPlayerInfoWnd*>(m_vaskel->CreateWnd(122));
  ASSERT_NE(frame, nullptr) << "the badge is optional";
  std::vector<u8> record(30, 0);
  // The date is at offset 22 and the expired flag at 26 of the 30-byte record, so these eight
  // bytes set the date and clear the flag.
  memcpy(record.data() + 22, U32s({20151231, 0}).data(), 8);
  m_vaskel->SendEvent(122, CPlayerInfoWnd::WE_PLAYERINFO_10001, int(intptr_t(record.data())), 0);
  EXPECT_EQ(frame->GetMembership(), 20151231u);
  EXPECT_EQ(At("122/22")->GetImagePath(), "") << "no picture for what is not a badge";
  EXPECT_FALSE(frame->IsTransparent(POINT{10, 10})) << "without a badge the frame never lets the mouse through";
  Born();
  EXPECT_TRUE(frame->IsVisible());
}

TEST_F(ActorFramesTest, MembershipBadgeTextsImageAndPage) {
  EXPECT_EQ(At("122/22")->GetImagePath(), "") << "only the membership record sets the picture";
  // The date is one decimal number: 20151231 splits into 2015, 12 and 31. The values 1 and 0 are
  // not dates but stand for an expired membership and for none.
  std::string active = CPlayerInfoWnd::MembershipTip(20151231);
  EXPECT_EQ(active.rfind("[:010,101,251,c]超级霜晶-Vek澜垣贵族\r\n\r\n", 0), 0u);
  EXPECT_NE(active.find("[:000,255,000,c]2015年12月31日\r\n"), std::string::npos);
  EXPECT_NE(CPlayerInfoWnd::MembershipTip(1).find("当前特权服务已过期"), std::string::npos);
  EXPECT_NE(CPlayerInfoWnd::MembershipTip(0).find("您还不是超级霜晶"), std::string::npos);

  std::vector<u8> record(30, 0);
  memcpy(record.data() + 22, U32s({20151231, 0}).data(), 8);
  m_vaskel->SendEvent(122, CPlayerInfoWnd::WE_PLAYERINFO_10001, int(intptr_t(record.data())), 0);
  EXPECT_NE(At("122/22")->GetImagePath().find("SuperBlue.tga"), std::string::npos);
  // Only the flag changes. The date 20151231 stays in the record, so the result 1 shows which of
  // the two fields is looked at first.
  memcpy(record.data() + 26, U32s({1}).data(), 4);
  m_vaskel->SendEvent(122, CPlayerInfoWnd::WE_PLAYERINFO_10001, int(intptr_t(record.data())), 0);
  // CreateWnd for a window that already exists gives back that window, which is how a test gets at
  // the frame; the membership set by the events is still in it.
  auto* frame = dynamic_cast<CPlayerInfoWnd*>(m_vaskel->CreateWnd(122));
  EXPECT_EQ(frame->GetMembership(), 1u) << "the expired flag wins over the date";
  EXPECT_NE(At("122/22")->GetImagePath().find("SuperBlueOut.tga"), std::string::npos);

  Born();
  m_host->m_trace.Clear();
  Click("122/22");
  EXPECT_EQ(Records("open"),
            std::vector<std::string>{"IEXPLORE.EXE \"https://www.example.com/portal/v1/super/super_zuv.shtml\""});

  // A quote inside the address would end the quoted argument early and turn the rest into further
  // arguments, so nothing may be opened. The file is rewritten between clicks without making the
  // frame again, as each click goes by the current setting.
  WriteWorkFile("config.ini", "[Option]\r\nSuperPageURL=https://host/a\" b\r\n");
  m_host->m_trace.Clear();
  Click("122/22");
  EXPECT_TRUE(Records("open").empty()) << "the address stays one argument";
  WriteWorkFile("config.ini", "[Option]\r\nSuperPageURL=file:///etc/passwd\r\n");
  m_host->m_trace.Clear();
  Click("122/22");
  EXPECT_TRUE(Records("open").empty()) << "only an http or https page opens";
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: not a web address, not opened: file:///etc/passwd"));
}

// ---- The target frame -------------------------------------------------------------------

TEST_F(ActorFramesTest, TargetNamesFollowTheNamingRule) {
  Set("actor", "900 6");
  Set("actor", "901 1");
  Set("actor", "17146 7");  // a summoned beast of a special definition
  struct Row {
    const char* object;
    const char* map;
    // Definition 900 is of type 6: two names are shortened to their kind and any other, here a
    // wolf, becomes the general word for a summoned creature. Definitions 17145 and 17146 show
    // attribute 7 in place of the name. A player keeps the name except on map 435, where a fixed
    // one hides it.
    const char* name;
  } rows[] = {
      {"0x100000011 2 name=\"小炎灵兽一\" def=900", "1", "炎灵兽"},
      {"0x100000011 2 name=\"魅影之子\" def=900", "1", "魅影"},
      {"0x100000011 2 name=\"狼\" def=900", "1", "召唤兽"},
      {"0x100000011 2 name=\"守卫\" def=17145 attr.7=321", "1", "321"},
      {"0x100000011 2 name=\"狼\" def=17146 attr.7=55", "1", "55"},
      {"0x100000011 1 name=\"路人\" def=901", "1", "路人"},
      {"0x100000011 1 name=\"路人\" def=901", "435", "地牢勇士"},
  };
  for (const Row& r : rows) {
    // The same id is stated anew for each row, and the map is set before Select, because the name
    // is checked straight after the selection.
    Set("object", r.object);
    Set("player.map", r.map);
    Select(0x100000011);
    EXPECT_EQ(TextOf("120/0"), r.name) << r.object << " on map " << r.map;
    EXPECT_EQ(ForeColorOf("120/0"), WPixel(255, 255, 240));
  }
  EXPECT_EQ(TextOf("120/18"), "1") << "the level on a special map";
  // The special definition shows the current HP again after every update.
  Set("player.map", "1");
  Set("object", "0x100000011 2 name=\"守卫\" def=17145 attr.7=321");
  Select(0x100000011);
  // The value is changed behind the frame's back, and the update names the target as its source;
  // the frame then has to read 200 from the object itself.
  Attrs(0x100000011)[7] = 200;
  m_host->m_registry.DeliverUpdate(kActorUpdate, {}, {Object(0x100000011)});
  EXPECT_EQ(TextOf("120/0"), "200");
}

TEST_F(ActorFramesTest, TargetSubscribesToOwnershipAndColoursTheName) {
  Set("player.guid", "0x100000001");
  Set("team", "44 1");
  Set("object", "0x100000012 2 name=\"狼王\" attr.8=100");
  m_host->m_trace.Clear();
  Select(0x100000012);
  EXPECT_TRUE(m_vaskel->IsWndVisible(120));
  // Six bytes of header end in 55 10, which is 0x1055 with the low byte first. Then come the flag
  // 1, the low half 0x12 and the high half 1. Unsubscribing sends the same bytes with the flag 0.
  EXPECT_TRUE(HasRecord("sent", "5.5 050005005510010000001200000001000000")) << "18 bytes: flag 1 and the id";
  m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_16, 3, 0);
  EXPECT_TRUE(HasRecord("channel", "3 当前怪物没有归属")) << "no record yet";

  struct Row {
    u32 ownerLow, ownerHigh, team;
    bool ours;
  } rows[] = {{0xFFFFFFFF, 0xFFFFFFFF, 0, true}, {1, 1, 0, true}, {9, 1, 44, true}, {9, 1, 0, false}, {9, 1, 7, false}};
  for (const Row& r : rows) {
    SOwnershipRecord record{0x12, 1, r.ownerLow, r.ownerHigh, r.team};
    m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_10, int(intptr_t(&record)), 0);
    EXPECT_EQ(ForeColorOf("120/0"), r.ours ? WPixel(255, 255, 240) : WPixel(100, 100, 100)) << r.ownerLow;
  }
  SOwnershipRecord other{0x13, 1, 9, 1, 0};
  m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_10, int(intptr_t(&other)), 0);
  EXPECT_EQ(ForeColorOf("120/0"), WPixel(100, 100, 100)) << "a record of another actor changes nothing";

  m_host->m_trace.Clear();
  m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_0, 0, 0);
  EXPECT_TRUE(HasRecord("sent", "5.5 050005005510000000001200000001000000")) << "clearing unsubscribes";
  EXPECT_FALSE(m_vaskel->IsWndVisible(120));
  // The owner's object is stated only now, after the records were delivered and the target
  // cleared. The name is therefore looked up when event 16 asks, from the owner id 9 and 1 that
  // the frame kept.
  Set("object", "0x100000009 1 name=\"猎人\"");
  m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_16, 4, 0);
  EXPECT_TRUE(HasRecord("channel", "4 当前目标的归属为猎人所属的队伍")) << "the last record stays";
}

TEST_F(ActorFramesTest, ShieldFollowsAPlayerTargetForFiveMinutes) {
  Set("object", "0x100000014 1 name=\"路人\" attr.1094=40 attr.1095=100");
  Select(0x100000014);
  auto* shield = dynamic_cast<CProcessBarEx*>(At("120/20"));
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->GetPos(), 40);
  EXPECT_TRUE(HasRecord("timer", "set 2 1000 更新目标护盾值"));
  Attrs(0x100000014)[1094] = 60;
  m_host->m_timers.Advance(1000);
  EXPECT_EQ(shield->GetPos(), 60);
  // These ticks use up the five minutes while the value stays at 60. It goes to 70 only
  // afterwards, so a timer still running would show up as 70 within the next five seconds.
  m_host->m_timers.Advance(300000);
  Attrs(0x100000014)[1094] = 70;
  m_host->m_timers.Advance(5000);
  EXPECT_EQ(shield->GetPos(), 60) << "after 300 s the bar stops following";

  // The creature has valid shield values as well, so the missing timer is due to its type 2 and
  // not to an empty shield.
  Set("object", "0x100000015 2 name=\"狼\" attr.1094=5 attr.1095=10");
  m_host->m_trace.Clear();
  Select(0x100000015);
  EXPECT_FALSE(HasRecord("timer", "set 2 1000 更新目标护盾值")) << "a non-player target starts no shield timer";
}

TEST_F(ActorFramesTest, HotKeysTipsAndDeath) {
  Set("player.guid", "0x100000001");
  Set("object", "0x100000001 1 name=\"英雄\"");
  Set("object", "0x100000016 2 name=\"狼\"");
  m_vaskel->SendEvent(120, CTargetRimWnd::WE_ACTORCREATED, 0, 0);
  struct Row {
    u64 id;
    const char* tip;
  } rows[] = {{0x100000001, "您不能跟自己组队!"}, {0x100000016, "对方不是玩家, 无法组队!"}};
  for (const Row& r : rows) {
    Select(r.id);
    m_host->m_trace.Clear();
    auto* frame = dynamic_cast<CTargetRimWnd*>(m_vaskel->CreateWnd(120));
    frame->OnAccelKey('c', 2);
    EXPECT_TRUE(HasRecord("msgbox", r.tip)) << r.tip;
  }

  m_host->m_trace.Clear();
  // 0x402D is the target's death notice. It hides the frame and must also take its listeners off,
  // which the ordinary update after it checks.
  m_host->m_registry.DeliverUpdate(0x402D, {}, {Object(0x100000016)});
  EXPECT_FALSE(m_vaskel->IsWndVisible(120));
  EXPECT_TRUE(HasRecord("event", "280:8 0 0"));
  m_host->m_trace.Clear();
  m_host->m_registry.DeliverUpdate(kActorUpdate, {}, {Object(0x100000016)});
  EXPECT_TRUE(Records("event").empty()) << "a dead target's updates reach the frame no more";
}

}  // namespace

// Each removal goes out, also for a registration the registry refused.
TEST_F(ActorFramesTest, ClearingTheTargetRemovesItsListenersPropertyStateDeadRelease) {
  Set("object", "0x100000011 2 name=\"狼\"");
  Set("actor.state", "0x100000011 20 icon=5001 remain=90000");
  Born();
  // The refusals take the id in decimal. They are set after Born, so the player frame's
  // registrations are already made and only those of the target selected next are turned down.
  Set("registry.refuse", "4149");  // 0x1035
  Set("registry.refuse", "16429");  // 0x402D
  Select(0x100000011);
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(120, CTargetRimWnd::WE_TARGETRIM_0, 0, 0);
  std::vector<std::string> removed;
  // Drops the last word of each record and keeps operation, type, id and kind, so the comparison
  // does not depend on how the source is printed.
  for (const std::string& r : Records("registry"))
    if (r.rfind("unregister", 0) == 0) removed.push_back(r.substr(0, r.rfind(' ')));
  EXPECT_EQ(removed, (std::vector<std::string>{"unregister update 0x1035 2", "unregister update 0x0000 11",
                                               "unregister update 0x0001 11", "unregister update 0x402D 2",
                                               "unregister notify 0x4041 2"}));
}

namespace {

// Starts from the plain HUD set-up, without the two frames that ActorFramesTest makes beforehand,
// because these tests make and end the windows themselves.
class FrameEndTest : public HudTest {};

// The two frames and the graphic settings withdraw their show event when they go: once
// after a Create that asked for it, and also when they could not be made.
TEST_F(FrameEndTest, TheFramesAndTheGraphicSettingsWithdrawTheirShowEventAtEveryEnd) {
  auto* module = dynamic_cast<CVaskel*>(m_vaskel);
  ASSERT_NE(module, nullptr);
  // Create gets no layout and must return 0. The trace is cleared after that, so the single "off"
  // record belongs to Release alone. Release ends the window, and the pointer is not used again.
  auto unmade = [&](XWindow* wnd, auto create, int wndId) {
    EXPECT_EQ(create(module->GetWidgets(), module->GetWidgets()->GetGameDesktop(), nullptr, wndId), 0)
        << wndId << ": no layout to be made from";
    m_host->m_trace.Clear();
    wnd->Release();
    EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off " + std::to_string(wndId)}) << wndId;
  };
  auto* target = new CTargetRimWnd;
  unmade(target, [target](auto... a) { return target->Create(a...); }, 120);
  auto* player = new CPlayerInfoWnd;
  unmade(player, [player](auto... a) { return player->Create(a...); }, 122);
  auto* settings = new CGraphicSettingWnd;
  unmade(settings, [settings](auto... a) { return settings->Create(a...); }, 183);

  // The ordinary way: the module makes the window and destroys it. Comparing with a list of one
  // entry also catches a second withdrawal, which a search for the record would miss.
  for (int wndId : {120, 122, 183}) {
    ASSERT_NE(m_vaskel->CreateWnd(wndId), nullptr) << wndId;
    m_host->m_trace.Clear();
    m_vaskel->DestroyWnd(wndId);
    EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off " + std::to_string(wndId)}) << wndId << ": once";
  }
}

}  // namespace
