// The readers that the `set` keys of the game state share across its families.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StateArgs.h"

class CTrace;

// A list of integers, each word one.
bool WordInts(const Args& a, size_t from, std::vector<int>* out);
// locked=1 kind=N param.N=V text.N=T of a cell's entry.
bool SetEntryOptions(Args& a, CStandInEntry* entry);
// "CELL TYPE COUNT [OBJECTID]" into the container; a count of 0 empties the cell.
// With names, the entry answers its item record's name, as the client's entries do.
bool PutCell(Args& a, size_t from, CStandInContainer* c, IDataCenter* names = nullptr);
// "CELL OBJECTID": the bag item of that object offered to the cell as a drop offers it,
// then the record "put WHERE CELL accepted|refused".
bool OfferFromBag(const Args& a, size_t from, IItemContainer* bag, IItemContainer* to, const std::string& where,
                  CTrace* trace);
// "ID": the object id joins the set.
CStandInHost::StateSetter IdSetKey(std::set<u64>* ids);
// "KEY VALUE": the value of that key in the map.
template <class K, class V>
CStandInHost::StateSetter PairKey(std::map<K, V>* values) {
  return With([values](Args& a) {
    int key, value;
    if (a.Count() != 2 || !WordInt(a, 0, &key) || !WordInt(a, 1, &value)) return false;
    (*values)[K(key)] = V(value);
    return true;
  });
}
