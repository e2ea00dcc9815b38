/*
 * Copies raw bytes between the caller's buffer and its arguments at one position, which writing,
 * reading, skipping and seeking share. A message written and then read back therefore needs a Seek
 * to its start in between. A transfer that does not fit whole moves nothing.
 */
#include "core/DataArchive.h"

#include <cstring>

#include "core/CrashReport.h"

namespace {

constexpr int kOverflowCode = 872877;

}  // namespace

CDataArchive::CDataArchive(void* buffer, int capacity) { Attach(buffer, capacity); }

// A null buffer or a capacity below 1 is ignored: the former buffer, position and overflow mark
// stay.
void CDataArchive::Attach(void* buffer, int capacity) {
  if (!buffer || capacity <= 0) return;
  m_nPos = 0;
  m_pBuffer = static_cast<uint8_t*>(buffer);
  m_nCapacity = capacity;
  m_bOverflowed = false;
}

int CDataArchive::Write(const void* data, int len) {
  if (!data || len < 1) return 0;
  if (int64_t(m_nPos) + len > m_nCapacity) {
    // Every write that does not fit is reported and dumped; nothing of it is copied.
    m_bOverflowed = true;
    ReportToAgent(kOverflowCode, "消息长度超过最大消息长度，可能造成数据丢失,生成dmp,请尽快分析");
    GenerateDump("CDataArchive");
    return 0;
  }
  memcpy(m_pBuffer + m_nPos, data, size_t(len));
  m_nPos += len;
  return 1;
}

int CDataArchive::Read(void* out, int len) {
  if (!out || len < 1 || int64_t(m_nPos) + len > m_nCapacity) return 0;
  memcpy(out, m_pBuffer + m_nPos, size_t(len));
  m_nPos += len;
  return 1;
}

uint8_t* CDataArchive::GetCurrentPtr() { return m_pBuffer + m_nPos; }

// A negative len steps back: from position 10, Skip(-4) moves to 6 and answers 10, while Skip(-11)
// answers -1 and stays.
int CDataArchive::Skip(int len) {
  int64_t next = int64_t(m_nPos) + len;
  if (next > m_nCapacity || next < 0) return -1;
  int old = m_nPos;
  m_nPos = int(next);
  return old;
}

int CDataArchive::Seek(int pos) {
  if (pos < 0 || pos > m_nCapacity) return -1;
  int old = m_nPos;
  m_nPos = pos;
  return old;
}

int CDataArchive::GetPosition() { return m_nPos; }

int CDataArchive::GetRemaining() { return m_nCapacity - m_nPos; }

int CDataArchive::CanWrite(int len) { return len >= 1 && int64_t(m_nPos) + len <= m_nCapacity ? 1 : 0; }
