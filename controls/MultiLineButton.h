// A button whose caption is a row of coloured text pieces (window 40's "Button"
// children).
#pragma once

#include <string>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"

class CMultiLineButton : public XButton {
 public:
  static constexpr int kMaxPieces = 32;
  static constexpr int kPieceChars = 63;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void AddPiece(const char* text, uint16_t colour);
  void ClearPieces();
  int GetPieceCount() const { return m_nPieces; }
  const char* GetPieceText(int i) const { return m_pieces[i].text; }
  const std::string& GetFullText() const { return m_fullText; }
  // The x where the row of pieces starts, by the alignment.
  int RowStart();

  void OnDraw(ICanvas* canvas, const RECT* update) override;

 private:
  struct SPiece {
    uint16_t colour;
    char text[kPieceChars + 1];
  };

  int m_nMargin = 2;
  SPiece m_pieces[kMaxPieces] = {};
  int m_nPieces = 0;
  std::string m_fullText;
};
