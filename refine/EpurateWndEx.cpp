/*
 * Handles equipment extraction between a requester and a provider. Showing opens the shared
 * container and arranges the controls by role: the requester gets editable price fields, offer and
 * cancel and has its puts checked by OnNotify, while the provider gets the extract button and its
 * own proficiency. Offering sends the checked price and extracting asks the work-skill service to
 * perform, and both disable their button afterwards.
 */
#include "refine/EpurateWndEx.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kKindContainer = 7;
constexpr int kExtractPriceEntry = 0;

}  // namespace

CEpurateWndEx::CEpurateWndEx() : CWorkSkillServiceWnd(SKILL_EXTRACT, kExtractPriceEntry, "Equrate::OnEvent") {
  m_cells.SetCellCount(kCells);
}

int CEpurateWndEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pExtract = Require<XButton>(CHILD_EXTRACT);
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pCaption = Require<XWindow>(CHILD_PROFICIENCY_CAPTION);
  m_pProficiency = Require<XWindow>(CHILD_PROFICIENCY);
  m_pOffer = Require<XButton>(CHILD_OFFER);
  m_pCancel = Require<XButton>(CHILD_CANCEL);
  if (!RequirePriceEdits(CHILD_PRICE)) return 0;
  for (XButton* b : {m_pClose, m_pCancel}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pExtract->m_sigClick.connect(this, [this] { OnExtract(); });
  m_pOffer->m_sigClick.connect(this, [this] { OnOfferPrice(); });
  SetServeControls(m_pExtract, [this] { OnExtract(); }, m_pOffer, m_pProficiency);
  EnableShowEvents();
  return 1;
}

int CEpurateWndEx::OnEvent(int eventId, int p1, int p2) {
  if (OnServiceEvent(eventId, p1, p2)) return 0;
  if (eventId == EVENT_CELLS_CHANGED && ClientHelper()) RefreshListed(&m_cells, p1, p2);
  return 0;
}

void CEpurateWndEx::OnShowService() {
  ResetPrice();
  StartCountdown();
  if (!ClientHelper()) return;
  ShowTablePrice();
  ShowTitle(m_pTitle);
  IItemContainer* container = OpenSharedContainer(kCells, &m_cells);
  if (!container) return;
  bool requester = IsRequester();
  SetPriceEditable(requester);
  if (!requester) m_pExtract->SetEnabled(0);
  m_pExtract->SetVisible(requester ? 0 : 1);
  // OnOfferPrice leaves the button disabled, so a new showing as requester has to enable it again.
  if (requester) m_pOffer->SetEnabled(1);
  m_pOffer->SetVisible(requester ? 1 : 0);
  m_pCancel->SetVisible(requester ? 1 : 0);
  // Only the requester listens for puts, since it is the side that offers items. The early return
  // also skips the proficiency lines, which are for the provider.
  if (requester) {
    m_whileShown.AddNotifyListener(this, PZUV_STATE0, kKindContainer, container, "CEpurateWndEx");
    return;
  }
  ShowOwnProficiency(m_pProficiency);
  m_pCaption->SetVisible(1);
  m_pProficiency->SetVisible(1);
}

void CEpurateWndEx::OnHideService() {
  HideService(&m_cells);
  HandBackSharedContainer(&m_cells, false);
  // Hidden here because OnShowService shows these two for a provider but does not hide them for a
  // requester; otherwise a later showing as requester could still carry them.
  m_pCaption->SetVisible(0);
  m_pProficiency->SetVisible(0);
  EndService();
}

// Returns 1 to accept the put and 0 to refuse it. No rule looks at the cell or at the items
// already held, only at the offered item.
int CEpurateWndEx::OnNotify(INotifyEvent* e) {
  SWorkSkillPutRequest put;
  if (!ReadPutRequest(e, &put) || !GameData()) return 0;
  if (!OfferedFromBag(put)) return 0;
  u32 low = u32(put.object), high = u32(put.object >> 32);
  IGameObject* item = CHostHelper::FindValidObject(low, high);
  if (!item) {
    Say("您的物品不能提炼");
    return 0;
  }
  if (HasAttrOrSocket(item)) return 1;
  Say("存在有附加属性或者插槽的装备才可以提炼");
  return 0;
}

void CEpurateWndEx::OnExtract() {
  IWorkSkillData* services = GameData() ? Services() : nullptr;
  if (!services || !ClientHelper()) return;
  SWorkSkillReq request;
  // The 64-bit requester id goes out as its low and high halves.
  services->PerformService(u32(m_session.requester), u32(m_session.requester >> 32), m_session.type, &request,
                           sizeof request);
  m_pExtract->SetEnabled(0);
}

void CEpurateWndEx::OnOfferPrice() {
  IWorkSkillData* services = GameData() ? Services() : nullptr;
  IClientHelper* helper = ClientHelper();
  if (!services || !helper || !OfferCheckedPrice(services, helper)) return;
  m_pOffer->SetEnabled(0);
}
