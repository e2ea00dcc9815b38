// The helper window's auto-fight page: five skills in order of use, the fight hot key,
// the monster targets and two options, all kept in the helper's settings, and the
// button that starts and stops the client's own fighting. A plain object inside the
// helper window, which makes its controls as its own children.
#pragma once

#include <cstdint>

class COrlithHelper;
class CPluginMainWnd;
class IResObject;
class XWindow;

class CPluginMainFreshMons {
 public:
  CPluginMainFreshMons() = default;
  CPluginMainFreshMons(const CPluginMainFreshMons&) = delete;
  CPluginMainFreshMons& operator=(const CPluginMainFreshMons&) = delete;

  void Create(COrlithHelper* helper, XWindow* parent, IResObject* res, CPluginMainWnd* mainWnd);
  void ShowSubPage(int page);
  void OnHotKeyChar(int ch);
  int OnMouseDown(uint32_t button, uint32_t keys, int x, int y);
  void ToggleFight();
};
