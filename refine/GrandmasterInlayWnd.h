// The grandmaster inlay window (283) and the fee inlay windows (288, 1000024): the
// inlay window over other work skills. The grandmaster one asks for an item first; the
// fee ones show the fee, route the extract answer through their own events and close
// when the player walks away.
#pragma once

#include "refine/InlayWnd.h"

class C8L_InlayWnd2 final : public CInlayWnd {
 public:
  static constexpr int kRequiredItem = 30114;

  void OnInsert() override;
  void ShowLevel() override;
  int GetWorkSkillID() override { return 31; }
  void OnExtract() override;
  void SetTitle(const void* info) override;

 private:
  friend class C8LInlayExtractConfirm;
  void OnExtractResult(int result);
};

// The extract answer of window 283, which it owns.
class C8LInlayExtractConfirm final : public CAnswer {
 public:
  explicit C8LInlayExtractConfirm(C8L_InlayWnd2* wnd) : m_pWnd(wnd) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  C8L_InlayWnd2* m_pWnd;
};

class C8L_InlayFeeWnd : public CInlayWnd, public ITimerCallback {
 public:
  enum : int { CHILD_GOLD = 11, CHILD_SILVER = 12, CHILD_COPPER = 13 };
  enum : int { EVENT_EXTRACT_YES = 1, EVENT_EXTRACT_NO = 2 };
  static constexpr int kWalkTimer = 0;
  static constexpr int kWalkMs = 500;
  static constexpr long long kWalkLimit = 10000;

  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  void OnExtract() override;

 private:
  SHostPos m_opened = {0, 0};
};

class C8L_InlayWnd final : public C8L_InlayFeeWnd {
 public:
  int GetWorkSkillID() override { return 34; }
};

class C8L_InlayWnd3 final : public C8L_InlayFeeWnd {
 public:
  int GetWorkSkillID() override { return 69; }
};

// The extract answer of windows 288 and 1000024: it holds the window's id, and the
// window turns the answer into its own event 1 (yes) or 2 (no).
class C8LInlayExtractEventConfirm final : public CAnswer {
 public:
  explicit C8LInlayExtractEventConfirm(u32 wndId) : m_dwWndId(wndId) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  u32 m_dwWndId;
};
