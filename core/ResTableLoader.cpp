#include "core/ResTableLoader.h"

#include "core/ClientConfig.h"
#include "core/HostPtr.h"

namespace {

constexpr const char* kDefaultTableKey = "tnzo";

}  // namespace

const char* GetTableResKey(const char* clientDir, char* out, int size) {
  return ReadClientOption(clientDir, "TableKey", kDefaultTableKey, out, size);
}

int CResTableLoader::Load() {
  if (!g_pGameHost || !g_pGameHost->m_pResMgr) return 0;
  char key[64];
  GetTableResKey(g_pGameHost->m_szClientDir, key, sizeof key);
  IResScript* script = g_pGameHost->m_pResMgr->Open(GetFileName(), 0, key);
  if (!script) return 0;
  // The script stays open: the resource manager holds what it opened for its life.
  IResObject* root = script->GetRoot();
  return root ? Parse(root) : 0;
}
