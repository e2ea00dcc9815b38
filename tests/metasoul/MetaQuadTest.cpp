// The metasoul panel (315) with its talk dialog (1000017), and another player's
// metasouls (316): the sums, the full set, the spin the server starts and its end, the
// quadrant payloads as the host hands them, the request and the answer.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "core/Utility.h"
#include "metasoul/MetaQuadWnd.h"
#include "metasoul/WndMetaSoulEquipOther.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;
using Bytes = std::vector<u8>;

void Put32(Bytes* b, i32 v) {
  const u8* p = reinterpret_cast<const u8*>(&v);
  b->insert(b->end(), p, p + 4);
}

class MetaQuadTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_vaskel->CreateWnd(WND_MSGBOX);
    Set("item", "9200 soul 1 1");
  }
  // A worn metasoul in slot cell: kind 1 martial, 2 heroic.
  void Wear(int cell, int kind, const std::string& extra = "state=2 enabled=1") {
    // Cell 11 gives 0x920000000b, the same id as 0x9200000000 + 11 in the other player's answer.
    // Properties 13 to 18 are three low and high pairs: 1 - 2 is summed for kind 1, 10 - 20 for
    // kind 2 and 100 - 200 for both, so a sum tells how many pieces of which kind were counted.
    const std::string id = StrFormat("0x92%08x", cell);
    Set("object", id + " 4 type=9200");
    Set("object.part", id + StrFormat(" metasoul prop.1=%d prop.13=1 prop.14=2 prop.15=10 prop.16=20 prop.17=100 prop.18=200 ", kind) + extra);
    Set("metasoul.cell", StrFormat("%d 9200 1 ", cell) + id);
  }
  CMetaQuadWnd* Panel() { return dynamic_cast<CMetaQuadWnd*>(m_vaskel->CreateWnd(WND_METASOUL_QUADRANT)); }
  std::string Text(const std::string& path) {
    char text[256] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  void Clear() { m_host->m_trace.Clear(); }
};

TEST_F(MetaQuadTest, ShowingSumsTheCountedMetasoulsAndTellsTheServer) {
  for (int c = 0; c < 11; ++c) Wear(c, c < 8 ? 2 : 1);
  ASSERT_NE(Panel(), nullptr);
  m_vaskel->ShowWnd(WND_METASOUL_QUADRANT, 5);
  EXPECT_EQ(Records("script"), Texts{"QN_MetaQuad_DealTalk?1=3"});
  EXPECT_EQ(Text("315/30"), "3 - 6") << "three martial";
  EXPECT_EQ(Text("315/33"), "80 - 160") << "eight heroic, magic";
  EXPECT_EQ(Text("315/34"), "1100 - 2200") << "every kind adds its resistance";
  EXPECT_EQ(Text("315/35"), "11%");
  EXPECT_FALSE(At("315/2")->IsVisible()) << "eleven: no full set";

  Wear(11, 1);
  // This event takes the address of a list of cells first and their number second; events 102 and
  // 104 take the size first and the address second.
  int changed[] = {11};
  m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 0, int(intptr_t(changed)), 1);
  EXPECT_EQ(Text("315/35"), "12%");
  EXPECT_TRUE(At("315/2")->IsVisible()) << "twelve: the full set";

  // State 1 or not enabled: the cell shows it, the sums leave it out.
  Wear(11, 1, "state=1 enabled=1");
  Wear(10, 1, "state=3 enabled=0");
  // The list names cell 11 alone, yet cell 10 has to drop out as well, so the sums must cover all
  // cells again. Ten of twelve pieces stay, and of the martial ones those in cells 8 and 9.
  m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 0, int(intptr_t(changed)), 1);
  EXPECT_EQ(Text("315/35"), "10%");
  EXPECT_EQ(Text("315/30"), "2 - 4");
  EXPECT_FALSE(At("315/2")->IsVisible());
}

