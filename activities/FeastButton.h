// A dish or a plate of the feast tables (windows 381, 382): the food it holds, drawn
// from its window kind's picture table, with a count; a click fetches a dish's food
// or eats a plate's.
#pragma once

#include <string>

#include "platform/orlith/XButton.h"

class CFeastWnd;

class CFeastButton : public XButton {
 public:
  enum : int { KIND_DESK = 0, KIND_PLATE = 1 };
  static constexpr int kFoodCount = 12;
  static constexpr int kImageCount = 14;

  CFeastButton(CFeastWnd* owner, int index, int image, int kind);

  // The picture names of a window kind's table (kind 1: the wedding feast).
  static std::string ImageName(int windowKind, int image);

  void SetFood(int food, int count);
  int GetFood() const { return m_nFood; }
  int GetCount() const { return m_nCount; }
  int GetIndex() const { return m_nIndex; }
  int GetKind() const { return m_nKind; }

  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  void OnMouseEnter() override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;
  // The button keeps its pictures while hidden; each is its own reference.
  void ReleaseAllImage() override {}

 private:
  void ShowImage(int image);

  CFeastWnd* m_pOwner;
  int m_nIndex;
  int m_nFood = 0;
  int m_nCount = 0;
  int m_nKind;
};
