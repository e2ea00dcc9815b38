/*
 * Shows the player's own equipment: the cells, the attribute numbers, a dressed model, the lock
 * button, the official badge and the clan totem. Create finds the children and loads the lock
 * pictures; later events, updates, timers and packets lead to refresh methods that read the game
 * data anew. OnShowChanged is the main switch, attaching cells, listeners and the one-second timer
 * when shown and undoing this when hidden. The model drawn by OnPaint is view 0, which DressModel
 * fills part by part; the totem keeps its own state, fed by packets and a minute countdown.
 */
#include "items/EquipmentWnd.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/EquipWndViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "items/SafeLock.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kActorUpdateKind = 3;
constexpr int kContainerUpdateKind = 7;
constexpr int kCloseSound = 563;
// Bits in the low byte of the lock attribute. Opened with engaged (5) means locked and opened
// alone (1) unlocked; expired (2) is looked at only when opened is clear, and counts only with a
// nonzero expiry time.
constexpr int kLockOpened = 1, kLockExpired = 2, kLockEngaged = 4;
constexpr int kBadgeMax = 18;
constexpr int kModelParts = 32;
constexpr int kPlayerKind = 1;
constexpr int kClanLine = 29, kFamilyLine = 31;
constexpr u32 kNoFamily = 0xFFFFFFFFu;

// Position matters: entry i fills the child CHILD_ATTR_FIRST + i, so moving an entry puts its
// number in another label.
const int kAttrIds[CEquipmentWnd::kAttrCount] = {1010, 1012, 1016, 1018, 1014, 11, 12, 13, 14, 23, 24, 7,
                                                 8,    9,    10,   27,   28,   29, 30, 31, 32, 33, 34};
const int kTipRows[6][5] = {{-1, -1, -1, -1, -1},      {201, 202, 203, 204, 205}, {226, 227, 228, 229, 230},
                            {251, 252, 253, 254, 255}, {276, 277, 278, 279, 280}, {290, 291, 292, 293, 294}};
// unenable, lock, lockup, lockdown, unlock, unlockup, unlockdown.
const char* const kLockImages[7] = {"EquipLock\\unenable.bmp", "EquipLock\\lock.bmp",   "EquipLock\\lockup.bmp",
                                    "EquipLock\\lockdown.bmp", "EquipLock\\unlock.bmp", "EquipLock\\unlockup.bmp",
                                    "EquipLock\\unlockdown.bmp"};
const char* const kTotemBonus[8] = {"物理防御",   "火属性防御", "冰属性防御", "电属性防御",
                                    "暗属性防御", "生命最大值", "物理攻击",   "法术攻击"};
const int kNoNamePlateMaps[] = {211, 212, 213};
// The experience and advance panels start hidden.
const int kHiddenAtStart[] = {CEquipmentWnd::CHILD_EXP_NEED, CEquipmentWnd::CHILD_EXP_HAVE, CEquipmentWnd::CHILD_EXP_LABEL,
                              CEquipmentWnd::CHILD_EXP_LABEL2, 80, 81, 82, 83, 84};
const int kPlainPanel[] = {CEquipmentWnd::CHILD_EXP_LABEL, CEquipmentWnd::CHILD_EXP_NEED, CEquipmentWnd::CHILD_EXP_LABEL2,
                           CEquipmentWnd::CHILD_EXP_HAVE, CEquipmentWnd::CHILD_LEVEL_UP, CEquipmentWnd::CHILD_MAX_LIMIT};
const int kAdvancePanel[] = {CEquipmentWnd::CHILD_OFFICIAL_EFFECT, 80, 82, 81, 83};

const char kLockExpiredMsg[] = "您的装备栏锁定服务已经过期，请找\"锁匠\"[天圣原(186,372)]重新开通服务";
const char kLockNeverMsg[] = "您没有开通装备栏锁定服务，无法操作";
// The lengths are sent along with the texts and depend on the encoding of the literals. The second
// has 17 characters of two bytes plus the ending zero, 35; in UTF-8 it would be 52 and the build
// would stop here.
static_assert(sizeof kLockExpiredMsg == 68 && sizeof kLockNeverMsg == 35, "lock message sizes");

IEquipData* EquipData() { return static_cast<IEquipData*>(GetDataObject(GameData(), DATA_EQUIPMENT)); }

IGameObject* ObjectOfItem(IViewBoxItem* item) {
  if (!item) return nullptr;
  const u64 id = item->GetObjectId();
  return FindObject(IdLow(id), IdHigh(id));
}

bool IsNoNamePlateMap(int map) { return std::find(std::begin(kNoNamePlateMaps), std::end(kNoNamePlateMaps), map) != std::end(kNoNamePlateMaps); }

// Without a host the map reads as 0, which is not in the list above, so name plates stay allowed.
int CurrentMap() { return g_pGameHost && g_pGameHost->m_pObjects ? g_pGameHost->m_pObjects->GetMapId() : 0; }

