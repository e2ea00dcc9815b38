/*
 * Turns numbered JPEG files into 16-bit bitmaps, either at once for the caller or through a queue
 * served by a worker thread. Queued jobs go from the request list through OnEvent to the result
 * list, each list under its own lock. Both ways share one file buffer and one decode buffer that
 * no lock guards, so LoadFrame must not run while the worker decodes. Create has to come first,
 * because the file buffer is empty until then and LoadFile refuses to read into it.
 */
#include "controls/JpegLoader.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "controls/EaselBridge.h"
#include "core/FileSystem.h"
#include "core/Logging.h"
#include "platform/jpeg/JpegDecoder.h"

namespace {

enum { kModeDirectory = 0, kModePack = 1 };

// The largest decoded picture: a bad header never leads to a large allocation.
constexpr uint64_t kMaxDecodeBytes = 64u << 20;

// The decoder's entries, from "JpegDec.dll" loaded on first use.
struct SDecoderEntries {
  ProcJpegInitContext init = nullptr;
  ProcJpegRead read = nullptr;
  ProcJpegFreeContext free = nullptr;
  // The library stays in the holder between calls, while the entries are looked up again for each
  // decode. One missing entry fails the load.
  bool Load(CLibraryHolder* holder) {
    if (!holder->m_hModule) holder->m_hModule = LoadLibraryA("JpegDec.dll");
    if (!holder->m_hModule) return false;
    init = reinterpret_cast<ProcJpegInitContext>(GetProcAddress(holder->m_hModule, "JpegInitContext"));
    read = reinterpret_cast<ProcJpegRead>(GetProcAddress(holder->m_hModule, "JpegRead"));
    free = reinterpret_cast<ProcJpegFreeContext>(GetProcAddress(holder->m_hModule, "JpegFreeContext"));
    return init && read && free;
  }
};

// The decoder context lives for one decode.
struct SContext : SJpegContext {
  // Only a reference to the entries is kept, so they must outlive the context; Decode declares
  // them first for this reason.
  explicit SContext(const SDecoderEntries& e) : entries(e) { entries.init(this); }
  ~SContext() { entries.free(this); }
  const SDecoderEntries& entries;
};

}  // namespace

CJpegLoader::CJpegLoader() {
  InitializeCriticalSection(&m_requestLock);
  InitializeCriticalSection(&m_resultLock);
}

CJpegLoader::~CJpegLoader() {
  // The worker goes first, as it uses the lists, locks and libraries taken down below. Bitmaps and
  // the file system are released before the libraries they came from are unloaded.
  Clear();
  ReleaseFileSystem();
  for (SFrameJob& job : m_results)
    if (job.bitmap) job.bitmap->Release();
  m_storebank.Unload();
  m_easel.Unload();
  m_decoder.Unload();
  DeleteCriticalSection(&m_requestLock);
  DeleteCriticalSection(&m_resultLock);
}

void CJpegLoader::Log(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // The finished text is passed as an argument, so a percent sign in a path is not read as a
  // format again.
  LogPrintf(&m_pLogger, "%s", text);
}

void CJpegLoader::ReleaseFileSystem() {
  if (m_pFileSystem) m_pFileSystem->Release();
  m_pFileSystem = nullptr;
}

