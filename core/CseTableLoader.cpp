#include "core/CseTableLoader.h"

void CCseTableLoader::OnFile(ITable* table, const char*, int) { Parse(table); }

void CCseTableLoader::OnFileUpdate(ITable* table, const char*, int) { Parse(table); }

int CCseTableLoader::Load(IScriptFileService* service) {
  if (!service) return 0;
  return service->Load(GetFileName(), this);
}
