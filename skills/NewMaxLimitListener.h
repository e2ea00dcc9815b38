// Tells the main window to refresh its cultivation display whenever a genius skill
// changes, and on request.
#pragma once

#include "core/MsgIds.h"
#include "core/SkillMsgRegistration.h"

class CNewMaxLimitListener : public IActionListener {
 public:
  CNewMaxLimitListener() = default;
  CNewMaxLimitListener(const CNewMaxLimitListener&) = delete;
  CNewMaxLimitListener& operator=(const CNewMaxLimitListener&) = delete;
  virtual ~CNewMaxLimitListener() { StopListenSkillUpgrade(); }

  // The one the level-limit window starts; it stays registered.
  static CNewMaxLimitListener& GetInstance();
  // Event 13 to the main window.
  static void Refresh();

  // A second start leaves one registration.
  void StartListenSkillUpgrade() { m_reg.Start(this, "CNewMaxLimitWnd::StartListenSkillUpgrade"); }
  void StopListenSkillUpgrade() { m_reg.Stop(); }
  bool IsListening() const { return m_reg.IsRegistered(); }

  void OnAction(IAction* msg) override;

 private:
  CSkillMsgRegistration m_reg{PZUV_SKILLV2UPGRADE};
};
