// The death window: the death notice's texts and time formats, the in-place offer,
// the revive buttons' messages, another player's offer, and the message box's
// withdrawal of that offer alone.
#include <algorithm>
#include <cstring>

#include "chat/CustomMsgBox.h"
#include "hud/WndDead.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// Packs each value as four bytes, lowest first: 125000 is 0x0001E848 and becomes 48 E8 01 00. The
// cast to u32 makes the shifts work on the plain bit pattern, for negative values too.
std::vector<u8> Ints(std::initializer_list<i32> values) {
  std::vector<u8> bytes;
  for (i32 v : values)
    for (int b = 0; b < 4; ++b) bytes.push_back(u8(u32(v) >> (8 * b)));
  return bytes;
}

// Builds 21 bytes: a zero int, the one-byte mask at offset 4, then four ints that follow directly
// with no padding, so they start at offset 5.
std::vector<u8> Offer(u8 mask, u32 item, u32 count, u32 attr, u32 amount) {
  std::vector<u8> bytes = Ints({0});
  bytes.push_back(mask);
  for (u32 v : {item, count, attr, amount})
    for (int b = 0; b < 4; ++b) bytes.push_back(u8(v >> (8 * b)));
  return bytes;
}

class DeadTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    m_box = dynamic_cast<CCustomMsgBox*>(m_vaskel->CreateWnd(10));
    ASSERT_NE(m_box, nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(173), nullptr);
    EnterGame();
    // Counted after EnterGame, so the baseline includes the notices heard for the whole game. A
    // later match with it means that only the listeners added by a death have gone.
    m_baseListeners = m_host->m_registry.CountListeners();
  }
  // The player frame registers the death window for its notices when the player is born.
  void EnterGame() {
    ASSERT_NE(m_vaskel->CreateWnd(122), nullptr);
    m_vaskel->SendEvent(122, 1, 0, 0);
    m_host->m_registry.DeliverAction(0x4037, {});
  }
  void Die(i32 ms, i32 map = 1, i32 x = 10, i32 y = 20) {
    // Map 1, the default, has no record in the data center, so a plain Die(ms) shows the general
    // text about the nearest revive point.
    m_host->m_registry.DeliverAction(0x1056, Ints({ms, map, x, y}));
  }
  void Offered(u8 mask, u32 count = 1, u32 amount = 100) {
    m_host->m_registry.DeliverAction(0x107B, Offer(mask, 501, count, 1005, amount));
  }
  // Returns a copy, so a rectangle taken before an offer can be compared with the place of the
  // button after it has moved.
  RECT RectOf(const std::string& path) {
    RECT r{};
    At(path)->GetWindowRect(&r);
    return r;
  }
  CCustomMsgBox* m_box = nullptr;
  int m_baseListeners = 0;
};

TEST_F(DeadTest, DeathNoticeShowsThePointAndTheTimeLeft) {
  struct Row {
    i32 ms;
    // Milliseconds are cut down to whole seconds: 125000 is 125 s, or 2 minutes 5 seconds, and
    // 59999 is 59 s, not a minute. The minutes part appears from 60 s on, with its seconds shown
    // even when they are 0.
    const char* text;
  } rows[] = {{125000, "剩余  2 分 5 秒"}, {60000, "剩余  1 分 0 秒"}, {59999, "剩余  59 秒"}, {0, "剩余  0 秒"}};
  for (const Row& r : rows) {
    // Each row starts with an empty trace; otherwise a message sent for one row would count for
    // the next.
    m_host->m_trace.Clear();
    Die(r.ms);
    EXPECT_TRUE(m_vaskel->IsWndVisible(173));
    EXPECT_EQ(TextOf("173/1"), r.text) << r.ms;
    EXPECT_EQ(HasRecord("sent", "5.5 050005004010"), r.ms == 0) << "at 0 ms the client asks at once";
  }
  EXPECT_EQ(TextOf("173/0"), "回最近的复活点") << "no record of the map";

  // The map's name is read from byte 12 of its record; the other bytes stay zero.
  std::vector<u8> map(256, 0);
  strcpy(reinterpret_cast<char*>(map.data() + 12), "龙城");
  m_host->m_gameState.m_dataCenter.m_records.Set("GetMapDef", {7}, map);
  // This 3 is the value that the script call checked below must carry.
  m_host->m_gameData.m_attrs[7] = 3;
  Die(5000, 7, 120, 45);
  EXPECT_EQ(TextOf("173/0"), "复活到 龙城(120, 45)");
  EXPECT_TRUE(HasRecord("script", "NQP_BloodLine_OnDyingCheckHpChangeBugClient?1=3"));
  Click("173/2");
  EXPECT_EQ(Records("sent").back(), "5.5 050005004010");
}

