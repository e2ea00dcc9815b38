/*
 * Watches the player's HP and MP and uses bag items, calls server scripts or plays an alarm when
 * they fall below configured limits. Update runs the recovery and potion checks on each call,
 * while OnHpChanged reacts to drops in HP, first trying an automatic return and only then the
 * right item. Timers carry an action on between calls: one repeats a recovery, one locks out
 * further reactions, one checks whether a return worked and one repeats the alarm. A nonzero timer
 * member means that timer is running, so the members must be cleared together with the timers.
 */
#include "helper/AutoRecoverMgr.h"

#include <cstdlib>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "helper/GameHelperConfig.h"
#include "helper/HelperHost.h"
#include "platform/orlith/XListBox.h"

namespace {

enum : int { ATTR_HP = 7, ATTR_HP_MAX = 8, ATTR_MP = 9, ATTR_MP_MAX = 10 };
// States that block an action while HasState reports them: 800 the HP potion, 802 the MP potion,
// 801 both normal and strong recovery, 901 the return and the right item.
enum : int { STATE_NO_HP_POTION = 800, STATE_NO_RECOVER = 801, STATE_NO_MP_POTION = 802, STATE_NO_RETURN = 901 };
constexpr int kRecoverTickEvent = 105;
constexpr u32 kTokenA = 60848, kTokenB = 60849;
constexpr int kKeyReturnPercent = 22, kKeyReturnWays = 23, kKeyReturnFlags = 24, kKeyReturnPlace = 141;
constexpr int kAlarmSound = 1716;
constexpr int kReturnMoved = 20;

// The index is the place number stored in the config and sent to the server script, so the order
// must not change. Entry 0 stands for no choice.
const char* const kPlaceNames[CAutoRecoverMgr::kReturnPlaces] = {
    "未选择",   "朝歌山一层", "奇兵洞一层", "七迷洞一层", "伏羲陵墓道", "药王殿一层", "青云寨一层",
    "炼骨窟一层", "天尊洞府",   "七星岭",     "幻海一层",   "幻海二层",   "幻海三层",   "幻海四层"};

// The bag's item used first for a recovery item, when the bag holds it.
u32 PartnerOf(u32 item) {
  switch (item) {
    case 2048: return 61392;
    case 61039: return 61887;
    case 2046: return 62087;
    case 2047: return 62088;
    default: return 0;
  }
}

IBagData* Bag() { return static_cast<IBagData*>(GetDataObject(GameData(), DATA_BAGS)); }


int Attr(int id) {
  IGameData* data = GameData();
  return data ? data->GetAttr(id) : 0;
}

bool AutoPlayReady() {
  IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
  return hub && hub->IsAutoPlayReady();
}

void ReturnMessage(const std::string& text) { ShowSystemMsgCut(text.c_str(), 64); }

}  // namespace

CAutoRecoverMgr& CAutoRecoverMgr::GetInstance() {
  static CAutoRecoverMgr instance;
  return instance;
}

CAutoRecoverMgr::~CAutoRecoverMgr() { StopTimers(); }

// Gives 0 when there is no timer service, which callers store as not running, so a later check
// tries again.
u32 CAutoRecoverMgr::Start(int timerId, int ms) {
  ITimerService* timers = Timers();
  return timers ? u32(timers->SetTimer(timerId, this, ms, "")) : 0;
}

void CAutoRecoverMgr::Kill(int timerId, u32* flag) {
  if (ITimerService* timers = Timers()) timers->KillTimer(timerId, this);
  if (flag) *flag = 0;
}

// Normal and strong recovery share TIMER_REPEAT, so one kill ends either and both members are
// cleared.
void CAutoRecoverMgr::StopTimers() {
  if (m_normalRepeat || m_strongRepeat) {
    Kill(TIMER_REPEAT, &m_normalRepeat);
    m_strongRepeat = 0;
  }
  if (m_lockTimer) Kill(TIMER_LOCK, &m_lockTimer);
  if (m_returnTimer) Kill(TIMER_RETURN, &m_returnTimer);
  if (m_alarmTimer) Kill(TIMER_ALARM, &m_alarmTimer);
}

void CAutoRecoverMgr::OnTimer(int timerId) {
  switch (timerId) {
    case TIMER_REPEAT:
      CheckNormalRecover();
      break;
    case TIMER_LOCK:
      Kill(TIMER_LOCK, &m_lockTimer);
      break;
    case TIMER_RETURN:
      CheckReturnResult();
      break;
    case TIMER_ALARM:
      PlayAlarm();
      break;
    default:
      break;
  }
}

