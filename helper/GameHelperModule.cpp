/*
 * Runs the player's automated chores from one timer whose tick is routed by m_mineState: in the
 * idle state the task list runs, while a prospecting trip gets only its own walking step or
 * timeout check. Settings are read through Value when a task runs, so a change takes effect at its
 * next check. The soul tasks work together through m_switchPending, m_soulSwitched and a few
 * timestamps, because replacing a soul that is out is a recall followed some ticks later by a
 * summon.
 */
#include "helper/GameHelperModule.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "helper/GameHelperConfig.h"
#include "helper/HelperHost.h"
#include "helper/HelperKeys.h"
#include "pets/PetUseSkill.h"
#include "pets/PetUtility.h"
#include "trade/BagSpace.h"
#include "trade/TradeCityData.h"
#include "trade/TradeCityNet.h"

namespace {

constexpr int kObjectKindDrop = 6;
constexpr int kSoybean = 24002;
constexpr int kMountPart = 5;
constexpr int kWalkEvent = 6;
constexpr int kPickupFilterEvent = 6;
constexpr int kScrollsEvent = 4;
constexpr int kMineRefreshEvent = 103;
constexpr int kAnnounceOwnerEvent = 16;
constexpr int kPetCommandEvent = 2;
constexpr int kTownArea = 1;

// Whole seconds, so a test such as "more than 5" first holds at a difference of 6.
int Now() { return int(time(nullptr)); }

CGameHelperConfig* Config() { return CGameHelperConfig::GetInstance(); }
int Value(int key) { return Config()->GetValue(key); }

// Also false when the area cannot be read, so the town restrictions apply only to an area known to
// be town.
bool InTown() {
  int kind = 0;
  return ReadAreaKind(&kind) && kind == kTownArea;
}

void Tip(const std::string& text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text.c_str(), 0);
}

void SendToWnd(int wndId, int eventId, int p1, int p2) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(wndId, eventId, p1, p2);
}

int PlayerDistanceTo(const CDistanceTable& table, int x, int y) {
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  return pos ? table.GetDistance(pos->x, pos->y, x, y) : CDistanceTable::kFar;
}

bool SameKey(const SGuid* a, const SGuid* b) { return a && b && CPetUtility::IsSameKey(a, b); }

// Code 1 is success and stays silent. For other codes the length passed on is the whole buffer's
// 128, not that of the text.
void ReportSummonFailure(int code) {
  if (code == 1) return;
  char text[128] = "";
  CPetUtility::GetSummonResultText(code, text);
  ShowSystemMsg(text, int(sizeof text));
}

}  // namespace

CGameHelperModule::CGameHelperModule() {
  // Skill id to the state checked for it. Skills come in pairs sharing one state, so having state
  // 1720 rules out both 22 and 23 in FindBuffSoul.
  const int buffs[][2] = {{22, 1720}, {23, 1720}, {24, 1722}, {25, 1722}, {26, 1724},
                          {27, 1724}, {28, 1726}, {29, 1726}, {30, 1728}, {31, 1728}};
  for (const auto& b : buffs) m_buffSkillStates[b[0]] = b[1];
}

CGameHelperModule::~CGameHelperModule() { StopIfRunning(); }

CGameHelperModule& CGameHelperModule::GetInstance() {
  static CGameHelperModule instance;
  return instance;
}

// Killing the timer first makes a repeated Start a restart. m_running follows SetTimer's answer,
// so a refused timer counts as stopped.
void CGameHelperModule::Start() {
  ITimerService* timers = Timers();
  if (!timers) return;
  timers->KillTimer(kTimer, this);
  m_running = timers->SetTimer(kTimer, this, kTickMs, "CGameHelperModule::Start") != 0;
}

void CGameHelperModule::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(kTimer, this);
  m_running = false;
}

void CGameHelperModule::StopIfRunning() {
  if (m_running) Stop();
}

void CGameHelperModule::OnTimer(int timerId) {
  if (timerId == kTimer) Tick();
}

