// The family map as the host sees it: the NPC markers of the shipped table, the holder
// answers and their sizes, answers for the helper plug-in, and hiding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "maps/FamilyMapWnd.h"
#include "tests/support/ModuleFixture.h"
#include "platform/orlith/XToolTip.h"

namespace {

struct SFamily final : IFamilyData {
  u32 GetFamilyId() override { return 5; }
  const char* GetName() override { return "Ours"; }
  int ShowOnNamePlate() override { return 1; }
};

// One holder record: name, holder family id, NPC id.
void AddHolder(std::vector<u8>* packet, const char* name, i32 familyId, u32 npcId) {
  size_t at = packet->size();
  packet->resize(at + 44);
  strncpy(reinterpret_cast<char*>(packet->data() + at), name, 32);
  memcpy(packet->data() + at + 32, &familyId, 4);
  memcpy(packet->data() + at + 36, &npcId, 4);
}

std::vector<u8> Answer(u32 replyFlag, u32 count) {
  std::vector<u8> p(16);
  p[0] = 63;
  memcpy(&p[8], &replyFlag, 4);
  memcpy(&p[12], &count, 4);
  return p;
}

class FamilyMapTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    std::string error;
    ASSERT_TRUE(m_host->SetState("client.type", "1", &error)) << error;
    m_host->m_gameData.m_services[DATA_FAMILY] = &m_family;
    ASSERT_NE(At("236/0"), nullptr);
  }
  void TearDown() override {
    m_host->m_gameData.m_services.erase(DATA_FAMILY);
    ModuleTest::TearDown();
  }
  void Deliver(const std::vector<u8>& packet) { m_host->m_packetHub.DeliverPacket(12, packet); }
  // The tooltip over a point of the homestead picture ("" when it is hidden).
  std::string TipAt(int x, int y) {
    m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    XToolTip* tip = Desktop()->GetSysToolTip();
    return tip->IsVisible() ? tip->GetText() : "";
  }
  SFamily m_family;
};

}  // namespace

// The shipped table: NPC 1 "家族管家" at (200, 150), NPC 2 "家族仓库" at (420, 260),
// NPC 3 "家族铁匠" at (610, 380), and NPC 41 "家族祭坛" at (300, 450), which only an
// answer places.
TEST_F(FamilyMapTest, HolderAnswersTurnTheMarkersOfTheirNpcs) {
  std::vector<u8> answer = Answer(0, 3);
  AddHolder(&answer, "Ours", 5, 1);
  AddHolder(&answer, "Nobody", 0, 2);
  AddHolder(&answer, "Theirs", 9, 3);
  Deliver(answer);
  EXPECT_TRUE(At("236")->IsVisible());
  EXPECT_EQ(TipAt(200, 150), "[:255,255,000,c][家族管家]\r\nOurs");
  EXPECT_EQ(TipAt(420, 260), "[:255,255,000,c][家族仓库]\r\nNobody");
  EXPECT_EQ(TipAt(610, 380), "[:255,255,000,c][家族铁匠]\r\nTheirs");
  EXPECT_EQ(TipAt(100, 500), "");
}

TEST_F(FamilyMapTest, ALongNameEndsOnAWholeCharacterInItsMarker) {
  Stop();
  std::string name = "a";
  for (int i = 0; i < 40; ++i) name += "家";
  WriteWorkFile("Data/scp/Family_NPCDF.res", "resscript \"tnzo\"\nFamilyNPC 0 \"FamilyNPC\" {\n  NPC 0 \"NPC1\" {\n"
                                            "    NPCID = 1\n    IconType = 16\n    MapID = 10\n    szDescribe = \"" +
                                                name + "\"\n    x = 200\n    y = 150\n  }\n}\n");
  ASSERT_EQ(Start(), 1);
  std::string error;
  ASSERT_TRUE(m_host->SetState("client.type", "1", &error)) << error;
  ASSERT_NE(At("236/0"), nullptr);
  std::vector<u8> answer = Answer(0, 1);
  AddHolder(&answer, "Ours", 5, 1);
  Deliver(answer);
  // The name is cut where a whole character ends, never inside one.
  EXPECT_EQ(TipAt(200, 150), "[:255,255,000,c][" + name.substr(0, 61));
}

TEST_F(FamilyMapTest, AnswersWhoseSizeDoesNotAddUpAddNothing) {
  std::vector<u8> answer = Answer(0, 1);
  AddHolder(&answer, "Ours", 5, 2);
  answer.push_back(0);
  Deliver(answer);  // one byte too many
  std::vector<u8> hostile = Answer(0, 0x05D1745E);  // 16 + 44 N is 16 + 8 in 32 bits
  hostile.resize(24);
  Deliver(hostile);
  Deliver(std::vector<u8>{63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // shorter than its count
  EXPECT_TRUE(At("236")->IsVisible()) << "the map shows all the same";
  EXPECT_EQ(TipAt(420, 260), "[:255,255,000,c][家族仓库]");
}

TEST_F(FamilyMapTest, AnswersForThePluginGoThereWithoutShowingTheMap) {
  m_vaskel->SendEvent(236, 2, 0, 0);
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"12.63 0c003f002c010000000001000000"}));
  Deliver(Answer(1, 0));
  EXPECT_FALSE(At("236")->IsVisible());
}

