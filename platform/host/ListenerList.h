// The listeners of a host service, in the order they came. A listener may remove
// itself or others while the service calls them: removal only marks an entry, and the
// list is compacted once no call is under way. One added meanwhile waits for the next.
#pragma once

#include <algorithm>
#include <vector>

template <class Entry>
class CListenerList {
 public:
  void Add(const Entry& e) { m_slots.push_back({e, true}); }

  // Removes every entry that match answers true for; the number removed.
  template <class Match>
  int Remove(Match match) {
    int removed = 0;
    for (Slot& s : m_slots)
      if (s.alive && match(s.entry)) {
        s.alive = false;
        ++removed;
      }
    Compact();
    return removed;
  }

  // Calls call(entry) on each entry that match answers true for; the number called.
  template <class Match, class Call>
  int Deliver(Match match, Call call) {
    int called = 0;
    const size_t count = m_slots.size();
    ++m_depth;
    for (size_t i = 0; i < count; ++i) {
      // A copy: a listener that adds others may move the list.
      const Slot s = m_slots[i];
      if (!s.alive || !match(s.entry)) continue;
      ++called;
      call(s.entry);
    }
    --m_depth;
    Compact();
    return called;
  }

  template <class Fn>
  void ForEach(Fn fn) const {
    for (const Slot& s : m_slots)
      if (s.alive) fn(s.entry);
  }

  int Count() const { return int(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.alive; })); }
  void Clear() { m_slots.clear(); }

 private:
  struct Slot {
    Entry entry;
    bool alive;
  };

  void Compact() {
    if (m_depth == 0) std::erase_if(m_slots, [](const Slot& s) { return !s.alive; });
  }

  std::vector<Slot> m_slots;
  int m_depth = 0;  // deliveries under way
};
