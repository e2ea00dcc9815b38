// The war windows on the stand-in host: the war field's seats, bouts, marks and
// challenge; the stronghold panel; the war reports; the cross-server bracket; the
// city-war results and the nation-war panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "controls/ButtonEx.h"
#include "controls/ListCtrl.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "core/MsgBoxRequest.h"
#include "core/PowerRecords.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "social/CSWarFightScheduleWnd.h"
#include "social/CityWarResultWnds.h"
#include "social/NationWarInfoWnd.h"
#include "social/PowerPointWnd.h"
#include "social/WarFieldWnd.h"
#include "social/WarReportWnds.h"
#include "trade/TradeCityData.h"
#include "tests/platform/orlith/OrlithFakes.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Bytes = std::vector<u8>;

// The value's bytes go in as they lie in memory, so a packet has the host's own byte order and
// struct padding, and T must be plain data. The argument's type sets the width: u16(16) adds two
// bytes where a bare 16 would add four.
template <class T>
void Append(Bytes& b, const T& value) {
  const u8* p = reinterpret_cast<const u8*>(&value);
  b.insert(b.end(), p, p + sizeof value);
}

// A channel-21 reply: sub id, count, the records.
constexpr int kRecordCount = INT32_MIN;  // the count of the records given

// The header takes six bytes: a 16-bit sub id and a 32-bit count. The count may differ from the
// records that follow, which is how the tests build lying packets. The default marker is INT32_MIN
// rather than -1 so that -1 can itself be sent as a count.
template <class R>
Bytes Reply(u16 sub, const std::vector<R>& records, int count = kRecordCount) {
  Bytes b;
  Append(b, sub);
  Append(b, i32(count == kRecordCount ? int(records.size()) : count));
  for (const R& r : records) Append(b, r);
  return b;
}

// Members that are not set stay zero through the empty braces, and snprintf cuts a long name to
// its field and terminates it.
SWarFieldSeat Seat(int rank, u32 holder, const char* name, int profession = 1, int sex = 1, int advance = 3) {
  SWarFieldSeat s{};
  s.rank = rank;
  s.holderId = holder;
  snprintf(s.name, sizeof s.name, "%s", name);
  s.profession = profession;
  s.sex = sex;
  s.advance = advance;
  return s;
}

// One bout or state record with two sides. The tests pass id 0 for a side nobody fills, whatever
// its name says: the record with second id 0 and the name "none" never appears in the bout list.
SWarFieldDuel Duel(int slot, u32 first, const char* a, u32 second, const char* b) {
  SWarFieldDuel d{};
  d.slot = slot;
  d.firstId = first;
  snprintf(d.firstName, sizeof d.firstName, "%s", a);
  d.secondId = second;
  snprintf(d.secondName, sizeof d.secondName, "%s", b);
  return d;
}

class WarTest : public ModuleTest {
 protected:
  // A failed assertion here returns from this function alone, so a derived SetUp that called it
  // still runs on. GoogleTest then skips the test body.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // The stronghold table is a global that outlives the fixture. Without the clear, cities stored
  // by one test would be found by the next, and the test that relies on an empty table would fail.
  void TearDown() override {
    g_PowerRecords.clear();
    ModuleTest::TearDown();
  }
  // The cast gives null when the id creates no window or one of another class. A function that
  // returns a value can't use the ASSERT macros, so the failure is merely recorded here and
  // callers that go on to use the pointer check it themselves.
  template <class W>
  W* Make(int id) {
    auto* w = dynamic_cast<W*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(w, nullptr) << "window " << id;
    return w;
  }
  void Packet(const Bytes& b) { m_host->m_packetHub.DeliverPacket(21, b); }
  // The size travels as the first event value and the address as the second. The address passes
  // through an int, so it has to fit in one, and the data must live until the call returns. The
  // city-war windows take the address first, which is why their tests call SendEvent directly.
  int Event(int wnd, int evt, const void* data, int size) {
    return m_vaskel->SendEvent(wnd, evt, size, int(intptr_t(data)));
  }
  // Turns the button's normal picture back into the path it was loaded from. The result is empty
  // both for a control that is no XButton and for a button without a picture.
  std::string UpImage(const std::string& path) {
    auto* b = dynamic_cast<XButton*>(At(path));
    return b && b->GetBitmapUp() ? CImageLoader::GetInstance()->GetPath(b->GetBitmapUp()) : "";
  }
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  // Gives the left and top edges alone, as "x,y"; the size of the window is not compared.
  static std::string Rect(XWindow* w) {
    RECT r{};
    w->GetWindowRect(&r);
    return std::to_string(r.left) + "," + std::to_string(r.top);
  }
};

// ---- the war field ---------------------------------------------------------------------

class WarFieldTest : public WarTest {
 protected:
  // The window is shown before the trace is cleared, so the requests it sends on its first showing
  // don't count in the tests.
  void SetUp() override {
    WarTest::SetUp();
    m_wnd = Make<CWarFieldWnd>(1000043);
    ASSERT_NE(m_wnd, nullptr);
    m_vaskel->ShowWnd(1000043, 5);
    m_host->m_trace.Clear();
  }
  std::string LastQuestion() {
    std::vector<std::string> asked = Records("msgbox");
    return asked.empty() ? "(none)" : asked.back();
  }
  // Button 1 of the message box accepts and button 2 declines: in the tests below the first leads
  // to the script call and the second leaves the script and timer traces empty.
  void Press(int button) { dynamic_cast<XButton*>(At("10/" + std::to_string(button)))->m_sigClick.emit(); }
  // Children are numbered by seat: 100 + seat is the button, 200 + seat the fighting mark and 300
  // + seat the waiting mark, for seats 0 to 25.
  CButtonEx* SeatButton(int seat) { return dynamic_cast<CButtonEx*>(At("1000043/" + std::to_string(100 + seat))); }
  CWarFieldWnd* m_wnd = nullptr;
};

// The window is already open from SetUp, so it is hidden first to make the second call a real
// showing. The expected bytes are two 16-bit values, low byte first: 15 00 is channel 21 and 0c 00
// is request 12.
TEST_F(WarFieldTest, ShowingAsksForSeatsBoutsAndStatesInOrder) {
  m_vaskel->ShowWnd(1000043, 0);
  m_vaskel->ShowWnd(1000043, 5);
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"21.12 15000c00", "21.13 15000d00", "21.14 15000e00"}));
}

TEST_F(WarFieldTest, SeatsStandByTheirRowsAndNudgesWithTheirMarks) {
  RECT w{};
  m_wnd->GetWindowRect(&w);
  // Positions are relative to the window's corner and written as row start + column * 79 + nudge.
  // Seat 17, the fifth of its row, stands at 193 + 316 + 1 = 510.
  struct {
    int seat, x, y;
  } cases[] = {
      {0, 389, 83},             // the top seat
      {1, 311 - 1, 165},        // row 2, nudged -1
      {3, 311 + 2 * 79, 165},   // no nudge
      {13, 193 - 3, 349},       // the first of row 5, nudged -3
      {17, 193 + 4 * 79 + 1, 349},
      {25, 153 + 6 * 79, 411},  // the last seat
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rect(SeatButton(c.seat)), std::to_string(w.left + c.x) + "," + std::to_string(w.top + c.y))
        << "seat " << c.seat;
    // Both marks follow the seat's nudged position, 26 down, but the fighting mark sits 24 to the
    // right and the waiting mark 26.
    EXPECT_EQ(Rect(At("1000043/" + std::to_string(200 + c.seat))),
              std::to_string(w.left + c.x + 24) + "," + std::to_string(w.top + c.y + 26))
        << "fight mark " << c.seat;
    EXPECT_EQ(Rect(At("1000043/" + std::to_string(300 + c.seat))),
              std::to_string(w.left + c.x + 26) + "," + std::to_string(w.top + c.y + 26))
        << "wait mark " << c.seat;
  }
  EXPECT_EQ(SeatButton(7)->m_nTag1, 7);
}

