// A picture that its window sets: the images its layout names are never loaded.
// Layout types "XActorHeadIcon" and "optimizestaticbitmap".
#pragma once

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XStaticBitmap.h"

class CActorHeadIcon : public XStaticBitmap {
 public:
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  BOOL LoadAllImage() override;
  void ReleaseAllImage() override;
};

using COptimizeStaticBitmap = CActorHeadIcon;
