// The reader of ".mfp" animation packs (docs/mfp-format.md): header, palette and
// frame table at Open, the frames as run-length bitmaps of "Easel.dll" on first use.
#pragma once

#include <cstdint>

#include "platform/easel/Easel.h"
#include "platform/storebank/Storebank.h"

#pragma pack(push, 1)
struct SAniInfo {
  uint16_t infoSize;  // header end to frame table: 12 + palette bytes
  uint16_t paletteCount;
  uint32_t dataSize;  // the pixel block
  uint32_t frameCount;
};
struct SAniFrame {
  uint32_t dataOffset;  // within the pixel block
  uint32_t unused1;
  uint16_t x;
  uint16_t y;
  uint16_t unused2;
  uint16_t unused3;
};
#pragma pack(pop)
static_assert(sizeof(SAniInfo) == 12);
static_assert(sizeof(SAniFrame) == 16);

class CAni {
 public:
  CAni() = default;
  virtual ~CAni();
  CAni(const CAni&) = delete;
  CAni& operator=(const CAni&) = delete;

  virtual uint32_t GetDataSize() { return m_info.dataSize; }
  virtual void Release() { delete this; }

  BOOL Open(IFileSystem* fs, const char* name);
  IRleBitmap* GetFrameBitmap(int index);
  void Draw(ICanvas* canvas, int x, int y, int index, uint32_t flags, const uint16_t* palette);
  void GetFrameOffset(int index, int* x, int* y);
  uint32_t GetFrameCount() const { return m_info.frameCount; }
  const uint16_t* GetPalette() const { return m_pPalette; }
  BOOL GetData(void* buffer, uint32_t size);
  void Reset();
  // The frames and the open pack file go; the pack can be opened again.
  void Close();

 private:
  bool ValidIndex(int index) const { return index >= 0 && uint32_t(index) < m_info.frameCount; }
  bool BuildFrames();
  void CloseFile();
  void FreePalette();

  SAniInfo m_info{};
  SAniFrame* m_pFrames = nullptr;
  IFile* m_pFile = nullptr;
  IRleBitmap** m_ppBitmaps = nullptr;
  uint16_t* m_pPalette = nullptr;
  uint32_t m_builtCount = 0;  // entries of m_ppBitmaps
};
