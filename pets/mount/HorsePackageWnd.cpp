/*
 * Builds the mount bag page and keeps it in step with the data that events and containers bring.
 * One window serves two modes: the normal one shows the selected mount's details, the merge one
 * shows two mount slots, skill locks and learnable skills, and m_bMergeMode decides which controls
 * are visible. Create makes the cells and finds the children before anything else may touch them.
 * After that, a selection or a show calls a script, the data comes in through OnEvent, and
 * RefreshDetail redraws the page, with RefreshMerge doing the merge part. The skill row is shared:
 * it shows either m_skills or m_itemRow, depending on m_bItemRowShown and the mode.
 */
#include "pets/mount/HorsePackageWnd.h"

#include <cstring>
#include <functional>
#include <string>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/SysLog.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XFontCreate.h"

namespace {

constexpr char kSourceFile[] = "HorsePackageWnd";
constexpr int kKindContainer = 7;
constexpr int kLabelMax = 127;
// The largest 32-bit int. A protect state equal to it makes RefreshDetail show the safe mark
// label.
constexpr int kSafeMark = 2147483647;
constexpr int kLockAnimation = 664;
constexpr int kMountItemMainType = 2;
constexpr int kMountItemSubType = 14;
constexpr int kEventConfirmShown = 1001;  // of the merge result window
constexpr int kPassiveLocks = 2;
constexpr int kActiveLocks = 1;

// Names and colours are parallel tables indexed by rarity 0 to 5; a new rarity needs an entry in
// both and a wider range test in the two functions below.
const char* const kRarityNames[6] = {"", "寻常", "稀少", "罕见", "珍异", "绝世"};
const u16 kRarityColours[6] = {RGB565(0, 0, 0),     RGB565(255, 255, 255), RGB565(0, 201, 87),
                               RGB565(0, 0, 255),   RGB565(255, 255, 0),   RGB565(255, 0, 0)};

u32 Low(u64 id) { return u32(id); }
u32 High(u64 id) { return u32(id >> 32); }


void PlayLoop(WndCAnimateX* anim, int lastFrame) {
  if (!anim) return;
  anim->PlaySegment(0, lastFrame, WndCAnimateX::MODE_LOOP, 100);
  anim->SetVisible(TRUE);
}

// Stopping and hiding go together, so no halted frame stays on screen.
void StopHide(WndCAnimateX* anim) {
  if (!anim) return;
  anim->Stop();
  anim->SetVisible(FALSE);
}

// A null window gives an all-zero rectangle, so callers need no test of their own.
RECT RectOf(XWindow* w) {
  RECT r{};
  if (w) w->GetWindowRect(&r);
  return r;
}

// A hidden cell is no hit, which matters because merge cells keep their place while the normal
// page is shown.
bool Inside(XWindow* w, int x, int y) { return w && w->IsVisible() && w->PtInWindow(x, y); }

std::string MagicFile(int number) { return StrFormat("res\\magic\\%d.mfp", number); }

}  // namespace

// Null for a rarity outside 0 to 5 tells RefreshDetail to leave the rarity label as it was.
const char* MountRarityName(int rarity) { return rarity >= 0 && rarity <= 5 ? kRarityNames[rarity] : nullptr; }
u16 MountRarityColour(int rarity) { return rarity >= 0 && rarity <= 5 ? kRarityColours[rarity] : 0; }

CHorsePackageWnd::CHorsePackageWnd() = default;

