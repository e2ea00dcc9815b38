// A small looping animation from one picture holding square frames side by side: the
// highlight of a falling drop and of the bag's safe-protect button. The owner repaints
// on each tick, and every paint shows the next frame.
#pragma once

#include "contract/GameHost.h"

class CDropItemAni : public ITimerCallback {
 public:
  static constexpr int kTimerId = 0;
  static constexpr int kIntervalMs = 300;
  static constexpr const char* kTimerName = "CDropItemAni::Start";

  CDropItemAni() = default;
  CDropItemAni(const CDropItemAni&) = delete;
  CDropItemAni& operator=(const CDropItemAni&) = delete;
  virtual ~CDropItemAni();

  void Load(const char* path);
  void SetOwner(XWindow* owner) { m_pOwner = owner; }
  void Start();
  void Stop();
  bool IsPlaying() const { return m_bPlaying; }
  void OnTimer(int timerId) override;
  void Draw(ICanvas* canvas, const RECT* rect);

  int GetFrameCount() const { return m_nFrames; }
  int GetCurrentFrame() const { return m_nFrame; }

 private:
  IBitmap* m_pStrip = nullptr;
  XWindow* m_pOwner = nullptr;
  bool m_bPlaying = false;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nFrameWidth = 0;
  int m_nFrames = 0;
  int m_nFrame = 0;
};
