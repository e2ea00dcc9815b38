// The sixteen cells of the equipment window (125), bound to the worn equipment: what a
// click does (a cursor operation's target, a chat link, the lock refusal, else the
// item base's pick-up and drop), the cells a held item fits, and the cell tooltip: the
// item's description with its suit, chain and blessing parts, and the trigram lines
// of the whole equipment after the metasoul part.
#pragma once

#include <string>

#include "controls/ItemViewBoxMgr.h"

class CEquipWndViewBoxMgr : public CItemViewBoxMgr {
 public:
  static constexpr int kCells = 16;
  static constexpr int kBlessingCap = 12;

  CEquipWndViewBoxMgr() = default;
  ~CEquipWndViewBoxMgr() override = default;

  const char* GetCellTipText(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  const char* GetMetasoulTip(int index, int fromWarSoul) override;  // with the trigram lines

  void MarkSlotsFor(IViewBoxItem* item);
  void ClearMarks();
  int IsMarked(int index);

 protected:
  // The suit line of the type with worn pieces, and the bonus rows of that count.
  static void AppendSuitText(std::string& text, int itemTypeId, int worn);
  void AppendChainText(std::string& text, int cell);
  // The blessing-power line of a grade, capped count, sums and skill pair.
  static void AppendBlessingText(std::string& text, int grade, const char* name, int count, const int (&sums)[6]);
  // The six values of the blessing of that grade, level and type; false without a record.
  static bool AddBlessingValues(int itemTypeId, int grade, int level, int (&sums)[6]);

 private:
  void AppendOwnBlessingText(std::string& text, IViewBoxItem* item);
  std::string m_soulText;
};
