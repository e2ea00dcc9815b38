#include "platform/host/StandInGameStateKeys.h"

#include <cstring>

#include "platform/host/Trace.h"

bool WordInts(const Args& a, size_t from, std::vector<int>* out) {
  out->clear();
  for (size_t i = from; i < a.Count(); ++i) {
    int v;
    if (!WordInt(a, i, &v)) return false;
    out->push_back(v);
  }
  return true;
}

// A null entry is allowed: the options are still parsed and marked used, so a bad one fails, but
// nothing is stored.
bool SetEntryOptions(Args& a, CStandInEntry* entry) {
  int locked = 0, kind = entry ? entry->m_kind : 1;
  if (!OptInt(a, "locked", &locked) || !OptInt(a, "kind", &kind)) return false;
  for (const auto& [name, value] : a.named) {
    const bool param = name.rfind("param.", 0) == 0, text = name.rfind("text.", 0) == 0;
    if (!param && !text) continue;
    int index, v = 0;
    if (!ToInt(name.substr(name.find('.') + 1), &index) || (param && !ToInt(value, &v))) return false;
    a.used.insert(name);
    if (!entry) continue;
    if (param)
      entry->m_params[index] = v;
    else
      entry->m_paramTexts[index] = value;
  }
  if (entry) {
    entry->m_locked = locked;
    entry->m_kind = kind;
  }
  return true;
}

bool PutCell(Args& a, size_t from, CStandInContainer* c, IDataCenter* names) {
  int cell, type, count;
  u64 id = ~u64(0);
  // Unsigned: with fewer words than `from` this wraps to a huge number, which the n > 4 test
  // refuses.
  size_t n = a.Count() - from;
  if (n < 3 || n > 4 || !WordInt(a, from, &cell) || !WordInt(a, from + 1, &type) || !WordInt(a, from + 2, &count))
    return false;
  if (cell < 0 || cell >= 1000 || (n == 4 && !ToId(a.words[from + 3], &id))) return false;
  CStandInEntry* entry = c->Put(cell, type, count, id);
  // strnlen stops at the array's size, so a name that fills it without a terminator is still read
  // within bounds.
  if (entry && names)
    if (const SItemDef* def = names->GetItemDef(type)) entry->m_name.assign(def->name, strnlen(def->name, sizeof def->name));
  return SetEntryOptions(a, entry);
}

bool OfferFromBag(const Args& a, size_t from, IItemContainer* bag, IItemContainer* to, const std::string& where,
                  CTrace* trace) {
  int cell;
  u64 id;
  if (!to || a.Count() != from + 2 || !WordInt(a, from, &cell) || cell < 0 || !ToId(a.words[from + 1], &id) ||
      id == ~u64(0))
    return false;
  // The id goes in as low half, then high half: 0x200000001 is looked up as (1, 2).
  IViewBoxItem* item = bag->FindItem(u32(id), u32(id >> 32));
  if (!item) return false;
  bool put = to->CanAccept(item, cell) && to->PutItem(item, cell, item->GetCount());
  trace->Add("put", where + " " + std::to_string(cell) + (put ? " accepted" : " refused"));
  // A refusal is a result for the trace, not a bad key, so it also returns true.
  return true;
}

CStandInHost::StateSetter IdSetKey(std::set<u64>* ids) {
  return With([ids](Args& a) {
    u64 id;
    if (a.Count() != 1 || !ToId(a.words[0], &id)) return false;
    ids->insert(id);
    return true;
  });
}
