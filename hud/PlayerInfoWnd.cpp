#include "hud/PlayerInfoWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ProcessBarEx.h"
#include "controls/StateIconBitmap.h"
#include "core/ChildPicture.h"
#include "core/ClientConfig.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MapDef.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "helper/AutoRecoverMgr.h"
#include "helper/GameHelperConfig.h"
#include "hud/HudShared.h"
#include "hud/MembershipBadge.h"
#include "hud/TargetRimWnd.h"
#include "login/ReselectPreProcess.h"
#include "maps/HotAreaTriggerMgr.h"
#include "pets/JieHunHelper.h"
#include "pets/PetDyInfoPart.h"
#include "pets/PetReviveListener.h"
#include "pets/PetUtility.h"
#include "skills/NewMaxLimitListener.h"
#include "skills/SkillUpgradeListener.h"
#include "social/FamilyMsgListener.h"

namespace {

constexpr int kStateService = 10, kAreaService = 13;
constexpr int kPlayerKind = 3, kStateKind = 11;
constexpr int kMinimapAreaText = 2;  // event of window 60
constexpr int kEquipmentEnterGame = 10;  // event of window 125
constexpr int kEnterGameRefresh = 3;  // event of windows 240, 241, 328, 331, 332 and 267
constexpr int kSystemMenuPlayerDead = 2;  // fired on window 106
constexpr int kWorldMapEnterGame = 9;  // fired on window 174
constexpr int kPanelEnterGame = 5;  // IMessageCenter::PanelCommand
constexpr int kRelayActive = 1;
constexpr int kRelayHeaderSize = 12;  // the kind at byte 4, the block's length at byte 8
constexpr int kRelayBlockAt = 144;
constexpr int kMaxLevelChars = 7;
constexpr int kMaxTipChars = 63;
constexpr int kMaxAreaChars = 31;
constexpr int kMemberValueAt = 22, kMemberExpiredAt = 26;
constexpr u32 kMemberNever = 0, kMemberExpired = 1;
const char kNormalWnd[] = "ActorInfo\\NormalWnd.tga";
const char kNormalWnd2[] = "ActorInfo\\NormalWnd2.tga";
// The membership page; the host's address is a setting of config.ini.
const char kMemberPageKey[] = "SuperPageURL";
const char kMemberBrowser[] = "IEXPLORE.EXE";
const char kMemberPageDefault[] = "https://www.example.com/portal/v1/super/super_zuv.shtml";

// The area kind the minimap was last told, for the whole program: a re-select into an
// area of the same kind tells it nothing.
int g_lastAreaKind = CPlayerInfoWnd::kNoAreaKind;

const int kEnterGameWindows[] = {WND_MAINBAR, WND_CHAT, WND_TARGETRIM, WND_MINIMAP};
const int kRefreshWindows[] = {WND_SHAPESHIFT_EVEN, WND_SHAPESHIFT_ODD, WND_OCCUPATION_PAGE1, WND_OCCUPATION_PAGE2,
                               WND_OCCUPATION_PAGE3};

u32 ReadU32(const void* data, int at) {
  u32 v;
  memcpy(&v, static_cast<const u8*>(data) + at, sizeof v);
  return v;
}

ISoundService* Sound() { return g_pGameHost ? g_pGameHost->GetSoundService() : nullptr; }

}  // namespace

// Timer 1 is stopped as stated; what is still registered would call into a freed frame.
CPlayerInfoWnd::~CPlayerInfoWnd() {
  m_timers.KillTimer(this, TIMER_ENVIR_SOUND);
  // Withdrawn whatever Create came to, a frame that could not be made too.
  m_registrations.DisableShowEvent(WND_PLAYERINFO);
  m_timers.ReleaseAll();
  m_game.ReleaseAll();
  m_born.ReleaseAll();
  m_opMode.StopListen();
  for (IBitmap* image : m_frameImages)
    if (CImageLoader* loader = image ? CImageLoader::GetInstance() : nullptr) loader->FreeImage(image);
}

int CPlayerInfoWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [helper, this](IResObject* sub, int id, bool* ok) -> XWindow* {
    if (id != CHILD_MEMBER) return MakeFrameStateIcon(helper, this, sub, id, ok);
    auto* badge = static_cast<CMembershipBadge*>(MakeFrameStateIcon(helper, this, sub, id, ok, new CMembershipBadge));
    if (!badge) return nullptr;
    badge->m_pMouseEnter = MakeHandler([this](XWindow*, u32, u32, void*) { OnMemberEnter(); });
    badge->m_pMouseExit = MakeHandler([this](XWindow*, u32, u32, void*) { m_strip.OnIconExit(); });
    badge->m_pClick = MakeHandler([this](XWindow*, u32, u32, void*) { OnMemberClick(); });
    return badge;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pHp = Require<CProcessBarEx>(FRAME_CHILD_HP);
  m_pMp = Require<CProcessBarEx>(FRAME_CHILD_MP);
  m_pSoul = Require<CProcessBarEx>(CHILD_SOUL);
  m_pShield = Require<CProcessBarEx>(CHILD_SHIELD);
  // The frame works without its membership badge; only the badge's own steps are skipped.
  m_pMember = dynamic_cast<CMembershipBadge*>(FindWindowByID(CHILD_MEMBER));
  m_pName = Require<XWindow>(FRAME_CHILD_NAME);
  m_pPortrait = Require<XWindow>(FRAME_CHILD_PORTRAIT);
  m_pLevel = Require<XWindow>(FRAME_CHILD_LEVEL);
  m_pLeader = Require<XWindow>(FRAME_CHILD_LEADER);
  m_strip.Attach(this, [this](int id) { return Require<XStateIconBitmap>(id); });
  if (!RequiredFound()) return 0;
  EmptyBar(m_pMp);
  EmptyBar(m_pShield);
  m_frameImages[0] = LoadFrameImage(kNormalWnd);
  m_frameImages[1] = LoadFrameImage(kNormalWnd2);
  OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0);
  EnableShowEvents();

  for (CProcessBarEx* bar : {m_pHp, m_pMp, m_pSoul, m_pShield}) {
    bar->m_pMouseEnter = MakeHandler([this](XWindow* s, u32, u32, void*) { OnBarEnter(s); });
    bar->m_pMouseExit = MakeHandler([this](XWindow*, u32, u32, void*) { m_strip.OnIconExit(); });
  }
  return 1;
}

int CPlayerInfoWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_PLAYERINFO_1:
      RegisterBorn();
      break;
    case WE_PLAYERINFO_2: {
      IGameData* data = GameData();
      m_pLeader->SetVisible(data && u32(p1) == data->GetPlayerId() ? TRUE : FALSE);
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TARGETRIM, CTargetRimWnd::WE_TARGETRIM_13, p1, 0);
      break;
    }
    case WE_PLAYERINFO_3:
      UpdateSoulBar();
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 0) LeaveGame();
      break;
    case WE_PLAYERINFO_10001:
      if (const u8* record = reinterpret_cast<const u8*>(intptr_t(p1)))
        SetMembership(ReadU32(record, kMemberExpiredAt) == 1 ? kMemberExpired : ReadU32(record, kMemberValueAt));
      break;
    default:
      break;
  }
  return 1;
}

void CPlayerInfoWnd::RegisterBorn() {
  m_born.UnregisterActionListener(this, PZUV_ACTORBORN, kPlayerKind, nullptr);
  m_born.AddActionListener(this, PZUV_ACTORBORN, kPlayerKind, nullptr, "CPlayerInfoWnd::RegBorn");
}

// Each listener goes from where it was registered before it is registered anew.
void CPlayerInfoWnd::ReplaceUpdateListener(u16 msgId, int kind, const void* before, const void* source,
                                           const char* tag) {
  m_game.UnregisterUpdateListener(this, msgId, kind, before);
  m_game.AddUpdateListener(this, msgId, kind, source, tag);
}

