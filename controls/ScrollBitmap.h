// The credits' cast picture scrolling up through a fixed viewport, faded in along
// the viewport's upper half and drawn as orange light from its alpha values.
// Layout type "SCROLLBITMAP".
#pragma once

#include <string>
#include <vector>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/TimeAxis.h"
#include "platform/orlith/XStaticBitmap.h"

class XScrollBitmap : public XStaticBitmap, public ITimerCallback {
 public:
  static constexpr int kCreditsWndId = 201;  // the window this control hides
  static constexpr int kStepPixels = 2;
  static constexpr int kEndPosition = 2261;
  static constexpr int kStepMs = 50;

  ~XScrollBitmap() override;

  // "castsrc" (the picture, required).
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  BOOL ReadSource(IResObject* res);
  void StartScroll();
  void StopScroll();
  void ResetScroll() { m_nPos = 0; }
  int GetPosition() const { return m_nPos; }
  BOOL IsFadeOn() const { return m_bFade; }
  const std::vector<uint8_t>& GetMask() const { return m_mask; }
  IAlphaBitmap* GetViewport() const { return m_pViewport; }

  void OnTimer(int timerId) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

 private:
  BOOL BuildMask();
  void ReleaseBitmaps();

  int m_nPos = 0;
  std::vector<uint8_t> m_mask;  // picture width x viewport height
  std::string m_path;
  IAlphaBitmap* m_pStrip = nullptr;
  IAlphaBitmap* m_pViewport = nullptr;
  BOOL m_bFade = FALSE;
};
