// Graded equipment (凡品 to 极品): the grade in the name, stars, six extra attributes,
// inscribed gems, special sockets and an advance level that the name prefix may set.
#pragma once

#include "itemdesc/EquipToolTipBuilder.h"

class CGradedEquipToolTipBuilder final : public CEquipToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  // The record at the item's refine level, the prices as recorded.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;
  void AddNameLine() override;

  // "☆☆☆☆☆☆☆" … "●●●●●●●" for star levels 0 to 21; empty for any other.
  static const char* StarString(int level);

  virtual ~CGradedEquipToolTipBuilder() = default;

 private:
  void AddAdvanceRequirement();
  void AddSixExtraAttrs();
  void AddStars();
  void AddGems();
  void AddSpecialAttr();
  void AddSpecialSockets();
};
