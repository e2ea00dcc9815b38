// A folder under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/win32-test-XXXXXX";
    char* made = mkdtemp(pattern);
    char real[4096];
    // The real path, so that it compares equal to what getcwd answers.
    if (made && realpath(made, real)) m_path = real;
  }
  ~TempDir() {
    if (!m_path.empty())
      nftw(m_path.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
           FTW_DEPTH | FTW_PHYS);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return m_path; }
  std::string operator/(const std::string& rel) const { return m_path + "/" + rel; }

 private:
  std::string m_path;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return;
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// The whole file, or "<missing>" when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return "<missing>";
  std::string data;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  fclose(f);
  return data;
}

inline bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
