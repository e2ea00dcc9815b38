// The compose work-skill window (154): equipment and materials in the work skill's
// cells, two exclusive options sent with the request, and a second stage of buttons
// the host switches to. The grandmaster compose windows replace its four operations.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "refine/WorkSkillCraftWnd.h"

class XButton;
class XCheckBox;

class CComposeWnd : public CWorkSkillCraftWnd {
 public:
  // Child ids; they must match client/layouts/equipcraft.res.
  enum : int {
    CHILD_TITLE = 0,
    CHILD_FIRST_STAGE = 4,  // 4 to 7
    CHILD_CONFIRM = 8,
    CHILD_CLOSE = 9,
    CHILD_PROFICIENCY = 12,
    CHILD_NOTICE = 14,
    CHILD_OPTION_A = 22,
    CHILD_SECOND_STAGE = 23,  // 23 and 24
    CHILD_RESET = 25,
    CHILD_FIRST_CHOICE = 26,
    CHILD_SECOND_CHOICE = 27,
    CHILD_OPTION_B = 28,
  };
  enum : int { EVENT_STAGE = 4, EVENT_NOTICE = 97 };
  static constexpr int kCells = 4;

  CComposeWnd();
  // Going leaves the manager broadcasting this id's showing.
  ~CComposeWnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  // The grandmaster variants replace it, with ShowLevel, GetWorkSkillID and
  // SetTitle.
  virtual void SendWorkSkillRequest(u16 op);
  int GetWorkSkillID() override { return 7; }

 private:
  void SetStage(u8 stage);
  void ShowStage(bool second);
  void OnShowWnd(bool shown);

  void SendFixed(u16 option, u16 op);

  XWindow* m_pNotice = nullptr;
  XCheckBox* m_pOptionA = nullptr;
  XCheckBox* m_pOptionB = nullptr;
  XWindow* m_pSecond[2] = {};
  XButton* m_pReset = nullptr;
  XButton* m_pFirstChoice = nullptr;
  XButton* m_pSecondChoice = nullptr;
  XWindow* m_pFirst[4] = {};
};
