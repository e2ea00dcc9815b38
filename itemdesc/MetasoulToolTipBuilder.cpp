#include "itemdesc/MetasoulToolTipBuilder.h"

#include "core/HostHelpers.h"

int CMetasoulToolTipBuilder::BuildForItem(int, IGameObject* item) {
  Clear();
  m_pItem = item;
  m_pPart = nullptr;
  return item ? 1 : 0;
}

int CMetasoulToolTipBuilder::SetItem(IMetasoul* part) {
  m_pPart = part;
  return part ? 1 : 0;
}

int CMetasoulToolTipBuilder::SetItemByGuid(u32 guidLow, u32 guidHigh) {
  Clear();
  m_pItem = FindObject(guidLow, guidHigh);
  m_pPart = m_pItem ? m_pItem->GetMetasoul() : nullptr;
  return m_pPart ? 1 : 0;
}

// FIXME: the metasoul lines themselves belong to the item descriptions; until they
// land the text stays empty and callers show no box.
const char* CMetasoulToolTipBuilder::Build(int) { return m_title.c_str(); }