// AutoBuffSoul may open a soul switch, FinishSoulSwitch closes one that is old enough, and
// AutoSummonSoul holds back while one is pending. None of them runs during a trip, so a pending
// switch waits until the state is idle again.
void CGameHelperModule::Tick() {
  switch (m_mineState) {
    case MINE_IDLE:
      AutoFeedMount();
      AutoShout();
      AutoPickup();
      PickScrollsIfOn();
      AutoPetSkill();
      AutoBuffSoul();
      AutoFeedHappiness();
      FinishSoulSwitch();
      AutoSummonSoul();
      break;
    case MINE_TRAVEL:
      MineTripStep();
      break;
    case MINE_PROSPECT:
      CheckMineTimeout();
      break;
    default:
      break;
  }
}

// Looks only at the first active mount and returns after it, hungry or not. A threshold below 1
// turns the task off.
void CGameHelperModule::AutoFeedMount() {
  const int threshold = Value(KEY_MOUNT_HUNGER);
  if (threshold < 1) return;
  IGameData* data = GameData();
  auto* riding = static_cast<IRidingData*>(GetDataObject(data, DATA_RIDING));
  auto* mounts = static_cast<IMountData*>(GetDataObject(data, DATA_MOUNTS));
  if (!riding || !riding->IsRidingActive() || !mounts) return;
  IMountList* list = mounts->GetMountList();
  if (!list) return;
  for (int i = 0; i < list->GetCount(); ++i) {
    IMountEntry* entry = list->GetEntry(i);
    if (!entry || !entry->IsActive()) continue;
    const u64 id = entry->GetObjectId();
    IGameObject* mount = FindObject(u32(id), u32(id >> 32));
    if (!mount) return;
    IGameObjectPart* part = mount->GetPart(kMountPart);
    const int hunger = part ? int(int8_t(part->GetValue(0))) : 0;
    // With a threshold of 30, hunger 30 waits and 31 feeds. The script receives the mount's index
    // in the list, not its object id.
    if (hunger > threshold) {
      if (HelperBagCount(kSoybean) < 1)
        Tip("您的骑乘饥饿度高于设定的值，但背包没有大豆，喂养失败");
      else
        CallServerScript(StrFormatCut(127, "KDN_Qicheng_Eat_Dadou_Auto?1=%d", i).c_str());
    }
    return;
  }
}

// The index advances before use, so from 0 the first shout takes text 1; an empty text wraps to
// text 0. With only texts 0 to 2 filled the order is 1, 2, 0, 1.
void CGameHelperModule::AutoShout() {
  static const int kChannels[] = {5, 1, 4, 7};
  const int interval = Value(KEY_SHOUT_INTERVAL), choice = Value(KEY_SHOUT_CHANNEL);
  if (Value(KEY_SHOUT_ON) != 1 || interval <= 0 || choice < 1 || choice > 4) return;
  const int now = Now();
  if (now - m_lastShoutTime <= interval) return;
  m_shoutIndex = m_shoutIndex >= 9 ? 0 : m_shoutIndex + 1;
  const char* text = Config()->GetString(KEY_SHOUT_TEXTS + m_shoutIndex);
  if (!text || !*text) {
    m_shoutIndex = 0;
    text = Config()->GetString(KEY_SHOUT_TEXTS);
  }
  if (text && *text)
    if (IMessageCenter* center = MessageCenter()) center->ShowChannelText(kChannels[choice - 1], "", text);
  // Stamped even when there was no text to show, so an empty list is tried once per interval and
  // not at each tick.
  m_lastShoutTime = now;
}

