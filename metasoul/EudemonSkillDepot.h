// The eudemon skill depot's talk with the server: opening cells, selling one item or
// every item below a quality (message 4246), and the answer to an opening, passed on as
// event 10000 to whichever depot window is on screen.
#pragma once

#include <set>

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"

class CEudemonSkillDepot : public IActionListener {
 public:
  enum : int { EVENT_CELL_OPENED = 10000 };
  enum : u16 { OP_OPEN = 3, OP_SELL = 4, OP_SELL_ALL = 5 };
  static constexpr int kCells = 36;

  static CEudemonSkillDepot* GetInstance();

  // Registers the answer listener once, however many windows ask; false without the
  // host's message registry.
  bool StartListen();
  void StopListen();
  void RequestOpenSlot(u16 count);
  // Only an item of the depot, for a quality setting of 0 to 5.
  void RequestSell(u32 idLow, u32 idHigh, u16 quality);
  void RequestSellAll(u16 quality);
  void OnAction(IAction* msg) override;

 private:
  CEudemonSkillDepot() = default;
  ~CEudemonSkillDepot();

  std::set<u32> m_windows;  // answered in ascending order
  CHostRegistrations m_registrations;
};
