#include "core/CseTableLoader.h"

void CCseTableLoader::OnFile(ITable* table, IResScript*, const char*) { Parse(table); }

void CCseTableLoader::OnFileUpdate(ITable* table, IResScript*, const char*) { Parse(table); }

int CCseTableLoader::Load(IScriptFileService* service) {
  if (!service) return 0;
  return service->Load(GetFileName(), this);
}
