// The treasure raider's four tables under "data\Scp". Each is one loader for the whole
// run, re-read (and its lists rebuilt) by every user that loads it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CseTableLoader.h"

struct IBitmap;
class CTableCell;

// One cell of the maze: its index among the maze table's rows, its picture (the tile
// layer's), its type, its place on the maze background and an item id for item cells.
struct STRMazeCell {
  uint32_t index = 0;
  IBitmap* image = nullptr;
  uint8_t type = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t value = 0;
};

struct STRSecretRoomPrize {
  int32_t itemId = 0;
  int32_t amount = 0;
};
static_assert(sizeof(STRSecretRoomPrize) == 8, "secret-room prize layout");

struct STRMazeTypeDesc {
  int32_t type = 0;
  char text[256] = {};
};

// What the four loaders share: loading through the host's script-file service.
class CTRTableLoader : public CCseTableLoader {
 public:
  int LoadFromHost();

 protected:
  // 0 for no table or no rows; otherwise the header row is skipped and each data row
  // is handed to ParseRow in order.
  int ParseRows(ITable* table);
  virtual void ClearRows() = 0;
  virtual void ParseRow(CTableCell& row) = 0;

 private:
  int Parse(ITable* table) override { return ParseRows(table); }
};

class CTRSecretRoomTable : public CTRTableLoader {
 public:
  static CTRSecretRoomTable* GetInstance();
  const char* GetFileName() override { return "data\\Scp\\TRSecretRoom.cse"; }
  int GetCount() const { return int(m_prizes.size()); }
  const STRSecretRoomPrize* GetPrize(int index) const;

 private:
  void ClearRows() override { m_prizes.clear(); }
  void ParseRow(CTableCell& row) override;
  std::vector<STRSecretRoomPrize> m_prizes;
};

class CTRMazeTable : public CTRTableLoader {
 public:
  static CTRMazeTable* GetInstance();
  const char* GetFileName() override { return "data\\Scp\\TreasureRaiderMaze.cse"; }
  int GetCount() const { return int(m_cells.size()); }
  STRMazeCell* GetCell(int index);

 private:
  void ClearRows() override { m_cells.clear(); }
  void ParseRow(CTableCell& row) override;
  std::vector<STRMazeCell> m_cells;
};

class CTRMazeJiPinGoodTable : public CTRTableLoader {
 public:
  enum : int { LIST_ORDINARY = 0, LIST_BEST = 1 };
  static CTRMazeJiPinGoodTable* GetInstance();
  const char* GetFileName() override { return "data\\Scp\\TRMazeJiPinGood.cse"; }
  int GetCount(int list) const;
  int GetAt(int list, int index) const;
  // An entry at rand() modulo the count; 0 for another list or an empty one.
  int PickRandom(int list) const;

 private:
  void ClearRows() override;
  void ParseRow(CTableCell& row) override;
  std::vector<int> m_lists[2];
};

class CTRMazeTypeDescTable : public CTRTableLoader {
 public:
  static CTRMazeTypeDescTable* GetInstance();
  const char* GetFileName() override { return "data\\Scp\\TRMazeTypeDesc.cse"; }
  // The first row's text for the type; empty when none.
  const char* GetDesc(int type) const;
  int GetCount() const { return int(m_descs.size()); }

 private:
  void ClearRows() override { m_descs.clear(); }
  void ParseRow(CTableCell& row) override;
  std::vector<STRMazeTypeDesc> m_descs;
};
