// The clan's skills (window 211): their levels from the server, the chosen skill's
// description, eight figures of the clan, and the upgrade of the chosen skill.
#pragma once

#include "core/EventWnd.h"

class CClanSkillListBox;
class XButton;
class XChat;

class CClanSkillWnd : public CEventGeneralWnd {
 public:
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_FIRST_VALUE = 9,  // to 16
    CHILD_DESC = 20,
    CHILD_CLOSE_ALL = 21,
    CHILD_UPGRADE = 22,
    CHILD_BACK = 23,
    CHILD_RAISE = 24,
  };
  // The records the operation manager hands on.
  enum : int { WE_CLAN_VALUES = 3, WE_SKILL_LEVELS = 4 };
  static constexpr int kValues = 8;
  static constexpr int kSkills = 16;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CClanSkillListBox* GetList() const { return m_pList; }
  int GetSelectedSkill() const { return m_selectedSkill; }

 private:
  void OnValues(const u8* record);
  void OnLevels(const u8* record);
  void OnSelect(int skillId, const char* desc);
  void ShowDesc(const char* text);
  void Upgrade();

  CClanSkillListBox* m_pList = nullptr;
  XChat* m_pDesc = nullptr;
  int m_selectedSkill = -1;
  XWindow* m_pValues[kValues] = {};
  XButton* m_pUpgrade = nullptr;
};
