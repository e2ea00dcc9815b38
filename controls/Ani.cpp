#include "controls/Ani.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "controls/EaselBridge.h"
#include "core/HostPtr.h"
#include "core/Logging.h"

namespace {

constexpr uint32_t kMagic = 0x4B414550;  // "PEAK"
constexpr uint16_t kVersion = 0x0100;
constexpr uint8_t kKindPalette = 4;
constexpr uint32_t kHeaderSize = 16;
constexpr uint32_t kPaletteReach = 256;  // entries an 8-bit frame index can name

#pragma pack(push, 1)
struct SAniHeader {
  uint32_t magic;
  uint32_t reserved1;
  uint8_t kind;
  uint8_t reserved2;
  uint16_t version;
  uint32_t reserved3;
};
#pragma pack(pop)
static_assert(sizeof(SAniHeader) == kHeaderSize);

ILogger** Log() { return g_pGameHost ? &g_pGameHost->m_pLogger : nullptr; }

}  // namespace

CAni::~CAni() {
  CloseFile();
  Reset();
  FreePalette();
}

void CAni::CloseFile() {
  if (m_pFile) m_pFile->Release();
  m_pFile = nullptr;
}

void CAni::Close() {
  CloseFile();
  Reset();
  FreePalette();
}

void CAni::FreePalette() {
  delete[] m_pPalette;
  m_pPalette = nullptr;
}

void CAni::Reset() {
  for (uint32_t i = 0; i < m_builtCount; ++i)
    if (m_ppBitmaps[i]) m_ppBitmaps[i]->Release();
  delete[] m_ppBitmaps;
  m_ppBitmaps = nullptr;
  m_builtCount = 0;
  delete[] m_pFrames;
  m_pFrames = nullptr;
  m_info = {};
}

BOOL CAni::Open(IFileSystem* fs, const char* name) {
  if (!fs || !name) return FALSE;
  CloseFile();
  Reset();
  FreePalette();
  IFile* file = fs->OpenFile(name);
  if (!file) return FALSE;
  if (!file->Open("rb")) {
    LogPrintf(Log(), "CAni::Open(): open file [%s] failed!", file->GetName());
    file->Release();
    return FALSE;
  }
  auto fail = [&](int where) {
    LogPrintf(Log(), "CAni::Open(%d): read file [%s] failed!", where, file->GetName());
    file->Release();
    FreePalette();
    m_info = {};
    return FALSE;
  };
  const uint64_t fileSize = file->GetSize();
  // A read counts as done when it delivers anything: a short header keeps the rest of
  // this record and is then judged by the header check.
  SAniHeader header{kMagic, 0, 0, 0, kVersion, 0};
  if (!file->Read(&header, sizeof header)) return fail(67);
  if (header.version != kVersion || header.kind >= 7 || header.magic != kMagic) {
    LogPrintf(Log(), "CAni::Open(): invalid pack file header!");
    file->Release();
    return FALSE;
  }
  if (!file->Read(&m_info, sizeof m_info)) return fail(83);
  if (header.kind == kKindPalette) {
    // A frame may use any 8-bit index, whatever the pack's count: the entries the pack
    // does not give are black, so that no frame reads past the palette.
    m_pPalette = new (std::nothrow) uint16_t[std::max<uint32_t>(m_info.paletteCount, kPaletteReach)]();
    if (!m_pPalette || !file->Read(m_pPalette, uint32_t(m_info.paletteCount) * 2)) return fail(94);
  }
  // The frame table follows the palette; a table that the file cannot hold is not
  // allocated but read as failed.
  const uint64_t tableBytes = uint64_t(m_info.frameCount) * sizeof(SAniFrame);
  const uint64_t tableEnd = kHeaderSize + sizeof(SAniInfo) + (m_pPalette ? uint64_t(m_info.paletteCount) * 2 : 0) + tableBytes;
  if (tableEnd > fileSize) return fail(105);
  m_pFrames = new (std::nothrow) SAniFrame[m_info.frameCount ? m_info.frameCount : 1]();
  if (!m_pFrames || !file->Read(m_pFrames, uint32_t(tableBytes))) return fail(105);
  // The pixel data, found through the info size, must lie inside the file before it is
  // ever allocated.
  if (kHeaderSize + uint64_t(m_info.infoSize) + tableBytes + m_info.dataSize > fileSize) {
    LogPrintf(Log(), "CAni::Open(): pack file [%s] is truncated or inconsistent!", file->GetName());
    file->Release();
    FreePalette();
    Reset();
    return FALSE;
  }
  m_pFile = file;
  return TRUE;
}

BOOL CAni::GetData(void* buffer, uint32_t size) {
  if (!m_pFile || !buffer || size < m_info.dataSize || !m_pFrames) return FALSE;
  uint32_t at = kHeaderSize + m_info.infoSize + uint32_t(sizeof(SAniFrame)) * m_info.frameCount;
  if (!m_pFile->Seek(int32_t(at), 0) || !m_pFile->Read(buffer, m_info.dataSize)) {
    LogPrintf(Log(), "CAni::GetData: read file [%s] failed!", m_pFile->GetName());
    return FALSE;
  }
  CloseFile();
  return TRUE;
}

bool CAni::BuildFrames() {
  if (m_ppBitmaps) return true;
  if (!m_pFrames) return false;
  std::vector<uint8_t> data;
  try {
    data.resize(m_info.dataSize ? m_info.dataSize : 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!GetData(data.data(), m_info.dataSize)) return false;
  m_ppBitmaps = new (std::nothrow) IRleBitmap*[m_info.frameCount ? m_info.frameCount : 1]();
  if (!m_ppBitmaps) return false;
  m_builtCount = m_info.frameCount;
  for (uint32_t i = 0; i < m_info.frameCount; ++i) {
    // A frame that begins outside the pixel data is never made, and so never drawn.
    uint32_t off = m_pFrames[i].dataOffset;
    if (off >= m_info.dataSize) continue;
    IRleBitmap* bitmap = nullptr;
    CreateRleBitmap(ModuleEaselHolder(), &bitmap, 0);
    if (!bitmap) continue;
    if (!bitmap->LoadRle(data.data() + off, m_info.dataSize - off)) {
      bitmap->Release();
      continue;
    }
    if (m_pPalette) bitmap->SetPalette(m_pPalette, 0);
    m_ppBitmaps[i] = bitmap;
  }
  return true;
}

IRleBitmap* CAni::GetFrameBitmap(int index) {
  if (!ValidIndex(index) || !BuildFrames()) return nullptr;
  return m_ppBitmaps[index];
}

void CAni::Draw(ICanvas* canvas, int x, int y, int index, uint32_t flags, const uint16_t* palette) {
  if (!canvas) return;
  IRleBitmap* bitmap = GetFrameBitmap(index);
  if (!bitmap) return;
  if (flags & 3) bitmap->SetAlpha(127);
  bitmap->SetPalette(palette ? palette : m_pPalette, 0);
  canvas->DrawBitmap(x, y, bitmap, nullptr, int(flags), 256);
}

void CAni::GetFrameOffset(int index, int* x, int* y) {
  if (!ValidIndex(index) || !m_pFrames) return;
  if (x) *x = m_pFrames[index].x;
  if (y) *y = m_pFrames[index].y;
}
