/*
 * Ties the extra bar's window to its cell manager, the stored slots and the host's update
 * services. CreateBar builds the manager, and OnEvent then drives it. Entering the game takes old
 * observers off, loads the slots, sets the page and starts observing; hiding the bar stops the
 * observers and saves. Slots go to and from the user settings through LoadStored and SaveStored,
 * while the manager holds the working copy. ShutDown ends this by saving, stopping what still runs
 * and dropping the manager.
 */
#include "hud/ExtraShortCutWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ControlTypes.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "hud/UserSetting.h"

namespace {

constexpr u16 kBagUpdate = 1;
// Used both to register for the bag's updates and to filter them in OnUpdate, so the two must stay
// the same.
constexpr int kContainerKind = 7;
constexpr int kSettingsReadyEvent = 2;
constexpr int kSlots = CExtraShortCutViewBoxMgr::kSlots;
const SAniSegment kMarkSegment = {0, 7, 1};

IItemContainer* BagContainer() {
  auto* bags = static_cast<IDataService*>(GetDataObject(GameData(), DATA_BAGS));
  return bags ? bags->GetPackage() : nullptr;
}

}  // namespace

// Its show event is withdrawn at every end, also of a bar that could not be made.
CExtraShortCutWnd::~CExtraShortCutWnd() {
  ShutDown(true);
  if (m_bWithdrawShowEvent) m_registrations.DisableShowEvent(WND_EXTRASHORTCUT);
}

void CExtraShortCutWnd::ShutDown(bool save) {
  // No manager means the bar was never built or is already shut down, so a second call saves and
  // stops nothing.
  if (!m_pMgr) return;
  // Saving and stopping both read the manager, so it is released last.
  if (save) SaveSlots();
  // Only a bar destroyed while it observes: its listeners must not outlive it. A bar
  // already stopped sends nothing more.
  if (m_bObserving) StopObservers();
  m_pMgr.reset();
}

int CExtraShortCutWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  return CreateBar(helper, parent, res, wndId, std::make_unique<CExtraShortCutViewBoxMgr>(), 515);
}

