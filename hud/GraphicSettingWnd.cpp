/*
 * Runs the option dialog over three copies of each switch: the check box, the value in m_switches
 * and the entry in the settings store. Load carries store to values to boxes, OK carries boxes to
 * values to store, and Close puts the boxes back from the values. Apply hands the values to the
 * host's services and sets a timer that takes the effect switch from its box once more. Hiding
 * other players works in two ways: a walk over the objects present, and a listener for those that
 * appear while the switch is on.
 */
#include "hud/GraphicSettingWnd.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/Subsystems.h"
#include "hud/HudShared.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XScrollBar.h"

namespace {

constexpr int kBornKind = 2;

constexpr int kCloseSound = 563;
constexpr int kDisplayOption = 1016;
constexpr int kHelperSetting = 145;
constexpr int kApplyTimer = 1;
constexpr int kModelState = 2;
constexpr int kPendingKind = 2;

// The switches in the order they are read, with their check boxes.
struct SSwitchRow {
  int childId;
  const char* key;
};
// The row count must agree with m_switches and with the loop in Create that copies the rows. A box
// missing from the layout leaves its row in use, with the stored value and no control.
constexpr SSwitchRow kSwitchRows[10] = {
    {CGraphicSettingWnd::CHILD_DISP_MAGIC_LIGHT, "DispMagicLight"},
    {CGraphicSettingWnd::CHILD_DISP_FIGHT_TIP, "DispFightTip"},
    {CGraphicSettingWnd::CHILD_DENY_TEAM, "DenyTeam"},
    {CGraphicSettingWnd::CHILD_DENY_TRADE, "DenyTrade"},
    {CGraphicSettingWnd::CHILD_LOCK_FIRE, "LockFire"},
    {CGraphicSettingWnd::CHILD_DENY_PET_TRADE, "DenyPetTrade"},
    {CGraphicSettingWnd::CHILD_DENY_EFFECT, "DenyEffect"},
    {CGraphicSettingWnd::CHILD_DENY_JOIN_FAMILY, "DenyJoinFamily"},
    {CGraphicSettingWnd::CHILD_DENY_JOIN_CLAN, "DenyJoinClan"},
    {CGraphicSettingWnd::CHILD_DENY_ROLE, "DenyRole"},
};

// The switches are read and written only when an actor name is set; volume and full screen do not
// depend on it.
bool HasCharacterKey() { return CUserSetting::GetInstance()->GetActorName()[0] != 0; }

// Turns refusal into permission, 1 into 0 and 0 into 1, so the argument must be 0 or 1.
void ShowOtherEffects(int denyEffect) {
  if (IResourceFactory* f = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr) f->ShowOtherEffects(1 - denyEffect);
}

// Pets the rule hides: summoned creatures and war souls of other players.
bool IsHiddenPetType(u32 type) { return type == 6 || type == 7 || type == 16; }

}  // namespace

// Withdrawn whatever Create came to, a window that could not be made too.
CGraphicSettingWnd::~CGraphicSettingWnd() { m_registrations.DisableShowEvent(WND_GRAPHIC_SETTING); }

// An id without a row yields the first switch, so pass only ids listed in kSwitchRows.
CGraphicSettingWnd::SSwitch& CGraphicSettingWnd::Switch(int childId) {
  for (SSwitch& s : m_switches)
    if (s.childId == childId) return s;
  return m_switches[0];
}

int CGraphicSettingWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Ids and keys come first, because Switch finds a row by its childId.
  for (int i = 0; i < 10; ++i) m_switches[i] = {kSwitchRows[i].childId, kSwitchRows[i].key, 0, nullptr};
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* ok = Require<XButton>(CHILD_OK);
  m_pSoundBar = Require<XScrollBar>(CHILD_SOUND_BAR);
  // These two boxes are required because ApplyEffectSwitch and EVENT_SET_DENY_ROLE use them
  // without a null test. The other switch boxes may be absent.
  Require<XCheckBox>(CHILD_DENY_EFFECT);
  Require<XCheckBox>(CHILD_DENY_ROLE);
  if (!RequiredFound()) return 0;
  for (SSwitch& s : m_switches) s.box = dynamic_cast<XCheckBox*>(FindWindowByID(s.childId));
  m_pFullScreen = dynamic_cast<XCheckBox*>(FindWindowByID(CHILD_FULLSCREEN));
  m_pHelper = dynamic_cast<XCheckBox*>(FindWindowByID(CHILD_HELPER));
  m_pSoundBar->SetScrollRange(0, 100);
  m_pSoundBar->SetVisibleCount(10);

  close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  ok->m_sigClick.connect(this, [this] { OnOkClick(); });
  m_pSoundBar->m_sigPosChanged.connect(this, [this](int p) { OnSoundBarMoved(p); });
  // Load uses the sound bar and the effect box, so it runs only after the controls were found.
  Load();
  CentreOnSmallScreen(this);
  EnableShowEvents();
  return 1;
}

