// For the targets whose reader takes a path: the input written to a file of the
// target's own, made once per run in $TMPDIR and removed when the run ends.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

// The path of this run's file for the target; empty when none could be made.
inline const std::string& FuzzFilePath(const char* target) {
  static const std::string path = [target] {
    const char* dir = getenv("TMPDIR");
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/vaskel-fuzz-" + target + "-XXXXXX";
    int fd = mkstemp(name.data());
    if (fd < 0) return std::string();
    close(fd);
    return name;
  }();
  // A run that ends by a crash leaves it behind: fuzz/run.sh gives each run a folder of
  // its own and removes that.
  static const bool removed = atexit([] { unlink(FuzzFilePath(nullptr).c_str()); }) == 0;
  (void)removed;
  return path;
}

// The input as the whole file; false when it could not be written.
inline bool WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = path.empty() ? nullptr : fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = fwrite(data, 1, size, f) == size;
  return fclose(f) == 0 && ok;
}
