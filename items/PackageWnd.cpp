/*
 * Runs the bag window: its cell grid, money texts, arranging, item use, dropping and the bind
 * rope. Most work arrives through OnEvent, from the cells or from other windows. A show notice
 * ties the cells to the bag container and registers for actor updates, which refresh the money and
 * the safe-protect button; a hide notice undoes both. Dropping an item and, unless told to skip
 * it, the bind rope ask a question first, and their answer objects carry plain ids and send the
 * request themselves.
 */
#include "items/PackageWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxDragOperation.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "items/AvatarTimeChecker.h"
#include "items/PackageViewBoxMgr.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr u16 kDropMsg = 0x1044;
constexpr u16 kUseFallbackMsg = 0x1089;
constexpr int kActorUpdateKind = 3;
constexpr int kAttrCash = 1071;
constexpr int kAttrOfficialSilver = 1098;
constexpr int kSafeProtectLevel = 110;
constexpr int kGridLeft = 15, kGridTop = 55;
constexpr int kSoundClose = 563, kSoundRemoveShortcut = 665;
constexpr int kItemSoundUse = 1;
constexpr int kUsableMainType = 2;
constexpr int kUseKindFallback = 14;
constexpr int kTargetEvent = 15;
constexpr int kPlayerKind = 1;
constexpr int kTargetChooseEvent = 2;
constexpr int kDropQuestionTag = 3;
constexpr int kKindSkill = 3, kKindReference = 103;
constexpr int kSourceBag = 0, kSourceBag2 = 1, kSourceLoot = 3;
constexpr u32 kNoHalf = 0xFFFFFFFFu;
const char kBindRopeScript[] = "RMV_UseGoodsKXS_UseConfirm";


void PlayItemSound(int type) {
  IDataCenter* dc = DataCenter();
  if (dc) CHostHelper::PlaySound(dc->GetItemSound(type, kItemSoundUse));
}

// Gives null both when the data service is absent and when it has no container, so callers need
// only one check.
IItemContainer* BagOf(IGameData* data, int service) {
  auto* store = static_cast<IDataService*>(GetDataObject(data, service));
  return store ? store->GetPackage() : nullptr;
}

}  // namespace

// Puts a comma wherever the number of digits left is a multiple of three: 1234567 has 6 left after
// the 1 and 3 left after the 4, giving 1,234,567. Values up to 999, negative ones included, come
// back ungrouped.
std::string GroupedNumber(int value) {
  std::string digits = StrFormat("%d", value);
  if (value <= 999) return digits;
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out.substr(0, 31);
}

CPackageWnd::CPackageWnd() : m_pCells(std::make_unique<CPackageViewBoxMgr>()) { m_pCells->SetCellCount(kCells); }

CPackageWnd::~CPackageWnd() {
  if (m_highlight.IsPlaying()) m_highlight.Stop();
  DisableShowEvents();
}

int CPackageWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Claims only the ItemViewBox child, which becomes the cell grid. Null hands every other child
  // back to the common creation code.
  auto own = [&](IResObject* child, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(child, "ItemViewBox")) return nullptr;
    *ok = MakeCellGrid(helper, this, child, m_pCells.get(), {kCells, kCells, kColumns, 5, kGridLeft, kGridTop});
    return *ok ? NotMade() : this;  // not null: the failure stands
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // Only a child that cannot be made fails the bag; one the layout leaves out is skipped.
  m_pClose = Optional<XButton>(CHILD_CLOSE);
  m_pSafeProtect = Optional<XButton>(CHILD_SAFE_PROTECT);
  m_pMoney[0] = Optional<XWindow>(CHILD_GOLD);
  m_pMoney[1] = Optional<XWindow>(CHILD_SILVER);
  m_pMoney[2] = Optional<XWindow>(CHILD_COPPER);
  m_pCash = Optional<XWindow>(CHILD_CASH);
  m_pOfficialSilver = Optional<XWindow>(CHILD_OFFICIAL_SILVER);
  if (m_pClose) m_pClose->m_sigClick.connect(this, [this] { Close(); });
  if (m_pSafeProtect) m_pSafeProtect->m_sigClick.connect(this, [this] { OnSafeProtect(); });
  if (XButton* arrange = Optional<XButton>(CHILD_ARRANGE)) arrange->m_sigClick.connect(this, [this] { Arrange(); });
  MoveWindow(470, 140);
  // Show notices reach OnEvent once this is on, and the destructor turns it off again.
  EnableShowEvents();
  return 1;
}

int CPackageWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      // p1 is the address of an array of cell indexes and p2 its length. The array belongs to the
      // sender and is read only during this call.
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      if (cells)
        for (int i = 0; i < p2; ++i) m_pCells->RefreshCells(cells[i]);
      break;
    }
    case EVENT_DROP_OUTSIDE:
      OnDropOutside(p1, p2);
      break;
    case EVENT_USE_ITEM: {
      const u64* id = reinterpret_cast<const u64*>(intptr_t(p2));
      // A null id turns into all ones, which UseItem takes as a request for the first bag item of
      // the given type.
      const u64 value = id ? *id : ~u64(0);
      // Zero is the only failure. UseItem also returns 1 for items it has nothing to do for, so
      // those bring up no failure tip.
      if (!UseItem(p1, IdLow(value), IdHigh(value))) {
        const std::string tip = StrFormatCut(127, "使用 [%s] 失败", GetItemName(p1));
        ShowItemTip(0, tip.c_str());
      }
      break;
    }
    case EVENT_REFRESH_ALL:
      m_pCells->RefreshCells(-1);
      break;
    case EVENT_BIND_ROPE:
      OnBindRope(p2);
      break;
    case EVENT_SHOW_NOTICE:
      // Only a p1 of exactly 1 means shown; any other value is handled as hidden.
      OnShowChanged(p1 == 1);
      break;
    default:
      break;
  }
  return 1;
}

// Showing and hiding mirror each other: what the first half starts, registers and attaches, the
// second half stops, unregisters and detaches. Something added to one half usually needs its
// counterpart in the other.
void CPackageWnd::OnShowChanged(bool shown) {
  IGameData* data = GameData();
  if (!data) return;
  CAvatarTimeChecker& checker = CAvatarTimeChecker::GetInstance();
  if (shown) {
    checker.Start();
    RegActorUpdate(data);
    RefreshMoney(data);
    if (!GetDataObject(data, DATA_BAGS)) return;
    IItemContainer* bag = BagOf(data, DATA_BAGS);
    if (bag) {
      // The container is set before the window is attached, and the cells are redrawn last, when
      // both are in place.
      m_pCells->SetContainer(bag);
      m_pCells->AttachWindow(WND_PACKAGE);
      m_pCells->UpdateCellVisibility();
      m_pCells->RefreshCells(-1);
    }
    if (!GetDataObject(data, DATA_MOUNTS)) return;
    // The linked container is where a right-clicked mount goes.
    if (IItemContainer* mounts = BagOf(data, DATA_MOUNTS); bag && mounts) bag->SetPairedContainer(mounts);
    return;
  }
  checker.Stop();
  // Done before the bag is looked up, so that the updates end even when the bag service is missing
  // and the function returns early.
  UnregActorUpdate();
  if (!GetDataObject(data, DATA_BAGS)) return;
  if (IItemContainer* bag = BagOf(data, DATA_BAGS)) {
    // The bag is set once more so that the detach works on it, and is then cleared from the cells.
    // The mount pairing goes as well, which leaves a right-clicked mount no destination while the
    // window is hidden.
    m_pCells->SetContainer(bag);
    m_pCells->DetachWindow(WND_PACKAGE);
    m_pCells->SetContainer(nullptr);
    bag->SetPairedContainer(nullptr);
  }
  if (IVaskel* vaskel = Manager())
    for (int wnd : {WND_SAFE_PROTECT_INFO, WND_SAFE_PROTECT_GOOD, WND_SAFE_PROTECT_PET})
      vaskel->ShowWnd(wnd, SHOW_MODE_HIDE);
}