int CGraphicSettingWnd::OnEvent(int eventId, int p1, int) {
  // Only the EVENT_GET_ cases may write through this; for EVENT_FULLSCREEN and EVENT_SET_DENY_ROLE
  // p1 is a plain value.
  int* out = reinterpret_cast<int*>(intptr_t(p1));
  switch (eventId) {
    case EVENT_LOAD:
      Load();
      break;
    case EVENT_FULLSCREEN:
      // Records, shows and saves the mode without running Apply, so the display option is not set
      // from here.
      m_nFullScreen = p1;
      if (m_pFullScreen) m_pFullScreen->SetState(p1);
      Save();
      break;
    case EVENT_GET_DENY_PET_TRADE:
      if (out) *out = Switch(CHILD_DENY_PET_TRADE).value;
      break;
    case EVENT_GET_DENY_JOIN_FAMILY:
      if (out) *out = Switch(CHILD_DENY_JOIN_FAMILY).value;
      break;
    case EVENT_GET_DENY_JOIN_CLAN:
      if (out) *out = Switch(CHILD_DENY_JOIN_CLAN).value;
      break;
    case EVENT_APPLY_EFFECT:
      ApplyEffectSwitch();
      break;
    case EVENT_GET_DENY_EFFECT:
      if (out) *out = Switch(CHILD_DENY_EFFECT).value;
      break;
    case EVENT_SET_DENY_ROLE:
      Switch(CHILD_DENY_ROLE).value = p1 != 0;
      Switch(CHILD_DENY_ROLE).box->SetState(p1 != 0);
      Save();
      break;
    case EVENT_SHOW_NOTICE:
      // Each showing starts from the kept values, not from whatever the boxes last held.
      if (p1 == 1) UpdateControls();
      break;
    default:
      break;
  }
  return 1;
}

void CGraphicSettingWnd::Load() {
  CUserSetting* store = CUserSetting::GetInstance();
  int volume = store->GetInt("SoundVol", 100, 0);
  m_pSoundBar->SetScrollPos(volume, 1);
  if (ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) sound->SetSoundVolume(volume);
  m_nFullScreen = store->GetFullScreen();
  // Without an actor name the switches keep the values they have, and Apply below still hands
  // those out.
  if (HasCharacterKey()) {
    for (SSwitch& s : m_switches) {
      s.value = store->GetInt(s.key, 0, 1);
      if (s.childId == CHILD_DENY_EFFECT) ShowOtherEffects(s.value);
    }
    SetActorVisible();
  }
  // Must come before Apply: its timer copies the effect box into the value, and a box not yet
  // updated would overwrite what was just loaded.
  UpdateControls();
  Apply();
}

void CGraphicSettingWnd::UpdateControls() {
  if (m_pFullScreen) m_pFullScreen->SetState(m_nFullScreen);
  for (SSwitch& s : m_switches)
    if (s.box) s.box->SetState(s.value);
  if (m_pHelper) m_pHelper->SetState(GetHelperSettingValue(kHelperSetting));
}

void CGraphicSettingWnd::Save() {
  CUserSetting* store = CUserSetting::GetInstance();
  // The volume has no member of its own; the bar's position is the value.
  store->SetInt("SoundVol", m_pSoundBar->GetScrollPos(), 0);
  store->SetFullScreen(m_nFullScreen);
  if (!HasCharacterKey()) return;
  for (const SSwitch& s : m_switches) store->SetInt(s.key, s.value, 1);
}

void CGraphicSettingWnd::Apply() {
  if (IOptionService* options = g_pGameHost ? g_pGameHost->m_pOptions : nullptr) {
    int current = 0;
    // Operation 1 fills current through the address passed, operation 2 hands over the new mode.
    // The second is left out when nothing would change.
    options->Register(kDisplayOption, 1, intptr_t(&current));
    if (current != m_nFullScreen) options->Register(kDisplayOption, 2, m_nFullScreen);
  }
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(GetID(), EVENT_LOCKFIRE, Switch(CHILD_LOCK_FIRE).value, 0);
  // The switch refuses and the service allows, so the value is turned round: DenyTeam 1 becomes
  // allowed 0. Trade below works the same way.
  if (ITeamService* team = g_pGameHost ? g_pGameHost->GetTeamService() : nullptr)
    team->SetInviteAllowed(Switch(CHILD_DENY_TEAM).value == 0 ? 1 : 0);
  if (IFeatureSwitch* features = g_pGameHost ? g_pGameHost->GetFeatureSwitch() : nullptr)
    features->SetTradeAllowed(Switch(CHILD_DENY_TRADE).value == 0 ? 1 : 0);
  m_registrations.SetTimer(this, kApplyTimer, 50, "CGraphicSettingWnd::__ApplySetting");
}

// The box is the source here, so a tick not yet confirmed with OK takes effect and becomes the
// kept value. It reaches the store with the next Save.
void CGraphicSettingWnd::ApplyEffectSwitch() {
  SSwitch& effect = Switch(CHILD_DENY_EFFECT);
  effect.value = effect.box->GetState();
  ShowOtherEffects(effect.value);
}

void CGraphicSettingWnd::OnTimer(int) { ApplyEffectSwitch(); }

