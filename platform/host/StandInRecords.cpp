/*
 * Keeps byte records under a lookup name and key list, and answers them in place through Find and
 * InOrder or as a copy in a shared buffer through Get. Set writes both the map and the order list,
 * which must hold the same keys.
 */
#include "platform/host/StandInRecords.h"

#include <cstring>

void CStandInRecordStore::Set(const std::string& lookup, const Keys& keys, std::vector<u8> bytes) {
  auto key = std::make_pair(lookup, keys);
  // A key set again gets new bytes but keeps its place: setting A, B, A lists A, B.
  if (!m_records.count(key)) m_order.push_back(key);
  m_records[key] = std::move(bytes);
}

std::vector<std::pair<CStandInRecordStore::Keys, const std::vector<u8>*>> CStandInRecordStore::InOrder(
    const std::string& lookup) const {
  std::vector<std::pair<Keys, const std::vector<u8>*>> out;
  for (const auto& key : m_order)
    if (key.first == lookup) out.push_back({key.second, &m_records.at(key)});
  return out;
}

bool CStandInRecordStore::Has(const std::string& lookup, const Keys& keys) const {
  return m_records.count({lookup, keys}) != 0;
}

const std::vector<u8>* CStandInRecordStore::Find(const std::string& lookup, const Keys& keys) const {
  auto it = m_records.find({lookup, keys});
  return it == m_records.end() ? nullptr : &it->second;
}

const void* CStandInRecordStore::Get(const std::string& lookup, const Keys& keys) {
  const std::vector<u8>* record = Find(lookup, keys);
  if (!record) return nullptr;
  // Zero beyond the record, so that a caller reading the fixed size of its struct
  // reads zeros rather than the previous record's tail.
  if (m_buffer.size() < record->size() || m_buffer.empty()) m_buffer.resize(std::max<size_t>(record->size(), 4096));
  std::fill(m_buffer.begin(), m_buffer.end(), u8(0));
  // An empty record still answers a zeroed buffer, not null; the test avoids a memcpy from a
  // possibly null pointer.
  if (!record->empty()) memcpy(m_buffer.data(), record->data(), record->size());
  return m_buffer.data();
}

int CStandInRecordStore::GetInt(const std::string& lookup, const Keys& keys) const {
  const std::vector<u8>* record = Find(lookup, keys);
  int v = 0;
  // A shorter record fills only the first bytes of v, and the rest stay 0.
  if (record) memcpy(&v, record->data(), std::min<size_t>(record->size(), sizeof v));
  return v;
}