CHorsePackageWnd::~CHorsePackageWnd() {
  // Show events are switched off first, so that none reaches the window while it is being taken
  // down. FindChildren switched them on.
  DisableShowEvents();
  // Destroyed while shown: the registry must not call into a window that is gone.
  m_registrations.ReleaseAll();
  // Each of these callbacks holds a raw pointer to its own animation; dropping them here keeps a
  // late stop from calling through it.
  for (WndCAnimateX* anim : {m_pSelAnimate, m_pMountAnimate}) 
    if (anim) anim->m_pStopCallback.reset();
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

// ---- making ------------------------------------------------------------------------------

int CHorsePackageWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Set once an ItemViewBox entry has produced the cells. A layout without one would leave the
  // cell groups null, so Create fails in that case.
  bool cellsMade = false;
  // Handles the one layout type this window builds itself. Null passes any other entry back to the
  // normal creation; NotMade() is returned because the entry yields a whole set of cells and no
  // single window.
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    *ok = CreateCells(helper, sub);
    cellsMade = cellsMade || *ok;
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own) || !cellsMade) return 0;
  // Has to follow the creation of the children and precede the rest, which uses m_pMergeTitle,
  // m_pLocks and m_pMergeOnly without null tests.
  if (!FindChildren()) return 0;

  m_pFont = XFontCreate::CreateFontA("宋体", 17, 0, 0, 0, 0, 128);
  if (m_pFont) m_pMergeTitle->SetFont(m_pFont);

  // The layout's last entry serves as the resource for all the lock animations. An empty layout
  // gives null, and the first pass of the loop then fails.
  IResObject* last = res->GetSubObjCount() > 0 ? res->GetSubObj(res->GetSubObjCount() - 1) : nullptr;
  for (int k = 0; k < kSkillCells; ++k) {
    m_pLocks[k]->SetVisible(FALSE);
    auto* anim = new WndCAnimateX();
    if (!last || !anim->Create(helper, this, last, wndId)) {
      anim->Release();
      SysLog("ERROR!!! CHK_COND_LOG_RET, %s, at(%s,%d)", "m_LockSkillAnimate[i]->Create(pHelper, this, pSubResObject, nID)",
             kSourceFile, 288);
      return 0;
    }
    m_lockAnimate[k] = anim;
    anim->SetTransparent(TRUE);  // the cell under it takes the mouse
    // The animation takes the rectangle of its skill cell and is then shifted 15 pixels left and
    // up, so the cells must already be in place.
    anim->SetWindowPos(RectOf(m_pSkillRow->GetCell(k)));
    anim->MoveWindow(-15, -15);
    anim->Open(MagicFile(kLockAnimation).c_str());
    anim->SetVisible(FALSE);
  }
  // This hidden state lasts because RefreshDetail sets the visibility of the first four merge
  // controls and only moves this fifth one.
  if (g_pGameHost && g_pGameHost->IsFeatureEnabled() == 1) m_pMergeOnly[4]->SetVisible(FALSE);
  return 1;
}

bool CHorsePackageWnd::CreateCells(COrlithHelper* helper, IResObject* sub) {
  const char* src = sub->GetPropertyString("src");
  m_pMounts = std::make_unique<CHorseViewBoxMgr>();
  // Mouse input that lands on a cell goes to the cell's group, not to this window. These two
  // handlers bring it back, so releases and tips work over cells as they do over the bare page.
  auto forward = [this](u32 button, int x, int y) { OnRightRelease(button, x, y); };
  auto showTip = [this](int x, int y) { ShowSideToolTip(this, TipAt({x, y}), x, y); };
  auto skillRow = std::make_unique<CForwardingViewBoxMgr>();
  skillRow->m_onRelease = forward;
  skillRow->m_onMove = showTip;
  m_pSkillRow = std::move(skillRow);
  // Ids run on in creation order: mount cells, skill cells, two animations, merge cells. Inserting
  // something in between shifts the ids of all that follow.
  int id = kFirstCellId;
  // A cell joins its group only after it was created, so its index there equals its place in the
  // loop. A failed one is released here and ends CreateCells.
  auto place = [&](CViewBoxButtonBase* cell, int dx, int dy, CViewBoxMgr* mgr) {
    if (!cell->Create(helper, this, sub, id++)) {
      cell->Release();
      return false;
    }
    cell->MoveWindow(dx, dy);
    mgr->AddCell(cell);
    return true;
  };
  // The pages lie on top of each other: row 3 is at y offset 126 on each page, and ShowPage picks
  // the page to be seen.
  for (int page = 0; page < CHorseViewBoxMgr::kPages; ++page)
    for (int j = 0; j < CHorseViewBoxMgr::kPerPage; ++j)
      if (!place(new CViewBoxButtonBase(), 0, 42 * j, m_pMounts.get())) return false;
  // Skill cells stand side by side, 41 pixels apart; cell 2 gets x offset 251 + 82 = 333.
  for (int k = 0; k < kSkillCells; ++k)
    if (!place(new CViewBoxButtonBase(), 251 + 41 * k, 278, m_pSkillRow.get())) return false;
  auto makeAnim = [&](int dx, int dy) -> WndCAnimateX* {
    auto* anim = new WndCAnimateX();
    if (!anim->Create(helper, this, sub, id++)) {
      anim->Release();
      return nullptr;
    }
    anim->MoveWindow(dx, dy);
    anim->SetTransparent(TRUE);  // the cell under it takes the mouse
    if (src) anim->Open(src);
    // When the animation stops by itself it also hides, instead of resting on its last frame.
    anim->m_pStopCallback = MakeHandler([anim](XWindow*, u32, u32, void*) { StopHide(anim); });
    // Leaves the animation hidden and stopped on segment 0 until PlayLoop starts it.
    anim->SetVisible(FALSE);
    anim->SelectSegment(0);
    anim->Stop();
    return anim;
  };
  m_pSelAnimate = makeAnim(0, 0);
  // The second animation is tried only if the first exists, so the one test below covers both.
  m_pMountAnimate = m_pSelAnimate ? makeAnim(36, 36) : nullptr;
  if (!m_pMountAnimate) return false;
  m_pMounts->SetCellCount(CHorseViewBoxMgr::kPerPage);
  m_pSkillRow->SetCellCount(kSkillCells);
  m_pMounts->RefreshCells(-1);
  m_pSkillRow->RefreshCells(-1);

  auto mergeBox = std::make_unique<CForwardingViewBoxMgr>();
  mergeBox->m_onRelease = forward;
  mergeBox->m_onMove = showTip;
  m_pMergeBox = std::move(mergeBox);
  m_pMergeBox->SetCellCount(kMergeCells);
  for (int m = 0; m < kMergeCells; ++m) {
    // Cells 0 and 1 are the mount slots on the top line. The rest form a grid four wide: cell 7 is
    // grid entry 5, column 1 and row 1, so it gets x offset 125 and y offset 147.
    int dx = m == 0 ? 97 : m == 1 ? 177 : (m - 2) % 4 * 35 + 90;
    int dy = m < 2 ? 25 : (m - 2) / 4 * 35 + 112;
    if (!place(new CViewBoxButton(), dx, dy, m_pMergeBox.get())) return false;
  }
  return true;
}

