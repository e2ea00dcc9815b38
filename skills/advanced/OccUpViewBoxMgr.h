// The cells of an advanced-skill tree: icons with levels, dark while not learnt, a
// tooltip describing the current and the next level with every requirement coloured
// by whether the player meets it, and a right click that opens the learn dialog (333).
// The blood-line pages use the same cells in blood-line mode.
#pragma once

#include <string>

#include "controls/SKillViewBoxMgr.h"
#include "core/MsgIds.h"
#include "core/SkillMsgRegistration.h"

// A prerequisite's name: its ordinary skill's, else its advanced record's, at most 31
// bytes of whole characters; "" for no group.
std::string AdvancedSkillName(int skillId);
// The money in copper as "%d金", "%d银", "%d铜", each part only when above 0.
std::string MoneyPartsText(int money);
// The name in the group's record, when the group has an ordinary or an advanced skill
// and a record; false otherwise.
bool SkillBaseName(int skillId, std::string* name);

class COccUpViewBoxMgr : public CSKillViewBoxMgr {
 public:
  static constexpr int kDescSize = 2048;  // the description buffer, its terminator included
  static constexpr int kTipSize = 1024;   // the host's tip of an ordinary skill
  static constexpr int kTreeCount = 15;
  enum : int { MODE_NORMAL = 0, MODE_BLOODLINE = 2 };
  enum : int { KIND_NONE = 0, KIND_SKILL = 1, KIND_ADVANCED = 2 };
  enum : int { WE_OCCUPATIONLEARN_1 = 1 };  // window 333: p1 the skill, p2 its kind
  static constexpr int kEventSetSkill = 1;  // event 1 of both dialogs (333, 366)

  COccUpViewBoxMgr() = default;
  ~COccUpViewBoxMgr() override = default;

  // The skill of the group of that kind (1 first, then 2); null, kind untouched, for neither.
  static ISkill* GetSkillKind(int skillId, int* kind);
  // (profession - 1) x 3 + page for professions 1..5 and pages 0..2; 1 otherwise.
  static int GetTreeIndex(int page);

  IViewBoxItem* GetCellItem(int index) override;
  const char* GetCellTipText(int index) override { return GetGoodsDesc(index); }
  void RefreshCells(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  // The skill-upgrade updates of the base mean nothing here.
  void OnUpdate(IUpdateEvent*) override {}

  // The page's listener hears every changed advanced skill (0x4071) until it stops.
  virtual void StartListenSkillUpgrade(IActionListener* listener);
  virtual void StopListenSkillUpgrade(IActionListener* listener);
  bool IsListeningUpgrades() const { return m_upgrades.IsRegistered(); }
  // The skills of a tree become the entries; 0 (and none) for no table or tree.
  virtual int BuildCells(ISkillTable* table, int tree);
  virtual int GetCellLevel(int skillId);
  virtual int GetMode() { return MODE_NORMAL; }
  bool IsBloodLineMode() { return GetMode() == MODE_BLOODLINE; }
  int GetMaxLevel() { return IsBloodLineMode() ? 30 : 5; }

  // The tooltip of a cell: empty outside the cells, null for a skill of no kind.
  virtual const char* GetGoodsDesc(int index);
  // Appends part 0 (the current level) or part 1 (the next level and what it needs).
  virtual void BuildSkillDesc(int skillId, int part, std::string& text);
  void OpenLearnDialog(int skillId);

 protected:
  // The right click on a cell's skill.
  virtual void OnSkillRightClick(int skillId) { OpenLearnDialog(skillId); }
  virtual const char* UpgradeTag() const { return "COccUpViewBoxMgr::StartListenSkillUpgrade"; }
  // The wash-point cells draw as mode 0 whatever the mode.
  virtual bool HasModes() const { return true; }
  const char* DescFrom(const std::string& text);
  // The description of both families; the wash-point one has no modes, no extra
  // levels at the top, and its own item line and weapon test.
  void AppendSkillDesc(int skillId, int part, std::string& text, bool washPoint);
  // Makes the dialog window, then, for a skill, event 1 with the skill and its kind
  // and shows it.
  void OpenSkillDialog(int wndId, int skillId);
  // The single cells' one entry: the first replaced, or appended to an empty list.
  void SetFirstEntry(int skillId);

 private:
  CSkillMsgRegistration m_upgrades{PZUV_SKILLV2UPGRADE};
};

// The learn dialog's single cell (window 333).
class COccUpSingleViewBoxMgr : public COccUpViewBoxMgr {
 public:
  // The one entry becomes {0, skill id}.
  virtual void SetSkill(int skillId) { SetFirstEntry(skillId); }
};

// The cells of the blood-line pages: no level numbers, top level 30, the 力枢
// requirement in place of the skill points.
class CBloodLineViewBoxMgr : public COccUpViewBoxMgr {
 public:
  int GetMode() override { return MODE_BLOODLINE; }
};
