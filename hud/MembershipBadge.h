// The membership badge of the player frame: a state icon that also takes a click.
#pragma once

#include "controls/StateIconBitmap.h"

class CMembershipBadge : public XStateIconBitmap {
 public:
  // Its picture comes from the image loader, unlike a state's icon: given back here.
  ~CMembershipBadge() override { SetBitmap(nullptr); }
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;

  HandlerSlot m_pClick;  // a left button released over the badge
};
