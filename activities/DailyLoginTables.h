// The sign-in calendar's prize tables: what each day of a stage gives and what each
// cumulative prize needs and looks like. Every row is data (the files have no header).
#pragma once

#include <map>
#include <string>

#include "contract/GameHost.h"

struct DailyLoginPrizeRecord {
  int ID = 0;
  int Stage = 0;
  int Day = 0;
  int ItemID = 0;
  std::string Tip;  // at most 1023 bytes
};

struct DailyLoginTotalPrizeRecord {
  int ID = 0;
  int Stage = 0;
  int Index = 0;  // 1 to 6, the argument of the prize call
  int NeedCount = 0;
  int ImageReady = 0;
  int ImageNotReached = 0;
  int ImageTaken = 0;
  std::string Tip;
};

// A table read through the host's script-file service, keyed by column 0.
template <class Record>
class CDailyLoginTableBase : public IScriptFileListener {
 public:
  int OnFile(ITable* table, IResScript*, const char*) override { return Parse(table); }
  int OnFileUpdate(ITable*, IResScript*, const char*) override { return 0; }
  virtual const char* GetFileName() = 0;

  // Empties the map and asks the service; 0 without one.
  int Load();
  int Parse(ITable* table);
  const Record* FindByKey(int id) const;
  const std::map<int, Record>& GetMap() const { return m_records; }

 protected:
  virtual ~CDailyLoginTableBase() = default;
  virtual void ReadRow(class CTableCell& row, Record* rec) = 0;

  std::map<int, Record> m_records;
};

// "Data\scp\DailyLoginPrize.cse": ID, Stage, Day, ItemID, Tip.
class CDailyLoginPrizeTable : public CDailyLoginTableBase<DailyLoginPrizeRecord> {
 public:
  static CDailyLoginPrizeTable* GetInstance();
  const char* GetFileName() override;
  // The lowest ID of that stage and day.
  const DailyLoginPrizeRecord* FindByStageDay(int stage, int day) const;

 protected:
  void ReadRow(CTableCell& row, DailyLoginPrizeRecord* rec) override;
};

// "Data\scp\DailyLoginTotalPrize.cse": ID, Stage, Index, NeedCount, the three pictures, Tip.
class CDailyLoginTotalPrizeTable : public CDailyLoginTableBase<DailyLoginTotalPrizeRecord> {
 public:
  static CDailyLoginTotalPrizeTable* GetInstance();
  const char* GetFileName() override;
  const DailyLoginTotalPrizeRecord* FindByStageIndex(int stage, int index) const;

 protected:
  void ReadRow(CTableCell& row, DailyLoginTotalPrizeRecord* rec) override;
};
