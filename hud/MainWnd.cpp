/*
 * Runs the shortcut cells and the progress bars from window events, host messages and data
 * updates. Showing the window registers listeners; the player's born message then reads the
 * settings block, loads the stored cells and starts a timer, and the timer attaches the cell
 * observers, so the cells are filled before they are watched. Hiding detaches the observers, drops
 * the update listeners and saves the bar. m_pActorSource and m_pBag remember the object each
 * update listener was registered on, so that it is withdrawn from that same object.
 */
#include "hud/MainWnd.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/ProcessBarEx.h"
#include "controls/ViewBoxMask.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "hud/UserSetting.h"

namespace {

constexpr int kRegKind = 3;
constexpr u16 kBagUpdate = 1;
constexpr int kBagKind = 7;
constexpr int kBornTimer = 0;
constexpr int kBornTimerMs = 2000;
constexpr int kSettingsBlockSize = int(sizeof(SUserSettingBlock));
// Windows that re-read the server's switches once the player is born.
constexpr int kSettingsReadEvent = 1;
// What the bars do when the player entered the world; the helper its auto-recover check.
constexpr int kEnterWorldEvent = 5;
constexpr int kHelperEnterEvent = 1;
constexpr int kPluginMainEvent = 101;
constexpr int kSanhuangRightEvent = 300;

// Ids for IGameData::GetAttr. The soul level and the advanced experience are read only while a
// soul is summoned.
enum : int {
  ATTR_LEVEL = 4,
  ATTR_MOVE_MODE = 39,
  ATTR_SOUL_LEVEL = 60,
  ATTR_EXP = 1005,
  ATTR_ADV_EXP = 1080,
};

// May return null, so callers test it; the cast is unchecked and relies on the id naming the right
// type.
ICultivationData* Cultivation() {
  return static_cast<ICultivationData*>(GetDataObject(GameData(), DATA_CULTIVATION));
}

}  // namespace

CMainWnd::CMainWnd() = default;

// The order matters: the bar is saved while m_pMgr still exists, and the listeners go before
// m_pMgr does, because OnAction and OnUpdate end up calling it.
CMainWnd::~CMainWnd() {
  ReleaseSharedAni();
  if (m_pMgr) SaveShortCut();
  UnRegVIPAutoPetEatHappyness();
  // Listeners still registered would call into a window that is gone: only those go.
  IActionListener* action = this;
  m_registrations.RemoveListener(action, PZUV_ACTORBORN);
  m_registrations.RemoveListener(action, PZUV_MSG_1091);
  UnRegActorUpdate();
  UnRegPackageUpdate();
  m_pMgr.reset();
  // Withdrawn whether or not the show events were ever enabled, a window whose Create
  // failed too.
  DisableShowEvents();
  // The born notice's timer.
  m_registrations.ReleaseAll();
}

// ---- window events ---------------------------------------------------------------------------

