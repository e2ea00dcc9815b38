// Natal-skill items (level, experience, five attribute values, a price in gold coins or
// official silver) and natal skill books, from the skill quality table's records.
#pragma once

#include "itemdesc/EquipToolTipBuilder.h"

class CNatalSkillToolTipBuilder final : public CEquipToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  // The level-0 record without rates, after the equipment's own lookup of the object.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;
  int BuildForItem(int itemTypeId, IGameObject* item) override;

  // The whole tooltip of a skill book by its type alone; empty for another item.
  const char* DescribeSkillBook(int itemTypeId);

  virtual ~CNatalSkillToolTipBuilder() = default;

 private:
  int TakeNatalRecord();
  bool IsItem() const { return m_def.subType == 24; }
  bool IsBook() const { return m_def.subType == 25; }
  int Level() const { return m_natal.flags & 7; }

  void AddName();
  void AddNameWithQuality(int quality);
  void AddLevelLine();
  void AddAttrLines();
  void AddPrice();
  void AddDescription();
  bool AddBookText();
  void AddBookAttrs();

  bool m_hasNatal = false;
  SNatalData m_natal{};
  bool m_hasRecord = false;  // the natal record, copied: the table reuses its storage
  SNatalDef m_record{};
};