TEST_F(MetaQuadTest, TrigramsOfRankedMetasoulsMarkTheirGroup) {
  Wear(8, 1, "state=2 enabled=1 prop.8=0 prop.22=0x0803");  // tier 0: no trigram
  // 0x0803 holds two trigrams, 3 in the low byte and 8 in the high one; numbered from 1, they set
  // flags 2 and 7 of the martial group.
  Wear(9, 1, "state=2 enabled=1 prop.8=1 prop.22=0x0803");
  Wear(0, 2, "state=2 enabled=1 prop.8=2 prop.22=0x0009");  // 9 is no trigram
  CMetaQuadWnd* panel = Panel();
  m_vaskel->ShowWnd(WND_METASOUL_QUADRANT, 5);
  const SMetasoulTotals& t = panel->GetTotals();
  EXPECT_EQ(std::vector<int>(t.trigrams[0], t.trigrams[0] + 8), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(std::vector<int>(t.trigrams[1], t.trigrams[1] + 8), (std::vector<int>(8, 0)));
  // Wheel A at frame 0 (position 0): mark i shows flag i.
  EXPECT_TRUE(At("315/65")->IsVisible());
  EXPECT_TRUE(At("315/70")->IsVisible());
  EXPECT_FALSE(At("315/64")->IsVisible());
}

TEST_F(MetaQuadTest, SpinTargetsStayOnTheWheels) {
  CMetaQuadWnd* panel = Panel();
  // p2 packs a * 100 + b, cut toward zero: 205 is a = 2, b = 5 and -1005 is a = -10, b = -5. With
  // k = 8 for effect 0 and k = 2 for effect 3, wheel A goes to ((a + k - 1) mod 8) * 4 and wheel B
  // to ((16 - (b + k - 1)) mod 8) * 3. The mod keeps the sign of the dividend, as C++'s % does, so
  // a target can be negative.
  const struct {
    int effect, p2, a, b;
  } cases[] = {
      {0, 101, 0, 0},    // (1 + 8 - 1) mod 8 = 0; (16 - 8) mod 8 = 0
      {3, 205, 12, 6},   // (2 + 2 - 1) * 4; ((16 - 6) mod 8) * 3
      {7, 101, 0, 0},    // an unknown effect is effect 0
      {-1, 205, 4, 12},    // effect 0 again: (2 + 7) mod 8, (16 - 12) mod 8
      {0, -1005, -12, 18},  // a = -10: (-3) mod 8 is -3; b = -5
      {0, 99, 28, -6},      // b = 99: (16 - 106) mod 8 is -2
      {0, 808, 28, 3},      // a = b = 8: (16 - 15) mod 8 is 1
      {0, 909, 0, 0},       // a = b = 9: (16 - 16) mod 8 is 0
      {0, 1010, 4, -3},     // b = 10: (16 - 17) mod 8 is -1, the first below the wheel
  };
  for (const auto& c : cases) {
    // The event itself sets the targets: no timer has run when they are read, and the panel has
    // not been shown.
    m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 101, c.effect, c.p2);
    EXPECT_EQ(panel->GetTargetA(), c.a) << c.effect << " " << c.p2;
    EXPECT_EQ(panel->GetTargetB(), c.b) << c.effect << " " << c.p2;
  }
}

