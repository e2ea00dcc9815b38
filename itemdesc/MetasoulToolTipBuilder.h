// The builder of metasoul descriptions, which the view-box managers, the window
// manager and the metasoul windows each hold one of: 19 numbered sections over the
// metasoul's values and the host's metasoul records.
#pragma once

#include <array>
#include <string>

#include "itemdesc/ToolTipBuilder.h"

class CMetasoulToolTipBuilder final : public CToolTipBuilder {
 public:
  CMetasoulToolTipBuilder();

  void AddSection(int sectionId) override;
  // The item's own metasoul; the type id is the item's own. 1.
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  // The metasoul and the item that carries it. 1.
  int SetItem(IMetasoul* part);
  int SetItemByGuid(u32 guidLow, u32 guidHigh);
  // The description; fromWarSoul 1 adds the war-soul lines, 0 the slots alone, any
  // other value neither. The builder's own text, valid until the next build.
  const char* Build(int fromWarSoul = 0);

  virtual ~CMetasoulToolTipBuilder() = default;

  static constexpr int kSectionCount = 19;

 private:
  typedef void (CMetasoulToolTipBuilder::*Section)();

  void TakeItem(IGameObject* item);
  void ChooseColours();
  int Prop(int id) { return m_pPart ? m_pPart->GetProp(id) : 0; }
  void AddLine(const std::string& line) { m_title += line + "\r\n"; }
  // The body (元身) name of the metasoul's type and body level; empty when unknown.
  bool GetBodyName(std::string* name);

  void AddNothing() {}
  void AddTitle();
  void AddBody();
  void AddLevel();
  void AddEquipLevel();
  void AddVital();
  void AddLifespan();
  void AddPhysRange();
  void AddMagicRange();
  void AddSoulBlock();
  void AddSlots();
  void AddGrowth();
  void AddBodyName();
  void AddEfficiency();
  void AddEmptyLine() { m_title += "\r\n"; }
  void AddPhysPoints();
  void AddMagicPoints();
  void AddTrigrams();
  void AddSafeMark();

  IMetasoul* m_pPart = nullptr;
  IGameObject* m_pItem = nullptr;
  IGameObject* m_pEquipped = nullptr;  // the item, when it is equipment
  std::array<Section, kSectionCount> m_sections;
  std::string m_textColour, m_attackColour, m_slotColour, m_specialColour;
};