bool CHorsePackageWnd::FindChildren() {
  // The child id doubles as the index in m_pButtons, so the ids from CHILD_SUMMON to CHILD_NEXT
  // must fit that array.
  for (int i = CHILD_SUMMON; i <= CHILD_NEXT; ++i) m_pButtons[i] = Require<XButton>(i);
  for (int i = 0; i < 10; ++i) m_pLabels[i] = Require<XWindow>(CHILD_LABEL_FIRST + i);
  m_pAnimArea = Require<XWindow>(CHILD_ANIM_AREA);
  m_pHint = Require<XWindow>(CHILD_HINT);
  // Missing children are judged here in one go; below this line the pointers are used without
  // tests.
  if (!RequiredFound()) return false;
  m_pButtons[CHILD_SUMMON]->m_sigClick.connect(this, [this] { OnSummonClick(); });
  m_pButtons[CHILD_FEED]->m_sigClick.connect(this, [this] { OnFeedClick(); });
  m_pButtons[CHILD_HIDDEN]->SetVisible(FALSE);
  m_pButtons[CHILD_ITEM_ROW]->m_sigClick.connect(this, [this] { OnItemRowRequest(); });
  m_pButtons[CHILD_COMING_SOON]->m_sigClick.connect(this, [] { ShowMountTip("后续即将开放"); });
  m_pButtons[CHILD_FUN5]->m_sigClick.connect(this, [this] { OnHorseFun5Click(); });
  m_pButtons[CHILD_PREV]->m_sigClick.connect(this, [this] { OnPrevPage(); });
  m_pButtons[CHILD_NEXT]->m_sigClick.connect(this, [this] { OnNextPage(); });
  m_pHint->SetWindowTextA("右键选中可查看坐骑详情\r\n左键可拖至快捷栏使用");
  // Undone by DisableShowEvents in the destructor.
  EnableShowEvents();

  struct SCheck {
    int id;
    int type;
    XWindow** out;
  };
  XWindow* edit9 = nullptr;
  XWindow* edit10 = nullptr;
  XWindow* label11 = nullptr;
  // Each row names a child, the type it must have and where its pointer goes. The type test is
  // what permits the casts to XButton further down. The first child that is missing or of another
  // type ends the search.
  const SCheck checks[] = {
      {25, WNDTYPE_EDIT, &m_pMergeOnly[0]},    {26, WNDTYPE_EDIT, &m_pMergeOnly[1]},
      {27, WNDTYPE_EDIT, &m_pMergeOnly[2]},    {CHILD_LOCK_COST, WNDTYPE_LABEL, &m_pMergeOnly[3]},
      {CHILD_SKILL_ROW, WNDTYPE_BUTTON, &m_pMergeOnly[4]}, {CHILD_MERGE, WNDTYPE_BUTTON, &m_pMergeButton},
      {9, WNDTYPE_EDIT, &edit9},               {10, WNDTYPE_EDIT, &edit10},
      {11, WNDTYPE_LABEL, &label11},           {31, WNDTYPE_STATICBITMAP, &m_pLocks[0]},
      {32, WNDTYPE_STATICBITMAP, &m_pLocks[1]}, {33, WNDTYPE_STATICBITMAP, &m_pLocks[2]},
      {34, WNDTYPE_STATICBITMAP, &m_pLocks[3]}, {35, WNDTYPE_STATICBITMAP, &m_pLocks[4]},
      {37, WNDTYPE_EDIT, &m_pMergeNote},       {CHILD_MERGE_TITLE, WNDTYPE_EDIT, &m_pMergeTitle},
  };
  for (const SCheck& check : checks)
    if (!(*check.out = FindCheckedChild(check.id, check.type, kSourceFile, __LINE__))) return false;
  // Controls that belong to the normal page; RefreshDetail hides them in merge mode. The order in
  // the array has no meaning.
  XWindow* normal[6] = {edit9, edit10, label11, m_pButtons[CHILD_SUMMON], m_pButtons[CHILD_FEED],
                        m_pButtons[CHILD_ITEM_ROW]};
  std::copy(normal, normal + 6, m_pNormalOnly);
  static_cast<XButton*>(m_pMergeOnly[4])->m_sigClick.connect(this, [this] { OnSkillRowClick(); });
  static_cast<XButton*>(m_pMergeButton)->m_sigClick.connect(this, [this] { RequestMerge(false); });
  // A second handler on this button, next to OnItemRowRequest: one asks for the items, the other
  // switches the row to them.
  m_pButtons[CHILD_ITEM_ROW]->m_sigClick.connect(this, [this] { OnItemRowClick(); });
  return true;
}

