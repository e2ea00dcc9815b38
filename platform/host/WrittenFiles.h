// Which files of the work folder changed since the last look, without walking it: the
// kernel's change notices name the candidates, and only those are looked at again.
// The answer is the same as comparing two full walks (size and modification time):
// a file whose notice is lost to a full queue falls back to one full walk.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/WorkFolder.h"

class CWrittenFiles {
 public:
  CWrittenFiles() = default;
  ~CWrittenFiles();
  CWrittenFiles(const CWrittenFiles&) = delete;
  CWrittenFiles& operator=(const CWrittenFiles&) = delete;

  // Notes every file under dir as it stands now.
  void Start(const std::string& dir);
  // The paths new or changed since the last call (or Start), in path order, with
  // backslashes as the module writes them.
  std::vector<std::string> Take();
  // Takes what changed as the current state without reporting it.
  void Forget() { Take(); }

 private:
  void Watch(const std::string& rel);
  void Candidates(const std::string& rel, std::vector<std::string>* out);
  bool Drain(std::vector<std::string>* candidates);
  void Close();

  std::string m_dir;
  int m_fd = -1;
  std::unordered_map<int, std::string> m_watched;  // watch → folder relative to m_dir ("" is m_dir)
  CWorkFolder::Snapshot m_files;
};
