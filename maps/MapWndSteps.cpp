/*
 * Gives the map windows their common steps, so that opening one map hides the others. The two
 * plain openers go through OpenMapWnd, while the family map goes through CFamilyMapGuard, which
 * sends a request and makes the window without showing it. The guard's owner must pass its timer
 * ticks to OnTimer, or the button stays busy.
 */
#include "maps/MapWndSteps.h"

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "maps/FamilyMapRequest.h"
#include "maps/PowerMapWnd.h"

namespace {

constexpr int kFamilyGuardMs = 3000;

}  // namespace

IBitmap* LoadSrcWorldImage(IResObject* res) {
  const char* path = res ? res->GetPropertyString("SrcWorldMap") : nullptr;
  return path && *path ? CImageLoader::GetInstance()->LoadImageA(path) : nullptr;
}

void FillBlackWithoutBitmap(XWindow* wnd, ICanvas* canvas) {
  if (!canvas || wnd->GetBitmap()) return;
  RECT r;
  wnd->GetWindowRect(&r);
  canvas->FillRect(r, RGB565(0, 0, 0), 0, 256);
}

void OpenMapWnd(int wndId, std::initializer_list<int> toHide) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->CreateWnd(wndId);
  vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
  for (int id : toHide) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

void OpenWorldMap() { OpenMapWnd(WND_WORLDMAP, {WND_FAMILYMAP, WND_POWERMAP, WND_BIGWORLDMAP}); }

void OpenPowerMap() {
  OpenMapWnd(WND_POWERMAP, {WND_FAMILYMAP, WND_WORLDMAP, WND_BIGWORLDMAP});
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_POWERMAP, CPowerMapWnd::WE_POWERMAP_18, 0, 0);
}

void CFamilyMapGuard::Click(ITimerCallback* owner, CHostRegistrations& registrations) {
  if (m_bBusy) {
    static const char kWaiting[] = "正在读取地图数据，请稍候";
    ShowSystemMsg(kWaiting, m_msgSize > 0 ? m_msgSize : int(sizeof kWaiting));
    return;
  }
  SendFamilyMapRequest(0);
  // The other maps are hidden at once, before the answer; window 236 is only made here, so that it
  // exists when the answer comes.
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_FAMILYMAP);
    for (int id : {WND_WORLDMAP, WND_POWERMAP, WND_BIGWORLDMAP}) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
  }
  m_bBusy = true;
  registrations.SetTimer(owner, m_timerId, kFamilyGuardMs, "CWorldMapWnd::OnFamilyMapClicked-世界地图家族按钮");
}

bool CFamilyMapGuard::OnTimer(ITimerCallback* owner, CHostRegistrations& registrations, int timerId) {
  // Another timer's id is left to the owner. The guard's own timer kills itself on its first tick,
  // so it runs once per accepted click.
  if (timerId != m_timerId) return false;
  m_bBusy = false;
  registrations.KillTimer(owner, m_timerId);
  return true;
}
