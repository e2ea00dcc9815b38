/*
 * Adds a state key whose handler puts a window on the desktop; that window then writes its events
 * to the host's trace.
 */
#include "platform/host/StandInDesktopWnds.h"

#include <cstdio>

#include "contract/GameHost.h"
#include "platform/host/StateArgs.h"
#include "platform/orlith/XDesktop.h"

namespace {

class CClientPlacedWnd final : public XMainWnd, public IEventListener {
 public:
  explicit CClientPlacedWnd(CTrace* trace) : m_pTrace(trace) {}
  int OnEvent(int eventId, int p1, int p2) override {
    // Four ints of at most 11 characters, the spaces and "hidden" need 55 bytes with the
    // terminator, so nothing is cut.
    char text[96];
    snprintf(text, sizeof text, "%d %d %d %d %s", GetID(), eventId, p1, p2, IsVisible() ? "shown" : "hidden");
    m_pTrace->Add("hostwnd", text);
    return 1;
  }

 private:
  CTrace* m_pTrace;
};

}  // namespace

void RegisterDesktopWindowKeys(CStandInHost* host) {
  host->AddStateKey("hostwnd", With([host](Args& a) {
    int id = 0, visible = 0;
    XDesktop* desktop = XDesktop::GetInstance();
    // Fails before anything is created if the ID is already taken; without "visible" the window
    // starts hidden.
    if (!WordInt(a, 0, &id) || !OptInt(a, "visible", &visible) || !desktop || desktop->FindWindowByID(id)) return false;
    // The window keeps a pointer into the host, so the host must outlive its events.
    auto* w = new CClientPlacedWnd(&host->m_trace);
    w->SetID(id);
    w->SetWindowPos({300, 200, 500, 360});
    w->SetVisible(visible != 0);
    desktop->AddWindow(w);
    return true;
  }));
}
