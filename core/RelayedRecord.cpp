#include "core/RelayedRecord.h"

#include <cstring>

CRelayedRecord::CRelayedRecord(int block, int size) {
  const uint8_t* base = reinterpret_cast<const uint8_t*>(static_cast<intptr_t>(block));
  if (!base) return;
  m_pValues = base + kRecordOffset;
  // Computed wide: a size near the int range must not wrap.
  int64_t bytes = int64_t(size) - kRecordOffset;
  m_nCount = bytes > 0 ? int(bytes / 4) : 0;
}

int32_t CRelayedRecord::Get(int i) const {
  if (!m_pValues || i < 0 || i >= m_nCount) return 0;
  int32_t v;
  memcpy(&v, m_pValues + int64_t(i) * 4, 4);  // the values need not be aligned
  return v;
}

CRelayedRecord CRelayedRecord::From(int first) const {
  CRelayedRecord tail;
  if (!m_pValues) return tail;
  if (first < 0) first = 0;
  if (first > m_nCount) first = m_nCount;
  tail.m_pValues = m_pValues + int64_t(first) * 4;
  tail.m_nCount = m_nCount - first;
  return tail;
}
