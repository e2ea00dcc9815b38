/*
 * Shows the selected actor in one frame and keeps it current through listeners and one timer.
 * OnEvent receives the selection and passes it to SelectTarget, which first runs ClearTarget, then
 * fills the bars, registers listeners on the actor and its state list, and subscribes to its
 * ownership. Updates then come in through OnUpdate, OnNotify and OnTimer, while ownership records
 * come in through OnEvent. Two forms of the target are kept: the pointer m_pTarget for direct
 * reads and the id m_targetId for lookups that may find nothing. Hiding the window ends in
 * ClearTarget by way of the show notice.
 */
#include "hud/TargetRimWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ProcessBarEx.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "hud/HudShared.h"

namespace {

// All bits set stands for "none" in three places: no target, no subscription, and no owner in an
// ownership record.
constexpr u64 kNoId = ~u64(0);
// As the high half of an owner id, it marks that the low half holds a character number instead of
// part of an object id; OnOwnership tests for that form.
constexpr u32 kNoHalf = 0xFFFFFFFF;
constexpr int kKindPlayer = 1, kKindNpc = 2;
constexpr int kSubKindWarSoul = 16;
constexpr int kStateService = 10, kWarSoulService = 28;
constexpr u32 kOwnershipByServer = 2;  // the definition's ownership mode that needs no subscription
constexpr int kEmptyScrollStop = 8;  // event of window 280
constexpr int kPetViewOther = 2000;  // event of window 250
constexpr int kMaxLevelChars = 6;

// Definitions whose name field shows their current HP as a number; both SetTargetName and
// UpdateTargetInfo apply this, and for NPCs only.
const int kSpecialDefs[] = {16971, 17145, 17146, 17160, 17161, 17162, 17165, 17166, 17167, 17170,
                            17171, 17172, 17175, 17176, 17177, 17180, 17181, 17182, 17185, 17186,
                            17187, 17190, 17191, 17192, 17195, 17196, 17197, 17200, 17201, 17202,
                            17241, 17242, 17243, 17244, 17245, 17246, 17247, 17248, 17249, 17250};

const char kNormalWnd[] = "ActorInfo\\NormalWnd.tga";
const char kSuperWnd[] = "ActorInfo\\SuperWnd.tga";
const char kSuperWnd2[] = "ActorInfo\\SuperWnd2.tga";
const char kNormalWnd2[] = "ActorInfo\\NormalWnd2.tga";

u32 Low(u64 id) { return u32(id); }
u32 High(u64 id) { return u32(id >> 32); }

// Gives 0 for a null object or one without kind info. As 0 is neither kKindPlayer nor kKindNpc,
// callers can compare the result without testing the object first.
int KindOfObject(IGameObject* obj) {
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  return kind ? kind->GetKind() : 0;
}

const SActorDef* DefOf(IGameObject* actor) {
  IDataCenter* center = DataCenter();
  return center && actor ? center->GetActorDef(actor->GetDefId()) : nullptr;
}

int ActorClass(IGameObject* actor) {
  const SActorDef* def = DefOf(actor);
  return def ? int(def->category) : 0;
}

// The category is read for NPCs alone; for a player c stays 0, so a player whose definition
// happens to have category 6 or 7 is not taken for a beast.
bool IsSummonedBeast(IGameObject* actor) {
  int c = KindOfObject(actor) == kKindNpc ? ActorClass(actor) : 0;
  return c == 6 || c == 7;
}

bool IsEliteMonster(IGameObject* actor) {
  int c = KindOfObject(actor) == kKindNpc ? ActorClass(actor) : 0;
  return c >= 2 && c <= 4;
}

ITeamService* Team() { return g_pGameHost ? g_pGameHost->GetTeamService() : nullptr; }


}  // namespace

// The images freed here are the ones Create stored in m_frameImages. Entries are null when Create
// returned before loading them, so each is tested before the loader is asked for.
CTargetRimWnd::~CTargetRimWnd() {
  // Withdrawn whatever Create came to, a frame that could not be made too.
  m_registrations.DisableShowEvent(WND_TARGETRIM);
  m_targetListeners.ReleaseAll();
  for (IBitmap* image : m_frameImages)
    if (CImageLoader* loader = image ? CImageLoader::GetInstance() : nullptr) loader->FreeImage(image);
}

