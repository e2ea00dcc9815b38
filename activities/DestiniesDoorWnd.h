// Window 1000014, the destiny door: four closed doors of one material; the player
// knocks on one, the server opens all four and the chosen one glows; two seconds later
// the player goes on by hand, or at once when the box for going on is ticked. A table
// beside the doors lists every prize doors of the material can hold.
#pragma once

#include "activities/DestiniesDoor.h"
#include "core/EventWnd.h"

class CLinkTextItem;
class XCheckBox;

class CDestiniesDoorWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res. Door i has seven
  // controls from kDoorFirst[i]: the prize cell, its name, the glow, the opening, the
  // button, the idle loop, the shuffle.
  enum : int { CHILD_CLOSE = 0, CHILD_CONTINUE = 34, CHILD_AUTO = 35, CHILD_TITLE = 37, CHILD_LINKS = 40 };
  static constexpr int kDoorFirst[4] = {6, 13, 20, 27};
  enum : int { DOOR_CELL = 0, DOOR_NAME = 1, DOOR_HILITE = 2, DOOR_OPEN = 3, DOOR_BUTTON = 4, DOOR_IDLE = 5,
               DOOR_SHUFFLE = 6 };
  enum : int { WE_DESTINIESDOOR_100 = 100, WE_DESTINIESDOOR_101 = 101, WE_DESTINIESDOOR_102 = 102 };
  enum : int { TIMER_CONTINUE = 0 };
  static constexpr int kContinueMs = 2000;
  static constexpr int kDoorsSize = 36;  // chosen door, then four {item, count}

  ~CDestiniesDoorWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL OnKeyUp(uint32_t key, uint32_t flags) override;

  CDestiniesDoor& GetDoor(int i) { return m_doors[i]; }
  CDoorItemViewTable& GetTable() { return m_table; }

 private:
  void OnNewDoors(int kind);
  void OnDoorsOpen(const u8* data);
  void StartTimer();
  void StopTimer();
  void OnContinue();
  void OnAutoCheck(int state);
  void OnOpenLink(const char* link);
  void OnClose();

  XWindow* m_pCloseButton = nullptr;
  XWindow* m_pContinueButton = nullptr;
  XCheckBox* m_pAutoCheck = nullptr;
  XWindow* m_pTitleText = nullptr;
  CLinkTextItem* m_pLinkList = nullptr;
  CDestiniesDoor m_doors[4];
  CDoorItemViewTable m_table;
};
