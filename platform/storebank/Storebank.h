// "Storebank.dll": file systems over a directory (or a pack file). Names inside a
// file system use backslashes and match without regard to case; a name that would
// leave the file system's root is refused.
#pragma once

#include <cstdint>

struct ILogger;

struct __attribute__((visibility("default"))) IFile {
  virtual bool Open(const char* mode) = 0;  // "rb", "wb"
  virtual uint32_t GetSize() = 0;
  virtual uint32_t Read(void* buffer, uint32_t size) = 0;  // bytes read
  virtual uint32_t Write(const void* data, uint32_t size) = 0;
  virtual bool Seek(int32_t offset, int origin) = 0;  // origin 0 begin, 1 current, 2 end
  virtual const char* GetName() = 0;
  virtual void Release() = 0;

 protected:
  ~IFile() = default;
};

struct __attribute__((visibility("default"))) IFileSystem {
  virtual IFile* OpenFile(const char* name) = 0;  // null when absent or refused
  virtual bool Exists(const char* name) = 0;
  virtual const char* GetRoot() = 0;
  virtual void Release() = 0;

 protected:
  ~IFileSystem() = default;
};

// The entry "CreateFileSystem": (version 1, path, mode 0 directory / 1 pack, logger,
// out, reserved 0) -> nonzero when *out was made.
typedef int (*ProcCreateFileSystem)(int version, const char* path, int mode, ILogger* logger,
                                    IFileSystem** out, int reserved);
