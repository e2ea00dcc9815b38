// What the four service windows share (compose 176, refine 177, extract 178, inlay
// 179): one player, the provider, works the items of another, the requester, for the
// price the requester offers. Both clients show the same window; the service record
// (event 10) names the two players and the container they share, and the client's
// role is worked out anew from it wherever it matters. The requester's window closes
// itself after 300 seconds; every hide hands the container back and ends the service.
#pragma once

#include <functional>

#include "core/EventWnd.h"
#include "core/Utility.h"
#include "refine/ServiceRecords.h"

class CItemViewBoxMgr;
class XButton;
class XEdit;
struct IWorkSkillData;

class CWorkSkillServiceWnd : public CEventGeneralWnd,
                             public INotifyListener,
                             public IUpdateListener,
                             public ICountdownSink {
 public:
  enum : int {
    EVENT_CELLS_CHANGED = 0,
    EVENT_SESSION = 10,
    EVENT_PRICE = 12,
    EVENT_PRICE_WITHDRAWN = 14,
    EVENT_LEVEL = 98,
  };
  // The work-skill types of the services.
  enum : u8 { SKILL_EXTRACT = 4, SKILL_REFINE = 5, SKILL_INLAY = 6, SKILL_COMPOSE = 7 };

  // ownSkill: the provider's own work skill shown as its proficiency; priceEntry: the
  // entry of the price table shown at first; timerName names the countdown.
  CWorkSkillServiceWnd(u8 ownSkill, int priceEntry, const char* timerName);
  // Stops a countdown still running, whose own destructor would leave the timer
  // calling a freed window, and takes back the listeners still registered.
  ~CWorkSkillServiceWnd() override;

  int OnNotify(INotifyEvent*) override { return 0; }
  void OnUpdate(IUpdateEvent*) override {}
  void OnTimeOut() override;
  void OnSecondsLeft(int seconds) override;

  const SWorkSkillSession& GetSession() const { return m_session; }
  u32 GetPrice() const { return m_price; }
  int GetCountdownLeft() const { return m_countdown.GetRemaining(); }

 protected:
  // The edits that hold the price in units of 10000, 100 and 1; digits only.
  bool RequirePriceEdits(int firstId);

  // The events every service window takes alike: the service record (10) and the show
  // notice (99), and with serve controls the price (12), its withdrawal (14) and the
  // proficiency (98); false for the others.
  bool OnServiceEvent(int eventId, int p1, int p2);
  // A window whose provider has one button to serve with: event 12 is OnPriceOffer with
  // it and serve, 14 WithdrawPrice with the offer button, 98 the own proficiency into
  // the label.
  void SetServeControls(XButton* serveButton, std::function<void()> serve, XButton* offerButton,
                        XWindow* proficiency);
  virtual void OnShowService() = 0;
  virtual void OnHideService() = 0;
  // Event 0: each listed cell redrawn.
  static void RefreshListed(CItemViewBoxMgr* cells, int p1, int p2);
  // Event 12 where the provider has one button to serve with: a taken offer is shown
  // and enables it; a stalling provider then serves at once, whether or not the offer
  // was taken, and the window closes.
  void OnPriceOffer(int p1, int p2, XButton* serveButton, const std::function<void()>& serve);
  // Event 14: the price 0, and the requester may offer again.
  void WithdrawPrice(XButton* offerButton);
  // What every hide does first: the price 0, the edits enabled, the requester's
  // countdown stopped and the cells without images.
  void HideService(CItemViewBoxMgr* cells);
  // The hide of a window that made the shared container: with the package service,
  // its use and attachment ended, the cells unbound, the put check (and with
  // contentListener the content listener) unregistered whether or not this client
  // registered it, and the container released.
  void HandBackSharedContainer(CItemViewBoxMgr* cells, bool contentListener);
  // After the service's checker let the container's items be worked, the price read up
  // to the money is offered; false when the checker refused them. Without a checker
  // nothing is offered.
  bool OfferCheckedPrice(IWorkSkillData* services, IClientHelper* helper);

  bool IsRequester() const;
  // Event 10: taken only when it is exactly a service record.
  void StoreSession(int p1, int p2);
  // Event 12: the offer, when it is at least minSize bytes and made by this service's
  // requester.
  bool TakeOffer(int p1, int p2, int minSize, void* out);
  // The requester's option mirrored to the other client (SendServiceRecord of kind);
  // the flag is 1 when the sender's being the provider is flagWhenProvider.
  void SendOptionRecord(u16 option, bool flagWhenProvider, int kind);
  // The option of a mirrored record addressed to this client as the provider; false for
  // any other.
  bool ReadOwnOption(const SWorkSkillOptionRecord* record, u16* option) const;
  // The provider keeps a stall: offers it took are served at once.
  bool ProviderStalls() const;

  // 10000 x gold + 100 x silver + copper, in 64 bits so that nothing typed wraps.
  u64 ReadPrice() const;
  // ReadPrice, with a price above the player's money made the money (shown so).
  u64 ReadPriceUpToMoney();
  void ShowPrice(u32 price);
  void SetPriceEditable(bool editable);
  // The common first step of show and hide: the edits show "0", the price is 0.
  void ResetPrice() { ShowPrice(0); }
  void ShowTablePrice();

  // The container of the service record made and used by the window: the requester's
  // client with both flags 1, the provider's with 0; mode 2. Null when the host has no
  // package service or makes none.
  IItemContainer* OpenSharedContainer(int cellCount, CItemViewBoxMgr* cells);
  // The window uses the container and shows it in its cells until CloseContainer.
  void HoldContainer(IItemContainer* container, bool made, CItemViewBoxMgr* cells);
  // The container the window holds handed back: its use and attachment ended, the
  // cells unbound, the put check and content listeners taken back; one the window made
  // is released.
  void CloseContainer(CItemViewBoxMgr* cells);
  void ClearCellImages(CItemViewBoxMgr* cells);
  void EndService();
  void StartCountdown();
  void StopCountdown();

  void ShowTitle(XWindow* label);
  void ShowOwnProficiency(XWindow* label);
  // The put request of a notice of the shared container; false for anything else.
  bool ReadPutRequest(INotifyEvent* e, SWorkSkillPutRequest* out) const;

  // The offered item is in the bag; otherwise false, after the message when the bag
  // does not hold it.
  static bool OfferedFromBag(const SWorkSkillPutRequest& put);
  static bool HasAttrOrSocket(IGameObject* item);
  static IWorkSkillData* Services();
  // Posts text with its length + 1.
  static void Say(const char* text);

  SWorkSkillSession m_session{};
  XEdit* m_pPrice[3] = {};
  IItemContainer* m_pContainer = nullptr;
  bool m_bMadeContainer = false;
  u32 m_price = 0;
  // The put check and the content listeners while a container is held.
  CHostRegistrations m_whileShown;

 private:
  bool OnServeEvent(int eventId, int p1, int p2);

  XButton* m_pServe = nullptr;
  std::function<void()> m_serve;
  XButton* m_pOfferButton = nullptr;
  XWindow* m_pProficiencyLabel = nullptr;
  u8 m_ownSkill;
  int m_priceEntry;
  const char* m_timerName;
  CCountdownTimer m_countdown;
  bool m_bCountingDown = false;
};
