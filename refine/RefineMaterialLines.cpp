/*
 * Keeps the six material lines of a refine recipe in step with the cells beside them, and words
 * the chance for the equipment. A caller gets the recipe from NextRefineRecipe, then passes it to
 * Show or, when it is null, calls Clear. Find has to run before either, since both use the labels
 * unchecked.
 */
#include "refine/RefineMaterialLines.h"

#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxMgr.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr int kRefineParam = 7;  // a cell item's refine level
constexpr int kMaxRecipeLevel = 21;

// Level 3 gives the first words, 4 and 5 the second; 6 and above, and also a negative level, the
// last.
const char* ChanceWord(int level) {
  if (level >= 0 && level <= 3) return "希望较大";
  if (level >= 4 && level <= 5) return "福祸难卜";
  return "希望不大";
}

}  // namespace

void CRefineMaterialLines::Find(const FindChild& find, int nameId, int countId, int separatorId, int needId) {
  for (int i = 0; i < kLines; ++i) {
    m_pNames[i] = find(nameId + i);
    m_pCounts[i] = find(countId + i);
    m_pSeparators[i] = find(separatorId + i);
    m_pNeeds[i] = find(needId + i);
  }
}

void CRefineMaterialLines::Show(CViewBoxMgr* cells, const void* recipe, const CountText& count, size_t needMax) {
  u32 materials = ReadU32(recipe, kRefineCountAt);
  // Copied first: the lookups below may reuse the host's record buffer.
  u32 ids[kLines] = {}, amounts[kLines] = {};
  for (int i = 0; i < kLines && u32(i) < materials; ++i) {
    ids[i] = ReadU32(recipe, kRefinePairsAt + 8 * i);
    amounts[i] = ReadU32(recipe, kRefinePairsAt + 8 * i + 4);
  }
  for (int i = 0; i < kLines; ++i) {
    // Line i belongs to cell i + 1, because cell 0 holds the equipment. If the cell is missing,
    // its line is left as it was.
    CViewBoxButtonBase* cell = cells->GetCell(i + 1);
    if (!cell) continue;
    XWindow* line[] = {m_pNames[i], m_pCounts[i], m_pSeparators[i], m_pNeeds[i]};
    if (u32(i) >= materials) {
      cell->SetVisible(0);
      for (XWindow* w : line) w->SetVisible(0);
      continue;
    }
    cell->SetAllBitmaps(GetItemIcon(int(ids[i])));
    cell->SetVisible(1);
    m_pNames[i]->SetWindowTextA(GetItemName(int(ids[i])));
    count(m_pCounts[i], ids[i], int(amounts[i]));
    const int need = int(amounts[i]);
    m_pNeeds[i]->SetWindowTextA((needMax ? StrFormatCut(needMax, "%d", need) : StrFormat("%d", need)).c_str());
    for (XWindow* w : line) w->SetVisible(1);
  }
}

void CRefineMaterialLines::Clear(CViewBoxMgr* cells) {
  for (int i = 0; i < kLines; ++i) {
    if (CViewBoxButtonBase* cell = cells->GetCell(i + 1)) cell->SetVisible(0);
    for (XWindow* w : {m_pNames[i], m_pCounts[i], m_pSeparators[i], m_pNeeds[i]}) w->SetVisible(0);
  }
}

bool NextRefineRecipe(IClientHelper* helper, IViewBoxItem* item, const void** recipe) {
  *recipe = nullptr;
  if (!item) return true;
  int level = item->GetParam(kRefineParam);
  if (level < 0 || level > kMaxRecipeLevel) return false;
  *recipe = helper->GetRefineDef(item->GetTypeId(), level + 1);
  return true;
}

void OnRefineUpdate(IUpdateEvent* e, IItemContainer* own, XWindow* chance, const std::function<void()>& bagChanged) {
  if (!e || !GetDataObject(GameData(), DATA_BAGS)) return;
  const void* source = e->GetSource();
  // The null check keeps an update without a source from matching a main bag that is null.
  if (source && source == GetMainBag()) {
    bagChanged();
    return;
  }
  if (!own || source != own) return;
  IViewBoxItem* item = own->GetItem(0);
  if (!item) {
    chance->SetWindowTextA("");
    return;
  }
  u64 id = item->GetObjectId();
  // The 64-bit object id is passed as its low and high halves. When no valid object is found, the
  // label keeps its words; the level is read from the object, not from the cell's item.
  if (IGameObject* equipment = CHostHelper::FindValidObject(u32(id), u32(id >> 32)))
    chance->SetWindowTextA(ChanceWord(equipment->GetRefineLevel()));
}
