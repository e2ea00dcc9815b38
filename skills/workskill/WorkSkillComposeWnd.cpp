/*
 * Runs the recipe craft window from its layout to the request. Create builds the cells and hooks
 * the controls to methods; showing the window fetches the work skill and its container, fills the
 * lists and starts the distance timer. A chosen row loads the recipe's materials, and the unit
 * costs come in by event and are multiplied by m_nQuantity wherever a total is shown. m_nQuantity
 * mirrors the quantity edit, so code that changes it goes through UpdateQuantity, while typing
 * goes through OnQuantityEdited. Compose repeats the checks on quantity, money, bag space and
 * materials before it sends one request.
 */
#include "skills/workskill/WorkSkillComposeWnd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "controls/ComboBox.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr int kMsgSize = 64;
constexpr size_t kRateMax = 63;
constexpr char kTooMany[] = "单次合成物品数量不能超过%d个.";
constexpr char kAtLeastOne[] = "单次合成物品数量至少为1个,请重新输入.";
constexpr char kBagSpace[] = "您的背包至少需要%d个空位来存放物品，请您清理一下。";
constexpr char kLacking[] = "对不起,[%s]的数量不足.";
constexpr double kThrottleSeconds = 2.0;
constexpr int kMoneyAttr = 1003, kSecondMoneyAttr = 1071;

// Reads the leading digits only: "12abc" gives 12, "abc" gives 0. A number too long for long long
// saturates in strtoll, and ClampToInt then brings it into int range. The sign is kept, so callers
// must expect negative results.
int ReadNumber(const char* text) {
  if (!text || !*text) return 0;
  errno = 0;
  long long v = strtoll(text, nullptr, 10);
  return ClampToInt(v);
}

// A formatted message in a buffer of kMsgSize bytes.
void ShowMsgFormatted(const char* format, int value) { ShowSystemMsgCut(StrFormat(format, value).c_str(), kMsgSize); }

}  // namespace

// The division leaves whole percent and drops the rest: a rate of 249999 becomes 24 and reads
// "一般", while 250000 becomes 25 and reads "高".
const char* CWorkSkillComposeWnd::GetSuccessWord(int rate) {
  int r = rate / 10000;
  if (r < 5) return "极低";
  if (r < 10) return "低";
  if (r < 25) return "一般";
  if (r < 50) return "高";
  return "极高";
}

int CWorkSkillComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Both managers must exist before CreateWithChildren, because the callback below puts cells into
  // them while the children are being made.
  m_pMaterials = std::make_unique<CGoodsViewBoxMgr>();
  m_pProducts = std::make_unique<CComposeProductViewBoxMgr>();
  // Handles the three layout types that need more than a plain child: the two cell regions, which
  // are turned into view-box cells, and the category combo. Other types get nullptr. It captures
  // locals by reference, so it must not outlive this call.
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    CViewBoxMgr* cells = IsLayoutType(sub, "GoodsVB")     ? static_cast<CViewBoxMgr*>(m_pProducts.get())
                         : IsLayoutType(sub, "MatierlVB") ? static_cast<CViewBoxMgr*>(m_pMaterials.get())
                                                          : nullptr;
    if (cells) {
      int arrangement[5] = {};
      sub->GetPropertyBinary("ViewBoxArrage", arrangement, sizeof arrangement);
      *ok = CreateCells(cells, helper, sub, arrangement);
      return NotMade();
    }
    if (!IsLayoutType(sub, "ComboBox")) return nullptr;
    auto* combo = new CComboBox();
    *ok = combo->Create(helper, this, sub) != 0;
    // Set only on success; the test after the Require calls relies on this to notice a layout with
    // no usable category box.
    if (*ok) m_pCategories = combo;
    return combo;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pRecipes = Require<XListBox>(CHILD_RECIPES);
  XButton* compose = Require<XButton>(CHILD_COMPOSE);
  XButton* compose2 = Require<XButton>(CHILD_COMPOSE2);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pRate = Require<XWindow>(CHILD_RATE);
  // The three money texts have consecutive ids, 12 to 14, in the order gold, silver, copper.
  for (int i = 0; i < 3; ++i) m_pMoney[i] = Require<XWindow>(CHILD_GOLD + i);
  m_pSearchText = Require<XEdit>(CHILD_SEARCH_TEXT);
  auto* search = Require<XButton>(CHILD_SEARCH);
  m_pSearch = search;
  XButton* minus = Require<XButton>(CHILD_MINUS);
  XButton* plus = Require<XButton>(CHILD_PLUS);
  m_pQuantityEdit = Require<XEdit>(CHILD_QUANTITY);
  m_pSecondCost = Require<XWindow>(CHILD_SECOND_COST);
  // Nothing above may be dereferenced before this test. The category box needs its own check since
  // it is found by type and not through Require.
  if (!RequiredFound() || !m_pCategories) return 0;
  connectTo(m_pRecipes->m_sigSelChanged, [this](int) { OnRecipeSelected(); });
  for (XButton* b : {compose, compose2}) b->m_sigClick.connect(this, [this] { Compose(1); });
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  search->m_sigClick.connect(this, [this] { Search(m_pSearchText->GetText()); });
  minus->m_sigClick.connect(this, [this] { DecreaseQuantity(); });
  plus->m_sigClick.connect(this, [this] { IncreaseQuantity(); });
  connectTo(m_pQuantityEdit->m_sigTextChanged, [this](const char*) { OnQuantityEdited(); });
  connectTo(m_pCategories->m_sigSelChanged, [this](int row) { OnCategoryChanged(row); });
  if (!LoadData()) return 0;
  EnableShowEvents();
  // Set last: while it is still -1, OnShow returns without touching the lists.
  m_nWndId = wndId;
  return 1;
}

