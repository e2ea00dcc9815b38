/*
 * Plays a strip of frames by drawing one slice of it at a time. Changes to the frame count, the
 * delay or the pause all end in UpdateTimer, which decides whether a timer should run; OnTimer
 * then advances the frame that OnEraseBkgnd cuts out of the strip.
 */
#include "platform/orlith/XAnimate.h"

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Paint.h"
#include "platform/orlith/XDesktop.h"

using namespace orlith;

static const int kTimerId = 1;

XAnimate::XAnimate() { m_type = WNDTYPE_ANIMATE; }

XAnimate::~XAnimate() {
  // The time axis calls back into this object, so the timer has to stop before the object goes.
  if (m_pTimer) m_pTimer->KillTimer(kTimerId, this);
  orlith::FreeImage(m_pFrames);
}

void XAnimate::ReadLayout(IResObject* res) {
  if (!res) return;
  SetFrameCount(res->GetPropertyInt("frame", m_frameCount));
  SetDelay(res->GetPropertyInt("delay", m_delay));
}

void XAnimate::SetFrameCount(int count) {
  m_frameCount = count < 1 ? 1 : count;
  if (m_curFrame >= m_frameCount) m_curFrame = 0;
  UpdateTimer();
}

void XAnimate::SetDelay(int ms) {
  m_delay = ms < 0 ? 0 : ms;
  UpdateTimer();
}

void XAnimate::Pause(BOOL pause) {
  m_bPaused = pause ? TRUE : FALSE;
  UpdateTimer();
}

void XAnimate::SetFrames(IBitmap* strip) {
  // FreeImage nulls the variable it is given, so the old strip is released through a local copy
  // and the new pointer survives.
  IBitmap* old = m_pFrames;
  m_pFrames = strip;
  orlith::FreeImage(old);
}

// The old timer is stopped on the axis that ran it, then a new one is started if needed, so each
// call restarts the interval. Without a desktop no timer starts until a later call finds one.
void XAnimate::UpdateTimer() {
  bool run = !m_bPaused && m_delay > 0 && m_frameCount > 1;
  if (m_pTimer) {
    m_pTimer->KillTimer(kTimerId, this);
    m_pTimer = nullptr;
  }
  XDesktop* desktop = GetDesktop();
  ITimeAxis* axis = desktop ? desktop->GetTimeAxis() : nullptr;
  if (run && axis && axis->SetTimer(kTimerId, this, m_delay, "XAnimate")) m_pTimer = axis;
}

// The count is kept at 1 or more by SetFrameCount, so the modulo cannot divide by zero.
void XAnimate::OnTimer(int) { m_curFrame = (m_curFrame + 1) % m_frameCount; }

BOOL XAnimate::LoadAllImage() {
  BOOL ok = XWindow::LoadAllImage();
  if (!m_pRes || !m_pRes->GetPropertyString("file")) return ok;
  SetFrames(LoadLayoutImage(m_pRes, "file"));
  // Without a frame count the strip holds square frames.
  if (m_pFrames && !m_pRes->HasProperty("frame")) {
    int w = m_pFrames->GetWidth(), h = m_pFrames->GetHeight();
    // A 128 by 32 strip counts as 4 frames; a 100 by 32 one does not divide evenly and leaves the
    // count alone.
    if (h > 0 && w >= h && w % h == 0) SetFrameCount(w / h);
  }
  return ok && m_pFrames;
}

void XAnimate::ReleaseAllImage() {
  orlith::FreeImage(m_pFrames);
  XWindow::ReleaseAllImage();
}

void XAnimate::OnEraseBkgnd(ICanvas* canvas) {
  XWindow::OnEraseBkgnd(canvas);
  if (!canvas || !m_pFrames) return;
  int width = m_pFrames->GetWidth() / m_frameCount;
  int shown = m_firstFrame + m_curFrame;
  RECT source{shown * width, 0, (shown + 1) * width, m_pFrames->GetHeight()};
  int flags = (m_alpha < 256 || m_pFrames->GetAlphaInfo()) ? BLIT_ALPHA : BLIT_COPY;
  canvas->DrawBitmap(m_rect.left, m_rect.top, m_pFrames, &source, flags | (m_bMask ? BLIT_MASK : 0), m_alpha);
}

const std::string& XAnimate::GetImagePath() const {
  return m_pFrames ? CImageLoader::GetInstance()->GetPath(m_pFrames) : XWindow::GetImagePath();
}