TEST_F(MetaQuadTest, ASpinEndsOnTheClockAtItsTargetsAndTellsTheServer) {
  Wear(9, 1, "state=2 enabled=1 prop.8=1 prop.22=0x0803");
  CMetaQuadWnd* panel = Panel();
  m_vaskel->ShowWnd(WND_METASOUL_QUADRANT, 5);
  // Showing the panel has already sent a script; left in the trace, it would end the loop below at
  // once.
  Clear();
  m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 101, 3, 205);
  EXPECT_TRUE(At("315/8")->IsVisible()) << "draw effect 3";
  EXPECT_FALSE(At("315/5")->IsVisible());
  EXPECT_FALSE(At("315/65")->IsVisible()) << "no marks while the wheels turn";
  EXPECT_TRUE(HasRecord("timer", "set 0 500 CTaiChiMirrorWnd::ReTimer"));
  int waited = 0;
  // The script sent to the server marks the end of the spin. The limit of 60000 ms keeps a spin
  // that never ends from hanging the test; the assertion after the loop then fails.
  while (Records("script").empty() && waited < 60000) {
    Tick(100);
    waited += 100;
  }
  ASSERT_EQ(Records("script"), Texts{"QN_MetaQuad_DealTalk?1=2"});
  auto* wheelA = dynamic_cast<WndCAnimateX*>(At("315/4"));
  auto* wheelB = dynamic_cast<WndCAnimateX*>(At("315/3"));
  EXPECT_EQ(wheelA->GetCurFrame(), panel->GetTargetA());
  EXPECT_EQ(wheelB->GetCurFrame(), panel->GetTargetB());
  EXPECT_FALSE(wheelA->IsPlaying());
  // Wheel A at frame 12 is position 3: mark i shows flag (i + 3) mod 8; flags 2 and 7.
  EXPECT_TRUE(At("315/67")->IsVisible());
  // (i + 3) mod 8 is 2 for i = 7 and 7 for i = 4; mark i is child 63 + i, hence 70 and 67.
  EXPECT_TRUE(At("315/70")->IsVisible());
  EXPECT_FALSE(At("315/65")->IsVisible());
  Clear();
  Tick(5000);
  EXPECT_TRUE(Records("script").empty()) << "the timer is gone";
}

// a = -10 puts wheel A's target at frame -12: its marks stand three places on, as from
// frame 12, not five as from frame 20.
TEST_F(MetaQuadTest, ASpinBelowTheWheelPlacesTheMarksByTheTargetsAbsolutePosition) {
  Wear(9, 1, "state=2 enabled=1 prop.8=1 prop.22=0x0803");
  ASSERT_NE(Panel(), nullptr);
  m_vaskel->ShowWnd(WND_METASOUL_QUADRANT, 5);
  Clear();
  // Effect 0 turns a = -10 into (-10 + 7) mod 8 = -3, frame -12, and the marks use position 12 / 4
  // = 3. Wrapping -12 to frame 20 would give position 5 and light children 65 and 68 instead.
  m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 101, 0, -1005);
  int waited = 0;
  while (Records("script").empty() && waited < 60000) {
    Tick(100);
    waited += 100;
  }
  ASSERT_EQ(Records("script"), Texts{"QN_MetaQuad_DealTalk?1=2"}) << "the spin still ends";
  // Flags 2 and 7 of group 0 show on marks 4 and 7 (children 67 and 70).
  std::vector<int> shown;
  for (int child = 63; child <= 70; ++child)
    if (At(StrFormat("315/%d", child))->IsVisible()) shown.push_back(child);
  EXPECT_EQ(shown, (std::vector<int>{67, 70}));
}

TEST_F(MetaQuadTest, QuadrantInfoShowsPicturesAndTextsWithinThePayload) {
  Panel();
  // The payload is the picks, a length and its text, then a second length and its text, with no
  // padding. The lengths are passed apart from the strings so that a case can state a wrong one; a
  // correct one counts the ending zero, as 3 for "ok".
  auto info = [&](i32 picks, i32 len1, const std::string& t1, i32 len2, const std::string& t2) {
    Bytes b;
    Put32(&b, picks);
    Put32(&b, len1);
    b.insert(b.end(), t1.begin(), t1.end());
    Put32(&b, len2);
    b.insert(b.end(), t2.begin(), t2.end());
    m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 102, int(b.size()), int(intptr_t(b.data())));
  };
  auto picture = [&](const char* path) {
    auto* button = dynamic_cast<XButton*>(At(path));
    return std::string(CImageLoader::GetInstance()->GetPath(button->GetBitmapUp()));
  };
  // 305 is split by 100: the remainder 5 picks the picture of child 10, the quotient 3 that of
  // child 11. In the next case, 9 is no picture and falls back to 1, and the quotient 0 hides
  // child 11.
  info(305, 5, std::string("乾卦\0", 5), 3, std::string("ok\0", 3));
  EXPECT_NE(picture("315/10").find("Quadrant5.tga"), std::string::npos);
  EXPECT_NE(picture("315/11").find("Quadrant3.tga"), std::string::npos);
  EXPECT_TRUE(At("315/11")->IsVisible());
  EXPECT_EQ(Text("315/37"), "乾卦");
  EXPECT_EQ(Text("315/38"), "ok");

  info(9, 0, "", 0, "");
  EXPECT_NE(picture("315/10").find("Quadrant1.tga"), std::string::npos);
  EXPECT_FALSE(At("315/11")->IsVisible());
  EXPECT_EQ(Text("315/37"), "");

  // A negative length and one past the payload give what lies inside it, and no more.
  info(101, -4, "", 3, std::string("ab\0", 3));
  EXPECT_EQ(Text("315/37"), "");
  EXPECT_EQ(Text("315/38"), "ab");
  // Of these 15 bytes the first text takes all 7 after its length, xyz and the four zero bytes of
  // the second length, so nothing is left for the second text.
  info(101, INT_MAX, "xyz", 0, "");
  EXPECT_EQ(Text("315/37"), "xyz") << "the payload ends: the zero length word after the text ends it";
  EXPECT_EQ(Text("315/38"), "");

  // Shorter than 12 bytes: nothing changes.
  info(101, 3, std::string("hi\0", 3), 0, "");
  Bytes tiny(8, 0);
  m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 102, 8, int(intptr_t(tiny.data())));
  EXPECT_EQ(Text("315/37"), "hi");
}

