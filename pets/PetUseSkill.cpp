/*
 * Turns one use of the pet's manual skill into a cast message sent after a short delay. A target
 * comes from a player's pick, from a timer for skills aimed at the pet or the player, or from the
 * automatic search. CanCast then refuses it or lets it through, and the single executor holds the
 * cast until its timer fires. Picked and timer-driven uses take their delay from the shared
 * last-cast tick, while the automatic use passes the minimum delay.
 */
#include "pets/PetUseSkill.h"

#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/win32/Win32.h"

namespace {

const char kSummonFirst[] = "请先召唤出战魂后再使用!";
constexpr int kSpacingMs = 2000;
constexpr int kNoUseType = 65535;
constexpr int kCoolDownSkill = 1;
constexpr int kFieldCoolDown = 6, kFieldItemCost = 10, kFieldItemA = 11, kFieldItemB = 12, kFieldItemCount = 13;
constexpr int kKindNotOnPet = 5, kKindOnPet = 6, kKindOnPlayer = 7;
// Lies outside the skill kinds handled by FindAutoTarget, so one int can carry either a kind or
// this pick.
constexpr int kPickEnemy = 8;
constexpr int kNearCells = 6;
constexpr int kTargetRimCurrent = 15;  // of window 120

// One for the whole module: casts of every use are spaced from it.
u32 s_lastCastTick = 0;

// The host calls here take a 64-bit id as two halves: 0x0000000500000007 splits into low 7 and
// high 5.
u32 Low(u64 id) { return u32(id); }
u32 High(u64 id) { return u32(id >> 32); }

void Tip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

ISkillTable* SkillTable() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }

// The first of the record's skills of a manual kind, with its definition.
const SPetSkillDef* FirstManualSkill(const void* record) {
  IDataCenter* dc = DataCenter();
  for (int i = 0; dc && record && i < PET_SKILL_COUNT; ++i) {
    const int id = petrecord::SkillId(record, i);
    const SPetSkillDef* def = id ? dc->GetPetSkillDef(id) : nullptr;
    if (def && CPetUtility::IsManualSkill(def->kind)) return def;
  }
  return nullptr;
}

u64 SummonedPetId() {
  IPetData* pets = GetPetData();
  // Data that is not loaded yet counts as no summoned pet.
  return pets && pets->IsLoaded() ? pets->GetSummonedPetId() : CPetUseSkill::kNone;
}

u64 PlayerId() {
  IGameData* data = GameData();
  return data ? data->GetPlayerGuid() : CPetUseSkill::kNone;
}

SHostPos PlayerPos() {
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  return pos ? *pos : SHostPos{0, 0};
}

// Grids are built on first use, one for each case that measures.
bool Near(const CDistanceTable& grid, const SHostPos& a, const SHostPos& b) {
  // The limit is inclusive: a distance of 6 is near, 7 is not.
  return grid.GetPointDistance(a.x, a.y, b.x, b.y) <= kNearCells;
}

}  // namespace

// ---- the checks ---------------------------------------------------------------------------

const char* CPetUseSkill::CodeText(int code) {
  // Codes without a text of their own give an empty string, not null, so the result can go
  // straight to Tip.
  switch (code) {
    case PETSKILL_NO_MANUAL: return "没有可使用的手动技能";
    case PETSKILL_COOLING: return "手动技能正在冷却中";
    case PETSKILL_NO_PET: return "当前没有召唤出战魂，无法使用手动技能";
    case PETSKILL_NO_ITEMS: return "没有足够的耀月珠来触发您所使用的技能";
    case PETSKILL_FORBIDDEN: return "该区域无法使用战魂手动技能";
    default: return "";
  }
}

// objectFlag is 1 for an object and 0 for a point on the ground, so target types 0, 1 and 4 refuse
// every ground point. Types 5 to 7 pass whatever the target is, and other types fail without a
// tip.
bool CPetUseSkill::CheckTarget(int targetType, int objectFlag, u64 target) {
  const char* refusal = nullptr;
  const bool alive = objectFlag == 1 && !IsObjectDead(Low(target), High(target));
  const bool attackable = GetCharacterExtra(Low(target), High(target)) != 0;
  switch (targetType) {
    case 0:
      if (!(alive && attackable)) refusal = "请选择非死亡的敌方";
      break;
    case 1:
      if (!(alive && !attackable)) refusal = "请选择非死亡的友方";
      break;
    case 4:
      if (!(alive && target != PlayerId())) refusal = "请选择非死亡目标且不是自己";
      break;
    case 5:
    case 6:
    case 7:
      return true;
    default:
      return false;
  }
  if (refusal) Tip(refusal);
  return refusal == nullptr;
}

