// What the three ranking windows (397 the challenge's stage records, 398 its player
// ranking, 1000015 the ranking board) share: the request and the reply records of
// channel 21, the limits a reply must keep, the name tables and the cell texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"

class CListCtrl;
class XWindow;

#pragma pack(push, 1)

// The body of a request after the channel number.
struct RankRequest {
  u16 subType = 2;
  u32 first = 0;
  u32 second = 0;
};

// The head of a list reply; the sub-type is its first field.
struct SRankListHeader {
  u16 subType = 0;
  int32_t reset = 0;  // above 0: the player ranking drops what it holds first
  int32_t total = 0;
  int32_t page = 0;  // from 1
  int32_t count = 0;
};

struct STimeRankRecord {
  u8 stage = 0;  // 1 to 109
  u8 first = 0;
  u32 second = 0;
  int32_t seconds = 0;  // clear time
  int32_t score = 0;
  u8 grade = 0;  // 1 to 4
};

struct SPlayerRankRecord {
  u32 rank = 0;
  char name[32] = {};
  u32 playerId = 0;
  int32_t levelIndex = 0;  // the level less one
  u32 classCode = 0;       // 1 to 5
  u8 stage = 0;            // the highest reached
  u32 value = 0;
};

struct Record64 {
  u32 playerId = 0;
  u32 rank = 0;
  u32 hidden = 0;
  char name[32] = {};
  int32_t valueA = 0;  // -1: none, as B, C and D
  int32_t valueB = 0;
  int32_t valueC = 0;
  u32 valueE = 0;
  int32_t valueD = 0;
};

#pragma pack(pop)

static_assert(sizeof(RankRequest) == 10, "rank request");
static_assert(sizeof(SRankListHeader) == 18 && offsetof(SRankListHeader, count) == 14, "rank list header");
static_assert(sizeof(STimeRankRecord) == 15 && offsetof(STimeRankRecord, seconds) == 6 &&
                  offsetof(STimeRankRecord, grade) == 14,
              "stage record");
static_assert(sizeof(SPlayerRankRecord) == 53 && offsetof(SPlayerRankRecord, playerId) == 36 &&
                  offsetof(SPlayerRankRecord, stage) == 48 && offsetof(SPlayerRankRecord, value) == 49,
              "player rank record");
static_assert(sizeof(Record64) == 64 && offsetof(Record64, name) == 12 && offsetof(Record64, valueA) == 44 &&
                  offsetof(Record64, valueE) == 56 && offsetof(Record64, valueD) == 60,
              "board record");

// The reply sub-types of channel 21 the ranking windows read.
enum : u16 {
  RANK_STAGE_ONE = 5,
  RANK_STAGE_LIST = 6,
  RANK_PLAYER_PAGE = 7,
  RANK_BOARD_PAGE = 8,
  RANK_BOARD_OWN = 9,
  RANK_BOARD_LIST1 = 10,  // to 14: the board's lists 1 to 5
  RANK_BOARD_LIST5 = 14,
};

constexpr int kRankChannel = 21;

// What a list reply may hold: totals and counts from 1, whole records within the
// packet, and a page that lies inside the total.
struct SRankListLimits {
  int maxTotal;
  int maxCount;
  int pageSize;
  int recordSize;
};
constexpr SRankListLimits kPlayerPageLimits{5000, 50, 50, int(sizeof(SPlayerRankRecord))};
constexpr SRankListLimits kBoardPageLimits{1000, 30, 30, int(sizeof(Record64))};
constexpr SRankListLimits kBoardListLimits{1000, 50, 50, int(sizeof(Record64))};

// The header of a list reply of size bytes, when it keeps the limits; checked in 64
// bits, so that no page or count can wrap into the stored slots.
bool ReadRankListHeader(const void* packet, int size, const SRankListLimits& limits, SRankListHeader* out);
// The record count of a stage list (sub-type 6) when its records are all there; else 0.
int ReadStageListCount(const void* packet, int size);

// The sub-type a reply starts with; -1 for none (null, or shorter than 2 bytes).
int RankSubType(const u16* packet, int size);

// A new record of its own holding the bytes at from; the packet is not kept.
template <class R>
std::unique_ptr<R> CopyRankRecord(const u8* from) {
  auto record = std::make_unique<R>();
  memcpy(record.get(), from, sizeof(R));
  return record;
}

// The first stored place below total that holds the player, or -1.
template <class R>
int FindRankedPlayer(const std::vector<std::unique_ptr<R>>& places, int total, u32 playerId) {
  for (size_t p = 0; p < places.size() && int64_t(p) < total; ++p)
    if (places[p] && places[p]->playerId == playerId) return int(p);
  return -1;
}

// Sends the request on channel 21; nothing without the host's network service.
void SendRankRequest(u16 subType, u32 first, u32 second);

// The texts below live in a buffer of each function's own that the next call
// overwrites; null is nothing to show (a list cell given null stays blank).
const char* FormatRankValue(int value, bool showZero);
const char* FormatClearTime(int seconds);        // "2分5秒"; null below 0
const char* FormatPlayerLevel(int levelIndex);   // "120", "进阶1"; empty below 0
const char* GetStageName(u8 stage);              // 1 to 109
const char* GetRankClassName(int classCode, int levelIndex);  // advanced from 120
const char* GetGradeName(int grade);             // 1 to 4

// One cell of a list row: its text (null: blank) and its data.
struct SRankCell {
  const char* text;
  u32 data;
};
// Adds the row after the list's last; the first cell is the row's key, its data the
// row's. The row's index, or -1 when no row was added (a null first text).
int AddRankRow(CListCtrl* list, const SRankCell* cells, int count);

// The challenge windows' text in "宋体" 16, theirs while they live.
class CRankFont {
 public:
  CRankFont() = default;
  CRankFont(const CRankFont&) = delete;
  CRankFont& operator=(const CRankFont&) = delete;
  ~CRankFont();
  void Give(XWindow* control);

 private:
  XWindow* m_pControl = nullptr;
  ITTFont* m_pFont = nullptr;
};
