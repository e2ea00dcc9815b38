/*
 * Drives the pharmacy window from the recipe list to the craft request. A show event refills the
 * list and registers the bag listener; a click on a row copies the recipe's bytes into m_recipe
 * and draws the product and ingredient lines from them. A bag update runs the same selection again
 * to refresh the counts. m_bSelected tells whether m_recipe holds a usable choice, and both the
 * make button and the product's tooltip depend on it.
 */
#include "refine/PharmacyWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "refine/MaterialLabel.h"

namespace {

constexpr u8 kPharmacySkill = 3;
constexpr int kKindContainer = 7;
// Byte offsets into the recipe. The pairs are 8 bytes each, item id then amount, so the sixth ends
// at 56, before the count at 80. The product amount at 88 ends at 92, exactly kRecipeSize; a field
// read from further on needs a larger copy.
constexpr int kCountAt = 80, kDescItemAt = 84, kAmountAt = 88, kPairsAt = 8;
constexpr int kTitleMax = 59, kProductMax = 199, kCountMax = 6;
constexpr int kTipOffset = 30;
constexpr int kMakeSound = 564;

std::string Cut(const std::string& text, size_t max) { return text.substr(0, GbkPrefixLength(text, max)); }

}  // namespace

// Made or not, 145 leaves the show-event list when the window goes; a bag listener still
// registered goes with the holder after it.
CPharmacyWnd::~CPharmacyWnd() { m_registrations.DisableShowEvent(WND_PHARMACY); }

int CPharmacyWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (IsLayoutType(child, "ItemViewBox")) {
      auto* slot = new CViewBoxButtonBase();
      *ok = slot->Create(helper, this, child, id) != 0;
      return slot;
    }
    if (IsLayoutType(child, "PharmacyViewBox")) {
      auto* slot = new CPharmacyViewBox();
      *ok = slot->Create(helper, this, child, id) != 0;
      return slot;
    }
    return MakeRecipeList(helper, this, child, id, "prescrlistbox", &m_pList, ok);
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pList = Require<CPrescriptionListBox>(CHILD_LIST);
  m_pProduct = Require<CPharmacyViewBox>(CHILD_PRODUCT);
  m_pProductText = Require<XWindow>(CHILD_PRODUCT_TEXT);
  for (int i = 0; i < kLines; ++i) {
    m_pSlots[i] = Require<CViewBoxButtonBase>(CHILD_SLOT0 + i);
    m_pNames[i] = Require<XWindow>(CHILD_NAME0 + i);
    m_pNeeds[i] = Require<XWindow>(CHILD_NEED0 + i);
    m_pHaves[i] = Require<XWindow>(CHILD_HAVE0 + i);
    m_pSeparators[i] = Require<XWindow>(CHILD_SEPARATOR0 + i);
  }
  m_pExtra = Require<XWindow>(CHILD_EXTRA);
  m_pMake = Require<XButton>(CHILD_MAKE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  // The other methods use these children without null checks, so a child they touch has to be
  // required above this line.
  if (!RequiredFound()) return 0;
  for (XButton* b : {m_pClose, close2})
    b->m_sigClick.connect(this, [] {
      // Closing goes through the manager under the fixed id WND_PHARMACY; without a manager the
      // click does nothing.
      if (IVaskel* manager = Manager()) manager->ShowWnd(WND_PHARMACY, SHOW_MODE_HIDE);
    });
  struct CSelect final : IListBoxClickHandler {
    explicit CSelect(CPharmacyWnd* w) : wnd(w) {}
    void OnItemClick(CListBox*, int index, const char*, u32 data) override { wnd->OnRecipeSelected(index, data); }
    CPharmacyWnd* wnd;
  };
  m_pList->SetClickHandler(std::make_unique<CSelect>(this));
  m_pMake->m_sigClick.connect(this, [this] { OnMake(); });
  m_pProduct->SetMouseMoveHandler(
      MakeHandler([this](XWindow*, u32 x, u32 y, void*) { OnProductMouseMove(int(x), int(y)); }));
  // Enabled last, because OnEvent uses the list, the title and the lines at once.
  EnableShowEvents();
  return 1;
}

int CPharmacyWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE) return 1;
  // The selection is dropped on hide as well as on show, so a reopened window makes nothing until
  // a recipe is clicked. Only p1 == 1 counts as a show; other values just stop the bag listener.
  m_bSelected = false;
  if (p1 == 1) {
    FillRecipeList();
    m_bag.Unregister();
    RegPackageUpdate();
    ShowTitle();
  } else {
    m_bag.Unregister();
  }
  return 1;
}

void CPharmacyWnd::RegPackageUpdate() { m_bag.Register(); }

void CPharmacyWnd::OnUpdate(IUpdateEvent* e) {
  // Only the low byte of the kind is compared, so 0x107 passes as well as 7.
  if (!e || (e->GetKind() & 0xFF) != kKindContainer) return;
  int sel = m_pList->GetSelIndex();
  if (sel >= 0) OnRecipeSelected(sel, m_pList->GetItemData(sel));
}