// ---- events ------------------------------------------------------------------------------

int CHorsePackageWnd::OnEvent(int eventId, int p1, int p2) {
  // Most events that carry data pass its address in p2 and its size in p1. Case 0 below differs:
  // there p1 is the address of the cell list and p2 the number of entries.
  const void* data = reinterpret_cast<const void*>(intptr_t(p2));
  switch (eventId) {
    case WE_HORSEPACKAGE_0: {
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      for (int i = 0; cells && i < p2; ++i) m_pMounts->RefreshCells(cells[i]);
      return 1;
    }
    case WE_HORSEPACKAGE_5: {
      // Without data the id stays ~0 in both halves, and UseMountItem then looks for a mount by
      // its type.
      u32 id[2] = {~0u, ~0u};
      if (data) memcpy(id, data, sizeof id);
      if (!UseMountItem(p1, id[0], id[1])) {
        const char* name = GetItemName(p1);
        ShowMountTip(StrFormat("使用 [%s] 失败", name ? name : ""));
      }
      return 1;
    }
    case WE_HORSEPACKAGE_6:
      m_pMounts->RefreshCells(0);
      return 1;
    case EVENT_SHOW_NOTICE:
      OnShow(p1 == 1);
      return 1;
    case WE_HORSEPACKAGE_1000: {
      // The payload is exactly two 32-bit values, 8 bytes: the open count, then the page. Another
      // size is refused and changes nothing.
      if (p1 != 8 || !data) return 0;
      i32 values[2];
      memcpy(values, data, sizeof values);
      m_nOpenCount = values[0];
      m_nPage = values[1];
      m_pMounts->SetOpenCount(m_nOpenCount);
      m_pMounts->ShowPage(m_nPage);
      return 1;
    }
    case WE_HORSEPACKAGE_1001:
      // The record is copied whole into m_detail, so its size must match the struct to the byte.
      if (p1 != int(sizeof m_detail) || !data) return 0;
      memcpy(&m_detail, data, sizeof m_detail);
      RefreshDetail();
      PlayMountAnimation(m_detail.animation);
      return 1;
    case WE_HORSEPACKAGE_1002:
      return Select(p1, p2) ? 1 : 0;
    case WE_HORSEPACKAGE_1003:
      if (m_bMergeMode) return 1;
      // A short payload is allowed: the row is zeroed first, so cells beyond the data become
      // empty. One larger than the row is refused, as it would write past the array.
      if (p1 > int(sizeof m_itemRow)) return 0;
      memset(m_itemRow, 0, sizeof m_itemRow);
      if (data && p1 > 0) memcpy(m_itemRow, data, size_t(p1));
      m_bItemRowShown = true;
      RedrawSkillRow();
      return 1;
    case WE_HORSEPACKAGE_1004:
      // Only the flag changes here. The controls follow at the next RefreshDetail, which
      // WE_HORSEPACKAGE_1006 can trigger, and the listeners at the next show or hide.
      m_bMergeMode = p1 != 0;
      return 1;
    case WE_HORSEPACKAGE_1005: {
      if (p1 != 4 || !data) return 0;
      i32 number;
      memcpy(&number, data, sizeof number);
      PlayMountAnimation(number);
      return 1;
    }
    case WE_HORSEPACKAGE_1006:
      RefreshDetail();
      return 1;
    case WE_HORSEPACKAGE_1007: {
      // The new list replaces the old one, and an event without data just empties it. Reading ends
      // at the first value that can't be read, so 12 bytes give one pair and the lone key after it
      // is dropped.
      m_pairs.clear();
      if (!data || p1 <= 0) return 1;
      CDataArchive stream(const_cast<void*>(data), p1);
      u32 key = 0, value = 0;
      while (stream.ReadValue(&key) && stream.ReadValue(&value)) m_pairs.emplace_back(key, value);
      return 1;
    }
    case WE_HORSEPACKAGE_1008:
      // A question from another window: p2 is the address that receives 1 while the merge question
      // is open and 0 otherwise.
      if (p1 != 4 || !p2) return 0;
      *reinterpret_cast<i32*>(intptr_t(p2)) = m_bMergePending ? 1 : 0;
      return 1;
    case WE_HORSEPACKAGE_1009:
      if (p1 != 4) return 0;
      AskSkillReset();
      return 1;
    default:
      return 1;
  }
}

