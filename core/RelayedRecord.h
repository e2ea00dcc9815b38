// A server record the game client relays to a window as a window event: p1 points to
// the relayed message block, which is read within the size it is given (p2 where the
// event gives the block's size, the record's own length where it gives the block
// alone). The record starts 22 bytes into the block and is a run of little-endian
// 32-bit values; a value is read only when it lies wholly inside that size, so a short
// or lying size reads nothing past it.
#pragma once

#include <cstdint>

class CRelayedRecord {
 public:
  static constexpr int kRecordOffset = 22;

  CRelayedRecord() = default;  // no block
  CRelayedRecord(int block, int size);

  // No block at all (p1 0).
  bool IsNull() const { return m_pValues == nullptr; }
  // How many whole values the record holds within the block.
  int Count() const { return m_nCount; }
  // There is a block and values 0 .. n-1 lie inside it.
  bool Holds(int n) const { return m_pValues && n >= 0 && n <= m_nCount; }
  // Value i; 0 outside the record.
  int32_t Get(int i) const;
  int32_t operator[](int i) const { return Get(i); }
  // The record from value first on (empty past the end; null for no block).
  CRelayedRecord From(int first) const;

 private:
  const uint8_t* m_pValues = nullptr;
  int m_nCount = 0;
};
