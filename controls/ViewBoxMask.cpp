#include "controls/ViewBoxMask.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "controls/Ani.h"
#include "core/HostPtr.h"

CAni* GetSharedAni() {
  // Freed when the module unloads; its frames and file are let go by ReleaseSharedAni
  // before then, while the file system the file came from is still there.
  static CAni ani;
  return &ani;
}

int OpenSharedAni(IFileSystem* fs, const char* name) { return GetSharedAni()->Open(fs, name) ? 1 : 0; }

void ReleaseSharedAni() { GetSharedAni()->Close(); }

CViewBoxMask::~CViewBoxMask() {
  if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
}

void CViewBoxMask::SetMaskTime(int totalMs, int remainingMs) {
  ITimerService* timers = Timers();
  if (timers) timers->KillTimer(0, this);
  if (totalMs == 0) {
    Clear();
    return;
  }
  m_nTotal = totalMs;
  m_nRemaining = std::min(remainingMs, totalMs);
  m_nInterval = std::max(totalMs / 60, kMinIntervalMs);
  if (timers) timers->SetTimer(0, this, m_nInterval, "CViewBoxMask::SetMaskTime");
  OnTimer(0);
}

void CViewBoxMask::OnTimer(int) {
  // A remaining time from the host near INT_MIN must not wrap to a long cool-down.
  m_nRemaining = int(std::max<int64_t>(int64_t(m_nRemaining) - m_nInterval, INT_MIN));
  if (m_nRemaining <= 0 || m_nTotal == 0) {
    Clear();
    return;
  }
  int count = int(GetSharedAni()->GetFrameCount());
  m_nFrame = int((count - 1) * (1.0 - double(m_nRemaining) / m_nTotal));
  if (m_pOwner) m_pOwner->InvalidRect(nullptr);
}

void CViewBoxMask::Clear() {
  m_nTotal = m_nRemaining = m_nInterval = 0;
  m_nFrame = -1;
  if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
  if (m_pOwner) m_pOwner->InvalidRect(nullptr);
}

IBitmap* CViewBoxMask::GetFrameImage() {
  CAni* ani = GetSharedAni();
  return ani->GetFrameBitmap(m_nFrame == -1 ? int(ani->GetFrameCount()) - 1 : m_nFrame);
}

void CViewBoxMask::GetFrameOffset(int* x, int* y) { GetSharedAni()->GetFrameOffset(m_nFrame, x, y); }