int CMainWnd::OnEvent(int eventId, int p1, int p2) {
  IVaskel* vaskel = Manager();
  switch (eventId) {
    case EVENT_CELL_QUERY:
      // Events carry only ints, so both pointers arrive as ints; this needs pointers that fit in
      // 32 bits.
      CellQuery(reinterpret_cast<int*>(intptr_t(p1)), reinterpret_cast<int*>(intptr_t(p2)));
      break;
    case EVENT_SAVE:
      SaveShortCut();
      break;
    case EVENT_LOAD:
      LoadShortCut();
      break;
    case EVENT_PK_MODE:
      SetPkModeImage(p1);
      break;
    case EVENT_SHOW_HIGHLIGHT:
      // The unsigned comparison turns away negative values too: -1 becomes 4294967295, far above
      // 12.
      if (u32(p1) < u32(kHighlights)) {
        IGameData* data = GameData();
        // Without game data the guid is all ones. It is passed on as its low and high halves, and
        // the highlight shows only if CheckActorFlag answers no.
        u64 guid = data ? data->GetPlayerGuid() : ~u64(0);
        ShowHighlight(p1, !CheckActorFlag(u32(guid), u32(guid >> 32)));
      }
      break;
    case EVENT_HIDE_HIGHLIGHT:
      if (u32(p1) < u32(kHighlights)) ShowHighlight(p1, false);
      break;
    case EVENT_GET_PAGE0:
      // Entries 0 to 9 are page 0, whichever page is on view. The caller must provide room for ten
      // slots.
      if (auto* out = reinterpret_cast<SShortCutSlot*>(intptr_t(p1)))
        for (int i = 0; i < kColumns; ++i) out[i] = {m_pMgr->GetEntryType(i), m_pMgr->GetEntryId(i)};
      break;
    case EVENT_SET_PAGE:
      m_pMgr->SetPage(p1);
      break;
    case EVENT_REMOVE_FLAGGED:
      m_pMgr->RemoveFlaggedSkills();
      break;
    case EVENT_REFRESH_ADV_BAR:
      RefreshAdvancedBar();
      break;
    case EVENT_CULTIVATION:
      if (IGameData* data = GameData(); data && !data->HasSummonedSoul()) {
        ShowCultivationWnd(1);
        if (vaskel) vaskel->ShowWnd(WND_NEW_MAX_LIMIT, SHOW_MODE_SHOW);
      }
      break;
    case EVENT_CLEAR_SKILLS:
      ClearSkills();
      break;
    case EVENT_CLEAR_MARK_OF:
      m_pMgr->ClearActiveMarkOf(p1);
      break;
    case EVENT_RESET_COOLDOWNS:
    case EVENT_RESET_COOLDOWNS2:
      m_pMgr->ResetSkillCoolDowns();
      break;
    case EVENT_SHOW_NOTICE:
      // Every value other than 1 counts as hiding.
      if (p1 == 1)
        OnShown();
      else
        OnHidden();
      break;
    case EVENT_ACTOR_CREATED:
      RegisterAccelKeys();
      if (vaskel) vaskel->SendEvent(WND_PLUGIN_MAIN, kPluginMainEvent, 1, 0);
      break;
    case EVENT_ACTOR_RESELECT:
      UnregisterAccelKeys();
      if (vaskel) vaskel->SendEvent(WND_PLUGIN_MAIN, kPluginMainEvent, 0, 0);
      break;
    case EVENT_PET:
      OnPetClicked();
      break;
    case EVENT_SWITCH_COOLDOWN: {
      const int* args = reinterpret_cast<const int*>(intptr_t(p1));
      // p2 is the size in bytes of the three ints at p1. A wrong size or a null pointer changes
      // nothing, and is the one case here that answers 0.
      if (p2 != 3 * int(sizeof(int)) || !args) return 0;
      m_pMgr->SwitchCoolDownGroup(args[0], args[1], args[2]);
      break;
    }
    default:
      break;
  }
  // Unknown events are answered with 1 as well.
  return 1;
}

// The answer in *column: 0 when the cell holds a skill the game must use (its id in
// *id), 1 when the window dealt with the cell itself.
void CMainWnd::CellQuery(int* column, int* id) {
  if (!column) return;
  // The column is read before the answer overwrites it: column 4 on page 2 asks for entry 24.
  m_pMgr->UseEntryByKey(*column + kColumns * m_pMgr->GetPage(), column, id);
}

void CMainWnd::ShowHighlight(int k, bool show) {
  if (XWindow* highlight = GetHighlight(k)) highlight->SetVisible(show ? TRUE : FALSE);
}

void CMainWnd::ClearSkills() {
  for (int i = 0; i < m_pMgr->GetCellCount(); ++i) {
    IViewBoxItem* item = m_pMgr->GetCellItem(i);
    // The cast is unchecked, so every item in these cells must be a CShortcutRef. The cells are
    // redrawn once, after the last removal.
    if (item && static_cast<CShortcutRef*>(item)->GetType() == 3) m_pMgr->RemoveItem(item);
  }
  m_pMgr->RefreshCells(-1);
}

// The actor and born listeners are withdrawn before they are added, so two show events in a row do
// not register them twice.
void CMainWnd::OnShown() {
  UnRegActorUpdate();
  RegActorUpdate();
  UnRegPackageUpdate();
  UnRegBorn();
  RegBorn();
  RegVIPAutoPetEatHappyness();
  if (m_pAdvBar) {
    // Starts the bar empty, since RefreshAdvancedBar leaves it untouched when the data it needs is
    // missing.
    m_pAdvBar->SetRange(0, 1);
    m_pAdvBar->SetPos(0);
  }
  RefreshAdvancedBar();
  // Only the first show after a hide reaches the message center; OnHidden clears the mark again.
  if (!m_bShownOnce) {
    if (IMessageCenter* center = MessageCenter()) center->OnMainShown();
    m_bShownOnce = 1;
  }
  m_pMgr->HideActiveMark();
}

