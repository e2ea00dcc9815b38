// ".cse" table files (docs/table-format.md), read from the client directory. Each Load
// parses the file anew and hands its table to the listener at once; the table lives
// until the listener's registration ends (Watch).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameHost.h"
#include "platform/host/CseTable.h"

class CStandInScriptFiles final : public IScriptFileService {
 public:
  // Relative paths are taken under root (the client directory).
  void SetRoot(const std::string& root) { m_root = root; }

  // 1 after OnFile; 0 for a missing or malformed file (m_lastError says why).
  int Load(const char* path, IScriptFileListener* listener) override;
  void Watch(const char* path, IScriptFileListener* listener) override;
  // Reads the file again and hands it to every listener registered for it with
  // OnFileUpdate; the number of listeners told.
  int Update(const char* path);

  std::string m_lastError;

 private:
  struct Registration {
    std::string key;  // the path as given, lowered, with backslashes
    IScriptFileListener* listener;
    std::unique_ptr<CCseTable> table;
  };

  std::unique_ptr<CCseTable> Read(const char* path);

  std::string m_root;
  std::vector<Registration> m_registrations;
};
