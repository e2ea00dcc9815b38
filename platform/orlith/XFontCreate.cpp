#include "platform/orlith/XFontCreate.h"

ITTFont* XFontCreate::CreateFontA(const char*, int height, int bold, int, int, int, int) {
  if (height <= 0) return nullptr;
  // One byte is half a character cell: a GBK character takes two.
  int cellWidth = (height + 1) / 2 + (bold ? 1 : 0);
  ITTFont* font = nullptr;
  if (!CreateIFont(cellWidth, height, &font)) return nullptr;
  return font;
}

void XFontCreate::ReleaseFont(ITTFont* font) {
  if (font) font->Release();
}
