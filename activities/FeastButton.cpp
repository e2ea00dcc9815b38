#include "activities/FeastButton.h"

#include <cstdio>

#include "activities/FeastWnd.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"

namespace {

constexpr int kCountInset = 10;

}  // namespace

CFeastButton::CFeastButton(CFeastWnd* owner, int index, int image, int kind)
    : m_pOwner(owner), m_nIndex(index), m_nKind(kind) {
  ShowImage(image);
}

std::string CFeastButton::ImageName(int windowKind, int image) {
  if (image < 0 || image >= kImageCount) return std::string();
  // The feast's last two pictures have names of their own; the wedding feast's do not.
  if (windowKind == 0 && image >= 12) return StrFormat("Common\\Buttons\\Feast%d_1.tga", image);
  return StrFormat("Common\\Buttons\\Feast%d.tga", image);
}

void CFeastButton::ShowImage(int image) {
  // Each state holds a reference of its own, which the button gives back when it goes.
  std::string name = ImageName(m_pOwner ? m_pOwner->Kind().imageKind : 0, image);
  CImageLoader* loader = CImageLoader::GetInstance();
  SetBitmapUp(loader->LoadImageA(name.c_str()));
  SetBitmapDown(loader->LoadImageA(name.c_str()));
  SetBitmapHover(loader->LoadImageA(name.c_str()));
}

void CFeastButton::SetFood(int food, int count) {
  food = int(unsigned(food) % kFoodCount);
  m_nCount = count;
  if (food == m_nFood) return;
  int image = food + 1;
  if (food == 0 && m_nIndex == 0 && m_nKind == KIND_DESK) image = 0;
  if (food == 11 && m_nKind == KIND_PLATE) image = 13;
  ShowImage(image);
  m_nFood = food;
}

BOOL CFeastButton::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  RECT r;
  GetWindowRect(&r);
  // Any button's release fetches or eats. The library's own handling may hide the
  // window: the call goes out first.
  if (x >= r.left && x < r.right && y >= r.top && y < r.bottom && m_pOwner)
    m_pOwner->OnButtonReleased(this);
  return XButton::OnMouseUp(button, keys, x, y);
}

void CFeastButton::OnMouseEnter() {
  if (m_pOwner) ToolTipSetInfo(nullptr, m_pOwner->Kind().foodTips[m_nFood], WPixel(0, 0, 0), WPixel(255, 245, 200));
  XButton::OnMouseEnter();
}

void CFeastButton::OnDraw(ICanvas* canvas, const RECT* update) {
  XButton::OnDraw(canvas, update);
  ITTFont* font = GetFont();
  if (!canvas || !font || m_nCount <= 0) return;
  char text[16];
  int n = snprintf(text, sizeof text, "%d", m_nCount);
  int w = font->GetTextWidth(text, n);
  canvas->DrawText(font, m_rect.right - kCountInset - w, m_rect.bottom - kCountInset - font->GetHeight(), text, n,
                   WPixel(0, 255, 255), 1, nullptr);
}