// Cell i goes to column i % columns and row i / columns: with 3 columns, cell 4 lands in column 1
// of row 1. The pitch is the cell's own size plus the spacing, in both directions. On a failure
// the cells already added stay with the manager.
bool CWorkSkillComposeWnd::CreateCells(CViewBoxMgr* mgr, COrlithHelper* helper, IResObject* region,
                                       const int arrangement[5]) {
  if (!mgr) return false;
  int count = arrangement[0], left = arrangement[1], top = arrangement[2], spacing = arrangement[3];
  // Only a count of 0 would divide by zero; any other count is placed as it comes.
  int columns = arrangement[4] == 0 ? 1 : arrangement[4];
  RECT own{};
  GetWindowRect(&own);
  for (int i = 0; i < count; ++i) {
    auto* cell = new CViewBoxButton();
    if (!cell->Create(helper, this, region, kFirstCellId + i)) {
      // This cell has not been given to a manager yet, so it is released here.
      cell->Release();
      return false;
    }
    RECT r{};
    cell->GetWindowRect(&r);
    // Worked out in 64 bits, so large layout values cannot overflow int before the clamp.
    int64_t x = own.left + int64_t(left) + int64_t(i % columns) * (int64_t(r.right - r.left) + spacing);
    int64_t y = own.top + int64_t(top) + int64_t(i / columns) * (int64_t(r.bottom - r.top) + spacing);
    // MoveWindow is given the difference between the wanted place and the present one, not the
    // place itself.
    cell->MoveWindow(ClampToInt(x - r.left), ClampToInt(y - r.top));
    mgr->AddCell(cell);
  }
  return true;
}

int CWorkSkillComposeWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_WORKSKILLCOMPOSE_0: {
      // p1 carries the address of an int array. A null address skips the loop, whatever p2 says.
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      for (int i = 0; cells && i < p2; ++i) m_pProducts->RefreshCells(cells[i]);
      break;
    }
    case WE_WORKSKILLCOMPOSE_1:
      m_pRate->SetWindowTextA(StrFormatCut(kRateMax, "成功率: %s", GetSuccessWord(p1)).c_str());
      break;
    case WE_WORKSKILLCOMPOSE_2:
      m_pMaterials->RefreshCells(-1);
      break;
    case WE_WORKSKILLCOMPOSE_3:
      // With no row selected the caller's variable is left as it was, so the caller has to
      // initialise it.
      if (p1 && HasSelection()) {
        u32 id = SelectedRecipe();
        memcpy(reinterpret_cast<void*>(intptr_t(p1)), &id, sizeof id);
      }
      break;
    case WE_WORKSKILLCOMPOSE_4:
      // Kept as costs for one piece; the totals are computed again from them at each quantity
      // change. The texts set here show the cost of a single piece.
      m_nUnitMoney = u32(p1);
      m_nUnitSecond = u32(p2);
      m_pSecondCost->SetWindowTextA(StrFormat("%d", p2).c_str());
      ShowMoney(m_nUnitMoney);
      break;
    case EVENT_SHOW_NOTICE:
      OnShow(p1);
      break;
    default:
      break;
  }
  return 1;
}

void CWorkSkillComposeWnd::StartDistanceCheck() {
  m_registrations.SetTimer(this, TIMER_DISTANCE, kDistanceMs, "符石工作技能的窗口打开了");
  m_shownPos = PlayerPos();
}

