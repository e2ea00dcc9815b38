/*
 * Runs an inlay service between two players: the requester puts in the items, chooses inlay or
 * removal and offers a price, and the provider does the work. Showing the window asks IsRequester
 * which side this is and sets up buttons, captions and price fields to match. The offer carries
 * the operation, and its arrival enables the matching button on the provider's side. A withdrawn
 * price opens the requester's controls again.
 */
#include "refine/InlayWndEx.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "refine/InlayWnd.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kKindContainer = 7;
constexpr int kInlayPriceEntry = 2;
constexpr int kGemKind = 4;
constexpr int kGemMainType = 3, kGemSubType = 4;

}  // namespace

int CRemoveGemConfirm::OnMsgBoxResult(int, int result, int, int) {
  m_pWnd->OnRemoveAnswer(result, m_service, m_price);
  return 1;
}

CInlayWndEx::CInlayWndEx() : CWorkSkillServiceWnd(SKILL_INLAY, kInlayPriceEntry, "Inlay::OnEvent") {
  m_cells.SetCellCount(kCells);
}

int CInlayWndEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pProvider = Require<XWindow>(CHILD_PROVIDER);
  m_pProficiency = Require<XWindow>(CHILD_PROFICIENCY);
  m_pOffer = Require<XButton>(CHILD_OFFER);
  m_pCancel = Require<XButton>(CHILD_CANCEL);
  m_pInlay = Require<XButton>(CHILD_INLAY);
  m_pRemove = Require<XButton>(CHILD_REMOVE);
  m_pCaptions[0] = Require<XWindow>(CHILD_INLAY_CAPTION);
  m_pCaptions[1] = Require<XWindow>(CHILD_REMOVE_CAPTION);
  m_pChooseInlay = Require<XCheckBox>(CHILD_CHOOSE_INLAY);
  m_pChooseRemove = Require<XCheckBox>(CHILD_CHOOSE_REMOVE);
  if (!RequirePriceEdits(CHILD_PRICE)) return 0;
  for (XButton* b : {m_pClose, m_pCancel}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pInlay->m_sigClick.connect(this, [this] { Perform(OP_INLAY, m_pInlay); });
  m_pRemove->m_sigClick.connect(this, [this] { Perform(OP_REMOVE, m_pRemove); });
  m_pOffer->m_sigClick.connect(this, [this] { OnOfferPrice(); });
  // Exactly one box is ticked: turning one off turns the other on.
  m_pChooseInlay->m_sigState.connect(this, [this](int state) { Choose(state == 0); });
  m_pChooseRemove->m_sigState.connect(this, [this](int state) { Choose(state != 0); });
  EnableShowEvents();
  return 1;
}

int CInlayWndEx::OnEvent(int eventId, int p1, int p2) {
  // The shared service handling sees each event first, and what it takes does not reach the
  // switch.
  if (OnServiceEvent(eventId, p1, p2)) return 0;
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      if (ClientHelper()) RefreshListed(&m_cells, p1, p2);
      break;
    case EVENT_PRICE:
      OnPriceArrived(p1, p2);
      break;
    case EVENT_PRICE_WITHDRAWN:
      OnPriceWithdrawn();
      break;
    case EVENT_LEVEL:
      ShowOwnProficiency(m_pProficiency);
      m_pProficiency->SetVisible(1);
      break;
    default:
      break;
  }
  return 0;
}

// Sets up both sides in one pass. Without the client helper or the shared container it stops early
// and leaves the buttons as they were.
void CInlayWndEx::OnShowService() {
  ResetPrice();
  StartCountdown();
  if (!ClientHelper()) return;
  ShowTitle(m_pTitle);
  IItemContainer* container = OpenSharedContainer(kCells, &m_cells);
  if (!container) return;
  bool requester = IsRequester();
  SetPriceEditable(requester);
  for (XButton* b : {m_pInlay, m_pRemove}) {
    // The provider starts with both buttons disabled; OnPriceArrived enables the one that fits the
    // offer.
    if (!requester) b->SetEnabled(0);
    b->SetVisible(requester ? 0 : 1);
  }
  m_pProvider->SetVisible(requester ? 0 : 1);
  for (XWindow* w : {static_cast<XWindow*>(m_pOffer), static_cast<XWindow*>(m_pCancel), m_pCaptions[0], m_pCaptions[1],
                     static_cast<XWindow*>(m_pChooseInlay), static_cast<XWindow*>(m_pChooseRemove)})
    w->SetVisible(requester ? 1 : 0);
  if (requester) {
    // Used as a reset: it enables the offer button and both boxes and selects inlay, whatever the
    // last service left behind.
    OnPriceWithdrawn();
    // Only the requester listens to the container, so the checks in OnNotify run on the side that
    // puts the items in.
    m_whileShown.AddNotifyListener(this, PZUV_STATE0, kKindContainer, container, "CInlayWndEx");
  } else {
    ShowOwnProficiency(m_pProficiency);
    m_pProficiency->SetVisible(1);
  }
  // Comes after OnPriceWithdrawn, which shows a price of 0.
  ShowTablePrice();
}

void CInlayWndEx::OnHideService() {
  // A removal still asked stays with its box; its answer belongs to the service that
  // ends here.
  ++m_service;
  HideService(&m_cells);
  HandBackSharedContainer(&m_cells, false);
  EndService();
}

