// The world map (window 174): the picture of one map with its markers, a drop-down list
// of maps, the whole-world picture, and the ways to the family, power and big-world maps.
#pragma once

#include "core/EventWnd.h"
#include "maps/MapWndSteps.h"
#include "maps/WorldMapLayers.h"
#include "platform/orlith/TimeAxis.h"

class CImageListBox;
class CButtonEx;
class WndCAnimateX;

class CWorldMapWnd : public CEventMainWnd, public IActionListener, public ITimerCallback {
 public:
  enum : int {
    WE_WORLDMAP_4 = 4,    // p1: an SMapIconRecord to add
    WE_WORLDMAP_5 = 5,    // p1: an SMapIconRecord whose id goes
    WE_WORLDMAP_10 = 10,  // clan positions: data, size
    WE_WORLDMAP_15 = 15,  // to the top, then as 16
    WE_WORLDMAP_16 = 16,  // the whole-world view
  };
  enum : int { UI_WORLDMAP_6 = 6 };  // fired: the map coordinates clicked
  enum : int {
    CHILD_PICTURE = 0,
    CHILD_CAPTION = 1,
    CHILD_WORLD_TOGGLE = 2,
    CHILD_DROPDOWN = 3,
    CHILD_CLOSE = 4,
    CHILD_CAPTION2 = 5,
    CHILD_FAMILY = 9,
    CHILD_POWER = 10,
    CHILD_BIGWORLD = 11,
  };
  static constexpr int kTeamRequestSize = 262;
  static constexpr int kMaxRequestIds = 64;
  static constexpr int kTeamAnswerSize = 136;

  CWorldMapWnd() = default;
  ~CWorldMapWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;
  void OnTimer(int timerId) override;

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL LoadAllImage() override { return TRUE; }
  void ReleaseAllImage() override {}
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnPaint(ICanvas* canvas) override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnEscape() override;
  virtual bool LoadSrcWorldMap(IResObject* res);

  int GetCurMap() const { return m_nCurMap; }
  int IsWorldView() const { return m_bWorldView; }
  CWorldMapIconLayer& IconLayer() { return m_icons; }
  CWorldMapPosLayer& PosLayer() { return m_positions; }

 private:
  void OnShown();
  void OnHidden();
  void AddTeamatePosListener();
  void RemoveTeamatePosListener();
  void ShowCurrentMap();
  void SelectMap(int mapId, IBitmap* caption);
  void SetMapPicture(int mapId);
  void UpdatePositions();
  void SendTeamRequest(const u32* ids, int count);
  void ShowWorldView();
  bool MapPointUnderMouse(POINT pt, POINT* out);

  void OnWorldViewClicked();
  void OnDropDownClicked();
  void OnCloseClicked();
  void OnFamilyMapClicked();
  void OnPowerMapClicked();
  void OnBigWorldClicked();

  int m_bWorldView = 0;
  const void* m_pPosSource = nullptr;
  bool m_bPosListening = false;  // the host took the registration and it was not removed since
  CWorldMapPosLayer m_positions;
  CWorldMapIconLayer m_icons;
  CFamilyMapGuard m_familyGuard{0};  // timer 0
  XWindow* m_pPicture = nullptr;
  XWindow* m_pCaption = nullptr;
  XWindow* m_pCaption2 = nullptr;
  CButtonEx* m_pDropDown = nullptr;
  XWindow* m_pBigWorld = nullptr;
  WndCAnimateX* m_pAnimate = nullptr;
  CImageListBox* m_pList = nullptr;
  IBitmap* m_pWorldImage = nullptr;
  IBitmap* m_pMapImage = nullptr;
  int m_nCurMap = -1;
};