BOOL CJpegLoader::Create(const char* dir, ILogger* logger) {
  Clear();
  ReleaseFileSystem();
  m_pLogger = logger;
  if (!dir || !*dir) {
    CreateFileSystem(&m_storebank, &m_pFileSystem, "", kModeDirectory, logger, 0);
  } else {
    std::string copy(dir, strnlen(dir, 1023));
    // One trailing separator is dropped, so "ani/bg/" names the pack "ani/bg.fsp".
    if (!copy.empty() && (copy.back() == '\\' || copy.back() == '/')) copy.pop_back();
    std::string pack = copy + ".fsp";
    // 259 characters and the terminator fill a Windows MAX_PATH buffer.
    if (pack.size() > 259) pack.resize(259);
    if (GetFileAttributesA(pack.c_str()) != INVALID_FILE_ATTRIBUTES) {
      if (!CreateFileSystem(&m_storebank, &m_pFileSystem, pack.c_str(), kModePack, logger, 0))
        Log("ERROR: CJpegLoader::Create, CreateFileSystem(%s) failed", pack.c_str());
    } else {
      // A missing pack is only logged: the worker still starts and can decode requests that bring
      // their own data.
      Log("ERROR: CJpegLoader::Create, file system(%s) not exist!", pack.c_str());
    }
  }
  m_file.assign(kMaxFileBytes, 0);
  m_decode.clear();
  m_nDecodeCapacity = 0;
  if (!CreateThreadRoute(logger, &m_pWorker)) {
    Log("Error: CJpegLoader::Create, m_Thread.Create() failed");
    return FALSE;
  }
  uint32_t id = 0;
  if (!m_pWorker->AddEvent(this, &id)) return FALSE;
  // Request and OnEvent signal this handle to wake the worker.
  m_hRequest = m_pWorker->GetHandle(id);
  if (!m_pWorker->Start()) {
    Clear();
    return FALSE;
  }
  return TRUE;
}

void CJpegLoader::Clear() {
  if (m_pWorker) m_pWorker->Release();
  m_pWorker = nullptr;
  m_hRequest = nullptr;
  m_file = {};
  m_decode = {};
  m_nDecodeCapacity = 0;
}

const uint8_t* CJpegLoader::LoadFile(SFrameJob& job) {
  if (!m_pFileSystem || m_file.empty()) return nullptr;
  char name[32];
  // Index 7 reads "0007.jpg".
  snprintf(name, sizeof name, "%04d.jpg", job.index);
  IFile* file = m_pFileSystem->OpenFile(name);
  if (!file) return nullptr;
  if (!file->Open("rb")) {
    Log("Error : CJpegLoader::LoadFile() : can not open file : %s", name);
    file->Release();
    return nullptr;
  }
  uint32_t size = file->GetSize();
  // The size is checked before reading, as the buffer holds kMaxFileBytes; a short read counts as
  // failure.
  bool ok = size <= kMaxFileBytes && file->Read(m_file.data(), size) == size;
  file->Release();
  if (!ok) return nullptr;
  job.size = size;
  return m_file.data();
}

IBitmap* CJpegLoader::Decode(const uint8_t* data, uint32_t size, IBitmap* reuse) {
  SDecoderEntries decoder;
  if (!decoder.Load(&m_decoder)) return nullptr;
  SContext ctx(decoder);
  ctx.data = data;
  ctx.size = size;
  // The first read only fetches the picture's size and channels, so that the output buffer can be
  // prepared for the second.
  if (decoder.read(&ctx, JPEG_READ_PARAMS) != JPEG_OK || ctx.width <= 0 || ctx.height <= 0) return nullptr;
  // Grey and colour pictures only; the sizes are worked out in 64 bits.
  if (ctx.channels != 1 && ctx.channels != 3) return nullptr;
  const uint64_t row = uint64_t(ctx.width) * 3;
  // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, a stride of 16 and 1
  // byte of padding.
  const uint64_t stride = (row + 3) / 4 * 4;
  const uint64_t needed = stride * uint64_t(ctx.height);
  if (needed > kMaxDecodeBytes) return nullptr;
  // The buffer only grows, so frames of one size reuse it. The 3072 spare bytes are not counted in
  // the capacity.
  if (needed > m_nDecodeCapacity) {
    m_decode.assign(size_t(needed) + 3072, 0);
    m_nDecodeCapacity = uint32_t(needed);
  }
  ctx.outColour = JPEG_CS_BGR;
  ctx.outChannels = 3;
  ctx.padBytes = int(stride - row);
  ctx.out = m_decode.data();
  ctx.outSize = m_decode.size();
  if (decoder.read(&ctx, JPEG_READ_IMAGE) != JPEG_OK) return nullptr;
  IBitmap* bitmap = reuse;
  // A bitmap of another size is released and replaced, so the caller must go on with the returned
  // pointer, not the one passed in.
  if (bitmap && (bitmap->GetWidth() != ctx.width || bitmap->GetHeight() != ctx.height)) {
    bitmap->Release();
    bitmap = nullptr;
  }
  if (!bitmap) {
    if (!CreateBitmap(&m_easel, &bitmap, 0) || !bitmap) return nullptr;
    if (!bitmap->Create(ctx.width, ctx.height)) {
      bitmap->Release();
      return nullptr;
    }
  }
  uint16_t* out = bitmap->GetPixelInfo();
  for (int y = 0; y < ctx.height; ++y) {
    const uint8_t* p = m_decode.data() + stride * uint64_t(y);
    // Bytes come as blue, green, red and are packed 5-6-5: red 255, green 128, blue 0 gives 63488
    // + 1024 + 0 = 64512. The output runs on from row to row without padding.
    for (int x = 0; x < ctx.width; ++x, p += 3)
      *out++ = uint16_t((p[2] >> 3) << 11 | (p[1] >> 2) << 5 | (p[0] >> 3));
  }
  return bitmap;
}

