/*
 * Serves a refine between two players, one window class playing both roles: the requester puts in
 * the equipment, picks an option and offers a price, and the provider carries out the refine.
 * OnShowService picks the container and sets the controls by role, and OnHideService undoes
 * exactly that, so the two must change together. Items put into a container made for the window
 * are vetted in OnNotify, and the whole offer again in RefineChecks. Option choices travel as
 * records, sent by OnOption and read by OnOptionRecord.
 */
#include "refine/RefineWndEx.h"

#include <algorithm>
#include <climits>

#include "contract/WindowIds.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kKindContainer = 7;
constexpr int kRefinePriceEntry = 1;
constexpr int kOptionRecordKind = 21;
constexpr int kMoneyAttr = 1003;
// The same number as kRefineParam but a different table: this one goes to GetAttr of a game
// object, the other to GetParam of a cell item.
constexpr int kRefineAttr = 7;     // an object's refine level
constexpr int kRefineParam = 7;    // a cell item's refine level
constexpr int kCountMax = 6;       // bytes of a count text
constexpr int kMoneyTextMax = 63;
// Control codes of the own refine skill: 4 (window, 5) shows its own container, 4
// (window, 0) gives it back; 3 refines for the service.
constexpr int kControlContainer = 4, kControlServiceRefine = 3;
constexpr int kShowOwn = 5;
// A refine recipe beyond its materials: the provider level it needs, the tool and the
// two heaven stones option 1 takes.
constexpr int kRecipeLevelAt = 0, kRecipeToolAt = 56, kRecipeStoneAAt = 60, kRecipeStoneBAt = 64;
// A recipe naming more materials than this cannot be read safely and is refused.
constexpr u32 kRecipeMaterialsMax = 32;
// Either of the two satisfies option 2.
constexpr u32 kCrescentStone = 51350, kCrescentStoneBound = 51351;
constexpr int kCrescentGrade = 6;
// From level 7 on, bound equipment and grades below 7 are refused; at level 9 everything is.
constexpr int kBoundLevel = 7, kBoundGrade = 7, kTopLevel = 9;

IGameObject* ObjectOfItem(IViewBoxItem* item) {
  // The all-ones id is only a filler for a null item, which never reaches the lookup.
  u64 id = item ? item->GetObjectId() : ~u64(0);
  return item ? CHostHelper::FindObject(u32(id), u32(id >> 32)) : nullptr;
}

}  // namespace

CRefineWndEx::CRefineWndEx() : CWorkSkillServiceWnd(SKILL_REFINE, kRefinePriceEntry, "RefineWndEx::OnEvent") {
  m_cells.SetCellCount(kCells);
}

int CRefineWndEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pRefine = Require<XButton>(CHILD_REFINE);
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_lines.Find([this](int id) { return Require<XWindow>(id); }, CHILD_NAME0, CHILD_COUNT0, CHILD_SEPARATOR0,
               CHILD_NEED0);
  m_pProvider = Require<XWindow>(CHILD_PROVIDER);
  m_pProficiency = Require<XWindow>(CHILD_PROFICIENCY);
  m_pChance = Require<XWindow>(CHILD_CHANCE);
  m_pOffer = Require<XButton>(CHILD_OFFER);
  m_pCancel = Require<XButton>(CHILD_CANCEL);
  m_pOption1 = Require<XCheckBox>(CHILD_OPTION1);
  m_pOption2 = Require<XCheckBox>(CHILD_OPTION2);
  // The one test between the lookups above and their first use, so a new Require belongs before
  // it.
  if (!RequirePriceEdits(CHILD_PRICE)) return 0;
  for (XButton* b : {m_pClose, m_pCancel}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pOffer->m_sigClick.connect(this, [this] { OnOfferPrice(); });
  m_pRefine->m_sigClick.connect(this, [this] { OnRefine(); });
  m_pOption1->m_sigState.connect(this, [this](int) { OnOption(m_pOption2); });
  m_pOption2->m_sigState.connect(this, [this](int) { OnOption(m_pOption1); });
  // The base class gets the same refine action as the button's click, so both ways end in
  // OnRefine.
  SetServeControls(m_pRefine, [this] { OnRefine(); }, m_pOffer, m_pProficiency);
  EnableShowEvents();
  return 1;
}

