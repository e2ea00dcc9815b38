// A cell's watch on cool-downs: told by the host's cool-down service, it starts the
// cell's sweep. It remembers every registration it holds, so that all of them are taken
// off again, at the latest when it goes.
#pragma once

#include <utility>
#include <vector>

#include "contract/GameHost.h"
#include "controls/ViewBoxButtonBase.h"

class CCellCoolDown : public ICoolDownListener {
 public:
  CCellCoolDown() = default;
  CCellCoolDown(const CCellCoolDown&) = delete;
  CCellCoolDown& operator=(const CCellCoolDown&) = delete;
  virtual ~CCellCoolDown() { DetachAll(); }

  void SetCell(CViewBoxButtonBase* cell) { m_pCell = cell; }
  // Watches (kind, key) instead of everything it watched before.
  void Attach(int kind, int key) {
    DetachAll();
    Add(kind, key);
  }
  void Add(int kind, int key);
  void Remove(int kind, int key);
  void DetachAll();
  int GetRegistrationCount() const { return int(m_watched.size()); }

  void OnCoolDown(int durationMs) override {
    if (m_pCell) m_pCell->StartCoolDown(durationMs);
  }

 private:
  CViewBoxButtonBase* m_pCell = nullptr;
  ICoolDown* m_pService = nullptr;  // the one the registrations were made with
  std::vector<std::pair<int, int>> m_watched;
};
