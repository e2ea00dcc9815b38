// The clan's task center (window 1000001): four clan tasks, the first two with their
// remaining takes, each with the requests that stand for it.
#pragma once

#include "social/ClanBuildingWnd.h"

class CClanTaskCenterWnd : public CClanBuildingWnd {
 public:
  enum : int {
    CHILD_ICON = 1,
    CHILD_NAME = 2,
    CHILD_COUNT = 3,
    CHILD_BUTTON_A = 4,
    CHILD_BUTTON_B = 5,
    CHILD_BUTTON_C = 6,
  };
  static constexpr int kRows = 4;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 protected:
  int MinAnswerSize() const override { return 16; }
  bool OnAnswer(const u8* record, int size) override;

 private:
  void BeginClanActivity();

  std::vector<XWindow*> m_names;
  std::vector<XWindow*> m_counts;
  std::vector<XButton*> m_buttons[3];  // A, B, C
};