// Returns 0 when the children can't be created or a required one is absent. The later methods use
// the child pointers without testing them, so they depend on a Create that returned 1.
int CTargetRimWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [helper, this](IResObject* sub, int id, bool* ok) { return MakeFrameStateIcon(helper, this, sub, id, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pHp = Require<CProcessBarEx>(FRAME_CHILD_HP);
  m_pMp = Require<CProcessBarEx>(FRAME_CHILD_MP);
  m_pShield = Require<CProcessBarEx>(CHILD_SHIELD);
  m_pName = Require<XWindow>(FRAME_CHILD_NAME);
  m_pPortrait = Require<XWindow>(FRAME_CHILD_PORTRAIT);
  m_pLevel = Require<XWindow>(FRAME_CHILD_LEVEL);
  m_pLeader = Require<XWindow>(FRAME_CHILD_LEADER);
  EmptyBar(m_pShield);
  m_specialDefs.insert(std::begin(kSpecialDefs), std::end(kSpecialDefs));
  m_strip.Attach(this, [this](int id) { return Require<XStateIconBitmap>(id); });
  if (!RequiredFound()) return 0;
  const char* const images[] = {kNormalWnd, kSuperWnd, kSuperWnd2, kNormalWnd2};
  for (int i = 0; i < 4; ++i) m_frameImages[i] = LoadFrameImage(images[i]);
  // Runs the notice by hand for the present visibility, before show events are enabled: a hidden
  // frame starts from ClearTarget, while a visible one changes nothing.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0);
  EnableShowEvents();

  for (CProcessBarEx* bar : {m_pHp, m_pMp, m_pShield}) {
    bar->m_pMouseEnter = MakeHandler([](XWindow*, u32, u32, void*) {});
    bar->m_pMouseExit = MakeHandler([this](XWindow*, u32, u32, void*) { m_strip.OnIconExit(); });
  }
  return 1;
}

// Several events carry an address in p1, with 0 meaning none. Event 0 with p1 0 drops the target
// before it hides the window; event 15 writes its answer through p1, and that answer can be null.
int CTargetRimWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_TARGETRIM_0:
      if (p1)
        SelectTarget(reinterpret_cast<IGameObject*>(intptr_t(p1)));
      else {
        ClearTarget();
        if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_TARGETRIM, SHOW_MODE_HIDE);
      }
      break;
    case WE_TARGETRIM_10:
      if (p1) OnOwnership(reinterpret_cast<const SOwnershipRecord*>(intptr_t(p1)));
      break;
    case WE_TARGETRIM_13:
      RefreshLeaderBadge();
      break;
    case WE_TARGETRIM_15:
      if (p1) *reinterpret_cast<IGameObject**>(intptr_t(p1)) = CurrentTarget(false);
      break;
    case WE_TARGETRIM_16:
      WriteOwnershipText(p1);
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 0) ClearTarget();
      break;
    // The hot keys exist from the creation of the actor to its re-selection. Both loops must name
    // the same keys and the same modifier 2, or a key would stay registered.
    case WE_ACTORCREATED:
      for (u32 key : {u32('V'), u32('F'), u32('C')}) RegisterAccelKey(key, 2, this);
      break;
    case WE_ACTORRESELECT:
      for (u32 key : {u32('V'), u32('F'), u32('C')}) UnRegisterAccelKey(key, 2);
      break;
    default:
      break;
  }
  return 1;
}

// The actor must not be null; OnEvent calls this for a nonzero p1 only. ClearTarget has to come
// first, because it withdraws listeners and the subscription through the old pointers and id,
// which the next lines overwrite.
void CTargetRimWnd::SelectTarget(IGameObject* actor) {
  ClearTarget();
  m_pTarget = actor;
  // Subscribe, RequestStates, ChooseFrameImage and RefreshShield find the actor by this id, so it
  // has to be set before they run.
  m_targetId = actor->GetGuid();
  UpdateTargetInfo();
  RegisterStateListener();
  // Beside each registration the object is noted in its own source pointer, which ClearTarget
  // later uses to unregister. Without a registry the pointers stay null and ClearTarget skips
  // them.
  if (MsgRegistry()) {
    m_targetListeners.AddUpdateListener(this, PZUV_ACTORUPDATE, 2, actor, "CTargetRimWnd::AddPropertyListener");
    m_pPropertySource = actor;
    m_targetListeners.AddUpdateListener(this, PZUV_ACTORDEAD, 2, actor, "CTargetRimWnd::AddDeadListener");
    m_pDeadSource = actor;
    m_targetListeners.AddNotifyListener(this, PZUV_ACTORRELEASE, 2, actor, "CTargetRimWnd::AddReleaseListener");
    m_pReleaseSource = actor;
  }
  Subscribe();
  RefreshLeaderBadge();
  RequestStates();
  ChooseFrameImage();
  // RefreshShield gives 0 for a target that is no player or whose shield exceeds its maximum;
  // emptying the bar then keeps the previous target's shield from showing on.
  if (!RefreshShield(true)) EmptyBar(m_pShield);
  // Undoes the grey that OnOwnership may have set for the previous target; the new target's record
  // comes later, if at all.
  m_pName->SetForeColor(WPixel(255, 255, 240));
  if (!IsVisible())
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_TARGETRIM, SHOW_MODE_SHOW);
}

