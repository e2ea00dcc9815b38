// What the two work-skill service price windows share (226, the player's own prices;
// 227, another player's offer): four rows, one a crafting skill (work-skill types 4 to
// 7), each with its skill label, name and gold, silver and copper edits; the seller's
// offer (event 180) and the price table (event 28) from the game.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "core/WorkSkillPriceTable.h"

class XButton;
class XEdit;

class CWorkSkillPriceWnd : public CEventGeneralWnd, public IActionListener {
 public:
  static constexpr int kRows = SWorkSkillPriceTable::kRows;
  // Child ids; they must match client/layouts/skills/workskill.res.
  enum : int { CHILD_CLOSE = 0, CHILD_LABEL0 = 2, CHILD_ROW0 = 6 };  // a row: name, gold, silver, copper
  enum : int { WE_WORKSKILLPRICE_28 = 28, WE_WORKSKILLPRICE_180 = 180 };
  static constexpr int kFirstType = 4;

  ~CWorkSkillPriceWnd() override;

  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  // The price a row's edits give: gold x 10000 + silver x 100 + copper, in 0 .. 2^32 - 1.
  u32 RowPrice(int row) const;
  int GetRowLevel(int row) const { return m_levels[row]; }
  u64 GetSeller() const { return m_seller; }

  // Each window's own slots.
  virtual void RefreshRows(int shown) = 0;
  virtual void Reserved() {}

 protected:
  // The common part of Create: the children, the close button, the rows, the listener.
  bool CreateRows(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  void ShowRow(int row, BOOL show);
  void ShowAllRows(BOOL show);
  void SetRowPrice(int row, u32 price);
  void EnableEdits(BOOL enable);
  // label 2 + r: "name text", yellow when available, grey when not.
  void SetLabel(int row, const char* name, const char* text, bool available);
  void StoreTable(int p1);
  // The name of row r's work-skill definition; false when the type has none.
  static bool RowSkillName(int row, std::string* name);
  virtual void OnShowEvent(int shown) = 0;
  virtual void OnTable(const SWorkSkillPriceTable& table) = 0;
  virtual void OnRowsOffered() = 0;

  XButton* m_pLabels[kRows] = {};
  XWindow* m_pNames[kRows] = {};
  XEdit* m_pEdits[kRows][3] = {};
  XWindow* m_pExtra[kRows] = {};  // 226's check boxes; null on 227
  u64 m_seller = 0;
  u8 m_levels[kRows] = {};

 private:
  void OnAction(IAction* action) override;
  void OnOffer(const u8* data, int count);
};
