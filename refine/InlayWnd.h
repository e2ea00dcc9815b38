// The inlay window (152) of the inlay work skill: the equipment and the inlay material
// in two cells; inlay at once, or extract the last inlaid attribute after the player
// confirms it.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "core/PendingQuestion.h"
#include "refine/WorkSkillCraftWnd.h"

class XButton;

// Asked before the last inlaid attribute goes, by the inlay window and by the inlay
// service's requester.
inline constexpr char kInlayExtractQuestion[] = "摘取后原来的最后一个镶嵌属性将消失，确定摘取吗？";

class CInlayWnd : public CWorkSkillCraftWnd {
 public:
  // Going leaves the manager broadcasting this id's showing.
  ~CInlayWnd() override { m_registrations.KeepShowEvent(GetID()); }

  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_TITLE = 0,
    CHILD_CLOSE = 5,
    CHILD_SECOND_TITLE = 8,
    CHILD_PROFICIENCY = 9,
    CHILD_INSERT = 18,
    CHILD_EXTRACT = 19,
  };
  enum : u32 { OP_INSERT = 1, OP_EXTRACT = 2 };
  static constexpr int kCells = 2;

  CInlayWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  // In this order; the grandmaster and fee variants override some of them.
  virtual void __OnShow(int show);
  virtual void OnInsert();
  void ShowLevel() override;
  int GetWorkSkillID() override { return 6; }
  virtual void OnExtract();

  CEquipOpViewBoxMgr& GetCells() { return m_cells; }

 protected:
  void OnExtractAnswer(int result);
  // The extract question with the given answer, when the work skill may extract now;
  // the extract button is disabled until an answer enables it again.
  void AskExtract(std::unique_ptr<CAnswer> answer);

  XButton* m_pExtract = nullptr;
  XWindow* m_pSecondTitle = nullptr;
  CPendingQuestion m_extractQuestion;

 private:
  class CExtractAnswer;
  // An extract question went out and no answer has come back for it.
  bool m_bExtractAsked = false;
};
