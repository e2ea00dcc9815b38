// The mentorship panel (window 311): the player's achievement points, the mentorship
// switch the host keeps, and two tabs whose pages (the management window 314 and an
// empty page) show, hide and move with the panel.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "core/WndTabGroup.h"

class XButton;
class XCheckBox;
class IClickGate;

class CAchievementWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_CLOSE = 0, CHILD_TAB_MANAGE = 2, CHILD_TAB_EMPTY = 3, CHILD_POINTS = 4, CHILD_SWITCH = 5 };
  enum : int {
    EVENT_OPEN = 300,         // right before the minimap shows the panel: refresh
    EVENT_LISTEN_ACTOR = 301,  // the board was opened: follow the player's updates
    EVENT_STOP_ACTOR = 302,    // the board was closed
  };
  // What the board (window 312) is sent when the player's points change.
  enum : int { BOARD_EVENT_REFRESH = 402 };

  ~CAchievementWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void BringToTopLevel() override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  CWndTabGroup* GetTabGroup() const { return m_pTabGroup.get(); }
  XWindow* GetEmptyPage() const { return m_pEmptyPage; }

 private:
  void OnClose();
  void OnTab1();
  void OnTab2();
  void OnSwitchChanged(int state);

  void UpdateAchievement();
  void RegActorUpdate(const void* source);
  void UnregActorUpdate();

  XButton* m_pTabs[2] = {};
  XWindow* m_pPoints = nullptr;
  XCheckBox* m_pSwitch = nullptr;
  IClickGate* m_pGate = nullptr;
  std::unique_ptr<CWndTabGroup> m_pTabGroup;
  CWndRef m_manageWnd;
  XMainWnd* m_pEmptyPage = nullptr;  // ours, on the desktop
  const void* m_pActorSource = nullptr;
};
