// The base of every ".cse" table loader: the host's script-file service parses the file
// and hands the table back, during Load or later. The owner ends the registration
// (IScriptFileService::Watch with the same name and listener) before the loader goes.
#pragma once

#include "contract/GameHost.h"

class CCseTableLoader : public IScriptFileListener {
 public:
  // Both answer Parse's answer.
  int OnFile(ITable* table, IResScript* script, const char* path) override;
  int OnFileUpdate(ITable* table, IResScript* script, const char* path) override;
  virtual ~CCseTableLoader() = default;
  virtual int Parse(ITable* table) = 0;
  virtual const char* GetFileName() = 0;

  // The service's answer; 0 without a service.
  int Load(IScriptFileService* service);
};
