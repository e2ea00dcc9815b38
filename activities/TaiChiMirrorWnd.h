// Window 380, the tai-chi mirror: the player buys 1, 5 or 10 runs; the server's
// result turns two dials (30 and 36 frames) that speed up, slow down and rest on it,
// around a pet preview; then the flash plays and the prize is asked for.
#pragma once

#include "core/EventWnd.h"

class WndCAnimateX;
class XListBox;

class CTaiChiMirrorWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_0 = 0, CHILD_GLOW = 1, CHILD_OUTER = 2, CHILD_INNER = 3, CHILD_CENTRE = 4, CHILD_5 = 5,
               CHILD_COUNT_TEXT = 6, CHILD_COUNT_BUTTON = 7, CHILD_COUNT_LIST = 8, CHILD_START = 9,
               CHILD_CLOSE = 10, CHILD_FLASH = 11 };
  enum : int { EVENT_RESULT = 100, EVENT_ENABLE_START = 101, EVENT_OPEN = 102, EVENT_PET_MODEL = 103 };
  enum : int { TIMER_RUN = 0 };
  static constexpr int kRunMs = 500;
  static constexpr int kPetPreview = 4;
  static constexpr int kOuterFrames = 30;
  static constexpr int kInnerFrames = 36;
  static constexpr int kOuterSpinSteps = 8;
  static constexpr int kInnerSpinSteps = 12;
  static constexpr int kSpinDelays[13] = {80, 70, 50, 35, 30, 40, 50, 65, 70, 75, 80, 90, 95};

  ~CTaiChiMirrorWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnPaint(ICanvas* canvas) override;

  void SetDialTargets(int outer, int inner);
  int GetOuterTarget() const { return m_nOuterTarget; }
  int GetInnerTarget() const { return m_nInnerTarget; }
  // The final phase's delay: base at the start of the turn, base + range near the target.
  static int EaseDelay(int framesLeft, int base, int range, int target);

 private:
  // One dial's spin and final phase.
  struct SDial {
    WndCAnimateX* anim;
    int lastFrame;     // of the spin's last turn
    int spinSteps;     // ticks that change the delay before the final turn
    int finalDelay;    // of the final turn
    int easeRange;     // of the frame-by-frame rest
    int step = 0;
    int final = 0;
    int target = 0;
  };

  void SpinTick(SDial& dial);
  void OnDialStopped(SDial& dial);
  void ReTimer(int ms);
  void KillReTimer();
  void OnStartClick();
  void OnCountSelected(int index);
  bool DialsAtRest() const;

  SDial m_outer{nullptr, kOuterFrames - 1, kOuterSpinSteps, 70, 600};
  SDial m_inner{nullptr, kInnerFrames - 1, kInnerSpinSteps, 95, 450};
  int& m_nOuterTarget = m_outer.target;
  int& m_nInnerTarget = m_inner.target;
  WndCAnimateX* m_pDialCentre = nullptr;
  WndCAnimateX* m_pGlow = nullptr;
  WndCAnimateX* m_pFlash = nullptr;
  XWindow* m_pCountText = nullptr;
  XListBox* m_pCountList = nullptr;
  XWindow* m_pStartButton = nullptr;
  int m_nCountIndex = 0;
  int m_nPetModel = 0;
};
