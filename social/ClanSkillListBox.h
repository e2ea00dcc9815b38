// The clan's skills as a list (layout type "clanskilllistbox"): the skills of
// "Data\scp\ClanSkill.res", one row each with its icon and the current level's text,
// and a click handler that the owner gives the chosen skill to.
#pragma once

#include <string>
#include <vector>

#include "controls/ControlHandler.h"
#include "controls/ListBox.h"
#include "core/IconResource.h"

// A skill of the file: its icons (the first at level 0, the second above), its id
// and a description and row text per level.
class CClanSkillRecord {
 public:
  static constexpr int kMaxLevels = 30;

  CClanSkillRecord() = default;
  // The icons' resources are this record's alone: a moved record hands them on.
  CClanSkillRecord(CClanSkillRecord&&) noexcept = default;
  CClanSkillRecord& operator=(CClanSkillRecord&&) = delete;
  virtual ~CClanSkillRecord() = default;

  // The icon made from the id through the resource factory; none without a resource.
  void MakeIcon(int k, int iconId) { icons[k] = m_resources[k].Make(u32(iconId)); }

  IBitmap* icons[3] = {};
  int level = 0;
  int id = 0;
  std::string desc[kMaxLevels];
  std::string require[kMaxLevels];

  IBitmap* CurrentIcon() const { return icons[level == 0 ? 0 : 1]; }

 private:
  CIconResource m_resources[3];
};

class CClanSkillListBox : public CListBox, public IScriptFileListener {
 public:
  static constexpr const char* kPath = "Data\\scp\\ClanSkill.res";

  CClanSkillListBox() = default;
  ~CClanSkillListBox() override;

  int InitParams(IResObject* res) override;
  // A click below the last skill leaves the selection as it was.
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  int GetRowCount() const override { return int(m_records.size()); }
  // While the list shows, the wheel scrolls it, its bar shown or not.
  BOOL OnMouseWheel(uint32_t keys, int delta, int x, int y) override;

  // Reads the file's skills; each one joins the list.
  int OnFile(ITable* table, IResScript* script, const char* path) override;
  int OnFileUpdate(ITable*, IResScript*, const char*) override { return 1; }

  // Every skill of that id takes the level when it is 0 to 29.
  void SetSkillLevel(int skillId, int level);
  // The current level's description of the skill; "" when no skill has the id.
  const char* GetSkillDesc(int skillId) const;
  // Told (the list, the row, the row's description as a text pointer, its skill id).
  void SetOnSelect(HandlerSlot handler) { m_onSelect = std::move(handler); }

  const std::vector<CClanSkillRecord>& GetRecords() const { return m_records; }
  int GetSelected() const { return m_nCurSel; }

 protected:
  // The bar is as wide as the desktop's scroll-bar picture.
  int ScrollBarSize() override;
  void DrawRow(ICanvas* canvas, int row, const RECT& r) override;
  void NotifyClick(int row) override;

 private:
  std::vector<CClanSkillRecord> m_records;
  HandlerSlot m_onSelect;
  bool m_bLoaded = false;
};
