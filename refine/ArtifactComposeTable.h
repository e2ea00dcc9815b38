// The artifact compose table ("Data\scp\ArtifactEquipCompose.cse"): per artifact, up to
// six materials with a second item that counts towards each, the counts, and the
// artifact cell's tooltip. One table for the process; every window 500 made loads it.
#pragma once

#include <map>

#include "core/CseTableLoader.h"

struct SArtifactComposeRec {
  i32 artifactId = 0;
  i32 extraItemId[6] = {};
  i32 itemId[6] = {};
  i32 count[6] = {};  // 0: the row is not used
  char description[2048] = {};
};

class CArtifactComposeTable : public CCseTableLoader {
 public:
  static constexpr int kColumns = 20;

  static CArtifactComposeTable* GetInstance();

  // The map emptied, then the service's answer; 0 without a service.
  int LoadTable(IScriptFileService* service);
  // Ends the service's hold on the table, which outlives every window that loaded it.
  void StopWatching(IScriptFileService* service);
  // A reload of the file is not taken: the table keeps what the first load gave.
  int OnFileUpdate(ITable*, IResScript*, const char*) override { return 0; }
  int Parse(ITable* table) override;
  const char* GetFileName() override { return "Data\\scp\\ArtifactEquipCompose.cse"; }
  const SArtifactComposeRec* Find(int artifactItemId) const;

 private:
  std::map<int, SArtifactComposeRec> m_records;
};
