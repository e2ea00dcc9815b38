// Window 1000013, the archery hunt: fifteen treasures on five spinning reels. Start
// spins them, shoot (or Space) fires; the server says what the arrows hit and how
// they fly (one arrow, a piercing one, five), and the reels stop with the hit
// treasures on the arrows' rows. An effect the server announces holds the next shot
// for two seconds.
#pragma once

#include <array>
#include <ctime>
#include <map>
#include <vector>

#include "activities/HuntActViewBoxMgr.h"
#include "activities/LotteryPackage.h"
#include "core/EventWnd.h"

class WndCAnimateX;

class CHuntActWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res. The arrow lines are
  // made from layout child 11.
  enum : int { CHILD_CLOSE = 0, CHILD_BANNER = 2, CHILD_HINT = 4, CHILD_SHOOT = 5, CHILD_FIRST_TITLE = 7,
               CHILD_LINES = 11, CHILD_START = 12 };
  // p1 the byte size of a list of u32, p2 the list. 100: the effect kind, then the
  // shot's treasures. 101: the mode, then the hit treasures numbered 1..15 (0 none).
  enum : int { EVENT_SHOT = 100, EVENT_RESULT = 101 };
  enum : int { TIMER_SETTLE = 0 };
  enum : int { MODE_ONE = 0, MODE_PIERCE = 1, MODE_FIVE = 2 };
  static constexpr int kLines = 5;
  static constexpr int kMiddleLine = 2;
  static constexpr int kSettleMs = 200;
  static constexpr time_t kShotGuardSeconds = 2;

  CHuntActWnd();
  ~CHuntActWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL OnKeyUp(uint32_t key, uint32_t flags) override;
  // Escape closes through OnKeyUp, so that the package is let go as well.
  BOOL CanEscape() override { return FALSE; }

  CHuntActViewBoxMgr& GetReelBoxes() { return m_reelBoxes; }
  WndCAnimateX* GetLine(int i) const { return i >= 0 && i < kLines ? m_lines[size_t(i)] : nullptr; }
  WndCAnimateX* GetCellAnim(int cell) const;
  WndCAnimateX* GetBanner() const { return m_pBanner; }
  const std::array<int, kLines>& GetRowOrder() const { return m_rowOrder; }
  const std::array<u32, kLines>& GetWins() const { return m_wins; }
  int IsSpinning() const { return m_bSpinning; }
  u32 GetPackageId() const { return m_package.GetPackageId(); }
  // The pack an animation was last given ("" before any).
  const char* PackOf(const WndCAnimateX* anim) const;

 private:
  bool BuildCells(COrlithHelper* helper, IResObject* res, int position);
  bool BuildLines(COrlithHelper* helper, IResObject* res);
  void PlayAnim(WndCAnimateX* anim, const char* pack, int last, int mode);
  void StopLineAnims();
  void StopCellAnims();
  void SetEffectTexts(u32 kind);
  void PlayBanner(u32 kind);
  void PlayBannerOnce();
  void PlayShotLines();
  void PlayHitArrow(WndCAnimateX* line, u32 win);
  void SettleReels();
  void VacatePath(int cell);
  void StartSettleTimer();
  void StopSettleTimer();
  void OnShotEnd();
  void OnChangeLottery();
  void OnTakeLottery();
  void OnClose();

  XWindow* m_pShootButton = nullptr;
  XWindow* m_pStartButton = nullptr;
  XWindow* m_pHintText = nullptr;
  std::array<XWindow*, 4> m_titleChars = {};
  WndCAnimateX* m_pBanner = nullptr;
  std::array<WndCAnimateX*, kLines> m_lines = {};
  std::vector<WndCAnimateX*> m_cellAnims;  // children of the window, in cell order
  std::array<u32, kLines> m_wins = {};
  std::array<int, kLines> m_rowOrder = {};
  CHuntActViewBoxMgr m_reelBoxes;
  u32 m_dwMode = 0;
  time_t m_effectStart = 0;
  int m_bSpinning = 1;
  ITTFont* m_pTitleFont = nullptr;
  bool m_bBannerOnce = false;  // the banner's one-shot goes back to its loop when it ends
  std::map<const WndCAnimateX*, const char*> m_packs;
  CLotteryPackage m_package;
};
