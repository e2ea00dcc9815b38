// The credits (window 201): a strip of names scrolling over twelve background
// pictures; it closes at the strip's end, on Esc or on the right button.
#pragma once

#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"

class XScrollBitmap;

class CCreatorWnd : public CEventMainWnd, public ITimerCallback {
 public:
  static constexpr int kPictures = 12;
  static constexpr int kPictureMs = 200;

  ~CCreatorWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL IsTransparent() override { return 0; }
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;

  XScrollBitmap* GetStrip() const { return m_pStrip; }
  int CountPictures() const;

 private:
  void OnShow();
  void OnHide();
  void Close();
  void FreePictures();
  void ShowPicture(int i);

  IBitmap* m_pictures[kPictures] = {};
  XScrollBitmap* m_pStrip = nullptr;
};
