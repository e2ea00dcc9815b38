// A window manager that does nothing and answers neutrally: test fakes override only
// what they watch.
#pragma once

#include "contract/GameHost.h"

class CNullVaskel : public IVaskel {
 public:
  XWindow* CreateWnd(int) override { return nullptr; }
  int DestroyWnd(int) override { return 0; }
  u32 OnMessage(u32, u32, long) override { return 0; }
  int SendEvent(int, int, int, int) override { return 0; }
  int ShowWnd(int, int) override { return 0; }
  int IsWndVisible(int) override { return 0; }
  ICursorOperation* GetCursorState() override { return nullptr; }
  void SetCursorImage(IBitmap*, ICursorOperation*) override {}
  int GetCursorKind() override { return 15; }
  void ResetCursor() override {}
  int AddListener(int, int, IWndListener*) override { return 0; }
  int RemoveListener(int, int, IWndListener*) override { return 0; }
  void FireEvent(int, int, int, int) override {}
  void Release() override {}
  void EnableShowEvent(int) override {}
  void DisableShowEvent(int) override {}
  void MessageBox(const char*, int, int, int, IMsgBoxCallback*, const RECT*, int, int, int, const char*) override {}
  void InputBox(const char*, IMsgBoxCallback*, int, int, int, int, int) override {}
  int CloseTopWnd() override { return 0; }
  CPlayerLeadBubbleWnd* ShowGuideBubble(XWindow*, const POINT*, const char*, int, bool) override { return nullptr; }
  int GetTipTexts(int, IGameObject*, char*, char*) override { return 0; }
  const char* GetItemDescText(IGameObject*) override { return ""; }
  int GetHelperSetting(int) override { return 0; }
  void SetHelperSetting(int, int, bool) override {}
  virtual ~CNullVaskel() = default;
};