// The order of the checks decides which refusal is reported when several apply: pet and record,
// area, skill, cool-down, target, then items. Nothing is changed or sent here, so it can be called
// just to ask.
int CPetUseSkill::CheckPetSkill(u64 petId, int objectFlag, u64 target) {
  const void* record = RecordOf(GetCurrentPetInfo());
  IGameObject* pet = FindCharacter(Low(petId), High(petId));
  if (!record || !pet) return PETSKILL_NO_PET;
  IDataCenter* dc = DataCenter();
  if (dc && dc->IsPetSkillForbidden(GameData(), 0)) return PETSKILL_FORBIDDEN;
  const SPetSkillDef* def = FirstManualSkill(record);
  const int use = def ? GetActiveSkillUseType(def->skillId) : kNoUseType;
  // Also covers a missing definition, for which use was set to kNoUseType, so def can be
  // dereferenced below.
  if (use == kNoUseType) return PETSKILL_NO_MANUAL;
  if (def->kind == kKindNotOnPet && target == petId) return PETSKILL_WRONG_TARGET;
  auto* cd = static_cast<ICoolDown*>(pet->GetService(DATA_COOLDOWN));
  ISkillTable* table = SkillTable();
  if (!cd) return PETSKILL_NO_PET;
  const u32 key = (1u << 16) | u16(use);
  if (!table || !cd->IsReady(kCoolDownSkill, table->GetSkillValue(key, kFieldCoolDown))) return PETSKILL_COOLING;
  if (!CheckTarget(table->GetTargetType(use), objectFlag, target)) return PETSKILL_WRONG_TARGET;
  if (table->GetSkillValue(key, kFieldItemCost) == 1) {
    const int count = table->GetSkillValue(key, kFieldItemCount);
    // Either item alone must reach the count; the two are not added up. With a count of 3, holding
    // 2 and 2 is refused, while 0 and 3 passes.
    if (GetItemCount(table->GetSkillValue(key, kFieldItemA)) < count &&
        GetItemCount(table->GetSkillValue(key, kFieldItemB)) < count)
      return PETSKILL_NO_ITEMS;
  }
  return PETSKILL_USABLE;
}

bool CPetUseSkill::CanCast(int objectFlag, u64 target, bool verbose) {
  const u64 petId = SummonedPetId();
  // This tip is shown even when verbose is false.
  if (petId == kNone) {
    Tip(kSummonFirst);
    return false;
  }
  const int code = CheckPetSkill(petId, objectFlag, target);
  if (code == PETSKILL_USABLE) return true;
  // The wrong-target code posts its empty text after the target check's own.
  const bool quietCode = code == PETSKILL_NO_MANUAL || code == PETSKILL_COOLING;
  // When not verbose, a missing manual skill and a running cool-down stay silent; the other
  // refusals still give their tip.
  if (verbose || !quietCode) Tip(CodeText(code));
  return false;
}

// Call it once per cast, as each call moves the shared tick. With the last tick at 10000 and now
// at 10500, the delay is 1500 and the tick becomes 10500; after 2000 ms or more the delay is the
// minimum.
int CPetUseSkill::NextCastDelay() {
  const u32 now = GetTickCount();
  const u32 elapsed = now - s_lastCastTick;
  s_lastCastTick = now;
  return elapsed < u32(kSpacingMs) ? kSpacingMs - int(elapsed) : CPetUseSkillExecutor::kMinDelay;
}

// ---- the operation ------------------------------------------------------------------------

