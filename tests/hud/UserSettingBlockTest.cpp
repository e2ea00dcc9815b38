/*
 * Checks the 80-byte settings block that CUserSetting sends and applies. For sending, the store
 * asks windows 90 and 115 for their slots through the attached module and puts six header bytes
 * before the block; ParseUserSetting takes a block apart into the store, where the getters find
 * it. Byte 0 tells whether the block holds data, bytes 1 to 6 hold slot types of two bits each, 7
 * to 69 hold ids of three bytes, 70 and 71 the switches and 72 to 79 the revive settings.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hud/UserSetting.h"
#include "tests/support/HostPartFixture.h"

namespace {

// Windows 90 and 115 answer event 10 with the slots they hold.
struct BarVaskel : CNullVaskel {
  // The caller passes its buffer's address in p1 and gets the whole vector copied there, so a test
  // must not give a bar more slots than the caller has room for; the tests use 10 and 11. A result
  // of 0 means that no such bar is there.
  int SendEvent(int wndId, int eventId, int p1, int) override {
    if (eventId != 10) return 0;
    std::vector<SShortCutSlot>* bar = wndId == 90 ? main : wndId == 115 ? extra : nullptr;
    if (!bar) return 0;
    memcpy(reinterpret_cast<SShortCutSlot*>(intptr_t(p1)), bar->data(), bar->size() * sizeof(SShortCutSlot));
    return 1;
  }
  std::vector<SShortCutSlot>* main = nullptr;
  std::vector<SShortCutSlot>* extra = nullptr;
};

class UserSettingBlockTest : public HostPartTest {
 protected:
  void SetUp() override {
    HostPartTest::SetUp();
    // A failed assert in the base SetUp leaves only that function, so without this check the lines
    // below would go on with a host that may not be there.
    if (HasFatalFailure()) return;
    m_host->AttachModule(&bars);
    store.SetActorName("Hero7");
  }
  // Returns an empty vector unless exactly one packet was added, so callers check the size before
  // they index.
  std::vector<uint8_t> SentBlock() {
    size_t before = Sent().size();
    store.SendUserSetting();
    std::vector<std::vector<uint8_t>> sent = Sent();
    EXPECT_EQ(sent.size(), before + 1);
    return sent.size() == before + 1 ? sent.back() : std::vector<uint8_t>();
  }
  // Drops the six header bytes; a packet of a size other than 6 + 80 gives an empty vector.
  static std::vector<uint8_t> Block(const std::vector<uint8_t>& packet) {
    return packet.size() == 86 ? std::vector<uint8_t>(packet.begin() + 6, packet.end()) : std::vector<uint8_t>();
  }

  BarVaskel bars;
  CUserSetting store;
};

TEST_F(UserSettingBlockTest, SentBlockCarriesHeaderSlotsAndDefaults) {
  std::vector<SShortCutSlot> main(10, SShortCutSlot{-1, 0}), extra(11, SShortCutSlot{-1, 0});
  main[0] = {3, 0x01234567};  // the id travels as its low three bytes
  main[1] = {49, 7};          // goes as its low two bits, 01
  main[2] = {7, 9};           // and this one as 11
  main[9] = {2, 0x0A0B0C};
  extra[10] = {1, 0x111213};
  bars.main = &main;
  bars.extra = &extra;

  std::vector<uint8_t> packet = SentBlock();
  ASSERT_EQ(packet.size(), 86u);
  EXPECT_EQ(std::vector<uint8_t>(packet.begin(), packet.begin() + 6), (std::vector<uint8_t>{5, 0, 5, 0, 0x64, 0x10}));
  std::vector<uint8_t> b = Block(packet);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[1], 0x03 | 0x01 << 2 | 0x03 << 4) << "slot 0 type 3, slot 1 bits 01, slot 2 bits 11";
  // Four types share a byte: slot 9 falls in byte 1 + 9 / 4 = 3, shifted by 2 * (9 % 4) = 2. Slot
  // 8 beside it is empty, and its type -1 travels as 00, not as its low two bits.
  EXPECT_EQ(b[3], 0x02 << 2) << "slot 9 in the third byte's bits 2-3";
  EXPECT_EQ(b[6], 0x01 << 4) << "extra slot 10";
  // The id of main slot n starts at byte 7 + 3n, low byte first. The top byte 01 of 0x01234567 is
  // lost.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 7, b.begin() + 13), (std::vector<uint8_t>{0x67, 0x45, 0x23, 7, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 13, b.begin() + 16), (std::vector<uint8_t>{9, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 34, b.begin() + 37), (std::vector<uint8_t>{0x0C, 0x0B, 0x0A}));
  // The extra ids follow the ten main ones from byte 37, so slot 10 starts at 37 + 30 = 67.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 67, b.begin() + 70), (std::vector<uint8_t>{0x13, 0x12, 0x11}));
  EXPECT_EQ(b[70], 0x0F) << "DispActorName, DispHP, DispExtraShortCut, DispMagicLight on by default";
  EXPECT_EQ(b[71], 0x01) << "LockFire on by default";
}

TEST_F(UserSettingBlockTest, MissingBarWindowsSendEmptySlots) {
  std::vector<uint8_t> b = Block(SentBlock());
  ASSERT_EQ(b.size(), 80u);
  // 6 bytes of types and 21 ids of three bytes make the 69 zero bytes.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 1, b.begin() + 70), std::vector<uint8_t>(69, 0));
}

TEST_F(UserSettingBlockTest, AppliedBlockReachesTheStoreAndReadsBackTheSame) {
  // The layout has 30 slots but the block carries ten, so this fill shows whether the other twenty
  // survive.
  std::vector<SShortCutSlot> before(30, SShortCutSlot{1, 500});
  store.SaveShortCut(before.data(), nullptr);

  // 0xE4 is 11 10 01 00 in bits, which gives slots 0 to 3 the types 0, 1, 2 and 3. Type 0 is read
  // back as -1, an empty slot.
  uint8_t block[80] = {1, 0xE4};
  block[3] = 0x0C;  // main slot 9: type 3
  block[7 + 3] = 0x21;  // slot 1 id 0x654321
  block[7 + 4] = 0x43;
  block[7 + 5] = 0x65;
  block[7 + 27] = 0xFF;  // slot 9 id 16777215
  block[7 + 28] = 0xFF;
  block[7 + 29] = 0xFF;
  block[4] = 0x02 << 2;  // extra slot 1: type 2; slot 0 is the war soul's own
  block[37 + 3] = 9;
  block[70] = 0x50;
  block[71] = 0x81;
  block[74] = 30;
  block[75] = 45;
  block[77] = 12;
  block[78] = 2;
  block[79] = 55;
  ASSERT_EQ(store.ParseUserSetting(block, 80), 1);

  SShortCutSlot main[30];
  store.LoadShortCut(main, nullptr);
  EXPECT_EQ(main[0].type, -1);
  EXPECT_EQ(main[1].type, 1);
  EXPECT_EQ(main[1].id, 0x654321);
  EXPECT_EQ(main[2].type, 2);
  EXPECT_EQ(main[3].type, 3);
  EXPECT_EQ(main[9].type, 3);
  EXPECT_EQ(main[9].id, 16777215);
  for (int n = 10; n < 30; ++n) EXPECT_TRUE(main[n].type == 1 && main[n].id == 500) << "slot " << n << " kept";
  SShortCutSlot extra[11];
  store.LoadExtraShortCut(extra, nullptr);
  EXPECT_TRUE(extra[1].type == 2 && extra[1].id == 9);
  EXPECT_EQ(extra[2].type, -1);

  EXPECT_EQ(store.GetInt("DispActorName", 1, 1), 0);
  EXPECT_EQ(store.GetInt("DispPetShortCut", 0, 1), 1);
  EXPECT_EQ(store.GetInt("DenyRole", 0, 1), 1);
  int revive[6];
  store.GetArray("AutoRevive", revive, 6);
  EXPECT_EQ(std::vector<int>(revive, revive + 6), (std::vector<int>{0, 0, 30, 45, 0, 12}))
      << "no option record gives 0, not -1";
  int pet[2];
  store.GetArray("PetAutoRevive", pet, 2);
  EXPECT_EQ(pet[0], 60305);
  EXPECT_EQ(pet[1], 55);

  // The cached values go back as they came.
  std::vector<SShortCutSlot> shownMain(main, main + 10), shownExtra(extra, extra + 11);
  bars.main = &shownMain;
  bars.extra = &shownExtra;
  std::vector<uint8_t> b = Block(SentBlock());
  ASSERT_EQ(b.size(), 80u);
  EXPECT_EQ(extra[0].type, 49) << "the war soul's cell while no soul is out";
  std::vector<uint8_t> expected(block, block + 70);
  // 49 ends in the bits 01, so byte 4 goes out as 0x09 where 0x08 came in.
  expected[4] |= 0x01;  // and it travels as its low two bits
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 70), expected);
  EXPECT_EQ(b[70], 0x50);
  EXPECT_EQ(b[71], 0x81);
  EXPECT_EQ(b[78], 2) << "60305 is entry 2";
  EXPECT_EQ(b[79], 55);
}

// The switches go back as the server's block set them in the cache, also while no
// character is chosen; the file's own section plays no part.
TEST_F(UserSettingBlockTest, SwitchesAreSentFromTheCacheWithOrWithoutACharacter) {
  // These go to the file and contradict the blocks below; they would show in bytes 70 and 71 if
  // the file were read.
  store.SetInt("DenyTeam", 1, 0);
  store.SetInt("DispHP", 0, 0);
  for (const char* actor : {"", "Hero7"}) {
    SCOPED_TRACE(std::string("character \"") + actor + "\"");
    store.SetActorName(actor);
    uint8_t block[80] = {1};
    block[70] = 0x21;  // DispActorName, DispFightTip
    block[71] = 0x80;  // DenyRole
    ASSERT_EQ(store.ParseUserSetting(block, 80), 1);
    std::vector<uint8_t> b = Block(SentBlock());
    ASSERT_EQ(b.size(), 80u);
    EXPECT_EQ(b[70], 0x21);
    EXPECT_EQ(b[71], 0x80);
  }
}

TEST_F(UserSettingBlockTest, BlocksThatAreNotAppliedChangeNothing) {
  std::vector<SShortCutSlot> before(30, SShortCutSlot{1, 500});
  store.SaveShortCut(before.data(), nullptr);
  store.SetInt("DispHP", 1, 1);
  uint8_t absent[80] = {0, 0xFF};
  // Type bits of 11 would turn slot 0 into type 3 if this block were applied despite its short
  // length.
  uint8_t whole[80] = {1, 0xFF};
  EXPECT_EQ(store.ParseUserSetting(absent, 80), 0);
  EXPECT_EQ(store.ParseUserSetting(whole, 79), 0) << "a notice too short for the block";
  EXPECT_EQ(store.ParseUserSetting(nullptr, 80), 0);
  SShortCutSlot main[30];
  store.LoadShortCut(main, nullptr);
  EXPECT_EQ(main[0].type, 1);
  EXPECT_EQ(store.GetInt("DispHP", 7, 1), 1);
}

TEST_F(UserSettingBlockTest, PetReviveIndexOutsideTheTableIsNone) {
  for (uint8_t index : {uint8_t(0), uint8_t(4), uint8_t(255)}) {
    uint8_t block[80] = {1};
    block[78] = index;
    ASSERT_EQ(store.ParseUserSetting(block, 80), 1);
    // Filled with 7 so that the -1 is seen to come from the store.
    int pet[2] = {7, 7};
    store.GetArray("PetAutoRevive", pet, 2);
    EXPECT_EQ(pet[0], -1) << "index " << int(index);
  }
  int unknown[2] = {12345, 40};
  store.SetArray("PetAutoRevive", unknown, 2);
  EXPECT_EQ(Block(SentBlock())[78], 0) << "an item in no entry goes as index 0";
}

}  // namespace
