// The rune-stone work-skill windows (233, 234, 235, 239): the work skill's cells, an
// operate button that sends the request without a body, two close buttons; they close
// when the host reports the operation finished or the player walks away. The removal
// window (239) first checks the rune stone and asks for confirmation.
#pragma once

#include <functional>

#include "controls/CraftMaterialViewBoxMgr.h"
#include "core/EventWnd.h"
#include "refine/ComposeWnd.h"
#include "refine/RuneStoneParts.h"

class XButton;

class CRuneStoneSkillBaseWnd : public CEventGeneralWnd, public IUpdateListener, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int { CHILD_OPERATE = 4, CHILD_CLOSE = 5, CHILD_CLOSE2 = 6 };
  enum : int { EVENT_CELLS_CHANGED = 0 };
  static constexpr long long kWalkLimit = 10;

  explicit CRuneStoneSkillBaseWnd(const SCellGroupLayout& layout) : m_layout(layout) {}
  ~CRuneStoneSkillBaseWnd() override = default;
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}
  void OnTimer(int timerId) override;

  // In this order.
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual u8 GetWndId() = 0;
  virtual u8 GetWorkSkillId() = 0;
  virtual void OnCellsChanged(const int* cells, int count) = 0;
  virtual void OnFinished(int, int) {}
  virtual void CheckWalkAway();

  CCraftMaterialViewBoxMgr& GetCells() { return m_cells; }

 protected:
  // The subclasses' part of Create: the close and operate buttons, then placed, hidden
  // and asking for show events.
  int ConnectButtons(XWindow* parent, std::function<void()> onOperate, std::function<void()> onClose);
  void SendRequest();
  void Hide();
  void RefreshListed(const int* cells, int count);
  void HideWhenDone(int done);

 private:
  void OnShowWnd(int shown);

  CCraftMaterialViewBoxMgr m_cells;
  SRuneStoneWatch m_watch;
  SCellGroupLayout m_layout;

 protected:
  XButton* m_pOperate = nullptr;
};

class CRuneStoneSkillWnd final : public CRuneStoneSkillBaseWnd {
 public:
  enum : int { WE_RUNESTONESKILL_1 = 1 };  // finished: p1 1 when done
  CRuneStoneSkillWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int eventId, int p1, int p2) override;
  u8 GetWndId() override { return 233; }
  u8 GetWorkSkillId() override { return 19; }
  void OnCellsChanged(const int* cells, int count) override { RefreshListed(cells, count); }
  void OnFinished(int done, int) override { HideWhenDone(done); }
};

class CRuneStoneSkillWnd2 final : public CRuneStoneSkillBaseWnd {
 public:
  enum : int { WE_RUNESTONESKILL2_1 = 1 };
  CRuneStoneSkillWnd2();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int eventId, int p1, int p2) override;
  u8 GetWndId() override { return 234; }
  u8 GetWorkSkillId() override { return 20; }
  void OnCellsChanged(const int* cells, int count) override { RefreshListed(cells, count); }
  void OnFinished(int done, int) override { HideWhenDone(done); }
};

class CRuneStoneClearWnd2 final : public CRuneStoneSkillBaseWnd {
 public:
  enum : int { WE_RUNESTONECLEAR2_1 = 1 };
  CRuneStoneClearWnd2();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int eventId, int p1, int p2) override;
  u8 GetWndId() override { return 235; }
  u8 GetWorkSkillId() override { return 21; }
  void OnCellsChanged(const int* cells, int count) override { RefreshListed(cells, count); }
  void OnFinished(int done, int) override { HideWhenDone(done); }
};

// The removal window: the rune stone of cell 1 names the attribute that goes.
class CRuneStoneClearWnd final : public CRuneStoneSkillBaseWnd {
 public:
  enum : int {
    WE_RUNESTONECLEAR_2 = 2,  // the confirmation's answer
    WE_RUNESTONECLEAR_3 = 3,  // finished
  };
  CRuneStoneClearWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int eventId, int p1, int p2) override;
  u8 GetWndId() override { return 239; }
  u8 GetWorkSkillId() override { return 23; }
  void OnCellsChanged(const int* cells, int count) override { RefreshListed(cells, count); }
  void OnFinished(int done, int) override { HideWhenDone(done); }
  bool IsConfirmPending() const { return m_bConfirmPending != 0; }

 private:
  void OnClearBtn();
  void OnCloseBtn();

  int m_bConfirmPending = 0;
  CPendingQuestion m_question;
};

// The removal confirmation's answer, handed on to window 239 as its event 2.
class CRuneStoneClearConfirm final : public CAnswer {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};
