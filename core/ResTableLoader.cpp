#include "core/ResTableLoader.h"

#include <cstdio>

#include "core/HostPtr.h"

namespace {

constexpr const char* kDefaultTableKey = "tnzo";

}  // namespace

const char* GetTableResKey(const char* clientDir, char* out, int size) {
  char path[MAX_PATH + 16];
  snprintf(path, sizeof path, "%s\\config.ini", clientDir ? clientDir : ".");
  GetPrivateProfileStringA("Option", "TableKey", kDefaultTableKey, out, DWORD(size), path);
  return out;
}

int CResTableLoader::Load() {
  if (!g_pGameHost || !g_pGameHost->m_pResMgr) return 0;
  char key[64];
  GetTableResKey(g_pGameHost->m_szClientDir, key, sizeof key);
  IResScript* script = g_pGameHost->m_pResMgr->Open(GetFileName(), 0, key);
  if (!script) return 0;
  IResObject* root = script->GetRoot();
  if (!root) return 0;
  return Parse(root);
}