void CGraphicSettingWnd::OnCloseClick() {
  // Drops ticks that were not confirmed. The sound bar is not put back, since its moves were
  // applied as they happened.
  UpdateControls();
  SetVisible(0);
  PlayHudSound(kCloseSound);
}

void CGraphicSettingWnd::OnOkClick() {
  if (m_pFullScreen) m_nFullScreen = m_pFullScreen->GetState();
  for (SSwitch& s : m_switches) {
    // A switch without a box keeps its value, so that Save writes back what was loaded.
    if (s.box) s.value = s.box->GetState();
    if (s.childId == CHILD_DENY_EFFECT) ShowOtherEffects(s.value);
  }
  // Written before the map commands below, which read this setting again to decide on the second
  // one.
  if (m_pHelper) SetHelperSettingValue(kHelperSetting, m_pHelper->GetState(), false);

  if (IGameData* game = GameData()) {
    int v = game->GetPendingState(kPendingKind);
    game->AckPendingState(kPendingKind, v);
    // Two states have a number of their own, 34464 gives 786 and 34455 gives 785. Any other gives
    // 0 and sends no command, though it has been acknowledged already.
    int mapped = v == 34464 ? 786 : v == 34455 ? 785 : 0;
    IMapData* map = game->GetMapData();
    if (mapped && map) {
      map->Command(12, 0, mapped);
      if (GetHelperSettingValue(kHelperSetting) != 1) map->Command(12, 1, mapped);
    }
  }
  Apply();
  Save();
  SetVisible(0);
  // Runs after the loop above has taken over the boxes, because it reads the DenyRole value and
  // not the box.
  SetActorVisible();
}

// Makes a move audible at once; the position is stored only by the next Save.
void CGraphicSettingWnd::OnSoundBarMoved(int pos) {
  if (ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) sound->SetSoundVolume(pos);
}

void CGraphicSettingWnd::SetActorVisible() {
  bool deny = Switch(CHILD_DENY_ROLE).value != 0;
  // The listener covers actors that appear later, the walk below those already there. It is
  // settled first, so a missing object table does not stop later actors from being hidden.
  if (deny)
    m_actorBorn.AddActionListener(this, PZUV_ACTORBORN, kBornKind, nullptr, "CVIPMenu::SetActorVisible");
  else
    m_actorBorn.UnregisterActionListener(this, PZUV_ACTORBORN, kBornKind, nullptr);
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  IObjectTable* table = objects ? objects->GetObjectTable() : nullptr;
  if (!table) return;
  IDataCenter* dc = DataCenter();
  if (!dc) {
    DebugPrintf(HostLogger(), kDebugColour, "无法取得数据中心");
    return;
  }
  int count = 0;
  IGameObject* const* list = table->GetObjects(&count);
  for (int i = 0; list && i < count; ++i)
    if (!SetVisibleByRule(list[i], dc)) break;
}

// Other players, and the pets of others that the rule names; the player's own pet
// stays. A pet the rule names cannot be told from the player's own without pet data:
// the walk ends there, leaving it and the objects after it as they are.
bool CGraphicSettingWnd::SetVisibleByRule(IGameObject* obj, IDataCenter* dc) {
  // True means that the walk may go on, also for an entry that is empty or of no concern to the
  // rule.
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  if (!kind) return true;
  bool shown = Switch(CHILD_DENY_ROLE).value == 0;
  if (kind->GetKind() == OBJKIND_PLAYER) {
    ShowActor(obj, shown);
  } else if (kind->GetKind() == OBJKIND_PET) {
    const SActorDef* def = dc->GetActorDef(obj->GetDefId());
    if (!def || !IsHiddenPetType(def->category)) return true;
    IPetData* pets = GetPetData();
    if (!pets) return false;
    u64 own = pets->GetSummonedPetId();
    // All bits set means that no pet is summoned, so every pet reaching this point belongs to
    // someone else.
    if (own == ~u64(0) || own != obj->GetGuid()) ShowActor(obj, shown);
  }
  return true;
}

// The player's own actor is left alone in both directions, whatever the switch says. The shown
// flag and the model state are changed as a pair; keep them together.
void CGraphicSettingWnd::ShowActor(IGameObject* obj, bool shown) {
  IGameData* game = GameData();
  if (!obj || (game && obj->GetGuid() == game->GetPlayerGuid())) return;
  IGameModel* model = obj->GetModel();
  if (!model) return;
  if (shown) {
    model->SetShown(1);
    model->SetState(kModelState);
  } else {
    model->SetShown(0);
    model->ClearState(kModelState);
  }
}

void CGraphicSettingWnd::OnAction(IAction* msg) {
  if (!msg || msg->GetMsgId() != PZUV_ACTORBORN) return;
  // The notice comes from the actor that appeared.
  const void* source = msg->GetSource();
  // Game data as the source is no actor, so there is nothing to show or hide.
  if (!source || source == GameData()) return;
  IDataCenter* dc = DataCenter();
  if (!dc) {
    DebugPrintf(HostLogger(), kDebugColour, "无法取得数据中心");
    return;
  }
  // Only an object the table holds is touched: the source is taken on no one's word.
  if (IGameObject* object = FindSourceObject(source)) SetVisibleByRule(object, dc);
}
