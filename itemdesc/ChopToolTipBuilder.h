// Official seals and the royal seals made from them: ranges (a royal seal's raised
// from its source seal's), the required rank, refine lines and, as the second text,
// the inscription block.
#pragma once

#include "itemdesc/EquipToolTipBuilder.h"

class CChopToolTipBuilder final : public CEquipToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  // The level-0 record without rates.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;
  // A text of the second panel; nothing for an empty one.
  void AddExtraText(const char* text) override;
  void AddNameLine() override;

  // "从九品" … "正一品" for ranks 1 to 18; empty for any other.
  static const char* RankName(int rank);

  virtual ~CChopToolTipBuilder() = default;

 private:
  bool IsOfficial() const { return m_def.subType == 35; }
  // The bonus row of a royal seal; null for an official seal.
  const int* RoyalBonus() const;
  SEquipDef SourceDef();
  int RefineLevel(bool next);

  void AddRange(int column, const char* label, i32 (SEquipDef::*range)[2]);
  void AddKindLine();
  void AddRankLine();
  void AddSourceLine();
  void AddRefineMark(int level);
  void AddRefineLevel(int level);
  void AddRefineBonuses(int level);
  void AddInscriptions(int level);
};
