// A frame animation: the picture "file" holds the frames side by side, of equal
// width; the desktop's time axis steps the current frame every delay milliseconds.
#pragma once

#include "platform/orlith/TimeAxis.h"
#include "platform/orlith/XWindow.h"

class ORLITH_API XAnimate : public XWindow, public ITimerCallback {
 public:
  XAnimate();
  ~XAnimate() override;

  // "frame", "delay" (ints); the picture "file" comes with LoadAllImage.
  void ReadLayout(IResObject* res);

  void SetFrameCount(int count);
  int GetFrameCount() const { return m_frameCount; }
  void SetDelay(int ms);
  int GetDelay() const { return m_delay; }
  void Pause(BOOL pause);
  BOOL IsPaused() const { return m_bPaused; }
  int GetCurFrame() const { return m_curFrame; }
  void SetCurFrame(int frame) { m_curFrame = frame >= 0 && frame < m_frameCount ? frame : 0; }
  // The shown range starts at this frame of the strip; the current frame counts from it.
  void SetFirstFrame(int frame) { m_firstFrame = frame < 0 ? 0 : frame; }
  int GetFirstFrame() const { return m_firstFrame; }
  void SetFrames(IBitmap* strip);  // takes over the caller's image reference
  IBitmap* GetFrames() const { return m_pFrames; }

  // "file"; without "frame", a strip of square frames counts width / height of them.
  BOOL LoadAllImage() override;
  const std::string& GetImagePath() const override;  // the strip's
  void ReleaseAllImage() override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnTimer(int timerId) override;

 private:
  // Runs the timer while there is something to step, stops it otherwise.
  void UpdateTimer();

  int m_frameCount = 1;
  int m_delay = 0;
  int m_curFrame = 0;
  int m_firstFrame = 0;
  BOOL m_bPaused = FALSE;
  IBitmap* m_pFrames = nullptr;
  ITimeAxis* m_pTimer = nullptr;  // the axis the running timer is on
};
