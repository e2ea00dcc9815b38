// For the targets whose reader takes a path: the input written to a file of the
// target's own, made once per run.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

// The path of this run's file for the target; empty when none could be made.
inline const std::string& FuzzFilePath(const char* target) {
  static const std::string path = [target] {
    std::string name = std::string("/tmp/vaskel-fuzz-") + target + "-XXXXXX";
    int fd = mkstemp(name.data());
    if (fd < 0) return std::string();
    close(fd);
    return name;
  }();
  return path;
}

// The input as the whole file; false when it could not be written.
inline bool WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = path.empty() ? nullptr : fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = fwrite(data, 1, size, f) == size;
  return fclose(f) == 0 && ok;
}
