// A temporary folder for one test, and a way to run a block with another current
// directory.
#pragma once

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

using TempDir = CTempFolder;

struct ScopedCurrentDir {
  explicit ScopedCurrentDir(const std::string& dir) {
    if (!getcwd(saved, sizeof saved)) saved[0] = 0;
    if (chdir(dir.c_str()) != 0) std::abort();
  }
  ~ScopedCurrentDir() {
    if (saved[0] && chdir(saved) != 0) std::abort();
  }
  char saved[PATH_MAX];
};

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The folder of the running test binary, where the maker's libraries are built too.
inline std::string BinaryDir() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}
