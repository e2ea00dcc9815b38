// A file system over a directory of the host.
#pragma once

#include <cstdio>
#include <string>

#include "platform/storebank/Storebank.h"

class CDirFile final : public IFile {
 public:
  CDirFile(std::string hostPath, std::string name);
  ~CDirFile();

  bool Open(const char* mode) override;
  uint32_t GetSize() override;
  uint32_t Read(void* buffer, uint32_t size) override;
  uint32_t Write(const void* data, uint32_t size) override;
  bool Seek(int32_t offset, int origin) override;
  const char* GetName() override;
  void Release() override;

 private:
  void Close();

  std::string m_hostPath;
  std::string m_name;
  FILE* m_file = nullptr;
};

class CDirFileSystem final : public IFileSystem {
 public:
  explicit CDirFileSystem(std::string root);

  IFile* OpenFile(const char* name) override;
  bool Exists(const char* name) override;
  const char* GetRoot() override;
  void Release() override;

 private:
  // The host path of a name inside the root; false when it is absent or would leave the root.
  bool Locate(const char* name, std::string& hostPath);

  std::string m_root;
};