void CPackageWnd::OnActorUpdate(IUpdateEvent* e) {
  if (e) RefreshMoney(static_cast<IGameData*>(const_cast<void*>(e->GetSource())));
}

// Any earlier registration is dropped first, so repeated show notices never leave two. The source
// is remembered because unregistering has to name the same one.
void CPackageWnd::RegActorUpdate(IGameData* source) {
  UnregActorUpdate();
  if (!MsgRegistry() || !source) return;
  m_pSource = source;
  m_registrations.AddUpdateListener(this, PZUV_ACTORUPDATE, kActorUpdateKind, source, "CPackageWnd::RegActorUpdate");
}

void CPackageWnd::UnregActorUpdate() {
  if (!m_pSource) return;
  m_registrations.UnregisterUpdateListener(this, PZUV_ACTORUPDATE, kActorUpdateKind, m_pSource);
  m_pSource = nullptr;
}

// Besides the money this runs the level check, so the safe-protect button follows actor updates
// while the bag is shown. Texts whose child the layout leaves out are skipped.
void CPackageWnd::RefreshMoney(IGameData* data) {
  if (!data) return;
  SetMoneyTexts(m_pMoney, u32(data->GetAttr(ATTR_MONEY)));
  if (m_pCash) m_pCash->SetWindowTextA(GroupedNumber(data->GetAttr(kAttrCash)).c_str());
  if (m_pOfficialSilver) m_pOfficialSilver->SetWindowTextA(GroupedNumber(data->GetAttr(kAttrOfficialSilver)).c_str());
  UpdateSafeProtectButton(data);
}

void CPackageWnd::UpdateSafeProtectButton(IGameData* data) {
  if (!data) return;
  // The stored attribute is one below the level used here: 109 means level 110, the first at which
  // the button is enabled.
  const int level = AddClamped(data->GetAttr(ATTR_LEVEL), 1);
  if (m_pSafeProtect) m_pSafeProtect->SetEnabled(level >= kSafeProtectLevel ? 1 : 0);
  // Starts the highlight when the previous refresh saw level 109 and the level has changed since.
  // After the step to 110 the remembered level is 110 too, so later refreshes do not start it
  // again.
  if (m_pSafeProtect && level != m_nLastLevel && m_nLastLevel == kSafeProtectLevel - 1) {
    m_highlight.Load("DropScroll\\xiao.tga");
    m_highlight.SetOwner(m_pSafeProtect);
    m_highlight.Start();
  }
  m_nLastLevel = level;
}

void CPackageWnd::OnEraseBkgnd(ICanvas* canvas) {
  // The base class paints first, so the highlight lands on top of the background.
  CEventGeneralWnd::OnEraseBkgnd(canvas);
  if (!m_highlight.IsPlaying() || !m_pSafeProtect) return;
  RECT r;
  m_pSafeProtect->GetWindowRect(&r);
  // Shifts the picture 7 pixels left and 5 up from the button's corner: a button at (100, 50) gets
  // it at (93, 45).
  OffsetRect(&r, -7, -5);
  m_highlight.Draw(canvas, &r);
}

void CPackageWnd::OnSafeProtect() {
  // A click ends the highlight even if the window manager is not available.
  if (m_highlight.IsPlaying()) m_highlight.Stop();
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->ShowWnd(WND_SAFE_PROTECT_INFO, SHOW_MODE_SHOW);
  for (int wnd : {WND_SAFE_PROTECT_GOOD, WND_SAFE_PROTECT_PET, WND_SAFE_PROTECT_WHITE_LIST})
    vaskel->ShowWnd(wnd, SHOW_MODE_HIDE);
  vaskel->SendEvent(WND_SAFE_PROTECT_INFO, EVENT_SHOW_NOTICE, 1, 0);
}

