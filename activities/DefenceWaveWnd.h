// Window 1000051: a defence event's attack wave and how many monsters escaped of how
// many allowed. It only shows itself; the host hides it.
#pragma once

#include "core/EventWnd.h"

class CDefenceWaveWnd : public CEventMainWnd {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_ESCAPE = 0, CHILD_WAVE = 1 };
  enum : int { WE_DEFENCEWAVE_201 = 201 };
  static constexpr int kWaveSize = 12;  // wave, escaped, allowed

  ~CDefenceWaveWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  XWindow* m_pEscapeText = nullptr;
  XWindow* m_pWaveText = nullptr;
};