void CPlayerInfoWnd::ReplaceActionListener(IActionListener* l, u16 msgId, const void* before, const void* source) {
  m_game.UnregisterActionListener(l, msgId, kPlayerKind, before);
  m_game.AddActionListener(l, msgId, kPlayerKind, source, nullptr);
}

// The death window's own listener; a death window that went took its registrations
// back itself.
IActionListener* CPlayerInfoWnd::DeadListener(bool create) {
  IVaskel* vaskel = Manager();
  XWindow* dead = !vaskel ? nullptr : create ? vaskel->CreateWnd(WND_DEAD) : FindExistingWnd(WND_DEAD);
  return dynamic_cast<IActionListener*>(dead);
}

void CPlayerInfoWnd::OnAction(IAction* msg) {
  switch (msg->GetMsgId()) {
    case PZUV_ACTORBORN:
      if (msg->GetSource() && msg->GetSource() == GameData()) EnterGame(msg->GetSource());
      break;
    case PZUV_MSG_1057:
      RelayPacket(msg);
      break;
    case PZUV_MSG_1055:
      RelayOwnership(msg);
      break;
    default:
      break;
  }
}

// The order is the client's: the loading screen goes only once the frame shows, the
// packet hub opens before the HUD windows hear that the actor exists, and without
// static data the sequence stops after telling them.
void CPlayerInfoWnd::EnterGame(const void* source) {
  LogPrintf(HostLogger(), "开始执行人物创建操作CPlayerInfoWnd::OnAction");
  m_born.UnregisterActionListener(this, PZUV_ACTORBORN, kPlayerKind, nullptr);
  ReplaceUpdateListener(PZUV_ACTORUPDATE, kPlayerKind, m_pActorSource, source, "CPlayerInfoWnd::RegActorUpdate");
  m_pActorSource = source;
  IGameData* data = GameData();
  if (IStateList* states = PlayerStates()) {
    for (u16 id : {PZUV_STATE0, PZUV_STATE1})
      ReplaceUpdateListener(id, kStateKind, m_pStateList, states, "CPlayerInfoWnd::AddStateListener");
    m_pStateList = states;
    m_strip.Refresh(m_pStateList);
  }
  IVaskel* vaskel = Manager();
  if (IActionListener* dead = DeadListener(true)) {
    for (u16 id : {PZUV_MSG_1056, PZUV_RELIVEINPLACE}) ReplaceActionListener(dead, id, m_pDeadSource, source);
    m_pDeadSource = source;
  }
  ReplaceActionListener(this, PZUV_MSG_1057, m_pRelaySource, source);
  m_pRelaySource = source;
  ReplaceActionListener(this, PZUV_MSG_1055, m_pOwnershipSource, source);
  m_pOwnershipSource = source;
  CPetFrameTicker::Start();
  UpdatePlayerInfo();
  if (!UpdateShield()) EmptyBar(m_pShield);
  SetVisible(TRUE);
  SetActive();
  if (vaskel) vaskel->ShowWnd(WND_LOADING, SHOW_MODE_HIDE);
  LogPrintf(HostLogger(), "收到人物创建消息了, 把LOADING画面去掉,  CPlayerInfoWnd::OnAction");
  if (IPacketHub* hub = g_pGameHost->GetPacketHub()) hub->EnableChannels(1);
  if (!vaskel) return;
  vaskel->ShowWnd(WND_DEAD, SHOW_MODE_HIDE);
  for (int id : kEnterGameWindows) vaskel->SendEvent(id, WE_ACTORCREATED, 0, 0);

  IDataCenter* center = DataCenter();
  if (!center) return;
  IObjectService* objects = g_pGameHost->m_pObjects;
  int mapId = objects ? objects->GetMapId() : data ? data->GetMapId() : 0;
  if (const auto* mapDef = static_cast<const SMapDef*>(center->GetMapDef(mapId))) {
    if (ISoundService* sound = Sound()) sound->PlayMapSound(int(mapDef->soundId));
    StartEnvirSound();
  }
  CHotAreaTriggerMgr::Get().Start();
  m_opMode.StartListen();
  CReselectPreProcess::Start();
  CPetReviveListener::StartListen();
  vaskel->FireEvent(WND_WORLDMAP, kWorldMapEnterGame, 0, 0);
  vaskel->ShowWnd(WND_TRADE_CITY_ICON, SHOW_MODE_SHOW);
  vaskel->ShowWnd(WND_ARTICLE_ICON, SHOW_MODE_SHOW);
  vaskel->SendEvent(WND_EQUIPMENT, kEquipmentEnterGame, 0, 0);
  for (int id : kRefreshWindows) vaskel->SendEvent(id, kEnterGameRefresh, 0, 0);
  vaskel->CreateWnd(WND_NEW_MAX_LIMIT);
  vaskel->ShowWnd(WND_NEW_MAX_LIMIT, SHOW_MODE_HIDE);
  vaskel->CreateWnd(WND_MAINANIMBAR);
  vaskel->ShowWnd(WND_MAINANIMBAR, data && data->HasSummonedSoul() == 1 ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
  vaskel->ShowWnd(WND_TOGGLE_842, SHOW_MODE_HIDE);
  vaskel->SendEvent(WND_UISETTING, kEnterGameRefresh, 0, 0);
  if (IMessageCenter* messages = g_pGameHost->GetMessageCenter()) messages->PanelCommand(kPanelEnterGame);
  CSkillUpgradeListener::GetInstance()->StartListenSkillUpgrade();
  CFamilyMsgListener::Start();
  CJieHunHelper::StartListen();
  CNewMaxLimitListener::Refresh();
}

void CPlayerInfoWnd::LeaveGame() {
  m_born.UnregisterActionListener(this, PZUV_ACTORBORN, kPlayerKind, nullptr);
  m_game.UnregisterUpdateListener(this, PZUV_ACTORUPDATE, kPlayerKind, m_pActorSource);
  for (u16 id : {PZUV_STATE0, PZUV_STATE1}) m_game.UnregisterUpdateListener(this, id, kStateKind, m_pStateList);
  if (IActionListener* dead = DeadListener(false))
    for (u16 id : {PZUV_MSG_1056, PZUV_RELIVEINPLACE}) m_game.UnregisterActionListener(dead, id, kPlayerKind, m_pDeadSource);
  m_game.UnregisterActionListener(this, PZUV_MSG_1057, kPlayerKind, m_pRelaySource);
  m_game.UnregisterActionListener(this, PZUV_MSG_1055, kPlayerKind, m_pOwnershipSource);
  m_pStateList = nullptr;
  m_pActorSource = nullptr;
  CPetFrameTicker::Stop();
  m_strip.Clear();
  SetBitmap(nullptr);
  m_timers.KillTimer(this, TIMER_ENVIR_SOUND);
  m_opMode.StopListen();
}

void CPlayerInfoWnd::UpdatePlayerInfo() {
  IGameData* data = GameData();
  if (!data) return;
  const char* name = data->GetPlayerName();
  m_pName->SetWindowTextA(name ? name : "");
  int hp = data->GetAttr(ACTOR_ATTR_HP), maxHp = data->GetAttr(ACTOR_ATTR_MAX_HP);
  SetBarValues(m_pHp, hp, maxHp);
  if (int64_t(hp) * 10 < maxHp)
    if (ISoundService* sound = Sound()) sound->Play(kLowHpSound, 0, 0, 0);
  SetBarValues(m_pMp, data->GetAttr(ACTOR_ATTR_MP), data->GetAttr(ACTOR_ATTR_MAX_MP));
  UpdateSoulBar();
  GiveChildPicture(m_pPortrait, data->GetPortrait());
  bool soul = data->HasSummonedSoul() != 0;
  SetBitmap(LoadFrameImage(soul ? kNormalWnd2 : kNormalWnd));
  int level = soul ? data->GetAttr(ACTOR_ATTR_SOUL_LEVEL) : AddClamped(data->GetAttr(ACTOR_ATTR_LEVEL), 1);
  m_pLevel->SetWindowTextA(CutText(std::to_string(level), kMaxLevelChars).c_str());
}

void CPlayerInfoWnd::UpdateSoulBar() {
  int hp = 0, max = 0;
  IPetInfo* info = nullptr;
  if (IGameObject* soul = CPetUtility::GetSummonedPetActor()) {
    hp = soul->GetAttr(ACTOR_ATTR_HP);
    max = soul->GetAttr(ACTOR_ATTR_MAX_HP);
  } else if (const u8* record = (info = GetCurrentPetInfo()) ? static_cast<const u8*>(info->GetRecord()) : nullptr) {
    hp = int(reinterpret_cast<const SPetRecord*>(record)->hp);
    if (IDataCenter* center = DataCenter()) {
      i32 buffer[44] = {};
      center->GetSoulExtraPropB(record, buffer, 44);
      const i32* values = center->GetSoulExtraPropA(record, buffer, center->GetSoulExtraPropC(record[146]));
      max = values ? values[0] : 0;
    }
  }
  SetBarValues(m_pSoul, hp, max);
}

int CPlayerInfoWnd::UpdateShield() {
  IGameData* data = GameData();
  if (!m_pActorSource || !data) return 0;
  // The player's war souls are its pets: the current one must be a soul with a record.
  IPetData* souls = GetPetData();
  const SGuid* key = souls ? souls->GetCurrentPetGuid() : nullptr;
  if (!key || !souls->GetPetInfo(key) || !souls->GetPet(key)) return 0;
  int shield = data->GetAttr(ACTOR_ATTR_SHIELD), max = data->GetAttr(ACTOR_ATTR_MAX_SHIELD);
  if (shield > max) return 0;
  SetBarValues(m_pShield, shield, max);
  return 1;
}

void CPlayerInfoWnd::OnUpdate(IUpdateEvent* e) {
  if ((e->GetKind() & 0xFF) == 11) {
    m_strip.Refresh(m_pStateList);
    CAutoRecoverMgr::GetInstance().Update();
  } else if (e->GetMsgId() == PZUV_ACTORUPDATE)
    OnActorUpdate(e);
}

void CPlayerInfoWnd::OnActorUpdate(IUpdateEvent* e) {
  IGameData* data = GameData();
  if (!e->GetSource() || !data) {
    LogPrintf(HostLogger(), "警告, 更新人物时发现指针为NULL");
    return;
  }
  UpdatePlayerInfo();
  if (!UpdateShield()) EmptyBar(m_pShield);
  if (data->GetAttr(ACTOR_ATTR_HP) <= 0)
    if (IVaskel* vaskel = Manager()) {
      vaskel->FireEvent(WND_SYSTEMMENU, kSystemMenuPlayerDead, 0, 0);
      vaskel->ShowWnd(WND_WORLDMAP, SHOW_MODE_HIDE);
    }
  CAutoRecoverMgr& recover = CAutoRecoverMgr::GetInstance();
  recover.Update();
  recover.OnHpChanged();
  RequestLevelUp();
}

// Asked again on every update that meets the condition, until the server raises the level.
void CPlayerInfoWnd::RequestLevelUp() {
  IGameData* data = GameData();
  IDataCenter* center = DataCenter();
  CGameHelperConfig* helper = CGameHelperConfig::GetInstance();
  if (!data || !center || !helper) return;
  int level = AddClamped(data->GetAttr(ACTOR_ATTR_LEVEL), 1);
  if (helper->GetValue(kAutoLevelUpSetting) <= 0 || level >= kAutoLevelUpBelow || data->HasSummonedSoul() != 0)
    return;
  if (u32(data->GetAttr(ACTOR_ATTR_EXP)) < center->GetLevelExpDef(level)) return;
  SendHeaderMsg(PZUV_MSG_1030, nullptr, 0);
}

void CPlayerInfoWnd::RelayPacket(IAction* msg) {
  int size = 0;
  const u8* data = static_cast<const u8*>(msg->GetData(&size));
  if (!data || size < kRelayHeaderSize || ReadU32(data, 4) != kRelayActive) return;
  u32 length = ReadU32(data, 8);
  if (int64_t(kRelayBlockAt) + length > size) {
    LogPrintf(HostLogger(), "CPlayerInfoWnd: dropped 0x1057 of %d bytes, block of %u", size, length);
    return;
  }
  if (IPacketHub* hub = g_pGameHost->GetPacketHub()) hub->Relay(kRelayActive, data + kRelayBlockAt, int(length));
}

void CPlayerInfoWnd::RelayOwnership(IAction* msg) {
  int size = 0;
  const void* data = msg->GetData(&size);
  if (!data || size != int(sizeof(SOwnershipRecord))) return;
  SOwnershipRecord record;
  memcpy(&record, data, sizeof record);
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_TARGETRIM, CTargetRimWnd::WE_TARGETRIM_10, int(intptr_t(&record)), 0);
}