void CPackageWnd::Close() {
  IVaskel* vaskel = Manager();
  if (vaskel) vaskel->ShowWnd(WND_PACKAGE, SHOW_MODE_HIDE);
  CHostHelper::PlaySound(kSoundClose);
  // Comes after the hide, so that the keyboard passes to another open window.
  ActivateNextWnd();
}

// The list is an order of preference and the first visible window wins: with the equipment window
// hidden and both skill windows open, WND_JOB_SKILL is activated.
void CPackageWnd::ActivateNextWnd() {
  IVaskel* vaskel = Manager();
  XDesktop* desktop = GetDesktop();
  if (!vaskel || !desktop) return;
  for (int wnd : {WND_EQUIPMENT, WND_JOB_SKILL, WND_SKILL, WND_WORK_SKILL}) {
    XWindow* w = vaskel->CreateWnd(wnd);
    if (w && w->IsVisible()) {
      desktop->SetActiveWindow(w);
      return;
    }
  }
}

BOOL CPackageWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  // A hidden bag leaves before looking at the key, so Escape does not close it a second time or
  // play the sound again.
  if (!IsVisible()) return -1;
  if (key == VK_ESCAPE) {
    Close();
    return 0;
  }
  return CEventGeneralWnd::OnKeyDown(key, flags);
}

// ---- arrange -------------------------------------------------------------------------------

void CPackageWnd::Arrange() {
  IGameData* data = GameData();
  if (!data) return;
  if (AddClamped(data->GetAttr(ATTR_LEVEL), 1) < kArrangeLevel) {
    ShowItemTip(0, "60级以上玩家才可以使用一键整理功能!");
    return;
  }
  const u32 now = GetTickCount();
  if (now < m_nLastArrange + kArrangeCoolDownMs) {
    ShowItemTip(0, "您操作的太快了，每次整理需隔20秒!");
    return;
  }
  m_nLastArrange = now;  // the refusals below count as an arrange
  IItemContainer* bag = BagOf(data, DATA_BAGS);
  if (!bag) return;
  if (bag->GetItemCount() < 1) {
    ShowItemTip(0, "您暂时没有需要整理的物品!");
    return;
  }
  // One locked item among the checked cells stops the whole arrange.
  for (int i = 0; i < kArrangeCheckedCells; ++i) {
    IViewBoxItem* item = bag->GetItem(i);
    if (item && item->IsLocked()) {
      ShowItemTip(0, "有锁定的物品暂时不能整理!");
      return;
    }
  }
  // No cell is moved here. The code only sends a request that names the bag by its container id.
  u8 buffer[2048];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(u16(5));
  archive.WriteValue(u16(7));
  archive.WriteValue(u16(8));
  archive.WriteValue(u32(1));
  archive.WriteValue(u32(bag->GetId()));
  SendArchive(archive);
  m_nLastArrange = now;
}

// ---- using items ---------------------------------------------------------------------------