void CAutoRecoverMgr::Update() {
  if (!GameData()) return;
  CheckNormalRecover();
  CheckHpPotion();
  CheckMpPotion();
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PLUGIN_MAIN, kRecoverTickEvent, 0, 0);
}

void CAutoRecoverMgr::StopRepeat() {
  if (m_normalRepeat) Kill(TIMER_REPEAT, &m_normalRepeat);
}

// The recovery item, or its partner when the bag holds that; 0 without the bag.
static u32 RecoveryItemToUse(u32 item) {
  IBagData* bag = Bag();
  if (!bag) return 0;
  const u32 partner = PartnerOf(item);
  return partner && HelperBagCount(partner) > 0 ? partner : item;
}

// Strong recovery goes first, and its answer of 1 skips the normal check altogether. The repeat
// timer comes back here too, so each tick weighs both modes again.
void CAutoRecoverMgr::CheckNormalRecover() {
  if (CheckStrongRecover(100) == 1) return;
  const int max = Attr(ATTR_HP_MAX), hp = Attr(ATTR_HP);
  if (max == 0) return;
  IGameData* data = GameData();
  const bool dead = data && data->IsPlayerDead();
  const u32 item = RecoveryItemToUse(m_recoverItem);
  if (!item) return;
  if (m_recoverMode == 1) {
    const int pct = HpPercentOf(hp, max);
    if (pct < m_recoverPercent && m_recoverItem != kNoItem && !HasState(STATE_NO_RECOVER)) {
      LogPrintf(HostLogger(), "执行普通自动回复");
      if (!m_normalRepeat) m_normalRepeat = Start(TIMER_REPEAT, 100);
      UseBagItem(item);
    }
    if ((pct >= m_recoverPercent && m_normalRepeat) || dead) Kill(TIMER_REPEAT, &m_normalRepeat);
  } else if (m_recoverMode == 2) {
    // Capped at the maximum, or a set point above it could never be reached and the repeat would
    // not end: with a point of 5000 and a maximum of 3000, recovery stops at 3000.
    const int limit = m_recoverPoint < max ? m_recoverPoint : max;
    if (limit <= 0) {
      StopRepeat();
      return;
    }
    if (hp < limit && m_recoverItem != kNoItem && !HasState(STATE_NO_RECOVER)) {
      if (!m_normalRepeat) m_normalRepeat = Start(TIMER_REPEAT, 100);
      UseBagItem(item);
    }
    if ((hp >= limit && m_normalRepeat) || dead) Kill(TIMER_REPEAT, &m_normalRepeat);
  } else {
    StopRepeat();
  }
}

// Returns 1 while strong mode holds off the normal check, which includes HP at or above the strong
// limit with no strong repeat running. It returns 0 when the mode is off, there is no item or
// maximum HP, the player is dead, or the limit has just been reached and the repeat stopped.
int CAutoRecoverMgr::CheckStrongRecover(u32 interval) {
  const int max = Attr(ATTR_HP_MAX), hp = Attr(ATTR_HP);
  if (max == 0) return 0;
  IGameData* data = GameData();
  const bool dead = data && data->IsPlayerDead();
  if (m_strongOn != 1) {
    StopRepeat();
    return 0;
  }
  const u32 item = RecoveryItemToUse(m_recoverItem);
  if (!item) return 0;
  const int pct = HpPercentOf(hp, max);
  if (pct < m_strongPercent && m_recoverItem != kNoItem && !HasState(STATE_NO_RECOVER)) {
    LogPrintf(HostLogger(), "执行强效回复");
    // A normal repeat has to end before the strong one starts, since both use the same timer id.
    // An interval of 100 gives a strong repeat of 33 ms.
    StopRepeat();
    if (!m_strongRepeat) m_strongRepeat = Start(TIMER_REPEAT, int(interval / 3));
    UseBagItem(item);
  }
  if ((pct >= m_strongPercent && m_strongRepeat) || dead) {
    Kill(TIMER_REPEAT, &m_normalRepeat);
    m_strongRepeat = 0;
    return 0;
  }
  return 1;
}

void CAutoRecoverMgr::CheckHpPotion() {
  const int max = Attr(ATTR_HP_MAX);
  if (max == 0) return;
  if (HpPercentOf(Attr(ATTR_HP), max) < m_hpPotionPercent && m_hpPotionItem != kNoItem && !HasState(STATE_NO_HP_POTION))
    UseBagItem(m_hpPotionItem);
}

