// Window 1000069: the four blood-line skills with their levels and the 力枢 row, read
// from the blood-line state page; the twin of the common skill page (329).
#pragma once

#include "skills/advanced/OccUpViewBoxMgr.h"
#include "skills/bloodline/SkillBookPageWnd.h"

class CBloodLineSkillWnd final : public CSkillBookPageWnd {
 public:
  static constexpr const char* kSourceFile = "BloodLineSkillWnd";
  static constexpr int kRows = 4;
  static constexpr int kCellLimit = 16;  // layout cells below this index are skill cells
  enum : int {
    CHILD_CLOSE = 1,
    CHILD_ADVANCED = 2,
    CHILD_OTHER_PAGE = 3,
    CHILD_WORK_SKILL = 4,
    CHILD_ROW = 6,  // + 3k: box, name, level of row k
    CHILD_LISHU_BOX = 18,
    CHILD_LISHU_LABEL = 19,
    CHILD_LISHU_LEVEL = 20,
    CHILD_HIDDEN = 23,
  };
  enum : int { WE_BLOODLINESKILL_1001 = 1001 };  // redraw when shown
  static constexpr int kTipSize = 1024;

  CBloodLineSkillWnd();
  ~CBloodLineSkillWnd() override { DisableShowEvents(); }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void Refresh();

  CBloodLineViewBoxMgr& Cells() { return m_cells; }

 protected:
  void SwitchToOtherPage() override;

 private:
  bool FindChildren();

  CBloodLineViewBoxMgr m_cells;
  XWindow* m_rowName[kRows] = {};
  XWindow* m_rowLevel[kRows] = {};
  XWindow* m_pLiShuBox = nullptr;
  XWindow* m_pLiShuLabel = nullptr;
  XWindow* m_pLiShuLevel = nullptr;
};
