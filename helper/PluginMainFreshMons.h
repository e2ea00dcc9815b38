// The helper window's auto-fight page: five skills in order of use, the fight hot key,
// the monster targets and two options, all kept in the helper's settings, and the
// button that starts and stops the client's own fighting. A plain object inside the
// helper window, which makes its controls as its own children.
#pragma once

#include <cstdint>

#include "platform/orlith/Signal.h"

class CButtonEx;
class COrlithHelper;
class CPluginMainWnd;
class IResObject;
class XButton;
class XCheckBox;
class XEdit;
class XListBox;
class XWindow;

class CPluginMainFreshMons : public SlotHolder {
 public:
  static constexpr int kLabelCount = 21;
  static constexpr int kSlotCount = 5;
  static constexpr int kTargetCount = 10;
  // Settings of the store.
  enum : int {
    kKeyFirstSkill = 5,
    kKeyFirstTarget = 10,
    kKeyLevelUp = 20,
    kKeySafeZone = 21,
    kKeyHotKey = 143,
  };

  struct FightSkillSlot {
    XListBox* list = nullptr;
    CButtonEx* btn = nullptr;
    // Taken from its layout child without a type check: whatever control that makes
    // shows the skill's name, and nothing asks more of it than a window's text.
    XWindow* edit = nullptr;
  };

  CPluginMainFreshMons() = default;
  CPluginMainFreshMons(const CPluginMainFreshMons&) = delete;
  CPluginMainFreshMons& operator=(const CPluginMainFreshMons&) = delete;
  ~CPluginMainFreshMons() override = default;

  void Create(COrlithHelper* helper, XWindow* parent, IResObject* res, CPluginMainWnd* mainWnd);
  void ShowSubPage(int page);
  void OnHotKeyChar(int ch);
  int OnMouseDown(uint32_t button, uint32_t keys, int x, int y);
  void ToggleFight();

  void OnSkillDrop(int i);
  void OnSkillSelected(int row, int i);
  void OnTargetButton(int which);  // 0 add, 1 delete
  void OnOptionCheck(int which, int state);

  // Whether Create made every control: a page left incomplete does nothing.
  bool IsMade() const { return m_made; }

  XWindow* labels[kLabelCount] = {};
  FightSkillSlot slots[kSlotCount];
  XButton* addButton = nullptr;
  XButton* deleteButton = nullptr;
  XCheckBox* levelUpCheck = nullptr;
  XCheckBox* safeZoneCheck = nullptr;
  XEdit* targetEdit = nullptr;
  XEdit* hotKeyEdit = nullptr;
  XListBox* targetList = nullptr;
  XButton* startButton = nullptr;

 private:
  bool MakeControls(COrlithHelper* helper, XWindow* parent, IResObject* res);
  void BindStartButton();
  void SetLabels();
  void FillSkillList(XListBox* list);
  void ApplyHotKey();
  void RefreshTargets();
  void HideAll();

  CPluginMainWnd* m_mainWnd = nullptr;
  bool m_made = false;
};
