// The big-world map (window 1000100): the nine states of the world as buttons showing
// their city levels, an animation over each state at war, and a tooltip with its
// battles. The host hands it the states as event 100; the window only asks the server
// for them, at most once in five minutes.
#pragma once

#include "core/EventWnd.h"
#include "maps/MapWndSteps.h"

class WndCAnimateX;
class XButton;

#pragma pack(push, 1)
struct SBigWorldState {
  i32 key;  // a state number 0..9 for the state to be drawn and hovered
  i32 cityLevel;
  i32 reserved;
  i32 opponent;  // the state fought, 1..9; 0 at peace
  i32 battles[8];  // states fought; entries outside 1..9 are none
};
#pragma pack(pop)
static_assert(sizeof(SBigWorldState) == 48);

constexpr int kBigWorldStateCount = 9;

// The states' names by number; 0 is none.
extern const char* const g_BigWorldStateNames[kBigWorldStateCount + 1];

class CBigWorldMapWnd : public CEventMainWnd, public ITimerCallback {
 public:
  enum : int { WE_BIGWORLDMAP_100 = 100 };  // p1 size (432), p2 nine SBigWorldState
  enum : int { CHILD_CLOSE = 3, CHILD_WORLDMAP = 7, CHILD_FAMILYMAP = 8, CHILD_POWERMAP = 9, CHILD_WHOLE_WORLD = 19 };
  enum : int { ID_FIRST_STATE = 10 };  // state j is child 9 + j
  static constexpr int kRequestIntervalMs = 300000;

  CBigWorldMapWnd() = default;
  ~CBigWorldMapWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnEscape() override { Close(); }

  const SBigWorldState& State(int j) const { return m_states[j]; }
  WndCAnimateX* Animation(int j) const { return m_pAnims[j]; }

 private:
  bool MakeAnimations(COrlithHelper* helper, IResObject* res, int id);
  void RefreshStates();
  void PlayStateAnim(int j);
  int UpdateHoverTip(POINT pt);
  bool CheckRequestInterval();
  void OnShown();
  void OnHidden();

  void Close();
  void OnBigMapClicked();

  SBigWorldState m_states[kBigWorldStateCount + 1] = {};  // 1..9
  XButton* m_pStates[kBigWorldStateCount + 1] = {};
  WndCAnimateX* m_pAnims[kBigWorldStateCount + 1] = {};  // 0 over the whole-world button
  u32 m_lastRequest = 0;  // GetTickCount of the last script call, 0 = none yet
  CFamilyMapGuard m_familyGuard{1, 40};  // timer 1; its waiting message in a 40-byte buffer
};
