/*
 * Runs a recipe window in which a click on a list row copies the recipe's record, and the material
 * lines are drawn from that copy. Showing the window refills the list, drops the selection and
 * starts listening to the bag, whose updates redraw the lines with new counts. The make button
 * sends the id held by the selected row. The recipe lookups and the skill id are virtual, so a
 * derived window changes its source of recipes without touching this flow.
 */
#include "refine/PharmacyV2Wnd.h"

#include <cstring>

#include "controls/LayoutProps.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kMakeSound = 564;
const POINT kPlace = {30, 100};

void ShowTip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

}  // namespace

int CPharmacyV2Wnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (IsLayoutType(child, "MaterialLabel")) {
      *ok = CreateMaterialLabels(helper, this, child, id, kPharmacyV2Labels, m_pLabels);
      return this;
    }
    return MakeRecipeList(helper, this, child, id, "PrescriptionListBoxV2", &m_pList, ok);
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* make = Require<XButton>(CHILD_MAKE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  if (!RequiredFound()) return 0;
  // Labels are stored in order, so a last one that is set shows that the loop reached all 18. A
  // layout without the label child leaves it null.
  if (!m_pList || !m_pLabels[kLabels - 1]) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no recipe list or material labels", wndId);
    return 0;
  }
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { OnClose(); });
  make->m_sigClick.connect(this, [this] { OnMake(); });
  // A class local to a member function has that function's access, which lets the handler call the
  // private OnRecipeSelected.
  struct CSelect final : IListBoxClickHandler {
    explicit CSelect(CPharmacyV2Wnd* w) : wnd(w) {}
    void OnItemClick(CListBox*, int index, const char*, u32 data) override { wnd->OnRecipeSelected(index, data); }
    CPharmacyV2Wnd* wnd;
  };
  m_pList->SetClickHandler(std::make_unique<CSelect>(this));
  PlaceInWindow(this, parent ? parent : this, kPlace);
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

int CPharmacyV2Wnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE) OnShow(p1);
  return 1;
}

void CPharmacyV2Wnd::OnShow(int show) {
  // Unregistering comes first in both cases: a hide needs no more, and a second show without a
  // hide between does not register on top of the first.
  m_bag.Unregister();
  if (!show) return;
  FillRecipeList();
  ClearMaterials();
  m_nSelected = -1;
  m_bag.Register();
}

// The window hides itself: its own hide path first, since the manager is not asked.
void CPharmacyV2Wnd::OnClose() {
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  SetVisible(0);
}

void CPharmacyV2Wnd::FillRecipeList() {
  IClientHelper* helper = ClientHelper();
  if (!helper) return;
  m_pList->Clear();
  int ids[kMaxRecipes] = {};
  // A count beyond the buffer is not believed; a negative one reads none.
  int n = Clamp(GetRecipeIDs(helper, ids, kMaxRecipes), 0, kMaxRecipes);
  for (int i = 0; i < n; ++i) {
    const void* def = GetRecipeDef(helper, ids[i]);
    // The row shows the product's name but carries the recipe id, which OnRecipeSelected and
    // OnMake read back. Ids without a record are skipped, so a row's index may differ from the
    // index in ids.
    if (def) m_pList->AddItem(GetItemName(int(ReadU32(def, offsetof(SPrescriptionRecipe, productId)))), u32(ids[i]));
  }
}

void CPharmacyV2Wnd::OnRecipeSelected(int index, u32 recipeId) {
  IClientHelper* helper = ClientHelper();
  if (!helper || index < 0) return;
  const void* def = GetRecipeDef(helper, int(recipeId));
  if (!def) return;
  memcpy(&m_recipe, def, sizeof m_recipe);
  ShowMaterials();
  m_nSelected = index;
}

void CPharmacyV2Wnd::ShowMaterials() {
  if (!m_recipe.id) {
    ClearMaterials();
    return;
  }
  // Entries keep their places: a zero id at entry 3 hides label 3, and entry 4 still shows on
  // label 4.
  for (int i = 0; i < kLabels; ++i) {
    if (!m_recipe.materialIds[i])
      m_pLabels[i]->SetVisible(0);
    else
      ShowBagCountLine(m_pLabels[i], m_recipe.materialIds[i], int(m_recipe.amounts[i]));
  }
}

void CPharmacyV2Wnd::OnMake() {
  if (m_nSelected < 0) {
    ShowTip("请先选择配方 !");
    return;
  }
  u32 recipeId = m_pList->GetItemData(m_nSelected);
  if (!recipeId) {
    ShowTip("配方出错, 请联系客服 !");
    return;
  }
  // The skill id is virtual: 10 here, 13 in CPrescriptionCraftWnd. Without the skill neither the
  // request nor the sound follows.
  IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillID()) : nullptr;
  if (!skill) return;
  RequestRecipe(skill, recipeId);
  CHostHelper::PlaySound(kMakeSound);
}
