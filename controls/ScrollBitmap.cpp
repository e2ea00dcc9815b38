/*
 * Scrolls a picture through a viewport. StartScroll builds a strip with an empty band above and
 * below the picture, OnTimer advances m_nPos, and OnEraseBkgnd copies the strip rows at that
 * position into the viewport, masks their alpha and draws the points. Create has to run first, as
 * it stores the path and builds the mask. StopScroll frees the bitmaps but keeps the position, so
 * a new run from the top needs ResetScroll.
 */
#include "controls/ScrollBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "controls/EaselBridge.h"
#include "controls/LayoutProps.h"
#include "core/HostPtr.h"

namespace {

IAlphaBitmap* MakeAlphaBitmap(int w, int h) {
  IAlphaBitmap* b = nullptr;
  if (!CreateAlphaBitmap(ModuleEaselHolder(), &b, 0) || !b) return nullptr;
  // A bitmap that gets no storage is released here, so callers see either a usable one or null.
  if (!b->CreateAlpha(w, h)) {
    b->Release();
    return nullptr;
  }
  return b;
}

void Forget(IAlphaBitmap*& b) {
  if (b) b->Release();
  b = nullptr;
}

}  // namespace

XScrollBitmap::~XScrollBitmap() {
  if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
  ReleaseBitmaps();
}

int XScrollBitmap::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  if (!ReadSource(res)) return 0;
  // The masking runs as a plain loop; it is kept to processors that report MMX, as
  // the packed form it replaces was.
  if (__builtin_cpu_supports("mmx")) m_bFade = BuildMask();
  return 1;
}

BOOL XScrollBitmap::ReadSource(IResObject* res) {
  const char* path = res ? res->GetPropertyString("castsrc") : nullptr;
  if (!path) return FALSE;
  m_path = path;
  return TRUE;
}

BOOL XScrollBitmap::BuildMask() {
  CImageLoader* images = CImageLoader::GetInstance();
  IBitmap* picture = images->LoadImageA(m_path.c_str());
  if (!picture) return FALSE;
  const int w = picture->GetWidth();
  images->FreeImage(picture);
  const int h = GetHeight();
  // Below 2 rows half would be 0 and the ramp would divide by it.
  if (h < 2) return FALSE;
  const int half = h / 2;
  m_mask.assign(size_t(w) * size_t(h), 0);
  for (int y = 0; y < h; ++y) {
    // For a height of 100, row 0 gives 0, row 25 gives 127 and row 50 gives 255; rows further down
    // are capped at 255.
    int v = std::min(255, int(std::floor((1.0 - double(half - y) / half) * 255)));
    memset(&m_mask[size_t(y) * size_t(w)], std::max(0, v), size_t(w));
  }
  return TRUE;
}

void XScrollBitmap::ReleaseBitmaps() {
  Forget(m_pStrip);
  Forget(m_pViewport);
}

void XScrollBitmap::StartScroll() {
  CImageLoader* images = CImageLoader::GetInstance();
  IBitmap* picture = images->LoadImageA(m_path.c_str());
  if (!picture) return;
  const int w = picture->GetWidth(), ph = picture->GetHeight(), h = GetHeight();
  // Done only after the picture has loaded, so a failed load leaves a running scroll as it was.
  ReleaseBitmaps();
  m_pViewport = MakeAlphaBitmap(w, h);
  m_pStrip = m_pViewport ? MakeAlphaBitmap(w, ph + 2 * h) : nullptr;
  if (m_pStrip) {
    // The picture between two empty bands, each as high as the viewport.
    memset(m_pStrip->GetAlphaInfo(), 0, size_t(w) * size_t(ph + 2 * h));
    // The offset skips the upper band. Pixels take 2 bytes and alpha 1, hence n * 2 for one copy
    // and n for the other.
    const size_t at = size_t(w) * size_t(h), n = size_t(w) * size_t(ph);
    memcpy(m_pStrip->GetPixelInfo() + at, picture->GetPixelInfo(), n * 2);
    if (const uint8_t* alpha = picture->GetAlphaInfo()) memcpy(m_pStrip->GetAlphaInfo() + at, alpha, n);
  }
  images->FreeImage(picture);
  if (!m_pStrip) {
    ReleaseBitmaps();
    return;
  }
  if (ITimerService* timers = Timers()) timers->SetTimer(0, this, kStepMs, "XScrollBitmap::StartScroll");
}

void XScrollBitmap::StopScroll() {
  if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
  ReleaseBitmaps();
}

void XScrollBitmap::OnTimer(int) {
  m_nPos += kStepPixels;
  InvalidRect(nullptr);
  // From 0 in steps of 2 the test first holds at 2262, on tick 1131, about 57 seconds in. Neither
  // timer nor position is reset here.
  if (m_nPos >= kEndPosition)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(kCreditsWndId, 0);
}

void XScrollBitmap::OnEraseBkgnd(ICanvas* canvas) {
  if (!m_pStrip || !m_pViewport || !canvas) return;
  const int w = m_pViewport->GetWidth(), h = m_pViewport->GetHeight(), sh = m_pStrip->GetHeight();
  // Rows are read only inside the strip: past its end the viewport keeps nothing.
  const int from = std::clamp(m_nPos, 0, sh - h);
  const size_t n = size_t(w) * size_t(h);
  memcpy(m_pViewport->GetPixelInfo(), m_pStrip->GetPixelInfo() + size_t(from) * size_t(w), n * 2);
  const uint8_t* src = m_pStrip->GetAlphaInfo() + size_t(from) * size_t(w);
  uint8_t* dst = m_pViewport->GetAlphaInfo();
  // The mask has the size found in Create, while the viewport takes the height at StartScroll; if
  // they differ, the mask must not be indexed.
  if (!m_bFade || m_mask.size() != n) {
    memcpy(dst, src, n);
    return;
  }
  // In blocks of 8 bytes; the last n mod 8 bytes keep what they held.
  for (size_t i = 0; i + 8 <= n; i += 8)
    for (size_t k = i; k < i + 8; ++k) dst[k] = src[k] & m_mask[k];
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The mask was applied as a bitwise AND, not a multiplication: alpha 200 under mask 127
      // leaves 72.
      int a = dst[size_t(y) * size_t(w) + size_t(x)];
      // The alpha value scales the colour itself: 128 gives 128, 84, 25.
      if (a) canvas->DrawPoint(m_rect.left + x, m_rect.top + y, RGB565(255 * a / 255, 168 * a / 255, 50 * a / 255), 0, 255);
    }
}