// The born listeners are not withdrawn here, so a born message they still wait for is handled
// while the window is hidden.
void CMainWnd::OnHidden() {
  DetachCellObservers();
  UnRegActorUpdate();
  UnRegPackageUpdate();
  SaveShortCut();
  m_bShownOnce = 0;
  m_pMgr->HideActiveMark();
}

// Called from OnTimer, after LoadShortCut has filled the entries. DetachCellObservers is the
// counterpart, and OnHidden calls it before saving.
void CMainWnd::AttachCellObservers() {
  for (int i = 0; i < m_pMgr->GetCellCount(); ++i) {
    m_pMgr->AttachCoolDown(i);
    m_pMgr->AttachSkillObserver(i);
    m_pMgr->RestoreCoolDownMask(i);
  }
  m_pMgr->StartSkillObserver();
}

void CMainWnd::DetachCellObservers() {
  for (int i = 0; i < m_pMgr->GetCellCount(); ++i) {
    m_pMgr->DetachCoolDown(i, 0);
    m_pMgr->DetachSkillObserver(i);
  }
  m_pMgr->StopSkillObserver();
}

// ---- saving and loading the bar --------------------------------------------------------------

// Until the bar was loaded its cells are empty: saving them would wipe the character's
// stored bar.
void CMainWnd::SaveShortCut() {
  if (!m_bLoaded) return;
  SShortCutSlot slots[CUserSetting::kMainSlots];
  // Slot i is entry i, in the numbering CellQuery uses: column 3 of page 1 is stored as slot 13.
  for (int i = 0; i < CUserSetting::kMainSlots; ++i) slots[i] = {m_pMgr->GetEntryType(i), m_pMgr->GetEntryId(i)};
  CUserSetting::GetInstance()->SaveShortCut(slots, nullptr);
}

void CMainWnd::LoadShortCut() {
  // A store without the character's section gives nothing: the cells stay empty.
  SShortCutSlot slots[CUserSetting::kMainSlots];
  // Type -1 stands for an empty slot. Presetting it means that slots the store does not write
  // clear their entries.
  std::fill(std::begin(slots), std::end(slots), SShortCutSlot{-1, 0});
  // Assigned rather than only set: a failed load takes back the true of an earlier one, so
  // SaveShortCut writes nothing until a load succeeds.
  m_bLoaded = CUserSetting::GetInstance()->LoadShortCut(slots, nullptr) != 0;
  for (int i = 0; i < CUserSetting::kMainSlots; ++i) m_pMgr->SetEntry(i, slots[i].type, slots[i].id);
  m_pMgr->RefreshCells(-1);
}

// ---- host messages ---------------------------------------------------------------------------

void CMainWnd::OnAction(IAction* msg) {
  if (!msg) return;
  const void* own = GameData();
  int size = 0;
  switch (msg->GetMsgId()) {
    case PZUV_ACTORBORN:
      // The born listener is registered without a source, so the player's own message is picked
      // out here. Without game data nothing matches, not even a message whose source is null.
      if (own && msg->GetSource() == own) OnPlayerBorn(msg);
      break;
    case PZUV_VIPAUTOPETEAT: {
      // The client relays the record under whichever of its objects it likes: every copy counts.
      const void* data = msg->GetData(&size);
      CUserSetting::GetInstance()->UpdateSanhuangRight(data, size);
      break;
    }
    case PZUV_MSG_1091:
      if (own && msg->GetSource() == own) {
        const void* data = msg->GetData(&size);
        CUserSetting::GetInstance()->UpdateVipZhanxunStatus(data, size);
        if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_SANHUANG_RIGHT, kSanhuangRightEvent, 0, 0);
      }
      break;
    default:
      break;
  }
}

