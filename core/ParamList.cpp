/*
 * Turns keyed integers and texts into bytes and back in two separate formats. CParamList keeps a
 * running byte size that matches what Save will write, and Load rebuilds a list by passing each
 * decoded entry through Set, so the capacity and unique-key rules hold there too. CBlockWriter and
 * CBlockReader move a cursor through memory the caller owns, which must outlive them; Attach has
 * to succeed before blocks can pass. Refusals are reported as 0.
 */
#include "core/ParamList.h"

#include <cstdlib>
#include <cstring>

#include "core/Utility.h"

namespace {

constexpr int kMaxParamData = 1020;  // a parameter block holds at most 1024 bytes with its key

// Assembled byte by byte, so p needs no alignment; entries behind the 5-byte list heads start at
// odd offsets.
uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void WriteU32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

}  // namespace

// ---- SParam ------------------------------------------------------------------------------------

void SParam::SetInt(uint32_t key, int value) {
  // Clear also resets the type to TYPE_INT, which is why it is not set here.
  Clear();
  m_key = key;
  m_int = value;
}

void SParam::SetString(uint32_t key, const char* text) {
  Clear();
  if (!text) return;
  m_key = key;
  m_type = TYPE_TEXT;
  m_text = text;
}

void SParam::SetString(uint32_t key, const char* text, int length) {
  Clear();
  if (!text || length < 1) return;
  m_key = key;
  m_type = TYPE_TEXT;
  // The length counts a terminator: with 5, at most 4 bytes of "abcdef" are looked at, and text
  // need not be terminated within them.
  std::string_view whole(text, strnlen(text, size_t(length - 1)));
  m_text.assign(text, GbkPrefixLength(whole, whole.size()));
}

void SParam::Set(uint32_t key, uint32_t type, const void* data) {
  Clear();
  if (!data) return;
  if (type == TYPE_INT) {
    int32_t v;
    // Copied rather than dereferenced, because Load passes a pointer into the middle of a byte
    // buffer.
    memcpy(&v, data, sizeof v);
    SetInt(key, v);
  } else if (type == TYPE_TEXT) {
    SetString(key, static_cast<const char*>(data));
  }
}

void SParam::Assign(const SParam& other) {
  if (this == &other) return;
  m_key = other.m_key;
  m_type = other.m_type;
  m_int = other.m_int;
  m_text = other.m_text;
}

void SParam::Clear() {
  m_key = 0;
  m_type = TYPE_INT;
  m_int = 0;
  m_text.clear();
}

// strtol stops at the first non-digit, so "12ab" gives 12 and a text without leading digits gives
// 0.
int SParam::AsInt() const { return m_type == TYPE_TEXT ? int(strtol(m_text.c_str(), nullptr, 10)) : m_int; }

const char* SParam::AsString() const { return m_type == TYPE_TEXT ? m_text.c_str() : ""; }

const void* SParam::GetData() const {
  if (m_type == TYPE_TEXT) return m_text.c_str();
  return &m_int;
}

int SParam::GetSize() const { return m_type == TYPE_TEXT ? int(m_text.size()) + 1 : int(sizeof m_int); }

// An integer 0 counts as empty, and so does a cleared parameter.
bool SParam::IsEmpty() const { return m_type == TYPE_TEXT ? m_text.empty() : m_int == 0; }

// ---- CParamList --------------------------------------------------------------------------------

int CParamList::SetCapacity(int n) {
  // The new capacity must exceed the bytes in use: a list of 13 bytes refuses 13 and takes 14.
  if (n <= m_nSize) return 0;
  m_nCapacity = n;
  return 1;
}

int CParamList::Set(const SParam& param) {
  int n = param.GetSize();
  for (SParam& stored : m_params) {
    if (stored.GetKey() != param.GetKey()) continue;
    int m = stored.GetSize();
    // Only growth is checked against the capacity, so a replacement of equal or smaller size
    // always fits. Replacing "abc" (4 bytes) with "abcdef" (7) needs 3 more; the entry head is
    // already counted.
    if (m < n && int64_t(m_nSize) + (n - m) > m_nCapacity) return 0;
    stored = param;
    m_nSize += n - m;
    return 1;
  }
  // A first entry "abc" takes 4 + 5 bytes and brings the size from 4 to 13.
  if (int64_t(m_nSize) + n + kEntryHead > m_nCapacity) return 0;
  m_params.push_back(param);
  m_nSize += n + kEntryHead;
  return 1;
}

const SParam* CParamList::Find(uint32_t key) const {
  for (const SParam& p : m_params) {
    if (p.GetKey() == key) return &p;
  }
  return nullptr;
}

int CParamList::Remove(uint32_t key) {
  for (auto it = m_params.begin(); it != m_params.end(); ++it) {
    if (it->GetKey() != key) continue;
    // The size is taken off before the erase, which invalidates the iterator. Stopping at one
    // match is enough, since Set keeps keys unique.
    m_nSize -= it->GetSize() + kEntryHead;
    m_params.erase(it);
    return 1;
  }
  return 0;
}