void CPlayerInfoWnd::StartEnvirSound() {
  m_timers.SetTimer(this, TIMER_ENVIR_SOUND, 500, "CPlayerInfoWnd::StartEnvirSound");
  if (ISoundService* sound = Sound()) {
    POINT origin{0, 0};
    sound->SetEnvirSoundPos(&origin);
  }
  PassEnvirSoundPos();
}

void CPlayerInfoWnd::PassEnvirSoundPos() {
  IGameData* data = GameData();
  ISoundService* sound = Sound();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  if (!sound || !pos) return;
  POINT at{pos->x, pos->y};
  sound->SetEnvirSoundPos(&at);
}

void CPlayerInfoWnd::OnTimer(int timerId) {
  if (timerId == TIMER_ENVIR_SOUND) {
    if (!GameData()) return m_timers.KillTimer(this, TIMER_ENVIR_SOUND);
    PassEnvirSoundPos();
    UpdateAreaLabel();
    CNewMaxLimitListener::Refresh();
  }
}

const char* CPlayerInfoWnd::AreaText(int kind) {
  static const char* const kTexts[] = {"普通区", "安全区", "切磋区", "城战区", "危险区", "特殊区", "BOSS区", "攻城区"};
  return kind >= 0 && kind < int(std::size(kTexts)) ? kTexts[kind] : "不知名地区";
}

