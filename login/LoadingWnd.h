// The loading screen (window 171): a picture, a status line, a progress bar and one
// tip of "Data\Scp\MapChangingTip.res", while the client connects or loads a map.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"

class CProcessBarEx;

class CLoadingWnd : public CEventMainWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/login.res.
  enum : int { CHILD_BAR = 0, CHILD_STATUS = 1, CHILD_TIP = 2 };
  enum : int { EVENT_LOGIN = 1 };  // shows the window at login, gone by itself after 15 s
  static constexpr int kLoginTimer = 0;
  static constexpr int kLoginMs = 15000;
  static constexpr int kProgressTimer = 1;  // not started by the window itself
  static constexpr int kBarEnd = 150;

  ~CLoadingWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  const std::vector<std::string>& GetTips() const { return m_tips; }

 private:
  void LoadTips();
  void SetRandomPicture();

  CProcessBarEx* m_pBar = nullptr;
  XWindow* m_pStatus = nullptr;
  XWindow* m_pTip = nullptr;
  std::map<int, std::string> m_stageTexts;
  std::vector<std::string> m_tips;
};
