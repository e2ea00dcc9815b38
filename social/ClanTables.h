// The clan data the client reads besides what the server sends: the totems with their
// levels ("Data\scp\ClanTotem.cse") and what each clan level consumes
// ("Data\scp\ClanConsumeCfg.cse"). The window that owns a table hands it to the host's
// script-file service, which parses the file and gives the table back.
#pragma once

#include <unordered_map>
#include <vector>

#include "contract/GameHost.h"

struct SClanTotemRow {
  int level = 0;
  int totem = 0;  // 1 to 8
  char name[32] = {};
  int reserved = 0;
  int activateCost = 0;  // clan activity points
  char effect[128] = {};
  int needClanLevel = 0;
  int needFunds = 0;
  int needItem[4] = {};
  int needCount[4] = {};
  int needActivity = 0;
};

class CClanTotemTable : public IScriptFileListener {
 public:
  static constexpr const char* kPath = "Data\\scp\\ClanTotem.cse";

  virtual ~CClanTotemTable() = default;
  // Parses whatever table it is given.
  int OnFile(ITable* table, IResScript* script, const char* path) override;
  int OnFileUpdate(ITable* table, IResScript* script, const char* path) override { return OnFile(table, script, path); }
  int Parse(ITable* table);

  // The first row of that level and totem, in file order; null when none.
  const SClanTotemRow* Find(int level, int totem) const;
  const std::vector<SClanTotemRow>& GetRows() const { return m_rows; }

 private:
  std::vector<SClanTotemRow> m_rows;
};

struct SClanConsumeRow {
  int level = 0;
  int activity = 0;
  int funds = 0;
};

class CClanConsumeTable : public IScriptFileListener {
 public:
  static constexpr const char* kPath = "Data\\scp\\ClanConsumeCfg.cse";

  CClanConsumeTable() { m_byLevel.reserve(100); }
  virtual ~CClanConsumeTable() = default;
  int OnFile(ITable* table, IResScript* script, const char* path) override { return OnFileUpdate(table, script, path); }
  // Takes only its own file (the path compared without case): 0 for another, which
  // leaves the rows as they were.
  int OnFileUpdate(ITable* table, IResScript*, const char* path) override { return Take(table, path); }
  int Take(ITable* table, const char* path);
  int Parse(ITable* table);

  // The row of that clan level (the file's last one of it); null when none.
  const SClanConsumeRow* Find(int level) const;

 private:
  std::unordered_map<int, SClanConsumeRow> m_byLevel;
};