void CHorsePackageWnd::OnUpdate(IUpdateEvent* e) {
  // A container change does not say here what it touched, so the page is redrawn as a whole.
  if (e) RefreshDetail();
}

void CHorsePackageWnd::OnTabShow() { OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0); }

void CHorsePackageWnd::OnShow(bool shown) {
  IGameData* data = GameData();
  if (!data) return;
  IDataService* mounts = GetMountData();
  if (shown) {
    SetTopmost(TRUE);
    if (!mounts) return;
    // The group gets its container before the window is attached and the cells are drawn, since
    // both work on what the group holds.
    if (IItemContainer* container = mounts->GetPackage()) {
      m_pMounts->SetContainer(container);
      m_pMounts->AttachWindow(WND_HORSE_PACKAGE);
      m_pMounts->RefreshCells(-1);
    }
    // The answers are not awaited; what the scripts bring back is taken in by OnEvent.
    CallMountScript("BKW_Horse_Fun?1=1&2=2");
    CallMountScript("NQP_QichengEgg_GetEggUseTimeList");
  } else {
    if (!mounts) return;
    // The container is set again so that the detach runs with the package in place, and is cleared
    // only after it.
    m_pMounts->SetContainer(mounts->GetPackage());
    m_pMounts->DetachWindow(WND_HORSE_PACKAGE);
    m_pMounts->SetContainer(nullptr);
  }
  // On a hide the argument is false whatever the mode, so the merge listeners end with the page.
  UpdateMergeListeners(shown && m_bMergeMode);
}

// Each show or hide states its calls whatever an earlier one did: the registry hears the
// registration or its undo every time, with the container as its source.
void CHorsePackageWnd::UpdateMergeListeners(bool on) {
  if (!ClientHelper() || !GameData()) return;
  // One pointer is used for adding and removing; as a base class part it may have another address
  // than this, and the two calls have to name the same listener.
  auto* self = static_cast<IUpdateListener*>(this);
  auto listen = [&](IItemContainer* source, const char* tag) {
    if (on)
      m_registrations.AddUpdateListener(self, PZUV_STATE1, kKindContainer, source, tag);
    else
      m_registrations.UnregisterUpdateListener(self, PZUV_STATE1, kKindContainer, source);
  };
  // Without the merge skill there is no merge container, and only the mount bag is listened to.
  IWorkSkill* skill = GetMountMergeSkill();
  if (IItemContainer* merge = skill ? skill->CreateContainer() : nullptr) {
    UseCraftContainer(merge, GetID(), m_pMergeBox.get(), on);
    listen(merge, "CHorsePackageWnd");
  }
  if (IItemContainer* mounts = GetMountContainer()) listen(mounts, nullptr);
}

// ---- selection, details and the merge box ------------------------------------------------

