// The goods names of the roaming trader: one row per goods of its table, the goods id
// as the row's data.
#pragma once

#include "controls/TypeListBox.h"

class CTraderTypeListBox final : public CTypeListBox {
 public:
  int InitParams(IResObject* res) override;
  // The rows anew from the trader's table; an empty table leaves no row.
  int Refill();
};
