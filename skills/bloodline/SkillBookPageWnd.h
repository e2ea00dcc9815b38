// What the blood-line skill page (1000069) and the common skill page (329) share: a
// close button that hands over to the first open window of a list, a button to the
// advanced pages, and buttons that put another page where this one stands.
#pragma once

#include <array>

#include "skills/SkillTwinWnd.h"

class CSkillBookPageWnd : public CSkillClosingWnd {
 public:
  ~CSkillBookPageWnd() override = default;

  void OnCloseClick() override;
  void OnAdvancedClick();
  void OnOtherPageClick();
  void OnWorkSkillClick();

 protected:
  CSkillBookPageWnd(const std::array<int, 4>& closeList, bool soundAfterToggle)
      : m_closeList(closeList), m_bSoundAfterToggle(soundAfterToggle) {}

  // The other page's switch; the common page first checks for a blood line.
  virtual void SwitchToOtherPage() = 0;
  void ConnectButtons(XButton* close, XButton* advanced, XButton* other, XButton* workSkill);

 private:
  std::array<int, 4> m_closeList;  // the first shown becomes active
  bool m_bSoundAfterToggle;
};
