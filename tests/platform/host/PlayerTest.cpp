// The scenario player against an in-process module: steps, records and how
// expectations match them.
#include <sstream>

#include "host/Player.h"
#include "host/Scenario.h"
#include "platform/host/Hex.h"
#include "tests/platform/host/HostFixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Plays short scenario texts through a CPlayer against CFakeModule and checks the printed records
// and the count of failed steps. Play() parses a text into steps, clears the trace, points its
// output at a local stream, runs a new player and answers what was printed. The player outlives
// the call, so a test reads Failures() or Started() from it before the next Play() replaces it.
// The host is shared by the plays of one test: its trace is cleared between them, while what a
// test registered on it beforehand is there for the play.
class PlayerTest : public HostTest {
 protected:
  // Plays the scenario text (UTF-8) and answers what was printed.
  std::string Play(const std::string& text, ProcCreateVaskelDLL create = &CFakeModule::Create) {
    std::vector<ScenarioStep> steps;
    std::string error;
    // An EXPECT, because a function that returns a value cannot use ASSERT. A text that does not
    // parse is reported with its error, and the play goes on with whatever steps were filled in.
    EXPECT_TRUE(ParseScenario(text, &steps, &error)) << error;
    std::ostringstream out;
    // The old player goes before the trace is cleared and the new stream attached, so nothing it
    // does while being destroyed can show up in the next play's output.
    player.reset();
    host.m_trace.Clear();
    host.m_trace.SetOutput(&out);
    player = std::make_unique<CPlayer>(&host, create);
    player->Play(steps);
    // The stream is local to this call. Left attached, a later record would be written to a
    // destroyed object.
    host.m_trace.SetOutput(nullptr);
    return out.str();
  }

  std::unique_ptr<CPlayer> player;
};

// Each match moves the position from which the next expectation searches. In the first play
// "second" matches, so "first" and the start message, both recorded earlier, are out of reach: two
// failures. The same records asked for in the order they were made all match.
TEST_F(PlayerTest, ExpectationsMatchRecordsInOrder) {
  std::string out = Play(
      "send 50 0 \"first\"\n"
      "send 50 0 \"second\"\n"
      "expect log second\n"
      "expect log first\n"  // came before the previous match
      "expect log [Fake]: started\n");
  EXPECT_EQ(player->Failures(), 2);
  EXPECT_THAT(out, HasSubstr("FAIL line 4: no log first after the previous match\n"));
  EXPECT_THAT(out, HasSubstr("FAIL line 5: no log [Fake]: started after the previous match\n"));

  out = Play(
      "expect log [Fake]: started\n"  // the implicit start comes first
      "send 50 0 \"first\"\n"
      "send 50 0 \"second\"\n"
      "expect log first\n"
      "expect log second\n");
  EXPECT_EQ(player->Failures(), 0) << out;
}

// The step logs "firstly". Unquoted, first matches as its beginning; quoted, "first" fails because
// it is not the whole text. With no text the kind alone decides, so a bare expect log holds and
// expect sent fails on a log record. A comment after the text is not part of it.
TEST_F(PlayerTest, QuotedTextMustBeTheWholeTextAndPlainTextItsStart) {
  struct Case {
    const char* expectation;
    bool holds;
  } cases[] = {
      {"expect log firstly", true},      {"expect log first", true},    {"expect log \"first\"", false},
      {"expect log \"firstly\"", true},  {"expect log", true},          {"expect sent first", false},
      {"expect log firstly # comment", true},
  };
  for (const Case& c : cases) {
    Play(std::string("send 50 0 \"firstly\"\n") + c.expectation + "\n");
    EXPECT_EQ(player->Failures(), c.holds ? 0 : 1) << c.expectation;
  }
}

TEST_F(PlayerTest, ExpectNoLooksAtTheLastStepOnly) {
  std::string out = Play(
      "send 50 0 \"a\"\n"
      "expect no log b\n"
      "expect no log a\n"  // fails: the last step logged it
      "send 50 5 1 1\n"
      "expect no log a\n"  // holds: an earlier step's record
      "expect no answer 3\n"
      "expect no answer\n");
  EXPECT_EQ(player->Failures(), 2) << out;
  EXPECT_THAT(out, HasSubstr("FAIL line 3: unexpected log a\n"));
  EXPECT_THAT(out, HasSubstr("FAIL line 7: unexpected answer 2\n"));
}