int CRefineWndEx::OnEvent(int eventId, int p1, int p2) {
  // The base class sees each event first; what it handles does not reach the switch below.
  if (OnServiceEvent(eventId, p1, p2)) return 1;
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_OPTION:
      OnOptionRecord(reinterpret_cast<const SWorkSkillOptionRecord*>(intptr_t(p1)));
      break;
    default:
      break;
  }
  return 1;
}

IWorkSkill* CRefineWndEx::OwnRefineSkill() {
  IWorkSkillData* services = Services();
  return services ? services->GetWorkSkill(u8(GetWorkSkillId())) : nullptr;
}

void CRefineWndEx::OnShowService() {
  // Price and countdown start afresh even if the host data needed below is not there.
  ResetPrice();
  StartCountdown();
  if (!GameData() || !Services()) return;
  IWorkSkill* own = OwnRefineSkill();
  ShowTablePrice();
  m_pOption1->SetState(0);
  m_pOption2->SetState(0);
  if (!ClientHelper()) return;
  ShowTitle(m_pTitle);
  if (!g_pGameHost->GetPackageService()) return;
  bool requester = IsRequester();
  IItemContainer* container = nullptr;
  // A player who has the skill uses that skill's container in either role. A requester without it
  // gets a shared one, and a provider without it gets none, so the showing stops at the next
  // check.
  if (own) {
    own->Control(kControlContainer, WND_REFINE_EX, kShowOwn);
    container = own->GetContainer();
    if (container) HoldContainer(container, false, &m_cells);
  } else if (requester) {
    container = OpenSharedContainer(1, &m_cells);
  }
  if (!container) return;
  ClearMaterials();
  m_whileShown.AddUpdateListener(this, PZUV_STATE1, kKindContainer, container, "CRefineWndEx");
  // From here the role decides the controls: the requester gets price, options, offer and cancel,
  // while the provider sees the refine button, its name and proficiency, with the button disabled
  // at first.
  SetPriceEditable(requester);
  m_pRefine->SetVisible(requester ? 0 : 1);
  m_pRefine->SetEnabled(requester ? 1 : 0);
  m_pProvider->SetVisible(requester ? 0 : 1);
  m_pProficiency->SetVisible(requester ? 0 : 1);
  m_pOffer->SetVisible(requester ? 1 : 0);
  m_pCancel->SetVisible(requester ? 1 : 0);
  if (requester) m_pOffer->SetEnabled(1);
  m_pOption1->SetEnabled(requester ? 1 : 0);
  m_pOption2->SetEnabled(requester ? 1 : 0);
  // The provider needs no bag listener, as its material lines show no counts.
  if (!requester) {
    ShowOwnProficiency(m_pProficiency);
    return;
  }
  // Only a container made for this window is watched for puts, which is what brings OnNotify into
  // play.
  if (m_bMadeContainer) {
    m_whileShown.AddNotifyListener(this, PZUV_STATE0, kKindContainer, container, "CRefineWndEx");
    m_whileShown.AddNotifyListener(this, PZUV_CONTAINER3, kKindContainer, container, "CRefineWndEx");
  }
  if (IItemContainer* bag = GetMainBag())
    m_whileShown.AddUpdateListener(this, PZUV_STATE1, kKindContainer, bag, nullptr);
}

