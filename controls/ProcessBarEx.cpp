/*
 * Draws a horizontal bar whose fill ends at a point in proportion to the position within the
 * range. ReadParams loads the images, sets the range and cuts the bar image into its parts;
 * SetRange and SetPos later clamp the position and ask for a repaint. OnEraseBkgnd then works
 * everything out again from FillEnd, so no pixel position is kept between paints.
 */
#include "controls/ProcessBarEx.h"

#include <algorithm>

#include "controls/LayoutProps.h"

CProcessBarEx::CProcessBarEx() = default;

CProcessBarEx::~CProcessBarEx() {
  ReleaseParts();
  CImageLoader::GetInstance()->FreeImage(m_pBar);
  CImageLoader::GetInstance()->FreeImage(m_pFlash);
}

void CProcessBarEx::ReleaseParts() {
  // The parts are cut from m_pBar, so the destructor lets them go before it frees that image.
  for (IBitmap** part : {&m_pLeft, &m_pMiddle, &m_pRight}) {
    if (*part) (*part)->Release();
    *part = nullptr;
  }
  m_bThreeParts = FALSE;
}

int CProcessBarEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  ReadParams(res);
  return 1;
}

void CProcessBarEx::ReadParams(IResObject* res) {
  if (!res) return;
  CImageLoader* images = CImageLoader::GetInstance();
  if (const char* name = res->GetPropertyString("BarBitmap")) m_pBar = images->LoadImageA(name);
  if (const char* name = res->GetPropertyString("FlashBitmap")) m_pFlash = images->LoadImageA(name);
  // The range goes in before the position, because SetPos clamps to the current range: with max
  // 200 and pos 150, the other order would cut the position to 100.
  SetRange(res->GetPropertyInt("min", 0), res->GetPropertyInt("max", 100));
  SetPos(res->GetPropertyInt("pos", 100));
  int32_t v[13];
  // A list of any length but 12 leaves m_bThreeParts off, and OnEraseBkgnd then draws neither bar
  // nor flash.
  if (m_pBar && res->GetPropertyIntArray("paramlist", v, 13) == 12 &&
      res->GetPropertyValueCount("paramlist") == 12) {
    std::copy(v, v + 12, m_parts);
    m_pLeft = m_pBar->SubImage(v[0], v[1], v[2], v[3]);
    m_pMiddle = m_pBar->SubImage(v[4], v[5], v[6], v[7]);
    m_pRight = m_pBar->SubImage(v[8], v[9], v[10], v[11]);
    m_bThreeParts = TRUE;
  }
}

void CProcessBarEx::Clamp() { m_nPos = std::clamp(m_nPos, m_nMin, m_nMax); }

void CProcessBarEx::SetRange(int min, int max) {
  // Refusing an empty or reversed range keeps the bounds valid for std::clamp and the divisor in
  // FillEnd above zero.
  if (max <= min) return;
  m_nMin = min;
  m_nMax = max;
  Clamp();
  InvalidRect(nullptr);
}

void CProcessBarEx::SetPos(int pos) {
  m_nPos = pos;
  Clamp();
  InvalidRect(nullptr);
}

// With edges 100 and 300, range 0 to 100 and position 25, the fill ends at 100 + 200 * 25 / 100 =
// 150.
int CProcessBarEx::FillEnd() {
  // In floating point throughout: the edges and the range may span the whole int range.
  return int(m_rect.left + (double(m_rect.right) - m_rect.left) * (double(m_nPos) - m_nMin) / (double(m_nMax) - m_nMin));
}

int CProcessBarEx::DrawFlags() const {
  int flags = m_alpha < 256 ? BLIT_ALPHA : BLIT_COPY;
  if (m_bMask) flags |= BLIT_MASK;
  return flags;
}

void CProcessBarEx::OnEraseBkgnd(ICanvas* canvas) {
  if (!m_pBar || !canvas) return;
  if (m_alpha < 256) {
    if (m_alpha == 0) return;
    for (IBitmap* part : {m_pLeft, m_pMiddle, m_pRight})
      if (part) part->SetAlpha(m_alpha);
  }
  int flags = DrawFlags();
  int left = m_rect.left, top = m_rect.top;
  int fill = FillEnd();
  if (!m_bThreeParts || !m_pLeft || !m_pMiddle || !m_pRight) return;
  int lw = std::min(m_pLeft->GetWidth(), fill - left);
  if (lw > 0) m_pLeft->Draw(canvas, left, top, lw, m_pLeft->GetHeight(), 0, 0, flags);
  // A fill shorter than the right part shows only that part's first columns: with left 100, fill
  // 104 and a part 10 wide, 4 columns are drawn at 100.
  int rw = fill - m_pRight->GetWidth() >= left ? m_pRight->GetWidth() : fill - left;
  if (rw > 0) m_pRight->Draw(canvas, fill - rw, top, rw, m_pRight->GetHeight(), 0, 0, flags);
  int tile = m_pMiddle->GetWidth();
  int end = fill - m_pRight->GetWidth();
  // With left 100, fill 150, end parts 10 wide and a tile of 8, tiles start at 110, 118, 126 and
  // 134, the last cut to 6. The test on tile stops a part of zero width from looping forever.
  for (int x = left + m_pLeft->GetWidth(); tile > 0 && x < end; x += tile)
    m_pMiddle->Draw(canvas, x, top, std::min(tile, end - x), m_pMiddle->GetHeight(), 0, 0, flags);
  DrawFlash(canvas);
}

void CProcessBarEx::DrawFlash(ICanvas* canvas) {
  if (!m_pFlash) return;
  int w = m_pFlash->GetWidth(), h = m_pFlash->GetHeight();
  m_pFlash->Draw(canvas, FillEnd() - w / 2, m_rect.top - h / 3, w, h, 0, 0, DrawFlags());
}