// The plate must not be null; callers test it. Only the branch for players without a clan touches
// the family line, so for a clan member the caller has to clear that line itself.
void SetClanNameLabel(IGameObject* object, INamePlate* plate, int flag) {
  auto* clan = static_cast<IClanData*>(object->GetService(DATA_POWER));
  if (!clan) return;
  if ((clan->IsMember() & 0xFF) == 0) {
    plate->SetLine(kFamilyLine, "", flag);
    plate->SetLine(kClanLine, "", 0);
  } else {
    plate->SetLine(kClanLine, clan->GetName(), 0);
  }
}

}  // namespace

// ---- the preview ---------------------------------------------------------------------------

void DressModel(int view, int sex, int cls, int count, const std::function<IGameObject*(int)>& objectAt,
                bool plainAtZero, PrefixMark prefix) {
  // Works in two passes: the worn items first fill a table of models and colours by part, then
  // every part is sent to the view, with a default where no item gave a model. When two items name
  // the same part, the later one wins.
  IResourceFactory* factory = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!factory) return;
  factory->ResetModel(view);
  factory->SetModelBody(view, AddClamped(sex, 12));
  IDataCenter* dc = DataCenter();
  // A negative count stops with the bare body set, while 0 goes on and dresses every part with its
  // default.
  if (count < 0 || !dc) return;
  int models[kModelParts] = {}, colours[kModelParts] = {};
  for (int i = 0; i < count; ++i) {
    IGameObject* object = objectAt(i);
    IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
    if (!kind || kind->GetKind() == 0) continue;
    // The level also indexes partEffects below, so the clamp to 0..21 matters there as well as in
    // the lookup.
    const int level = plainAtZero && object->IsPlainAppearance() ? 0 : std::clamp(object->GetAppearanceLevel(), 0, 21);
    // The host reuses the record's storage: copied whole before the second lookup.
    const SEquipDef* found = dc->GetEquipDef(int(object->GetTypeId()), level);
    if (!found) continue;
    SEquipDef rec = *found;
    const int attr = object->GetAttr(9);
    // The three tests differ at the edges: 256 is marked for kPositive but not for kLowByte, and
    // -1 for kLowByte but not for kPositive.
    const bool marked = prefix == PrefixMark::kLowByte ? (attr & 0xFF) != 0
                        : prefix == PrefixMark::kPositive ? attr > 0
                                                           : attr != 0;
    if (marked && rec.id > 0 && rec.prefixedLookId > 0) {
      const SEquipDef* substitute = dc->GetEquipDef(rec.prefixedLookId, level);
      // A marked item whose substitute has no definition is left out altogether; it does not fall
      // back to its ordinary look.
      if (!substitute) continue;
      rec = *substitute;
    }
    if (rec.id == 0) continue;
    // Each part's two model ids (sex 1 first) sit three values apart, as its part index does.
    static constexpr i32 SEquipDef::*kPartIndex[4] = {&SEquipDef::modelPart1, &SEquipDef::modelPart2,
                                                       &SEquipDef::modelPart3, &SEquipDef::modelPart4};
    for (int k = 0; k < 4; ++k) {
      const int part = rec.*kPartIndex[k];
      if (part < 0 || part >= kModelParts) continue;
      // For the third part (k = 2), sex 1 reads modelIds[6] and any other value reads modelIds[7].
      models[part] = rec.modelIds[3 * k + (sex == 1 ? 0 : 1)];
      colours[part] = rec.partEffects[sex == 1 ? 0 : 1][level];
    }
  }
  for (int part = 0; part < kModelParts; ++part) {
    // Both 0 and -1 mean that no item supplied a model. Sending all 32 parts each time also
    // replaces what an item taken off had shown.
    const int model = models[part] != 0 && models[part] != -1 ? models[part] : dc->GetDefaultPartModel(cls, part, sex);
    factory->SetModelPart(view, part, model, colours[part] & 0xFF, 0);
  }
  factory->SetModelDirection(view, 0);
}

void ShowOfficialBadge(XWindow* badge, int rank) {
  if (!badge) return;
  // Ranks 1 to 18 have a picture, so rank 5 shows OfficialPos\Pos5.bmp; 0 or anything beyond takes
  // the old picture away and hides the badge.
  if (rank > 0 && rank <= kBadgeMax) {
    GiveChildPicture(badge, StrFormatCut(63, "OfficialPos\\Pos%d.bmp", rank).c_str());
    badge->SetVisible(1);
  } else {
    TakeChildPicture(badge);
    badge->SetVisible(0);
  }
}

// ---- making ----------------------------------------------------------------------------------

CEquipmentWnd::CEquipmentWnd() : m_pCells(std::make_unique<CEquipWndViewBoxMgr>()) {}