// Scenario and output are UTF-8, the stored record is GBK, so both ways are converted. Plain
// literals in this test are GBK and the u8 ones UTF-8; mixing them up breaks the comparisons. The
// negative expectation holds because its text is one character longer than the record, and a
// record must start with the text, not the other way round.
TEST_F(PlayerTest, TextsAreComparedAndPrintedAsGbkAndUtf8) {
  std::string out = Play(U8(u8"send 50 0 \"背包已满\"\nexpect log 背包\nexpect no log 背包已满了\n"));
  EXPECT_EQ(player->Failures(), 0) << out;
  EXPECT_THAT(out, HasSubstr(U8(u8"log 背包已满\n")));
  EXPECT_EQ(host.m_trace.At(host.m_trace.Find(0, CTrace::npos, "log", "背", false)).text, "背包已满")
      << "stored as GBK";
}

// Started() tells that the module came up at some time, not that it runs now: it is still true
// here although the play has ended and the host holds no module.
TEST_F(PlayerTest, StartsBeforeTheFirstStepAndStopsAfterTheLast) {
  std::string out = Play("send 50 5 3 4\n");
  EXPECT_TRUE(player->Started());
  EXPECT_EQ(out, "log [Fake]: started\nanswer 7\nshowevent off 1\nlog [Fake]: released\n");
  EXPECT_EQ(host.Module(), nullptr);

  out = Play("");
  EXPECT_EQ(out, "log [Fake]: started\nshowevent off 1\nlog [Fake]: released\n")
      << "an empty scenario still starts the module";

  // A start written as the first step takes the place of the implicit one, or it would fail as a
  // second start. The send after stop is the one failure; a stopped module can be started again,
  // and the play goes on to the expectation, which finds the release made by stop.
  out = Play("start\nstop\nsend 50 5 3 4\nstart\nexpect log [Fake]: released\n");
  EXPECT_EQ(player->Failures(), 1);
  EXPECT_THAT(out, HasSubstr("FAIL line 3: the module is stopped\n"));
  EXPECT_THAT(out, Not(HasSubstr("answer")));
}

TEST_F(PlayerTest, AModuleThatDoesNotStartEndsThePlay) {
  std::string out = Play("send 50 0 \"never\"\nexpect log never\n", &CFakeModule::CreateFails);
  EXPECT_FALSE(player->Started());
  EXPECT_TRUE(player->StartFailed());
  EXPECT_EQ(out, "FAIL line 1: the module did not start\n");
}

// Changes in visibility are recorded after the step's answer, by ascending id, so 10 comes before
// 60 although the message went to 60. A step that changes no window adds no such record.
TEST_F(PlayerTest, RecordsWindowsShownAndHiddenInIdOrder) {
  std::string out = Play(
      "send 60 1 10 0\n"  // shows 60 and 10
      "show 30\n"         // the player's show is ShowWnd(30, 5)
      "send 30 2 0 0\n"
      "send 50 0 \"nothing changes\"\n");
  EXPECT_EQ(out,
            "log [Fake]: started\nanswer 1\nshown 10\nshown 60\nshown 30\nanswer 1\nhidden 30\n"
            "log nothing changes\nanswer 1\nshowevent off 1\nlog [Fake]: released\n");
  // Windows still showing when the module stops do not count as hidden.
  out = Play("send 60 1 0 0\nsend 10 1 0 0\nstop\nexpect no hidden\n");
  EXPECT_EQ(player->Failures(), 0);
}

// A file record belongs to the step that wrote the file. The second send writes nothing, so the
// last line holds although the file is still there.
TEST_F(PlayerTest, RecordsFilesTheStepWrote) {
  std::string out = Play(
      "send 50 4 0 0\n"
      "expect file Data\\Scp\\GameSetting.ini\n"
      "send 50 0 \"later\"\n"
      "expect no file\n");
  EXPECT_EQ(player->Failures(), 0) << out;
}

