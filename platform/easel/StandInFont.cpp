#include "platform/easel/StandInFont.h"

#include <cstring>

#include "platform/easel/Pixels.h"

namespace easel {

int CStandInFont::GetTextWidth(const char* text, int length) {
  if (!text) return 0;
  // Counted in 64 bits, so a long text clamps to the int range instead of overflowing.
  const int64_t bytes = length < 0 ? int64_t(strlen(text)) : length;
  return ClampToInt(bytes * m_cellWidth);
}

}  // namespace easel