TEST_F(WarFieldTest, SeatListGivesPicturesByProfessionAndSexAndTheLaterTopRecord) {
  // Ranks choose the row and arrival order the place in it. Rank 18 has the single top seat, so 丙
  // replaces 甲 there, while the two rank-17 records take seats 1 and 2. The rank-12 record must
  // not slip into seat 3, the free place left in that row.
  Packet(Reply<SWarFieldSeat>(19, {Seat(18, 5, "甲", 1, 1), Seat(17, 6, "乙", 2, 2), Seat(18, 7, "丙", 5, 2),
                               Seat(12, 8, "丁"), Seat(17, 9, "戊", 9, 1)}));
  EXPECT_EQ(UpImage("1000043/100"), "OfficialPos\\GongShouW_u.bmp") << "the second rank-18 record holds the top seat";
  EXPECT_EQ(SeatButton(0)->m_nTag2, 7);
  EXPECT_EQ(UpImage("1000043/101"), "OfficialPos\\FaShiW_u.bmp");
  EXPECT_EQ(CImageLoader::GetInstance()->GetPath(SeatButton(1)->GetBitmapHover()), "OfficialPos\\FaShiW_l.bmp");
  EXPECT_EQ(UpImage("1000043/102"), "OfficialPos\\Challenge_u.bmp") << "an unknown profession";
  EXPECT_EQ(UpImage("1000043/103"), "OfficialPos\\Challenge_u.bmp") << "an unfilled seat";
  EXPECT_EQ(SeatButton(3)->m_nTag2, 0);

  // The first rank-18 holder still stands in the map: its id answers the question.
  SeatButton(0)->m_nTag2 = 5;
  Click("1000043/100");
  EXPECT_EQ(LastQuestion(), "正一品柱国大将军，您确定要对[甲]发起挑战吗？");

  // An empty list is a valid reply and not a refused one: it puts the challenge picture back on
  // the seats and resets their holder ids to 0.
  Packet(Reply<SWarFieldSeat>(19, {}));
  for (int seat : {0, 1, 25}) {
    EXPECT_EQ(UpImage("1000043/" + std::to_string(100 + seat)), "OfficialPos\\Challenge_u.bmp") << seat;
    EXPECT_EQ(SeatButton(seat)->m_nTag2, 0);
  }
}

// A good list is delivered first so that seat 0 holds id 5; a refused packet that had already
// cleared or filled seats would show as a change of that id.
TEST_F(WarFieldTest, MalformedListsAreRefusedWhole) {
  Packet(Reply<SWarFieldSeat>(19, {Seat(18, 5, "甲")}));
  Bytes tooMany = Reply<SWarFieldSeat>(19, {}, 27);
  // 27 is one more than the 26 seats. The body is stretched to the full 27 records of 56 bytes, so
  // the length agrees with the count and the count alone can be the reason for the refusal.
  tooMany.resize(6 + 27 * 56);
  Bytes shortBody = Reply<SWarFieldSeat>(19, {Seat(17, 6, "乙")}, 2);
  Bytes negative = Reply<SWarFieldSeat>(19, {}, -1);
  // A count this large times the record size does not fit in 32 bits. A length check done in plain
  // int arithmetic could wrap and let the six-byte packet through.
  Bytes hugeBouts = Reply<SWarFieldDuel>(20, {}, 0x7FFFFFFF);
  // OnPacket is called directly because its result is wanted, 0 for refused, and the Packet helper
  // returns nothing.
  for (const Bytes& b : {tooMany, shortBody, negative})
    EXPECT_EQ(m_wnd->OnPacket(reinterpret_cast<const u16*>(b.data()), int(b.size())), 0);
  EXPECT_EQ(m_wnd->OnPacket(reinterpret_cast<const u16*>(hugeBouts.data()), int(hugeBouts.size())), 0);
  // Changes the low byte of the sub id, so the same impossible count is tried as a state list (21)
  // after the bout list (20).
  hugeBouts[0] = 21;
  EXPECT_EQ(m_wnd->OnPacket(reinterpret_cast<const u16*>(hugeBouts.data()), int(hugeBouts.size())), 0);
  EXPECT_EQ(SeatButton(0)->m_nTag2, 5) << "nothing changed";
  // An unknown sub id is passed over with 1, but a single byte can't even hold a sub id and gives
  // 0.
  const u16 other = 22;
  EXPECT_EQ(m_wnd->OnPacket(&other, 2), 1);
  EXPECT_EQ(m_wnd->OnPacket(&other, 1), 0);
}

TEST_F(WarFieldTest, BoutsAreListedUpToTheFieldOfTheHighestSlot) {
  m_host->m_gameData.m_playerName = "我";
  // Both attributes feed the player's own text: 14 comes out as the title 正三品车骑将军 and 321 as the
  // honour figure.
  Set("attr.1097", "14");
  Set("attr.1096", "321");
  // Records arrive unsorted and are shown by slot: 1 and 3 under the first field, 6 under the
  // second. Slot 2 lacks an opponent and slot 17 is not listed, so neither adds a row or a further
  // field heading. The second record for slot 3 replaces the first, giving "C2 vs D2".
  Packet(Reply<SWarFieldDuel>(20, {Duel(6, 1, "E", 2, "F"), Duel(1, 3, "A", 4, "B"), Duel(3, 5, "C", 6, "D"),
                               Duel(2, 7, "X", 0, "none"), Duel(17, 8, "G", 9, "H"), Duel(3, 5, "C2", 6, "D2")}));
  EXPECT_EQ(Text("1000043/3"), "挑战场1\nA vs B\nC2 vs D2\n挑战场2\nE vs F");
  EXPECT_EQ(Text("1000043/4"), "\r\n我\r\n官职：正三品车骑将军\r\n荣誉：321");
  Packet(Reply<SWarFieldDuel>(20, {}));
  EXPECT_EQ(Text("1000043/3"), "");
}

TEST_F(WarFieldTest, StateMarksShowWaitingAndFighting) {
  // Seats come first because the marks are found by matching holder ids. Holder 5 has no opponent
  // and waits; holder 6 appears both alone and against 99, and fighting wins; holder 7 appears in
  // no record. Seat 3 is vacant with id 0, and the state record with two zero ids must not match
  // it.
  Packet(Reply<SWarFieldSeat>(19, {Seat(18, 5, "甲"), Seat(17, 6, "乙"), Seat(17, 7, "丙"), Seat(17, 0, "")}));
  Packet(Reply<SWarFieldDuel>(
      21, {Duel(1, 5, "甲", 0, ""), Duel(2, 6, "乙", 0, ""), Duel(3, 6, "乙", 99, "外"), Duel(4, 0, "", 0, "")}));
  EXPECT_TRUE(At("1000043/300")->IsVisible()) << "seat 0 waits";
  EXPECT_FALSE(At("1000043/200")->IsVisible());
  EXPECT_TRUE(At("1000043/201")->IsVisible()) << "an id in both sets fights";
  EXPECT_FALSE(At("1000043/301")->IsVisible());
  for (int seat : {2, 3})
    EXPECT_FALSE(At("1000043/" + std::to_string(200 + seat))->IsVisible() ||
                 At("1000043/" + std::to_string(300 + seat))->IsVisible())
        << "seat " << seat << ": no mark, the vacant one never waiting for id 0";
}

