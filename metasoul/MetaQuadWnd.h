// The player's metasoul panel (315), a page of the character frame (319): the twelve
// worn metasouls with their sums, the two trigram wheels the server's quadrant draw
// spins, the quadrant pictures and numbers it sends, and the talk dialog (1000017).
#pragma once

#include <memory>
#include <string>

#include "controls/ButtonEx.h"
#include "core/EventWnd.h"
#include "metasoul/MetasoulData.h"

class CEquipWndViewBoxMgr;
class IBitmap;
class WndCAnimateX;

// A quadrant button: its pictures are the panel's, so it loads and frees none itself.
class CQuadrantButton final : public CButtonEx {
 public:
  BOOL LoadAllImage() override { return TRUE; }
  void ReleaseAllImage() override {}
};

class CMetaQuadWnd final : public CTabPageWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int {
    CHILD_FULL_SET = 2,
    CHILD_WHEEL_B = 3,
    CHILD_WHEEL_A = 4,
    CHILD_DRAW_FIRST = 5,
    CHILD_QUADRANT_A = 10,
    CHILD_QUADRANT_B = 11,
    CHILD_CELL_FIRST = 12,
    CHILD_TOTAL_FIRST = 30,
    CHILD_COUNT = 35,
    CHILD_TEXT1 = 37,
    CHILD_TEXT2 = 38,
    CHILD_NUMBER_BASE = 50,  // key 1
    CHILD_TALK = 58,
    CHILD_EVOLVE = 59,
    CHILD_TAB_WINDOW = 60,
    CHILD_MARK_FIRST = 63,  // eight a group, martial first
  };
  enum : int {
    EVENT_CELLS = 0,
    EVENT_DRAG = 5,
    EVENT_SPIN = 101,
    EVENT_QUADRANT = 102,
    EVENT_MESSAGE = 103,
    EVENT_NUMBERS = 104,
    EVENT_DRAG_END = 600,
  };
  static constexpr int kCells = 12, kDraws = 4, kPictures = 8, kMarks = 8;
  static constexpr int kMessageTag = 262154;
  static constexpr int kFramesA = 32, kFramesB = 24;

  CMetaQuadWnd();
  ~CMetaQuadWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  void OnTabShow() override;

  const SMetasoulTotals& GetTotals() const { return m_totals; }
  int GetTargetA() const { return m_nTargetA; }
  int GetTargetB() const { return m_nTargetB; }
  const std::string& GetQuadrantText() const { return m_quadrantText; }

 private:
  int OnShown(bool shown);
  void RefreshTotals();
  void UpdateFullSet();
  void UpdateTrigramMarks(bool show);
  void StartSpin(int effect, int a, int b);
  void StepWheel(WndCAnimateX* wheel, int* step, int limit, int last, bool* creep);
  void OnWheelStopped(WndCAnimateX* wheel, int last, int target, bool* creep);
  void FinishSpin();
  void StopSpinTimer();
  void SetQuadrantInfo(int size, const u8* payload);
  void SetQuadrantPicture(CQuadrantButton* button, int value);
  void SetQuadrantNumbers(int size, const u8* payload);
  void OnQuadrantHover();

  std::unique_ptr<CEquipWndViewBoxMgr> m_pCells;
  WndCAnimateX* m_pFullSet = nullptr;
  CQuadrantButton* m_pQuadrants[2] = {};
  WndCAnimateX* m_pWheelB = nullptr;
  WndCAnimateX* m_pWheelA = nullptr;
  WndCAnimateX* m_pMarks[2][kMarks] = {};
  WndCAnimateX* m_pDraws[kDraws] = {};
  XWindow* m_pText1 = nullptr;
  XWindow* m_pText2 = nullptr;
  SMetasoulTotals m_totals;
  int m_nTargetA = 0;
  int m_nTargetB = 0;
  int m_nStepA = 0;
  int m_nStepB = 0;
  bool m_bCreepA = false;
  bool m_bCreepB = false;
  bool m_bSpinTimer = false;
  IBitmap* m_pPictures[kPictures] = {};
  std::string m_quadrantText;
};

class CMetaQuadTalkWnd final : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int { CHILD_CLOSE = 4, CHILD_ANSWER_FIRST = 5 };
  static constexpr int kAnswers = 4;

  ~CMetaQuadTalkWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 1; }

 private:
  void OnAnswer(CButtonEx* button);
};
