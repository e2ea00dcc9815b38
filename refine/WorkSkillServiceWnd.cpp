/*
 * Runs the shared part of a service between two players: session, price, container and the
 * requester's countdown. The session record must be stored first, since the role checks, the
 * title, the container's id and the calls to the other client read m_session. Show and hide
 * notices go to the derived window, which opens and closes the container through the helpers here.
 * An offer leaves by OfferCheckedPrice and one received by event 12 ends in ShowPrice.
 * m_pContainer and m_bMadeContainer together say what is held and whether CloseContainer must
 * release it.
 */
#include "refine/WorkSkillServiceWnd.h"

#include <cstring>

#include "controls/ItemViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/WorkSkillPriceTable.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kMoneyAttr = 1003;
constexpr int kKindContainer = 7;
constexpr u32 kSharedMode = 2;
constexpr int kSecondsMax = 255;
// A typed part of the price is taken no larger than this: far above any money, and
// small enough that the whole price cannot wrap in 64 bits.
constexpr u64 kEditMax = 1000000000000ull;

// The edit's leading digits as a number, saturated at kEditMax; no text is 0.
u64 EditValue(const XEdit* edit) {
  u64 value = 0;
  // A null edit reads as empty text, and the first character that is not a digit ends the number:
  // "12a5" gives 12.
  for (const char* p = edit ? edit->GetText() : ""; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + u64(*p - '0');
    // Tested after each digit, so value is below kEditMax before it is multiplied and the next
    // step cannot wrap.
    if (value >= kEditMax) return kEditMax;
  }
  return value;
}

}  // namespace

CWorkSkillServiceWnd::CWorkSkillServiceWnd(u8 ownSkill, int priceEntry, const char* timerName)
    : m_ownSkill(ownSkill), m_priceEntry(priceEntry), m_timerName(timerName), m_countdown(this) {
  // Value-initialised, both ids would be 0; all ones keeps a player id of 0 from matching either
  // role before a session record arrives.
  m_session.provider = ~u64(0);
  m_session.requester = ~u64(0);
}

CWorkSkillServiceWnd::~CWorkSkillServiceWnd() {
  if (m_bCountingDown) m_countdown.Stop();
  m_whileShown.ReleaseAll();
}

bool CWorkSkillServiceWnd::RequirePriceEdits(int firstId) {
  for (int i = 0; i < 3; ++i) {
    // The three ids must be consecutive, in the order of the 10000s, the 100s and the units,
    // because ReadPrice and ShowPrice go by the index.
    m_pPrice[i] = Require<XEdit>(firstId + i);
    if (m_pPrice[i]) m_pPrice[i]->SetDigitOnly(TRUE);
  }
  return RequiredFound();
}

bool CWorkSkillServiceWnd::OnServiceEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_SESSION) {
    StoreSession(p1, p2);
    return true;
  }
  // Without serve controls m_pServe is null, so the price and level events come back false and the
  // derived window has to handle them itself.
  if (eventId != EVENT_SHOW_NOTICE) return m_pServe && OnServeEvent(eventId, p1, p2);
  if (p1 == 1)
    OnShowService();
  else
    OnHideService();
  return true;
}

void CWorkSkillServiceWnd::SetServeControls(XButton* serveButton, std::function<void()> serve, XButton* offerButton,
                                            XWindow* proficiency) {
  m_pServe = serveButton;
  // Kept for later events, so whatever the function captures must live as long as this window may
  // receive them.
  m_serve = std::move(serve);
  m_pOfferButton = offerButton;
  m_pProficiencyLabel = proficiency;
}

bool CWorkSkillServiceWnd::OnServeEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_PRICE:
      OnPriceOffer(p1, p2, m_pServe, m_serve);
      return true;
    case EVENT_PRICE_WITHDRAWN:
      WithdrawPrice(m_pOfferButton);
      return true;
    case EVENT_LEVEL:
      ShowOwnProficiency(m_pProficiencyLabel);
      return true;
    default:
      return false;
  }
}

void CWorkSkillServiceWnd::RefreshListed(CItemViewBoxMgr* cells, int p1, int p2) {
  const int* listed = reinterpret_cast<const int*>(intptr_t(p1));
  for (int i = 0; listed && i < p2; ++i) cells->RefreshCells(listed[i]);
}

