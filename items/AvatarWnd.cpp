/*
 * Shows the player's costume cells beside a model wearing them. Showing the window binds the
 * avatar container to the cells, rebuilds the model and starts the shared refresh timer; hiding it
 * undoes all three. The model is built in two steps: RefreshModel gathers the parts of each worn
 * item into SPreviewParts, then ShowPreview hands the whole table to the renderer under m_nView,
 * and OnPaint draws that view. Timer ticks refresh only the cells, while a cell change event also
 * rebuilds the model.
 */
#include "items/AvatarWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "items/AvatarTimeChecker.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kAttrSex = 3;
constexpr int kAttrVariant = 7;
constexpr int kBodyBase = 12;
constexpr int kModelPartsPerItem = 4;

IResourceFactory* Models() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

}  // namespace

IItemContainer* GetPlayerAvatarContainer() {
  IGameData* data = GameData();
  auto* equip = static_cast<IEquipData*>(GetDataObject(data, DATA_EQUIPMENT));
  return equip ? equip->GetAvatarContainer(data->GetAttr(ATTR_SET_CONTAINER)) : nullptr;
}

// ---- the base of both windows --------------------------------------------------------------

bool CAvatarWndBase::CreateAvatar(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return false;
  CViewBoxButton* cells[CAvatarViewBoxMgr::kCells];
  for (int i = 0; i < CAvatarViewBoxMgr::kCells; ++i) cells[i] = Require<CViewBoxButton>(CHILD_FIRST_CELL + i);
  // All nine lookups are checked before the first AddCell, so the manager is never given a missing
  // cell.
  if (!RequiredFound()) return false;
  for (CViewBoxButton* cell : cells) m_pCells->AddCell(cell);
  m_pCells->SetCellCount(CAvatarViewBoxMgr::kCells);
  m_pCells->RefreshCells(-1);
  if (XButton* close = Optional<XButton>(CHILD_CLOSE)) close->m_sigClick.connect(this, [this] { HideSelf(); });
  MoveWindow(306, 0);
  EnableShowEvents();
  return true;
}

void CAvatarWndBase::OnPaint(ICanvas* canvas) {
  // The base paints first, so the model is drawn over it.
  CEventGeneralWnd::OnPaint(canvas);
  IResourceFactory* models = Models();
  if (!models || !IsVisible()) return;
  POINT at{AddClamped(m_rect.left, 15), AddClamped(m_rect.top, -4)};
  models->RenderModel(m_nView, canvas, &at, 0);
}

void CAvatarWndBase::SPreviewParts::Add(const SEquipDef& equip, int sex, int strength) {
  const int parts[kModelPartsPerItem] = {equip.modelPart1, equip.modelPart2, equip.modelPart3, equip.modelPart4};
  for (int k = 0; k < kModelPartsPerItem; ++k) {
    const int part = parts[k];
    if (part < 0 || part >= kBodyParts) continue;
    // Each of the four parts has three entries in modelIds, the first for sex 1 and the second for
    // any other: k = 2 reads entry 6 or 7. When two items name the same part, the later one
    // overwrites the earlier.
    model[part] = equip.modelIds[3 * k + (sex == 1 ? 0 : 1)];
    level[part] = equip.partEffects[sex == 1 ? 0 : 1][strength];
  }
}

void CAvatarWndBase::SPreviewParts::AddItem(IGameObject* item, int sex, int look) {
  IDataCenter* dc = DataCenter();
  if (!dc || !item) return;
  // Add uses strength as an index into partEffects without a check, so it is limited to 0 to 21
  // here.
  const int strength = Clamp(item->GetAppearanceLevel(), 0, kMaxStrength);
  const SEquipDef* equip = dc->GetEquipDef(look, item->GetAttr(kAttrVariant));
  if (equip && equip->id != 0) Add(*equip, sex, strength);
}

void CAvatarWndBase::ResetPreview() {
  if (IResourceFactory* models = Models()) models->ResetModel(m_nView);
}

