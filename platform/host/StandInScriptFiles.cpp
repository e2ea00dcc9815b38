/*
 * Reads table files and resource scripts, keeps each parsed file with the listener that asked for
 * it, and hands it over by callback. Load and Update both go through Read, which picks the parser
 * by the path's ending and notes failures in m_lastError. A registration is found by path key and
 * listener together and owns its parsed file, so a listener's pointers end with Watch or the next
 * Update.
 */
#include "platform/host/StandInScriptFiles.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/win32/Win32.h"

namespace {

// Paths compare as Windows compares them: any case, either separator.
std::string PathKey(const char* path) {
  std::string key(path);
  for (char& c : key) {
    // "Data/Skill.CSE" becomes "data\skill.cse"; only ASCII letters are folded, other bytes must
    // match exactly.
    if (c == '/') c = '\\';
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return key;
}

bool IsAbsolute(const char* path) { return path[0] == '/' || path[0] == '\\' || (path[0] && path[1] == ':'); }

bool EndsWith(const std::string& key, const char* tail) {
  const size_t n = strlen(tail);
  return key.size() >= n && key.compare(key.size() - n, n, tail) == 0;
}

bool IsResourceScript(const std::string& key) { return EndsWith(key, ".scp") || EndsWith(key, ".res"); }

}  // namespace

CStandInScriptFiles::Parsed CStandInScriptFiles::Read(const char* path) {
  m_lastError.clear();
  Parsed parsed;
  if (!path || !*path) {
    m_lastError = "no path";
    return parsed;
  }
  std::string full = IsAbsolute(path) || m_root.empty() ? std::string(path) : m_root + "\\" + path;
  char hostPath[4096];
  if (!Win32_HostPath(full.c_str(), hostPath, sizeof hostPath)) {
    m_lastError = full + ": not found";
    return parsed;
  }
  if (IsResourceScript(PathKey(path))) {
    IResScript* script = m_pResMgr ? m_pResMgr->Open(hostPath, 0, m_scriptKey.c_str()) : nullptr;
    // A script without a root is released here and reported as a failure, so listeners need not
    // test for one.
    if (script && !script->GetRoot()) {
      script->Release();
      script = nullptr;
    }
    if (!script) m_lastError = full + (m_pResMgr ? ": not a resource script of its key" : ": no script reader");
    parsed.script.reset(script);
    return parsed;
  }
  // Binary mode hands the parser the file's bytes without newline translation.
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) {
    m_lastError = full + ": not found";
    return parsed;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto table = std::make_unique<CCseTable>();
  std::string error;
  if (!table->Parse(text.str(), &error)) {
    m_lastError = full + ": " + error;
    return parsed;
  }
  parsed.table = std::move(table);
  return parsed;
}

int CStandInScriptFiles::Load(const char* path, IScriptFileListener* listener) {
  Parsed file = Read(path);
  const bool loaded = file && listener;
  if (m_pTrace) m_pTrace->Add("scriptfile", std::string("load ") + (path ? path : "") + (loaded ? "" : " failed"));
  if (!loaded) return 0;
  // The raw pointers are taken before the move; they stay good because the move passes on
  // ownership without moving the table or script itself.
  ITable* table = file.table.get();
  IResScript* script = file.script.get();
  m_registrations.push_back({PathKey(path), listener, std::move(file)});
  listener->OnFile(table, script, path);
  return 1;
}

// Ends every registration of this path and listener, repeated Loads included, and frees their
// files.
void CStandInScriptFiles::Watch(const char* path, IScriptFileListener* listener) {
  if (m_pTrace) m_pTrace->Add("scriptfile", std::string("watch ") + (path ? path : ""));
  if (!path) return;
  std::string key = PathKey(path);
  for (auto it = m_registrations.begin(); it != m_registrations.end();) {
    if (it->key == key && it->listener == listener)
      it = m_registrations.erase(it);
    else
      ++it;
  }
}

int CStandInScriptFiles::Update(const char* path) {
  if (!path) return 0;
  std::string key = PathKey(path);
  // A listener may end its registration while it is told, so each one is looked up anew.
  std::vector<IScriptFileListener*> listeners;
  for (const Registration& r : m_registrations) {
    if (r.key == key) listeners.push_back(r.listener);
  }
  int told = 0;
  for (IScriptFileListener* listener : listeners) {
    for (Registration& r : m_registrations) {
      if (r.key != key || r.listener != listener) continue;
      Parsed file = Read(path);
      // A failed read stops the update: this listener and the later ones keep their old files, and
      // the count so far is returned.
      if (!file) return told;
      // The old file is freed here, before the callback, so a listener must not touch its earlier
      // pointers inside OnFileUpdate.
      r.file = std::move(file);
      listener->OnFileUpdate(r.file.table.get(), r.file.script.get(), path);
      ++told;
      // The callback may have changed m_registrations, so neither r nor the loop's iterator may be
      // used after it.
      break;
    }
  }
  return told;
}