void CWorkSkillServiceWnd::OnPriceOffer(int p1, int p2, XButton* serveButton, const std::function<void()>& serve) {
  SWorkSkillPriceOffer offer;
  if (TakeOffer(p1, p2, sizeof offer, &offer)) {
    ShowPrice(offer.price);
    serveButton->SetEnabled(1);
  }
  // A stalling provider serves whatever arrived, taken or not.
  if (!ProviderStalls()) return;
  // Serves before hiding, because the hide zeroes the price and hands the container back.
  serve();
  HideSelf();
}

void CWorkSkillServiceWnd::SendOptionRecord(u16 option, bool flagWhenProvider, int kind) {
  IWorkSkillData* services = Services();
  IGameData* data = GameData();
  if (!services || !data) return;
  SWorkSkillOptionRecord record{};
  record.option = option;
  record.provider = m_session.provider;
  record.requester = m_session.requester;
  // True when both comparisons agree. With flagWhenProvider true the provider sends 1 and the
  // requester 0; with false it is the other way round.
  record.flag = (data->GetPlayerGuid() == m_session.provider) == flagWhenProvider ? 1 : 0;
  services->SendServiceRecord(m_session.type, &record, sizeof record, kind);
}

bool CWorkSkillServiceWnd::ReadOwnOption(const SWorkSkillOptionRecord* record, u16* option) const {
  IGameData* data = GameData();
  if (!record || !data) return false;
  SWorkSkillOptionRecord r;
  // Copied out before use, so the record needs no particular alignment. When the provider is
  // someone else, *option is left untouched.
  memcpy(&r, record, sizeof r);
  if (r.provider != data->GetPlayerGuid()) return false;
  *option = r.option;
  return true;
}

void CWorkSkillServiceWnd::WithdrawPrice(XButton* offerButton) {
  ShowPrice(0);
  if (IsRequester()) offerButton->SetEnabled(1);
}

void CWorkSkillServiceWnd::HideService(CItemViewBoxMgr* cells) {
  ResetPrice();
  for (XEdit* edit : m_pPrice) edit->SetEnabled(1);
  // StartCountdown refuses anyone but the requester, so the provider has none to stop.
  if (IsRequester()) StopCountdown();
  ClearCellImages(cells);
}

void CWorkSkillServiceWnd::HandBackSharedContainer(CItemViewBoxMgr* cells, bool contentListener) {
  IPackageService* packages = g_pGameHost ? g_pGameHost->GetPackageService() : nullptr;
  if (!packages) return;
  // The look-up names the container to hand back; one it does not find, or finds in
  // another's place, is not this window's to end, so the held one is handed back.
  IItemContainer* found = packages->GetPackage(m_session.container);
  IItemContainer* container = found == m_pContainer ? found : m_pContainer;
  if (!container) return;
  // The cells and listeners are detached while the container is still held, since Release may free
  // it. Unlike CloseContainer, this releases without looking at m_bMadeContainer, so it suits only
  // a window that made its container.
  UseCraftContainer(container, GetID(), cells, false);
  m_whileShown.UnregisterNotifyListener(this, PZUV_STATE0, kKindContainer, container);
  if (contentListener) m_whileShown.UnregisterUpdateListener(this, PZUV_STATE1, kKindContainer, container);
  container->Release();
  m_pContainer = nullptr;
  m_bMadeContainer = false;
}

bool CWorkSkillServiceWnd::OfferCheckedPrice(IWorkSkillData* services, IClientHelper* helper) {
  IWorkSkillChecker* checker = helper->GetServiceChecker(m_session.type);
  if (!checker) return true;
  if (!checker->CheckItems(m_pContainer, m_session.level, nullptr, 0)) return false;
  // Without game data the price is not capped by the money: 500000 in the first edit makes
  // 5000000000, which is above the 32-bit limit, so nothing is offered and the result is still
  // true.
  u64 price = ReadPriceUpToMoney();
  // Held to the money, it fits; without the money read it is not sent wrapped.
  if (price > UINT32_MAX) return true;
  services->OfferServicePrice(u32(m_session.provider), u32(m_session.provider >> 32), m_session.type, int(u32(price)),
                              nullptr, 0);
  return true;
}