TEST_F(DeadTest, InPlaceOfferCostsButtonsAndWidth) {
  m_host->m_gameState.m_dataCenter.AddItem(501, "X", 1, 0);
  // Both places are noted before the offer, because showing it moves the two buttons towards each
  // other by 15 pixels, one down and one up.
  RECT exp = RectOf("173/5"), item = RectOf("173/6");
  Offered(3);
  // Mask 3 has both low bits set, so both prices are offered. The 100 and the 1 are the defaults
  // of Offered, and the name X comes from the item added above.
  EXPECT_EQ(TextOf("173/4"), "您可消耗100经验或1张X");
  EXPECT_EQ(TextOf("173/6"), "X复活");
  EXPECT_TRUE(At("173/5")->IsVisible() && At("173/6")->IsVisible());
  EXPECT_EQ(RectOf("173/5").top, exp.top + 15);
  EXPECT_EQ(RectOf("173/6").top, item.top - 15);
  EXPECT_EQ(At("173")->GetWidth(), 240);

  Offered(3);
  EXPECT_EQ(RectOf("173/5").top, exp.top + 15) << "a second offer does not shift again";
  int width = 0;
  m_vaskel->ShowWnd(173, 0);
  EXPECT_EQ(RectOf("173/5").top, exp.top) << "hiding moves them back";
  EXPECT_EQ(RectOf("173/6").top, item.top);
  EXPECT_FALSE(At("173/5")->IsVisible());
  width = At("173")->GetWidth();
  EXPECT_EQ(width, 220) << "the layout width";
}

TEST_F(DeadTest, InPlaceButtonsCheckTheCostFirst) {
  // The death window shows itself where it lies: the lead's option window over the centre
  // of the screen would take the first click.
  m_vaskel->ShowWnd(1000012, 0);
  Offered(3, 1, 100);
  m_host->m_trace.Clear();
  Click("173/6");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您物品数量不足，不能使用原地复活。"});
  Click("173/5");
  EXPECT_TRUE(HasRecord("sysmsg", "您的经验值不足，不能使用原地复活。"));
  EXPECT_TRUE(Records("sent").empty());
  // The offer named attribute 1005 with an amount of 100, so this meets the price exactly: having
  // just enough is accepted.
  m_host->m_gameData.m_attrs[1005] = 100;
  Click("173/5");
  // The full comparison shows that the two refused clicks and the accepted one together sent a
  // single message.
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 050005007b1002"});
}

TEST_F(DeadTest, AnotherPlayersOfferIsAskedAndAnswered) {
  Die(30000);
  m_host->m_registry.DeliverAction(0x104F, Ints({20001, 0}));
  EXPECT_TRUE(HasRecord("msgbox", "要接受其它玩家对你的复活吗?")) << "the reviver is out of view";
  Click("10/2");
  // After 4f10, which is 0x104F with its low byte first, come three ints: the reviver 20001 as 21
  // 4e 00 00, a zero, and the answer, 0 for button 2 and 1 for button 1.
  EXPECT_EQ(Records("sent").back(), "5.5 050005004f10214e00000000000000000000");

  // Once the reviver is a known object, the question can use his name in place of the general
  // wording.
  m_host->m_gameState.AddObject(20001, 1)->m_name = "张三";
  m_host->m_registry.DeliverAction(0x104F, Ints({20001, 0}));
  EXPECT_TRUE(HasRecord("msgbox", "要接受 张三 对你的复活吗?"));
  Click("10/1");
  EXPECT_EQ(Records("sent").back(), "5.5 050005004f10214e00000000000001000000");
}

TEST_F(DeadTest, TwoOffersAreEachAnswered) {
  Die(30000);
  m_host->m_gameState.AddObject(20001, 1)->m_name = "张三";
  m_host->m_gameState.AddObject(20002, 1)->m_name = "李四";
  m_host->m_registry.DeliverAction(0x104F, Ints({20001, 0}));
  m_host->m_registry.DeliverAction(0x104F, Ints({20002, 0}));
  EXPECT_EQ(Records("msgbox"), (std::vector<std::string>{"要接受 张三 对你的复活吗?", "要接受 李四 对你的复活吗?"}));
  // Questions are answered oldest first: button 2 refuses 20001 (21 4e) and button 1 then accepts
  // 20002 (22 4e). Each answer must carry the id from its own question, not the id of the latest
  // offer.
  Click("10/2");
  Click("10/1");
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"5.5 050005004f10214e00000000000000000000",
                                                       "5.5 050005004f10224e00000000000001000000"}))
      << "the second offer leaves the first to its own answer";
}

