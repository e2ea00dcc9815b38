/*
 * Formats the lines that tooltip builders share and cuts text to byte limits. FormatLine measures,
 * prints and then cuts through CutText, so a long line ends at a whole character; the Add
 * functions append to the caller's text, while SetPriceLine starts it anew. Lengths and widths are
 * counted in bytes, and a GBK character can take two.
 */
#include "itemdesc/ToolTipLines.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr u32 kPermanentMark = 0x7FFFFFFF;

}  // namespace

std::string FormatLine(size_t bufferSize, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring vsnprintf uses up args, so the real print needs its own copy.
  va_list again;
  va_copy(again, args);
  int n = vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text;
  if (n > 0) {
    std::vector<char> buffer(size_t(n) + 1);
    vsnprintf(buffer.data(), buffer.size(), format, again);
    text.assign(buffer.data(), size_t(n));
  }
  va_end(again);
  return bufferSize ? CutText(text, bufferSize - 1) : std::string();
}

std::string CutText(const std::string& text, size_t maxBytes) {
  return text.size() <= maxBytes ? text : text.substr(0, GbkPrefixLength(text, maxBytes));
}

std::vector<std::string> WholePieces(const std::string& text, size_t maxBytes) {
  std::vector<std::string> pieces;
  for (size_t at = 0; at < text.size();) {
    size_t n = GbkPrefixLength(std::string_view(text).substr(at), maxBytes);
    // A zero length would loop forever; with maxBytes 1 and a two-byte character, one byte is
    // taken.
    if (n == 0) n = std::min(text.size() - at, std::max<size_t>(maxBytes, 1));
    pieces.push_back(text.substr(at, n));
    at += n;
  }
  return pieces;
}

std::string PadRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string WrapPadded(const std::string& text, size_t width, size_t maxBytes) {
  std::string joined;
  // Width 0 still advances by one byte. With width 4, "abcdef" becomes "abcd", a line end, and
  // "ef" with two blanks.
  const size_t step = std::max<size_t>(width, 1);
  for (size_t at = 0; at < text.size(); at += step) {
    if (!joined.empty()) joined += "\r\n";
    joined += PadRight(text.substr(at, step), width);
  }
  return joined.substr(0, maxBytes);
}

void SetPriceLine(std::string& text, const char* header, int price) {
  text = header;
  // 123456 gives 12, 34 and 56; 10000 shows the gold part alone, and 0 leaves only the header and
  // line end.
  if (price / 10000 > 0) text += FormatLine(32, "%d金", price / 10000);
  if (price % 10000 / 100 > 0) text += FormatLine(32, "%d银", price % 10000 / 100);
  if (price % 100 > 0) text += FormatLine(32, "%d铜", price % 100);
  text += "\r\n";
}

void AddBoundLine(std::string& text, int bindOnPick, int bindOnUse, IGameObject* item) {
  if (!item) return;
  if (bindOnPick != 0) {
    text += "[:255,153,000,c]已绑定\r\n";
  } else if (bindOnUse != 0) {
    // The item's flag matters only here; a nonzero bindOnPick reads as bound without it.
    text += item->TestFlag(2) ? "[:255,153,000,c]已绑定" : "[:255,153,000,c]使用后绑定";
    text += "\r\n";
  }
}

void AddSafeMarkLine(std::string& text, IGameObject* item) {
  if (!item) return;
  u32 mark = item->GetSafeMarkTime();
  if (mark == kPermanentMark) {
    text += "[:255,000,000,c]安全标记\r\n";
    return;
  }
  u32 now = u32(time(nullptr));
  if (mark == 0 || mark <= now - 60) return;
  u32 left = mark > now ? mark - now : 0;
  // Under a minute counts as 1, even just after the mark has passed; 3725 seconds left gives 1
  // hour 2 minutes.
  u32 minutes = left < 60 ? 1 : left % 3600 / 60;
  std::string hours = FormatLine(16, "%d小时", int(left / 3600));
  std::string mins = FormatLine(16, "%d分", int(minutes));
  text += FormatLine(64, "[:255,000,000,c]解除安全标记：%s%s", hours.c_str(), mins.c_str());
  text += "\r\n";
}

int PlayerAttr(int id) {
  IGameData* data = GameData();
  return data ? data->GetAttr(id) : 0;
}