CEquipmentWnd::~CEquipmentWnd() {
  m_pCells.reset();
  m_registrations.DisableShowEvent(WND_EQUIPMENT);
  ListenTotemChannel(0);
  // The child gives up the picture before m_totemIcon drops the resource that picture came from.
  if (m_pTotemImage && m_pTotem) TakeChildPicture(m_pTotem);
  m_totemIcon.Hold(nullptr);
  CImageLoader* loader = CImageLoader::GetInstance();
  for (IBitmap* image : m_lockImages)
    if (image) loader->FreeImage(image);
}

int CEquipmentWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (XWindow* made = m_effects.MakeChild(helper, this, child, id, ok, NotMade())) return made;
    // The totem's src property is a number, the base to which OnTotemInfo adds the offset from the
    // server: base 1000 and offset 3 ask for icon 1003. A missing property counts as 0.
    if (id == CHILD_TOTEM) m_nTotemIconBase = atoi(child->GetPropertyString("src") ? child->GetPropertyString("src") : "0");
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // The Part-named must-haves are the five tip labels and the lock button; the cells are
  // called through by their manager. Every other child is left out quietly when absent.
  for (int i = 0; i < 5; ++i) m_pTips[i] = Require<XWindow>(CHILD_TIP_FIRST + i);
  m_pLock = Require<XButton>(CHILD_LOCK);
  for (int c = 0; c < CEquipWndViewBoxMgr::kCells; ++c) m_pCells->AddCell(Require<CViewBoxButtonBase>(CHILD_CELL_FIRST + c));
  // From here on the tip labels, the lock button and the cells are taken as present: SetAttrTips,
  // RefreshLockButton and OnMouseMove use them without a test.
  if (!RequiredFound()) return 0;
  if (XButton* close = Optional<XButton>(CHILD_CLOSE)) {
    close->m_sigClick.connect(this, [this] { OnClose(); });
    close->SetVisible(0);
  }
  ConnectClick(CHILD_LEVEL_UP, [this] { OnLevelUpButton(); });
  ConnectClick(CHILD_MESSAGE, [this] { OnMessageButton(); });
  if (auto* namePlate = Optional<CButtonEx>(CHILD_NAME_PLATE)) {
    namePlate->m_sigClick.connect(this, [this] { OnClanNameToggle(); });
    namePlate->m_pMouseEnter = MakeHandler([this](XWindow*, u32, u32, void*) { OnFamilyTip(); });
  }
  ConnectClick(CHILD_MAX_LIMIT, [this] { OnMaxLimitButton(); });
  ConnectClick(CHILD_OFFICIAL_EFFECT, [this] { OnOfficialEffectButton(); });
  ConnectClick(CHILD_AVATAR, [this] { OnAvatarButton(); });
  m_pCells->SetCellCount(CEquipWndViewBoxMgr::kCells);
  m_pCells->UpdateCellVisibility();
  for (int i = 0; i < kAttrCount; ++i) m_pAttrs[i] = Optional<XWindow>(CHILD_ATTR_FIRST + i);
  for (int id : kHiddenAtStart) SetChildVisible(id, 0);
  m_pTotem = Optional<XWindow>(CHILD_TOTEM);
  m_pBadge = Optional<XWindow>(CHILD_BADGE);
  m_pLock->m_sigClick.connect(this, [this] { OnLockButton(); });
  CImageLoader* loader = CImageLoader::GetInstance();
  // Loaded before the show event below, since a visible window draws its lock button from these
  // pictures at once.
  for (int i = 0; i < 7; ++i) m_lockImages[i] = loader->LoadImageA(kLockImages[i]);
  MoveWindow(0, 48);
  // Replays the present visibility as an event, so a window that starts out visible gets its
  // cells, listeners and timer too. It needs all the children found above.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0);
  EnableShowEvents();
  ListenTotemChannel(1);
  return 1;
}

// ---- events ----------------------------------------------------------------------------------

int CEquipmentWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      // p1 points to p2 cell indexes. With no list the cells are left alone, but the numbers,
      // model and totem are still refreshed.
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      if (cells)
        for (int i = 0; i < p2; ++i) m_pCells->RefreshCells(cells[i]);
      RefreshAttributes();
      RefreshModel();
      RefreshTotemIcon();
      break;
    }
    case EVENT_MARK_SLOTS:
      if (p1) m_pCells->MarkSlotsFor(reinterpret_cast<IViewBoxItem*>(intptr_t(p1)));
      break;
    case EVENT_ATTR_TIPS:
      SetAttrTips(p1);
      break;
    case EVENT_GET_NAME_PLATE:
      if (int* out = reinterpret_cast<int*>(intptr_t(p1))) *out = m_nNamePlate;
      break;
    case EVENT_ENTER_WORLD:
      CheckClanNameMap();
      RefreshOwnClanLabel();
      break;
    case EVENT_SHOW_CLAN_NAMES:
      ShowClanNames(p1);
      break;
    case EVENT_TOTEM_TIME: {
      const int* minutes = reinterpret_cast<const int*>(intptr_t(p2));
      // p1 has to be at least 4 before the int behind p2 is read. Each notice replaces the
      // remaining minutes and restarts the countdown's current minute.
      if (p1 < 4 || !minutes) break;
      m_nTotemMinutes = *minutes;
      BuildTotemTip();
      if (m_pTotem) {
        m_pTotem->SetVisible(1);
        m_pTotem->SetEnabled(1);
      }
      StartClanTotemTimer();
      break;
    }
    case EVENT_TOTEM_END:
      if (m_pTotem) {
        m_pTotem->SetVisible(0);
        m_pTotem->SetEnabled(0);
      }
      StopTimer(TIMER_CLAN_TOTEM);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowChanged(p1 != 0);
      break;
    case EVENT_CLEAR_MARKS:
      m_pCells->ClearMarks();
      break;
    default:
      break;
  }
  return 1;
}