// The raw bytes passed as x: come out as a readable record for the event of window 80, while the
// other events print quoted texts or signed numbers. A zero in place of a text prints as a bare 0.
TEST_F(PlayerTest, FiredEventsShowTextsAndCharacterRecords) {
  // The buffer starts zeroed and the numbers are little-endian, so for values below 256 setting
  // the lowest byte is enough. The name takes four bytes, two per GBK character.
  u8 slot[432] = {};
  memcpy(slot, "剑客", 4);
  slot[32] = 7;    // id
  slot[36] = 2;    // body
  slot[40] = 45;   // level
  slot[48] = 3;    // profession
  slot[428] = 1;   // banned
  std::string out = Play(
      "listen 50 0\nlisten 80 0\nlisten 60 0\n"
      "send 50 3 \"zhang\" \"secret\"\n"
      "send 50 3 \"zhang\" 0\n"
      "send 80 3 x:" + ToHex(slot, sizeof slot) + " 0\n"
      "send 60 3 5 -6\n");
  EXPECT_THAT(out, HasSubstr("fired 50:0 \"zhang\" \"secret\"\n"));
  EXPECT_THAT(out, HasSubstr("fired 50:0 \"zhang\" 0\n"));
  EXPECT_THAT(out, HasSubstr(U8(u8"fired 80:0 {name=\"剑客\" id=7 body=2 level=45 profession=3 banned=1} 0\n")));
  EXPECT_THAT(out, HasSubstr("fired 60:0 5 -6\n"));
}

TEST_F(PlayerTest, DrivesTheHostsClockRegistryAndState) {
  struct : IUpdateListener {
    std::string got;
    void OnUpdate(IUpdateEvent* e) override {
      int size;
      const char* data = static_cast<const char*>(e->GetData(&size));
      got = std::to_string(e->GetMsgId()) + ":" + std::string(data, size_t(size));
    }
  } listener;
  // Registered before the play on the shared host, so the server step finds it. Its text is kept
  // in the listener and can be checked after the module has stopped.
  host.m_registry.RegisterUpdateListener(&listener, 0x4043, 3, nullptr, "test");
  std::string out = Play(
      "tick 250\n"
      "server update 0x4043 41 42\n"
      "set player.level 30\n" +
      U8(u8"set player.name \"张三\"\n"));
  EXPECT_EQ(player->Failures(), 0) << out;
  EXPECT_EQ(host.m_timers.Now(), CStandInTimers::kStartTime + 250);
  // 0x4043 is 16451, and the hex bytes 41 42 are the letters AB.
  EXPECT_EQ(listener.got, "16451:AB");
  EXPECT_EQ(host.m_gameData.GetAttr(4), 29);
  EXPECT_EQ(host.m_gameData.m_playerName, "张三");
}

// The first expectation finds the message being posted, the second the module receiving it. Since
// matches run forward, this also shows that the posting was recorded first.
TEST_F(PlayerTest, HandsPostedMessagesBackAfterTheStep) {
  std::string out = Play("send 50 6 0 0\nexpect posted 4025 0 0\nexpect log msg 4025 0 0\n");
  EXPECT_EQ(player->Failures(), 0) << out;
}

// Each bad step must fail once, on its own line, with its own reason. For the two points outside
// the int range, window 77 starts at 2147483637, 2147483627: adding 11 to x gives 2147483648, one
// past INT_MAX, and adding 21 to y gives the same.
TEST_F(PlayerTest, StepsThatCannotBePlayedFail) {
  struct Case {
    const char* step;
    const char* why;
  } cases[] = {
      {"jump 3", "unknown step jump"},
      {"show abc", "not a number: abc"},
      {"send 50", "send needs 2 argument(s)"},
      {"key F13", "unknown key F13"},
      {"set bag.1 3", "unknown key bag.1"},
      {"server reply 1 00", "server takes update, action or notify, not reply"},
      {"packet 5 0g", "bad hex: 0g"},
      {"tick -5", "the clock runs forward only"},
      {"expect", "expect needs a kind"},
      {"click 50/3", "no window 50"},
      {"start", "the module runs already"},
      {"show 0x100000000", "number out of range: 0x100000000"},
      {"send 50 1 -2147483649", "number out of range: -2147483649"},
      {"tick 4294967296", "number out of range: 4294967296"},
      {"server update 0x10000 00", "a message id has 16 bits: 0x10000"},
      {"click 60 at 5", "at needs 2 argument(s)"},
      {"key alt+F4", "unknown modifier alt"},
      {"key A\x01", "unknown key A\\x01"},
      {"key \xe4\xb8\xad\xff", "unknown key \xe4\xb8\xad\\xff"},  // UTF-8 kept, a stray byte escaped
      {"unlisten nobody", "no listener named nobody"},
      {"client write Data\\a.txt 00", "client steps come before start"},
      {"send 50 1 outbuf", "send needs 4 argument(s)"},
      {"server update 1 from target2", "from takes gamedata, player, target or object N, not target2"},
      {"expect control", "expect needs 2 argument(s)"},
      {"click 77 at 11 0", "the point 2147483648 2147483627 lies outside the int range"},
      {"hover 77 at -2147483648 21", "the point -11 2147483648 lies outside the int range"},
      {"show 50 5", "leftover words: 5"},
      {"send 50 5 1 2 3 4", "leftover words: 3 4"},
      {"stop now", "leftover words: now"},
  };
  for (const Case& c : cases) {
    std::string out = Play(std::string("send 50 5 0 0\n") + c.step + "\n");
    EXPECT_EQ(player->Failures(), 1) << c.step;
    EXPECT_THAT(out, HasSubstr(std::string("FAIL line 2: ") + c.why + "\n")) << c.step;
  }
}

