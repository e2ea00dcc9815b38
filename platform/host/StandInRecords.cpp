#include "platform/host/StandInRecords.h"

#include <cstring>

void CStandInRecordStore::Set(const std::string& lookup, const Keys& keys, std::vector<u8> bytes) {
  m_records[{lookup, keys}] = std::move(bytes);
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
  if (!record->empty()) memcpy(m_buffer.data(), record->data(), record->size());
  return m_buffer.data();
}

int CStandInRecordStore::GetInt(const std::string& lookup, const Keys& keys) const {
  const std::vector<u8>* record = Find(lookup, keys);
  int v = 0;
  if (record) memcpy(&v, record->data(), std::min<size_t>(record->size(), sizeof v));
  return v;
}
