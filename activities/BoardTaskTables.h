// The city bulletin board's static tables: the task categories (one list line each),
// the texts of each task type, and the features that take holy water. Each is one
// object for the module's life, loaded again by the windows that need it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/CseTableLoader.h"
#include "core/ResTableLoader.h"

struct BoardTaskRecord {
  i32 ID = 0;            // task type 1 to 8
  char Name[12] = {};    // at most 11 bytes kept
  char Summary[30] = {};
  char Desc[128] = {};
};
static_assert(sizeof(BoardTaskRecord) == 176 && __builtin_offsetof(BoardTaskRecord, Desc) == 46,
              "board-task category layout");

// "data\Scp\ZuvBroadTask.cse": row 0 is the header.
class CBoardTaskTable : public CCseTableLoader {
 public:
  static CBoardTaskTable* GetInstance();

  int Parse(ITable* table) override;
  const char* GetFileName() override;

  // The first record in file order with that ID.
  const BoardTaskRecord* FindById(int id) const;
  std::vector<BoardTaskRecord>::const_iterator begin() const { return m_records.begin(); }
  std::vector<BoardTaskRecord>::const_iterator end() const { return m_records.end(); }
  size_t size() const { return m_records.size(); }

 private:
  std::vector<BoardTaskRecord> m_records;
};

struct BoardTaskTextRecord {
  int TaskType = 0;
  std::string DESC;    // format of the task description
  std::string result;  // format of the task goal
};

// A ".res" table of one record a sub-object, keyed by an integer property: a later
// record of the same key replaces the earlier one; null sub-objects are skipped.
template <class Record>
class CKeyedResTable : public CResTableLoader {
 public:
  int Parse(IResObject* root) override {
    if (!root) return 0;
    m_records.clear();
    for (int i = 0; i < root->GetSubObjCount(); ++i) {
      IResObject* sub = root->GetSubObj(i);
      if (!sub) continue;
      Record rec;
      int key = ReadRecord(sub, &rec);
      m_records[key] = std::move(rec);
    }
    return 1;
  }
  const Record* Find(int key) const {
    auto it = m_records.find(key);
    return it == m_records.end() ? nullptr : &it->second;
  }

 protected:
  // Fills rec from sub and answers its key.
  virtual int ReadRecord(IResObject* sub, Record* rec) = 0;

  std::unordered_map<int, Record> m_records = std::unordered_map<int, Record>(100);
};

// "Data\scp\ZuvBroadTaskData.res": the formats of each task type (absent TaskType: 0).
class CBoardTaskTextTable : public CKeyedResTable<BoardTaskTextRecord> {
 public:
  static CBoardTaskTextTable* GetInstance();
  const char* GetFileName() override;

 protected:
  int ReadRecord(IResObject* sub, BoardTaskTextRecord* rec) override;
};

struct HolyWaterRecord {
  int TaskUrlID = 0;
  std::string Url;  // the feature's script function
  int GoodID = 0;
  int NeedGoodNum = 0;
};

// "Data\scp\ZuvHolyWaterData.res", keyed by TaskUrlID.
class CHolyWaterTable : public CKeyedResTable<HolyWaterRecord> {
 public:
  static CHolyWaterTable* GetInstance();
  const char* GetFileName() override;

 protected:
  int ReadRecord(IResObject* sub, HolyWaterRecord* rec) override;
};