void CEquipmentWnd::OnTabShow() { OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0); }

void CEquipmentWnd::OnShowChanged(bool shown) {
  IGameData* data = GameData();
  IEquipData* equip = EquipData();
  // Without game data or equipment data neither showing nor hiding does anything, the
  // unregistering included.
  if (!data || !equip) return;
  IItemContainer* c = equip->GetEquipped();
  if (shown) {
    if (c) {
      // The container goes in first, because attaching and refreshing both work on the cells'
      // current container.
      m_pCells->SetContainer(c);
      m_pCells->AttachWindow(WND_EQUIPMENT);
      m_pCells->RefreshCells(-1);
    }
    RegActorUpdate(data);
    StartMSPropTimer();
    RefreshAttributes();
    RefreshModel();
    RefreshSlotEffects();
    RefreshTotemIcon();
    RegEquipUpdate(c);
    return;
  }
  if (c) {
    // Set once more so that detaching finds the container in place; only then are the cells
    // emptied.
    m_pCells->SetContainer(c);
    m_pCells->DetachWindow(WND_EQUIPMENT);
    m_pCells->SetContainer(nullptr);
  }
  ClearLockButton();
  TakeChildPicture(m_pBadge);
  UnregActorUpdate();
  HideSlotEffects();
  UnregEquipUpdate(c);
  StopTimer(TIMER_MS_PROP);
  // View 0 is the one RefreshModel dresses, so a hidden window leaves no model behind in it.
  if (g_pGameHost && g_pGameHost->m_pResFactory) g_pGameHost->m_pResFactory->ResetModel(0);
}

void CEquipmentWnd::ConnectClick(int childId, std::function<void()> handler) {
  if (XButton* button = Optional<XButton>(childId)) button->m_sigClick.connect(this, std::move(handler));
}

void CEquipmentWnd::SetChildVisible(int childId, BOOL visible) {
  if (XWindow* child = FindWindowByID(childId)) child->SetVisible(visible);
}

void CEquipmentWnd::OnUpdate(IUpdateEvent* e) {
  if (!e) return;
  // A container update touches only the slot effects; cells and model follow through
  // EVENT_CELLS_CHANGED.
  if (e->GetMsgId() == PZUV_PACKAGEUPDATE) RefreshSlotEffects();
  else if (e->GetMsgId() == PZUV_ACTORUPDATE && GameData()) RefreshAttributes();
}

void CEquipmentWnd::OnTimer(int timerId) {
  if (timerId == TIMER_MS_PROP) {
    m_pCells->RefreshCells(-1);
  } else if (timerId == TIMER_CLAN_TOTEM) {
    // The countdown holds at its last minute until the server ends it.
    if (m_nTotemMinutes > 1) --m_nTotemMinutes;
    BuildTotemTip();
  }
}

int CEquipmentWnd::OnPacket(const u16* data, int size) {
  // The first word is the command and the body starts after four bytes. A packet of 44 bytes
  // leaves 40, the least that OnTotemInfo accepts.
  if (data && size >= 4 && data[0] == kTotemCommand) OnTotemInfo(reinterpret_cast<const u8*>(data) + 4, size - 4);
  return 0;
}

// ---- registrations --------------------------------------------------------------------------

void CEquipmentWnd::RegActorUpdate(IGameData* source) {
  // Dropping the earlier registration first keeps at most one alive. The source is remembered
  // because unregistering has to name the same one.
  UnregActorUpdate();
  if (!MsgRegistry() || !source) return;
  m_registrations.AddUpdateListener(this, PZUV_ACTORUPDATE, kActorUpdateKind, source, "CEquipmentWnd::RegActorUpdate");
  m_pActorSource = source;
}

// Sent also with no source kept, which the registry takes as every source.
void CEquipmentWnd::UnregActorUpdate() {
  m_registrations.UnregisterUpdateListener(this, PZUV_ACTORUPDATE, kActorUpdateKind, m_pActorSource);
  m_pActorSource = nullptr;
}

