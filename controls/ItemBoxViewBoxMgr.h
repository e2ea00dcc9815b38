// An item manager that greys only metasouls and equipment without its attribute.
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"

class CItemBoxViewBoxMgr final : public CCraftMaterialViewBoxMgr {
 public:
  ~CItemBoxViewBoxMgr() override = default;
  void RefreshCells(int index) override;
};