// Two ways to pick up: handing over to the host's auto-play in mode 2, or interacting with drops
// from here. The first returns early, so both never act in one tick.
void CGameHelperModule::AutoPickup() {
  bool home = Value(KEY_PICKUP_ON) == 1 && Value(KEY_PICKUP_HOME) == 1;
  if (Value(KEY_PICKUP_IN_TOWN) != 1 && InTown()) home = false;
  IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
  if (home) {
    if (!hub) return;
    // Mode 0 gives way to pick-up with a tip. Another running mode is left alone, mode 2 included,
    // so later ticks do not restart it.
    if (hub->IsAutoPlayOn()) {
      if (hub->GetAutoPlayMode() != 0) return;
      Tip("HOME键功能停止，正为您开启澜垣帮帮拾取功能");
      hub->StopAutoPlay();
    }
    hub->StartAutoPlay(2);
    return;
  }
  // Reached when the host's pick-up is not wanted, for example after entering town. Only mode 2 is
  // stopped, so a fight in mode 1 goes on.
  if (hub && hub->IsAutoPlayOn() && hub->GetAutoPlayMode() == 2) hub->StopAutoPlay();
  if (Value(KEY_PICKUP_ON) != 1) return;
  if (Value(KEY_PICKUP_IN_TOWN) != 1 && InTown()) return;
  if (CountFreeBagSlots() <= 1) return;
  IVaskel* vaskel = Manager();
  if (vaskel && vaskel->IsWndVisible(WND_PICKUP)) {
    // The first value of 0 or less ends the filter, so ids after a gap are not sent. The array
    // lives on the stack and is valid only until this block ends.
    int filter[10] = {};
    int count = 0;
    for (; count < 10; ++count) {
      const int item = Value(KEY_PICKUP_FILTER + count);
      if (item <= 0) break;
      filter[count] = item;
    }
    vaskel->SendEvent(WND_PICKUP, kPickupFilterEvent, int(intptr_t(filter)), count);
  }
  // At most one drop per tick; remembering its id makes the next tick move on to another.
  if (IGameObject* drop = FindNearDrop()) {
    drop->Interact();
    m_pickedDrops.insert(drop->GetId());
  }
}

// Returns the first match in table order, not the nearest. A distance of exactly 2 still counts.
IGameObject* CGameHelperModule::FindNearDrop() {
  IObjectService* service = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  IObjectTable* table = service ? service->GetObjectTable() : nullptr;
  if (!table) return nullptr;
  if (!m_pDropDistances) m_pDropDistances = std::make_unique<CDistanceTable>();
  int count = 0;
  IGameObject* const* objects = table->GetObjects(&count);
  for (int i = 0; objects && i < count; ++i) {
    IGameObject* obj = objects[i];
    if (!obj) continue;
    const u64 guid = obj->GetGuid();
    if (GetObjectKind(u32(guid), u32(guid >> 32)) != kObjectKindDrop) continue;
    const SHostPos pos = obj->GetPos();
    if (PlayerDistanceTo(*m_pDropDistances, pos.x, pos.y) > 2) continue;
    if (obj->CanPick() && !m_pickedDrops.count(obj->GetId())) return obj;
  }
  return nullptr;
}

void CGameHelperModule::PickScrollsIfOn() {
  if (Value(KEY_SCROLLS_ON) == 1) PickDropScrolls();
}

void CGameHelperModule::PickDropScrolls() { SendToWnd(WND_DROP_SCROLL, kScrollsEvent, 0, 0); }

// StopMineTrip comes first because it clears m_compassItem, which is set again below. Items of a
// grade are tried left to right: grade 2 prefers 60129 and falls back to 13102, and a 0 means no
// second choice.
void CGameHelperModule::AutoProspect() {
  StopMineTrip();
  struct SGrade {
    u32 items[2];
    const char* tip;
  };
  static const SGrade kGrades[] = {
      {{13101, 0}, "您没有一品探矿罗盘，自动探矿失败！"},
      {{60129, 13102}, "您没有二品探矿罗盘，自动探矿失败！"},
      {{60130, 13103}, "您没有三品探矿罗盘，自动探矿失败！"},
      {{61790, 0}, "您没有四品探矿罗盘，自动探矿失败！"},
  };
  const int grade = Value(KEY_COMPASS_GRADE);
  if (grade < 1 || grade > 4) return;
  const SGrade& g = kGrades[grade - 1];
  u32 compass = 0;
  for (u32 item : g.items)
    if (item && HelperBagCount(item) >= 1) {
      compass = item;
      break;
    }
  if (!compass) {
    Tip(g.tip);
    return;
  }
  UseBagItem(compass);
  m_compassItem = compass;
  CallServerScript("PELQUS_TANKUANG_LUOPAN_INFO");
}

// The trip begins only if the player is already on the given map; otherwise the target is stored
// and the state stays as it was. The path point is walked to, while arrival is measured against
// the mine point.
void CGameHelperModule::StartMineTrip(u32 mapId, i32 pathX, i32 pathY, i32 mineX, i32 mineY) {
  if (i32(mapId) <= 0) return;
  m_tripMapId = mapId;
  m_pathX = pathX;
  m_pathY = pathY;
  m_mineX = mineX;
  m_mineY = mineY;
  IGameData* data = GameData();
  if (!data || u32(data->GetMapId()) != mapId) return;
  m_mineState = MINE_TRAVEL;
  SendToWnd(WND_PLUGIN_MAIN, kMineRefreshEvent, 0, 0);
  MoveTo(pathX, pathY);
}

