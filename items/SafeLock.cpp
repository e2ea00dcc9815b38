/*
 * Prepares the lock password for sending and builds the three lock requests. Each send function
 * packs scrambled digits or an MD5 digest into fixed-size fields behind a common header, hands the
 * archive over and wipes its buffer. CMD5 works as a stream: bytes go in through Update, Finalize
 * closes the message, and the digest can be read only after that.
 */
#include "items/SafeLock.h"

#include <cstdlib>
#include <cstring>

#include "core/ClientConfig.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

namespace {

constexpr u8 kDefaultMask = 0x25;

// Four u16 values make 8 bytes, the last of them the request kind. With the fields that follow, a
// set request comes to 8 + 7 = 15 bytes, a change to 8 + 33 + 7 = 48 and a flag request to 8 + 33
// + 1 = 42.
void WriteHeader(CDataArchive& archive, u16 kind) {
  archive.WriteValue(u16(5));
  archive.WriteValue(u16(5));
  archive.WriteValue(u16(PZUV_LOCKPASSWORD));
  archive.WriteValue(kind);
}

// A zero-filled field of the text's first size - 1 bytes at most.
void WriteField(CDataArchive& archive, const char* text, size_t size) {
  // Holds the larger of the two field sizes, so size must not exceed kLockDigestField. Copying at
  // most size - 1 bytes leaves a closing zero: 32 hexadecimal characters fill 33 bytes.
  char field[kLockDigestField] = {};
  if (text) memcpy(field, text, strnlen(text, size - 1));
  archive.Write(field, int(size));
  explicit_bzero(field, sizeof field);
}

// ---- MD5 ----------------------------------------------------------------------------

constexpr u32 kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must be 1 to 31, since a shift by 32 is undefined; kShifts stays within 4 to 23.
u32 Rotate(u32 x, int n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

bool IsSixDigits(const char* text) {
  if (!text || strlen(text) != 6) return false;
  for (int i = 0; i < 6; ++i)
    if (u8(text[i]) < '0' || u8(text[i]) > '9') return false;
  return true;
}

u8 CSafeLockScrambler::Mask() {
  char value[16] = {};
  ReadClientOption(nullptr, "SafeLockMask", "", value, sizeof value);
  if (!*value) return kDefaultMask;
  // Base 0 accepts decimal, 0x and leading-zero octal text. Clearing the top bit matters to
  // Scramble: 0xA5 becomes 0x25.
  return u8(strtol(value, nullptr, 0) & 0x7F);
}

std::string CSafeLockScrambler::Scramble(const char* digits) {
  std::string out(6, '\0');
  if (!digits) return out;
  const u8 mask = Mask();
  // digits must have six readable bytes. The mask leaves bit 0x80 set, so no output byte is zero
  // and WriteField does not cut the text short: '1' is 0x31, then 0xB1, and with mask 0x25 becomes
  // 0x94.
  for (size_t i = 0; i < 6; ++i) out[i] = char((u8(digits[i]) | 0x80) ^ mask);
  return out;
}

CMD5::CMD5() : m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

CMD5::CMD5(FILE* file) : CMD5() {
  UpdateFromFile(file);
  Finalize();
}

void CMD5::Transform(const u8* block) {
  u32 w[16];
  for (int i = 0; i < 16; ++i)
    w[i] = u32(block[i * 4]) | u32(block[i * 4 + 1]) << 8 | u32(block[i * 4 + 2]) << 16 | u32(block[i * 4 + 3]) << 24;
  u32 a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
  for (int i = 0; i < 64; ++i) {
    u32 f;
    int g;
    const int round = i / 16;
    if (round == 0) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (round == 1) {
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
    } else if (round == 2) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    const u32 next = b + Rotate(a + f + kSines[i] + w[g], kShifts[round][i % 4]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  m_state[0] += a;
  m_state[1] += b;
  m_state[2] += c;
  m_state[3] += d;
}

void CMD5::Update(const void* data, u32 length) {
  if (m_finalized || !data) return;
  const u8* in = static_cast<const u8*>(data);
  for (u32 i = 0; i < length; ++i) {
    // (m_bits / 8) % 64 is the write position in the block; it returns to 0 when the 64th byte
    // arrives, which is when the block is hashed.
    m_block[(m_bits / 8) % 64] = in[i];
    m_bits += 8;
    if ((m_bits / 8) % 64 == 0) Transform(m_block);
  }
}

void CMD5::UpdateFromFile(FILE* file) {
  if (!file) return;
  u8 buffer[1024];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) Update(buffer, u32(n));
  fclose(file);
}

void CMD5::Finalize() {
  if (m_finalized) return;
  // Taken before the padding, because Update counts the padding too. Six digits give 48 bits: one
  // 0x80 byte and 49 zeros bring the position to 56, and the 8 length bytes complete the block and
  // run the last Transform.
  const u64 bits = m_bits;
  const u8 pad = 0x80, zero = 0;
  Update(&pad, 1);
  while ((m_bits / 8) % 64 != 56) Update(&zero, 1);
  u8 length[8];
  for (int i = 0; i < 8; ++i) length[i] = u8(bits >> (8 * i));
  Update(length, 8);
  for (int i = 0; i < 16; ++i) m_digest[i] = u8(m_state[i / 4] >> (8 * (i % 4)));
  memset(m_block, 0, sizeof m_block);
  m_finalized = true;
}

std::string CMD5::GetDigest() const {
  return m_finalized ? std::string(reinterpret_cast<const char*>(m_digest), sizeof m_digest) : std::string();
}

std::string CMD5::HexDigest() const {
  if (!m_finalized) return {};
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (u8 byte : m_digest) {
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  return out;
}

// ---- requests -------------------------------------------------------------------------

bool SendLockSetRequest(const std::string& scrambled) {
  u8 buffer[1024];
  CDataArchive archive(buffer, sizeof buffer);
  WriteHeader(archive, LOCK_REQUEST_SET);
  WriteField(archive, scrambled.c_str(), kLockScrambleField);
  // Worked out from the host, its network and the archive, not from a reply, so true does not mean
  // that the server accepted the password.
  const bool handed = g_pGameHost && g_pGameHost->m_pNetwork && !archive.HasOverflowed();
  SendArchive(archive);
  explicit_bzero(buffer, sizeof buffer);
  return handed;
}

bool SendLockChangeRequest(const std::string& oldDigest, const std::string& scrambled) {
  u8 buffer[1024];
  CDataArchive archive(buffer, sizeof buffer);
  WriteHeader(archive, LOCK_REQUEST_CHANGE);
  WriteField(archive, oldDigest.c_str(), kLockDigestField);
  WriteField(archive, scrambled.c_str(), kLockScrambleField);
  const bool handed = g_pGameHost && g_pGameHost->m_pNetwork && !archive.HasOverflowed();
  SendArchive(archive);
  explicit_bzero(buffer, sizeof buffer);
  return handed;
}

bool SendLockFlagRequest(const char* digest, u8 flag) {
  u8 buffer[1024];
  CDataArchive archive(buffer, sizeof buffer);
  WriteHeader(archive, LOCK_REQUEST_FLAG);
  WriteField(archive, digest, kLockDigestField);
  // The flag stands at byte 41, after the 8-byte header and the 33-byte digest field.
  archive.WriteValue(flag);
  const bool handed = g_pGameHost && g_pGameHost->m_pNetwork && !archive.HasOverflowed();
  SendArchive(archive);
  explicit_bzero(buffer, sizeof buffer);
  return handed;
}
