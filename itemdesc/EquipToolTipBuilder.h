// The builder of equipment tooltips and the base of the other equipment-like
// builders: 33 numbered sections over the equipment record and the item object.
#pragma once

#include <array>

#include "itemdesc/ToolTipBuilder.h"

class CEquipToolTipBuilder : public CToolTipBuilder {
 public:
  CEquipToolTipBuilder();

  void AddSection(int sectionId) override;
  // The record at the item's refine level, or its plain one; the prices as recorded.
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  // The record at the item's refine level, at the host's two price rates.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;
  virtual void AddNameLine();  // section 1

  // The item's extra attribute entries among indexes 0 to 9.
  int CountExtraAttrs();

  virtual ~CEquipToolTipBuilder() = default;

  static constexpr int kSectionCount = 33;

 protected:
  void CopyEquipDef(int itemTypeId, int level);

  SEquipDef m_def{};
  IGameObject* m_pItem = nullptr;

 private:
  typedef void (CEquipToolTipBuilder::*Section)();

  void AddPrice();
  void AddBound();
  void AddUnique();
  void AddUnsellable();
  void AddSpeed();
  void AddPhysAttack();
  void AddMagicAttack();
  void AddPhysDefence();
  void AddMagicDefence();
  void AddWeight();
  void AddDurability();
  void AddLevel();
  void AddNothing() {}
  void AddExtraAttrs();
  void AddClass();
  void AddDescription();
  void AddPosition();
  void AddGrade();
  void AddSockets();
  void AddEmptyLine();
  void AddRepairPrice();
  void AddLevelCap();
  void AddNameAgain();
  void AddUnboundMark();
  void AddEngraving();
  void AddAdvanceLevel();
  void AddCultivation();
  void AddNamePrefix();
  void AddSafeMark();
  void AddRange(const char* format, const i32 range[2]);

  std::array<Section, kSectionCount> m_sections;
};