IBitmap* CJpegLoader::LoadFrame(int index) {
  SFrameJob job{index, 0, 0, nullptr, nullptr};
  const uint8_t* data = LoadFile(job);
  return data ? Decode(data, job.size, nullptr) : nullptr;
}

BOOL CJpegLoader::Request(int index, uint32_t tag, uint32_t size, const uint8_t* data, IBitmap* bitmap) {
  {
    CSectionLock lock(&m_requestLock);
    // Only the pointers are queued: data must stay valid until the job is decoded, and the bitmap
    // must be left alone until it comes back.
    m_requests.push_back({index, tag, size, data, bitmap});
  }
  if (m_hRequest) SetEvent(m_hRequest);
  return TRUE;
}

BOOL CJpegLoader::GetResult(uint32_t* tag, IBitmap** bitmap) {
  if (!bitmap) return FALSE;
  CSectionLock lock(&m_resultLock);
  if (m_results.empty()) return FALSE;
  // TRUE means a job has finished, not that it worked: a failed frame arrives with a null bitmap.
  // The caller now owns the bitmap.
  SFrameJob job = m_results.front();
  m_results.pop_front();
  if (tag) *tag = job.tag;
  *bitmap = job.bitmap;
  return TRUE;
}

void CJpegLoader::CancelRequest(int index, IBitmap** bitmap) {
  CSectionLock lock(&m_requestLock);
  // Removes only the first waiting job with this index and hands its bitmap back. A job the worker
  // has already taken is not found, and *bitmap then stays as it was.
  for (auto it = m_requests.begin(); it != m_requests.end(); ++it)
    if (it->index == index) {
      if (bitmap) *bitmap = it->bitmap;
      m_requests.erase(it);
      return;
    }
}

void CJpegLoader::ResumeWorker() {
  if (m_pWorker) m_pWorker->Resume();
}

void CJpegLoader::SuspendWorker() {
  if (m_pWorker) m_pWorker->Suspend();
}

void CJpegLoader::OnEvent(uint32_t) {
  SFrameJob job;
  {
    CSectionLock lock(&m_requestLock);
    if (m_requests.empty()) return;
    job = m_requests.front();
    m_requests.pop_front();
  }
  // Reading and decoding run outside both locks, so callers can queue and collect meanwhile.
  const uint8_t* data = job.data ? job.data : LoadFile(job);
  IBitmap* bitmap = data ? Decode(data, job.size, job.bitmap) : nullptr;
  {
    CSectionLock lock(&m_resultLock);
    m_results.push_back({job.index, job.tag, 0, nullptr, bitmap});
  }
  // An event does not count its signals, so several requests may cause one wake. Each pass takes
  // one job and signals again, until a pass finds the queue empty.
  if (m_hRequest) SetEvent(m_hRequest);
}