void CRefineWndEx::OnHideService() {
  m_pOption1->SetEnabled(1);
  m_pOption2->SetEnabled(1);
  // The role is read before HideService and EndService run, and this one answer steers the whole
  // clean-up.
  bool requester = IsRequester();
  HideService(&m_cells);
  IWorkSkill* own = OwnRefineSkill();
  IWorkSkillData* services = Services();
  if (IItemContainer* container = m_pContainer) {
    UseCraftContainer(container, GetID(), &m_cells, false);
    if (services && MsgRegistry()) m_whileShown.UnregisterUpdateListener(this, PZUV_STATE1, kKindContainer, container);
    // The requester gives its container back whether or not there was a registry to tell.
    if (requester && m_bMadeContainer) {
      // The listeners go before the release, since the container must not be touched after it.
      m_whileShown.UnregisterNotifyListener(this, PZUV_STATE0, kKindContainer, container);
      m_whileShown.UnregisterNotifyListener(this, PZUV_CONTAINER3, kKindContainer, container);
      container->Release();
    } else if (requester && own) {
      own->Control(kControlContainer, WND_REFINE_EX, 0);
    }
    // Cleared so that a second hiding does not release or give back the same container again.
    m_pContainer = nullptr;
    m_bMadeContainer = false;
  }
  if (services) {
    // The provider's give-back stands outside the container block, so it happens even when no
    // container was held.
    if (!requester && own) own->Control(kControlContainer, WND_REFINE_EX, 0);
    EndService();
  }
  IItemContainer* bag = GetMainBag();
  if (requester && bag && MsgRegistry()) m_whileShown.UnregisterUpdateListener(this, PZUV_STATE1, kKindContainer, bag);
}

int CRefineWndEx::OnNotify(INotifyEvent* e) {
  SWorkSkillPutRequest put;
  // The result is 1 only when every test below passes. An event that is no put request gives 0
  // without a message, and each refusal gives 0 with one.
  if (!ReadPutRequest(e, &put)) return 0;
  IGameObject* item = CHostHelper::FindValidObject(u32(put.object), u32(put.object >> 32));
  if (!item) {
    Say("您的物品不能精炼");
    return 0;
  }
  u32 type = item->GetTypeId();
  if (IsWarSoulEquip(type)) {
    Say("该装备只能在战魂魂器使[南郡(67，279)]精炼");
    return 0;
  }
  int level = item->GetAttr(kRefineAttr);
  // Bound equipment at level 6 passes and may still become +7; at level 7 it is refused.
  if (level >= kBoundLevel && item->IsBound()) {
    Say("已绑定的装备不允许精炼至+8");
    return 0;
  }
  if (level >= kBoundLevel) {
    const SEquipDef* equip = DataCenter() ? DataCenter()->GetEquipDef(int(type), 0) : nullptr;
    // Equipment without a definition is refused like one of too low a grade.
    if (!equip || equip->grade < kBoundGrade) {
      Say("7档以下装备不允许精炼至+8");
      return 0;
    }
  }
  // Comes after the two tests above, so a bound piece at level 9 is told about its binding and not
  // about the top level.
  if (level >= kTopLevel) {
    Say("精炼度已达最高等级");
    return 0;
  }
  IClientHelper* helper = ClientHelper();
  // The recipe is looked up by the level to be reached: a piece at 4 needs the recipe for 5.
  if (!helper || !helper->GetRefineDef(int(type), level + 1)) {
    Say("本技能无法精炼此物品");
    return 0;
  }
  return 1;
}

void CRefineWndEx::OnUpdate(IUpdateEvent* e) {
  OnRefineUpdate(e, m_pContainer, m_pChance, [this] {
    const int first[] = {0};
    OnCellsChanged(first, 1);
  });
}

void CRefineWndEx::OnCellsChanged(const int* cells, int count) {
  IClientHelper* helper = ClientHelper();
  if (!helper || !cells) return;
  for (int n = 0; n < count; ++n) {
    m_cells.RefreshCells(cells[n]);
    // The item of the cell at the entry's own position in the list.
    const void* recipe = nullptr;
    // False keeps the present lines, while true with a null recipe clears them.
    if (NextRefineRecipe(helper, m_cells.GetCellItem(n), &recipe)) ShowMaterials(recipe);
  }
}

