// A file system over a ".fsp" pack file (docs/storebank.md): read-only files kept
// inside one host file, found by name without regard to case.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/storebank/Storebank.h"

class CPackFileSystem final : public IFileSystem {
 public:
  // Reads and checks the pack's index; null when the pack is missing or malformed.
  static CPackFileSystem* Open(const std::string& hostPath);

  IFile* OpenFile(const char* name) override;
  bool Exists(const char* name) override;
  const char* GetRoot() override { return m_hostPath.c_str(); }
  void Release() override { delete this; }

  struct Entry {
    std::string name;
    uint32_t offset;
    uint32_t size;
  };

 private:
  explicit CPackFileSystem(std::string hostPath) : m_hostPath(std::move(hostPath)) {}
  const Entry* Find(const char* name) const;

  std::string m_hostPath;
  std::vector<Entry> m_entries;
};

// One file of a pack: reads stay inside its span of the pack file.
class CPackFile final : public IFile {
 public:
  CPackFile(std::string hostPath, const CPackFileSystem::Entry& entry)
      : m_hostPath(std::move(hostPath)), m_entry(entry) {}
  ~CPackFile() { Close(); }

  bool Open(const char* mode) override;  // "rb" only
  uint32_t GetSize() override { return m_entry.size; }
  uint32_t Read(void* buffer, uint32_t size) override;
  uint32_t Write(const void*, uint32_t) override { return 0; }
  bool Seek(int32_t offset, int origin) override;
  const char* GetName() override { return m_entry.name.c_str(); }
  void Release() override { delete this; }

 private:
  void Close();

  std::string m_hostPath;
  CPackFileSystem::Entry m_entry;
  FILE* m_file = nullptr;
  uint32_t m_pos = 0;
};
