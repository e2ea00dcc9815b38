// The main window (90): the bar along the bottom of the game screen with the main
// shortcut bar (three pages of ten cells), the command buttons, the PK and movement
// modes, the experience and advanced bars. Its layout is built in MainWndLayout.cpp,
// its buttons and keys in MainWndButtons.cpp.
#pragma once

#include <memory>

#include "controls/MainWndViewBoxMgr.h"
#include "core/EventWnd.h"

class CButtonEx;
class CProcessBarEx;
class CViewBoxButtonBase;
class XToolTip;

class CMainWnd : public CEventMainWnd, public IUpdateListener, public IActionListener, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int {
    CHILD_BAG = 0,
    CHILD_SKILL = 1,
    CHILD_BLOODLINE_AWAKE = 2,
    CHILD_BUTTON3 = 3,
    CHILD_MAP = 4,
    CHILD_BUTTON5 = 5,
    CHILD_BATTLE_TEAM = 6,
    CHILD_SYSTEM_MENU = 7,
    CHILD_PK_MODE = 8,
    CHILD_MOVE_MODE = 9,
    CHILD_NEXT_PAGE = 10,
    CHILD_PREV_PAGE = 11,
    CHILD_12 = 12,
    CHILD_EXP_BAR = 13,
    CHILD_PET = 34,
    CHILD_ADV_BAR = 35,
    CHILD_MARK = 42,
    CHILD_MOUNT = 47,
  };
  static constexpr int kPages = 3;
  static constexpr int kColumns = 10;
  static constexpr int kHighlights = 12;
  static constexpr int kHighlightIds[kHighlights] = {26, 27, 28, 29, 30, 31, 32, 41, 43, 44, 45, 46};
  static void ResetPkModelMade();  // a new module start

  enum : int {
    EVENT_CELL_QUERY = 0,  // p1 int* column in, 0 use the skill / 1 done out; p2 int* the skill
    EVENT_SAVE = 3,
    EVENT_LOAD = 4,
    EVENT_PK_MODE = 6,  // p1 the mode the game reports
    EVENT_SHOW_HIGHLIGHT = 7,
    EVENT_HIDE_HIGHLIGHT = 8,
    EVENT_GET_PAGE0 = 10,  // p1 SShortCutSlot[10] out
    EVENT_SET_PAGE = 11,
    EVENT_REMOVE_FLAGGED = 12,
    EVENT_REFRESH_ADV_BAR = 13,
    EVENT_CULTIVATION = 14,
    EVENT_CLEAR_SKILLS = 15,
    EVENT_CLEAR_MARK_OF = 16,
    EVENT_RESET_COOLDOWNS = 30,
    EVENT_ACTOR_CREATED = 1000,
    EVENT_ACTOR_RESELECT = 1001,
    EVENT_RESET_COOLDOWNS2 = 10000,
    EVENT_PET = 10001,
    EVENT_SWITCH_COOLDOWN = 10002,  // p1 int[3] skill, group, mode; p2 12
  };
  // What window 90 fires for the game client.
  enum : int { UI_MAIN_5 = 5, UI_MAIN_9 = 9 };
  // The movement modes of the movement button's tag1.
  enum : int { MOVE_WALK = 0, MOVE_RUN = 1, MOVE_REST = 2 };

  CMainWnd();
  ~CMainWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnAction(IAction* msg) override;
  void OnTimer(int timerId) override;

  void SetVisible(BOOL visible) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override { return XMainWnd::OnMouseMove(flags, keys, pt); }
  BOOL OnAccelKey(uint32_t key, uint32_t modifier) override;
  void OnMouseEnter() override {}
  void OnMouseExit() override {}

  void SaveShortCut();
  void LoadShortCut();
  void RegisterAccelKeys();
  void UnregisterAccelKeys();
  void SetPkModeImage(int mode);
  void SetMoveModeImage(int mode);

  CMainWndViewBoxMgr* GetMgr() const { return m_pMgr.get(); }
  CViewBoxButtonBase* GetCell(int page, int column) const { return m_cells[page][column]; }
  XWindow* GetHighlight(int k) const { return k >= 0 && k < kHighlights ? m_highlights[k] : nullptr; }

 private:
  // ---- layout (MainWndLayout.cpp) ----
  int Create800x600Layout(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int Create1024x768Layout(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  struct SLayoutGeometry;
  int CreateLayout(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, const SLayoutGeometry& g);
  bool CreateChild(COrlithHelper* helper, IResObject* child, int i, const SLayoutGeometry& g);
  bool CreateCells(COrlithHelper* helper, IResObject* child, int i, const SLayoutGeometry& g);
  bool FindChildren();
  void ConnectChildren();
  bool PrepareMark();
  void LoadBackground();

  // ---- events and messages (MainWnd.cpp) ----
  void CellQuery(int* column, int* id);
  void ShowHighlight(int k, bool show);
  void OnShown();
  void OnHidden();
  void OnPlayerBorn(IAction* msg);
  void RefreshBars(IGameData* data);
  void RefreshAdvancedBar();
  void ClearSkills();
  void RegBorn();
  void UnRegBorn();
  void RegVIPAutoPetEatHappyness();
  void UnRegVIPAutoPetEatHappyness();
  void RegActorUpdate();
  void UnRegActorUpdate();
  void RegPackageUpdate();
  void UnRegPackageUpdate();
  void AttachCellObservers();
  void DetachCellObservers();

  // ---- buttons, keys and tips (MainWndButtons.cpp) ----
  // The highlight of the list shown first fires UI_MAIN_9 with its index; true then.
  bool RedirectToGuide(std::initializer_list<int> highlights);
  void OnBagClicked();
  void OnSkillClicked();
  void OnBloodLineAwakeClicked();
  void OnButton3Clicked();
  void OnMapClicked();
  void OnButton5Clicked();
  void OnBattleTeamClicked();
  void OnSystemMenuClicked();
  void OnMountClicked();
  void OnPetClicked();
  void OnPkModeClicked();
  void OnMoveModeClicked();
  void OnNextPage();
  void OnPrevPage();
  void OnPkButtonEnter(XWindow* sender, u32 button, u32 keys, void* point);
  void OnPkButtonExit(XWindow* sender, u32 button, u32 keys, void* point);
  void OnPkButtonDown(XWindow* sender, u32 button, u32 keys, void* point);
  void OnMoveButtonEnter(XWindow* sender, u32 button, u32 keys, void* point);
  void OnMoveButtonExit(XWindow* sender, u32 button, u32 keys, void* point);
  void OnExpBarMove(XWindow* sender, u32 button, u32 keys, void* point);
  void OnExpBarExit(XWindow* sender, u32 button, u32 keys, void* point);
  void OnAdvBarMove(XWindow* sender, u32 button, u32 keys, void* point);
  void OnAdvBarExit(XWindow* sender, u32 button, u32 keys, void* point);
  void ShowPkModeTip();
  void ShowMoveModeTip();
  XToolTip* SetSysTipText(const char* text);
  void HideSysTip();
  void ShowPageTip();
  void UseCellByKey(int column);
  void UseExtraCellByKey(int cell);
  void OnBattleTeamKey();

  CViewBoxButtonBase* m_cells[kPages][kColumns] = {};
  XWindow* m_highlights[kHighlights] = {};
  CButtonEx* m_commands[8] = {};  // children 0, 1, 2, 3, 4, 5, 7, 6
  CButtonEx* m_pPkButton = nullptr;
  CButtonEx* m_pMoveButton = nullptr;  // its tag1 is the movement mode
  CButtonEx* m_pNextPage = nullptr;
  CButtonEx* m_pPrevPage = nullptr;
  CButtonEx* m_pMountButton = nullptr;
  CButtonEx* m_pPetButton = nullptr;
  XWindow* m_pChild12 = nullptr;
  CProcessBarEx* m_pExpBar = nullptr;
  CProcessBarEx* m_pAdvBar = nullptr;
  std::unique_ptr<CMainWndViewBoxMgr> m_pMgr;
  const void* m_pActorSource = nullptr;  // the actor update's, while registered
  IItemContainer* m_pBag = nullptr;  // the bag listener's, while registered
  bool m_bLoaded = false;  // the bar holds what the store gave it
  u8 m_bShownOnce = 0;
  u32 m_lastMountPress = 0;
};
