// Evolving a metasoul (299), work skill 38: the metasoul in the first cell, the cost
// and the item it takes, and the evolve button, which asks first and sends only when
// the same metasoul still lies in the cell.
#pragma once

#include <string>

#include "core/PendingQuestion.h"
#include "metasoul/MetaSoulWorkSkillWnd.h"

class XButton;

// The confirmation's text for a body name, its rank numeral, the stage and the growth
// grade names, with the runs of spaces that lay them out in the box's columns.
std::string MetaSoulEvolveText(const char* body, const char* rank, const char* stage, const char* growth);
// The run after a body name of that many bytes.
int MetaSoulEvolveRun(int nameBytes);
// The tables' entries; the empty text outside them.
const char* MetaSoulStageName(int stage);
const char* MetaSoulLevelNumeral(int rank);
const char* MetaSoulGrowthName(int grade);

class CMetaSoulEvolveWnd final : public CMetaSoulWorkSkillWnd {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int {
    CHILD_ITEM_LABEL = 0,
    CHILD_CLOSE = 1,
    CHILD_EVOLVE = 2,
    CHILD_CLOSE2 = 9,
    CHILD_COST = 11,
    CHILD_EFFECT = 14,
    CHILD_ITEM_NAME = 15,
  };
  static constexpr int kConfirmTag = 10;

  ~CMetaSoulEvolveWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int GetWorkSkillId() override { return 38; }

 private:
  IMetasoul* FindFirstCellMetasoul();
  void OnEvolveClick();
  // Sent by the window's own confirmation.
  void OnRequest() override;
  void OnCosts(int amount, int itemTypeId) override;
  void OnShown(bool shown) override;

  XWindow* m_pCost = nullptr;
  XWindow* m_pItemName = nullptr;
  XWindow* m_pItemLabel = nullptr;
  // Only compared with the cell's record at the answer, never read: the host may have
  // freed it meanwhile.
  IMetasoul* m_pNoted = nullptr;
  CPendingQuestion m_question;
};
