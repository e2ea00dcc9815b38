// The clan's ores or crystals with their amounts (window 1007), opened by the answer
// to the resource query.
#pragma once

#include "social/ClanBuildingWnd.h"

class CClanResourceWnd : public CClanBuildingWnd {
 public:
  enum : int { CHILD_TITLE = 1, CHILD_ROW = 2, CHILD_QUERY = 3 };
  static constexpr int kRows = 5;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int GetKind() const { return m_kind; }

 protected:
  int MinAnswerSize() const override { return 24; }
  bool OnAnswer(const u8* record, int size) override;

 private:
  XWindow* m_pTitle = nullptr;
  std::vector<XWindow*> m_rows;
  int m_kind = RESOURCE_ORE;  // of the last answer, for the query button
};

// The grade names of the ores and crystals, row 0 to 4.
const char* ClanResourceName(int kind, int row);
// A stock amount as shown: a hundred times what the server counts, saturated.
int ClanResourceAmount(i32 amount);