void CMainWnd::OnPlayerBorn(IAction* msg) {
  // One born message is handled per registration; the next OnShown adds the listeners again.
  UnRegBorn();
  RegActorUpdate();
  RegPackageUpdate();
  int size = 0;
  const u8* data = static_cast<const u8*>(msg->GetData(&size));
  CUserSetting* store = CUserSetting::GetInstance();
  // The block is read only while the store is not marked as loaded, and a failed parse leaves it
  // unmarked, so a later born message can try again.
  if (data && !store->IsUserSettingLoaded()) {
    // A notice too short to hold the block gives the store less than a block, which it refuses.
    int room = std::clamp(size - CUserSetting::kBornNoticeBlockOffset, 0, kSettingsBlockSize);
    // A notice that ends 4 bytes past the offset gives a room of 4; one that ends before the
    // offset gives 0 and a null block. Bytes beyond one whole block are left out.
    const u8* block = room > 0 ? data + CUserSetting::kBornNoticeBlockOffset : nullptr;
    if (store->ParseUserSetting(block, room)) store->SetUserSettingLoaded(1);
  }
  LoadShortCut();
  if (IVaskel* vaskel = Manager()) {
    // Sent after the parse, so the store already holds the new settings when these windows get the
    // event.
    vaskel->SendEvent(WND_GRAPHIC_SETTING, kSettingsReadEvent, 0, 0);
    vaskel->SendEvent(WND_UISETTING, kSettingsReadEvent, 0, 0);
  }
  m_registrations.SetTimer(this, kBornTimer, kBornTimerMs, "CMainWnd::OnAction");
  RefreshBars(GameData());
}

void CMainWnd::OnTimer(int timerId) {
  // Killed first, which makes the timer fire once for each born message.
  m_registrations.KillTimer(this, timerId);
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_AUTORECOVER, kHelperEnterEvent, 0, 0);
    vaskel->SendEvent(WND_EXTRASHORTCUT, kEnterWorldEvent, 0, 0);
    vaskel->SendEvent(WND_MAINANIMBAR, kEnterWorldEvent, 0, 0);
  }
  AttachCellObservers();
}

void CMainWnd::OnUpdate(IUpdateEvent* e) {
  if (!e) return;
  // Only the low byte of the kind is compared, so 0x107 counts as 7, a bag update. Any other kind
  // is taken for an actor update, whose source must be an IGameData, as the cast is unchecked.
  if ((e->GetKind() & 0xFF) == kBagKind)
    m_pMgr->RefreshItemEntries();
  else
    RefreshBars(static_cast<IGameData*>(const_cast<void*>(e->GetSource())));
}

// ---- the bars ------------------------------------------------------------------------------

void CMainWnd::RefreshBars(IGameData* data) {
  if (!data) return;
  IDataCenter* center = DataCenter();
  if (m_pExpBar) {
    // The range ends at the experience listed for the next level: a player at level 9 gets the
    // figure for level 10. Without a data center it ends at 0.
    m_pExpBar->SetRange(0, center ? int(center->GetLevelExpDef(AddClamped(data->GetAttr(ATTR_LEVEL), 1))) : 0);
    m_pExpBar->SetPos(data->GetAttr(ATTR_EXP));
    m_pExpBar->SetVisible(TRUE);
  }
  // Without a summoned soul the advanced bar is left as it is; RefreshAdvancedBar covers that
  // case.
  if (data->HasSummonedSoul() && m_pAdvBar) {
    m_pAdvBar->SetRange(0, center ? int(center->GetAdvancedLevelExp(data->GetAttr(ATTR_SOUL_LEVEL))) : 0);
    m_pAdvBar->SetPos(data->GetAttr(ATTR_ADV_EXP));
    m_pAdvBar->SetVisible(TRUE);
  }
  if (m_pMoveButton) {
    // The button's tag is set first and the picture chosen from it, so the two agree.
    m_pMoveButton->m_nTag1 = data->GetAttr(ATTR_MOVE_MODE);
    SetMoveModeImage(m_pMoveButton->m_nTag1);
  }
}