bool CHorsePackageWnd::Select(int type, int cell) {
  // The value 1000 in either argument means that nothing is selected. Everything tied to a mount
  // is cleared, and the false makes the event return 0.
  if (type == 1000 || cell == 1000) {
    m_nSelType = 0;
    m_nSelCell = -1;
    StopHide(m_pSelAnimate);
    StopHide(m_pMountAnimate);
    ClearDetail();
    RefreshDetail();
    for (int k = 0; k < kSkillCells; ++k)
      if (CViewBoxButtonBase* c = m_pSkillRow->GetCell(k)) c->ClearBitmaps();
    return false;
  }
  // A cell outside the bag leaves the present selection untouched.
  if (cell < 0 || cell >= CHorseViewBoxMgr::kCells) return false;
  if (CViewBoxButtonBase* c = m_pMounts->GetCell(cell)) {
    StopHide(m_pSelAnimate);
    m_nSelType = 0;
    m_nSelCell = -1;
    const RECT r = RectOf(c);
    // The frame starts 8 pixels left of and above the cell: a cell at 40, 100 puts it at 32, 92.
    // The sums are made in 64 bits so they can't overflow before RectClamped brings them back into
    // range.
    m_pSelAnimate->SetWindowPos(RectClamped(int64_t(r.left) - 8, int64_t(r.top) - 8, r.right, r.bottom));
    PlayLoop(m_pSelAnimate, 7);
    m_nSelType = type;
    m_nSelCell = cell;
  }
  // Selecting the same cell again also calls the script. The labels keep the old mount until
  // WE_HORSEPACKAGE_1001 delivers the new record.
  CallMountScript(StrFormat("BKW_Horse_Fun?1=2&2=%d", cell));
  return true;
}

void CHorsePackageWnd::ClearDetail() { m_detail = SMountDetail{}; }

// In merge mode the mount in question is the one in slot 0, whatever cell was selected in the bag.
// Null means none.
IViewBoxItem* CHorsePackageWnd::SelectedMount() {
  if (m_bMergeMode) return m_pMergeBox->GetCellItem(0);
  IItemContainer* container = GetMountContainer();
  return container && m_nSelCell >= 0 ? container->GetItem(m_nSelCell) : nullptr;
}

void CHorsePackageWnd::PlayMountAnimation(int number) {
  m_pMountAnimate->Open(MagicFile(number).c_str());
  // The position is taken anew on each call, so the animation follows its area after the window
  // has moved.
  const RECT r = RectOf(m_pAnimArea);
  m_pMountAnimate->SetWindowPos(RectClamped(int64_t(r.left) + 1, int64_t(r.top) + 1, r.right, r.bottom));
  PlayLoop(m_pMountAnimate, 5);
}

// Safe to call at any time after Create. The texts are written in normal mode only; visibility and
// the merge part are brought in line with the mode in both.
void CHorsePackageWnd::RefreshDetail() {
  if (!m_bMergeMode) {
    const SMountDetail& d = m_detail;
    auto set = [this](int label, const std::string& text) {
      m_pLabels[label - CHILD_LABEL_FIRST]->SetWindowTextA(GbkPrefix(text, kLabelMax).c_str());
    };
    set(12, StrFormat("名称:%s", FieldText(d.name).c_str()));
    if (const char* rarity = MountRarityName(d.rarity)) {
      set(13, rarity);
      m_pLabels[1]->SetForeColor(MountRarityColour(d.rarity));
    }
    set(14, StrFormat("等级:%d级", d.level));
    set(15, StrFormat("经验:%d/%d", d.exp, d.expNeeded));
    set(16, StrFormat("寿命:%d", d.life));
    set(17, StrFormat("饥饿度:%d/100", d.hunger));
    set(18, StrFormat("亲密度:%d/%d", d.intimacy, d.intimacyMax));
    set(19, StrFormat("骑术等级:%d级", d.ridingLevel));
    set(20, StrFormat("骑术经验:%d/%d", d.ridingExp, d.ridingExpNeeded));
    set(CHILD_SAFE_MARK, "");
    // The safe mark was blanked just before, so a mount without it, or no mount at all, does not
    // keep the mark of the one shown earlier.
    IItemContainer* container = GetMountContainer();
    IViewBoxItem* item = container && m_nSelCell >= 0 ? container->GetItem(m_nSelCell) : nullptr;
    if (item && IsMountItem(int(item->GetTypeId()))) {
      const u64 id = item->GetObjectId();
      IGameObject* object = FindObject(Low(id), High(id));
      if (object && object->GetProtectState() == kSafeMark) set(CHILD_SAFE_MARK, "安全标记");
    }
  }
  // Without the mount data the texts above are still written, but visibility and the merge box
  // stay as they were.
  if (!GetMountData()) return;
  for (XWindow* w : m_pLabels) w->SetVisible(!m_bMergeMode);
  for (XWindow* w : m_pNormalOnly) w->SetVisible(!m_bMergeMode);
  // Stops at four on purpose: entry 4, the skill row button, is used in both modes and is only
  // moved below.
  for (int i = 0; i < 4; ++i) m_pMergeOnly[i]->SetVisible(m_bMergeMode);
  m_pMergeButton->SetVisible(m_bMergeMode);
  RefreshMerge();
  // The skill row button takes the place of the item row button, which is hidden in merge mode. In
  // normal mode both are visible, so it goes 65 pixels to the right: 300 to 360 becomes 365 to
  // 425.
  RECT button = RectOf(m_pButtons[CHILD_ITEM_ROW]);
  m_pMergeTitle->SetVisible(m_bMergeMode);
  m_pMergeNote->SetVisible(m_bMergeMode);
  m_pHint->SetVisible(!m_bMergeMode);
  if (!m_bMergeMode) {
    m_pHint->SetWindowTextA("右键选中可查看坐骑详情\r\n左键可拖至快捷栏使用");
    button = RectClamped(int64_t(button.left) + 65, button.top, int64_t(button.right) + 65, button.bottom);
  }
  m_pMergeOnly[4]->SetWindowPos(button);
}

