// The clan's two construction goods (window 1000000): each row's item, its count and
// which of its two requests stands.
#pragma once

#include "social/ClanBuildingWnd.h"

class CClanGoodsWnd : public CClanBuildingWnd {
 public:
  enum : int { CHILD_ICON = 1, CHILD_NAME = 2, CHILD_NUMBER = 3, CHILD_BUTTON_A = 4, CHILD_BUTTON_B = 5 };
  static constexpr int kRows = 2;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 protected:
  int MinAnswerSize() const override { return 24; }
  bool OnAnswer(const u8* record, int size) override;

 private:
  std::vector<CViewBoxButtonBase*> m_icons;
  std::vector<XWindow*> m_names;
  std::vector<XButton*> m_buttonsA;
  std::vector<XButton*> m_buttonsB;
};
