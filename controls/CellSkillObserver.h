// A cell's watch on its skill's icons: told new icon ids by the skill service, it shows
// them on the cell. It holds one registration at a time and takes it off when it goes.
#pragma once

#include "contract/GameHost.h"
#include "controls/ViewBoxButtonBase.h"

class CCellSkillObserver : public ISkillIconObserver {
 public:
  CCellSkillObserver() = default;
  CCellSkillObserver(const CCellSkillObserver&) = delete;
  CCellSkillObserver& operator=(const CCellSkillObserver&) = delete;
  virtual ~CCellSkillObserver() { Detach(); }

  void SetCell(CViewBoxButtonBase* cell) { m_pCell = cell; }
  // Watches this skill instead of the one watched before.
  void Attach(int skillId);
  void Detach();
  bool IsAttached() const { return m_pService != nullptr; }

  void ChangeIcon(int unused, u32 normalIconId, u32 hoverIconId) override {
    if (m_pCell) m_pCell->ChangeIcon(unused, normalIconId, hoverIconId);
  }

 private:
  CViewBoxButtonBase* m_pCell = nullptr;
  ISkillData* m_pService = nullptr;  // the one the registration was made with
  int m_nSkillId = 0;
};