// Checks an item before it goes into a cell: 1 when it passes, 0 when it is refused or the notice
// is not a put request. Cell 0 takes the equipment and cell 1 the gem.
int CInlayWndEx::OnNotify(INotifyEvent* e) {
  SWorkSkillPutRequest put;
  if (!ReadPutRequest(e, &put) || !GameData()) return 0;
  if (!OfferedFromBag(put)) return 0;
  // The 64-bit object id is split for the lookups: 0x0000000200000005 gives low 5 and high 2.
  u32 low = u32(put.object), high = u32(put.object >> 32);
  if (put.cell == 1) {
    IGameObject* gem = CHostHelper::FindObject(low, high);
    if (!gem) return 0;
    IObjectKindInfo* kind = gem->GetKindInfo();
    if (!kind || kind->GetKind() != kGemKind) {
      Say("该位置需要放宝石");
      return 0;
    }
    // A stack is refused whole, so the player has to split off a single gem first.
    if (u32(gem->GetCount()) > 1) {
      Say("宝石数目不能超过1");
      return 0;
    }
    if (IDataCenter* dc = DataCenter()) {
      const SItemDef* def = dc->GetItemDef(int(gem->GetTypeId()));
      if (!def || def->mainType != kGemMainType || def->subType != kGemSubType) {
        Say("该位置需要放宝石");
        return 0;
      }
    }
    return 1;
  }
  if (put.cell == 0) {
    // Equipment that cannot be found gets a message, while a gem that cannot be found is refused
    // silently above.
    IGameObject* equipment = CHostHelper::FindValidObject(low, high);
    if (!equipment) {
      Say("您的物品不能镶嵌");
      return 0;
    }
    if (IsWarSoulEquip(equipment->GetTypeId())) {
      Say("该装备只能在战魂魂器使[南郡(67，279)]镶嵌");
      return 0;
    }
  }
  return 1;
}

// Writes both boxes whichever one was clicked, so they and m_bRemove agree.
void CInlayWndEx::Choose(bool remove) {
  m_bRemove = remove;
  m_pChooseInlay->SetState(remove ? 0 : 1);
  m_pChooseRemove->SetState(remove ? 1 : 0);
}

void CInlayWndEx::OnPriceWithdrawn() {
  ShowPrice(0);
  // The provider's side only shows the price as 0; the controls below belong to the requester.
  if (!IsRequester()) return;
  for (XButton* b : {m_pOffer, static_cast<XButton*>(m_pChooseInlay), static_cast<XButton*>(m_pChooseRemove)})
    b->SetEnabled(1);
  Choose(false);
}

void CInlayWndEx::OnPriceArrived(int p1, int p2) {
  SInlayPriceOffer offer;
  if (!TakeOffer(p1, p2, sizeof offer, &offer)) return;
  ShowPrice(offer.price);
  // Any operation other than OP_REMOVE counts as an inlay, so exactly one of the two buttons ends
  // up enabled.
  bool remove = offer.operation == OP_REMOVE;
  m_pRemove->SetEnabled(remove ? 1 : 0);
  m_pInlay->SetEnabled(remove ? 0 : 1);
  // When ProviderStalls() is true the work is performed without a press and the window closes;
  // otherwise the provider has to press the enabled button.
  if (!ProviderStalls()) return;
  if (remove)
    Perform(OP_REMOVE, m_pRemove);
  else
    Perform(OP_INLAY, m_pInlay);
  HideSelf();
}

void CInlayWndEx::OnOfferPrice() {
  IClientHelper* helper = ClientHelper();
  IWorkSkillChecker* checker = GameData() && Services() && helper ? helper->GetServiceChecker(m_session.type) : nullptr;
  if (!checker) return;
  u32 operation = GetOperation();
  // The items are checked against the chosen operation before a price is read, so a refused set
  // sends nothing and asks nothing.
  if (!checker->CheckItems(m_pContainer, m_session.level, &operation, sizeof operation)) return;
  u64 price = ReadPriceUpToMoney();
  // The price is read as 64 bits but offered as 32, so a larger one is dropped here and not cut to
  // a wrong amount.
  if (price > UINT32_MAX) return;
  if (operation == OP_INLAY) {
    Offer(u32(price), operation);
    return;
  }
  // The question carries the price and the service number of this moment, so editing the price
  // while the box is open does not change the offer.
  m_removeQuestion.AskMessage(std::make_unique<CRemoveGemConfirm>(this, m_service, u32(price)), kInlayExtractQuestion,
                              1, 2, 0);
}

// Asked during service 3 and answered after the window has hidden once, the answer brings 3
// against an m_service of 4 and is dropped. A refusal leaves the controls enabled, since only
// Offer disables them.
void CInlayWndEx::OnRemoveAnswer(int result, u32 service, u32 price) {
  // An answer that comes after its service ended offers nothing to the next one.
  if (service != m_service) return;
  if (result != 1 || !GameData() || !Services() || !ClientHelper()) return;
  Offer(price, OP_REMOVE);
}

void CInlayWndEx::Offer(u32 price, u32 operation) {
  IWorkSkillData* services = Services();
  if (!services) return;
  services->OfferServicePrice(u32(m_session.provider), u32(m_session.provider >> 32), m_session.type, int(price),
                              &operation, sizeof operation);
  // Locked while the offer stands, so the choice shown stays the one that was sent;
  // OnPriceWithdrawn unlocks them.
  for (XButton* b : {m_pOffer, static_cast<XButton*>(m_pChooseInlay), static_cast<XButton*>(m_pChooseRemove)})
    b->SetEnabled(0);
}

// Goes to the requester of the session, where Offer goes to the provider. The button is disabled
// after sending, so a second press does not repeat the work.
void CInlayWndEx::Perform(u32 operation, XButton* pressed) {
  IWorkSkillData* services = GameData() ? Services() : nullptr;
  if (!services || !ClientHelper()) return;
  services->PerformService(u32(m_session.requester), u32(m_session.requester >> 32), m_session.type, &operation,
                           sizeof operation);
  pressed->SetEnabled(0);
}
