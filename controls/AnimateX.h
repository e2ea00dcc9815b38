// An animation pack shown frame by frame on a host timer, in segments with play
// modes. Layout types "AnimateX", "AnimateXS".
#pragma once

#include "controls/Ani.h"
#include "controls/ControlHandler.h"
#include "platform/orlith/TimeAxis.h"
#include "platform/orlith/XWindow.h"

struct SAniSegment {
  int start;
  int end;
  int mode;
};

class WndCAnimateX : public XWindow, public ITimerCallback {
 public:
  static constexpr int kMaxSegments = 12;
  // Play modes of a segment.
  enum : int { MODE_ONCE = 0, MODE_LOOP = 1, MODE_HOLD = 2, MODE_LOOP_ALL = 3, MODE_LOOP_BACK = 4 };

  WndCAnimateX() = default;
  ~WndCAnimateX() override;

  // "delay" (int, 0), "file" (a pack), "segment" and "playmode" (up to 12 ints each:
  // the end frame and the play mode of each segment).
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  virtual BOOL Open(const char* file);
  virtual int GetCurFrame() { return m_nCurFrame; }
  virtual void SetSegments(const SAniSegment* segments, int count);
  virtual int GetSegmentCount() { return m_nSegmentCount; }
  virtual void SelectSegment(int index);
  virtual int GetCurSegment() { return m_nCurSegment; }
  virtual int IsPlaying() { return m_bPlaying; }
  virtual int GetDelay() { return m_nDelay; }
  virtual void SetDelay(int ms);
  virtual void Play();
  virtual void Stop();
  virtual void SetDrawOffset(int x, int y);
  // Plays the one segment first..last in the mode; a delay of 0 keeps the frame delay.
  void PlaySegment(int first, int last, int mode, int delay);

  void OnEraseBkgnd(ICanvas* canvas) override;
  void DestroyWindow() override;
  void OnTimer(int timerId) override;

  const SAniSegment& GetSegment(int index) const { return m_segments[index]; }
  int GetFrameCount() const { return m_nFrameCount; }

  HandlerSlot m_pStopCallback;
  HandlerSlot m_pPlayCallback;

 private:
  // The current segment, or an empty one once the index has run past the table.
  SAniSegment CurrentSegment() const;
  // Moves to the next segment; past the last one, back to the first and its start.
  void NextSegmentWrapping();

  CAni m_ani;
  SAniSegment m_segments[kMaxSegments] = {};
  int m_nFrameCount = 0;
  int m_nCurFrame = 0;
  int m_nSegmentCount = 0;
  int m_nCurSegment = 0;
  int m_nDelay = 30;
  int m_bPlaying = 0;
  int m_nOffsetX = 0;
  int m_nOffsetY = 0;
};