void CGameHelperModule::MoveTo(int x, int y) {
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_WORLDMAP, kWalkEvent, x, y);
}

// Arrival is tested before walking, so the tick that uses the compass sends no further walk.
void CGameHelperModule::MineTripStep() {
  IGameData* data = GameData();
  if (!m_pMineDistances) m_pMineDistances = std::make_unique<CDistanceTable>();
  const int now = Now();
  if (data && u32(data->GetMapId()) == m_tripMapId && PlayerDistanceTo(*m_pMineDistances, m_mineX, m_mineY) <= 3) {
    UseBagItem(m_compassItem);
    m_mineState = MINE_PROSPECT;
    m_prospectTime = now;
    return;
  }
  // The walk is sent again once more than 5 seconds have passed since the last one sent here.
  // After StopMineTrip has zeroed the time, the first step sends one at once.
  if (now - m_lastPathTime > 5) {
    MoveTo(m_pathX, m_pathY);
    m_lastPathTime = now;
  }
}

void CGameHelperModule::CheckMineTimeout() {
  if (Now() - m_prospectTime > 10) StopMineTrip();
}

// The state is cleared before the event goes out, so a window that asks GetMineState while
// handling it sees idle.
void CGameHelperModule::StopMineTrip() {
  m_tripMapId = 0;
  m_pathX = m_pathY = m_mineX = m_mineY = 0;
  m_prospectTime = m_lastPathTime = 0;
  m_compassItem = 0;
  m_mineState = MINE_IDLE;
  SendToWnd(WND_PLUGIN_MAIN, kMineRefreshEvent, 0, 0);
}

// An unset hot key makes GetHotKeyText return false and so matches nothing. Letter case is
// ignored, and the first three actions do not exclude one another: keys set alike all fire.
void CGameHelperModule::OnHotKey(int character) {
  const std::string pressed = StrFormat("%c", character);
  auto matches = [&](int key) {
    char text[8] = {};
    return GetHotKeyText(key, text, int(sizeof text)) && strcasecmp(text, pressed.c_str()) == 0;
  };
  if (matches(KEY_HOTKEY_SCROLLS)) PickDropScrolls();
  if (matches(KEY_HOTKEY_SAVE)) AutoTransferItemSave();
  if (matches(KEY_HOTKEY_TRANSFER)) AutoTransferItemTransfer();
  for (int s = 0; s < kSoulSlots; ++s) {
    if (!matches(KEY_SOUL_HOTKEY + s)) continue;
    // The key of the soul that is out recalls it. With none out the slot's soul is summoned; with
    // a different one out nothing happens.
    const int cur = GetSoulSlot();
    if (cur == s) {
      CPetUtility::RecallCurrentPet();
      return;
    }
    if (cur < 0) Summon(GetSoulKey(s));
  }
}

// Null, empty or longer text clears the key and still returns true; false comes only from a single
// character outside the allowed set.
bool CGameHelperModule::SetHotKey(int key, const char* text) {
  if (text && strlen(text) == 1) {
    if (!CGameHelperConfig::IsValidHotkeyText(text)) {
      const char* message = "快捷键只支持单快捷键，可设置范围为‘A’~‘Z’、‘a’~‘z’、‘0’~‘9’，请重新设置!";
      ShowSystemMsg(message, int(strlen(message)) + 1);
      return false;
    }
    Config()->SetValue(key, int(int8_t(text[0])), true);
    return true;
  }
  Config()->SetValue(key, 0, true);
  return true;
}

bool CGameHelperModule::GetHotKeyText(int key, char* out, int size) const {
  if (!out || size < 1) return false;
  const char c = char(Value(key) & 0xFF);
  if (c == 0) {
    out[0] = 0;
    return false;
  }
  snprintf(out, size_t(size), "%c", c);
  return true;
}

int CGameHelperModule::TransferItem() {
  if (!GetDataObject(GameData(), DATA_BAGS)) return 0;
  return HelperBagCount(60081) > 0 ? 60081 : HelperBagCount(60013) > 0 ? 60013 : 0;
}