void CRefineWndEx::ShowMaterials(const void* recipe) {
  if (!recipe) {
    ClearMaterials();
    return;
  }
  bool requester = IsRequester();
  m_lines.Show(&m_cells, recipe, [requester](XWindow* label, u32 material, int) {
    // The requester's counts come from its own bag. The provider's bag says nothing about them, so
    // it sees a star instead. The formatted string is a temporary that lives until the whole call
    // ends, which keeps the pointer valid.
    label->SetWindowTextA(requester ? StrFormatCut(kCountMax, "%d", GetItemCount(int(material))).c_str() : "*");
  }, kCountMax);
}

void CRefineWndEx::ClearMaterials() { m_lines.Clear(&m_cells); }

void CRefineWndEx::OnOption(XCheckBox* other) {
  // The other box is cleared before the record is sent. GetOption asks the first box first, so
  // with both set a fresh choice of the second would go out as the first.
  if (other->GetState()) other->SetState(0);
  SendOptionRecord(u16(GetOption()), true, kOptionRecordKind);
}

void CRefineWndEx::OnOptionRecord(const SWorkSkillOptionRecord* record) {
  u16 option = 0;
  // A record that ReadOwnOption turns down changes nothing; an accepted one with neither option
  // clears both boxes.
  if (!ReadOwnOption(record, &option)) return;
  m_pOption1->SetState(option == OPTION_HEAVEN_STONE);
  m_pOption2->SetState(option == OPTION_CRESCENT_STONE);
}

int CRefineWndEx::GetOption() const {
  if (m_pOption1->GetState()) return OPTION_HEAVEN_STONE;
  if (m_pOption2->GetState()) return OPTION_CRESCENT_STONE;
  return OPTION_NONE;
}

// Tests the equipment, materials, option, tool and provider level without changing anything, so
// OnOfferPrice can run it twice. Some refusals tell the player why; others, such as a metasoul or
// an absent recipe, return false silently.
bool CRefineWndEx::RefineChecks() {
  if (!m_pContainer) return false;
  // Every cell is searched, not just the equipment's: one object with a metasoul refuses the
  // offer.
  for (int i = 0, n = m_pContainer->GetCellCount(); i < n; ++i) {
    IGameObject* object = ObjectOfItem(m_pContainer->GetItem(i));
    if (object && object->GetMetasoul()) return false;
  }
  IViewBoxItem* equipment = m_pContainer->GetItem(0);
  if (!equipment) {
    Say("请把需要精炼的装备放入精炼容器中");
    return false;
  }
  IClientHelper* helper = ClientHelper();
  u32 type = u32(equipment->GetTypeId());
  const int refined = equipment->GetParam(kRefineParam);
  // The top int has no next level to refine to.
  const void* def = helper && refined < INT_MAX ? helper->GetRefineDef(int(type), refined + 1) : nullptr;
  if (!def) return false;
  // Copied whole: the bag and item lookups below may reuse the host's record buffer.
  u32 count = ReadU32(def, kRefineCountAt);
  // Tested before the loop, since the count decides how far past the record's start it reads.
  if (count > kRecipeMaterialsMax) {
    Say("您的材料数目不符合要求");
    return false;
  }
  std::vector<std::pair<u32, u32>> materials;
  // Each pair takes 8 bytes, id then amount: pair 2 has its id 16 bytes after the first pair's
  // start and its amount at 20.
  for (u32 i = 0; i < count; ++i)
    materials.emplace_back(ReadU32(def, kRefinePairsAt + 8 * int(i)), ReadU32(def, kRefinePairsAt + 8 * int(i) + 4));
  const u32 level = ReadU32(def, kRecipeLevelAt), tool = ReadU32(def, kRecipeToolAt);
  const u32 stoneA = ReadU32(def, kRecipeStoneAAt), stoneB = ReadU32(def, kRecipeStoneBAt);
  IGameData* data = GameData();
  for (const auto& [id, amount] : materials)
    if (!CHostHelper::CountItems(data, id, int(amount))) {
      Say("您的材料数目不符合要求");
      return false;
    }
  int grade = CHostHelper::GetEquipGrade(type);
  // No grade is known for this type, so the grade test further down could not be made.
  if (grade == -1) return false;
  int option = GetOption();
  if (option == OPTION_HEAVEN_STONE) {
    bool a = CHostHelper::CountItems(data, stoneA, 1) != 0;
    bool b = CHostHelper::CountItems(data, stoneB, 1) != 0;
    // One of the two stones is enough; the offer fails only when both are lacking.
    if (!a && !b) {
      Say("您的物品栏缺少相应的天工(神)石");
      return false;
    }
  } else if (option == OPTION_CRESCENT_STONE) {
    if (!CHostHelper::CountItems(data, kCrescentStone, 1) && !CHostHelper::CountItems(data, kCrescentStoneBound, 1)) {
      Say("您的身上没有新月之石或新月之石(绑)");
      return false;
    }
    // Grade 6 itself is accepted, 5 is not.
    if (grade < kCrescentGrade) {
      ShowSystemMsgCut(GbkPrefix("新月之石仅能在精炼6档以上(含6档)装备时使用!", kMoneyTextMax).c_str(),
                       kMoneyTextMax + 1);
      return false;
    }
  }
  // A tool id of 0 means the recipe asks for none.
  if (tool && !CHostHelper::HasItem(data, tool)) {
    Say("您的精炼工具不符合要求");
    return false;
  }
  // The level compared is the one held in the session; equal to the recipe's is enough.
  if (m_session.level < level) {
    Say("对方的精炼技能等级不够");
    return false;
  }
  return true;
}

