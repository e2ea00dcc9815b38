// Equipment that grows with use: values from a growth record per level, or (the
// extended kind) from the item's own growth object with its extra attribute slots.
#pragma once

#include "itemdesc/EquipToolTipBuilder.h"

class CGrowthEquipToolTipBuilder : public CEquipToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  // At the refine level and the rated prices, as the equipment's.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;
  // The level-0 record.
  int BuildForItem(int itemTypeId, IGameObject* item) override;

  virtual ~CGrowthEquipToolTipBuilder() = default;

 protected:
  // The growth percentage or the top level, the level, whether it is activated.
  void AddGrowthLine(IGrowthInfo* growth);
  void AddLevelLine(IGrowthInfo* growth);
  void AddActivatedLine(IGrowthInfo* growth);
  void AddValueLine(const char* format, int value);

  IGrowthInfo* m_pGrowth = nullptr;

 private:
  void TakeGrowthDef(int itemTypeId);

  bool m_hasGrowthDef = false;
  SGrowthDef m_growthDef{};
};

class CGrowthEquipExToolTipBuilder final : public CGrowthEquipToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;
  // The record at the item's refine level.
  int BuildForItem(int itemTypeId, IGameObject* item) override;

  virtual ~CGrowthEquipExToolTipBuilder() = default;

 private:
  int SlotCount();
  void AddNameLine() override;
  void AddSlots();
  void AddCounts();

  IGrowthInfo* m_pOwnGrowth = nullptr;
};
