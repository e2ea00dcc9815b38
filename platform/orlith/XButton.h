// A push button: a picture for each state, a caption, and a click signal that fires
// when the left button goes up inside the button after it went down there.
#pragma once

#include "platform/orlith/Signal.h"
#include "platform/orlith/XWindow.h"

// GetState values.
enum : int { BUTTON_UP = 0, BUTTON_HOVER = 1, BUTTON_DOWN = 2, BUTTON_DISABLED = 3 };

class ORLITH_API XButton : public XWindow {
 public:
  XButton();
  ~XButton() override;

  // Layout properties that are not images: "downforecolor", "hoverforecolor", "disableforecolor".
  void ReadLayout(IResObject* res);

  int GetState() const { return m_bEnabled ? m_state : BUTTON_DISABLED; }

  // Each takes over the caller's image reference and gives back the one it held.
  void SetBitmapUp(IBitmap* b) { Replace(m_pUp, b); }
  void SetBitmapDown(IBitmap* b) { Replace(m_pDown, b); }
  void SetBitmapHover(IBitmap* b) { Replace(m_pHover, b); }
  void SetBitmapDisable(IBitmap* b) { Replace(m_pDisable, b); }
  IBitmap* GetBitmapUp() const { return m_pUp; }
  IBitmap* GetBitmapDown() const { return m_pDown; }
  IBitmap* GetBitmapHover() const { return m_pHover; }
  IBitmap* GetBitmapDisable() const { return m_pDisable; }

  void SetDownForeColor(uint16_t c) { m_downForeColor = c; }
  void SetHoverForeColor(uint16_t c) { m_hoverForeColor = c; }
  void SetDisableForeColor(uint16_t c) { m_disableForeColor = c; }

  // "image", then "upimage", "downimage", "hoverimage", "disableimage".
  BOOL LoadAllImage() override;
  void ReleaseAllImage() override;
  const std::string& GetImagePath() const override;  // the window image, else the up picture
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  Signal0 m_sigClick;

 protected:
  // A completed click. Fires the signal; a handler may delete the button, so
  // nothing may touch it afterwards.
  virtual void OnClicked();
  // The caption colour of the current state.
  uint16_t StateForeColor() const;
  // The picture of the current state; the up picture where the state has none.
  IBitmap* StateBitmap() const;

  int m_state = BUTTON_UP;  // up, hover or down; disabled is read from the window
  bool m_bPressed = false;  // the left button went down here and is not up yet
  IBitmap* m_pUp = nullptr;
  IBitmap* m_pDown = nullptr;
  IBitmap* m_pHover = nullptr;
  IBitmap* m_pDisable = nullptr;
  int m_downForeColor = -1;  // -1: the fore colour
  int m_hoverForeColor = -1;
  int m_disableForeColor = -1;

 private:
  static void Replace(IBitmap*& slot, IBitmap* b);
};
