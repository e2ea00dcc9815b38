/*
 * Cuts a strip picture into frames by its proportions and draws them in turn. The timer only asks
 * the owner to repaint, so SetOwner must come before the first tick, or the tick kills the timer.
 * Any other repaint also moves the animation on.
 */
#include "items/DropItemAni.h"

#include <algorithm>

#include "core/HostPtr.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XWindow.h"

CDropItemAni::~CDropItemAni() {
  if (m_pStrip) CImageLoader::GetInstance()->FreeImage(m_pStrip);
}

void CDropItemAni::Load(const char* path) {
  CImageLoader* loader = CImageLoader::GetInstance();
  if (m_pStrip) loader->FreeImage(m_pStrip);
  m_pStrip = loader->LoadImageA(path);
  m_nWidth = m_nHeight = m_nFrameWidth = m_nFrames = m_nFrame = 0;
  if (!m_pStrip) return;
  m_nWidth = m_pStrip->GetWidth();
  m_nHeight = m_pStrip->GetHeight();
  // A strip of no height or narrower than high holds no square frame: it draws nothing.
  m_nFrames = m_nHeight > 0 ? m_nWidth / m_nHeight : 0;
  // A 150 by 32 strip gives 150 / 32 = 4 frames, each 150 / 4 = 37 wide.
  m_nFrameWidth = m_nFrames > 0 ? m_nWidth / m_nFrames : 0;
}

void CDropItemAni::Start() {
  if (ITimerService* timers = Timers()) timers->SetTimer(kTimerId, this, kIntervalMs, kTimerName);
  m_bPlaying = true;
}

void CDropItemAni::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
  m_bPlaying = false;
}

void CDropItemAni::OnTimer(int) {
  if (!m_pOwner) {
    if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
    return;
  }
  m_pOwner->InvalidRect(nullptr);
}

void CDropItemAni::Draw(ICanvas* canvas, const RECT* rect) {
  if (!canvas || !rect || !m_pStrip || m_nFrames < 1) return;
  const int dx = std::max(0, (int(rect->right - rect->left) - m_nWidth) / 2);
  const int dy = std::max(0, (int(rect->bottom - rect->top) - m_nHeight) / 2);
  // Stepping before drawing makes frame 1 the first one seen after Load; a single frame stays at
  // 0.
  m_nFrame = (m_nFrame + 1) % m_nFrames;
  m_pStrip->Draw(canvas, rect->left + dx, rect->top + dy, m_nFrameWidth, m_nHeight, m_nFrame * m_nFrameWidth, 0,
                 BLIT_ALPHA);
}