void CGameHelperModule::AutoTransferItemSave() {
  if (const int item = TransferItem())
    CallServerScript(StrFormatCut(127, "FMR_Items_HREF_Transfer_Save_Save?1=%d", item).c_str());
}

void CGameHelperModule::AutoTransferItemTransfer() {
  if (const int item = TransferItem())
    CallServerScript(StrFormatCut(127, "FMR_Items_HREF_Transfer_Save_Transfer?1=%d", item).c_str());
}

void CGameHelperModule::AutoMakeLXDYY() { CallServerScript("RMV_AutoMake_LXDYY"); }
void CGameHelperModule::AutoMakeJZGYL() { CallServerScript("RMV_AutoMake_JZGYL"); }

// Buys one piece, and only when the bag holds none of that item and has room for it.
void CGameHelperModule::BuyMallGoods(int goodsId) {
  const STradeCityGoods* goods = g_TradeCityData.FindGoods(goodsId);
  if (!goods || HelperBagCount(goods->itemId) >= 1) return;
  if (!CheckItemBagSpace(goods->itemId, 1, ShowTradeCityTip)) return;
  STradeCityBuyReq req{};
  static_cast<STradeCityReq&>(req) = MakeTradeCityReq(1);
  req.goodsId = u32(goods->goodsId);
  req.count = 1;
  req.unitPrice = u32(goods->price);
  CTradeCityNetHelper().SendMsg(&req, int(sizeof req));
}

void CGameHelperModule::AnnounceOwnerA() { SendToWnd(WND_TARGETRIM, kAnnounceOwnerEvent, 3, 0); }
void CGameHelperModule::AnnounceOwnerB() { SendToWnd(WND_TARGETRIM, kAnnounceOwnerEvent, 4, 0); }

// ---- the war souls ---------------------------------------------------------------------

int CGameHelperModule::GetSoulSlot() const {
  IPetData* pets = GetPetData();
  const SGuid* current = pets ? pets->GetCurrentPetGuid() : nullptr;
  if (!current) return -1;
  int count = 0;
  const SGuid* keys = pets->GetPetKeys(&count);
  // Counts only keys that have a record: with keys A, B, C and no record for B, C is slot 1.
  int slot = 0;
  for (int i = 0; keys && i < count && slot < kSoulSlots; ++i) {
    if (!pets->GetPet(&keys[i])) continue;
    if (SameKey(&keys[i], current)) return slot;
    ++slot;
  }
  return -1;
}

SGuid CGameHelperModule::GetSoulKey(int slot) const {
  IPetData* pets = GetPetData();
  int count = 0;
  const SGuid* keys = pets ? pets->GetPetKeys(&count) : nullptr;
  return keys && slot >= 0 && slot < count ? keys[slot] : SGuid{};
}

const void* CGameHelperModule::SoulOfSlot(int slot) {
  IPetData* pets = GetPetData();
  int count = 0;
  const SGuid* keys = pets ? pets->GetPetKeys(&count) : nullptr;
  int at = 0;
  for (int i = 0; keys && i < count; ++i) {
    const void* record = pets->GetPet(&keys[i]);
    if (!record) continue;
    if (at++ == slot) return record;
  }
  return nullptr;
}

void CGameHelperModule::Summon(const SGuid& key) { ReportSummonFailure(CPetUtility::SummonPet(&key)); }

// With a soul out this is only the first half: it recalls, and FinishSoulSwitch summons later.
// With none out it summons at once. A request during a pending switch is dropped.
void CGameHelperModule::SwitchSoul(int slot) {
  if (m_switchPending) return;
  if (GetSoulSlot() < 0) {
    Summon(GetSoulKey(slot));
    return;
  }
  CPetUtility::RecallCurrentPet();
  m_switchStartTime = Now();
  m_switchPending = true;
  m_switchSlot = slot;
}

void CGameHelperModule::AutoPetSkill() {
  const int s = GetSoulSlot();
  if (s >= 0 && Value(KEY_SOUL_SKILL + s) == 1) CPetUseSkill::AutoUseSkill();
}