void CHorsePackageWnd::RefreshMerge() {
  for (int m = 0; m < kMergeCells; ++m)
    if (CViewBoxButtonBase* cell = m_pMergeBox->GetCell(m)) cell->SetVisible(m_bMergeMode);
  // Leaving merge mode drops the locks, so the next merge starts with none.
  if (!m_bMergeMode) {
    for (int k = 0; k < kSkillCells; ++k) {
      SetLockAnimate(k, false);
      m_pLocks[k]->SetVisible(FALSE);
    }
    return;
  }
  // Slot 0 is refreshed before it is read, so that GetCellItem sees the mount now in it.
  m_pMergeBox->RefreshCells(0);
  // Zeroed first because LoadMountSkills leaves the array alone when there is no mount or its
  // object can't be found.
  memset(m_skills, 0, sizeof m_skills);
  StopHide(m_pSelAnimate);
  StopHide(m_pMountAnimate);
  ClearDetail();
  memset(m_itemRow, 0, sizeof m_itemRow);
  if (IViewBoxItem* main = m_pMergeBox->GetCellItem(0)) {
    const u64 id = main->GetObjectId();
    // The script wants the bag cell, while the slot knows only the object; the cell is found by
    // comparing object ids. If no cell matches, the script is not called, but the skills are still
    // loaded.
    for (int i = 0; i < CHorseViewBoxMgr::kCells; ++i) {
      IViewBoxItem* item = m_pMounts->GetCellItem(i);
      if (item && item->GetObjectId() == id) {
        CallMountScript(StrFormat("BKW_Horse_Fun?1=24&2=%d", i));
        break;
      }
    }
    LoadMountSkills(id);
  }
  for (int k = 0; k < kSkillCells; ++k) {
    SetMountSkillIcon(m_pSkillRow->GetCell(k), MountSkillId(m_skills[k]), MountSkillLevel(m_skills[k]));
    // A lock on a cell that has no skill any more is removed. Locks on cells that still have one
    // stay, so a refresh does not undo the player's choice.
    if (m_skills[k] < 1) {
      m_pLocks[k]->SetVisible(FALSE);
      SetLockAnimate(k, false);
    }
  }
  // Comes after the loop, since the cost is counted from the locks left visible.
  UpdateLockCost();
  m_pMergeBox->RefreshCells(1);
  // Emptied before the lookup, so TipAt finds no entries of an earlier mount when slot 1 is empty
  // or has no record.
  m_mergeSkills = SMountMergeSkillDef{};
  IViewBoxItem* merged = m_pMergeBox->GetCellItem(1);
  IDataCenter* dc = DataCenter();
  const void* record = nullptr;
  if (merged && dc) {
    const u32 type = merged->GetTypeId();
    // Stays 0 if the list from WE_HORSEPACKAGE_1007 has no entry for this type; the first match
    // wins.
    u32 pair = 0;
    for (const auto& [key, value] : m_pairs)
      if (key == type) {
        pair = value;
        break;
      }
    record = dc->GetMountMergeSkillDef(int(type), int(pair));
    // Copied because TipAt reads the skills later, on mouse moves, long after this lookup.
    if (record) memcpy(&m_mergeSkills, record, sizeof m_mergeSkills);
  }
  for (int m = 2; m < kMergeCells; ++m) {
    // The grid begins at cell 2, so cell 2 shows entry 0 and cell 5 entry 3. Without a record the
    // cells are wiped.
    CViewBoxButtonBase* cell = m_pMergeBox->GetCell(m);
    if (record)
      SetMountSkillIcon(cell, m_mergeSkills.skills[m - 2].skillId, m_mergeSkills.skills[m - 2].level);
    else if (cell)
      cell->ClearBitmaps();
  }
}