void CAvatarWndBase::ShowPreview(int sex, int cls, const SPreviewParts& parts) {
  IResourceFactory* models = Models();
  IDataCenter* dc = DataCenter();
  if (!models) return;
  for (int i = 0; i < kBodyParts; ++i) {
    int model = parts.model[i];
    // 0 is a part no item has filled and -1 an item's entry without a model; both take the
    // default. All 32 parts are sent, so bare ones are drawn too.
    if ((model == 0 || model == -1) && dc) model = dc->GetDefaultPartModel(cls, i, sex);
    models->SetModelPart(m_nView, i, model, parts.level[i] & 0xFF, 0);
  }
  models->SetModelDirection(m_nView, 0);
}

// ---- the player's own avatar ----------------------------------------------------------------

CAvatarWnd::~CAvatarWnd() = default;

int CAvatarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  return CreateAvatar(helper, parent, res, wndId) ? 1 : 0;
}

int CAvatarWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_AVATAR_0: {
      // p1 carries the address of p2 cell indices; with a null list the model is still rebuilt.
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      if (cells)
        for (int i = 0; i < p2; ++i) m_pCells->RefreshCells(cells[i]);
      RefreshModel();
      break;
    }
    case WE_AVATAR_5:
      m_pCells->MarkFittingCells(reinterpret_cast<IViewBoxItem*>(intptr_t(p1)));
      break;
    case WE_AVATAR_7:
      // The timer's tick arrives here many times a second, so the costly model rebuild is left
      // out.
      m_pCells->RefreshCells(-1);
      break;
    case EVENT_SHOW_NOTICE:
      BindContainer(p1 == 1);
      ShowChanged(p1 == 1);
      break;
    case WE_AVATAR_DRAG_END:
      m_pCells->UnmarkAll();
      break;
    default:
      break;
  }
  return 1;
}

void CAvatarWnd::BindContainer(bool shown) {
  IItemContainer* container = GameData() ? GetPlayerAvatarContainer() : nullptr;
  if (!container) return;
  // The container is set on hiding too, so that DetachWindow runs with it in place; only then is
  // it cleared. From there on RefreshCells returns at once, until the next show binds it again.
  m_pCells->SetContainer(container);
  if (shown) {
    m_pCells->AttachWindow(GetID());
    m_pCells->RefreshCells(-1);
    return;
  }
  m_pCells->DetachWindow(GetID());
  m_pCells->SetContainer(nullptr);
}

void CAvatarWnd::ShowChanged(bool shown) {
  CAvatarTimeChecker& checker = CAvatarTimeChecker::GetInstance();
  if (!shown) {
    ResetPreview();
    checker.Stop();
    return;
  }
  RefreshModel();
  checker.Start();
}

void CAvatarWnd::RefreshModel() {
  IGameData* data = GameData();
  IResourceFactory* models = Models();
  if (!data) return;
  ResetPreview();
  const int sex = data->GetAttr(kAttrSex), cls = data->GetAttr(ATTR_OCCUPATION);
  // The body number is the sex plus 12, so sex 1 gives 13. It is set after the reset and before
  // the parts.
  if (models) models->SetModelBody(m_nView, AddClamped(sex, kBodyBase));
  SPreviewParts parts;
  IItemContainer* container = GetPlayerAvatarContainer();
  IDataCenter* dc = DataCenter();
  // Without a container or data centre the count is 0, so the loop body can use both unchecked,
  // and ShowPreview still runs with empty tables.
  for (int i = 0, n = container && dc ? container->GetCellCount() : 0; i < n; ++i) {
    IViewBoxItem* item = container->GetItem(i);
    const u64 id = item ? item->GetObjectId() : ~u64(0);
    IGameObject* object = item ? GetObject(IdLow(id), IdHigh(id)) : nullptr;
    IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
    // An empty cell, an object that is not found and a kind without durability all add nothing to
    // the model.
    if (!kind || !kind->HasDurability()) continue;
    int look = 0;  // the look the item gives a character of that class
    // The same item can look different by class, so AddItem gets the mapped look as the record id,
    // not the item's own type.
    dc->MapAvatarItem(int(object->GetTypeId()), cls, &look);
    parts.AddItem(object, sex, look);
  }
  ShowPreview(sex, cls, parts);
}