void CPlayerInfoWnd::UpdateAreaLabel() {
  IHostility* area = static_cast<IHostility*>(GetDataObject(GameData(), kAreaService));
  if (!area) return;
  int kind = area->GetAreaKind();
  if (kind == g_lastAreaKind) return;
  std::string text = CutText(AreaText(kind), kMaxAreaChars);
  g_lastAreaKind = kind;
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_MINIMAP, kMinimapAreaText, int(intptr_t(text.c_str())), 0);
}

std::string CPlayerInfoWnd::MembershipTip(u32 value) {
  static const char kWhere[] = "[yc]特权的查询、开通、领取请到超级霜晶使者：天圣原(189，336)处。";
  std::string lines[5];
  int count = 0;
  if (value == kMemberNever) {
    lines[count++] = "[:146,146,146,c]超级霜晶-Vek澜垣贵族";
    lines[count++] = "[:146,146,146,c]您还不是超级霜晶-Vek澜垣贵族，不能享受到尊贵的多项特权服务。";
  } else if (value == kMemberExpired) {
    lines[count++] = "[:146,146,146,c]超级霜晶-Vek澜垣贵族";
    lines[count++] = "[:146,146,146,c]您曾经是超级霜晶-Vek澜垣贵族，遗憾的是当前特权服务已过期。请到";
    lines[count++] = "[:146,146,146,c]相关页面重新开通，以继续享受到尊贵的多项特权服务。";
  } else {
    lines[count++] = "[:010,101,251,c]超级霜晶-Vek澜垣贵族";
    lines[count++] = "[:000,255,000,c]您是超级霜晶-Vek澜垣贵族玩家，超级霜晶有效期间您将享受到尊贵的";
    lines[count++] = "[:000,255,000,c]多项酷炫实用特权。您的特权服务到期日为：";
    lines[count++] = StrFormat("[:000,255,000,c]%d年%d月%d日", int(value / 10000), int(value % 10000 / 100), int(value % 100));
  }
  lines[count++] = kWhere;
  std::string tip;
  for (int i = 0; i < count; ++i) tip += CutText(lines[i], 255) + (i == 0 ? "\r\n\r\n" : "\r\n");
  return tip;
}

