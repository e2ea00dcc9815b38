// The settings block the server keeps: applied from the born notice, sent back when the
// character is left.
#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "hud/UserSetting.h"

namespace {

constexpr int kBlockSize = 80;
constexpr int kMainSent = 10;
constexpr int kMainTypes = 1, kExtraTypes = 4, kMainIds = 7, kExtraIds = 37, kSwitches = 70, kAutoRevive = 72,
              kPetRevive = 78;
// The bar windows copy their slots into the buffer an event hands them.
constexpr int kEventCopySlots = 10;

struct SSwitch {
  const char* key;
  int def;  // sent while the server never gave one
};
// Bit n of byte 70 is entry n, bit n of byte 71 entry 8 + n.
constexpr SSwitch kSwitchBits[16] = {
    {"DispActorName", 1}, {"DispHP", 1},         {"DispExtraShortCut", 1}, {"DispMagicLight", 1},
    {"DispPetShortCut", 0}, {"DispFightTip", 0}, {"DenyTeam", 0},          {"DenyTrade", 0},
    {"LockFire", 1},        {"DenyPetTrade", 0}, {"DisFamilyName", 0},     {"DisTrainLv", 0},
    {"DenyEffect", 0},      {"DenyJoinFamily", 0}, {"DenyJoinClan", 0},    {"DenyRole", 0},
};
constexpr int kPetReviveItems[4] = {-1, 60302, 60305, 61158};

void DecodeSlots(const uint8_t* types, const uint8_t* ids, SShortCutSlot* out, int count) {
  for (int n = 0; n < count; ++n) {
    int bits = (types[n / 4] >> (2 * (n % 4))) & 3;
    out[n].type = bits ? bits : -1;
    out[n].id = ids[3 * n] | ids[3 * n + 1] << 8 | ids[3 * n + 2] << 16;
  }
}

int OptionValue(int list, int index) {
  IDataCenter* center = DataCenter();
  const SOptionDef* option = center ? center->GetOption(list, index) : nullptr;
  return option ? int(option->value) : 0;
}

// Two type bits a slot, four slots a byte; three id bytes a slot.
void PutSlots(u8* block, int typeAt, int idAt, const SShortCutSlot* slots, int count) {
  for (int n = 0; n < count; ++n) {
    int type = slots[n].type == -1 ? 0 : slots[n].type & 3;
    block[typeAt + n / 4] |= u8(type << (2 * (n % 4)));
    u32 id = u32(slots[n].id);
    for (int b = 0; b < 3; ++b) block[idAt + 3 * n + b] = u8(id >> (8 * b));
  }
}

// The index of the option with that value in the host's list, or 0 when none.
u8 OptionIndex(int list, int value) {
  IDataCenter* dc = DataCenter();
  int index = dc ? dc->FindOption(list, u32(value)) : -1;
  return index >= 0 ? u8(index) : 0;
}

}  // namespace

int CUserSetting::ParseUserSetting(const void* data, int len) {
  if (!data || len < int(sizeof(SUserSettingBlock))) return 0;
  SUserSettingBlock block;
  memcpy(&block, data, sizeof block);
  if (!block.present) return 0;

  SShortCutSlot main[kMainSlots];
  LoadShortCut(main, nullptr);
  DecodeSlots(block.mainTypes, block.mainIds, main, kMainSent);
  SaveShortCut(main, nullptr);

  SShortCutSlot extra[kExtraSlots];
  LoadExtraShortCut(extra, nullptr);
  DecodeSlots(block.extraTypes, block.extraIds, extra, kExtraSlots);
  SaveExtraShortCut(extra, nullptr);

  for (int i = 0; i < 16; ++i) SetInt(kSwitchBits[i].key, (block.switches[i / 8] >> (i % 8)) & 1, 1);

  const uint8_t* revive = block.autoRevive;
  int autoRevive[6] = {OptionValue(1, revive[0]), OptionValue(2, revive[1]), revive[2],
                       revive[3],                 OptionValue(3, revive[4]), revive[5]};
  SetArray("AutoRevive", autoRevive, 6);

  // An index past the table means no item.
  uint8_t petIndex = block.petAutoRevive[0];
  int petAutoRevive[2] = {petIndex < 4 ? kPetReviveItems[petIndex] : -1, block.petAutoRevive[1]};
  SetArray("PetAutoRevive", petAutoRevive, 2);
  return 1;
}

void CUserSetting::SendUserSetting() {
  SShortCutSlot main[kMainSent], extra[kExtraSlots];
  for (auto& s : main) s = {-1, 0};
  for (auto& s : extra) s = {-1, 0};
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_MAINBAR, kEventCopySlots, int(intptr_t(main)), 0);
    vaskel->SendEvent(WND_EXTRASHORTCUT, kEventCopySlots, int(intptr_t(extra)), 0);
  }

  u8 block[kBlockSize] = {1};
  PutSlots(block, kMainTypes, kMainIds, main, kMainSent);
  PutSlots(block, kExtraTypes, kExtraIds, extra, kExtraSlots);
  // The switches live in the cache, character chosen or not: the server's block went there.
  for (int i = 0; i < 16; ++i) {
    int on = GetInt(kSwitchBits[i].key, kSwitchBits[i].def, 1) & 1;
    block[kSwitches + i / 8] |= u8(on << (i % 8));
  }

  int revive[6] = {-1, -1, 40, 40, -1, 10};
  int got[6];
  if (GetArray("AutoRevive", got, 6) == 6) memcpy(revive, got, sizeof revive);
  block[kAutoRevive] = OptionIndex(1, revive[0]);
  block[kAutoRevive + 1] = OptionIndex(2, revive[1]);
  block[kAutoRevive + 2] = u8(revive[2]);
  block[kAutoRevive + 3] = u8(revive[3]);
  block[kAutoRevive + 4] = OptionIndex(3, revive[4]);
  block[kAutoRevive + 5] = u8(revive[5]);

  int pet[2] = {-1, 40};
  int gotPet[2];
  if (GetArray("PetAutoRevive", gotPet, 2) == 2) memcpy(pet, gotPet, sizeof pet);
  for (int i = 0; i < 4; ++i)
    if (kPetReviveItems[i] == pet[0]) {
      block[kPetRevive] = u8(i);
      break;
    }
  block[kPetRevive + 1] = u8(pet[1]);

  SendHeaderMsg(PZUV_USERSETTING, block, kBlockSize);
}