TEST_F(WarFieldTest, TooltipTellsTheHolder) {
  Packet(Reply<SWarFieldSeat>(19, {Seat(16, 5, "甲", 3, 1, 12)}));
  XToolTip* tip = Desktop()->GetSysToolTip();
  // The system tooltip is shared, so it is emptied first; text left over from something else can't
  // then pass for this seat's. Seat 4 is the first seat of rank 16.
  tip->SetText("");
  Click("1000043/104");
  EXPECT_EQ(tip->GetShownText(), "名字：甲\r\n职业：幻师\r\n等级：进阶12级\r\n官职：正二品骠骑将军");
}

TEST_F(WarFieldTest, ChallengeAsksThenCallsAndRefreshesFiveSecondsLater) {
  Packet(Reply<SWarFieldSeat>(19, {Seat(17, 6, "乙")}));
  Click("1000043/101");
  EXPECT_EQ(LastQuestion(), "从一品建威将军，您确定要对[乙]发起挑战吗？");
  // Answered through the box's buttons themselves: a click's release would land on the
  // seat beneath the box and ask again, and every question asked waits for its answer.
  Press(2);
  EXPECT_TRUE(Records("script").empty());
  EXPECT_TRUE(Records("timer").empty());

  // Seat 25 is vacant, so the question leaves out the name in brackets and the script call below
  // carries holder id 0.
  Click("1000043/125");
  EXPECT_EQ(LastQuestion(), "从三品游击将军，您确定要发起挑战吗？");
  Press(1);
  // Argument 1 is the seat index and argument 2 the holder id. The script call and the timer start
  // together, on acceptance.
  EXPECT_EQ(Records("script"), std::vector<std::string>{"TJ_WarField_OnChallenge?1=25&2=0"});
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"set 0 5000 CWarFieldWnd::OnTimer0"});
  // The refresh asks for seats (12) and states (14) but not for the bout list (13), unlike the
  // three requests made on showing. A second interval passes to prove that the timer does not
  // repeat.
  m_host->m_timers.Advance(5000);
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"21.12 15000c00", "21.14 15000e00"}));
  m_host->m_timers.Advance(5000);
  EXPECT_EQ(Records("sent").size(), 2u) << "once";
}

// Going, the window kills timer 0 and then removes its packet listener, whether or not
// a refresh is pending.
TEST_F(WarFieldTest, DestroyedItKillsTheRefreshThenLeavesThePacketHub) {
  m_vaskel->DestroyWnd(1000043);
  m_wnd = nullptr;
  // The two kinds are gathered in one pass over the trace because their order against each other
  // is what counts; Records() filters by one kind and would lose it.
  std::vector<std::string> undone;
  for (const TraceRecord& r : m_host->m_trace.Records())
    if (r.kind == "timer" || r.kind == "packethub") undone.push_back(r.kind + " " + r.text);
  EXPECT_EQ(undone, (std::vector<std::string>{"timer kill 0", "packethub remove 21 0"}));
}

// The question does not belong to the window: answered after the window went, it still
// challenges for the seat it named, and only the refresh, which needs the window, is left out.
TEST_F(WarFieldTest, ChallengeAnsweredAfterTheWindowWentStillChallenges) {
  // Rank 13 fills the bottom row from its first place, seat 19, so this record belongs to the
  // button clicked below.
  Packet(Reply<SWarFieldSeat>(19, {Seat(13, 6, "乙")}));
  // A first question cancelled, as the test above begins: only then is the box on screen
  // with the one that follows.
  Click("1000043/119");  // a seat of the bottom row, clear of the box
  Press(2);
  Click("1000043/119");
  ASSERT_EQ(LastQuestion(), "从三品游击将军，您确定要对[乙]发起挑战吗？");
  m_vaskel->DestroyWnd(1000043);
  m_wnd = nullptr;
  // Clearing the trace here drops what the destruction recorded, notably the killing of timer 0,
  // so an empty timer trace at the end means that no refresh was started.
  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->IsWndVisible(10), 1) << "the question stays asked";
  Press(1);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"TJ_WarField_OnChallenge?1=19&2=6"});
  EXPECT_TRUE(Records("timer").empty());
}

// The question hands the message box the seat index and the holder id as its two values.
TEST_F(WarFieldTest, ChallengeQuestionCarriesTheSeatAndItsHolder) {
  // Stands in for the message box and keeps the request it is given. The struct is copied during
  // the event, as the pointer belongs to the sender, and the size is checked first so that a
  // different payload is never read as a request.
  struct BoxProbe : CEventGeneralWnd {
    int OnEvent(int eventId, int p1, int p2) override {
      if (eventId == MSGBOX_EVENT_REQUEST && p2 == int(sizeof asked))
        memcpy(&asked, reinterpret_cast<const void*>(intptr_t(p1)), sizeof asked);
      return 1;
    }
    SMsgBoxRequest asked{};
  };
  // The real box has to go before the probe takes its id, so that a request sent to window 10
  // reaches the probe. The probe is then handed to the desktop as a child and not deleted here.
  m_vaskel->DestroyWnd(10);
  auto* box = new BoxProbe();
  box->SetID(10);
  box->SetParent(Desktop());
  Desktop()->AddWindow(box);
  Packet(Reply<SWarFieldSeat>(19, {Seat(17, 6, "乙"), Seat(17, 9, "丙")}));
  Click("1000043/102");
  EXPECT_EQ(box->asked.param, 2);
  EXPECT_EQ(box->asked.checked, 9);
  EXPECT_EQ(box->asked.tag, 0);
  EXPECT_STREQ(box->asked.checkText, "");
}

// ---- the stronghold panel ------------------------------------------------------------------

SPowerRecord PowerRecord(int city, int occupied, int signUps, const char* holder) {
  // An occupied city gets ruler id 7 and the ruler name 首领, the identity that the test of the
  // action buttons gives its player; a free city gets ruler id 0. The second name is fixed too,
  // hence "龙门(二 首领)" on the panel.
  SPowerRecord r{};
  r.number = u8(city);
  r.occupied = u8(occupied);
  r.signUpCount = u16(signUps);
  r.rulerId = occupied ? 7 : 0;
  snprintf(r.holderName, sizeof r.holderName, "%s", holder);
  snprintf(r.secondName, sizeof r.secondName, "二");
  snprintf(r.rulerName, sizeof r.rulerName, "首领");
  return r;
}

SPowerClan Clan(u32 id, const char* name) {
  // The id decides whether there is a clan at all: with id 0 the panel writes 无 even though a name
  // is filled in.
  SPowerClan c{};
  c.clanId = id;
  snprintf(c.firstName, sizeof c.firstName, "%s", name);
  snprintf(c.secondName, sizeof c.secondName, "乙");
  snprintf(c.leaderName, sizeof c.leaderName, "丙");
  return c;
}

class PowerPointTest : public WarTest {
 protected:
  void SetUp() override {
    WarTest::SetUp();
    // City 4's texts are set before the window exists, so they are there from its creation on.
    Set("territory", "4 青州 text=次文 desc=描述");
    m_panel = Make<CPowerPointWnd>(1000033);
    ASSERT_NE(m_panel, nullptr);
  }
  // Unlike the list replies there is no count: the single record follows the sub id directly, at
  // byte 2.
  void Record(const SPowerRecord& r) {
    Bytes b;
    Append(b, u16(16));
    Append(b, r);
    Packet(b);
  }
  void Battle(int city, int mode, const SPowerClan& a, const SPowerClan& c) {
    // The packet is laid out by hand: sub id at 0, city at 6, mode at 8 and the clans at 19 and
    // 123. That leaves 104 bytes for each clan, and the second ends exactly at 123 + 104 = 227.
    Bytes b(227, 0);
    b[0] = 17;
    b[6] = u8(city);
    b[8] = u8(mode);
    memcpy(b.data() + 19, &a, sizeof a);
    memcpy(b.data() + 123, &c, sizeof c);
    Packet(b);
  }
  CPowerPointWnd* m_panel = nullptr;
};

