/*
 * Checks rank replies before their records are read, builds the requests, and turns record fields
 * into list cells. The ranking board takes the sub-type first, then has the header checked, and
 * copies records only once that passes. Several text functions return their own static buffer, so
 * a caller that needs two results of the same function must copy the first.
 */
#include "social/Ranking.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "controls/ListCtrl.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "platform/orlith/XFontCreate.h"

namespace {

constexpr int kStageCount = 109;
constexpr int kAdvancedLevel = 120;  // from this level index the class shows as advanced

// Ordered by stage: index 0 is stage 1 and index 107 is stage 108. Stage 109 has no entry because
// GetStageName names it separately.
const char* const kStarNames[] = {
    "地狗星", "地贼星", "地耗星", "地健星", "地劣星", "地壮魔星", "地刑星", "地阴星",
    "地数星", "地丑星", "地恶星", "地察魔星", "地奴星", "地损星", "地平星", "地藏星",
    "地囚星", "地角魔星", "地短星", "地全星", "地孤星", "地空星", "地僻星", "地伏魔星",
    "地幽星", "地妖星", "地魔星", "地稽星", "地镇星", "地速魔星", "地捷星", "地乐星",
    "地俊星", "地理星", "地异星", "地隐魔星", "地周星", "地遂星", "地满星", "地退星",
    "地进星", "地明魔星", "地巧星", "地走星", "地飞星", "地狂星", "地猖星", "地默魔星",
    "地暴星", "地慧星", "地微星", "地兽星", "地灵星", "地佑魔星", "地佐星", "地会星",
    "地轴星", "地暗星", "地强星", "地阖魔星", "地辟星", "地正星", "地文星", "地猛星",
    "地奇星", "地英魔星", "地威星", "地雄星", "地杰星", "地勇星", "地煞星", "地魁魔星",
    "天巧星", "天哭星", "天暴星", "天慧星", "天牢星", "天败魔星", "天损星", "天罪星",
    "天平星", "天剑星", "天寿星", "天退魔星", "天究星", "天微星", "天杀星", "天异星",
    "天速星", "天空魔星", "天佑星", "天暗星", "天捷星", "天立星", "天伤星", "天孤魔星",
    "天满星", "天富星", "天贵星", "天英星", "天威星", "天猛魔星", "天雄星", "天勇星",
    "天闲星", "天机星", "天罡星", "天魁魔星",
};
static_assert(std::size(kStarNames) == kStageCount - 1, "one star a general");

}  // namespace

bool ReadRankListHeader(const void* packet, int size, const SRankListLimits& limits, SRankListHeader* out) {
  if (!packet || !out || size < int(sizeof(SRankListHeader))) return false;
  SRankListHeader h;
  memcpy(&h, packet, sizeof h);
  const int64_t total = h.total, count = h.count, page = h.page;
  if (total < 1 || total > limits.maxTotal || count < 1 || count > limits.maxCount || page < 1) return false;
  // A full board page needs 18 + 30 * 64 = 1938 bytes; a longer packet passes too.
  if (int64_t(size) - int64_t(sizeof h) < count * limits.recordSize) return false;
  // On a board of 1000, page 34 starts at 990, so a count of 10 passes and 11 fails. The result is
  // written only after this last test, so a refused packet leaves it untouched.
  if ((page - 1) * limits.pageSize + count > total) return false;
  *out = h;
  return true;
}

// This reply has no total or page; its count sits at byte 2, right after the sub-type. Three
// records need 6 + 3 * 15 = 51 bytes.
int ReadStageListCount(const void* packet, int size) {
  constexpr int kHead = int(sizeof(u16) + sizeof(int32_t));
  if (!packet || size < kHead) return 0;
  int32_t count;
  memcpy(&count, static_cast<const u8*>(packet) + sizeof(u16), sizeof count);
  if (count < 1 || int64_t(size) - kHead < int64_t(count) * int64_t(sizeof(STimeRankRecord))) return 0;
  return count;
}

int RankSubType(const u16* packet, int size) {
  if (!packet || size < int(sizeof(u16))) return -1;
  u16 subType;
  memcpy(&subType, packet, sizeof subType);
  return subType;
}

void SendRankRequest(u16 subType, u32 first, u32 second) {
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SSubCmd21());
  RankRequest request;
  request.subType = subType;
  request.first = first;
  request.second = second;
  archive.WriteValue(request);
  SendArchive(archive);
}

// A hidden zero gives an empty text, not null, so AddRankRow still sets that cell and its data.
// Short numbers are padded on the left to three places.
const char* FormatRankValue(int value, bool showZero) {
  static char buffer[64];
  if (value == 0 && !showZero)
    buffer[0] = '\0';
  else
    snprintf(buffer, sizeof buffer, "%3d", value);
  return buffer;
}

const char* FormatClearTime(int seconds) {
  static char buffer[16];
  if (seconds < 0) return nullptr;
  snprintf(buffer, sizeof buffer, "%d分%d秒", seconds / 60, seconds % 60);
  return buffer;
}

// Index 119 shows as 120, and index 120 as 120 - 119 = 1 after the prefix.
const char* FormatPlayerLevel(int levelIndex) {
  static char buffer[16];
  if (levelIndex < 0)
    buffer[0] = '\0';
  else if (levelIndex < kAdvancedLevel)
    snprintf(buffer, sizeof buffer, "%d", levelIndex + 1);
  else
    snprintf(buffer, sizeof buffer, "进阶%d", levelIndex - (kAdvancedLevel - 1));
  return buffer;
}

const char* GetStageName(u8 stage) {
  static char buffer[64];
  if (stage == 0 || stage > kStageCount) return nullptr;
  if (stage == kStageCount) return "幽冥大帝";
  snprintf(buffer, sizeof buffer, "【第%d冥将】%s", int(stage), kStarNames[stage - 1]);
  return buffer;
}

const char* GetRankClassName(int classCode, int levelIndex) {
  static char buffer[32];
  const char* name = GetOccupationName(classCode);
  if (!name || !*name) return nullptr;
  if (levelIndex < kAdvancedLevel) return name;
  snprintf(buffer, sizeof buffer, "进阶%s", name);
  return buffer;
}

const char* GetGradeName(int grade) {
  static const char* const kGrades[] = {"甲等", "乙等", "丙等", "丁等"};
  return grade >= 1 && grade <= 4 ? kGrades[grade - 1] : nullptr;
}

int AddRankRow(CListCtrl* list, const SRankCell* cells, int count) {
  if (!list || count < 1 || !cells[0].text) return -1;
  int row = list->GetItemCount();
  if (!list->InsertItem(row, cells[0].text, cells[0].data, false)) return -1;
  // A null text skips the cell's data as well, but later cells keep their columns because c still
  // advances.
  for (int c = 1; c < count; ++c)
    if (cells[c].text) list->SetItemText(row, c, cells[c].text, cells[c].data);
  return row;
}

// The font is taken off the control before its release, so the control is not left holding a freed
// font. The control must still exist here, unless Give(nullptr) came first.
CRankFont::~CRankFont() {
  if (m_pControl) m_pControl->SetFont(nullptr);
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

// The font is made on the first call and then reused. Only the latest control is remembered, so
// only that one is detached at the end.
void CRankFont::Give(XWindow* control) {
  if (!m_pFont) m_pFont = XFontCreate::CreateFontA("宋体", 16, 1, 0, 0, 0, 128);
  m_pControl = control;
  if (control) control->SetFont(m_pFont);
}
