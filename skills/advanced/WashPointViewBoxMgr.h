// The cells of a wash-point (skill reset) tree: the advanced-skill cells, whose right
// click opens the wash-point confirmation (366) and which are never dragged.
#pragma once

#include "skills/advanced/OccUpViewBoxMgr.h"

class CWashPointViewBoxMgr : public COccUpViewBoxMgr {
 public:
  static constexpr int kTopLevel = 5;
  enum : int { WE_WASHPOINTCONFIRM_1 = 1 };  // window 366: p1 the skill, p2 its kind

  int CanDrag(IViewBoxItem*, int) override { return 0; }
  const char* GetGoodsDesc(int index) override;
  void BuildSkillDesc(int skillId, int part, std::string& text) override;
  void OpenConfirmDialog(int skillId);

 protected:
  void OnSkillRightClick(int skillId) override { OpenConfirmDialog(skillId); }
  const char* UpgradeTag() const override { return "CWashPointViewBoxMgr::StartListenSkillUpgrade"; }
  bool HasModes() const override { return false; }
};

// The wash-point confirmation's single cell (window 366).
class CWashPointSingleViewBoxMgr : public CWashPointViewBoxMgr {
 public:
  virtual void SetSkill(int skillId) { SetFirstEntry(skillId); }
};