bool CWorkSkillServiceWnd::IsRequester() const {
  IGameData* data = GameData();
  // False also when there is no game data, so a false result alone does not prove that this client
  // is the provider.
  return data && data->GetPlayerGuid() == m_session.requester;
}

void CWorkSkillServiceWnd::StoreSession(int p1, int p2) {
  const int* size = reinterpret_cast<const int*>(intptr_t(p2));
  const void* record = reinterpret_cast<const void*>(intptr_t(p1));
  // A record of any other size leaves the earlier session in force.
  if (!record || !size || *size != int(sizeof m_session)) return;
  memcpy(&m_session, record, sizeof m_session);
}

bool CWorkSkillServiceWnd::TakeOffer(int p1, int p2, int minSize, void* out) {
  const int* size = reinterpret_cast<const int*>(intptr_t(p2));
  const void* record = reinterpret_cast<const void*>(intptr_t(p1));
  // minSize must be no smaller than SWorkSkillPriceOffer, because that much is copied below to
  // check the requester. A larger minSize lets a window take a longer record that begins with the
  // offer; out must have room for all of it.
  if (!record || !size || *size < minSize) return false;
  SWorkSkillPriceOffer offer;
  memcpy(&offer, record, sizeof offer);
  if (offer.requester != m_session.requester) return false;
  memcpy(out, record, size_t(minSize));
  return true;
}

bool CWorkSkillServiceWnd::ProviderStalls() const {
  return CheckActorFlag(u32(m_session.provider), u32(m_session.provider >> 32)) != 0;
}

u64 CWorkSkillServiceWnd::ReadPrice() const {
  // The parts 2, 30 and 5 give 20000 + 3000 + 5 = 23005. A part may exceed 99: 250 in the middle
  // edit counts 25000, which ShowPrice would write as 2, 50, 0.
  return 10000 * EditValue(m_pPrice[0]) + 100 * EditValue(m_pPrice[1]) + EditValue(m_pPrice[2]);
}

u64 CWorkSkillServiceWnd::ReadPriceUpToMoney() {
  u64 price = ReadPrice();
  IGameData* data = GameData();
  if (!data) return price;
  u32 money = u32(data->GetAttr(kMoneyAttr));
  // With money 12000 and 23005 typed, the edits change to 1, 20, 0 and 12000 is returned. A price
  // within the money is returned without touching m_price, which holds the price last shown rather
  // than the one typed.
  if (money < price) {
    ShowPrice(money);
    return money;
  }
  return price;
}

void CWorkSkillServiceWnd::ShowPrice(u32 price) {
  m_price = price;
  // 123456 is split into 12, 34 and 56. The null test below lets this run before the edits have
  // been found.
  const u32 parts[3] = {price / 10000, price % 10000 / 100, price % 100};
  for (int i = 0; i < 3; ++i)
    if (m_pPrice[i]) m_pPrice[i]->SetWindowTextA(StrFormat("%u", parts[i]).c_str());
}

void CWorkSkillServiceWnd::SetPriceEditable(bool editable) {
  // The edits are not tested for null here or in HideService, so RequirePriceEdits must have
  // succeeded first.
  for (XEdit* edit : m_pPrice) edit->SetReadOnly(editable ? FALSE : TRUE);
}

// m_priceEntry indexes the table without a range test, so the constructor must be given a valid
// entry.
void CWorkSkillServiceWnd::ShowTablePrice() { ShowPrice(GetWorkSkillPriceTable().prices[m_priceEntry]); }

IItemContainer* CWorkSkillServiceWnd::OpenSharedContainer(int cellCount, CItemViewBoxMgr* cells) {
  IPackageService* packages = g_pGameHost ? g_pGameHost->GetPackageService() : nullptr;
  if (!packages) return nullptr;
  // A show without a hide between must not leave the first container in use.
  CloseContainer(cells);
  CPackageDesc desc;
  desc.dwPackageId = m_session.container;
  desc.dwCellCount = u32(cellCount);
  desc.dwFlagA = desc.dwFlagB = IsRequester() ? 1 : 0;
  desc.dwMode = kSharedMode;
  IItemContainer* container = packages->CreatePackage(&desc, sizeof desc);
  // Held as made, so CloseContainer will release it; the pointer returned is only lent to the
  // caller. When creation fails the window holds nothing, as the earlier container is already
  // closed.
  if (container) HoldContainer(container, true, cells);
  return container;
}

