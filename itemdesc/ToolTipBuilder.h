// What every item tooltip builder answers: two texts composed section by section
// for one item at a time.
#pragma once

#include <string>

#include "contract/GameHost.h"

struct IToolTipBuilder {
  virtual void AddSection(int sectionId) = 0;
  virtual const char* GetTitle() = 0;  // the whole tooltip
  virtual const char* GetText() = 0;   // the optional second panel
  virtual void Clear() = 0;
  // Both empty the texts first; nonzero when the builder can describe the item.
  virtual int BuildForItem(int itemTypeId, IGameObject* item) = 0;
  virtual int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) = 0;
  virtual void AddExtraText(const char*) {}

 protected:
  ~IToolTipBuilder() = default;
};

// Describes nothing: the builder of item kinds no other builder knows.
class CToolTipBuilder : public IToolTipBuilder {
 public:
  void AddSection(int) override {}
  const char* GetTitle() override { return m_title.c_str(); }
  const char* GetText() override { return m_text.c_str(); }
  void Clear() override {
    m_title.clear();
    m_text.clear();
  }
  int BuildForItem(int, IGameObject*) override { return 0; }
  int BuildForGuid(int, u32, u32) override { return 0; }

  // A defined quality (1 to 12) replaces the colour tag; the equipment record keeps
  // its quality where the item record does.
  static void SetQualityTag(const SItemDef& record, std::string& tag) { SetQualityTag(record.quality, tag); }
  static void SetQualityTag(const SEquipDef& record, std::string& tag) { SetQualityTag(record.quality, tag); }
  static void SetQualityTag(int quality, std::string& tag);

 protected:
  ~CToolTipBuilder() = default;
  std::string m_title;
  std::string m_text;
};

class CPlainToolTipBuilder final : public CToolTipBuilder {};

class CEmptyToolTipBuilder final : public CToolTipBuilder {
 public:
  int Prepare(int) { return 1; }
};