TEST_F(MetaQuadTest, NumbersFallOnTheChildOfTheirKey) {
  Panel();
  auto numbers = [&](const std::vector<std::pair<i32, i32>>& entries) {
    Bytes b;
    for (auto [key, value] : entries) {
      Put32(&b, key);
      Put32(&b, value);
    }
    m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 104, int(b.size()), int(intptr_t(b.data())));
  };
  // The expected children agree with 50 + (key - 1) mod 8, the sign kept: 8 gives 57, 0 gives 49
  // and 9 comes round to 50. INT_MIN gives 49 too, provided the subtraction does not wrap; a wrap
  // to INT_MAX would give 57.
  numbers({{1, 11}, {8, 88}, {0, 5}});
  EXPECT_EQ(Text("315/50"), "11");
  EXPECT_EQ(Text("315/57"), "88");
  EXPECT_EQ(Text("315/49"), "5") << "key 0 on child 49";
  numbers({{9, 99}, {INT_MIN, 7}});
  EXPECT_EQ(Text("315/50"), "99") << "key 9 on child 50";
  EXPECT_EQ(Text("315/49"), "7");
  numbers(std::vector<std::pair<i32, i32>>(9, {2, 1}));
  EXPECT_EQ(Text("315/51"), "") << "nine entries are refused whole";
  // A size with a null address: no expectation follows, the two sends only have to return.
  m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 104, 16, 0);
  m_vaskel->SendEvent(WND_METASOUL_QUADRANT, 102, 64, 0);
}

TEST_F(MetaQuadTest, TheTalkDialogAnswersOnlyWhileThePanelIsShown) {
  Panel();
  m_vaskel->ShowWnd(WND_METASOUL_QUADRANT, 5);
  Click("315/59");
  EXPECT_EQ(Records("script"), (Texts{"QN_MetaQuad_DealTalk?1=3", "UVAT_METASOUL_MetaEvo"}));
  m_vaskel->CreateWnd(WND_METAQUAD_TALK);  // the button only shows it
  Click("315/58");
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_METAQUAD_TALK));
  Clear();
  Click("1000017/7");
  EXPECT_EQ(Records("script"), Texts{"QN_MetaQuad_DealTalk?1=1&2=2"});
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_METAQUAD_TALK));

  // Mode 0 hides the panel, and the dialog is then shown by its own id: sending the answer depends
  // on the panel being visible, closing the dialog does not.
  m_vaskel->ShowWnd(WND_METASOUL_QUADRANT, 0);
  m_vaskel->ShowWnd(WND_METAQUAD_TALK, 5);
  Clear();
  Click("1000017/5");
  EXPECT_TRUE(Records("script").empty());
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_METAQUAD_TALK)) << "closed all the same";
}

// ---- another player's metasouls (316) ----------------------------------------------------