void CEquipmentWnd::RegEquipUpdate(IItemContainer* c) {
  if (!MsgRegistry()) return;
  if (!m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerUpdateKind, c,
                                         "CEquipWndViewBoxMgr::SetContainer")) {
    IGameData* data = GameData();
    const char* name = data ? data->GetPlayerName() : nullptr;
    LogPrintf(HostLogger(), "订阅装备栏add非法 [%s]", name ? name : "");
  }
}

void CEquipmentWnd::UnregEquipUpdate(IItemContainer* c) {
  m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerUpdateKind, c);
}

// The handle of a timer is the holder's record of it: only a set one is killed.
void CEquipmentWnd::StopTimer(int timerId) {
  if (m_registrations.HasTimer(this, timerId)) m_registrations.KillTimer(this, timerId);
}

void CEquipmentWnd::StartMSPropTimer() {
  // Showing the window twice in a row would otherwise set the timer on top of a running one.
  StopTimer(TIMER_MS_PROP);
  m_registrations.SetTimer(this, TIMER_MS_PROP, 1000, "CEquipmentWnd::StartMSPropTimer");
}

void CEquipmentWnd::StartClanTotemTimer() {
  StopTimer(TIMER_CLAN_TOTEM);
  // One tick a minute, to match m_nTotemMinutes, which counts in minutes.
  m_registrations.SetTimer(this, TIMER_CLAN_TOTEM, 60000, "CEquipmentWnd::StartClanTotemTimer");
}

void CEquipmentWnd::ListenTotemChannel(int on) {
  if (on)
    m_registrations.AddPacketListener(this, kTotemChannel, 0);
  else
    m_registrations.RemovePacketListener(this, kTotemChannel, 0);
}

// ---- what the window shows -------------------------------------------------------------------

void CEquipmentWnd::RefreshAttributes() {
  IGameData* data = GameData();
  if (!data) return;
  for (int i = 0; i < kAttrCount; ++i) SetNumberText(m_pAttrs[i], data->GetAttr(kAttrIds[i]));
  RefreshAdvancePanel();
  // Advanced characters get their experience numbers from RefreshAdvancePanel instead. For the
  // others the need is looked up for the next level: at level 9 the entry for 10 is asked for, and
  // 0 is shown without a data center.
  if (!data->IsAdvanced()) {
    IDataCenter* dc = DataCenter();
    SetNumberText(FindWindowByID(CHILD_EXP_NEED), dc ? int(dc->GetLevelUpExp(AddClamped(data->GetAttr(ATTR_LEVEL), 1))) : 0);
    SetNumberText(FindWindowByID(CHILD_EXP_HAVE), data->GetAttr(ATTR_EXP));
  }
  ShowOfficialBadge(m_pBadge, data->GetAttr(ATTR_OFFICIAL));
  RefreshLockButton(data->GetAttr(ATTR_EQUIP_LOCK) & 0xFF);
}

void CEquipmentWnd::RefreshLockButton(int flags) {
  // Roles: the up picture is the normal one, then hover, down, and the released one.
  int normal, hover, down, up;
  // These index m_lockImages. Flags 5 give pictures 1, 1, 3 and 2 for normal, hover, down and
  // released; flags 1 give 4, 4, 6 and 5. Without the opened bit all four are picture 0, even if
  // the engaged bit is set.
  if ((flags & kLockOpened) && (flags & kLockEngaged)) {
    normal = hover = 1, up = 2, down = 3;
  } else if (flags & kLockOpened) {
    normal = hover = 4, up = 5, down = 6;
  } else {
    normal = hover = up = down = 0;
  }
  m_pLock->SetBitmapUp(ChildReference(m_lockImages[normal]));
  m_pLock->SetBitmapHover(ChildReference(m_lockImages[hover]));
  m_pLock->SetBitmapDown(ChildReference(m_lockImages[down]));
  // The button's disabled slot carries the released picture.
  m_pLock->SetBitmapDisable(ChildReference(m_lockImages[up]));
}

void CEquipmentWnd::ClearLockButton() {
  m_pLock->SetBitmapUp(nullptr);
  m_pLock->SetBitmapHover(nullptr);
  m_pLock->SetBitmapDown(nullptr);
  m_pLock->SetBitmapDisable(nullptr);
}

void CEquipmentWnd::RefreshAdvancePanel() {
  IGameData* data = GameData();
  if (!data) return;
  const bool advanced = data->IsAdvanced() != 0;
  // The two lists are shown in opposition, so a child added to one panel must be in the right list
  // or it stays on for both kinds of character.
  for (int id : kPlainPanel) SetChildVisible(id, advanced ? 0 : 1);
  for (int id : kAdvancePanel) SetChildVisible(id, advanced ? 1 : 0);
  if (!advanced) return;
  IDataCenter* dc = DataCenter();
  if (XWindow* need = FindWindowByID(CHILD_ADVANCE_EXP))
    need->SetWindowTextA(StrFormatCut(100, "%d", dc ? int(dc->GetAdvanceExp(data->GetAttr(ATTR_ADVANCE))) : 0).c_str());
  if (XWindow* have = FindWindowByID(CHILD_ADVANCE_HAVE))
    have->SetWindowTextA(StrFormatCut(100, "%d", data->GetAttr(ATTR_ADVANCE_EXP)).c_str());
}