void CRefineWndEx::OnOfferPrice() {
  IGameData* data = GameData();
  IWorkSkillData* services = Services();
  if (!data || !services) return;
  u64 price = ReadPrice();
  IClientHelper* helper = ClientHelper();
  IWorkSkillChecker* checker = helper ? helper->GetServiceChecker(m_session.type) : nullptr;
  if (!checker) return;
  // The money is taken as 32 bits and the price as 64, so a price of 5000000000 always fails here.
  // Whatever passes fits 32 bits, and the narrowing in the offer below loses nothing.
  if (u32(data->GetAttr(kMoneyAttr)) < price) {
    ShowSystemMsgCut(GbkPrefix("您身上的金钱不足!", kMoneyTextMax).c_str(), kMoneyTextMax + 1);
    return;
  }
  if (!RefineChecks() || !checker->CheckItems(m_pContainer, m_session.level, nullptr, 0)) return;
  // Locked before the offer goes out, so that it cannot be clicked twice or have its option
  // changed meanwhile.
  m_pOffer->SetEnabled(0);
  m_pOption1->SetEnabled(0);
  m_pOption2->SetEnabled(0);
  // Asked again as the offer goes: the checks may have changed what the host holds.
  if (!RefineChecks()) return;
  // The services and the checker are fetched again too, rather than kept across the checks.
  services = Services();
  helper = ClientHelper();
  checker = helper ? helper->GetServiceChecker(m_session.type) : nullptr;
  if (!services || !checker || !checker->CheckItems(m_pContainer, m_session.level, nullptr, 0)) return;
  services->OfferServicePrice(u32(m_session.provider), u32(m_session.provider >> 32), m_session.type, int(u32(price)),
                              nullptr, 0);
}

void CRefineWndEx::OnRefine() {
  IGameData* data = GameData();
  IWorkSkill* own = OwnRefineSkill();
  if (!own || !data) return;
  // Zeroed first, so that any field not set below goes out as 0.
  SRefineServiceRequest request{};
  request.option = u16(GetOption());
  request.provider = data->GetPlayerGuid();
  request.requester = m_session.requester;
  request.one = 1;
  // Capped instead of cut: 5000000000 becomes 4294967295, where a bare cast would give 705032704.
  request.price = u32(std::min<u64>(ReadPrice(), UINT32_MAX));
  // The request is a local whose address is passed, so it is valid only during this call.
  own->Control(kControlServiceRefine, intptr_t(&request), 0);
  m_pRefine->SetEnabled(0);
  HideSelf();
}
