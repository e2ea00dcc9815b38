// The fixed-width stand-in font: every byte one cell, a two-byte GBK character two
// cells, drawn by the canvas as box patterns.
#pragma once

#include "platform/easel/Easel.h"

namespace easel {

class CStandInFont final : public ITTFont {
 public:
  CStandInFont(int cellWidth, int height) : m_cellWidth(cellWidth), m_height(height) {}

  int GetHeight() override { return m_height; }
  int GetTextWidth(const char* text, int length) override;
  void Release() override { delete this; }

 private:
  int m_cellWidth;
  int m_height;
};

}  // namespace easel