void CHorsePackageWnd::RedrawSkillRow() {
  for (int k = 0; k < kSkillCells; ++k) {
    CViewBoxButtonBase* cell = m_pSkillRow->GetCell(k);
    if (!cell) continue;
    // Wiped first so that a cell with nothing to show does not keep its former icon. In merge mode
    // the row shows skills even if items were chosen before.
    cell->ClearBitmaps();
    if (!m_bItemRowShown || m_bMergeMode)
      SetMountSkillIcon(cell, MountSkillId(m_skills[k]), MountSkillLevel(m_skills[k]));
    else
      cell->SetAllBitmaps(GetItemIcon(m_itemRow[k]));
  }
}

void CHorsePackageWnd::LoadMountSkills(u64 objectId) {
  IGameObject* object = FindObject(Low(objectId), High(objectId));
  IGameObjectPart* part = object ? object->GetPart(5) : nullptr;
  // If the object or its part is missing, m_skills keeps its values; a caller that wants an empty
  // row must clear it beforehand, as RefreshMerge does.
  if (!part) return;
  for (int k = 0; k < kSkillCells; ++k) m_skills[k] = part->GetValue(k);
}

// ---- mouse, keys and painting ------------------------------------------------------------

std::string CHorsePackageWnd::TipAt(POINT pt) {
  // The first area that contains the point decides, in the order skill row, merge grid, animation
  // area. Empty text means there is no tip.
  for (int k = 0; k < kSkillCells; ++k) {
    if (!Inside(m_pSkillRow->GetCell(k), pt.x, pt.y)) continue;
    if (!m_bMergeMode && m_bItemRowShown && m_itemRow[k]) {
      const char* text = m_pSkillRow->GetTipTextByGuid(m_itemRow[k], 0);
      return text ? text : "";
    }
    if (m_skills[k] == 0) return "";
    const char* text = GetMountSkillTip(MountSkillId(m_skills[k]), MountSkillLevel(m_skills[k]));
    return text ? text : "";
  }
  if (m_bMergeMode)
    for (int m = 2; m < kMergeCells; ++m) {
      const auto& entry = m_mergeSkills.skills[m - 2];
      // Unused entries have no id or no level and are passed over, so the search goes on to the
      // area below.
      if (!entry.skillId || !entry.level || !Inside(m_pMergeBox->GetCell(m), pt.x, pt.y)) continue;
      const char* text = GetMountSkillTip(entry.skillId, entry.level);
      return text ? text : "";
    }
  if (m_pAnimArea->PtInWindow(pt.x, pt.y)) {
    IViewBoxItem* mount = SelectedMount();
    IDataCenter* dc = DataCenter();
    if (!mount || !dc || !IsMountItem(int(mount->GetTypeId()))) return "";
    auto* def = static_cast<const SMountDef*>(dc->GetMountDef(int(mount->GetTypeId())));
    return def ? FieldText(def->desc) : "";
  }
  return "";
}

BOOL CHorsePackageWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowSideToolTip(this, TipAt(pt), pt.x, pt.y);
  return CTabPageWnd::OnMouseMove(flags, keys, pt);
}

void CHorsePackageWnd::OnRightRelease(uint32_t button, int x, int y) {
  // Reached from OnMouseUp and from the cell groups. Both handlers run for each release and do
  // their own hit tests, so neither needs to know whether the other found something.
  if (button != MOUSE_RIGHT || !m_bMergeMode) return;
  OnLockClick(x, y);
  OnMergeSlotClick(x, y);
}

BOOL CHorsePackageWnd::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  OnRightRelease(button, x, y);
  return CTabPageWnd::OnMouseUp(button, keys, x, y);
}

BOOL CHorsePackageWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (!IsVisible()) return -1;
  return CTabPageWnd::OnKeyDown(key, flags);
}

void CHorsePackageWnd::OnPaint(ICanvas* canvas) {
  // The base paints first, so the model is drawn over the page's background and not under it.
  CTabPageWnd::OnPaint(canvas);
  IResourceFactory* resources = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!IsVisible() || !resources || !canvas) return;
  // The safe mark label serves as the anchor: the model is drawn from its top left corner, so
  // moving that label in the layout moves the model too.
  RECT r = RectOf(m_pLabels[CHILD_SAFE_MARK - CHILD_LABEL_FIRST]);
  POINT at = {r.left, r.top};
  resources->RenderPetModel(canvas, &at, 0, 5);
}
