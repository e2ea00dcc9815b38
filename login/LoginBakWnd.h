// The full-screen background of the login stage (window 52): a looping ten-frame
// animation, the caps-lock warning and progress label the login form drives, the web
// page buttons and the account-security button. Escape quits the game.
#pragma once

#include "controls/JpegLoader.h"
#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"

class CLoginBakWnd : public CEventMainWnd, public ITimerCallback {
 public:
  enum : int {
    WE_LOGINBAK_18 = 18,  // p1 1 shows the caps-lock warning, 0 hides it
    WE_LOGINBAK_40 = 40,  // p1 shows or hides the progress label; p2 its text or 0
  };
  // Child ids; they match client/layouts/login.res.
  enum : int {
    CHILD_ANIM = 0,
    CHILD_TOP = 1,
    CHILD_BOTTOM = 2,
    CHILD_IDLE1 = 3,
    CHILD_ACCOUNT_PAGE = 4,
    CHILD_SECURITY = 5,
    CHILD_PAY_PAGE = 6,
    CHILD_INTRO_PAGE = 7,
    CHILD_IDLE2 = 8,
    CHILD_CAPS_FIRST = 10,
    CHILD_PROGRESS = 14,
  };
  enum : int { TIMER_FRAME = 0 };
  static constexpr int kFrames = 10;
  static constexpr int kCapsParts = 4;

  CLoginBakWnd() = default;
  ~CLoginBakWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL IsTransparent() override { return 0; }
  BOOL LoadAllImage() override { return 1; }
  void ReleaseAllImage() override {}
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;

  IBitmap* GetFrame(int i) const { return i >= 0 && i < kFrames ? m_frames[i] : nullptr; }
  // The frame shown last, module-wide.
  static int GetFrameIndex();

 private:
  void OnShown(bool shown);
  void ReleaseFrames();
  void ShowCapsWarning(bool on);
  // Places the children of the 800x600 layout; false when its pictures' children are missing.
  bool ApplySmallLayout();

  IBitmap* m_frames[kFrames] = {};
  CJpegLoader m_jpegLoader;
  XWindow* m_pAnimPic = nullptr;
  XWindow* m_pCapsWarn[kCapsParts] = {};
  XWindow* m_pProgress = nullptr;
};

// Opens [OPTION] "FINDURL" of the client directory's config.ini, or def when it has none.
void OpenFindUrl(const char* def);
