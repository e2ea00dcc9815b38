// The widget library's frame animation with segments: segment n shows frames
// n x frame-count onwards. Layout type "animatex" (compared without case, so windows
// test for "AnimateX" first where both may occur).
#pragma once

#include "platform/orlith/XAnimate.h"

class COrlithHelper;

class CFrameAnimate : public XAnimate {
 public:
  // "frame" (1), "delay" (200).
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void SetSegment(int segment) { SetFirstFrame(segment * GetFrameCount()); }
  void ResetFrame() {
    SetFirstFrame(0);
    SetCurFrame(0);
  }
};

// Steers a set of frame animations that a window keeps (the array stays the caller's).
class CFrameAnimateGroup {
 public:
  static CFrameAnimateGroup* GetInstance();
  void SetAnimations(CFrameAnimate** list, int count) {
    m_ppList = list;
    m_nCount = count;
  }
  // A window's array that goes: the group lets it go, so nothing steers freed reels.
  void Forget(CFrameAnimate** list) {
    if (m_ppList == list) SetAnimations(nullptr, 0);
  }
  void PauseAll();
  // Every member back to its first frame, running at 60 ms a frame.
  void ResetAll();
  void ResetAllFrames();
  void ShowSegment(int index, int segment);

 private:
  CFrameAnimate** m_ppList = nullptr;
  int m_nCount = 0;
};
