// The base of every ".res" table loader: the file is opened through the host's resource
// manager with the table key and its root handed to Parse.
#pragma once

#include "platform/assetry/Assetry.h"

class CResTableLoader {
 public:
  virtual ~CResTableLoader() = default;
  // Parse's answer; 0 when the file or its root is missing. The script stays open.
  virtual int Load();
  virtual const char* GetFileName() = 0;
  virtual int Parse(IResObject* root) = 0;
};

// The key of table scripts: [Option] "TableKey" of the client's config.ini.
const char* GetTableResKey(const char* clientDir, char* out, int size);