void CPharmacyWnd::FillRecipeList() {
  IClientHelper* helper = ClientHelper();
  if (!helper || !DataCenter()) return;
  ClearLines();
  m_pList->Clear();
  for (int i = 0, n = helper->GetPrescriptionCount(); i < n; ++i) {
    int id = helper->GetPrescriptionID(i);
    // The recipe id is also the product's item id: it gives the name here and the icon in
    // OnRecipeSelected.
    m_pList->AddItem(GetItemName(id), u32(id));
  }
}

void CPharmacyWnd::ClearLines() {
  m_pProduct->SetVisible(0);
  m_pProductText->SetVisible(0);
  for (int i = 0; i < kLines; ++i)
    for (XWindow* w : {static_cast<XWindow*>(m_pSlots[i]), m_pNames[i], m_pNeeds[i], m_pHaves[i], m_pSeparators[i]})
      w->SetVisible(0);
  m_pExtra->SetVisible(0);
}

void CPharmacyWnd::OnRecipeSelected(int index, u32 recipeId) {
  IClientHelper* helper = ClientHelper();
  if (!helper || !DataCenter()) return;
  // The old lines and flag go before the lookup, so a recipe without a record leaves an empty pane
  // and nothing to make.
  ClearLines();
  m_bSelected = false;
  const void* recipe = helper->GetPrescriptionDef(int(recipeId));
  if (!recipe) return;
  memcpy(m_recipe.data(), recipe, kRecipeSize);
  m_bSelected = true;
  const void* r = m_recipe.data();
  m_pProduct->SetAllBitmaps(GetItemIcon(int(recipeId)));
  m_pProduct->SetVisible(1);
  std::string text = StrFormat("%s x %d", m_pList->GetItemText(index), int(ReadU32(r, kAmountAt)));
  m_pProductText->SetWindowTextA(Cut(text, kProductMax).c_str());
  m_pProductText->SetVisible(1);
  u32 count = ReadU32(r, kCountAt);
  for (int i = 0; i < kLines && u32(i) < count; ++i) {
    int id = int(ReadU32(r, kPairsAt + 8 * i));
    int need = int(ReadU32(r, kPairsAt + 8 * i + 4));
    int have = GetItemCount(id);
    m_pSlots[i]->SetAllBitmaps(GetItemIcon(id));
    m_pNames[i]->SetWindowTextA(GetItemName(id));
    m_pNeeds[i]->SetWindowTextA(Cut(StrFormat("%d", need), kCountMax).c_str());
    m_pHaves[i]->SetWindowTextA(Cut(StrFormat("%d", have), kCountMax).c_str());
    // Compares the full numbers, not the cut texts. Having 5 of 5 is enough; 4 of 5 darkens the
    // slot and turns both numbers red.
    bool lacking = have < need;
    m_pSlots[i]->SetDarkMask(lacking ? 1 : 0);
    uint16_t colour = lacking ? WPixel(255, 0, 0).value : WPixel(255, 245, 200).value;
    m_pNeeds[i]->SetForeColor(colour);
    m_pHaves[i]->SetForeColor(colour);
    for (XWindow* w : {static_cast<XWindow*>(m_pSlots[i]), m_pNames[i], m_pNeeds[i], m_pHaves[i], m_pSeparators[i]})
      w->SetVisible(1);
  }
}

void CPharmacyWnd::OnMake() {
  IWorkSkill* skill = GameData() ? GetWorkSkill(kPharmacySkill) : nullptr;
  if (!skill) return;
  if (m_bSelected) {
    RequestRecipe(skill, ReadU32(m_recipe.data(), 0));
  }
  // The sound needs only the skill; it plays for a click with no recipe selected too, though no
  // request is sent.
  CHostHelper::PlaySound(kMakeSound);
}

void CPharmacyWnd::ShowTitle() {
  IWorkSkill* skill = GameData() ? GetWorkSkill(kPharmacySkill) : nullptr;
  if (!skill) return;
  const char* title = skill->GetTitle();
  m_pTitle->SetWindowTextA(Cut(StrFormat("炼丹称号: %s", title ? title : ""), kTitleMax).c_str());
}

void CPharmacyWnd::OnProductMouseMove(int x, int y) {
  IDataCenter* center = DataCenter();
  if (!m_bSelected || !center) return;
  // The tooltip's text comes from the item named at offset 84, which is a separate field from the
  // recipe id used for name and icon. A record with id 0 is treated as no item.
  const SItemDef* def = center->GetItemDef(int(ReadU32(m_recipe.data(), kDescItemAt)));
  if (!def || !def->id) return;
  std::string desc = RecordText(def->desc, 0, sizeof def->desc);
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (desc.empty() || !tip) return;
  tip->SetText(desc.c_str());
  tip->Show(x + kTipOffset, y);
}