void CWorkSkillComposeWnd::ClearCells() {
  for (CViewBoxMgr* mgr : {static_cast<CViewBoxMgr*>(m_pProducts.get()), static_cast<CViewBoxMgr*>(m_pMaterials.get())})
    for (int i = 0; i < mgr->GetCellsAdded(); ++i) {
      mgr->GetCell(i)->ClearBitmaps();
      mgr->GetCell(i)->SetCountText("");
    }
}

// The skill and container are fetched again on both show and hide, since UseCraftContainer needs
// the container either way. The closing ResetQuantity and ShowMoney(0) run for both, so the window
// opens with quantity 1 and no money shown.
void CWorkSkillComposeWnd::OnShow(int shown) {
  if (!AcquireContainer() || m_nWndId == -1) return;
  if (shown) {
    UseCraftContainer(m_pContainer, m_nWndId, m_pProducts.get(), true);
    StartDistanceCheck();
    FillRecipeList();
    m_nQuantity = 1;
  } else {
    m_registrations.KillTimer(this, TIMER_DISTANCE);
    UseCraftContainer(m_pContainer, m_nWndId, m_pProducts.get(), false);
    ClearCells();
    m_pCategories->OnActivate(FALSE);
    m_pMaterials->ClearGoods();
  }
  ResetQuantity();
  ShowMoney(0);
}

void CWorkSkillComposeWnd::OnTimer(int timerId) {
  // Compares squares, which spares a root: 41 cells away gives 1681 and hides the window, exactly
  // 40 gives 1600 and leaves it open.
  if (timerId == TIMER_DISTANCE && PlayerDistanceSquared(m_shownPos) > kFarSquared) HideSelf();
}

// Virtual, so a derived window can take its skill from elsewhere. The three ways to fail differ
// for the player: no game data is silent, the other two show a message.
bool CWorkSkillComposeWnd::AcquireWorkSkill() {
  IGameData* data = GameData();
  if (!data) return false;
  auto* skills = static_cast<IWorkSkillData*>(GetDataObject(data, DATA_WORKSKILLS));
  if (!skills) {
    ShowSystemMsg("获取不到工作技能管理器。", 25);
    return false;
  }
  IWorkSkill* skill = skills->GetWorkSkill(kWorkSkill);
  if (!skill) {
    ShowSystemMsg("您还没有学习该技能。", kMsgSize);
    return false;
  }
  m_pWorkSkill = skill;
  return true;
}

bool CWorkSkillComposeWnd::AcquireContainer() {
  if (!AcquireWorkSkill()) return false;
  IItemContainer* container = m_pWorkSkill ? m_pWorkSkill->CreateContainer() : nullptr;
  if (!container) return false;
  m_pContainer = container;
  return true;
}

void CWorkSkillComposeWnd::FillRecipeList() {
  if (!m_pWorkSkill) return;
  m_pCategories->ClearItems();
  std::vector<std::string> names;
  // The work skill writes the names into this local vector through its address, so it has to be
  // filled before Control returns.
  m_pWorkSkill->Control(WORKSKILL_CONTROL_CATEGORIES, intptr_t(&names), 0);
  // The "all" entry goes in first, which is why SetCurSel(0) below matches the text and the
  // unfiltered list.
  m_pCategories->AddString(kAllCategories);
  for (const std::string& name : names) m_pCategories->AddString(name.c_str());
  m_pCategories->SetWindowTextA(kAllCategories);
  FilterByCategory(kAllCategories);
  if (XListBox* list = m_pCategories->GetList()) list->SetCurSel(0);
}

void CWorkSkillComposeWnd::AddRecipeRow(u32 id) { m_pRecipes->AddString(GetItemName(int(id)), id); }

void CWorkSkillComposeWnd::FilterByCategory(const char* name) {
  m_pRecipes->ResetContent();
  if (!m_pWorkSkill) return;
  std::vector<u32> ids;
  bool all = strcmp(name, kAllCategories) == 0;
  // A filter of 0 asks for all recipes; otherwise it is the address of the category name, which
  // must stay valid during the call.
  m_pWorkSkill->Control(WORKSKILL_CONTROL_RECIPES, intptr_t(&ids), all ? 0 : intptr_t(name));
  for (u32 id : ids) AddRecipeRow(id);
}

void CWorkSkillComposeWnd::OnCategoryChanged(int row) {
  XListBox* list = m_pCategories->GetList();
  const char* name = list ? list->GetItemText(row) : nullptr;
  if (name) FilterByCategory(name);
}