int CExtraShortCutWnd::CreateBar(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                 std::unique_ptr<CExtraShortCutViewBoxMgr> mgr, int firstMoveY) {
  auto plainCell = [helper, this](IResObject* sub, int id, bool* ok) {
    return CreatePlainItemCell(helper, this, sub, id, ok);
  };
  if (!CreateWithChildren(helper, parent, res, wndId, plainCell)) return 0;
  m_pMgr = std::move(mgr);
  // The entries get their size before any cell is added.
  m_pMgr->InitSlots(kSlots);
  // Goes through the child ids in rising order, so the cells are added in id order. Children that
  // are not cells, such as the mark, fail the cast and are skipped.
  for (int i = 0; i < res->GetSubObjCount(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(FindWindowByID(i))) m_pMgr->AddCell(cell);
  m_pMark = Require<WndCAnimateX>(CHILD_MARK);
  if (!RequiredFound()) return 0;
  // Has to follow the loop above, because the manager changes no visibility until its eleven cells
  // are there.
  m_pMgr->UpdateCellVisibility();
  SetVisible(FALSE);
  MoveWindow(280, firstMoveY);
  AskShowEvents();
  m_pMark->Open("CreateActor\\65.mfp");
  m_pMark->SetSegments(&kMarkSegment, 1);
  m_pMark->SetDelay(80);
  // The mark starts stopped and hidden; from here on the manager has the use of it.
  m_pMark->Stop();
  m_pMark->SetVisible(FALSE);
  m_pMgr->SetMarkWindow(m_pMark);
  // The small layout keeps the position set above, which is (280, 515) for a bar made by Create;
  // any other layout ends at (90, 168).
  if (!IsSmallLayout()) MoveWindow(90, 168);
  return 1;
}

int CExtraShortCutWnd::LoadStored(SShortCutSlot* slots) {
  return CUserSetting::GetInstance()->LoadExtraShortCut(slots, nullptr);
}

int CExtraShortCutWnd::SaveStored(const SShortCutSlot* slots) {
  return CUserSetting::GetInstance()->SaveExtraShortCut(slots, nullptr);
}

void CExtraShortCutWnd::LoadSlots() {
  // Zeroed, so a load that fills in nothing gives entries of type 0 and id 0 instead of random
  // values.
  SShortCutSlot slots[kSlots] = {};
  LoadStored(slots);
  for (int i = 0; i < kSlots; ++i) m_pMgr->SetEntry(i, slots[i].type, slots[i].id);
  m_pMgr->RefreshCells(-1);
}

void CExtraShortCutWnd::SaveSlots() {
  SShortCutSlot slots[kSlots];
  for (int i = 0; i < kSlots; ++i) slots[i] = {m_pMgr->GetEntryType(i), m_pMgr->GetEntryId(i)};
  SaveStored(slots);
}

void CExtraShortCutWnd::ClearSkills() {
  // The next show loads the stored slots again, so while the bar is hidden the skills must also
  // leave the settings, or they would come back. A visible bar is written when it is hidden or
  // saved.
  if (!IsVisible()) {
    SShortCutSlot slots[kSlots] = {};
    LoadStored(slots);
    bool changed = false;
    for (SShortCutSlot& slot : slots)
      if (slot.type == 3) {
        // Type 3 is a skill; -1 with id 0 marks the slot as emptied. The settings are written
        // again only if at least one slot changed.
        slot = {-1, 0};
        changed = true;
      }
    if (changed) SaveStored(slots);
  }
  for (int i = 0; i < m_pMgr->GetCellCount(); ++i)
    if (m_pMgr->GetEntryType(i) == 3) m_pMgr->RemoveItem(m_pMgr->GetCellItem(i));
  m_pMgr->RefreshCells(-1);
}

void CExtraShortCutWnd::StartObservers() {
  IMsgRegistry* registry = MsgRegistry();
  if (GameData() && registry) {
    // Kept whatever the registry answers: the stop unregisters from it all the same.
    if (IItemContainer* bag = BagContainer()) {
      registry->RegisterUpdateListener(this, kBagUpdate, kContainerKind, bag, "CMainWnd::RegPackageUpdate");
      // Kept so that the stop unregisters from this same container, even if the bag service hands
      // out another one by then.
      m_pBag = bag;
    }
  }
  // The cells are attached even when there was no bag or registry to register with.
  for (int i = 0; i < m_pMgr->GetCellCount(); ++i) {
    m_pMgr->AttachCoolDown(i);
    m_pMgr->AttachSkillObserver(i);
  }
  m_pMgr->StartSkillObserver();
  m_bObserving = true;
}

// May be called when nothing was started, as entering the game does: without a kept bag the
// unregistering is skipped, and the cells are simply detached.
void CExtraShortCutWnd::StopObservers() {
  IMsgRegistry* registry = MsgRegistry();
  if (GameData() && registry && m_pBag) registry->UnregisterUpdateListener(this, kBagUpdate, kContainerKind, m_pBag);
  // Cleared so that a second stop does not unregister the same bag again.
  m_pBag = nullptr;
  for (int i = 0; i < m_pMgr->GetCellCount(); ++i) {
    m_pMgr->DetachCoolDown(i, 0);
    m_pMgr->DetachSkillObserver(i);
  }
  m_pMgr->StopSkillObserver();
  m_bObserving = false;
}

void CExtraShortCutWnd::NumberKey(int* key, int* skill) {
  if (!key) return;
  // A hidden bar uses no entry: it answers 1 through key and leaves skill untouched.
  if (!IsVisible()) {
    *key = 1;
    return;
  }
  // The same int brings the key in and takes the answer out; the cell is worked out before the
  // call can overwrite it. Key 3 on page 1 is cell 3 + 5 * 1 = 8, and key 0 is cell 0 on either
  // page.
  m_pMgr->UseEntryByKey(m_pMgr->CellOfKey(*key), key, skill);
}

// Some events carry addresses in p1 and p2, which the receiver reads from or writes to during the
// call. The cases that reach the manager need a bar that was built. The answer is 1, also for
// unknown events, except for entering the game without game data.
int CExtraShortCutWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_SAVE:
      SaveSlots();
      break;
    case EVENT_LOAD:
      LoadSlots();
      break;
    case EVENT_ENTER_GAME:
      if (!GameData()) return 0;
      OnEnterGame();
      break;
    case EVENT_NUMBER_KEY:
      NumberKey(reinterpret_cast<int*>(intptr_t(p1)), reinterpret_cast<int*>(intptr_t(p2)));
      break;
    case EVENT_SET_PAGE:
      m_pMgr->SetPage(p1);
      break;
    case EVENT_REPORT_READY:
      if (IVaskel* manager = Manager()) manager->SendEvent(WND_UISETTING, kSettingsReadyEvent, 1, 0);
      break;
    case EVENT_GET_SLOTS:
      // The sender's array must have room for eleven slots; a null address is ignored.
      if (auto* out = reinterpret_cast<SShortCutSlot*>(intptr_t(p1)))
        for (int i = 0; i < kSlots; ++i) out[i] = {m_pMgr->GetEntryType(i), m_pMgr->GetEntryId(i)};
      break;
    case EVENT_REMOVE_FLAGGED:
      m_pMgr->RemoveFlaggedSkills();
      break;
    case EVENT_CLEAR_SKILLS:
      ClearSkills();
      break;
    case EVENT_RESET_COOLDOWNS:
      m_pMgr->ResetSkillCoolDowns();
      break;
    case EVENT_SHOW_NOTICE:
      OnShowNotice(p1 == 1);
      break;
    default:
      break;
  }
  return 1;
}

void CExtraShortCutWnd::OnEnterGame() {
  // Comes first so that a second entry does not register the bag twice, and so that the cells are
  // detached before their entries change.
  StopObservers();
  LoadSlots();
  m_pMgr->RefreshCells(-1);
  auto* skills = static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS));
  // Without skill data the bar starts on page 0.
  m_pMgr->SetPage(skills ? skills->GetStartPage() : 0);
  // Comes last, so the observers are attached to cells whose entries are already loaded.
  StartObservers();
}

void CExtraShortCutWnd::OnShowNotice(bool shown) {
  if (shown) {
    LoadSlots();
  } else {
    StopObservers();
    // The next show reads the slots from the settings, so changes made on the bar must be written
    // here or they would be lost.
    SaveSlots();
  }
  m_pMgr->HideActiveMark();
}

void CExtraShortCutWnd::OnUpdate(IUpdateEvent* e) {
  // Only the low byte of the kind is compared, so 0x107 passes as 7. Item entries are refreshed as
  // a whole, whatever changed in the bag.
  if (e && (e->GetKind() & 0xFF) == kContainerKind) m_pMgr->RefreshItemEntries();
}

// The window takes the mouse only where the manager reports a hit. It can be asked while there is
// no manager, and then counts as transparent.
BOOL CExtraShortCutWnd::IsTransparent(POINT pt) { return m_pMgr && m_pMgr->HitTest(&pt) ? FALSE : TRUE; }
