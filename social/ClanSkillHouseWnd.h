// The clan's house skills (window 1009): eight skills with their levels, each raised
// by its own request.
#pragma once

#include "social/ClanBuildingWnd.h"

class CClanSkillHouseWnd : public CClanBuildingWnd {
 public:
  enum : int { CHILD_ICON = 2, CHILD_NAME = 3, CHILD_BUTTON = 4 };
  static constexpr int kRows = 8;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  // Where skill row i (from 0) lies from the template.
  static POINT RowOffset(int i);

 protected:
  int MinAnswerSize() const override { return 32; }
  bool OnAnswer(const u8* record, int size) override;

 private:
  std::vector<CViewBoxButtonBase*> m_icons;
};