TEST_F(PowerPointTest, RecordReplyStoresAndShowsTheCity) {
  ResetPowerRecords();  // the power map's table
  Record(PowerRecord(4, 0, 0, "x"));
  EXPECT_TRUE(m_panel->IsVisible());
  // The table is indexed by city number minus one, so city 4 lies at index 3. It has to be set up
  // beforehand for the record to have a place.
  EXPECT_EQ(g_PowerRecords[3].number, 4) << "the panel keeps the record it shows";
  EXPECT_EQ(Text("1000033/4"), "青州");
  EXPECT_EQ(Text("1000033/5"), "次文");
  EXPECT_EQ(Text("1000033/6"), "描述");
  EXPECT_EQ(Text("1000033/7"), "青州占领者:");
  EXPECT_EQ(Text("1000033/8"), "无") << "held flag 0";
  EXPECT_EQ(Text("1000033/9"), "报名氏族数:");
  EXPECT_EQ(Text("1000033/10"), "无") << "no clan signed up";
  EXPECT_FALSE(At("1000033/16")->IsVisible());

  Record(PowerRecord(4, 1, 3, "龙门"));
  EXPECT_EQ(Text("1000033/8"), "龙门(二 首领)");
  EXPECT_EQ(Text("1000033/10"), "3");
  EXPECT_EQ(Text("1000033/11"), "");

  // 110 bytes can't hold the sub id and a whole record. The call still returns 1, so the drop
  // shows only in the text that stays "3".
  Bytes shortRecord(110, 0);
  shortRecord[0] = 16;
  shortRecord[2] = 4;
  EXPECT_EQ(m_panel->OnPacket(reinterpret_cast<const u16*>(shortRecord.data()), 110), 1);
  EXPECT_EQ(Text("1000033/10"), "3") << "a short reply is dropped";
}

TEST_F(PowerPointTest, BattleViewShowsBothClansByAttackerMode) {
  // In mode 0 both clans are listed as attackers, in texts 10 and 11, and the first also as the
  // holder in text 8. In mode 1 the second clan alone attacks, so text 11 is emptied.
  Battle(4, 0, Clan(1, "甲"), Clan(0, "空"));
  EXPECT_TRUE(m_panel->IsVisible());
  EXPECT_EQ(Text("1000033/8"), "甲(乙 丙)");
  EXPECT_EQ(Text("1000033/9"), "当前攻打氏族:");
  EXPECT_EQ(Text("1000033/10"), "甲(乙 丙)");
  EXPECT_EQ(Text("1000033/11"), "无") << "clan id 0";
  EXPECT_TRUE(At("1000033/17")->IsVisible());
  EXPECT_EQ(Text("1000033/17"), "无");
  Battle(4, 1, Clan(1, "甲"), Clan(2, "丁"));
  EXPECT_EQ(Text("1000033/10"), "丁(乙 丙)");
  EXPECT_EQ(Text("1000033/11"), "");
}

TEST_F(PowerPointTest, EventBeyondTheTableChangesOnlyTheCityTexts) {
  // A marker text: if the panel wrote anything from a record that is not there, it would be
  // replaced.
  At("1000033/8")->SetWindowTextA("旧");
  m_vaskel->SendEvent(1000033, 17, 0, 4);  // no power map: an empty table
  EXPECT_EQ(Text("1000033/4"), "青州");
  EXPECT_EQ(Text("1000033/8"), "旧");
  EXPECT_EQ(m_panel->GetCity(), 4);
}

TEST_F(PowerPointTest, ActionsSendTheLastCityAndFollowTheLedCity) {
  ResetPowerRecords();
  // The player gets the number and the name of the ruler in PowerRecord, so the occupied city 4
  // counts as led by this player and shows buttons 12 and 15. The free city 5 below has ruler id 0
  // and hides them.
  m_host->m_gameData.m_characterNumber = 7;
  m_host->m_gameData.m_playerName = "首领";
  Set("power.flags", "0 0 op12=1");
  Record(PowerRecord(4, 1, 0, "龙门"));
  EXPECT_TRUE(At("1000033/12")->IsVisible());
  EXPECT_TRUE(At("1000033/15")->IsVisible());
  // Hiding and showing again must not lose the city: the click afterwards still sends city 4,
  // together with the pressed button's id, 13.
  m_vaskel->ShowWnd(1000033, 0);
  m_vaskel->ShowWnd(1000033, 5);
  Click("1000033/13");
  EXPECT_EQ(Records("script"), std::vector<std::string>{"KDN_PowerPoint_Click_Handle?11=4&12=13"});

  Record(PowerRecord(5, 0, 0, ""));
  EXPECT_FALSE(At("1000033/12")->IsVisible());
  EXPECT_FALSE(At("1000033/15")->IsVisible());
  EXPECT_TRUE(At("1000033/13")->IsVisible() && At("1000033/14")->IsVisible()) << "never hidden";
}

// ---- the war reports ---------------------------------------------------------------------

class WarReportTest : public WarTest {
 protected:
  void SetUp() override {
    WarTest::SetUp();
    m_forecast = Make<CWarReportForecastWnd>(1001);
    m_sure = Make<CWarReportForecastSureWnd>(1002);
    m_result = Make<CWarReportResultWnd>(1003);
    ASSERT_TRUE(m_forecast && m_sure && m_result);
    m_vaskel->ShowWnd(1001, 5);
    // Event 1 gives the forecast its group; the 7 comes back later as the choice's group and in
    // the title 第7组.
    m_vaskel->SendEvent(1001, 1, 7, 0);
  }
  // Army n's tick box has the id 2n + 1, so army 6 is box 13 and army 36 is box 73.
  void Tick(int army) { Click("1001/" + std::to_string(2 * army + 1)); }
  // Fills in the form and confirms it. Outcomes count from 1 while their buttons count from 0.
  // Outcome 0 leaves none chosen and a null count leaves the input untouched, which is how the
  // missing-input cases are made.
  void Pick(std::initializer_list<int> armies, int outcome, const char* count) {
    for (int a : armies) Tick(a);
    if (outcome > 0) Click("1001/75/" + std::to_string(outcome - 1));
    if (count) Type("1001/76", count);
    Click("1001/77");
  }
  // The pick and the result windows listen to this same action. The first byte group of the body
  // tells them apart by kind: 13 for a pick, 14 for a result.
  void Server(const Bytes& body) { m_host->m_registry.DeliverAction(0x106B, body); }
  CWarReportForecastWnd* m_forecast = nullptr;
  CWarReportForecastSureWnd* m_sure = nullptr;
  CWarReportResultWnd* m_result = nullptr;
};

// Each event 1 registers again, whatever is registered already; each hide unregisters.
TEST_F(WarReportTest, ThePickAndTheResultListenOnEveryOpenAndStopOnEveryHide) {
  for (auto [id, tag] : {std::pair{1002, "CWarReportForecastSureWnd::RegisterMsg"},
                         std::pair{1003, "CWarReportResultWnd::RegisterMsg"}}) {
    SCOPED_TRACE(id);
    m_host->m_trace.Clear();
    // A hide event before any event 1 still records an unregister, so the window does not track
    // whether it is listening.
    m_vaskel->SendEvent(id, 99, 0, 0);
    m_vaskel->SendEvent(id, 1, 0, 0);
    m_vaskel->SendEvent(id, 1, 0, 0);
    m_vaskel->SendEvent(id, 99, 0, 0);
    const std::string reg = std::string("register action 0x106B 3 gamedata ") + tag;
    EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister action 0x106B 3 gamedata", reg, reg,
                                                              "unregister action 0x106B 3 gamedata"}));
  }
}