void CPlayerInfoWnd::SetMembership(u32 value) {
  m_membership = value;
  const char* dir = g_pGameHost ? g_pGameHost->m_szClientDir : "";
  std::string path = StrFormat(value > 1 ? "%s\\Data\\Pic\\ActorInfo\\SuperBlue.tga" : "%s\\Data\\Pic\\ActorInfo\\SuperBlueOut.tga",
                               CutText(dir, 259).c_str());
  if (m_pMember) GiveChildPicture(m_pMember, path.c_str());
}

void CPlayerInfoWnd::OnBarEnter(XWindow* bar) {
  std::string text;
  if (bar == m_pHp)
    text = StrFormat("生命值: %d / %d", m_pHp->GetPos(), m_pHp->GetMax());
  else if (bar == m_pMp)
    text = StrFormat("法术值: %d / %d", m_pMp->GetPos(), m_pMp->GetMax());
  else if (bar == m_pSoul)
    text = StrFormat("战魂生命值: %d / %d", m_pSoul->GetPos(), m_pSoul->GetMax());
  else
    text = StrFormat("罡气护盾: %d / %d", m_pShield->GetPos(), m_pShield->GetMax());
  ShowSysTipAt(bar, CutText(text, kMaxTipChars).c_str());
}

IStateList* CPlayerInfoWnd::PlayerStates() {
  IGameData* data = GameData();
  return data ? static_cast<IStateList*>(data->GetService(kStateService)) : nullptr;
}

