// The blank-scroll window (280): a grandmaster of an equipment craft writes blank
// scrolls from the recipes of the blank-scroll table, one at a time with a progress
// bar (285). It is the compose window with the table in place of the work skill.
#pragma once

#include "controls/ProcessBarWnd.h"
#include "skills/workskill/WSSComposeMgr.h"
#include "skills/workskill/WorkSkillComposeWnd.h"

struct SBlankScrollRecipe;

class CEmptyScrollWnd : public CWorkSkillComposeWnd {
 public:
  enum : int {
    WE_EMPTYSCROLL_5 = 5,  // the game ends the making
    WE_EMPTYSCROLL_6 = 6,  // window 285: a scroll's bar has run out
    WE_EMPTYSCROLL_7 = 7,  // the making ended
    WE_EMPTYSCROLL_8 = 8,  // the making was interrupted
    WE_EMPTYSCROLL_1001 = 1001,  // the character is re-selected
  };
  static constexpr u32 kBlankScrollItem = 30112;
  static constexpr int kGrandmaster = 5;
  // The window's six messages, by index.
  enum : int { MSG_TOO_MANY, MSG_SELECT, MSG_NOT_MASTER, MSG_NOT_LEARNT, MSG_LACKING, MSG_ZERO };
  static const char* const kMessages[6];

  CEmptyScrollWnd() = default;
  ~CEmptyScrollWnd() override;

  int OnEvent(int eventId, int p1, int p2) override;
  void OnShow(int shown) override;
  void OnRecipeSelected() override;
  void FillRecipeList() override;
  bool AcquireWorkSkill() override { return true; }
  bool AcquireContainer() override { return true; }
  void Compose(int useQuantity) override;
  void Search(const char* text) override;
  void IncreaseQuantity() override;
  bool CheckMaterials(u32 recipeId, int quantity) override;
  bool LoadData() override;

  bool IsBusy() const { return m_bBusy != 0; }
  WSSComposeMgr& GetComposer() { return m_composer; }

 private:
  bool CheckAll();
  bool CheckSelection();
  bool CheckSkill(const SBlankScrollRecipe& recipe);
  bool CheckScrollCount();
  void FillMaterials(u32 itemId);

  int m_bBusy = 0;
  WSSComposeMgr m_composer;
};

// The progress bar of one blank scroll; it tells window 280 when the bar has run out.
class CEmptyScrollProgressWnd : public CProcessBarMoveWnd {
 protected:
  void StopProgress() override;
};
