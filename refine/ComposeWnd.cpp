/*
 * Runs two craft compose windows from one body, with an SComposeKind table supplying the work
 * skill, cell layout, label grid and recipe offsets for each. Create builds the cells and labels
 * from the layout and leaves the window hidden. A show notice binds the work skill's container to
 * the cells, and a cell event redraws the listed cells and then the material lines for the item in
 * cell 0. The compose button sends an empty request without looking at the material lines.
 */
#include "refine/ComposeWnd.h"

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "refine/RuneStoneParts.h"

namespace {

constexpr int kGradeAt = 36;
constexpr int kGradeMax = 31;
const POINT kPlace = {30, 100};

// The offsets follow from the 18 labels: 18 ids of 4 bytes start at 36, so the amounts start at 36
// + 72 = 108. The second group's 18 cells in 6 columns fill 3 rows.
const SComposeKind kItemCompose = {
    8,
    {{1, 120, 45, 0, 1}, {18, 25, 118, 5, 6}, {12, 25, 270, 5, 6}},
    &kItemComposeLabels,
    1,
    36,
    108,
    [](IClientHelper* helper, int id) { return helper->GetItemComposeDef(id); },
};

const SComposeKind kEquipCompose = {
    9,
    {{1, 65, 70, 0, 1}, {1, 160, 70, 0, 1}, {18, 30, 142, 5, 5}},
    &kEquipComposeLabels,
    2,
    44,
    116,
    [](IClientHelper* helper, int id) { return helper->GetEquipComposeDef(id); },
};

}  // namespace

int CCraftComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // A non-null return claims the child, and ok tells whether it could be built; nullptr leaves the
  // child to CreateWithChildren.
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (IsLayoutType(child, "MaterialLabel")) {
      *ok = CreateMaterialLabels(helper, this, child, id, *m_kind.labels, m_pLabels);
      return static_cast<XWindow*>(this);  // answered, made or not
    }
    if (!IsLayoutType(child, "ItemViewBoxMain")) return nullptr;
    // The groups are three; a layout that names another would place cells nowhere.
    const SCellGroupLayout* group = FindCellGroup(child, m_kind.groups, 3, wndId);
    if (!group) {
      *ok = false;
      return this;
    }
    *ok = BuildCellGroup(helper, this, child, *group, &m_cells);
    return this;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pCompose = Require<XButton>(CHILD_COMPOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  if (!RequiredFound()) return 0;
  // The array starts as nulls and ShowMaterials uses its entries unchecked, so a layout without
  // the label child must fail here; the last slot stands for the set.
  if (!m_pLabels[kLabels - 1]) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no material labels", wndId);
    return 0;
  }
  for (XButton* b : {close, close2})
    b->m_sigClick.connect(this, [this] {
      if (IVaskel* manager = Manager()) manager->ShowWnd(GetID(), SHOW_MODE_HIDE);
    });
  m_pCompose->m_sigClick.connect(this, [this] {
    // The compose needs no record; the host checks the cells.
    if (IWorkSkill* skill = GetWorkSkill(m_kind.workSkill)) skill->Request(nullptr, 0);
  });
  PlaceInWindow(this, parent ? parent : this, kPlace);
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

int CCraftComposeWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_CELLS_CHANGED)
    OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  else if (eventId == EVENT_SHOW_NOTICE)
    OnShow(p1 == 1);
  return 1;
}

void CCraftComposeWnd::OnShow(bool show) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(m_kind.workSkill) : nullptr;
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (!container) return;
  UseCraftContainer(container, GetID(), &m_cells, show);
  // On hiding, the cells and lines are blanked after the binding call, so the next showing does
  // not start with the old pictures and counts.
  if (show) return;
  for (int i = 0; i < m_cells.GetCellCount(); ++i)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) {
      cell->ClearBitmaps();
      cell->SetCountText("");
    }
  ClearMaterials();
}

// A null list skips the redraw but still recounts the materials, since the lines depend on more
// than the changed cells.
void CCraftComposeWnd::OnCellsChanged(const int* cells, int count) {
  for (int i = 0; cells && i < count; ++i) m_cells.RefreshCells(cells[i]);
  ShowMaterials();
}

// ShowMaterials relies on the DataCenter test here and does not repeat it.
const void* CCraftComposeWnd::Recipe() {
  IClientHelper* helper = ClientHelper();
  return helper && DataCenter() ? m_kind.recipe(helper, int(m_cells.GetItemTypeID(0))) : nullptr;
}

void CCraftComposeWnd::ShowMaterials() {
  const void* recipe = Recipe();
  if (!recipe) {
    ClearMaterials();
    return;
  }
  for (int i = 0; i < kLabels; ++i) {
    // For item compose, row 2 reads its id at 44 and its amount at 116.
    u32 id = ReadU32(recipe, m_kind.idsAt + 4 * i);
    int amount = int(ReadU32(recipe, m_kind.amountsAt + 4 * i));
    const SItemDef* def = id ? DataCenter()->GetItemDef(int(id)) : nullptr;
    // An unused slot or unknown id hides only its own row; later rows are still drawn.
    if (!def || u32(def->id) != id) {
      m_pLabels[i]->SetVisible(0);
      continue;
    }
    // Materials are counted in the window's own cells, after the items composed.
    bool enough = m_cells.CountItems(id, m_kind.firstMaterialCell) >= amount;
    ShowMaterialLine(m_pLabels[i], StrFormat("%s x %d", RecordText(def->name, 0, sizeof def->name).c_str(), amount),
                     enough);
  }
}

CItemComposeWnd::CItemComposeWnd() : CCraftComposeWnd(kItemCompose) {}

CEquipComposeWnd::CEquipComposeWnd() : CCraftComposeWnd(kEquipCompose) {}

int CEquipComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CCraftComposeWnd::Create(helper, parent, res, wndId)) return 0;
  m_pGrade = Require<XWindow>(CHILD_GRADE);
  return RequiredFound() ? 1 : 0;
}

// Repeats the base's redraw so that the grade is updated between it and the material lines. A list
// such as {3, 0, 0} updates the grade once, and one without cell 0 leaves it alone.
void CEquipComposeWnd::OnCellsChanged(const int* cells, int count) {
  for (int i = 0; cells && i < count; ++i) GetCells().RefreshCells(cells[i]);
  for (int i = 0; cells && i < count; ++i)
    if (cells[i] == 0) {
      ShowSubEquipGrade();
      break;
    }
  ShowMaterials();
}

// The grade needs only the client helper's recipe, not the static game data.
void CEquipComposeWnd::ShowSubEquipGrade() {
  IClientHelper* helper = ClientHelper();
  const u32 type = GetCells().GetItemTypeID(0);
  const void* recipe = type && helper ? helper->GetEquipComposeDef(int(type)) : nullptr;
  if (!recipe) {
    m_pGrade->SetWindowTextA("副装备 ");
    return;
  }
  std::string text = StrFormat("%d 档装备", int(ReadU32(recipe, kGradeAt)));
  // GBK characters may take two bytes, so the cut point comes from GbkPrefixLength and not
  // straight from the limit of 31.
  m_pGrade->SetWindowTextA(text.substr(0, GbkPrefixLength(text, kGradeMax)).c_str());
}