void CParamList::Clear() {
  m_params.clear();
  // An empty list still occupies its 4-byte size field.
  m_nSize = 4;
}

int CParamList::Save(void* out, int outLength) const {
  if (!out || outLength < m_nSize) return 0;
  uint8_t* p = static_cast<uint8_t*>(out);
  WriteU32(p, uint32_t(m_nSize));
  p += 4;
  for (const SParam& param : m_params) {
    WriteU32(p, param.GetKey());
    p[4] = uint8_t(param.GetType());
    memcpy(p + kEntryHead, param.GetData(), size_t(param.GetSize()));
    p += kEntryHead + param.GetSize();
  }
  return 1;
}

int CParamList::Load(const void* data, int length) {
  if (!data || length < 4) return 0;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  uint32_t total = ReadU32(bytes);
  // Checked before Clear, so a refused size leaves the old contents in place.
  if (total > uint32_t(length) || total > uint32_t(m_nCapacity)) return 0;
  Clear();
  uint32_t offset = 4;
  while (offset < total) {
    // Keeps the unsigned subtraction for room below from wrapping.
    if (total - offset < uint32_t(kEntryHead)) return 0;
    uint32_t key = ReadU32(bytes + offset);
    uint8_t type = bytes[offset + 4];
    const uint8_t* value = bytes + offset + kEntryHead;
    uint32_t room = total - offset - kEntryHead;
    SParam param;
    if (type == SParam::TYPE_INT) {
      if (room < 4) return 0;
      param.Set(key, SParam::TYPE_INT, value);
    } else if (type == SParam::TYPE_TEXT) {
      // The terminator must lie inside the form.
      if (!memchr(value, 0, room)) return 0;
      param.Set(key, SParam::TYPE_TEXT, value);
    } else {
      return 0;
    }
    // A repeated key replaces the earlier entry instead of adding a second one.
    if (!Set(param)) return 0;
    // The step comes from the decoded value, so a text advances just past its first zero byte.
    offset += uint32_t(kEntryHead + param.GetSize());
  }
  return 1;
}

// ---- CBlockWriter ------------------------------------------------------------------------------

void CBlockWriter::Attach(void* buffer, int capacity) {
  if (!buffer || capacity < 4) return;
  m_pBuffer = static_cast<uint8_t*>(buffer);
  m_nCapacity = capacity;
  memset(m_pBuffer, 0, size_t(capacity));
  m_nTotal = 0;
  WriteU32(m_pBuffer, 0);
  m_nPos = 4;
}

int CBlockWriter::WriteBlock(const void* data, int n) {
  // An unattached writer has capacity 0 and is refused here, before its null buffer is touched.
  // The sum is 64-bit so that a huge n cannot overflow it.
  if (!data || n < 1 || int64_t(m_nPos) + n + 4 > m_nCapacity) return 0;
  WriteU32(m_pBuffer + m_nPos, uint32_t(n));
  memcpy(m_pBuffer + m_nPos + 4, data, size_t(n));
  m_nPos += n + 4;
  m_nTotal += n + 4;
  // The total is rewritten after every block, so the buffer is a complete stream at any time. One
  // 8-byte block moves the position from 4 to 16 and makes the total 12.
  WriteU32(m_pBuffer, uint32_t(m_nTotal));
  return 1;
}

int CBlockWriter::WriteParam(const SParam& param) {
  int size = param.GetSize();
  if (size > kMaxParamData) return 0;
  uint8_t block[4 + kMaxParamData];
  WriteU32(block, param.GetKey());
  memcpy(block + 4, param.GetData(), size_t(size));
  return WriteBlock(block, size + 4);
}

// ---- CBlockReader ------------------------------------------------------------------------------

int CBlockReader::Attach(const void* buffer, int length) {
  if (!buffer || length < 4) return 0;
  const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
  uint32_t total = ReadU32(bytes);
  // The length must be exactly the stream's, not the buffer's capacity: a total of 12 needs 16.
  if (uint64_t(total) + 4 != uint64_t(length)) return 0;
  m_pBuffer = bytes;
  m_nLength = length;
  m_nTotal = int(total);
  m_nPos = 4;
  return 1;
}

int CBlockReader::ReadBlock(void* out, int* length) {
  if (!out || !length || int64_t(m_nPos) + 4 > m_nLength) return 0;
  int32_t n = int32_t(ReadU32(m_pBuffer + m_nPos));
  m_nPos += 4;
  // A stored length above the signed 32-bit range turns negative and is refused.
  if (n < 0 || n > *length || int64_t(m_nPos) + n > m_nLength) return 0;
  memcpy(out, m_pBuffer + m_nPos, size_t(n));
  m_nPos += n;
  *length = n;
  return 1;
}

int CBlockReader::Rewind() {
  int old = m_nPos;
  m_nPos = 4;
  return old;
}