class MetaSoulOtherTest : public MetaQuadTest {
 protected:
  void SetUp() override {
    MetaQuadTest::SetUp();
    Set("object", "0x500000001 1 name=路人");
    Set("object", "0x500000002 1 name=过客");
    m_wnd = dynamic_cast<CWndMetaSoulEquip_Other*>(m_vaskel->CreateWnd(WND_METASOUL_EQUIP_OTHER));
    ASSERT_NE(m_wnd, nullptr);
  }
  void AskId(u64 id) { m_vaskel->SendEvent(WND_METASOUL_EQUIP_OTHER, 2, int(intptr_t(&id)), 0); }
  // The body is thirteen 64-bit words, 104 bytes: the player, then at most twelve slots. A slot
  // left out keeps all bits set and counts as empty.
  void Reply(u64 player, const std::vector<u64>& slots, size_t size = 104) {
    std::vector<u64> body(13, ~u64(0));
    body[0] = player;
    for (size_t i = 0; i < slots.size(); ++i) body[i + 1] = slots[i];
    Bytes bytes(reinterpret_cast<const u8*>(body.data()), reinterpret_cast<const u8*>(body.data()) + 104);
    bytes.resize(size);
    m_host->m_registry.DeliverAction(0x108B, bytes);
  }
  CWndMetaSoulEquip_Other* m_wnd = nullptr;
};

TEST_F(MetaSoulOtherTest, AsksOncePerPlayerAndFillsTheSumsFromTheAnswer) {
  RECT r{};
  m_wnd->GetWindowRect(&r);
  EXPECT_EQ(r.left, 270);
  EXPECT_EQ(r.top, 135);
  AskId(0x500000001);
  // 8b10 is the action 0x108B low byte first, the number under which Reply delivers the answer;
  // the last eight bytes are the player's id in the same order.
  EXPECT_EQ(Records("sent"), Texts{"5.5 050005008b100100000005000000"});
  EXPECT_TRUE(m_wnd->IsVisible());
  AskId(0x500000001);
  EXPECT_EQ(Records("sent").size(), 1u) << "the same player is asked once";

  std::vector<u64> slots;
  for (int c = 0; c < 12; ++c) {
    // The objects are set up after the request but before the answer, because the totals are taken
    // from the objects whose ids the answer names.
    Wear(c, c < 8 ? 2 : 1);
    slots.push_back(0x9200000000ull + u64(c));
  }
  Reply(0x500000002, slots);
  EXPECT_EQ(m_wnd->GetTotals().count, 0) << "another player's answer changes nothing";
  Reply(0x500000001, slots, 103);
  Reply(0x500000001, slots, 105);
  EXPECT_EQ(m_wnd->GetTotals().count, 0) << "only exactly 104 bytes";
  Reply(0x500000001, slots);
  EXPECT_EQ(Text("316/29"), "12%");
  EXPECT_EQ(Text("316/24"), "4 - 8");
  EXPECT_TRUE(At("316/2")->IsVisible());
  // All bits set empties the slot. This second answer is taken although no new request went out,
  // and with eleven pieces the full-set picture goes.
  slots[3] = ~u64(0);
  Reply(0x500000001, slots);
  EXPECT_EQ(Text("316/29"), "11%");
  EXPECT_FALSE(At("316/2")->IsVisible());

  Clear();
  Click("316/30");
  EXPECT_FALSE(m_wnd->IsVisible());
  AskId(0x500000001);
  EXPECT_EQ(Records("sent").size(), 1u) << "closing forgets the player: asked again";
}

TEST_F(MetaSoulOtherTest, APlayerOutOfSightOrNoIdIsNotAsked) {
  AskId(0x500000009);
  EXPECT_EQ(Records("msgbox"), Texts{"目标人物不在视野内!"});
  EXPECT_TRUE(Records("sent").empty());
  // Both events carry a null address in place of an id; neither may send a request or show the
  // window.
  m_vaskel->SendEvent(WND_METASOUL_EQUIP_OTHER, 2, 0, 0);
  m_vaskel->SendEvent(WND_METASOUL_EQUIP_OTHER, 1, 0, 0);
  EXPECT_TRUE(Records("sent").empty());
  EXPECT_FALSE(m_wnd->IsVisible());
}

}  // namespace
