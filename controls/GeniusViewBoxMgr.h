// The genius (cultivation) skills of one page: icons with their levels, learned or not,
// a tooltip describing the current and the next level with every requirement coloured
// by whether the player meets it, and a right click that offers the skill in window 242.
#pragma once

#include <string>

#include "controls/SKillViewBoxMgr.h"
#include "core/MsgIds.h"
#include "core/SkillMsgRegistration.h"

class CGeniusViewBoxMgr : public CSKillViewBoxMgr {
 public:
  static constexpr int kPageCount = 10;
  static constexpr int kDescLimit = 2047;  // characters of a description

  static constexpr const char* kLayoutFile = "Data\\Scp\\genius.res";

  CGeniusViewBoxMgr() = default;
  ~CGeniusViewBoxMgr() override = default;

  // 2 x profession - 1 + form; 1 for a profession outside 1..5 or a form outside 0..1.
  static int GetFormPage(int form);

  IViewBoxItem* GetCellItem(int index) override;
  const char* GetCellTipText(int index) override;
  void RefreshCells(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  // The skill-upgrade updates of the base mean nothing here.
  void OnUpdate(IUpdateEvent*) override {}

  // Places the cells of the form's page of the layout file inside rect (its left and
  // top); cells at or past the page's skill count are hidden, the others only moved.
  virtual void LayoutCells(int form, const RECT& rect);
  // The caller's listener hears every changed genius skill (0x4071) until it stops;
  // a second start leaves one registration.
  virtual void StartListenSkillUpgrade(IActionListener* listener);
  virtual void StopListenSkillUpgrade(IActionListener* listener);
  bool IsListeningUpgrades() const { return m_upgrades.IsRegistered(); }

  // The skills of a page become the entries; 0 when there are none.
  virtual int FillSkills(ISkillTable* table, int page);
  virtual int GetSkillLevel(int skillId);
  virtual int IsCampSkillView() { return 0; }

  void OnSkillRightClick(int skillId);
  // Appends the description of the skill's current or next level to text.
  void BuildSkillDesc(int skillId, bool next, std::string& text);

 protected:
  bool IsShownCell(int index) { return index >= 0 && index < GetCellCount(); }
  // Icons, levels when withLevels, and the dark mask of the unlearnt, over cleared cells.
  void DrawCells(int index, bool withLevels);
  // The left press of every genius cell: a passive skill is never dragged.
  int OnLeftPress(u32 button, u32 keys, int x, int y, int index);

 private:
  CSkillMsgRegistration m_upgrades{PZUV_SKILLV2UPGRADE};
};
