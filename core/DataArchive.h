// The message buffer every request is written into field by field, and the headers that
// open the messages. Values go in as the bytes they occupy: little-endian, unpadded.
#pragma once

#include <cstdint>

class IArchive {
 public:
  virtual int Write(const void* data, int len) = 0;
  virtual int Read(void* out, int len) = 0;
  virtual uint8_t* GetCurrentPtr() = 0;
  virtual int Skip(int len) = 0;
  virtual int Seek(int pos) = 0;
  virtual int GetPosition() = 0;
  virtual int GetRemaining() = 0;

 protected:
  ~IArchive() = default;
};

// An archive over the caller's buffer; the buffer is never freed here. A message is the
// bytes up to GetPosition: a write that did not fit is missing from it.
class CDataArchive : public IArchive {
 public:
  CDataArchive(void* buffer, int capacity);
  virtual ~CDataArchive() = default;

  void Attach(void* buffer, int capacity);

  int Write(const void* data, int len) override;
  int Read(void* out, int len) override;
  uint8_t* GetCurrentPtr() override;
  int Skip(int len) override;
  int Seek(int pos) override;
  int GetPosition() override;
  int GetRemaining() override;
  virtual int CanWrite(int len);

  template <class T>
  int WriteValue(const T& value) {
    return Write(&value, int(sizeof(T)));
  }
  // A fixed-width value of a server message at the current position; nonzero when it
  // was there whole (out is left as it was otherwise).
  template <class T>
  int ReadValue(T* out) {
    return Read(out, int(sizeof(T)));
  }
  // A write did not fit: the message that goes out is missing those fields.
  bool HasOverflowed() const { return m_bOverflowed; }
  const uint8_t* GetBuffer() const { return m_pBuffer; }

 private:
  int m_nPos = 0;
  uint8_t* m_pBuffer = nullptr;
  int m_nCapacity = 0;
  bool m_bOverflowed = false;
};

#pragma pack(push, 1)

struct SNetCmd {
  uint16_t mainId = 5;
  uint16_t subId = 0;
};

struct SMsgHeader : SNetCmd {
  SMsgHeader() : SMsgHeader(0) {}
  explicit SMsgHeader(uint16_t msgType) : type(msgType) { subId = 5; }
  uint16_t type;
};

struct STagMsgHeader {
  explicit STagMsgHeader(uint16_t msgType) : type(msgType) {}
  uint16_t mainId = 1;
  uint16_t type;
};

struct SSubCmd {
  uint16_t cmd = 0;
};

struct SSubCmd7 : SSubCmd {
  SSubCmd7() { cmd = 7; }
};

struct SSubCmd11 : SSubCmd {
  SSubCmd11() { cmd = 11; }
};

struct SSubCmd21 {
  uint16_t cmd = 21;
};

#pragma pack(pop)

static_assert(sizeof(SNetCmd) == 4 && sizeof(SMsgHeader) == 6 && sizeof(STagMsgHeader) == 4, "header sizes");
static_assert(sizeof(SSubCmd) == 2 && sizeof(SSubCmd7) == 2 && sizeof(SSubCmd11) == 2 && sizeof(SSubCmd21) == 2,
              "sub-command sizes");