void DressPlayerModel(int view, NoEquipment without, PrefixMark prefix) {
  IGameData* data = GameData();
  IEquipData* equip = EquipData();
  IItemContainer* c = equip ? equip->GetEquipped() : nullptr;
  if (!data) return;
  // This count is used only when there is no equipment container. It is never above 0, so the
  // lambda below is not called with a null c.
  const int none = without == NoEquipment::kStopAfterBody ? -1 : 0;
  DressModel(view, data->GetAttr(3), data->GetAttr(ATTR_OCCUPATION), c ? c->GetCellCount() : none,
             [c](int i) { return ObjectOfItem(c->GetItem(i)); }, false, prefix);
}

void CEquipmentWnd::RefreshModel() { DressPlayerModel(0); }

void CEquipmentWnd::RefreshSlotEffects() {
  m_effects.Refresh([this](int i) { return ObjectOfItem(m_pCells->GetCellItem(i)); });
}

void CEquipmentWnd::SetAttrTips(int row) {
  // Any row outside 0..5 falls back to row 0, whose entries are all -1. Row 2 gives the five
  // labels tips 226 to 230.
  if (row < 0 || row > 5) row = 0;
  for (int i = 0; i < 5; ++i) m_pTips[i]->SetToolTipIndex(kTipRows[row][i]);
}

void CEquipmentWnd::SetVisible(BOOL visible) {
  // The lock button may not be found yet when this is first called, hence the test.
  // RefreshAttributes puts the pictures back at the next show.
  if (!visible && m_pLock) ClearLockButton();
  CTabPageWnd::SetVisible(visible);
}

BOOL CEquipmentWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  // A hidden page answers -1 and the base class does not see the key.
  if (!IsVisible()) return -1;
  return CTabPageWnd::OnKeyDown(key, flags);
}

void CEquipmentWnd::OnPaint(ICanvas* canvas) {
  CTabPageWnd::OnPaint(canvas);
  if (!IsVisible() || !g_pGameHost || !g_pGameHost->m_pResFactory) return;
  RECT r;
  GetWindowRect(&r);
  // The model is drawn over what the base has just painted, from a point 50 pixels above the
  // window's top.
  const POINT at{r.left, AddClamped(r.top, -50)};
  g_pGameHost->m_pResFactory->RenderModel(0, canvas, &at, 0);
}

// ---- the lock button -------------------------------------------------------------------------

void CEquipmentWnd::OnLockButton() {
  IGameData* data = GameData();
  if (!data) return;
  // The states are tested in the same order as in BuildLockTip, and the pictures in
  // RefreshLockButton follow it too; a change to one has to be made in all three, or the button,
  // its tip and its action disagree.
  const int flags = data->GetAttr(ATTR_EQUIP_LOCK) & 0xFF;
  const int expiry = data->GetAttr(ATTR_EQUIP_LOCK + 1);
  if ((flags & kLockOpened) && (flags & kLockEngaged)) {
    // Shown, never made here: the lock windows are the host's to make.
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_SAFE_LOCK_INPUT, SHOW_MODE_SHOW);
  } else if (flags & kLockOpened) {
    // Locking sends its request directly, while unlocking goes through the input window, where the
    // tip asks for the password.
    SendLockFlagRequest(nullptr, 1);
  } else if (expiry != 0 && (flags & kLockExpired)) {
    ShowSystemMsg(kLockExpiredMsg, int(sizeof kLockExpiredMsg));
  } else {
    ShowSystemMsg(kLockNeverMsg, int(sizeof kLockNeverMsg));
  }
}

