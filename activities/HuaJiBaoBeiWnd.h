// Window 394, the valentine prize show: the server's list of up to 30 prizes is shown
// one every 150 ms in one cell, each name in its own colour, while a bar fills over
// the same time; after the last prize the award is asked for, and 600 ms after the bar
// is full the window hides itself.
#pragma once

#include "core/EventWnd.h"

class CProcessBarEx;
class CViewBoxButton;

struct SPrizeEntry {
  u32 itemId;
  uint16_t colour;  // 5-6-5
};

class CHuaJiBaoBeiWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_NAME = 1, CHILD_SHOWING = 2, CHILD_DONE = 3 };
  enum : int { WE_HUAJIBAOBEI_100 = 100 };
  enum : int { TIMER_BAR = 0, TIMER_CLOSE = 1, TIMER_PRIZE = 2 };
  static constexpr int kMaxPrizes = 30;
  static constexpr int kPrizeMs = 150;
  static constexpr int kCloseMs = 600;

  CHuaJiBaoBeiWnd();
  ~CHuaJiBaoBeiWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  virtual void Finish();

  int GetCount() const { return m_nCount; }
  int GetStep() const { return m_nStep; }
  const SPrizeEntry& GetPrize(int i) const { return m_prizes[i]; }
  // 0x00RRGGBB as 5-6-5.
  static uint16_t PackColour(u32 rgb);

 private:
  bool TakeList(const u8* data, int size);
  void Start();
  void ShowBar(int durationMs);
  void ShowNextPrize();
  void ShowPrize(int i);
  void StepBar();
  void KillTimers();

  XWindow* m_pShowingText = nullptr;
  XWindow* m_pDoneText = nullptr;
  CProcessBarEx* m_pBar = nullptr;
  XWindow* m_pNameText = nullptr;
  CViewBoxButton* m_pItemBox = nullptr;
  int m_nStep = 0;
  int m_nCount = 0;
  SPrizeEntry m_prizes[kMaxPrizes];
};
