// The folder the module runs in: a fresh copy of the shipped client directory under
// $TMPDIR, made the current directory as the real client starts in its own folder.
// Whatever the module writes lands there, never in the repository.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CWorkFolder {
 public:
  CWorkFolder() = default;
  // Goes back to the directory it started from and removes the copy unless kept.
  ~CWorkFolder();
  CWorkFolder(const CWorkFolder&) = delete;
  CWorkFolder& operator=(const CWorkFolder&) = delete;

  // A second Create releases the first folder.
  bool Create(const std::string& clientDir, std::string* error);
  // Goes back home and removes the folder (unless kept); nothing is left to free.
  void Release();
  const std::string& Path() const { return m_path; }
  void SetKeep(bool keep) { m_keep = keep; }

  // Every file under dir: size and modification time, by path relative to dir.
  struct FileStamp {
    uint64_t size;
    int64_t mtimeNs;
    bool operator==(const FileStamp&) const = default;
  };
  typedef std::map<std::string, FileStamp> Snapshot;
  static Snapshot Scan(const std::string& dir);
  // The paths new or changed in now, in order, with backslashes as the module writes them.
  static std::vector<std::string> Changes(const Snapshot& before, const Snapshot& now);

 private:
  std::string m_path;
  std::string m_home;
  bool m_keep = false;
};
