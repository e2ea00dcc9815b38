// Window 1000054, the cross-server lottery paid with popularity, and its twin 1000035
// without a cost: one, three or five draws a press; the won prizes come up in an X of
// five cells, the pool in a ring of 34 around them. The draw buttons rest a second.
#pragma once

#include <array>

#include "activities/LotteryPackage.h"
#include "activities/LotteryViewBoxMgr.h"
#include "core/EventWnd.h"

class WndCAnimateX;

class CNewCrossWarLotteryWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_CLOSE = 0, CHILD_DRAW_ONE = 2, CHILD_DRAW_THREE = 3, CHILD_DRAW_FIVE = 4, CHILD_COST = 5,
               CHILD_AVAILABLE = 6 };
  // 100: p1 the byte size of a list of u32, p2 the won item types. 101, 102: p2 points
  // to the cost of a draw, the popularity the player has.
  enum : int { EVENT_DRAWN = 100, EVENT_COST = 101, EVENT_AVAILABLE = 102 };
  enum : int { TIMER_RE_ENABLE = 0 };
  static constexpr int kPrizeCells = 5;
  static constexpr int kRingCells = 34;
  static constexpr int kReEnableMs = 1000;

  // What tells the twins apart.
  struct SKind {
    int wndId;
    const char* drawCalls[3];
    const char* timerName;
    bool costTexts;  // events 101 and 102, children 5 and 6
    int markerPosition;  // of the layout child the markers are made from, their first id
  };
  static const SKind kCrossWar;
  static const SKind kDianShi;

  CNewCrossWarLotteryWnd() : CNewCrossWarLotteryWnd(kCrossWar) {}
  ~CNewCrossWarLotteryWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  // The offset of prize cell i (and its marker) from the centre of the X.
  static POINT PrizeOffset(int i);

  CLotteryViewBoxMgr& GetPrizeBoxes() { return m_prizeBoxes; }
  CItemViewBoxMgr& GetPoolBoxes() { return m_poolBoxes; }
  WndCAnimateX* GetDrawAnim() const { return m_pDrawAnim; }
  XWindow* GetMarker(int i) const { return i >= 0 && i < kPrizeCells ? m_markers[size_t(i)] : nullptr; }
  u32 GetPackageId() const { return m_package.GetPackageId(); }

 protected:
  explicit CNewCrossWarLotteryWnd(const SKind& kind);

 private:
  bool BuildCells(COrlithHelper* helper, IResObject* res);
  bool BuildMarkers(COrlithHelper* helper, IResObject* res);
  void OnDraw(int button);
  void ReTimer(int ms);
  void KillReTimer();
  void EnableDrawButtons(bool on);
  void PlayDrawAnim();
  void OnClose();

  const SKind& m_kind;
  CItemViewBoxMgr m_poolBoxes;
  CLotteryViewBoxMgr m_prizeBoxes;
  WndCAnimateX* m_pDrawAnim = nullptr;
  std::array<XWindow*, kPrizeCells> m_markers = {};
  std::array<XWindow*, 3> m_drawButtons = {};
  XWindow* m_pCostText = nullptr;
  XWindow* m_pAvailText = nullptr;
  CLotteryPackage m_package;
};

class CDianShiChengJinWnd : public CNewCrossWarLotteryWnd {
 public:
  CDianShiChengJinWnd() : CNewCrossWarLotteryWnd(kDianShi) {}
};