TEST_F(DeadTest, ReliveDoneDropsEveryQueuedQuestionUnanswered) {
  Die(30000);
  // An unrelated question is queued ahead of the offer to show that the end of the revival empties
  // the whole box, not just the offer.
  m_vaskel->MessageBox("别的问题", 1, 2, 0, nullptr, nullptr, 0, 0, 9, nullptr);
  m_host->m_registry.DeliverAction(0x104F, Ints({20001, 0}));
  EXPECT_EQ(m_box->GetQueueSize(), 2u);
  m_host->m_registry.DeliverUpdate(0x4040, {});
  EXPECT_FALSE(m_vaskel->IsWndVisible(173));
  EXPECT_TRUE(HasRecord("event", "10:11 0 0")) << "the message box drops what it holds";
  EXPECT_EQ(m_box->GetQueueSize(), 0u);
  for (const std::string& sent : Records("sent"))
    EXPECT_EQ(sent.find("4f10"), std::string::npos) << "the dropped offer sends nothing: " << sent;
  // The same notice that was queued before is now ignored, because hiding the window removed its
  // listener.
  m_host->m_registry.DeliverAction(0x104F, Ints({20001, 0}));
  EXPECT_EQ(m_box->GetQueueSize(), 0u) << "a hidden death window takes no offer";
  EXPECT_EQ(m_host->m_registry.CountListeners(), m_baseListeners) << "the relive listeners went";
}

// The death and in-place notices are heard from the player's birth until the frame goes.
TEST_F(DeadTest, TheNoticesAreHeardOnlyWhileThePlayerIsInTheGame) {
  const std::vector<std::string> tags = m_host->m_registry.Describe();
  // Describe prints the numbers in decimal: 0x1056 is 4182 and 0x107B is 4219. The space at the
  // end of the searched text stands before the empty tag, and a count of 1 also rules out a double
  // registration.
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "action 4182 3 "), 1) << "0x1056, no tag";
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "action 4219 3 "), 1) << "0x107B, no tag";
  m_vaskel->ShowWnd(122, 0);  // leaving the game
  Die(30000);
  EXPECT_FALSE(m_vaskel->IsWndVisible(173));
  EnterGame();
  Die(30000);
  EXPECT_TRUE(m_vaskel->IsWndVisible(173));
  // The frame is still in the game here, so the registration can only have gone because the death
  // window removed it on its own destruction.
  m_vaskel->DestroyWnd(173);
  const std::vector<std::string> left = m_host->m_registry.Describe();
  EXPECT_EQ(std::count(left.begin(), left.end(), "action 4182 3 "), 0) << "the window took its registration back";
  m_vaskel->ShowWnd(122, 0);
}

// The window shows and hides itself, not through the manager, which would log it and take
// the focus; each death first runs the whole stop, so an open offer goes with it and the
// host sees the removals before the registrations.
TEST_F(DeadTest, EachDeathStopsFirstAndTheWindowShowsItself) {
  Die(30000);
  EXPECT_TRUE(m_vaskel->IsWndVisible(173));
  EXPECT_FALSE(HasRecord("log", "窗口ID:173"));
  m_host->m_registry.DeliverAction(0x104F, Ints({20001, 0}));
  EXPECT_EQ(m_box->GetQueueSize(), 1u);

  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(173, 0);
  Die(30000);
  EXPECT_EQ(m_box->GetQueueSize(), 0u) << "the offer went with the stop";
  std::vector<std::string> order;
  // Keeps the two relive numbers and the event that empties the message box, so other traffic
  // cannot disturb the order under test.
  for (const TraceRecord& r : m_host->m_trace.Records())
    if ((r.kind == "registry" && r.text.find("0x4040") != std::string::npos) ||
        (r.kind == "registry" && r.text.find("0x104F") != std::string::npos) || (r.kind == "event" && r.text == "10:11 0 0"))
      order.push_back(r.kind + " " + r.text);
  // The stop appears twice: the first three records come from hiding the window, the next three
  // from the new death, which stops again although nothing is open. Only then are the two
  // listeners registered, so they are never held twice.
  EXPECT_EQ(order, (std::vector<std::string>{
                       "event 10:11 0 0",
                       "registry unregister update 0x4040 3 gamedata",
                       "registry unregister action 0x104F 3 gamedata",
                       "event 10:11 0 0",
                       "registry unregister update 0x4040 3 gamedata",
                       "registry unregister action 0x104F 3 gamedata",
                       "registry register update 0x4040 3 gamedata CWndDead::__StartRelive",
                       "registry register action 0x104F 3 gamedata CWndDead::__StartRelive",
                   }));
  EXPECT_FALSE(HasRecord("log", "窗口ID:173"));
}

TEST_F(DeadTest, DestructionWithdrawsTheShowEventThenTheDeathNotice) {
  ASSERT_NE(m_vaskel->CreateWnd(173), nullptr);
  // Drops the records made while the window was set up, leaving only what its destruction causes.
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(173);
  std::vector<std::string> calls;
  for (const TraceRecord& r : m_host->m_trace.Records())
    if (r.kind == "showevent" || (r.kind == "registry" && r.text.find("0x1056") != std::string::npos))
      calls.push_back(r.kind + " " + r.text);
  EXPECT_EQ(calls, (std::vector<std::string>{"showevent off 173", "registry unregister action 0x1056 3 gamedata"}));
}

}  // namespace