// The shield timer goes on: until its countdown ends its ticks empty the bar while
// no player target is found.
void CTargetRimWnd::ClearTarget() {
  // Property, state, dead, then release: not the order they were registered in. Each
  // goes from the object it was registered on, accepted or not.
  if (m_pPropertySource) m_targetListeners.UnregisterUpdateListener(this, PZUV_ACTORUPDATE, 2, m_pPropertySource);
  if (m_pStateList)
    for (u16 id : {PZUV_STATE0, PZUV_STATE1}) m_targetListeners.UnregisterUpdateListener(this, id, 11, m_pStateList);
  if (m_pDeadSource) m_targetListeners.UnregisterUpdateListener(this, PZUV_ACTORDEAD, 2, m_pDeadSource);
  if (m_pReleaseSource) m_targetListeners.UnregisterNotifyListener(this, PZUV_ACTORRELEASE, 2, m_pReleaseSource);
  m_pPropertySource = m_pDeadSource = m_pReleaseSource = nullptr;
  m_pStateList = nullptr;
  // Works from m_subscribedId, so it withdraws exactly what was subscribed, even where the target
  // itself was never subscribed.
  Unsubscribe();
  m_strip.Clear();
  SetBitmap(nullptr);
  if (ITeamService* team = Team()) team->ShowActorMenu(nullptr, nullptr, 0);
  m_pTarget = nullptr;
  m_targetId = kNoId;
}

// Runs on selection and again on every property update of the actor, so it rewrites name, bars,
// portrait and level as a whole.
void CTargetRimWnd::UpdateTargetInfo() {
  IGameObject* actor = m_pTarget;
  if (!actor) return;
  SetTargetName();
  SetBarValues(m_pHp, actor->GetAttr(ACTOR_ATTR_HP), actor->GetAttr(ACTOR_ATTR_MAX_HP));
  SetBarValues(m_pMp, actor->GetAttr(ACTOR_ATTR_MP), actor->GetAttr(ACTOR_ATTR_MAX_MP));
  GiveChildPicture(m_pPortrait, actor->GetPortrait());
  // The level attribute counts from zero, so 41 is shown as 42. A summoned soul's level is shown
  // as it stands, without the added one.
  int level = actor->HasSummonedSoul() ? actor->GetAttr(ACTOR_ATTR_SOUL_LEVEL) : AddClamped(actor->GetAttr(ACTOR_ATTR_LEVEL), 1);
  // On a special map the real level is hidden behind a fixed "1"; elsewhere the digits are cut to
  // six characters.
  m_pLevel->SetWindowTextA(IsSpecialMapNow() ? "1" : CutText(std::to_string(level), kMaxLevelChars).c_str());
  // Whatever the naming rule gave, a special definition shows its current HP.
  if (KindOfObject(actor) == kKindNpc && IsSpecialDef(actor))
    m_pName->SetWindowTextA(std::to_string(actor->GetAttr(ACTOR_ATTR_HP)).c_str());
}

// The first rule that fits wins: a summoned beast gets one of three fixed names, then a special
// definition shows its HP, then the special map replaces the name. A beast on a special map
// therefore still shows its beast name.
void CTargetRimWnd::SetTargetName() {
  IGameObject* actor = m_pTarget;
  const char* name = actor->GetName();
  std::string text = name ? name : "";
  if (IsSummonedBeast(actor)) {
    text = text.find("炎灵兽") != std::string::npos ? "炎灵兽" : text.find("魅影") != std::string::npos ? "魅影" : "召唤兽";
  } else if (KindOfObject(actor) == kKindNpc && IsSpecialDef(actor)) {
    text = std::to_string(actor->GetAttr(ACTOR_ATTR_HP));
  } else if (IsSpecialMapNow()) {
    text = "地牢勇士";
  }
  m_pName->SetWindowTextA(text.c_str());
}

