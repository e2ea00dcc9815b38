// The frame round the minimap disc (window 60): the map-name and area labels, the
// buttons to other windows, the two modes of the minimap, and the Tab and M keys.
// The disc itself is the scene's: the mouse goes through to it there.
#pragma once

#include "core/EventWnd.h"

class WndCAnimateX;
class XButton;

class CMiniMapWnd : public CEventMainWnd, public IActionListener {
 public:
  enum : int {
    WE_MINIMAP_0 = 0,  // give the scene this window's rectangle
    WE_MINIMAP_1 = 1,  // p1: the map's name
    WE_MINIMAP_2 = 2,  // p1: the area kind's text
    WE_MINIMAP_3 = 3,  // light the teacher button
    WE_ACTORCREATED = 1000,
    WE_ACTORRESELECT = 1001,
  };
  enum : int {
    CHILD_WORLDMAP = 0,
    CHILD_MAPNAME = 1,
    CHILD_ZOOMIN = 2,
    CHILD_ZOOMOUT = 3,
    CHILD_AREA = 4,
    CHILD_SERVICE = 5,
    CHILD_RING = 6,
    CHILD_METASOUL = 7,
    CHILD_METASOUL_LIGHT = 8,
    CHILD_PASSPORT = 9,
    CHILD_TEACHER = 10,
    CHILD_TEACHER_LIGHT = 11,
    CHILD_WARFIELD = 12,
    CHILD_HELPER = 13,
    CHILD_AD = 14,
    CHILD_DAILY = 15,
    CHILD_PLUGIN = 16,
    CHILD_FOLD = 17,
    kChildCount = 18,
  };

  CMiniMapWnd() = default;
  ~CMiniMapWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnAccelKey(uint32_t key, uint32_t modifier) override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnPaint(ICanvas* canvas) override { XWindow::OnPaint(canvas); }
  void OnEraseBkgnd(ICanvas*) override {}

  int IsLarge() const { return m_bLarge; }
  // Whether a point of the screen lies on the map disc of the current mode.
  bool IsOnDisc(POINT pt) const;

 private:
  void ZoomIn() { ApplyMode(1); }
  void ZoomOut() { ApplyMode(0); }
  void ApplyMode(int large);
  // The frame's own rectangle: the children keep their places (the mode places its own).
  void SetFrameRect(const RECT& rect);
  void ToggleFold();
  void SetFoldImages(bool unfolded);
  void OnHoverWindow(XWindow* w);

  void OnWorldMapClicked();
  void OnPassportClicked();
  void OnTeacherClicked();
  void OnMetasoulClicked();
  void OnServiceClicked();
  void OnWarFieldClicked();
  void OnHelperClicked();
  void OnAdClicked();
  void OnDailyClicked();
  void OnPluginClicked();

  XWindow* m_children[kChildCount] = {};
  WndCAnimateX* m_pAnimate = nullptr;
  int m_bLarge = 0;
  HMODULE m_hAdDll = nullptr;
};