// Matches a plain, case-sensitive part of the item name over all recipes, whatever category is
// chosen. An empty text matches every name.
void CWorkSkillComposeWnd::Search(const char* text) {
  if (!m_pWorkSkill || !text) return;
  m_pRecipes->ResetContent();
  std::vector<u32> ids;
  m_pWorkSkill->Control(WORKSKILL_CONTROL_RECIPES, intptr_t(&ids), 0);
  for (u32 id : ids)
    if (strstr(GetItemName(int(id)), text)) AddRecipeRow(id);
  m_pMaterials->ClearGoods();
  // The previous recipe's unit costs go before ResetQuantity, which would otherwise show them
  // again. That call also empties the search edit, so it has to follow the matching.
  m_nUnitMoney = m_nUnitSecond = 0;
  ResetQuantity();
}

bool CWorkSkillComposeWnd::HasSelection() const {
  int row = m_pRecipes->GetCurSel();
  return row >= 0 && row < m_pRecipes->GetCount();
}

// 0 stands for "no recipe", and OnRecipeSelected tests for it.
u32 CWorkSkillComposeWnd::SelectedRecipe() const { return HasSelection() ? m_pRecipes->GetItemData(m_pRecipes->GetCurSel()) : 0; }

void CWorkSkillComposeWnd::OnRecipeSelected() {
  u32 id = SelectedRecipe();
  if (!m_pWorkSkill || !id) return;
  // Cleared first, so that a recipe with fewer materials than the last one leaves no old entries
  // behind.
  memset(m_materialList, 0, sizeof m_materialList);
  m_pWorkSkill->Control(WORKSKILL_CONTROL_MATERIALS, intptr_t(m_materialList), intptr_t(id));
  m_pMaterials->SetGoods(m_materialList);
  m_pMaterials->RefreshCells(-1);
  m_pWorkSkill->Control(WORKSKILL_CONTROL_SELECTED, 0, 0);
  SetMaterialMultiplier(1);
  ResetQuantity();
}

int CWorkSkillComposeWnd::ReadQuantity() const { return ReadNumber(m_pQuantityEdit->GetText()); }

void CWorkSkillComposeWnd::SetMaterialMultiplier(int m) {
  // Zero and negative values are ignored and the last multiplier stays, for instance while the
  // edit is empty during typing.
  if (m > 0) m_pMaterials->SetMultiplier(m);
}

void CWorkSkillComposeWnd::ShowMoney(int64_t copper) {
  // The clamp matters for typed text: a quantity of -3 gives a negative total, which is shown as 0
  // and not as a huge unsigned sum.
  SetMoneyTexts(m_pMoney, u32(std::clamp<int64_t>(copper, 0, UINT32_MAX)));
}

void CWorkSkillComposeWnd::ResetQuantity() {
  m_nQuantity = 1;
  // A side effect to know of: every reset of the quantity, even after a refused compose, also
  // empties the search text.
  m_pSearchText->SetWindowTextA("");
  UpdateQuantity();
}

void CWorkSkillComposeWnd::UpdateQuantity() {
  m_pQuantityEdit->SetWindowTextA(StrFormat("%d", m_nQuantity).c_str());
  SetMaterialMultiplier(m_nQuantity);
  m_pMaterials->RefreshCells(-1);
  // Multiplied in 64 bits because the unit cost can fill a whole u32.
  m_pSecondCost->SetWindowTextA(StrFormat("%d", ClampToInt(int64_t(m_nQuantity) * m_nUnitSecond)).c_str());
  ShowMoney(int64_t(m_nUnitMoney) * (m_nQuantity ? m_nQuantity : 1));
}

// Does not write the edit back, so the player's typing is not disturbed. Values outside 1 to 99
// are accepted here and refused later by Compose.
void CWorkSkillComposeWnd::OnQuantityEdited() {
  if (!HasSelection()) return;
  m_nQuantity = ReadQuantity();
  SetMaterialMultiplier(m_nQuantity);
  m_pMaterials->RefreshCells(-1);
  m_pSecondCost->SetWindowTextA(StrFormat("%d", ClampToInt(int64_t(m_nQuantity) * m_nUnitSecond)).c_str());
  ShowMoney(int64_t(m_nUnitMoney) * m_nQuantity);
}