TEST_F(WarReportTest, ForecastChecksItsInputInOrder) {
  struct {
    std::initializer_list<int> armies;
    int outcome;
    const char* count;
    const char* refusal;
  } cases[] = {
      {{1, 2, 3, 4}, 1, "5", "请选择五路大军"},
      {{1, 2, 3, 4, 5}, 1, nullptr, "请输入需要资助的次数"},
      {{1, 2, 3, 4, 5}, 1, "0100", "输入需要资助的次数不在范围内"},
      {{1, 2, 3, 4, 5}, 0, "5", "请选择战场缴获成果"},
      {{1, 2, 3, 4, 5}, 2, "101", "资助次数不在范围内"},
      {{1, 2, 3, 4, 5}, 2, "0", "资助次数不在范围内"},
  };
  for (const auto& c : cases) {
    // Hiding and showing empties the form between cases. Ticks left standing would be switched off
    // by the next case's clicks and change the number of armies chosen.
    m_vaskel->ShowWnd(1001, 0);
    m_vaskel->ShowWnd(1001, 5);
    m_host->m_trace.Clear();
    Pick(c.armies, c.outcome, c.count);
    EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{c.refusal}) << c.refusal;
    EXPECT_FALSE(m_sure->IsVisible());
  }
  // The lowest count goes through.
  m_vaskel->ShowWnd(1001, 0);
  m_vaskel->ShowWnd(1001, 5);
  m_host->m_trace.Clear();
  Pick({1, 2, 3, 4, 5}, 1, "1");
  EXPECT_TRUE(Records("sysmsg").empty());
  ASSERT_TRUE(m_sure->IsVisible());
  EXPECT_EQ(m_sure->GetChoice().count, 1);
}

TEST_F(WarReportTest, ASixthArmyStaysClearAndTheCountOf100IsSent) {
  // The armies are kept in the order they were ticked, not by number: 36 comes first in the
  // choice, in the names and in the bytes sent. The cost is ten per sponsorship, so 100 times
  // gives 1000.
  Pick({36, 2, 3, 4, 5, 6}, 3, "100");
  EXPECT_FALSE(At("1001/13")->IsChecked()) << "the sixth box";
  EXPECT_TRUE(Records("sysmsg").empty());
  EXPECT_FALSE(m_forecast->IsVisible());
  ASSERT_TRUE(m_sure->IsVisible());
  const SWarReportChoice& c = m_sure->GetChoice();
  EXPECT_EQ(std::vector<int>(c.army, c.army + 5), (std::vector<int>{36, 2, 3, 4, 5}));
  EXPECT_EQ(c.group, 7);
  EXPECT_EQ(Text("1002/0"), "第7组澜垣军报");
  EXPECT_EQ(Text("1002/2"), "神瑞军，红羽军，静水军，虎啸军，忘忧军");
  EXPECT_EQ(Text("1002/4"), "略有斩获");
  EXPECT_EQ(Text("1002/6"), "100次");
  EXPECT_EQ(Text("1002/7"), "该组结果你资助了100次，总过需要耗费1000个伏鬼珠");

  m_host->m_trace.Clear();
  Click("1002/8");
  // {5, 5, 4203}, then kind 7, the mall version, group 0, the armies, the outcome, the count.
  const u32 version = u32(g_TradeCityData.GetScriptVersion());
  char v[9];
  snprintf(v, sizeof v, "%02x%02x%02x%02x", version & 0xFF, (version >> 8) & 0xFF, (version >> 16) & 0xFF,
           version >> 24);
  EXPECT_EQ(Records("sent"),
            std::vector<std::string>{"5.5 050005006b1007000000" + std::string(v) + "00000000240203040503000064000000"});
  EXPECT_FALSE(m_sure->IsVisible());
}

TEST_F(WarReportTest, ServerPickIsShownUpToGroup20AfterEventOne) {
  auto pick = [](u32 group) {
    SWarReportSponsor s{};
    s.kind = 13;
    s.group = group;
    const u8 armies[5] = {1, 2, 3, 4, 36};
    memcpy(s.army, armies, 5);
    s.outcome = 1;
    s.count = 3;
    Bytes b;
    Append(b, s);
    return b;
  };
  // The same valid pick is sent before and after listening begins, so its first failure to show
  // can come from nothing but the missing registration. Group 21 fails in between although the
  // window listens by then.
  Server(pick(20));
  EXPECT_FALSE(m_sure->IsVisible()) << "not listening before event 1";
  m_vaskel->SendEvent(1002, 1, 0, 0);
  Server(pick(21));
  EXPECT_FALSE(m_sure->IsVisible());
  Server(pick(20));
  ASSERT_TRUE(m_sure->IsVisible());
  EXPECT_EQ(Text("1002/0"), "第20组澜垣军报");
  EXPECT_EQ(Text("1002/2"), "冰破军，红羽军，静水军，虎啸军，神瑞军");
  EXPECT_EQ(Text("1002/7"), "该组结果你资助了3次，总过需要耗费30个伏鬼珠");
}

// The pick is checked field by field as it is shown: an army beyond the first outside
// 1 to 36, an outcome outside 1 to 3 or a count outside 1 to 100 is refused and hides it.
TEST_F(WarReportTest, ServerPickOutsideItsRangesIsRefusedAndHidden) {
  const struct {
    u8 armies[5];
    u8 outcome;
    i32 count;
    const char* refusal;  // null: shown
    const char* armiesText;
  } cases[] = {
      {{1, 2, 3, 4, 36}, 1, 1, nullptr, "冰破军，红羽军，静水军，虎啸军，神瑞军"},
      {{0, 2, 3, 4, 5}, 3, 100, nullptr, "，红羽军，静水军，虎啸军，忘忧军"},
      {{37, 2, 3, 4, 5}, 1, 5, nullptr, "，红羽军，静水军，虎啸军，忘忧军"},
      {{1, 2, 37, 4, 5}, 1, 5, "请选择五路大军", nullptr},
      {{1, 2, 3, 4, 0}, 1, 5, "请选择五路大军", nullptr},
      {{1, 2, 3, 4, 5}, 0, 5, "请选择战场缴获成果", nullptr},
      {{1, 2, 3, 4, 5}, 4, 5, "请选择战场缴获成果", nullptr},
      {{1, 2, 3, 4, 5}, 1, 0, "资助次数不在范围内", nullptr},
      {{1, 2, 3, 4, 5}, 1, 101, "资助次数不在范围内", nullptr},
  };
  m_vaskel->SendEvent(1002, 1, 0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.refusal ? c.refusal : "shown") + " " + std::to_string(c.count));
    SWarReportSponsor s{};
    s.kind = 13;
    s.group = 3;
    memcpy(s.army, c.armies, 5);
    s.outcome = c.outcome;
    s.count = c.count;
    Bytes b;
    Append(b, s);
    // SetVisible hides the window without ending its listening, so the single event 1 above serves
    // all cases. It also makes sure that a visible window was shown by this very pick.
    m_sure->SetVisible(FALSE);
    m_host->m_trace.Clear();
    Server(b);
    EXPECT_EQ(m_sure->IsVisible() != 0, c.refusal == nullptr);
    EXPECT_EQ(Records("sysmsg"), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    if (c.armiesText) {
      EXPECT_EQ(Text("1002/2"), c.armiesText);
    }
  }
}