int CPackageWnd::UseItem(int type, u32 idLow, u32 idHigh) {
  // Returns 0 when the item could not be used, which makes OnEvent show the failure tip, and 1
  // when it was used, is waiting for a target or needs nothing more.
  IDataCenter* dc = DataCenter();
  IGameData* data = GameData();
  if (!dc || !data) return 0;
  if (IsMountItem(type)) {
    ShowItemTip(0, "骑乘类物品只能在从骑乘列表拖至快捷栏使用!");
    return 0;
  }
  // Both halves all ones mean that no particular item was named. The bag is searched from cell 0
  // and the first item of the type is taken; if there is none, the use fails.
  if (idLow == kNoHalf && idHigh == kNoHalf) {
    IItemContainer* bag = BagOf(data, DATA_BAGS);
    if (!bag) return 0;
    bool found = false;
    for (int i = 0, n = bag->GetCellCount(); i < n && !found; ++i) {
      IViewBoxItem* item = bag->GetItem(i);
      if (item && item->GetTypeId() == type) {
        idLow = IdLow(item->GetObjectId());
        idHigh = IdHigh(item->GetObjectId());
        found = true;
      }
    }
    if (!found) return 0;
  }
  const SItemDef* def = dc->GetItemDef(type);
  // A type that is unknown or of another main type is treated as done, not as failed.
  if (!def || def->mainType != kUsableMainType) return 1;
  const auto* use = static_cast<const SUseItemDef*>(dc->GetUseItemDef(type));
  IItemUseService* service = g_pGameHost->GetItemUseService();
  // The effect is found through the key in the use definition. It can only be non-null when both
  // the definition and the service are, so the code after the check uses both freely.
  const auto* effect = use && service ? static_cast<const SItemEffectDef*>(service->GetEffect(use->effectKey)) : nullptr;
  if (!effect) return 0;
  const SHostPos* pos = data->GetPlayerPos();
  u32 position = 0;
  // The first four bytes of the position are packed as they lie into one integer, the form the use
  // service takes. Without a position it stays 0.
  if (pos) memcpy(&position, pos, sizeof position);
  const u64 player = data->GetPlayerGuid();
  if (service->CanUse(idLow, idHigh, IdLow(player), IdHigh(player), position)) {
    const int mode = effect->targetMode;
    // Modes 2 to 4 need a target first. The item is not used yet: its id goes to the main bar,
    // which gets an address, so it is kept in a member that outlives this call. High half 1 and
    // low half 2 give 0x100000002.
    if (mode >= 2 && mode <= 4) {
      m_targetItem = u64(idHigh) << 32 | idLow;
      if (IVaskel* vaskel = Manager())
        vaskel->FireEvent(WND_MAINBAR, kTargetChooseEvent, mode, int(reinterpret_cast<intptr_t>(&m_targetItem)));
      return 1;
    }
    service->Use(idLow, idHigh, IdLow(player), IdHigh(player), position);
    PlayItemSound(type);
    return 1;
  }
  // Reached only when the service refuses the use. This one subtype then sends its id in a message
  // of its own; other refused items end quietly with 1.
  if (use->item.subType == kUseKindFallback) {
    const u32 body[2] = {idLow, idHigh};
    SendHeaderMsg(kUseFallbackMsg, body, sizeof body);
  }
  return 1;
}

// ---- drop or destroy -----------------------------------------------------------------------

void CPackageWnd::OnDropOutside(int x, int y) {
  // Sorts out what cannot be dropped before asking anything. The order matters: shortcuts and loot
  // are settled first, so the ingot and bag checks only see the remaining sources.
  IVaskel* vaskel = Manager();
  CViewBoxDragOperation* drag = GetHeldDrag();
  CViewBoxMgr* source = drag ? drag->GetSourceMgr() : nullptr;
  IViewBoxItem* item = source ? source->GetCellItem(drag->GetSourceIndex()) : nullptr;
  if (!vaskel || !item) return;
  const int kind = item->GetKind();
  // These kinds are only removed from their source, without a question or a drop request.
  if (kind == kKindSkill || kind == kKindReference) {
    source->RemoveItem(item);
    vaskel->ResetCursor();
    CHostHelper::PlaySound(kSoundRemoveShortcut);
    return;
  }
  const int sourceKind = source->GetMgrKind();
  if (sourceKind == kSourceLoot) {
    vaskel->ResetCursor();
    return;
  }
  const u64 id = item->GetObjectId();
  if (IsIngotItem(IdLow(id), IdHigh(id))) {
    ShowItemTip(0, "元宝不能丢弃!");
    vaskel->ResetCursor();
    return;
  }
  // Unlike the refusals above, this one leaves the drag on the cursor, so the player can still put
  // the item somewhere.
  if (sourceKind != kSourceBag && sourceKind != kSourceBag2) {
    ShowItemTip(0, "只有背包里的物品才能丢弃!");
    return;
  }
  IItemContainer* container = item->GetContainer();
  if (!container) return;
  // Whether the item can be dropped changes only the wording. Either question leads to the same
  // request once it is confirmed.
  const char* question = IsDroppable(IdLow(id), IdHigh(id)) ? "确定要丢弃该物品吗?" : "该物品不能丢弃, 要销毁吗?";
  // The answer takes copies of the id, the point and the container id, because the item and the
  // drag may be gone by the time the player replies.
  m_question.AskMessage(std::make_unique<CPackageDropConfirm>(IdLow(id), IdHigh(id), x, y, container->GetId()), question,
                        1, 2, 0, 0, kDropQuestionTag);
  vaskel->ResetCursor();
}