// Relies on the ClearTarget at the start of SelectTarget: for an actor without a state service it
// returns early, and the strip stays as that call left it.
void CTargetRimWnd::RegisterStateListener() {
  m_pStateList = static_cast<IStateList*>(m_pTarget->GetService(kStateService));
  if (!m_pStateList) return;
  m_targetListeners.AddUpdateListener(this, PZUV_STATE0, 11, m_pStateList, "CTargetRimWnd::AddStateListener");
  m_targetListeners.AddUpdateListener(this, PZUV_STATE1, 11, m_pStateList, "CTargetRimWnd::AddStateListener");
  m_strip.Refresh(m_pStateList);
}

IStateList* CTargetRimWnd::TargetStates() const {
  return m_pTarget ? static_cast<IStateList*>(m_pTarget->GetService(kStateService)) : nullptr;
}

// Asks the server for the target's ownership, except for an NPC whose definition has the mode that
// needs no subscription. A target that can't be found, or is no NPC, is still subscribed.
void CTargetRimWnd::Subscribe() {
  if (m_targetId == kNoId) return;
  IGameObject* actor = FindObject(Low(m_targetId), High(m_targetId));
  if (actor && KindOfObject(actor) == kKindNpc) {
    const SActorDef* def = DefOf(actor);
    if (def && int(def->id) == actor->GetDefId() && def->ownership == kOwnershipByServer) return;
  }
  m_subscribedId = m_targetId;
  // The first word is 1 to subscribe and 0 to withdraw, then the id follows, low half first. The
  // id 0x500000007 gives {1, 7, 5}, 12 bytes in all.
  const u32 body[3] = {1, Low(m_targetId), High(m_targetId)};
  SendHeaderMsg(PZUV_MSG_1055, body, sizeof body);
}

// Does nothing when Subscribe sent nothing, and resets the id after sending, so a second call
// sends no second withdrawal.
void CTargetRimWnd::Unsubscribe() {
  if (m_subscribedId == kNoId) return;
  const u32 body[3] = {0, Low(m_subscribedId), High(m_subscribedId)};
  SendHeaderMsg(PZUV_MSG_1055, body, sizeof body);
  m_subscribedId = kNoId;
}

// Hides the badge first and shows it again only when all conditions hold, so a lost team service
// or a changed leader leaves it hidden. The leader is matched by player id, not by the object id
// in m_targetId.
void CTargetRimWnd::RefreshLeaderBadge() {
  m_pLeader->SetVisible(FALSE);
  ITeamService* team = Team();
  if (m_pTarget && GameData() && team && KindOfObject(m_pTarget) == kKindPlayer &&
      team->GetLeaderId() == m_pTarget->GetPlayerId())
    m_pLeader->SetVisible(TRUE);
}

// The request goes through the player's own state service and names the target by its 8-byte id.
// Nothing is asked when the target is the player or is not found as a player or NPC.
void CTargetRimWnd::RequestStates() {
  IGameData* data = GameData();
  if (!data || data->GetPlayerGuid() == m_targetId || !CurrentTarget(false)) return;
  if (IStateList* own = static_cast<IStateList*>(data->GetService(kStateService))) own->Request(0, &m_targetId, 8);
}

// A summoned soul counts before elite rank: an elite NPC with a soul gets kSuperWnd2, not
// kSuperWnd. If the actor can't be found, the frame stays without the image that ClearTarget
// removed.
void CTargetRimWnd::ChooseFrameImage() {
  IGameObject* actor = FindObject(Low(m_targetId), High(m_targetId));
  if (!actor) return;
  bool npc = KindOfObject(actor) == kKindNpc;
  const char* path = actor->HasSummonedSoul() ? (npc ? kSuperWnd2 : kNormalWnd2)
                     : npc && IsEliteMonster(actor) ? kSuperWnd
                                                    : kNormalWnd;
  SetBitmap(LoadFrameImage(path));
}