int CPetUseSkill::Create() {
  if (!CPetUtility::GetSummonedPetActor()) {
    Tip(kSummonFirst);
    return 0;
  }
  const void* record = RecordOf(GetCurrentPetInfo());
  if (!record) return 3;
  IDataCenter* dc = DataCenter();
  for (int i = 0; dc && i < PET_SKILL_COUNT; ++i) {
    const int id = petrecord::SkillId(record, i);
    const SPetSkillDef* def = id ? dc->GetPetSkillDef(id) : nullptr;
    // Only kinds 6 and 7 know their target beforehand. For other kinds no timer is started, and
    // the operation waits for a pick.
    if (!def || (def->kind != kKindOnPet && def->kind != kKindOnPlayer)) continue;
    // A 1 ms timer takes the target after Create has returned, since handling a target may end the
    // operation. Only the first matching skill starts one.
    m_registrations.SetTimer(this, def->kind == kKindOnPet ? TIMER_ON_PET : TIMER_ON_PLAYER, 1, "CPetUseSkill::Create");
    break;
  }
  return 1;
}

// Both timers are killed as the operation goes, whichever of them was started.
CPetUseSkill::~CPetUseSkill() {
  m_registrations.KillTimer(this, TIMER_ON_PET);
  m_registrations.KillTimer(this, TIMER_ON_PLAYER);
}

void CPetUseSkill::OnTimer(int timerId) {
  if (timerId != TIMER_ON_PET && timerId != TIMER_ON_PLAYER) return;
  // Killed before the target is handled, because m_registrations may be gone once OnTarget
  // returns.
  m_registrations.KillTimer(this, timerId);
  u64 target = kNone;
  if (timerId == TIMER_ON_PET) {
    IGameObject* pet = CPetUtility::GetSummonedPetActor();
    target = pet ? pet->GetGuid() : kNone;
  } else {
    target = PlayerId();
  }
  IVaskel* vaskel = Manager();
  // OnTarget may end the operation: nothing of it is touched after.
  OnTarget(target);
  if (vaskel) vaskel->ResetCursor();
}

int CPetUseSkill::OnTargetCell(intptr_t target, int) {
  const u64* id = reinterpret_cast<const u64*>(target);
  if (id) OnTarget(*id);
  return 0;
}

void CPetUseSkill::OnTarget(u64 targetId) {
  IGameObject* object = FindObject(Low(targetId), High(targetId));
  if (!object) return;
  // Read before the checks, as the position is sent along with the id, or in place of it when the
  // object is no character.
  const SHostPos pos = object->GetPos();
  const int delay = NextCastDelay();
  IObjectKindInfo* kind = object->GetKindInfo();
  // An object that is no character keeps its position but loses its id: the cast then carries
  // kNone and the coordinates.
  const u64 id = kind && kind->IsCharacter() ? targetId : kNone;
  if (!CanCast(1, id, true)) return;
  CPetUseSkillExecutor::Get().Start(id, pos.x, pos.y, delay);
  // Kept as the last step, since resetting the cursor may end this operation.
  if (IVaskel* vaskel = Manager()) vaskel->ResetCursor();
}

int CPetUseSkill::OnTargetPoint(const POINT* point, int) {
  // The check comes before the delay is taken, so a refused point leaves the last-cast tick alone.
  if (!point || !CanCast(0, kNone, true)) return 0;
  const int delay = NextCastDelay();
  CPetUseSkillExecutor::Get().Start(kNone, point->x, point->y, delay);
  if (IVaskel* vaskel = Manager()) vaskel->ResetCursor();
  return 0;
}

// ---- the automatic use --------------------------------------------------------------------

int CPetUseSkill::PickAutoSkill() {
  IPetData* pets = GetPetData();
  const void* record = pets ? RecordOf(GetCurrentPetInfo()) : nullptr;
  const u64 petId = SummonedPetId();
  IDataCenter* dc = DataCenter();
  // A missing record, actor or data centre and a forbidden area all answer -1, which
  // FindAutoTarget turns down at once.
  if (!record || !FindCharacter(Low(petId), High(petId)) || !dc || dc->IsPetSkillForbidden(GameData(), 0)) return -1;
  const SPetSkillDef* def = FirstManualSkill(record);
  if (!def) return -1;
  ISkillTable* table = SkillTable();
  const int use = GetActiveSkillUseType(def->skillId);
  // The target type outranks the kind: a skill of kind 4 with target type 0 gives 8, not 4.
  if (table && table->GetTargetType(use) == 0) return kPickEnemy;
  return def->kind;
}