TEST_F(WarReportTest, ResultRowsFillTheListAfterEventOne) {
  // The rows sent and the rows declared are separate, so a reply can promise more than it carries.
  // The six numbers run from -1 to 4, to show the sign survives, and the reward exceeds a signed
  // 32-bit value: printed as signed it would read -294967296.
  auto result = [](int rows, int declared) {
    SWarReportResultHead h{};
    h.kind = 14;
    for (int i = 0; i < 6; ++i) h.winners[i] = i + 1;
    h.date = 20261228;
    h.rows = declared;
    Bytes b;
    Append(b, h);
    for (int i = 0; i < rows; ++i) {
      SWarReportResultRow r{};
      for (int c = 0; c < 6; ++c) r.numbers[c] = int16_t(c - 1);
      snprintf(r.second, sizeof r.second, "服%d", i);
      snprintf(r.first, sizeof r.first, "玩家%d", i);
      r.reward = 4000000000u;
      Append(b, r);
    }
    return b;
  };
  m_vaskel->SendEvent(1003, 1, 0, 0);
  Server(result(2, 3));
  EXPECT_FALSE(m_result->IsVisible()) << "fewer rows than declared";
  Server(result(2, 2));
  ASSERT_TRUE(m_result->IsVisible());
  auto* list = dynamic_cast<CListCtrl*>(At("1003/1"));
  ASSERT_EQ(list->GetItemCount(), 2);
  // The player's name is column 0 although the row's second field is filled first here; the six
  // numbers take columns 2 to 7 and the reward column 8.
  EXPECT_STREQ(list->GetItemText(1, 0), "玩家1");
  EXPECT_STREQ(list->GetItemText(1, 1), "服1");
  EXPECT_STREQ(list->GetItemText(1, 2), "-1");
  EXPECT_STREQ(list->GetItemText(1, 7), "4");
  EXPECT_STREQ(list->GetItemText(1, 8), "4000000000伏鬼珠");
  EXPECT_EQ(Text("1003/8"), "获奖人数：1人");
  EXPECT_EQ(Text("1003/13"), "获奖人数：6人");
  EXPECT_EQ(Text("1003/0"), "2026年12月28日21点的澜垣军报获奖名次记录(只显示获得奖励最多的前50名玩家)：");

  // This hide ends the listening, so the one-row reply is ignored and the list keeps its two rows.
  m_vaskel->ShowWnd(1003, 0);
  Server(result(1, 1));
  EXPECT_FALSE(m_result->IsVisible()) << "hidden, it listens again only after event 1";
  EXPECT_EQ(list->GetItemCount(), 2);
}

// ---- the cross-server bracket ---------------------------------------------------------------

SCSWarMatch Match(int stage, int winner, const char* a, const char* b, int date = 1205) {
  // The date is month * 100 + day, so 1205 is drawn as 12月5日, and 0 means no date line. Names are
  // copied without forcing a terminator: one that fills its field has none, and a shorter one ends
  // in the zeros set here.
  SCSWarMatch m{};
  m.stage = stage;
  m.winner = winner;
  m.date = date;
  memcpy(m.firstName, a, std::min(strlen(a), sizeof m.firstName));
  memcpy(m.secondName, b, std::min(strlen(b), sizeof m.secondName));
  snprintf(m.firstLine, sizeof m.firstLine, "一服");
  snprintf(m.secondLine, sizeof m.secondLine, "二服");
  return m;
}

// Records lines and the colour of each text besides what the recording canvas keeps.
struct LineCanvas : RecordingCanvas {
  void DrawLine(int x1, int y1, int x2, int y2, uint16_t, int, int) override {
    calls.push_back("line " + Pt(x1, y1) + "-" + Pt(x2, y2));
  }
  void DrawText(ITTFont* font, int x, int y, const char* text, int length, uint16_t colour, int flags,
                const RECT* clip) override {
    // The base class records the text first and the colour is then added to that last entry, so
    // each text must leave one record. Colours are compared as 16-bit pixel values, the form in
    // which they are drawn.
    RecordingCanvas::DrawText(font, x, y, text, length, colour, flags, clip);
    calls.back() += colour == WPixel(255, 255, 255).value ? " white" : colour == WPixel(128, 128, 128).value ? " grey" : " other";
  }
};

TEST_F(WarTest, ScheduleTakesWholeRecordsAndAsksAtMostEveryFiveMinutes) {
  auto* w = Make<CCSWarFightScheduleWnd>(1000016);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"BKW_CrossWarV4_ScrollCFun?2=9&3=0"});
  // Records are 64 bytes, and at most eight are taken at once: 512 passes, 576 is one too many, 65
  // is no whole number of records and 0 is none. The ninth record keeps the 576-byte case within
  // real memory.
  std::vector<SCSWarMatch> nine(9, Match(3, 1, "A", "B"));
  EXPECT_EQ(Event(1000016, 100, nine.data(), 512), 0) << "no kind yet";
  // Kinds 1 and 2 exist. A refused kind leaves the old one in place and asks nothing of the
  // server.
  EXPECT_EQ(m_vaskel->SendEvent(1000016, 99, 3, 0), 0);
  EXPECT_EQ(m_vaskel->SendEvent(1000016, 99, 0, 0), 0);
  for (int other : {0, 1, 98, 101}) EXPECT_EQ(m_vaskel->SendEvent(1000016, other, 2, 0), 1) << "event " << other;
  EXPECT_EQ(w->GetKind(), 0) << "only event 99 sets the kind";
  EXPECT_EQ(m_vaskel->SendEvent(1000016, 99, 2, 0), 1);
  EXPECT_EQ(Records("script").back(), "BKW_CrossWarV4_ScrollCFun?2=9&3=2");
  EXPECT_EQ(Event(1000016, 100, nine.data(), 65), 0);
  EXPECT_EQ(Event(1000016, 100, nine.data(), 576), 0);
  EXPECT_EQ(Event(1000016, 100, nine.data(), 0), 0);
  EXPECT_EQ(Event(1000016, 100, nine.data(), 512), 1);
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(1000016, 99, 2, 0);
  EXPECT_TRUE(Records("script").empty()) << "fresh data";
  // 299999, 300000 and 300001 ms after the data.
  for (const auto& [after, asks] : {std::pair{299999, false}, std::pair{300000, false}, std::pair{300001, true}}) {
    // The first step is 299999 ms and the next two are 1 ms each, so the clock reaches exactly the
    // times listed. At 300000 the data still counts as fresh; more than that is needed to ask
    // again.
    m_host->m_timers.Advance(after == 299999 ? after : 1);
    m_vaskel->SendEvent(1000016, 99, 2, 0);
    EXPECT_EQ(Records("script").size(), asks ? 1u : 0u) << after << " ms";
  }
  EXPECT_EQ(Records("script"), std::vector<std::string>{"BKW_CrossWarV4_ScrollCFun?2=9&3=2"});
  // Freshness is kept for each kind separately, so kind 1 asks at once although kind 2 has only
  // just asked.
  m_vaskel->SendEvent(1000016, 99, 1, 0);
  EXPECT_EQ(Records("script").size(), 2u) << "kind 1 has no records";
}