// Returns 1 when the bar was updated and 0 when the caller should empty it. SelectTarget passes
// true to restart the follow time; the timer passes false, so its own ticks don't prolong it.
int CTargetRimWnd::RefreshShield(bool restartTimer) {
  IGameObject* actor = FindObject(Low(m_targetId), High(m_targetId));
  if (!actor || !actor->GetKindInfo() || KindOfObject(actor) != kKindPlayer) return 0;
  if (restartTimer) {
    m_timers.KillTimer(this, TIMER_SHIELD);
    m_timers.SetTimer(this, TIMER_SHIELD, 1000, "更新目标护盾值");
    m_shieldCountdown = kShieldFollowMs;
  }
  int shield = actor->GetAttr(ACTOR_ATTR_SHIELD), max = actor->GetAttr(ACTOR_ATTR_MAX_SHIELD);
  if (shield > max) return 0;
  SetBarValues(m_pShield, shield, max);
  return 1;
}

// From 300000 the first tick leaves 299000 and the 300th leaves 0, which still refreshes. The
// 301st gives -1000 and stops the timer, with the bar left at its last values.
void CTargetRimWnd::OnTimer(int timerId) {
  if (timerId == TIMER_SHIELD) {
    m_shieldCountdown -= 1000;
    if (m_shieldCountdown < 0)
      m_timers.KillTimer(this, TIMER_SHIELD);
    else if (!RefreshShield(false))
      EmptyBar(m_pShield);
  }
}

// A record for another target is dropped, so a late reply for an earlier selection neither
// recolours the name nor replaces the stored record.
void CTargetRimWnd::OnOwnership(const SOwnershipRecord* record) {
  u64 target = u64(record->targetHigh) << 32 | record->targetLow;
  ITeamService* team = Team();
  IGameData* data = GameData();
  if (target != m_targetId || !team || !data) return;
  m_ownership = *record;
  u64 owner = u64(record->ownerHigh) << 32 | record->ownerLow;
  // The name keeps its normal colour when nobody owns the target, or the owner is the player, the
  // player's team, or the player's character number with kNoHalf above it. The team id must be
  // nonzero, else two missing teams would match as 0 == 0.
  bool ours = owner == kNoId || owner == data->GetPlayerGuid() ||
              (record->ownerTeamId && record->ownerTeamId == team->GetTeamId()) ||
              (record->ownerLow == u32(data->GetCharacterNumber()) && record->ownerHigh == kNoHalf);
  m_pName->SetForeColor(ours ? WPixel(255, 255, 240) : WPixel(100, 100, 100));
}

// Writes who owns the target of the last accepted record into the given channel. Nothing is
// written if the owner can't be found or is no player.
void CTargetRimWnd::WriteOwnershipText(int channel) {
  IMessageCenter* center = MessageCenter();
  int64_t target = int64_t(u64(m_ownership.targetHigh) << 32 | m_ownership.targetLow);
  int64_t owner = int64_t(u64(m_ownership.ownerHigh) << 32 | m_ownership.ownerLow);
  std::string text;
  // The ids are compared as signed numbers, so one test covers both the all-zero record held
  // before any reply and kNoId, which turns into -1.
  if (target <= 0 || owner <= 0) {
    text = "当前怪物没有归属";
  } else {
    IGameObject* who = GetObject(m_ownership.ownerLow, m_ownership.ownerHigh);
    if (!who || KindOfObject(who) != kKindPlayer) return;
    const char* name = who->GetName();
    text = StrFormat("当前目标的归属为%s所属的队伍", CutText(name ? name : "", 255).c_str());
  }
  if (center) center->ShowChannelText(channel, "", text.c_str());
}

// State updates are told apart by the low byte of the kind, the same 11 the state listeners were
// registered with, and are handled before the message id is looked at.
void CTargetRimWnd::OnUpdate(IUpdateEvent* e) {
  if ((e->GetKind() & 0xFF) == 11) {
    m_strip.Refresh(m_pStateList);
  } else if (e->GetMsgId() == PZUV_ACTORUPDATE) {
    UpdateTargetInfo();
  } else if (e->GetMsgId() == PZUV_ACTORDEAD) {
    IVaskel* vaskel = Manager();
    if (!vaskel) return;
    // Hiding is enough to drop the target: the show notice with p1 0 runs ClearTarget.
    vaskel->ShowWnd(WND_TARGETRIM, SHOW_MODE_HIDE);
    vaskel->SendEvent(WND_EMPTY_SCROLL, kEmptyScrollStop, 0, 0);
  }
}