void CAutoRecoverMgr::CheckMpPotion() {
  const int max = Attr(ATTR_MP_MAX);
  if (max == 0) return;
  // Divided as double so that fractions count: 45 of 200 is 22.5, which is below a limit of 23 but
  // not below 22.
  if (double(Attr(ATTR_MP)) / double(max) * 100.0 < m_mpPotionPercent && m_mpPotionItem != kNoItem &&
      !HasState(STATE_NO_MP_POTION))
    UseBagItem(m_mpPotionItem);
}

void CAutoRecoverMgr::OnHpChanged() {
  IGameData* data = GameData();
  if (!data) return;
  const int max = data->GetAttr(ATTR_HP_MAX);
  if (max == 0) return;
  const int hp = data->GetAttr(ATTR_HP);
  const u32 player = data->GetPlayerId();
  // Another player's HP is no baseline. This call only resets it, the next one stores the HP, and
  // a drop can be acted on from the third.
  if (player != m_lastPlayerId) {
    m_lastHp = 0;
    m_lastPlayerId = player;
    return;
  }
  if (m_lastHp == 0 || hp >= m_lastHp) {
    m_lastHp = hp;
    return;
  }
  m_lastPlayerId = player;
  m_lastHp = hp;
  if (TryAutoReturn() == 1) return;
  int area = 0;
  if (TokenLevel() <= 1 || !ReadAreaKind(&area) || area == 1 || area == 4) return;
  if (HpPercentOf(hp, max) >= m_rightPercent) return;
  if (m_rightItem == kNoItem || m_rightItem == 0 || !AutoPlayReady() || m_rightOn == 0) return;
  if (HasState(STATE_NO_RETURN) || m_lockTimer) return;
  UseBagItem(m_rightItem);
  // For these two seconds TryAutoReturn answers 1, so further drops in HP start neither a return
  // nor another use of the item.
  m_lockTimer = Start(TIMER_LOCK, 2000);
}

// Tries the enabled ways in fixed order until one starts; a way that fails, say for a missing
// item, passes to the next. Underground is last, with nothing to fall back on, so it gets no
// result timer.
int CAutoRecoverMgr::StartFirstWay() {
  m_lastWay = 0;
  for (u32 way : {WAY_TOKEN, WAY_SCROLL, WAY_STONE, WAY_UNDERGROUND}) {
    if (!(m_returnWays & way)) continue;
    if (!(way == WAY_TOKEN ? ReturnByToken() : ReturnByItem(way))) continue;
    if (way != WAY_UNDERGROUND) m_returnTimer = Start(TIMER_RETURN, 2000);
    return 1;
  }
  return 0;
}

// Returns 1 when a return was started, or when one is pending or the lock is running; the caller
// then does nothing more for this drop.
int CAutoRecoverMgr::TryAutoReturn() {
  if (m_returnTimer || m_lockTimer) return 1;
  int area = 0;
  if (!ReadAreaKind(&area) || area == 1) return 0;
  const int max = Attr(ATTR_HP_MAX);
  if (max == 0 || HpPercentOf(Attr(ATTR_HP), max) >= m_returnPercent) return 0;
  if (m_returnWays == 0 || HasState(STATE_NO_RETURN)) return 0;
  return StartFirstWay();
}

// Must run before the request goes out, as CheckReturnResult compares the player's later map and
// position with these.
void CAutoRecoverMgr::RecordStart() {
  IGameData* data = GameData();
  if (!data) return;
  m_startMapId = u32(data->GetMapId());
  if (const SHostPos* pos = data->GetPlayerPos()) m_startPos = *pos;
}

int CAutoRecoverMgr::ReturnByToken() {
  IBagData* bag = Bag();
  if (!bag) return 0;
  if (HelperBagCount(kTokenA) == 0 && HelperBagCount(kTokenB) == 0) {
    ReturnMessage("您的背包里没有三皇令-女娲及三皇令-伏羲，不能自动回城");
    return 0;
  }
  if (TokenLevel() <= 1) return 0;
  RecordStart();
  CallServerScript("WQ_Go?1=1");
  m_lastWay = WAY_TOKEN;
  return 1;
}

