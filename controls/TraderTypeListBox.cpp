#include "controls/TraderTypeListBox.h"

#include <vector>

#include "core/HostHelpers.h"
#include "core/RoamTraderTable.h"

int CTraderTypeListBox::InitParams(IResObject* res) {
  if (!InitListParams(res)) return 0;
  MakeOwnFont(12);  // smaller than the category list's
  return 1;
}

int CTraderTypeListBox::Refill() {
  std::vector<int> ids;
  g_RoamTraderTable.GetIdList(ids);
  Clear();
  // Each row moves the scroll range; clearing leaves it alone, so an empty table
  // keeps the bar as it was.
  for (int id : ids) AddItem(GetItemName(id), u32(id));
  InvalidRect(nullptr);
  return 1;
}