std::string CEquipmentWnd::BuildLockTip() const {
  IGameData* data = GameData();
  const int flags = data ? data->GetAttr(ATTR_EQUIP_LOCK) & 0xFF : 0;
  const int expiry = data ? data->GetAttr(ATTR_EQUIP_LOCK + 1) : 0;
  std::string date;
  if (expiry != 0) {
    // Going through u32 keeps a time with the top bit set, from January 2038 on, as a later date
    // and not as one before 1970. An expiry of 0 leaves the date text empty.
    const time_t when = time_t(u32(expiry));
    struct tm local {};
    localtime_r(&when, &local);
    date = StrFormatCut(63, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour, local.tm_min);
  }
  if ((flags & kLockOpened) && (flags & kLockEngaged))
    return StrFormatCut(1023, "[gc]状态:已锁定\r\n服务到期时间:%s\r\n输入您设置的锁定密码可以解除锁定", date.c_str());
  if (flags & kLockOpened)
    return StrFormatCut(1023,
                        "[:255,000,000,c]状态:已解锁\r\n[gc]服务到期时间:%s\r\n[:255,000,000,c]注意:"
                        "您的装备栏已经解除锁定，为了您的装备安全，请及时将其锁定",
                        date.c_str());
  if (expiry != 0 && (flags & kLockExpired))
    return StrFormatCut(1023,
                        "[:255,000,000,c]状态:已过期\r\n[gc]服务到期时间:%s\r\n[:255,000,000,c]注意："
                        "您的装备栏锁定服务已经过期，\r\n为了您的装备安全，请及时找\"锁匠\"[天圣原(186,372)]开通服务",
                        date.c_str());
  return "[gc]您尚未开通装备栏锁定服务\r\n\r\n请找\"锁匠\"[天圣原(186,372)]开通服务";
}

BOOL CEquipmentWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  RECT r;
  m_pLock->GetWindowRect(&r);
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (tip && PtInRect(&r, pt)) {
    // Built anew on each move over the button, so the tip follows a change of state while the
    // pointer is there.
    tip->SetText(BuildLockTip().c_str());
    tip->Show(AddClamped(pt.x, 50), pt.y);
  }
  return CTabPageWnd::OnMouseMove(flags, keys, pt);
}

// ---- the clan totem --------------------------------------------------------------------------

int CEquipmentWnd::OnTotemInfo(const u8* body, int size) {
  // 40 bytes are the ten 32-bit values copied below; three are used: 4 is the position, 8 the icon
  // offset and 9 the totem id.
  if (!body || size < 40) return 0;
  i32 d[10];
  memcpy(d, body, sizeof d);
  m_nTotemPosition = d[4];
  m_nTotemId = d[9];
  // A resource for each notice; the one shown before is given back once it is replaced.
  IResource* icon = CHeldIcon::Create(u32(m_nTotemIconBase) + u32(d[8]));
  if (IBitmap* image = icon ? icon->GetImage() : nullptr) {
    // The child gets the new picture before Hold lets the old resource go, so it is not left with
    // a picture whose resource has gone.
    GiveChildPicture(m_pTotem, image);
    m_totemIcon.Hold(icon);
    // Borrowed from the icon held in m_totemIcon, and usable only as long as that is held;
    // RefreshTotemIcon gives it to the child again.
    m_pTotemImage = image;
  } else if (icon) {
    icon->Release();  // nothing to show: the totem keeps its picture
  }
  BuildTotemTip();
  return 1;
}

void CEquipmentWnd::BuildTotemTip() {
  IDataCenter* dc = DataCenter();
  const auto* def = dc ? static_cast<const SClanTotemDef*>(dc->GetClanTotemDef(m_nTotemId, m_nTotemPosition)) : nullptr;
  // With no definition for this id and position the earlier tip stays as it was.
  if (!def) return;
  const i32 bonusPercent = def->bonusPercent;
  // The doubled backslashes put a backslash and an n into the text, not a line break.
  std::string text = StrFormatCut(1023, "氏族图腾：\\n\\n氏族职位：%s\\n属性加成：%d%%\\n\\n",
                                  GetClanPositionName(m_nTotemPosition), bonusPercent);
  IGameData* data = GameData();
  if (const int* bonus = data ? data->GetClanTotem() : nullptr)
    for (int i = 0; i < 8; ++i)
      if (bonus[i] > 0) text += StrFormatCut(31, "%s：+%d\\n", kTotemBonus[i], bonus[i]);
  text += StrFormatCut(63, "\\n剩余时间：%d分钟", m_nTotemMinutes);
  // The limits of the pieces add up to 1023 + 8 * 31 + 63 = 1334, so the joined text needs a cut
  // of its own.
  text = GbkPrefix(text, 1023);
  CToolTipLoader::GetInstance()->AddToolTip(kTotemTip, text.c_str());
  if (m_pTotem) m_pTotem->SetToolTipIndex(kTotemTip);
}

void CEquipmentWnd::RefreshTotemIcon() {
  if (m_pTotem && m_pTotem->IsVisible() && m_pTotemImage) GiveChildPicture(m_pTotem, m_pTotemImage);
}

// ---- name plates -----------------------------------------------------------------------------

void CEquipmentWnd::OnClanNameToggle() {
  IGameData* data = GameData();
  if (!data || !data->GetNamePlate()) return;
  // The refusal comes before the toggle, so m_nNamePlate keeps its value on these maps.
  if (IsNoNamePlateMap(CurrentMap())) {
    ShowSystemMsg("此地图不能使用此功能。", 40);
    return;
  }
  m_nNamePlate = m_nNamePlate ? 0 : 1;
  ShowClanNames(m_nNamePlate);
}

