// What the map windows do alike: their whole-world picture, their black background,
// opening one map window while the others go, and the family-map button's guard.
#pragma once

#include <initializer_list>

#include "contract/GameHost.h"

class XWindow;
class CHostRegistrations;
struct IResObject;

// The picture named by the layout's "SrcWorldMap", or null.
IBitmap* LoadSrcWorldImage(IResObject* res);
// Black where a window without a picture of its own is drawn.
void FillBlackWithoutBitmap(XWindow* wnd, ICanvas* canvas);
// Makes and shows wndId, then hides the windows of toHide.
void OpenMapWnd(int wndId, std::initializer_list<int> toHide);
// The world map, the others hidden.
void OpenWorldMap();
// The power map, the others hidden; it is told to redraw from the records it has.
void OpenPowerMap();

// The family-map button of the world, power and big-world maps: while one request is
// on its way (3000 ms) another click is refused with a system message.
class CFamilyMapGuard {
 public:
  // msgSize: the buffer size the waiting message is posted with; 0 for the text's own.
  explicit CFamilyMapGuard(int timerId, int msgSize = 0) : m_timerId(timerId), m_msgSize(msgSize) {}

  // Sends the request, makes window 236 (it shows itself on the answer) and hides the
  // other maps; owner's timer frees the button again.
  void Click(ITimerCallback* owner, CHostRegistrations& registrations);
  // True when timerId was the guard's: the button is free again.
  bool OnTimer(ITimerCallback* owner, CHostRegistrations& registrations, int timerId);
  bool IsBusy() const { return m_bBusy; }

 private:
  int m_timerId;
  int m_msgSize;
  bool m_bBusy = false;
};