TEST_F(WarTest, ScheduleDrawsFirstWordsCentredAndTheWinnersPaths) {
  auto* w = Make<CCSWarFightScheduleWnd>(1000016);
  ASSERT_NE(w, nullptr);
  m_vaskel->SendEvent(1000016, 99, 1, 0);
  // 15 bytes with no terminator: the name is read within its field.
  std::vector<SCSWarMatch> m = {Match(3, 2, "AB CD", "EFGHIJKLMNOPQRS"), Match(3, 0, "Q", "R", 0)};
  ASSERT_EQ(Event(1000016, 100, m.data(), 128), 1);
  LineCanvas canvas;
  w->OnDraw(&canvas, nullptr);
  RECT r{};
  w->GetWindowRect(&r);
  const int ox = r.left + 12, oy = r.top + 40;
  ITTFont* font = w->GetFont();
  ASSERT_NE(font, nullptr);
  const int fh = font->GetHeight();
  std::string dump;
  for (const auto& c : canvas.calls) dump += c + "\n";
  auto has = [&](const std::string& call) {
    return std::find(canvas.calls.begin(), canvas.calls.end(), call) != canvas.calls.end();
  };
  // Texts are centred in boxes 80 pixels wide: one 30 wide starts 25 pixels in. The font's real
  // widths are used, so the expectation does not depend on a particular font.
  auto text = [&](const char* t, int boxX, int y, const char* colour) {
    return "text " + std::string(t) + " " + RecordingCanvas::Pt(ox + boxX + (80 - font->GetTextWidth(t, -1)) / 2, oy + y) +
           " " + colour;
  };
  auto line = [&](int x1, int y1, int x2, int y2) {
    return "line " + RecordingCanvas::Pt(ox + x1, oy + y1) + "-" + RecordingCanvas::Pt(ox + x2, oy + y2);
  };
  EXPECT_TRUE(has("bitmap " + RecordingCanvas::Pt(ox, oy))) << dump;
  EXPECT_TRUE(has(text("12月5日", 6, 366, "white"))) << dump;
  EXPECT_TRUE(has(text("12月5日", 101, 366, "white"))) << dump;
  // The lines under a date step by the font height + 4: date, name, then server. The winner's name
  // is white and the loser's grey.
  EXPECT_TRUE(has(text("AB", 6, 366 + fh + 4, "grey"))) << "the first word, centred by its width\n" << dump;
  EXPECT_TRUE(has(text("EFGHIJKLMNOPQRS", 101, 366 + fh + 4, "white"))) << dump;
  EXPECT_TRUE(has(text("一服", 6, 366 + 2 * (fh + 4), "grey"))) << dump;
  EXPECT_TRUE(has(line(43, 361, 43, 335)) && has(line(144, 361, 144, 335))) << dump;
  // The path runs across at 336 and then up the middle at 94. It is drawn as parallel lines, of
  // which 334, 336 and 337 are looked for. The loser's half, starting at 42, must be missing.
  EXPECT_TRUE(has(line(145, 336, 94, 336)) && has(line(94, 339, 94, 314))) << "the winner's path";
  EXPECT_TRUE(has(line(145, 337, 94, 337)) && has(line(145, 334, 94, 334))) << "five pixels thick";
  EXPECT_FALSE(has(line(42, 336, 94, 336))) << "not the loser's";
  // No date and no winner: names grey 7 + 4 below the top, only the first segments.
  EXPECT_TRUE(has(text("Q", 196, 366 + 11, "grey")) && has(text("R", 291, 366 + 11, "grey"))) << dump;
  EXPECT_TRUE(has(line(232, 361, 232, 335)));
  EXPECT_FALSE(has(line(231, 336, 283, 336)) || has(line(334, 336, 283, 336)));
}

// ---- the city-war results -----------------------------------------------------------------

TEST(CityWarColumns, FieldsAreRightAlignedAfterABlankAndCut) {
  // A text gets a blank in front and is padded on the left. A text longer than the column loses
  // its blank and is cut, unless cutPadded asks for the blank to stay and the padded result to be
  // cut. In the last case the third character would straddle the fifth byte, so it is dropped
  // whole.
  struct {
    const char* text;
    size_t width;
    bool cutPadded;
    const char* line;
  } cases[] = {
      {"ab", 5, false, "   ab"},
      {"abcde", 5, false, " abcde"},   // a full column still gets its blank
      {"abcdefg", 5, false, "abcde"},  // too long: cut, no blank
      {"abcde", 5, true, " abcd"},     // the padded field cut to the column
      {"甲乙丙", 5, false, "甲乙"},    // cut at a whole character
  };
  for (const auto& c : cases) {
    std::string line;
    AppendColumn(line, c.text, c.width, c.cutPadded);
    EXPECT_EQ(line, c.line) << c.text << " in " << c.width;
  }
}

template <class R>
R CityWarRecord(int kind, const char* winner) {
  R r{};
  r.head.kind = kind;
  snprintf(r.head.winner, sizeof r.head.winner, "%s", winner);
  snprintf(r.head.city, sizeof r.head.city, "洛阳");
  return r;
}

TEST_F(WarTest, CityWarWindowsBuildTheirLinesByTheirColumns) {
  auto* w231 = Make<CCityWarResultWnd>(231);
  auto* w309 = Make<CClanCityWarResultWnd>(309);
  ASSERT_TRUE(w231 && w309);
  SCityWarPlayerRow p{};
  // With no terminator, a reader that ran past the field would pull in the bytes behind it; the
  // full 17 letters in the expected line show that it stops in time.
  memcpy(p.name, "ABCDEFGHIJKLMNOPQ", 17);  // a full field without its terminator
  snprintf(p.clan, sizeof p.clan, "clan");
  snprintf(p.profession, sizeof p.profession, "战士");
  p.level = 80;
  p.kills = 12;
  p.deaths = 3;

  auto r231 = CityWarRecord<SCityWarResult>(13, "");
  r231.head.players[0] = p;
  r231.head.playerCount = 99;  // read as 20
  // The second list's rows have their own type but start with the same layout, so as many bytes
  // are copied as that row holds.
  memcpy(&r231.rows[0], &p, sizeof r231.rows[0]);
  r231.rowCount = 1;
  m_vaskel->SendEvent(231, 1, int(intptr_t(&r231)), 0);
  EXPECT_TRUE(w231->IsVisible());
  // An empty winner name gives the neutral sentence. With a name, as in the tests that follow, the
  // victory sentence is used.
  EXPECT_EQ(Text("231/9"), "        洛阳城城战以中立结束了这场战争");
  auto* players = dynamic_cast<XChat*>(At("231/0"));
  ASSERT_EQ(players->GetLineCount(), 20);
  const std::string line = players->GetRowText(0);
  // Each figure ends where its own column ends, and the last 1 is the row's place counted from
  // one. The deaths are in this first list but not in the second.
  EXPECT_EQ(line, " ABCDEFGHIJKLMNOPQ" + std::string(29, ' ') + "clan  80 战士  12   3         1");
  EXPECT_EQ(Text("231/5"), " ABCDEFGHIJKLMNOP" + std::string(25, ' ') + "clan     80   战士     12      1")
      << "the padded name loses its last byte";

  auto r309 = CityWarRecord<SClanCityWarResult>(14, "龙门");
  r309.head.players[0] = p;
  r309.head.playerCount = 1;
  snprintf(r309.clans[0].clan, sizeof r309.clans[0].clan, "龙门");
  r309.clans[0].points = 250;
  r309.clanCount = 1;
  m_vaskel->SendEvent(309, 1, int(intptr_t(&r309)), 0);
  EXPECT_EQ(Text("309/9"), "龙门氏族赢得了洛阳城城战的最终胜利,恭喜他们");
  EXPECT_EQ(Text("309/0"), " ABCDEFGHIJKLMNOPQ" + std::string(29, ' ') + "clan   80 战士   12     3     1");
  EXPECT_EQ(Text("309/5"), std::string(29, ' ') + "龙门" + std::string(18, ' ') + "250");
  EXPECT_EQ(Text("309/7"), std::string(20, ' ') + "氏族名" + std::string(24, ' ') + "积分");
}

