// ".fsp" picture packs as a damaged client file may hold them: opened, and every file
// the index names read whole.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/TempFile.h"
#include "platform/storebank/PackFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = FuzzFilePath("pack");
  if (!WriteFuzzFile(path, data, size)) return 0;
  CPackFileSystem* fs = CPackFileSystem::Open(path);
  if (!fs) return 0;
  // The names of the index, as the readers ask for them.
  for (size_t at = 8; at + 72 <= size; at += 72) {
    std::string name(reinterpret_cast<const char*>(data + at), strnlen(reinterpret_cast<const char*>(data + at), 64));
    fs->Exists(name.c_str());
    IFile* file = fs->OpenFile(name.c_str());
    if (!file) continue;
    if (file->Open("rb")) {
      char buffer[4096];
      while (file->Read(buffer, sizeof buffer) == sizeof buffer) {
      }
      file->Seek(0, 2);
    }
    file->Release();
  }
  fs->Release();
  return 0;
}
