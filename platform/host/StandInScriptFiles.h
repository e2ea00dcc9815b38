// ".cse" table files (docs/table-format.md) and ".scp" and ".res" resource scripts
// (docs/resource-script.md), read from the client directory. Each Load parses the file
// anew and hands its table or script to the listener at once; it lives until the
// listener's registration ends (Watch). Every script handed over has a root.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/assetry/Assetry.h"
#include "platform/host/CseTable.h"
#include "platform/host/Trace.h"

class CStandInScriptFiles final : public IScriptFileService {
 public:
  // Each Load and Watch is recorded as "scriptfile" (null: nothing is recorded).
  explicit CStandInScriptFiles(CTrace* trace = nullptr) : m_pTrace(trace) {}

  // Relative paths are taken under root (the client directory).
  void SetRoot(const std::string& root) { m_root = root; }
  // The parser of ".scp" files and the key their header names; without one they fail.
  void SetScriptReader(IResMgr* resMgr, const std::string& key) {
    m_pResMgr = resMgr;
    m_scriptKey = key;
  }

  // 1 after OnFile; 0 for a missing or malformed file (m_lastError says why).
  int Load(const char* path, IScriptFileListener* listener) override;
  void Watch(const char* path, IScriptFileListener* listener) override;
  // Reads the file again and hands it to every listener registered for it with
  // OnFileUpdate; the number of listeners told.
  int Update(const char* path);

  std::string m_lastError;

 private:
  struct ScriptRelease {
    void operator()(IResScript* s) const { s->Release(); }
  };
  // One parsed file: a table or a script.
  struct Parsed {
    std::unique_ptr<CCseTable> table;
    std::unique_ptr<IResScript, ScriptRelease> script;
    explicit operator bool() const { return table || script; }
  };
  struct Registration {
    std::string key;  // the path as given, lowered, with backslashes
    IScriptFileListener* listener;
    Parsed file;
  };

  Parsed Read(const char* path);

  std::string m_root;
  IResMgr* m_pResMgr = nullptr;
  std::string m_scriptKey;
  std::vector<Registration> m_registrations;
  CTrace* m_pTrace;
};
