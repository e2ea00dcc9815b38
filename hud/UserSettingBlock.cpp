// The settings block the server keeps: applied from the born notice, sent back when the
// character is left.
#include <cstring>

#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/WindowIds.h"
#include "hud/UserSetting.h"

namespace {

constexpr int kMainBarSlots = 10;
constexpr int kBarSlotsEvent = 10;  // windows 90 and 115 copy their first slots into p1
constexpr int kToCache = 1;

struct SSwitch {
  const char* key;
  int def;
};
// Bit i of the two switch bytes, in order.
constexpr SSwitch kSwitches[16] = {
    {"DispActorName", 1}, {"DispHP", 1},       {"DispExtraShortCut", 1}, {"DispMagicLight", 1},
    {"DispPetShortCut", 0}, {"DispFightTip", 0}, {"DenyTeam", 0},          {"DenyTrade", 0},
    {"LockFire", 1},        {"DenyPetTrade", 0}, {"DisFamilyName", 0},     {"DisTrainLv", 0},
    {"DenyEffect", 0},      {"DenyJoinFamily", 0}, {"DenyJoinClan", 0},    {"DenyRole", 0},
};

constexpr int kPetReviveItems[4] = {-1, 60302, 60305, 61158};
constexpr int kDefaultAutoRevive[6] = {-1, -1, 40, 40, -1, 10};
constexpr int kDefaultPetAutoRevive[2] = {-1, 40};

void DecodeSlots(const uint8_t* types, const uint8_t* ids, SShortCutSlot* out, int count) {
  for (int n = 0; n < count; ++n) {
    int bits = (types[n / 4] >> (2 * (n % 4))) & 3;
    out[n].type = bits ? bits : -1;
    out[n].id = ids[3 * n] | ids[3 * n + 1] << 8 | ids[3 * n + 2] << 16;
  }
}

// Types other than 1, 2 and 3 leave the slot empty on the server.
void EncodeSlots(const SShortCutSlot* slots, uint8_t* types, uint8_t* ids, int count) {
  for (int n = 0; n < count; ++n) {
    int type = slots[n].type;
    if (type < 1 || type > 3) continue;
    types[n / 4] |= uint8_t(type << (2 * (n % 4)));
    uint32_t id = uint32_t(slots[n].id);
    ids[3 * n] = uint8_t(id);
    ids[3 * n + 1] = uint8_t(id >> 8);
    ids[3 * n + 2] = uint8_t(id >> 16);
  }
}

int OptionValue(int list, int index) {
  IDataCenter* center = DataCenter();
  const SOptionDef* option = center ? center->GetOption(list, index) : nullptr;
  return option ? int(option->value) : 0;
}

uint8_t OptionIndex(int list, int value) {
  IDataCenter* center = DataCenter();
  int index = center ? center->FindOption(list, u32(value)) : -1;
  return index >= 0 ? uint8_t(index) : 0;
}

// A window that is not there leaves its slots empty.
void AskBarSlots(int wndId, SShortCutSlot* slots, int count) {
  for (int n = 0; n < count; ++n) slots[n] = {-1, 0};
  if (IVaskel* manager = Manager()) manager->SendEvent(wndId, kBarSlotsEvent, int(intptr_t(slots)), 0);
}

}  // namespace

int CUserSetting::ParseUserSetting(const void* data, int len) {
  if (!data || len < int(sizeof(SUserSettingBlock))) return 0;
  SUserSettingBlock block;
  memcpy(&block, data, sizeof block);
  if (!block.present) return 0;

  SShortCutSlot main[kMainSlots];
  LoadShortCut(main, nullptr);
  DecodeSlots(block.mainTypes, block.mainIds, main, kMainBarSlots);
  SaveShortCut(main, nullptr);

  SShortCutSlot extra[kExtraSlots];
  LoadExtraShortCut(extra, nullptr);
  DecodeSlots(block.extraTypes, block.extraIds, extra, kExtraSlots);
  SaveExtraShortCut(extra, nullptr);

  for (int i = 0; i < 16; ++i) SetInt(kSwitches[i].key, (block.switches[i / 8] >> (i % 8)) & 1, kToCache);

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
  SShortCutSlot main[kMainBarSlots];
  SShortCutSlot extra[kExtraSlots];
  AskBarSlots(WND_MAINBAR, main, kMainBarSlots);
  AskBarSlots(WND_EXTRA_SHORTCUT, extra, kExtraSlots);

  SUserSettingBlock block;
  memset(&block, 0, sizeof block);
  block.present = 1;
  EncodeSlots(main, block.mainTypes, block.mainIds, kMainBarSlots);
  EncodeSlots(extra, block.extraTypes, block.extraIds, kExtraSlots);

  for (int i = 0; i < 16; ++i)
    if (GetInt(kSwitches[i].key, kSwitches[i].def, kToCache) & 1) block.switches[i / 8] |= uint8_t(1 << (i % 8));

  int autoRevive[6];
  if (GetArray("AutoRevive", autoRevive, 6) != 6) memcpy(autoRevive, kDefaultAutoRevive, sizeof autoRevive);
  block.autoRevive[0] = OptionIndex(1, autoRevive[0]);
  block.autoRevive[1] = OptionIndex(2, autoRevive[1]);
  block.autoRevive[2] = uint8_t(autoRevive[2]);
  block.autoRevive[3] = uint8_t(autoRevive[3]);
  block.autoRevive[4] = OptionIndex(3, autoRevive[4]);
  block.autoRevive[5] = uint8_t(autoRevive[5]);

  int petAutoRevive[2];
  if (GetArray("PetAutoRevive", petAutoRevive, 2) != 2) memcpy(petAutoRevive, kDefaultPetAutoRevive, sizeof petAutoRevive);
  for (int i = 0; i < 4; ++i)
    if (kPetReviveItems[i] == petAutoRevive[0]) {
      block.petAutoRevive[0] = uint8_t(i);
      break;
    }
  block.petAutoRevive[1] = uint8_t(petAutoRevive[1]);

  uint8_t buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SMsgHeader(PZUV_USERSETTING));
  archive.WriteValue(block);
  SendArchive(archive);
}
