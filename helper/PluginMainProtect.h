// The helper window's auto-protect page: return to town, HP protection, buff upkeep,
// one-key skills and, for the occupation that heals, team members and chosen players.
// A plain object inside the helper window; its rules act on the recovery's tick and on
// its own one-second timer by firing the client's skill events.
#pragma once

#include <cstdint>

class COrlithHelper;
class CPluginMainWnd;
class IResObject;
class XWindow;

class CPluginMainProtect {
 public:
  CPluginMainProtect() = default;
  CPluginMainProtect(const CPluginMainProtect&) = delete;
  CPluginMainProtect& operator=(const CPluginMainProtect&) = delete;

  void Create(COrlithHelper* helper, XWindow* parent, IResObject* res, CPluginMainWnd* mainWnd);
  // -1 when the helper window is hidden.
  void ShowSubPage(int page);
  void OnHotKeyChar(int ch);
  int OnMouseDown(uint32_t button, uint32_t keys, int x, int y);
  void OnRecoverTick();
};
