// What the refine window and its service twin show alike: the six material lines of a
// refine recipe under cells 1 to 6 (name, the bag's count, separator, amount required)
// and the chance words of the equipment in cell 0.
#pragma once

#include <functional>

#include "contract/GameHost.h"

class CViewBoxMgr;
class XWindow;

// The children of the refine window and its service twin alike; they must match
// client/layouts/refine.res.
struct SRefineChildIds {
  enum : int {
    CHILD_TITLE = 0,
    CHILD_REFINE = 10,
    CHILD_CLOSE = 11,
    CHILD_NAME0 = 12,
    CHILD_COUNT0 = 18,
    CHILD_SEPARATOR0 = 24,
    CHILD_NEED0 = 30,
    CHILD_PROFICIENCY = 38,
    CHILD_CHANCE = 41,
    CHILD_OPTION1 = 49,
    CHILD_OPTION2 = 50,
  };
};

class CRefineMaterialLines {
 public:
  static constexpr int kLines = 6;
  // The labels of line i are the children firstId + i of each column; find gives the
  // child the window requires.
  using FindChild = std::function<XWindow*(int id)>;
  void Find(const FindChild& find, int nameId, int countId, int separatorId, int needId);

  // count(label, material, need) writes the bag's count of a shown line; each window
  // decides what it shows there.
  using CountText = std::function<void(XWindow* label, u32 material, int need)>;
  // A recipe's first six materials on the lines and cells; the lines beyond its count,
  // and their cells, hidden. needMax bounds the required amount's text in bytes, 0 for
  // none: the windows differ in the buffer they write it into.
  void Show(CViewBoxMgr* cells, const void* recipe, const CountText& count, size_t needMax);
  void Clear(CViewBoxMgr* cells);

 private:
  XWindow* m_pNames[kLines] = {};
  XWindow* m_pCounts[kLines] = {};
  XWindow* m_pSeparators[kLines] = {};
  XWindow* m_pNeeds[kLines] = {};
};

// What a cell's item asks of the material lines: false when they stay as they are (a
// refine level outside 0 to 21); otherwise *recipe is the recipe of the next level, null
// (the lines cleared) without an item or a recipe.
bool NextRefineRecipe(IClientHelper* helper, IViewBoxItem* item, const void** recipe);

// An update the refine window hears, without the bag service nothing: a change of the
// bag runs bagChanged (the lines follow the bag's counts); one of own, the window's
// container, sets the chance label: empty when cell 0 is, else the words of the refine
// level of the equipment's object when it is valid.
void OnRefineUpdate(IUpdateEvent* e, IItemContainer* own, XWindow* chance, const std::function<void()>& bagChanged);