void CEquipmentWnd::ShowClanNames(int flag) {
  IObjectTable* table = g_pGameHost && g_pGameHost->m_pObjects ? g_pGameHost->m_pObjects->GetObjectTable() : nullptr;
  if (!table) return;
  int count = 0;
  IGameObject* const* objects = table->GetObjects(&count);
  for (int i = 0; objects && i < count; ++i) {
    IGameObject* object = objects[i];
    if (!object) continue;
    const u64 id = object->GetGuid();
    if (GetObjectKind(IdLow(id), IdHigh(id)) != kPlayerKind) continue;
    INamePlate* plate = object->GetNamePlate();
    // Switching off writes the clan line for every player with a plate, family or not. Switching
    // on prefers the family and falls back to the clan for players without one.
    if (!flag) {
      if (plate) SetClanNameLabel(object, plate, 0);
      continue;
    }
    auto* family = static_cast<IFamilyData*>(object->GetService(DATA_FAMILY));
    if (!family) continue;
    if (family->GetFamilyId() != kNoFamily) {
      family->ShowOnNamePlate();
    } else if (plate) {
      // Cleared here because SetClanNameLabel leaves the family line alone for clan members.
      plate->SetLine(kFamilyLine, "", 1);
      SetClanNameLabel(object, plate, 1);
    }
  }
}

void CEquipmentWnd::CheckClanNameMap() {
  // Only the flag is reset; plates are not rewritten, and leaving the map does not turn it on
  // again.
  if (IsNoNamePlateMap(CurrentMap())) m_nNamePlate = 0;
}

// The game data's service 21 is the power data: the player's clan is its character's.
void CEquipmentWnd::RefreshOwnClanLabel() {
  IGameData* data = GameData();
  const u64 self = data ? data->GetPlayerGuid() : ~u64(0);
  IGameObject* player = FindObject(IdLow(self), IdHigh(self));
  auto* clan = player ? static_cast<IClanData*>(player->GetService(DATA_POWER)) : nullptr;
  INamePlate* plate = data ? data->GetNamePlate() : nullptr;
  if (clan && plate) plate->SetLine(kClanLine, clan->GetName(), 0);
}

void CEquipmentWnd::OnFamilyTip() {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  auto* family = static_cast<IFamilyData*>(GetDataObject(GameData(), DATA_FAMILY));
  if (!tip || !family) return;
  if (family->GetFamilyId() != kNoFamily)
    tip->SetText(StrFormatCut(32, "%s", family->GetName() ? family->GetName() : "").c_str());
  else
    tip->SetText("您现在没有家族。");
}

// ---- buttons ---------------------------------------------------------------------------------

void CEquipmentWnd::OnClose() {
  IVaskel* vaskel = Manager();
  if (vaskel) vaskel->ShowWnd(WND_EQUIPMENT, SHOW_MODE_HIDE);
  if (ISoundService* sounds = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) sounds->Play(kCloseSound, 0, 0, 0);
  XDesktop* desktop = GetDesktop();
  if (!vaskel || !desktop) return;
  // The order is a priority: if the package and skill windows are both visible, the package window
  // becomes active. With none visible the active window is left alone.
  for (int wnd : {WND_PACKAGE, WND_JOB_SKILL, WND_SKILL, WND_WORK_SKILL}) {
    XWindow* w = vaskel->CreateWnd(wnd);
    if (w && w->IsVisible()) {
      desktop->SetActiveWindow(w);
      return;
    }
  }
}

void CEquipmentWnd::OnLevelUpButton() { SendHeaderMsg(PZUV_MSG_1030, nullptr, 0); }

void CEquipmentWnd::OnMessageButton() {
  if (IMessageCenter* center = MessageCenter()) center->ShowPanel(1, 1);
}

void CEquipmentWnd::OnMaxLimitButton() {
  IVaskel* vaskel = Manager();
  IGameData* data = GameData();
  if (!vaskel) return;
  XWindow* w = vaskel->CreateWnd(WND_NEW_MAX_LIMIT);
  // Works as a toggle that opens only for characters not yet advanced; an open window, an advanced
  // character or absent game data all lead to hiding.
  const bool show = w && !w->IsVisible() && data && !data->IsAdvanced();
  vaskel->ShowWnd(WND_NEW_MAX_LIMIT, show ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
}

void CEquipmentWnd::OnOfficialEffectButton() {
  IVaskel* vaskel = Manager();
  IGameData* data = GameData();
  if (!vaskel) return;
  // The reverse condition of the max limit button: this window opens only for advanced characters.
  const bool show = !vaskel->IsWndVisible(WND_OFFICIAL_EFFECT) && data && data->IsAdvanced();
  vaskel->ShowWnd(WND_OFFICIAL_EFFECT, show ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
}

void CEquipmentWnd::OnAvatarButton() { TogglePetWnd(WND_AVATAR); }
