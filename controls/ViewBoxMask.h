// The cool-down sweep over a view-box cell: darkening frames of one pack shared by
// every cell, advanced by the remaining time.
#pragma once

#include "platform/orlith/TimeAxis.h"
#include "platform/storebank/Storebank.h"
#include "platform/orlith/XWindow.h"

class CAni;

class CViewBoxMask : public ITimerCallback {
 public:
  static constexpr int kMinIntervalMs = 20;

  explicit CViewBoxMask(XWindow* owner) : m_pOwner(owner) {}
  virtual ~CViewBoxMask();
  CViewBoxMask(const CViewBoxMask&) = delete;
  CViewBoxMask& operator=(const CViewBoxMask&) = delete;

  void SetMaskTime(int totalMs, int remainingMs);
  void Clear();
  void OnTimer(int timerId) override;
  int IsActive() const { return m_nTotal != 0; }
  IBitmap* GetFrameImage();
  void GetFrameOffset(int* x, int* y);
  int GetTotalTime() const { return m_nTotal; }
  int GetRemainingTime() const { return m_nRemaining; }
  int GetFrame() const { return m_nFrame; }
  int GetInterval() const { return m_nInterval; }

 private:
  XWindow* m_pOwner;
  int m_nFrame = -1;
  int m_nTotal = 1;
  int m_nRemaining = 0;
  int m_nInterval = 0;
};

// The pack of every mask ("Main\Time.mfp", opened by the main window).
CAni* GetSharedAni();
int OpenSharedAni(IFileSystem* fs, const char* name);
void ReleaseSharedAni();
