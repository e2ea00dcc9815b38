// The builders of goods (item main types 2 and 3): the shared base with the item
// record and object, the consumables' and the mounts' builders.
#pragma once

#include "itemdesc/ToolTipBuilder.h"

class CGoodsToolTipBuilder : public CToolTipBuilder {
 public:
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  // The object may be missing: the record still describes the item.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;

  void AddBoundLine();
  void AddSafeMarkLine();

  virtual ~CGoodsToolTipBuilder() = default;

 protected:
  // The sell price of the record when above 0; it replaces the text.
  void AddPositivePrice(const SItemDef& record);
  // "[wc]" or the record's quality colour, its name and an empty line.
  void AddNameAndGap(const SItemDef& record);
  // Sections 7 (bound) and 8 (safety mark); nothing for another id.
  void AddMarkSection(int sectionId);
  void CopyItemDef(int itemTypeId);

  IGameObject* m_pItem = nullptr;
  SItemDef m_def{};
};

class CConsumableToolTipBuilder final : public CGoodsToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;  // at the rated price

  virtual ~CConsumableToolTipBuilder() = default;

 private:
  void AddNameLine();
  void AddRequirementLine();
  void AddKindLine();
  void AddExtraTexts();
  void AddSoulRefineLine();
};

class CHorseToolTipBuilder final : public CGoodsToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;

  virtual ~CHorseToolTipBuilder() = default;

 private:
  int TakeMount();
  void AddUseLevelLine();

  IHorseData* m_pHorse = nullptr;
  // What is read of the mount record, copied at the build.
  bool m_hasHorseDef = false;
  int m_horseLevel = 0;
  int m_horseLife = 0;
};
