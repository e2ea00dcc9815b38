// A cell's watch on one cool-down: told by the host's cool-down service, it starts the
// cell's sweep. It remembers what it watches, so that it is always taken off again.
#pragma once

#include "controls/ViewBoxButtonBase.h"
#include "core/GameHost.h"

class CCellCoolDown : public ICoolDownListener {
 public:
  CCellCoolDown() = default;
  CCellCoolDown(const CCellCoolDown&) = delete;
  CCellCoolDown& operator=(const CCellCoolDown&) = delete;
  virtual ~CCellCoolDown() { Detach(); }

  void SetCell(CViewBoxButtonBase* cell) { m_pCell = cell; }
  // Watches (kind, key) instead of what it watched before.
  void Attach(int kind, int key);
  void Detach();
  bool IsAttached() const { return m_bAttached; }

  void OnCoolDown(int durationMs) override {
    if (m_pCell) m_pCell->StartCoolDown(durationMs);
  }

 private:
  CViewBoxButtonBase* m_pCell = nullptr;
  ICoolDown* m_pService = nullptr;
  int m_nKind = 0;
  int m_nKey = 0;
  bool m_bAttached = false;
};
