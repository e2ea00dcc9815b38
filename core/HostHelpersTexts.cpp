// The host helpers for texts and numbers: numbers and money on windows, bounded text
// edits, the names of ranks, occupations and clan positions.
#include "core/HostHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XWindow.h"

using namespace hosthelpers;

namespace {

// The count must match the table's length, since it is the only bound on the read. An index
// outside it gives an empty text, never null.
const char* NameAt(const char* const* names, int count, int index) {
  return index >= 0 && index < count ? names[index] : "";
}

}  // namespace

void SetNumberText(XWindow* wnd, int value) {
  if (!wnd) return;
  char text[64];
  snprintf(text, sizeof text, "%d", value);
  wnd->SetWindowTextA(text);
}

// Splits one sum into three windows, in order: 123456 becomes 12, 34 and 56. A null window is
// skipped and the others are still filled.
void SetMoneyTexts(XWindow* wnds[3], u32 money) {
  if (!wnds) return;
  const u32 parts[3] = {money / 10000, money % 10000 / 100, money % 100};
  for (int i = 0; i < 3; ++i) {
    if (!wnds[i]) continue;
    // Eight bytes are enough: the largest u32 gives 429496 in the first part, six digits and the
    // zero.
    char text[8];
    snprintf(text, sizeof text, "%d", int(parts[i]));
    wnds[i]->SetWindowTextA(text);
  }
}

// Uses the same split as SetMoneyTexts, so 123456 reads "12金 34银 56铜". No more than 64 bytes are
// written even if the buffer is larger, and a smaller one cuts the text.
void FormatMoney(char* out, int size, u32 money) {
  if (!out || size < 1) return;
  snprintf(out, size_t(size < 64 ? size : 64), "%d金 %d银 %d铜", int(money / 10000), int(money % 10000 / 100),
           int(money % 100));
}

// Answers 1 when the text was inserted and 0 when nothing was changed; it never inserts a part.
// "XY" put into "abcd" at position 2 needs a size of 7 and gives "abXYcd". The inserted text must
// not lie inside the buffer, because the tail is moved before it is copied.
int StrInsert(char* text, int size, const char* insert, int position) {
  if (!text || !insert || position < 0 || size < 1) return 0;
  size_t length = strnlen(text, size_t(size));
  size_t extra = strlen(insert);
  // A length equal to the size means no closing zero was found, so the buffer is left alone. The
  // last test keeps one byte for the zero.
  if (length >= size_t(size) || size_t(position) > length || length + extra >= size_t(size)) return 0;
  // The ranges may overlap, hence memmove; the extra byte carries the closing zero along.
  memmove(text + position + extra, text + position, length - size_t(position) + 1);
  memcpy(text + position, insert, extra);
  return 1;
}

// Compares single bytes, and size limits the bytes kept, not those read: removing ',' from "1,234"
// needs only 5 bytes. The result is closed with a zero even when it is cut short.
void StrRemoveChar(const char* source, char* dest, int size, char ch) {
  if (!source || !dest || size < 1) return;
  int n = 0;
  for (const char* p = source; *p && n < size - 1; ++p) {
    if (*p != ch) dest[n++] = *p;
  }
  dest[n] = 0;
}

// The five parts run together without separators or padding: 1, 2, 3, 4, 5 gives "12345". The text
// cannot be split back into its parts.
void FormatGuid(char* out, int size, const SGuid* key) {
  if (!out || size < 1 || !key) return;
  snprintf(out, size_t(size < 256 ? size : 256), "%d%d%d%d%d", int(key->data1), int(key->data2), int(key->data3),
           int(key->data4), int(key->data5));
}

// Takes seconds: 125 gives 2 and 5. For negative input both parts are negative or zero, as C++
// division cuts toward zero.
void SplitMinutes(IntPair* pair, int seconds) {
  if (!pair) return;
  pair->first = seconds / 60;
  pair->second = seconds % 60;
}

const char* GetOfficialRankName(int rank) {
  static const char* const kNames[] = {"平民",           "从九品伍长",     "正九品什长",      "从八品百夫长",
                                       "正八品千夫长",   "从七品副都统",   "正七品大都统",    "从六品偏郎将",
                                       "正六品牙门将",   "从五品中护军",   "正五品骁骑校尉",  "从四品奉军都尉",
                                       "正四品中郎将",   "从三品游击将军", "正三品车骑将军",  "从二品虎贲将军",
                                       "正二品骠骑将军", "从一品建威将军", "正一品柱国大将军"};
  // Ranks count from 0, and 19 must follow the table if names are added.
  return NameAt(kNames, 19, rank);
}

const char* GetOccupationName(int occupation) {
  static const char* const kNames[] = {"战士", "法师", "幻师", "暗巫", "弓手"};
  // Occupations count from 1, so 1 gives the first name and 0 gives an empty text.
  return NameAt(kNames, 5, occupation - 1);
}

// The order is that of the position numbers, not of seniority: 0 is the plain member and 1 the
// head. Moving a name would relabel the positions.
const char* GetClanPositionName(int position) {
  static const char* const kNames[] = {"成员",
                                       "族长",
                                       "副族长",
                                       "族长伴侣",
                                       "战斗堂堂主",
                                       "后勤堂堂主",
                                       "亲卫队队长",
                                       "战斗堂副堂主",
                                       "后勤堂副堂主",
                                       "亲卫队副队长",
                                       "战斗堂一分舵舵主",
                                       "战斗堂二分舵舵主",
                                       "后勤堂一分舵舵主",
                                       "后勤堂二分舵舵主",
                                       "亲卫队一分队队长",
                                       "亲卫队二分队队长",
                                       "战斗堂一分舵成员",
                                       "战斗堂二分舵成员",
                                       "后勤堂一分舵成员",
                                       "后勤堂二分舵成员",
                                       "亲卫队一分队成员",
                                       "亲卫队二分队成员"};
  return NameAt(kNames, 22, position);
}

int IsSpecialMap(int mapId) { return mapId >= 433 && mapId <= 442 ? 1 : 0; }

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// Every draw seeds the shared generator anew: two draws within one tick are the same.
int RandomBelow(int n) {
  srand(GetTickCount());
  // With n below 1 the answer is 0, which avoids a division by zero; otherwise it runs from 0 to n
  // - 1.
  return n < 1 ? 0 : rand() % n;
}

int CHostHelper::GetLevelStep(int index) {
  static const int kSteps[] = {20, 35, 50, 65, 80, 95, 110};
  // Only the low byte counts: 256 wraps to 0 and gives 20, while -1 becomes 255 and gives 0.
  int i = index & 0xFF;
  return i < 7 ? kSteps[i] : 0;
}
