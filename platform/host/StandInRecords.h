// Byte records that tests and scenarios set, by lookup name and keys
// ("GetUseItemDef" 5001), for the data centre and the client helper. A lookup copies
// the record into the store's one buffer and answers that: the host reuses its
// storage, so a caller that keeps the pointer past the next lookup reads the wrong
// record.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contract/GameHost.h"

class CStandInRecordStore {
 public:
  typedef std::vector<int> Keys;

  void Set(const std::string& lookup, const Keys& keys, std::vector<u8> bytes);
  bool Has(const std::string& lookup, const Keys& keys) const;
  // Null when unknown. The buffer is at least as long as the longest record set.
  const void* Get(const std::string& lookup, const Keys& keys);
  // The record itself, for tests; null when unknown.
  const std::vector<u8>* Find(const std::string& lookup, const Keys& keys) const;
  // Answers an int-valued lookup from the record's first four bytes; 0 when unknown.
  int GetInt(const std::string& lookup, const Keys& keys) const;

  // The records of one lookup in the order their keys were first set.
  std::vector<std::pair<Keys, const std::vector<u8>*>> InOrder(const std::string& lookup) const;

  template <class Record>
  const Record* GetAs(const std::string& lookup, const Keys& keys) {
    return static_cast<const Record*>(Get(lookup, keys));
  }

 private:
  std::map<std::pair<std::string, Keys>, std::vector<u8>> m_records;
  std::vector<std::pair<std::string, Keys>> m_order;
  std::vector<u8> m_buffer;
};