TEST_F(FamilyMapTest, HidingTakesTheMarkers1To40AndLeavesThoseAbove) {
  EXPECT_EQ(TipAt(300, 450), "") << "NPC 41 lies outside the keys 1 to 4";
  std::vector<u8> answer = Answer(0, 2);
  AddHolder(&answer, "Ours", 5, 1);
  AddHolder(&answer, "Ours", 5, 41);
  Deliver(answer);
  ASSERT_EQ(TipAt(300, 450), "[:255,255,000,c][家族祭坛]\r\nOurs");
  m_vaskel->ShowWnd(236, 0);
  auto* map = dynamic_cast<CFamilyMapWnd*>(At("236"));
  ASSERT_NE(map, nullptr);
  EXPECT_STREQ(map->Layer().GetToolTip(POINT{200, 150}, 10), "") << "NPC 1 went with the hide";
  EXPECT_STREQ(map->Layer().GetToolTip(POINT{300, 450}, 10), "[:255,255,000,c][家族祭坛]\r\nOurs") << "NPC 41 stays";
  m_vaskel->ShowWnd(236, 5);
  EXPECT_EQ(TipAt(200, 150), "[:255,255,000,c][家族管家]") << "the table's markers come back without holders";
}

TEST_F(FamilyMapTest, TheHoverTextHolds255BytesEndingOnAWholeCharacter) {
  // Four markers at one point: three of 79 bytes with the tag, then the fourth's tag and
  // bracket; the third's text of n bytes puts the fourth's "中" at 193 + n.
  const struct {
    size_t third;
    size_t kept;
  } kCases[] = {
      {61, 254},  // the character straddles the bound
      {60, 255},  // it ends exactly at it
      {59, 254},  // one byte before: the next one straddles
  };
  for (const auto& c : kCases) {
    Stop();
    const std::string texts[4] = {std::string(61, 'a'), std::string(61, 'b'), std::string(c.third, 'c'),
                                  "中中中"};
    std::string table = "resscript \"tnzo\"\nFamilyNPC 0 \"FamilyNPC\" {\n";
    for (int i = 0; i < 4; ++i)
      table += "  NPC " + std::to_string(i) + " \"NPC\" {\n    NPCID = " + std::to_string(i + 1) +
               "\n    IconType = 16\n    MapID = 10\n    szDescribe = \"" + texts[i] +
               "\"\n    x = 200\n    y = 150\n  }\n";
    WriteWorkFile("Data/scp/Family_NPCDF.res", table + "}\n");
    ASSERT_EQ(Start(), 1);
    std::string error;
    ASSERT_TRUE(m_host->SetState("client.type", "1", &error)) << error;
    ASSERT_NE(At("236/0"), nullptr);
    m_vaskel->ShowWnd(236, 5);
    std::string whole;
    for (const std::string& text : texts) whole += "[:255,255,000,c][" + text + "]";
    EXPECT_EQ(TipAt(200, 150), whole.substr(0, c.kept)) << c.third;
  }
}

// Destruction stops listening first and leaves the show broadcast on.
TEST_F(FamilyMapTest, DestroyingTheMapFirstStopsListening) {
  ASSERT_NE(At("236/0"), nullptr);
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(236);
  std::vector<std::string> calls;
  for (const TraceRecord& r : m_host->m_trace.Records())
    if (r.kind == "packethub" || r.kind == "showevent") calls.push_back(r.kind + " " + r.text);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "packethub remove 12 0");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "showevent off 236"), 0) << "not withdrawn";
}

TEST_F(FamilyMapTest, AListenerTheHubRefusedIsNotRemovedWhenTheMapGoes) {
  m_vaskel->DestroyWnd(236);
  for (bool refused : {true, false}) {
    m_host->m_packetHub.m_refused = refused;
    m_host->m_trace.Clear();
    ASSERT_NE(At("236/0"), nullptr);
    m_vaskel->DestroyWnd(236);
    const std::vector<std::string> calls =
        refused ? std::vector<std::string>{"add 12 0 refused"} : std::vector<std::string>{"add 12 0", "remove 12 0"};
    EXPECT_EQ(Records("packethub"), calls) << (refused ? "refused" : "taken");
  }
  m_host->m_packetHub.m_refused = false;
}