// The object id 0x100000001 is wider than 32 bits; its halves are both 1, which is why the table
// is searched with Find(1, 1).
TEST_F(PlayerTest, SetTakesTheDocumentedValuesOfSeveralWords) {
  std::string out = Play(U8(u8"set item 501 \"灵石\" 2 3 stack=10 icon=3001\n"
                            "set bag 0 501 3 0x100000001\n"
                            "set object 0x100000001 4 type=501\n"
                            "set icon 3001\n"
                            "set skill 1001 3\n"));
  EXPECT_EQ(player->Failures(), 0) << out;
  ASSERT_NE(host.m_pDataCenter, nullptr);
  EXPECT_STREQ(host.m_pDataCenter->GetItemDef(501)->name, "灵石");
  EXPECT_EQ(host.m_pDataCenter->GetItemDef(501)->maxStack, 10);
  EXPECT_NE(host.m_objects.GetObjectTable()->Find(1, 1), nullptr);
}

// Window 77 starts 10 below INT_MAX in x and 20 below it in y, so adding two opposite edges to
// find the middle would overflow an int. The low halves of the point are FFFA for x and FFF5 for
// y, with y in the upper 16 bits; as a signed int that is -655366.
TEST_F(PlayerTest, AControlAtTheEndOfTheRangeIsClickedAtItsCentre) {
  // The fake logs the message's point: x 2147483642 and y 2147483637 in 16 bits each.
  std::string out = Play("click 77\nexpect log msg 512 0 " + std::to_string(int(0xFFF5FFFA)) + "\n");
  EXPECT_EQ(player->Failures(), 0) << out;
}

TEST_F(PlayerTest, EveryLineEndEndsAStep) {
  // Saved with CR line ends the file must still fail where its expectation fails.
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::string out = Play(std::string("send 50 0 \"a\"") + end + "expect log b" + end + "expect log a" + end);
    EXPECT_EQ(player->Failures(), 1) << out;
    EXPECT_THAT(out, HasSubstr("FAIL line 2: no log b after the previous match\n")) << out;
  }
}

TEST(ScenarioTest, SplitsWordsQuotesAndComments) {
  std::vector<ScenarioStep> steps;
  std::string error;
  ASSERT_TRUE(ParseScenario("# a comment\n\n  type 50/0 \"a \\\"b\\\" \\\\ #c\"  # typed\nkey RETURN\r\n", &steps,
                            &error));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[0].verb, "type");
  ASSERT_EQ(steps[0].args.size(), 2u);
  EXPECT_EQ(steps[0].args[1].text, "a \"b\" \\ #c");
  EXPECT_TRUE(steps[0].args[1].quoted);
  // args hold the text with quotes and escapes resolved; RestFrom gives the words as they were
  // written, without the trailing comment.
  EXPECT_EQ(steps[0].RestFrom(0), "50/0 \"a \\\"b\\\" \\\\ #c\"");
  EXPECT_EQ(steps[1].args[0].text, "RETURN");
  steps.clear();
  ASSERT_TRUE(ParseScenario("client write a.txt \"1\\n2\"\n", &steps, &error));
  EXPECT_EQ(steps[0].args[2].text, "1\n2") << "\\n is a line end";
  // An open quote fails the whole parse, even after a good line, and the error names the line it
  // is on.
  EXPECT_FALSE(ParseScenario("show 1\ntype 50 \"open\n", &steps, &error));
  EXPECT_EQ(error, "line 2: unterminated quote");
}

}  // namespace