// The bar has two sources: the soul's level and experience while one is summoned, otherwise the
// cultivation level and its record. Cultivation level 0 or a missing record hides it.
void CMainWnd::RefreshAdvancedBar() {
  IGameData* data = GameData();
  IDataCenter* center = DataCenter();
  if (!data || !center || !m_pAdvBar) return;
  if (data->HasSummonedSoul()) {
    m_pAdvBar->SetRange(0, int(center->GetAdvancedLevelExp(data->GetAttr(ATTR_SOUL_LEVEL))));
    m_pAdvBar->SetPos(data->GetAttr(ATTR_ADV_EXP));
    m_pAdvBar->SetVisible(TRUE);
    return;
  }
  ICultivationData* cultivation = Cultivation();
  if (!cultivation) return;
  int level = cultivation->GetCultivationLevel();
  if (level == 0) {
    m_pAdvBar->SetVisible(FALSE);
    return;
  }
  const void* record = center->GetCultivationDef(level, cultivation->GetCamp());
  if (!record) {
    m_pAdvBar->SetRange(0, 1);
    m_pAdvBar->SetPos(0);
    m_pAdvBar->SetVisible(FALSE);
    return;
  }
  SCultivationLevelDef def;
  // The record comes as an untyped pointer; copying it avoids relying on its alignment, but it
  // must hold at least sizeof def bytes.
  memcpy(&def, record, sizeof def);
  m_pAdvBar->SetRange(0, def.progressMax);
  m_pAdvBar->SetPos(cultivation->GetCultivationExp());
  m_pAdvBar->SetVisible(TRUE);
}

// ---- registrations -------------------------------------------------------------------------

void CMainWnd::RegBorn() {
  // The window has several bases, so the listener is its IActionListener part. Withdrawing must
  // pass that same pointer, with the same message, kind and source.
  IActionListener* self = this;
  m_registrations.AddActionListener(self, PZUV_ACTORBORN, kRegKind, nullptr, "CMainWnd::RegBorn");
  m_registrations.AddActionListener(self, PZUV_MSG_1091, kRegKind, GameData(), "CMainWnd::RegVIPAutoPetEatHappyness");
}

// Sent whether or not the born listeners are registered: every show unregisters before
// it registers, the first one too.
void CMainWnd::UnRegBorn() {
  IActionListener* self = this;
  m_registrations.UnregisterActionListener(self, PZUV_ACTORBORN, kRegKind, nullptr);
  m_registrations.UnregisterActionListener(self, PZUV_MSG_1091, kRegKind, GameData());
}

void CMainWnd::RegVIPAutoPetEatHappyness() {
  IActionListener* self = this;
  m_registrations.AddActionListener(self, PZUV_VIPAUTOPETEAT, kRegKind, nullptr, "CMainWnd::RegVIPAutoPetEatHappyness");
}

void CMainWnd::UnRegVIPAutoPetEatHappyness() {
  m_registrations.UnregisterActionListener(this, PZUV_VIPAUTOPETEAT, kRegKind, nullptr);
}

void CMainWnd::RegActorUpdate() {
  IUpdateListener* self = this;
  IGameData* data = GameData();
  if (!data || !MsgRegistry()) return;
  m_registrations.AddUpdateListener(self, PZUV_ACTORUPDATE, kRegKind, data, "CMainWnd::RegActorUpdate");
  // Kept because GameData() may return another object by the time the listener is withdrawn.
  m_pActorSource = data;
}

void CMainWnd::UnRegActorUpdate() {
  // A null source means nothing is registered, so a second call does nothing.
  if (!m_pActorSource || !MsgRegistry()) return;
  m_registrations.UnregisterUpdateListener(this, PZUV_ACTORUPDATE, kRegKind, m_pActorSource);
  m_pActorSource = nullptr;
}

void CMainWnd::RegPackageUpdate() {
  IUpdateListener* self = this;
  if (!GameData() || !MsgRegistry()) return;
  auto* bags = static_cast<IDataService*>(GetDataObject(GameData(), DATA_BAGS));
  IItemContainer* bag = bags ? bags->GetPackage() : nullptr;
  // Without a bag service or its package no listener is added, and m_pBag is not touched.
  if (!bag) return;
  m_registrations.AddUpdateListener(self, kBagUpdate, kBagKind, bag, "CMainWnd::RegPackageUpdate");
  m_pBag = bag;
}

void CMainWnd::UnRegPackageUpdate() {
  if (!m_pBag || !MsgRegistry()) return;
  // Withdrawn from the container stored at registration, without asking the bag service again,
  // which may by then give another one.
  m_registrations.UnregisterUpdateListener(this, kBagUpdate, kBagKind, m_pBag);
  m_pBag = nullptr;
}
