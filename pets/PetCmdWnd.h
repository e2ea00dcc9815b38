// The command bar of the summoned war soul (window 198): attack, follow and stand. A
// click or the host's event 1 orders the pet: a tip, and event 2 of window 198 with the
// command's code for the game to carry out. While shown it greys the cells out when no
// pet is summoned.
#pragma once

#include <memory>

#include "controls/ViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/HostRegistrations.h"

enum : int { PETCMD_FOLLOW = 0, PETCMD_ATTACK = 1, PETCMD_STAND = 2 };

class CPetCmdViewBoxMgr : public CViewBoxMgr, public ITimerCallback {
 public:
  enum : int { TIMER_POLL = 0, TIMER_ATTACK = 1 };
  enum : int { CELL_ATTACK, CELL_FOLLOW, CELL_STAND, CELL_COUNT };
  static constexpr int kAttackSpacingMs = 700;
  static constexpr int kDelayedAttackMs = 800;
  static constexpr int kPollMs = 1000;

  CPetCmdViewBoxMgr();
  ~CPetCmdViewBoxMgr();

  IViewBoxItem* GetCellItem(int) override { return nullptr; }
  int MoveItem(IViewBoxItem*, int, int) override { return 0; }
  void RemoveItem(IViewBoxItem*) override {}
  int CanAccept(IViewBoxItem*, int) override { return 0; }
  int CheckCell(IViewBoxItem*, int) override { return 0; }
  int CanDrag(IViewBoxItem*, int) override { return 0; }
  void SetCellCount(int) override {}
  int GetCellCount() override { return CELL_COUNT; }
  void UpdateCellVisibility() override {}
  const char* GetCellTipText(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  void RefreshCells(int) override { SetCellImages(true); }

  void SetCellImages(bool petOut);
  void StartListenerPetState();
  void StopListenerPetState();
  void OnTimer(int timerId) override;

  void OnAttack();
  void OnFollow();
  void OnStand();
  void RunCommand(int code);

 private:
  // The order with a pet out: the cell's sweep, the tip and the fired code.
  void Order(int cell, const char* tip, int code);

  IBitmap* m_images[6] = {};
  CHostRegistrations m_registrations;
};

class CPetCmdWnd : public CEventMainWnd {
 public:
  enum : int { EVENT_COMMAND = 1 };  // p1 the command code
  enum : int { EVENT_FIRED_COMMAND = 2 };  // fired: p1 the command code

  CPetCmdWnd();
  ~CPetCmdWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  CPetCmdViewBoxMgr& Cells() { return *m_cells; }

 private:
  std::unique_ptr<CPetCmdViewBoxMgr> m_cells;
};
