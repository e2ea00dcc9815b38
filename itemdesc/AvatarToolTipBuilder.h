// Avatar items (the war soul they act on, how long they are valid, their binding and
// body place) and the maze's prizes (name and description).
#pragma once

#include "itemdesc/EquipToolTipBuilder.h"

class CAvatarToolTipBuilder final : public CEquipToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  // The record at the item's refine level, as recorded.
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  // As the equipment's; 0 without game data.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;
  void AddNameLine() override;

  virtual ~CAvatarToolTipBuilder() = default;

 private:
  void AddSoulLine();
  void AddValidityLine();
  void AddBindingLine();
  void AddPositionLine();

  IAvatarInfo* m_pAvatar = nullptr;
};

// Not one of the hub's: the maze keeps its own.
class CPrizeToolTipBuilder final : public CToolTipBuilder {
 public:
  // The ids are not used; the whole text is written at once.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;

  virtual ~CPrizeToolTipBuilder() = default;

 private:
  SItemDef m_def{};
};
