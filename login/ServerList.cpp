#include "login/ServerList.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "core/Utility.h"
#include "core/HostPtr.h"

namespace {

// The property's text cut to 31 characters; empty when absent.
void ReadDesc(IResObject* obj, const char* name, char (&out)[32]) {
  memset(out, 0, sizeof out);
  CopyGbkCut(out, obj ? obj->GetPropertyString(name) : nullptr);
}

void CopyText(char* out, int size, const char* text) { snprintf(out, size_t(size), "%s", text); }

// The list is also looked at from the customer-service dialog's thread.
std::mutex& InstanceLock() {
  static std::mutex lock;
  return lock;
}
CServerList* g_instance = nullptr;

IScriptFileService* ScriptFiles() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }

}  // namespace

CServerList* CServerList::GetInstance() {
  std::lock_guard<std::mutex> hold(InstanceLock());
  if (!g_instance) {
    g_instance = new CServerList;
    g_instance->Load();
  }
  return g_instance;
}

void CServerList::ReleaseInstance() {
  std::lock_guard<std::mutex> hold(InstanceLock());
  delete g_instance;
  g_instance = nullptr;
}

CServerList::~CServerList() {
  if (m_pService) m_pService->Watch(kPath, this);
  m_groups.clear();
}

int CServerList::Load() {
  IScriptFileService* service = ScriptFiles();
  if (!service) return 0;
  // Asked of the service it registered with, also when the file did not come.
  m_pService = service;
  return service->Load(kPath, this) ? 1 : 0;
}

// A script without a root is released here, as the service hands it over.
int CServerList::OnFile(ITable*, IResScript* script, const char*) {
  if (!script) return 0;
  if (!script->GetRoot()) {
    m_groups.clear();
    script->Release();
    return 0;
  }
  return Parse(script);
}

int CServerList::OnFileUpdate(ITable* table, IResScript* script, const char* path) { return OnFile(table, script, path); }

int CServerList::Parse(IResScript* script) {
  if (!script) return 0;
  m_groups.clear();
  IResObject* root = script->GetRoot();
  if (!root) return 0;
  for (int i = 0; i < root->GetSubObjCount(); ++i) {
    IResObject* isps = root->GetSubObj(i);
    const char* name = isps->GetName();
    if (!name || strcmp(name, "ISPS") != 0) continue;
    for (int g = 0; g < isps->GetSubObjCount(); ++g) {
      IResObject* groupObj = isps->GetSubObj(g);
      SServerGroup group;
      ReadDesc(groupObj, "DESC", group.desc);
      for (int l = 0; l < groupObj->GetSubObjCount(); ++l) {
        IResObject* level = groupObj->GetSubObj(l);
        for (int s = 0; s < level->GetSubObjCount(); ++s) {
          SServerInfo server;
          ReadDesc(level->GetSubObj(s), "DESC", server.desc);
          ReadDesc(level->GetSubObj(s), "ADDR", server.addr);
          group.servers.push_back(server);
        }
      }
      m_groups.push_back(std::move(group));
    }
  }
  return 1;
}

int CServerList::FindByAddress(const char* address, char* groupName, char* serverName) const {
  if (!address) {
    CopyText(serverName, 64, "Server IP is Null");
    return 0;
  }
  if (m_groups.empty()) {
    CopyText(serverName, 64, "No Servers Info");
    return 0;
  }
  for (const SServerGroup& group : m_groups) {
    for (const SServerInfo& server : group.servers) {
      if (strcmp(server.addr, address) != 0) continue;
      CopyText(groupName, 128, group.desc);
      CopyText(serverName, 128, server.desc);
      return 1;
    }
  }
  CopyText(serverName, 64, "szSerIP");
  return 0;
}
