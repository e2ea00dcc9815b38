// The 80 emoticon images, loaded once for the whole module, and the frame each one
// shows now. An image is a strip of square frames.
#pragma once

#include "platform/easel/Easel.h"

class CFaceImageCache {
 public:
  static constexpr int kCount = 80;

  virtual ~CFaceImageCache();

  static bool Create();
  static void Destroy();
  static CFaceImageCache* GetInstance();
  // Image n, or that of emoticon 0 for n outside 0 to 79; null without the cache.
  static IBitmap* GetImage(int n);
  static int GetFrame(int n);
  static int GetFrameCount(int n);
  // Every emoticon with an image moves on one frame, round to the first.
  static void Tick();

  // "放心" for 0; "" outside the table.
  static const char* GetName(int n);

 private:
  CFaceImageCache();

  IBitmap* m_images[kCount] = {};
  int m_frames[kCount] = {};
};
