// Animated backgrounds: JPEG frames "%04d.jpg" kept in a "<sequence>.fsp" pack,
// decoded into 16-bit bitmaps. The worker thread can load frames queued with
// Request; the windows load synchronously with LoadFrame.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "contract/LibraryHolder.h"
#include "core/ThreadRoute.h"
#include "platform/easel/Easel.h"
#include "platform/storebank/Storebank.h"

struct SFrameJob {
  int32_t index;
  uint32_t tag;
  uint32_t size;
  const uint8_t* data;  // null: the loader reads the frame file
  IBitmap* bitmap;      // to reuse, or null
};
static_assert(sizeof(SFrameJob) == 20);

class CJpegLoader : public IThreadEventHandler, public IThreadTimerHandler {
 public:
  static constexpr uint32_t kMaxFileBytes = 512000;

  CJpegLoader();
  virtual ~CJpegLoader();
  CJpegLoader(const CJpegLoader&) = delete;
  CJpegLoader& operator=(const CJpegLoader&) = delete;

  // dir: the client directory joined with the sequence path; its pack is dir + ".fsp".
  BOOL Create(const char* dir, ILogger* logger);
  // The frame decoded into a new bitmap the caller releases; null when it failed.
  IBitmap* LoadFrame(int index);
  void Clear();
  BOOL Request(int index, uint32_t tag, uint32_t size, const uint8_t* data, IBitmap* bitmap);
  BOOL GetResult(uint32_t* tag, IBitmap** bitmap);
  void CancelRequest(int index, IBitmap** bitmap);
  void ResumeWorker();
  void SuspendWorker();

  void OnEvent(uint32_t id) override;
  void OnRemove(uint32_t) override {}
  uint32_t OnTimer(uint32_t, uint32_t) override { return 1000; }

  IFileSystem* GetFileSystem() const { return m_pFileSystem; }
  uint32_t GetDecodeCapacity() const { return m_nDecodeCapacity; }

 private:
  // The frame file of job into the file buffer; null when it cannot be read whole.
  const uint8_t* LoadFile(SFrameJob& job);
  IBitmap* Decode(const uint8_t* data, uint32_t size, IBitmap* reuse);
  void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void ReleaseFileSystem();

  CThreadRoute* m_pWorker = nullptr;
  HANDLE m_hRequest = nullptr;
  std::deque<SFrameJob> m_requests;
  CRITICAL_SECTION m_requestLock;
  std::deque<SFrameJob> m_results;
  CRITICAL_SECTION m_resultLock;
  CLibraryHolder m_easel;
  std::vector<uint8_t> m_decode;
  uint32_t m_nDecodeCapacity = 0;
  std::vector<uint8_t> m_file;
  CLibraryHolder m_storebank;
  CLibraryHolder m_decoder;  // "JpegDec.dll"
  IFileSystem* m_pFileSystem = nullptr;
  ILogger* m_pLogger = nullptr;
};
