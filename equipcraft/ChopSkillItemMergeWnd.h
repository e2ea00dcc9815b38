// The inscription smelting window (1000052): the main inscription, named by the game
// as a bag cell, collects a smelt value up to 100 from two materials; the first smelt
// is confirmed, then the request goes to work skill 83.
#pragma once

#include "equipcraft/ChopCraftWnd.h"

class CProcessBarEx;
class XButton;

struct SChopMergeReq {
  u64 mainId;
  u64 cellItemId;  // the item in cell 2; 0 for none
};
static_assert(sizeof(SChopMergeReq) == 16, "smelting request layout");

class CChopSkillItemMergeWnd final : public CChopCraftWnd {
 public:
  enum : int {
    CHILD_BACKGROUND = 0,
    CHILD_TITLE = 1,
    CHILD_ROW0 = 2,  // row i: 4i + 2 caption, 4i + 3 cell, 4i + 4 name, 4i + 5 count
    CHILD_HINT = 18,
    CHILD_VALUE = 19,
    CHILD_SMELT = 20,
    CHILD_CLOSE = 21,
    CHILD_PICTURE = 22,
    CHILD_BAR = 23,
  };
  enum : int {
    WE_CHOPMERGE_0 = 0,
    WE_CHOPMERGE_107 = 107,  // the answer
    WE_CHOPMERGE_108 = 108,  // the main inscription's bag cell
    WE_CHOPMERGE_109 = 109,  // asks the main type
  };
  static constexpr int kRows = 4;
  static constexpr int kMainCell = 2;
  static constexpr int kAnswerMin = 140;

  CChopSkillItemMergeWnd();
  ~CChopSkillItemMergeWnd() override { Leave(); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int GetWorkSkillId() override { return 83; }

  void Smelt(bool confirmed);
  void OnCloseClick();
  // The first-smelt question's answer.
  void OnConfirmAnswer(int result);

 protected:
  void OnBagChanged() override { Refresh(); }
  void OnMouseMoveAt(POINT pt) override;

 private:
  struct SRow {
    XWindow* caption = nullptr;
    XWindow* cell = nullptr;
    XWindow* name = nullptr;
    XWindow* count = nullptr;
    u32 typeId = 0;
  };
  void Refresh();
  void ShowMerge();
  void ShowEmpty();
  void ShowRow(SRow& row, u32 typeId);
  void SetBackground(const char* path);
  IGameObject* GetMainItem();
  const SSmeltDef* GetMergeDef();

  CChopCells<CItemViewBoxMgr> m_mergeCells;
  SRow m_rows[kRows];
  XWindow* m_pTitle = nullptr;
  XWindow* m_pHint = nullptr;
  XWindow* m_pValue = nullptr;
  XButton* m_pSmelt = nullptr;
  XWindow* m_pPicture = nullptr;
  XWindow* m_pBackground = nullptr;
  CProcessBarEx* m_pBar = nullptr;
  u64 m_mainId = 0;
  CPendingQuestion m_confirm;
};
