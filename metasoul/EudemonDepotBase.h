// What the two skill depot windows (901 with comprehension, 907 the plain one) share:
// 36 cells over data object 34, the sell quality setting and its list, selling one item
// with the sell cursor or every item below the setting, opening the next cell, and
// the confirmations that send those requests through the depot.
#pragma once

#include <string>

#include "controls/ButtonImage.h"
#include "controls/ForwardingViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;
class XListBox;

class CEudemonDepotBase : public CEventGeneralWnd, public IUpdateListener {
 public:
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_SELL_ONE = 1000, EVENT_SETTING = 2000, EVENT_CELL_OPENED = 10000 };
  enum : int { ACTION_OPEN = 0, ACTION_SELL = 1, ACTION_SELL_ALL = 2 };
  static constexpr int kCells = 36;
  static constexpr int kMoneyLimit = 99999999;
  static constexpr int kSilverLimit = 200000;

  // What one window does in its own way.
  struct SSetup {
    int wndId;
    int peerWndId;  // the other depot window: event 2000 and the confirmations
    int openId, sellCursorId, sellAllId, listId, chosenId, toggleId;
    int firstCellId, cellLeft;
    const char* emptyText;
    const char* tooLittleText;
    bool disableForSellOne;
    bool openedNeedsCount;  // the answer's count must be above 0 to clear the new cell
  };

  explicit CEudemonDepotBase(const SSetup& setup) : m_setup(setup) {}
  ~CEudemonDepotBase() override { m_blank.Release(); }

  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}
  void OnEscape() override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;

  u16 GetSetting() const { return m_nSetting; }
  // The price of opening cell n: (n − 6)(n − 5).
  static u32 OpenPrice(u32 n) { return (n - 6) * (n - 6) + n - 6; }

 protected:
  // The cells from the layout's one cell child, then the window's own children.
  bool CreateDepot(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, const OwnChildMaker& more);
  bool FindDepotChildren();
  virtual void OnShown() = 0;
  virtual void OnHidden() = 0;
  virtual void ToggleList() = 0;
  // Binds the cells to the depot and covers the closed ones; false without it.
  bool BindDepot();
  void SwapButtons();
  void ShowSetting();
  void EnableButtons(bool on);
  void SellOne(const u64* id);
  void SellAll();
  void OpenNext();
  void ChooseQuality(int index);
  void AskConfirm(const std::string& text, int action, u32 a, u32 b);

  SSetup m_setup;
  CForwardingViewBoxMgr m_cells;
  CButtonImage m_blank;
  CPendingQuestion m_question;
  XButton* m_pOpen = nullptr;
  XButton* m_pSellCursor = nullptr;
  XButton* m_pSellAll = nullptr;
  XListBox* m_pList = nullptr;
  XWindow* m_pChosen = nullptr;
  XButton* m_pToggle = nullptr;
  u16 m_nSetting = 5;

 private:
  void StartSellCursor();
  void OnCellOpened(const u32* values);
  // The money limits of a sale; false after the message.
  bool WithinLimits(u32 gold, u32 silver);
};
