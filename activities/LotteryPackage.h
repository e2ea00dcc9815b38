// The item package a lottery or hunt window shows its prize pool from. The server
// names it with PZUV_LOTTERY {u32 package, u32 cells, u32 window id}; the host keeps
// the package under its id, made here when it does not know it yet.
#pragma once

#include <functional>

#include "core/HostRegistrations.h"

class CItemViewBoxMgr;

class CLotteryPackage final : public IActionListener {
 public:
  static constexpr int kBodySize = 12;

  // pool: the cells bound to the package, or null where the window binds none.
  CLotteryPackage(int wndId, CItemViewBoxMgr* pool) : m_nWndId(wndId), m_pPool(pool) {}

  // Listens for the message (kind 3, any source); false without a message registry.
  bool Listen(CHostRegistrations& registrations, const char* tag);
  // Sent whether or not the listener is registered.
  void StopListening(CHostRegistrations& registrations);
  void OnAction(IAction* msg) override;
  // Ends the window's use of the package under the id held (0 before any was named),
  // when the host has one.
  void Release();
  u32 GetPackageId() const { return m_dwPackageId; }

  // Told the id of each package named for the window, before it is bound.
  std::function<void(u32)> m_onPackageId;

 private:
  int m_nWndId;
  CItemViewBoxMgr* m_pPool;
  u32 m_dwPackageId = 0;
};