void CPlayerInfoWnd::OnMemberEnter() { ShowSysTipAt(m_pMember, MembershipTip(m_membership).c_str()); }

// The page opens in the browser the client names, and only an http or https address.
void CPlayerInfoWnd::OnMemberClick() {
  char url[512];
  ReadClientOption(g_pGameHost ? g_pGameHost->m_szClientDir : nullptr, kMemberPageKey, kMemberPageDefault, url,
                   sizeof url);
  OpenWebAddressWith(kMemberBrowser, url, SW_SHOW);
}

BOOL CPlayerInfoWnd::IsTransparent(POINT pt) {
  if (!m_pMember || !CEventMainWnd::IsTransparent(pt) || !m_pMember->IsTransparent(pt)) return FALSE;
  for (int slot = 0; slot < CStateIconStrip::kIconCount; ++slot)
    if (XStateIconBitmap* icon = m_strip.Icon(slot); icon && !icon->IsTransparent(pt)) return FALSE;
  return TRUE;
}

BOOL CPlayerInfoWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  BOOL result = CEventMainWnd::OnMouseDown(button, keys, x, y);
  IGameData* data = GameData();
  if (button == 1 && data) {
    u64 guid = data->GetPlayerGuid();
    if (IVaskel* vaskel = Manager())
      vaskel->FireEvent(WND_TARGETRIM, CTargetRimWnd::UI_TARGETRIM_11, int(intptr_t(&guid)), 0);
  } else if (button == 2 && data) {
    if (ITeamService* team = g_pGameHost->GetTeamService()) {
      POINT at{x, y};
      team->ShowActorMenu(data, &at, 1);
    }
  }
  return result;
}