// Counts above the lists' sizes (20 players, 10 rows of the second list) are read as
// those sizes, in both windows.
TEST_F(WarTest, CityWarRowCountsAreReadUpToTheListSizes) {
  ASSERT_TRUE(Make<CCityWarResultWnd>(231) && Make<CClanCityWarResultWnd>(309));
  // Each limit is tried one below, at and one above, then zero and a negative count. The rows
  // themselves are left blank and still make lines, so the line count follows the declared number;
  // a negative one gives none.
  const struct {
    i32 players, second;
    int playerLines, secondLines;
  } cases[] = {{19, 9, 19, 9}, {20, 10, 20, 10}, {21, 11, 20, 10}, {0, 0, 0, 0}, {-1, -1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + "/" + std::to_string(c.second));
    auto r231 = CityWarRecord<SCityWarResult>(13, "龙门");
    r231.head.playerCount = c.players;
    r231.rowCount = c.second;
    m_vaskel->SendEvent(231, 1, int(intptr_t(&r231)), 0);
    auto r309 = CityWarRecord<SClanCityWarResult>(14, "龙门");
    r309.head.playerCount = c.players;
    r309.clanCount = c.second;
    m_vaskel->SendEvent(309, 1, int(intptr_t(&r309)), 0);
    for (int id : {231, 309}) {
      EXPECT_EQ(dynamic_cast<XChat*>(At(std::to_string(id) + "/0"))->GetLineCount(), c.playerLines) << id;
      EXPECT_EQ(dynamic_cast<XChat*>(At(std::to_string(id) + "/5"))->GetLineCount(), c.secondLines) << id;
    }
  }
}

TEST_F(WarTest, CityWarLineRefusedByTheListStopsTheFill) {
  // The layout is edited while the client is stopped and takes effect on the next start. The
  // setting goes in right after the block's opening brace and limits the player list to one line.
  Stop();
  EditLayout("XChat 0 \"Players\" {", "XChat 0 \"Players\" {\n    maxline = 1");
  ASSERT_EQ(Start(), 1);
  ASSERT_NE(Make<CCityWarResultWnd>(231), nullptr);
  auto r = CityWarRecord<SCityWarResult>(13, "龙门");
  // Two players are declared so that the second one is refused by the full list. The filling then
  // ends for both lists, though the headline is written all the same.
  r.head.playerCount = 2;
  r.rowCount = 2;
  m_vaskel->SendEvent(231, 1, int(intptr_t(&r)), 0);
  EXPECT_EQ(Text("231/9"), "龙门赢得了洛阳城城战的最终胜利,恭喜他们");
  EXPECT_EQ(dynamic_cast<XChat*>(At("231/0"))->GetLineCount(), 1);
  EXPECT_EQ(dynamic_cast<XChat*>(At("231/5"))->GetLineCount(), 0) << "the second list is skipped";
  EXPECT_TRUE(HasRecord("log", "XChat::AddText, AddItem return FALSE"));
}

// ---- the nation-war panel -----------------------------------------------------------------

class NationWarTest : public WarTest {
 protected:
  void SetUp() override {
    WarTest::SetUp();
    m_wnd = Make<CNationWarInfoWnd>(1000062);
    ASSERT_NE(m_wnd, nullptr);
    m_host->m_trace.Clear();
  }
  // A negative size stands for the whole vector. An explicit 0 sends an event without data, which
  // an empty vector alone would also do. The vector is the function's own and lives until the
  // event has returned.
  int Send(int evt, std::vector<i32> v, int size = -1) {
    return Event(1000062, evt, v.data(), size < 0 ? int(v.size() * 4) : size);
  }
  // Moves the clock by exactly one countdown tick.
  void Second() { m_host->m_timers.Advance(1000); }
  std::string Shown() { return Text("1000062/0"); }
  std::string Place() {
    RECT r{};
    At("1000062/0")->GetWindowRect(&r);
    return std::to_string(r.left) + "," + std::to_string(r.top);
  }
  CNationWarInfoWnd* m_wnd = nullptr;
};

TEST_F(NationWarTest, CountdownOfThreeSecondsHidesOnTheThirdTick) {
  EXPECT_EQ(Send(101, {3}), 1);
  EXPECT_TRUE(m_wnd->IsVisible());
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"kill 0", "set 1 1000 "}))
      << "the running timer is killed first, none (0) as well";
  // The text is checked after a tick, when a second is already gone: 3 becomes 2. The third tick
  // reaches 0, so the panel hides instead of writing zero seconds, leaves its mode and kills its
  // timer.
  Second();
  EXPECT_EQ(Shown(), "\r\n请耐心等待其他玩家进入\r\n预计剩余时间：0分2秒");
  EXPECT_EQ(Place(), "465,5");
  Second();
  EXPECT_EQ(Shown(), "\r\n请耐心等待其他玩家进入\r\n预计剩余时间：0分1秒");
  Second();
  EXPECT_FALSE(m_wnd->IsVisible());
  EXPECT_EQ(m_wnd->GetMode(), 0);
  EXPECT_EQ(Records("timer").back(), "kill 1 1000 ");
}

TEST_F(NationWarTest, EachModeWritesItsText) {
  // 62 seconds drop to 61 at the first tick and are split into minutes and seconds, 1 and 1.
  Send(102, {62});
  Second();
  EXPECT_EQ(Shown(), "\r\n活动即将开始：1分1秒");
  Send(103, {10});
  Second();
  EXPECT_EQ(Shown(), "\r\n士气排行：\r\n第1名 0\r\n第2名 0\r\n第3名 0\r\n第4名 0\r\n第5名 0\r\n剩余时间：0分9秒");
  // These are the five morale values and no time. The countdown begun with 10 goes on, from 9 to
  // 8, under the new figures.
  Send(104, {50, 40, 30, 20, 10});
  Second();
  EXPECT_EQ(Shown(), "\r\n士气排行：\r\n第1名 50\r\n第2名 40\r\n第3名 30\r\n第4名 20\r\n第5名 10\r\n剩余时间：0分8秒");
  Send(108, {5});
  EXPECT_EQ(Records("timer").back(), "set 4 1000 ") << "the morale countdown replaced";
  Second();
  EXPECT_EQ(Shown(), "\r\n0分4秒后进入战斗");
  EXPECT_EQ(Place(), "402,105");
  // The first value is the time, 120 falling to 119 or 1分59秒, and the rest are pairs of a state id
  // and its head count. An id without a name leaves its count in place with no state in front.
  Send(110, {120, 10002, 33, 10010, 44});
  Second();
  EXPECT_EQ(Shown(), "\r\n秦州剩余人数：33\r\n剩余人数：44\r\n剩余时长1分59秒") << "10010 names no state";
  // These figures and the next notice are written at once, with no tick needed, and the countdown
  // mode goes back to 0.
  Send(107, {1, 2, 3, 4});
  EXPECT_EQ(m_wnd->GetMode(), 0);
  EXPECT_EQ(Shown(), "\r\n摧毁辎重车：1\r\n击杀敌国士兵：2\r\n我方剩余人数：3\r\n逃亡人口：4");
  Send(109, {20});
  EXPECT_EQ(Shown(), "\r\n战事将在20点开启");
  Send(105, {});
  EXPECT_FALSE(m_wnd->IsVisible());
}

TEST_F(NationWarTest, ShortDataIsRefused) {
  // Each list is one value short: 104 and 110 need five values and 107 needs four. The mode stays
  // 0, so nothing was half applied.
  EXPECT_EQ(Send(104, {1, 2, 3, 4}), 0);
  EXPECT_EQ(Send(107, {1, 2, 3}), 0);
  EXPECT_EQ(Send(110, {9, 1, 2, 3}), 0);
  EXPECT_EQ(m_wnd->GetMode(), 0);
  EXPECT_EQ(Send(101, {}, 0), 1);
  EXPECT_TRUE(Records("timer").empty()) << "no countdown without data";
  EXPECT_EQ(Send(111, {1}), 0);
  Set("battleteam", "龙腾");
  EXPECT_EQ(Send(106, {1, 2, 3, 4}), 1);
}

}  // namespace