int CPackageDropConfirm::OnMsgBoxResult(int, int result, int, int) {
  IVaskel* vaskel = Manager();
  if (result == 1) {
    if (CViewBoxDragOperation* drag = GetHeldDrag()) {
      CViewBoxMgr* source = drag->GetSourceMgr();
      IViewBoxItem* held = source ? source->GetCellItem(drag->GetSourceIndex()) : nullptr;
      // The player may have picked the same item up again while the question was open. Only a drag
      // of that very item is cancelled; another one stays on the cursor.
      if (held && held->GetObjectId() == (u64(m_nHigh) << 32 | m_nLow) && vaskel) vaskel->ResetCursor();
    }
#pragma pack(push, 1)
    // Packed to 4 + 4 + 2 + 2 + 4 = 16 bytes, which the assertion below holds fixed. The
    // coordinates keep only their low 16 bits, so -1 goes out as 65535.
    struct {
      u32 low, high;
      u16 x, y;
      u32 container;
    } body{m_nLow, m_nHigh, u16(m_nX), u16(m_nY), m_nContainer};
#pragma pack(pop)
    static_assert(sizeof body == 16, "drop request body");
    SendHeaderMsg(kDropMsg, &body, sizeof body);
    // The sound needs the item's type, so it is played only while the object can still be found.
    if (IGameObject* object = GetObject(m_nLow, m_nHigh)) PlayItemSound(int(object->GetTypeId()));
  }
  // Runs for every answer, so the bag becomes active again after a refusal too.
  if (vaskel)
    if (XWindow* bag = vaskel->CreateWnd(WND_PACKAGE)) bag->SetActive();
  return 0;
}

// ---- the bind rope -------------------------------------------------------------------------

void CPackageWnd::OnBindRope(int skipConfirm) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  IGameObject* target = nullptr;
  // The target window fills in the pointer through its address. If it writes nothing, target stays
  // null and the player check below refuses.
  vaskel->SendEvent(WND_TARGETRIM, kTargetEvent, int(reinterpret_cast<intptr_t>(&target)), 0);
  IObjectKindInfo* kind = target ? target->GetKindInfo() : nullptr;
  if (!kind || kind->GetKind() != kPlayerKind) {
    ShowSystemMsgCut("捆仙绳只能对目标玩家使用", 128);
    return;
  }
  const int targetId = int(target->GetId());
  // Zero or less asks first and lets the answer call the script; 1 or more calls it right away.
  if (skipConfirm < 1) {
    m_question.AskMessage(std::make_unique<CBindRopeConfirm>(targetId), "确定要对目标使用捆仙绳吗？", 1, 2, 0, 0, 0,
                          "下次不再提示");
    return;
  }
  // Target 1234 gives RMV_UseGoodsKXS_UseConfirm?2=1234, with the text cut at 127 characters.
  CallServerScript(StrFormatCut(127, "%s?2=%d", kBindRopeScript, targetId).c_str());
}

int CBindRopeConfirm::OnMsgBoxResult(int, int result, int, int checked) {
  // The state of the check box goes along as a further argument: target 1234 with the box ticked
  // as 1 ends in ?2=1234&3=1. Any result other than 1 sends nothing.
  if (result == 1) CallServerScript(StrFormatCut(127, "%s?2=%d&3=%d", m_script.c_str(), m_nTarget, checked).c_str());
  return 1;
}
