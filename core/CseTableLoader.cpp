/*
 * The first load and later updates take the same path, so Parse must cope with being called again.
 */
#include "core/CseTableLoader.h"

int CCseTableLoader::OnFile(ITable* table, IResScript*, const char*) { return Parse(table); }

int CCseTableLoader::OnFileUpdate(ITable* table, IResScript*, const char*) { return Parse(table); }

int CCseTableLoader::Load(IScriptFileService* service) {
  if (!service) return 0;
  return service->Load(GetFileName(), this);
}
