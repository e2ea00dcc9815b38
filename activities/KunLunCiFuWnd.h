// Window 389, the blessing lottery: the server offers ten treasures; the player marks
// one and takes it, or injects power to have ten new ones offered. The pool below
// shows the lottery's package, everything the cauldron can give.
#pragma once

#include <vector>

#include "activities/LotteryPackage.h"
#include "activities/LotteryViewBoxMgr.h"
#include "core/EventWnd.h"

class WndCAnimateX;

class CKunLunCiFuWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_CLOSE = 0, CHILD_TAKE = 1, CHILD_CHANGE = 2, CHILD_HELP = 4, CHILD_POOL_TEXT = 5 };
  // p1 the byte size of a list of u32, p2 the list: the offered item types; the prize
  // cells to light, counted from 1.
  enum : int { EVENT_PRIZES = 100, EVENT_GRANTED = 101 };
  static constexpr int kPrizeCells = 10;
  static constexpr int kPoolCells = 36;

  CKunLunCiFuWnd();
  ~CKunLunCiFuWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CLotteryViewBoxMgr& GetPrizeBoxes() { return m_prizeBoxes; }
  CItemViewBoxMgr& GetPoolBoxes() { return m_poolBoxes; }
  const std::vector<WndCAnimateX*>& GetCellAnims() const { return m_cellAnims; }
  u32 GetPackageId() const { return m_package.GetPackageId(); }

 private:
  bool BuildCells(COrlithHelper* helper, IResObject* res);
  void PlayCellAnim(int index);
  void OnAnimStop();
  void OnTakeLottery();
  void OnClose();

  CItemViewBoxMgr m_poolBoxes;
  CLotteryViewBoxMgr m_prizeBoxes;
  std::vector<WndCAnimateX*> m_cellAnims;  // children of the window
  CLotteryPackage m_package;
};

// The u32 values of an event's list, read within its byte size; none for a null list
// or a size below 4.
std::vector<u32> ReadEventList(int byteSize, int data);