// target and pos are written only when the result is true, so the caller's values survive a failed
// search.
bool CPetUseSkill::FindAutoTarget(int pick, u64* target, SHostPos* pos) {
  static const CDistanceTable s_toPlayer, s_toTarget, s_toObjects;
  IPetData* pets = GetPetData();
  if (pick <= 0 || !pets) return false;
  const u64 petId = SummonedPetId();
  IGameObject* pet = FindCharacter(Low(petId), High(petId));
  if (!pet) return false;
  const SHostPos petPos = pet->GetPos();
  switch (pick) {
    case 4:
    case kKindOnPlayer: {
      const SHostPos at = PlayerPos();
      // Kind 4 needs the player within reach of the pet; kind 7 shares this case but skips the
      // distance.
      if (pick == 4 && !Near(s_toPlayer, at, petPos)) return false;
      *target = PlayerId();
      *pos = at;
      return true;
    }
    case kKindNotOnPet: {
      IGameObject* current = nullptr;
      // The window answers by writing through the address passed as an int, so the call relies on
      // 32-bit pointers. Without an answer current stays null and the search fails.
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TARGETRIM, kTargetRimCurrent, int(intptr_t(&current)), 0);
      if (!current) return false;
      const SHostPos at = current->GetPos();
      if (!Near(s_toTarget, at, petPos)) return false;
      *target = current->GetGuid();
      *pos = at;
      return true;
    }
    case kKindOnPet:
      *target = petId;
      *pos = petPos;
      return true;
    case kPickEnemy: {
      IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
      IObjectTable* table = objects ? objects->GetObjectTable() : nullptr;
      int count = 0;
      IGameObject* const* list = table ? table->GetObjects(&count) : nullptr;
      // Takes the first match in table order, not the nearest: a fitting player at distance 5
      // listed before one at distance 2 is chosen. A match is a player or pet that is near, alive
      // and has a non-zero GetCharacterExtra.
      for (int i = 0; list && i < count; ++i) {
        IGameObject* obj = list[i];
        if (!obj) continue;
        const u64 id = obj->GetGuid();
        const int kind = GetObjectKind(Low(id), High(id));
        if (kind != OBJKIND_PLAYER && kind != OBJKIND_PET) continue;
        if (!Near(s_toObjects, obj->GetPos(), petPos)) continue;
        if (IsObjectDead(Low(id), High(id)) || !GetCharacterExtra(Low(id), High(id))) continue;
        *target = id;
        *pos = obj->GetPos();
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// The last-cast tick is neither read nor set here, yet the cast goes through the same executor and
// so takes the place of one still waiting.
void CPetUseSkill::AutoUseSkill() {
  const int pick = PickAutoSkill();
  u64 target = kNone;
  SHostPos pos = {0, 0};
  if (FindAutoTarget(pick, &target, &pos) && CanCast(1, target, false))
    CPetUseSkillExecutor::Get().Start(target, pos.x, pos.y, CPetUseSkillExecutor::kMinDelay);
}

// ---- the executor -------------------------------------------------------------------------

CPetUseSkillExecutor& CPetUseSkillExecutor::Get() {
  static CPetUseSkillExecutor s_instance;
  return s_instance;
}

void CPetUseSkillExecutor::Start(u64 target, int x, int y, int delay) {
  m_target = target;
  m_x = x;
  m_y = y;
  ITimerService* timers = Timers();
  if (!timers) return;
  // A delay below kMinDelay is raised to it, so 5 becomes 20 and 1500 stays.
  timers->SetTimer(TIMER_CAST, this, delay > kMinDelay ? delay : kMinDelay, "CPetUseSkillExecutor::Start");
  m_bArmed = true;
}

void CPetUseSkillExecutor::Stop() {
  // The flag makes a second Stop, or one without a Start, do nothing.
  if (!m_bArmed) return;
  m_bArmed = false;
  if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_CAST, this);
}

void CPetUseSkillExecutor::OnTimer(int timerId) {
  if (timerId != TIMER_CAST) return;
  // Stopped before sending, so that one Start leads to one message.
  Stop();
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  // The order of the writes is the message's layout: header, a zero, x, y, then the target's low
  // and high halves. A ground cast carries kNone, all bits set, in both halves.
  archive.WriteValue(SMsgHeader(PZUV_MSG_1079));
  archive.WriteValue(u32(0));
  archive.WriteValue(i32(m_x));
  archive.WriteValue(i32(m_y));
  archive.WriteValue(Low(m_target));
  archive.WriteValue(High(m_target));
  SendArchive(archive);
}
