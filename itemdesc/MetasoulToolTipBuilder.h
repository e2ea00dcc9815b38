// The builder of metasoul items' descriptions, which view-box managers and the
// window manager each hold one of.
#pragma once

#include "itemdesc/ToolTipBuilder.h"

class CMetasoulToolTipBuilder final : public CToolTipBuilder {
 public:
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  int SetItem(IMetasoul* part);
  int SetItemByGuid(u32 guidLow, u32 guidHigh);
  // The description, the war-soul lines added when fromWarSoul is 1; the builder's
  // own text, valid until the next build.
  const char* Build(int fromWarSoul);

 private:
  IGameObject* m_pItem = nullptr;
  IMetasoul* m_pPart = nullptr;
};
