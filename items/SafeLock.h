// The lock password as it leaves the client: the six-digit rule, the reversible byte
// scramble, the MD5 digest in lowercase hexadecimal, and the lock-password requests.
// The peer reads exactly these forms, so they stay weak: the scramble is reversible
// and the digest unsalted.
#pragma once

#include <cstdio>
#include <string>

#include "contract/HostTypes.h"

// Exactly six bytes, each '0'..'9'.
bool IsSixDigits(const char* text);

class CSafeLockScrambler {
 public:
  // Six bytes: (digit | 0x80) ^ mask for the first six input bytes. The mask is the
  // "SafeLockMask" setting of config.ini, below 0x80.
  static std::string Scramble(const char* digits);
  static u8 Mask();
};

// RFC 1321.
class CMD5 {
 public:
  CMD5();
  explicit CMD5(FILE* file);  // digests the whole file and closes it

  void Update(const void* data, u32 length);
  void UpdateFromFile(FILE* file);  // to the end, then closes the file
  void Finalize();
  // The 16 digest bytes once finalised; empty before.
  std::string GetDigest() const;
  // 32 lowercase hexadecimal characters once finalised; empty before.
  std::string HexDigest() const;

 private:
  void Transform(const u8* block);

  u32 m_state[4];
  u64 m_bits = 0;
  u8 m_block[64] = {};
  u8 m_digest[16] = {};
  bool m_finalized = false;
};

// The lock-password message and its request kinds.
enum : u16 { PZUV_LOCKPASSWORD = 0x1092 };
enum : u16 { LOCK_REQUEST_SET = 1, LOCK_REQUEST_CHANGE = 3, LOCK_REQUEST_FLAG = 4 };
constexpr int kLockDigestField = 33;
constexpr int kLockScrambleField = 7;

// Each answers whether the request was handed to the network sender.
// Kind 1 (15 bytes): the scrambled password.
bool SendLockSetRequest(const std::string& scrambled);
// Kind 3 (48 bytes): the old password's digest, the new one scrambled.
bool SendLockChangeRequest(const std::string& oldDigest, const std::string& scrambled);
// Kind 4 (42 bytes): the digest (null: 33 zero bytes) and the lock flag.
bool SendLockFlagRequest(const char* digest, u8 flag);
