// Typed values under 32-bit keys as bytes: one parameter (SParam), a list of them with a
// byte budget and a byte form of its own (CParamList), and a stream of length-prefixed
// blocks in a caller's buffer (CBlockWriter / CBlockReader).
//
// List form:   u32 size (these 4 bytes included), then per entry u32 key, u8 type
//              (0 integer, 1 text), the i32 or the text with its terminator.
// Block stream: u32 total (these 4 bytes not included), then per block u32 length n and
//              n bytes; a parameter's block is its u32 key and its data, without its type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SParam {
 public:
  enum : uint32_t { TYPE_INT = 0, TYPE_TEXT = 1 };

  SParam() = default;
  SParam(const SParam& other) { Assign(other); }
  SParam(uint32_t key, int value) { SetInt(key, value); }
  SParam(uint32_t key, const char* text) { SetString(key, text); }
  SParam(uint32_t key, uint32_t type, const void* data) { Set(key, type, data); }
  SParam& operator=(const SParam& other) {
    Assign(other);
    return *this;
  }

  // Every setter clears the old value first; a refused value leaves the parameter cleared.
  void SetInt(uint32_t key, int value);
  void SetString(uint32_t key, const char* text);
  void SetString(uint32_t key, const char* text, int length);  // at most length - 1 characters
  void Set(uint32_t key, uint32_t type, const void* data);
  void Assign(const SParam& other);
  void Clear();

  int AsInt() const;             // a text's decimal value
  const char* AsString() const;  // empty for an integer
  uint32_t GetKey() const { return m_key; }
  uint32_t GetType() const { return m_type; }
  const void* GetData() const;  // the 4 integer bytes, or the text with its terminator
  int GetSize() const;
  bool IsEmpty() const;

 private:
  uint32_t m_key = 0;
  uint32_t m_type = TYPE_INT;
  int32_t m_int = 0;
  std::string m_text;
};

class CParamList {
 public:
  CParamList() = default;
  explicit CParamList(int capacity) : m_nCapacity(capacity) {}

  int SetCapacity(int n);
  int GetCapacity() const { return m_nCapacity; }
  int GetSize() const { return m_nSize; }

  int Set(const SParam& param);
  const SParam* Find(uint32_t key) const;
  int Remove(uint32_t key);
  void Clear();
  int Save(void* out, int outLength) const;
  // Every entry is checked against the bytes given; a bad one ends the load with 0,
  // keeping the entries read before it.
  int Load(const void* data, int length);

 private:
  static constexpr int kEntryHead = 5;  // key and type

  int m_nCapacity = 4;
  int m_nSize = 4;
  std::vector<SParam> m_params;
};

class CBlockWriter {
 public:
  CBlockWriter() = default;
  CBlockWriter(void* buffer, int capacity) { Attach(buffer, capacity); }

  void Attach(void* buffer, int capacity);
  virtual int WriteParam(const SParam& param);
  virtual int WriteBlock(const void* data, int n);
  virtual uint8_t* GetCurrentPtr() { return m_pBuffer + m_nPos; }
  virtual int GetPosition() { return m_nPos; }
  virtual int GetRemaining() { return m_nCapacity - m_nPos; }
  virtual int GetTotal() { return m_nTotal; }

 private:
  int m_nPos = 0;
  uint8_t* m_pBuffer = nullptr;
  int m_nCapacity = 0;
  int m_nTotal = 0;
};

class CBlockReader {
 public:
  CBlockReader() = default;

  int Attach(const void* buffer, int length);
  virtual const uint8_t* GetCurrentPtr() { return m_pBuffer + m_nPos; }
  // Copies the next block into out when it fits *length, and stores its size there.
  virtual int ReadBlock(void* out, int* length);
  virtual int Rewind();
  virtual int GetPosition() { return m_nPos; }
  virtual int GetRemaining() { return m_nLength - m_nPos; }
  virtual int GetTotal() { return m_nTotal; }
  virtual int IsEnd() { return m_nPos >= m_nLength; }

 private:
  const uint8_t* m_pBuffer = nullptr;
  int m_nPos = 0;
  int m_nLength = 0;
  int m_nTotal = 0;
};
