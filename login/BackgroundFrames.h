// The ten JPEG frames of the character screens' animated background, loaded on show
// and released on hide; a 200 ms timer steps through them.
#pragma once

#include "controls/JpegLoader.h"

class XWindow;

class CBackgroundFrames {
 public:
  static constexpr int kFrames = 10;
  static constexpr int kStepMs = 200;

  CBackgroundFrames() = default;
  ~CBackgroundFrames() { Release(); }
  CBackgroundFrames(const CBackgroundFrames&) = delete;
  CBackgroundFrames& operator=(const CBackgroundFrames&) = delete;

  // The loader over the client directory's "Data\pic\CreateActor\CreateActorBG" (with
  // "S" in the 800x600 layout).
  bool Create();
  void Load();  // releases the frames held first
  void Release();
  // With frame 0 loaded, *index steps on by one (modulo 10) and target shows that frame.
  void Step(XWindow* target, int* index);
  bool IsLoaded() const { return m_frames[0] != nullptr; }

 private:
  CJpegLoader m_loader;
  IBitmap* m_frames[kFrames] = {};
  XWindow* m_pShownOn = nullptr;
};

// In the 800x600 layout the screens carry the login's top and bottom bars: child 1 takes
// the top picture at its size, child 2 the bottom one, moved up by 138. False when a
// child is missing.
bool PlaceSmallLayoutBars(XWindow* wnd);
