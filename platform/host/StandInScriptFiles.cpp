#include "platform/host/StandInScriptFiles.h"

#include <fstream>
#include <sstream>

#include "platform/win32/Win32.h"

namespace {

// Paths compare as Windows compares them: any case, either separator.
std::string PathKey(const char* path) {
  std::string key(path);
  for (char& c : key) {
    if (c == '/') c = '\\';
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return key;
}

bool IsAbsolute(const char* path) { return path[0] == '/' || path[0] == '\\' || (path[0] && path[1] == ':'); }

}  // namespace

std::unique_ptr<CCseTable> CStandInScriptFiles::Read(const char* path) {
  m_lastError.clear();
  if (!path || !*path) {
    m_lastError = "no path";
    return nullptr;
  }
  std::string full = IsAbsolute(path) || m_root.empty() ? std::string(path) : m_root + "\\" + path;
  char hostPath[4096];
  if (!Win32_HostPath(full.c_str(), hostPath, sizeof hostPath)) {
    m_lastError = full + ": not found";
    return nullptr;
  }
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) {
    m_lastError = full + ": not found";
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto table = std::make_unique<CCseTable>();
  std::string error;
  if (!table->Parse(text.str(), &error)) {
    m_lastError = full + ": " + error;
    return nullptr;
  }
  return table;
}

int CStandInScriptFiles::Load(const char* path, IScriptFileListener* listener) {
  std::unique_ptr<CCseTable> table = Read(path);
  if (!table || !listener) return 0;
  ITable* parsed = table.get();
  m_registrations.push_back({PathKey(path), listener, std::move(table)});
  listener->OnFile(parsed, path, 0);
  return 1;
}

void CStandInScriptFiles::Watch(const char* path, IScriptFileListener* listener) {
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
      std::unique_ptr<CCseTable> table = Read(path);
      if (!table) return told;
      r.table = std::move(table);
      ITable* parsed = r.table.get();
      listener->OnFileUpdate(parsed, path, 0);
      ++told;
      break;
    }
  }
  return told;
}