int CAutoRecoverMgr::ReturnByItem(u32 way) {
  IBagData* bag = Bag();
  if (!bag) return 0;
  const u32 item = way == WAY_SCROLL ? 2503 : way == WAY_STONE ? 60443 : way == WAY_UNDERGROUND ? 60012 : 0;
  if (!item) return 0;
  if (HelperBagCount(item) == 0) {
    ReturnMessage(StrFormatCut(63, "缺少%s，不能自动回城", GetItemName(int(item))));
    return 0;
  }
  RecordStart();
  if (way == WAY_UNDERGROUND) {
    const int place = CGameHelperConfig::GetInstance()->GetValue(kKeyReturnPlace);
    if (place < 1 || place > 13) {
      ReturnMessage(StrFormatCut(63, "%s未选择回城位置，不能自动回城", GetItemName(int(item))));
      return 0;
    }
    // Place 3 with item 60012 ends the call in 1=60012&2=3.
    CallServerScript(StrFormatCut(127, "FMR_Items_HREF_Transfer_Underground?1=%d&2=%d", int(item), place).c_str());
  } else {
    UseBagItem(item);
  }
  m_lastWay = way;
  return 1;
}

void CAutoRecoverMgr::CheckReturnResult() {
  IGameData* data = GameData();
  bool done = HasState(STATE_NO_RETURN) != 0;
  if (!done && data) {
    const SHostPos* pos = data->GetPlayerPos();
    // The return counts as done on a new map or after moving more than 20 in x and y together: 12
    // and 9 make 21 and pass, 10 and 10 do not.
    done = u32(data->GetMapId()) != m_startMapId ||
           (pos && std::abs(pos->x - m_startPos.x) + std::abs(pos->y - m_startPos.y) > kReturnMoved);
  }
  if (!done) {
    // The token is never tried again: the ladder goes on from the way last started.
    for (u32 next = m_lastWay ? m_lastWay << 1 : WAY_SCROLL; next <= WAY_UNDERGROUND; next <<= 1) {
      // On success the timer is left running, so the next tick judges this way in turn. The shift
      // relies on the ways being successive single bits.
      if ((m_returnWays & next) && ReturnByItem(next)) return;
      m_lastWay = next;
    }
  }
  Kill(TIMER_RETURN, &m_returnTimer);
}

// Skips the HP, area and lock checks of TryAutoReturn. Bit 1 of the flags starts a return and bit
// 2 the alarm, independently.
void CAutoRecoverMgr::ReturnNow() {
  if ((m_returnFlags & 1) && !HasState(STATE_NO_RETURN) && !m_returnTimer) StartFirstWay();
  if (m_returnFlags & 2) PlayAlarm();
}

void CAutoRecoverMgr::PlayAlarm() {
  if (m_alarmTimer) {
    // The first call sets the count to 1 and the ticks bring it to 2 and 3, where the timer stops:
    // three sounds, two seconds apart. A call from ReturnNow meanwhile counts as a tick.
    if (++m_alarmTicks % 3 == 0) Kill(TIMER_ALARM, &m_alarmTimer);
  } else {
    m_alarmTicks = 1;
    m_alarmTimer = Start(TIMER_ALARM, 2000);
  }
  CHostHelper::PlaySound(kAlarmSound);
}

// The underground place is not kept here; ReturnByItem reads it from the config at each use.
void CAutoRecoverMgr::LoadConfig() {
  CGameHelperConfig* config = CGameHelperConfig::GetInstance();
  SetReturnPercent(config->GetValue(kKeyReturnPercent));
  SetReturnWays(u32(config->GetValue(kKeyReturnWays)));
  SetReturnFlags(u32(config->GetValue(kKeyReturnFlags)));
}

void CAutoRecoverMgr::FillReturnPlaces(XListBox* list) {
  if (!list) return;
  list->Clear();
  for (int i = 0; i < kReturnPlaces; ++i) list->AddItem(kPlaceNames[i], u32(i));
}

void CAutoRecoverMgr::SelectReturnPlace(XListBox* list, int index) {
  if (list && index >= 0 && index < kReturnPlaces) list->SetCurSel(index);
}

// The record must hold three values in this order: switch, item, HP percentage. OnHpChanged reads
// them at the next drop, and a switch or item of 0 disables the reaction.
void ApplySanHuangRight(const int record[3]) {
  CAutoRecoverMgr& mgr = CAutoRecoverMgr::GetInstance();
  mgr.SetRightOn(record[0]);
  mgr.SetRightItem(u32(record[1]));
  mgr.SetRightPercent(record[2]);
}