int CTargetRimWnd::OnNotify(INotifyEvent*) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_TARGETRIM, SHOW_MODE_HIDE);
  return 1;
}

// Returns TRUE whether or not the key did anything. On a special map all three keys are ignored.
BOOL CTargetRimWnd::OnAccelKey(uint32_t key, uint32_t modifier) {
  if (modifier != 2 || IsSpecialMapNow()) return TRUE;
  switch (key) {
    case 'C':
    case 'c':
      Invite();
      break;
    case 'F':
    case 'f':
      if (m_targetId != kNoId)
        if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_TARGETRIM, UI_TARGETRIM_9, int(intptr_t(&m_targetId)), 2);
      break;
    case 'V':
    case 'v':
      RequestView();
      break;
    default:
      break;
  }
  return TRUE;
}

// The checks run from the player itself, through the target's kind, to its presence, and each
// failure has its own tip. Without a selected target it ends silently.
void CTargetRimWnd::Invite() {
  if (m_targetId == kNoId) return;
  IGameData* data = GameData();
  if (data && data->GetPlayerGuid() == m_targetId) return ShowHudTip("您不能跟自己组队!");
  if (GetObjectKind(Low(m_targetId), High(m_targetId)) != kKindPlayer) return ShowHudTip("对方不是玩家, 无法组队!");
  IGameObject* target = GetObject(Low(m_targetId), High(m_targetId));
  ITeamService* team = Team();
  if (!target || !team) return ShowHudTip("目标已经离开视野!");
  team->InvitePlayer(target->GetPlayerId());
  const char* name = target->GetName();
  ShowHudTip(StrFormat("已经向玩家 [%s] 发出组队邀请", CutText(name ? name : "", 254).c_str()).c_str());
}

void CTargetRimWnd::RequestView() {
  IGameData* data = GameData();
  if (m_targetId == kNoId || !data || data->GetPlayerGuid() == m_targetId) return;
  IObjectService* objects = g_pGameHost->m_pObjects;
  if (!objects || !objects->GetObjectTable()) return;
  IGameObject* target = objects->GetObjectTable()->Find(Low(m_targetId), High(m_targetId));
  // Only a target known to be something other than a player is refused; one no longer in the table
  // is still asked for by id.
  if (target && target->GetKindInfo() && KindOfObject(target) != kKindPlayer) return;
  if (IFeatureSwitch* features = g_pGameHost->GetFeatureSwitch()) features->RequestActorView(Low(m_targetId), High(m_targetId));
}

// The base class handles the click first and its result is returned in all cases; the menu or the
// soul view is an addition for button 2.
BOOL CTargetRimWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  BOOL result = CEventMainWnd::OnMouseDown(button, keys, x, y);
  ITeamService* team = Team();
  if (button != 2 || !team || !m_pTarget) return result;
  int kind = KindOfObject(m_pTarget);
  if (kind == kKindPlayer) {
    if (GameData() && !IsSpecialMapNow()) {
      POINT at{x, y};
      team->ShowActorMenu(m_pTarget, &at, 1);
    }
  } else if (kind == kKindNpc && m_pTarget->GetSubKind() == kSubKindWarSoul) {
    IWarSoulService* souls = static_cast<IWarSoulService*>(m_pTarget->GetService(kWarSoulService));
    IVaskel* vaskel = Manager();
    if (souls && vaskel) {
      u64 soulId = souls->GetSoulId();
      // The event carries the address of a local variable, so the receiver can use it only during
      // this call.
      vaskel->SendEvent(WND_PETVIEW_OTHER, kPetViewOther, int(intptr_t(&soulId)), 0);
    }
  }
  return result;
}

// Looks the target up by id instead of trusting m_pTarget, so an object that has gone gives null.
// Unless anyKind is set, objects other than players and NPCs give null too.
IGameObject* CTargetRimWnd::CurrentTarget(bool anyKind) const {
  IGameObject* actor = FindObject(Low(m_targetId), High(m_targetId));
  int kind = KindOfObject(actor);
  return actor && (anyKind || kind == kKindPlayer || kind == kKindNpc) ? actor : nullptr;
}

bool CTargetRimWnd::IsSpecialMapNow() const {
  IGameData* data = GameData();
  return data && IsSpecialMap(data->GetMapId());
}

bool CTargetRimWnd::IsSpecialDef(IGameObject* actor) const { return m_specialDefs.count(actor->GetDefId()) > 0; }