void CWorkSkillServiceWnd::HoldContainer(IItemContainer* container, bool made, CItemViewBoxMgr* cells) {
  // Closing an earlier container drops every listener in m_whileShown, so those for the new one
  // must be registered after this call. The container passed in must not be one already held as
  // made, which would be released here before its use.
  CloseContainer(cells);
  m_pContainer = container;
  m_bMadeContainer = made;
  UseCraftContainer(container, GetID(), cells, true);
}

void CWorkSkillServiceWnd::CloseContainer(CItemViewBoxMgr* cells) {
  if (!m_pContainer) return;
  UseCraftContainer(m_pContainer, GetID(), cells, false);
  m_whileShown.ReleaseAll();
  // A container that was only borrowed is let go without a Release. Clearing both members
  // afterwards makes a second close do nothing.
  if (m_bMadeContainer) m_pContainer->Release();
  m_pContainer = nullptr;
  m_bMadeContainer = false;
}

void CWorkSkillServiceWnd::ClearCellImages(CItemViewBoxMgr* cells) {
  for (int i = 0; i < cells->GetCellCount(); ++i)
    if (CViewBoxButtonBase* cell = cells->GetCell(i)) cell->ClearBitmaps();
}

void CWorkSkillServiceWnd::EndService() {
  if (IWorkSkillData* services = Services()) services->EndService(m_session.type);
}

void CWorkSkillServiceWnd::StartCountdown() {
  if (!IsRequester()) return;
  m_countdown.Start(m_timerName);
  // Follows the presence of the timer service, not a result of Start. The destructor stops the
  // countdown only when this is set.
  m_bCountingDown = Timers() != nullptr;
}

void CWorkSkillServiceWnd::StopCountdown() {
  m_countdown.Stop();
  m_bCountingDown = false;
}

void CWorkSkillServiceWnd::OnTimeOut() {
  Say("您请求工作技能的时间过长，工作技能窗口立即关闭！");
  HideSelf();
  // The countdown stops itself after this.
  m_bCountingDown = false;
}

void CWorkSkillServiceWnd::OnSecondsLeft(int seconds) {
  ShowSystemMsgCut(StrFormatCut(kSecondsMax, "工作技能使用时间只剩下%d秒", seconds).c_str(), kSecondsMax + 1);
}

void CWorkSkillServiceWnd::ShowTitle(XWindow* label) {
  IClientHelper* helper = ClientHelper();
  if (helper) SetWorkSkillTitle(label, helper->GetWorkSkillLevelDef(m_session.type, m_session.level));
}

void CWorkSkillServiceWnd::ShowOwnProficiency(XWindow* label) {
  IWorkSkillData* services = Services();
  // The skill shown is the one given to the constructor, not the session's type. Without the data
  // object the label function receives null.
  ShowProficiency(label, services ? services->GetWorkSkill(m_ownSkill) : nullptr);
}

bool CWorkSkillServiceWnd::ReadPutRequest(INotifyEvent* e, SWorkSkillPutRequest* out) const {
  // With no container held, a notice is not read at all. On each false return out stays unwritten.
  if (!e || !m_pContainer) return false;
  int size = 0;
  const void* data = e->GetData(&size);
  if (!data || size != int(sizeof *out)) return false;
  memcpy(out, data, sizeof *out);
  return true;
}

bool CWorkSkillServiceWnd::OfferedFromBag(const SWorkSkillPutRequest& put) {
  IItemContainer* bag = GetMainBag();
  if (!bag) return false;
  if (bag->FindItem(u32(put.object), u32(put.object >> 32))) return true;
  Say("该位置只能放置来自物品栏的物品");
  return false;
}

bool CWorkSkillServiceWnd::HasAttrOrSocket(IGameObject* item) {
  constexpr int kExtraEntries = 10;  // attributes, then sockets
  for (int i = 0; i < kExtraEntries; ++i)
    if (item->GetExtraAttr(i)) return true;
  // Reached only when all ten entries are 0; an item with sockets still counts then.
  return item->GetSocketCount() != 0;
}

IWorkSkillData* CWorkSkillServiceWnd::Services() {
  return static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
}

void CWorkSkillServiceWnd::Say(const char* text) { CHostHelper::ShowSystemText(text); }