// Tries the ticked slots in order and stops at the first success; a refusal is reported and the
// next slot tried. An id with all bits set is taken as no pet being out.
void CGameHelperModule::AutoSummonSoul() {
  if (InTown() || Now() - m_lastSummonTime <= 5 || m_switchPending) return;
  IPetData* pets = GetPetData();
  if (!pets || pets->GetSummonedPetId() != ~u64(0)) return;
  for (int s = 0; s < kSoulSlots; ++s) {
    if (Value(KEY_SOUL_SUMMON + s) != 1) continue;
    const void* soul = SoulOfSlot(s);
    if (!soul) continue;
    const SGuid key = petrecord::Key(soul);
    const int code = CPetUtility::SummonPet(&key);
    if (code == 1) {
      m_lastSummonTime = Now();
      return;
    }
    ReportSummonFailure(code);
  }
}

int CGameHelperModule::FindBuffSoul() {
  IPetData* pets = GetPetData();
  if (!GetDataObject(GameData(), DATA_STATES) || !pets) return -1;
  for (int s = 0; s < kSoulSlots; ++s) {
    if (Value(KEY_SOUL_BUFF + s) != 1) continue;
    const SGuid key = GetSoulKey(s);
    const void* soul = pets->GetPet(&key);
    // An empty slot, or a soul with an advance level above 0, has its option switched off in the
    // store, so later ticks skip it.
    if (!soul || petrecord::U16(soul, PET_ADVANCE_LEVEL) > 0) {
      Config()->SetValue(KEY_SOUL_BUFF + s, 0, true);
      continue;
    }
    for (int i = 0; i < PET_SKILL_COUNT; ++i) {
      auto buff = m_buffSkillStates.find(petrecord::SkillId(soul, i));
      if (buff != m_buffSkillStates.end() && !HasState(buff->second) && GetSoulSlot() != s) return s;
    }
  }
  return -1;
}

// A round trip in two phases. With m_soulSwitched at 0 it switches to a soul whose buff is
// missing; at 1 it waits until more than 15 seconds have passed and goes back to the main soul.
void CGameHelperModule::AutoBuffSoul() {
  IPetData* pets = GetPetData();
  if (InTown() || m_switchPending || !pets) return;
  const int now = Now();
  if (m_soulSwitched == 1) {
    if (now - m_buffSwitchTime <= 15) return;
    const SGuid* main = pets->GetMainPetGuid();
    int count = 0;
    const SGuid* keys = pets->GetPetKeys(&count);
    for (int s = 0, slot = 0; main && keys && s < count && slot < kSoulSlots; ++s) {
      if (!pets->GetPet(&keys[s])) continue;
      if (SameKey(&keys[s], main)) {
        SwitchSoul(slot);
        break;
      }
      ++slot;
    }
    m_soulSwitched = 0;
    return;
  }
  const int want = FindBuffSoul(), cur = GetSoulSlot();
  if (want < 0 || want == cur) return;
  SwitchSoul(want);
  m_soulSwitched = 1;
  // Stamping the summon time as well keeps AutoSummonSoul off for 5 seconds, longer than the
  // 3-second gap between recall and summon.
  m_lastSummonTime = m_buffSwitchTime = now;
}

// The pending flag is cleared whatever the summon's result, so a failed one is not repeated from
// here.
void CGameHelperModule::FinishSoulSwitch() {
  if (!m_switchPending || Now() - m_switchStartTime < 3) return;
  Summon(GetSoulKey(m_switchSlot));
  m_switchPending = false;
  m_switchSlot = 0;
}

// The time is stamped before the other checks, so the lookups are limited too, not only the
// script. Happiness of 40 still feeds, 41 does not.
void CGameHelperModule::AutoFeedHappiness() {
  const int now = Now();
  if (now - m_lastHappinessTime <= 3) return;
  m_lastHappinessTime = now;
  const int slot = GetPetData() ? GetSoulSlot() : -1;
  if (slot < 0 || Value(KEY_SOUL_HAPPINESS + slot) < 1) return;
  const void* soul = SoulOfSlot(slot);
  if (soul && petrecord::U32(soul, PET_HAPPINESS) <= 40) CallServerScript("WarSoulSystem_AutoFeedHappyness");
}

void CGameHelperModule::ApplyPetMode() {
  const int s = GetSoulSlot();
  if (s < 0) return;
  static const int kCommands[] = {1, 0, 2};  // attack, defend, stand by
  const int mode = Value(KEY_SOUL_MODE + s);
  if (mode < 1 || mode > 3) return;
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_PETCMD, kPetCommandEvent, kCommands[mode - 1], 0);
}
