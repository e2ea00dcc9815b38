#include "controls/StateIconBitmap.h"

#include <map>

#include "controls/LayoutProps.h"
#include "core/HostPtr.h"

namespace {

// Icon resources by icon id, shared by every state icon for the whole run; a miss
// is remembered too. The module's release gives the resources back while the host
// is there; at exit only the pointers go.
std::map<int, IResource*>& IconResources() {
  static std::map<int, IResource*> icons;
  return icons;
}

}  // namespace

void XStateIconBitmap::ReleaseIcons() {
  for (auto& [id, resource] : IconResources())
    if (resource) resource->Release();
  IconResources().clear();
}

XStateIconBitmap::~XStateIconBitmap() {
  if (ITimerService* timers = Timers()) {
    timers->KillTimer(TIMER_WAIT, this);
    timers->KillTimer(TIMER_FLASH, this);
  }
  if (m_pBitmap != m_pLayoutPicture) m_pBitmap = nullptr;  // an icon is the resource's
}

int XStateIconBitmap::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  m_pLayoutPicture = GetBitmap();
  return 1;
}

void XStateIconBitmap::Show(IBitmap* icon) {
  // Not SetBitmap: that would give the resource's image to the image loader. The
  // layout's picture is the loader's, and goes once something else is shown.
  if (m_pBitmap && m_pBitmap == m_pLayoutPicture) {
    CImageLoader::GetInstance()->FreeImage(m_pLayoutPicture);
    m_pLayoutPicture = nullptr;
  }
  m_pBitmap = icon;
  InvalidRect(nullptr);
}

void XStateIconBitmap::SetState(int iconId, int stateId) {
  auto& icons = IconResources();
  auto it = icons.find(iconId);
  if (it == icons.end()) {
    IResource* made = nullptr;
    if (g_pGameHost && g_pGameHost->m_pResFactory) made = g_pGameHost->m_pResFactory->CreateResource(17, iconId, 4);
    it = icons.emplace(iconId, made).first;
  }
  if (it->second) {
    m_pIcon = it->second->GetImage();
    Show(m_pIcon);
  }
  m_nState = stateId;
}

void XStateIconBitmap::SetRemainTime(int ms) {
  ITimerService* timers = Timers();
  if (ms < 0 || !timers) return;
  if (ms > kFlashFromMs)
    timers->SetTimer(TIMER_WAIT, this, ms - kFlashFromMs, "XStateIconBitmap::SetRemainTime > 3000");
  else
    timers->SetTimer(TIMER_FLASH, this, kFlashPeriodMs, "XStateIconBitmap::SetRemainTime < 3000");
}

void XStateIconBitmap::OnTimer(int timerId) {
  ITimerService* timers = Timers();
  if (timerId == TIMER_WAIT) {
    if (timers) {
      timers->KillTimer(TIMER_WAIT, this);
      timers->SetTimer(TIMER_FLASH, this, kFlashPeriodMs, "XStateIconBitmap::SetRemainTime < 3000");
    }
    return;
  }
  Show(m_pBitmap ? nullptr : m_pIcon);
}

void XStateIconBitmap::Clear() {
  m_nState = -1;
  if (ITimerService* timers = Timers()) {
    timers->KillTimer(TIMER_WAIT, this);
    timers->KillTimer(TIMER_FLASH, this);
  }
  Show(nullptr);
  m_pIcon = nullptr;
}