void CWorkSkillComposeWnd::IncreaseQuantity() {
  if (!m_pWorkSkill) return;
  if (!HasSelection()) {
    ShowSystemMsg("请您先选择需要合成的物品。", 27);
    return;
  }
  // Starts from the text in the edit, since typing without a selected recipe does not update
  // m_nQuantity.
  m_nQuantity = ReadQuantity();
  if (m_nQuantity >= kMaxQuantity) {
    ShowMsgFormatted(kTooMany, kMaxQuantity);
    return;
  }
  if (!CheckMoney()) return;
  // Tests the materials for the quantity about to be set; on a shortage the number stays and
  // CheckMaterials has already shown the message.
  if (CheckMaterials(SelectedRecipe(), m_nQuantity + 1)) {
    ++m_nQuantity;
    UpdateQuantity();
  }
}

void CWorkSkillComposeWnd::DecreaseQuantity() {
  m_nQuantity = ReadQuantity();
  if (m_nQuantity > 1) {
    --m_nQuantity;
    UpdateQuantity();
  }
}

bool CWorkSkillComposeWnd::CheckMoney() {
  IGameData* data = GameData();
  // A quantity of 0 is priced as one piece. Without game data both balances count as 0, so only a
  // free recipe passes.
  int64_t n = m_nQuantity ? m_nQuantity : 1;
  int64_t money = data ? data->GetAttr(kMoneyAttr) : 0, second = data ? data->GetAttr(kSecondMoneyAttr) : 0;
  if (money < n * m_nUnitMoney) {
    ShowSystemMsg("您身上的金钱不足，不能合成。", 32);
    return false;
  }
  if (second < n * m_nUnitSecond) {
    ShowSystemMsg("您身上的文钱不足，不能合成。", 32);
    return false;
  }
  return true;
}

bool CWorkSkillComposeWnd::CheckMaterials(u32 recipeId, int quantity) {
  if (!m_pWorkSkill) return false;
  // Zeroed entries need an amount of 0, which no count falls short of, so unfilled places in the
  // list pass by themselves.
  SGoodsEntry list[12] = {};
  m_pWorkSkill->Control(WORKSKILL_CONTROL_MATERIALS, intptr_t(list), intptr_t(recipeId));
  for (const SGoodsEntry& e : list) {
    // Compared unsigned, as the counts are.
    if (u64(u32(GetItemCount(e.itemTypeId))) < u64(u32(e.amount)) * u32(quantity)) {
      ShowSystemMsgCut(StrFormat(kLacking, GetItemName(e.itemTypeId)).c_str(), kMsgSize);
      return false;
    }
  }
  return true;
}

bool CWorkSkillComposeWnd::CheckBagSpace(u32 itemTypeId, int count) {
  int stack = GetItemMaxStack(int(itemTypeId));
  if (stack <= 0) stack = 1;
  // Rounds up: 45 pieces with a stack of 20 need 2 full slots and 1 more, so 3. Room left in
  // stacks already in the bag is not counted.
  int needed = count / stack + (count % stack ? 1 : 0);
  if (CountFreeBagSlots() >= needed) return true;
  ShowMsgFormatted(kBagSpace, needed);
  return false;
}

// useQuantity 1, as both compose buttons pass, sends the chosen quantity; any other value sends a
// count of 1. The checks that come first show their own messages, and several of them put the
// quantity back to 1.
void CWorkSkillComposeWnd::Compose(int useQuantity) {
  if (m_nQuantity > kMaxQuantity) {
    ShowMsgFormatted(kTooMany, kMaxQuantity);
    ResetQuantity();
    return;
  }
  // A typed negative count is refused like 0, never sent as a huge unsigned one.
  if (ReadQuantity() < 1) {
    ShowSystemMsg(kAtLeastOne, kMsgSize);
    ResetQuantity();
    return;
  }
  if (!CheckMoney()) return;
  int count = useQuantity == 1 ? m_nQuantity : 1;
  m_pMaterials->RefreshCells(-1);
  time_t now = time(nullptr);
  // Clicks inside the interval are dropped without a message. A request at second 100 blocks one
  // at 101 and lets one at 102 through; 0 means none has been sent yet.
  if (m_lastRequest && difftime(now, m_lastRequest) < kThrottleSeconds) return;
  if (!HasSelection()) {
    ShowSystemMsg("请选择您要合成的物品。", 23);
    return;
  }
  u32 recipe = SelectedRecipe();
  if (!CheckBagSpace(recipe, count)) return;
  if (!CheckMaterials(recipe, m_nQuantity)) {
    ResetQuantity();
    return;
  }
  if (m_pWorkSkill) {
    SComposeRequest request{recipe, u32(count)};
    m_pWorkSkill->Request(&request, sizeof request);
    SetMaterialMultiplier(1);
    ResetQuantity();
  }
  // Reached only when the checks have passed, so a refused attempt does not start the waiting
  // time.
  m_lastRequest = now;
}
