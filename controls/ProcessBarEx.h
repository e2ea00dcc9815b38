// The module's progress bar: a bar image cut into left, middle and right parts and
// an optional flash image at the fill's end. Layout type "ProcessBarEX".
#pragma once

#include "controls/ControlHandler.h"
#include "platform/orlith/XWindow.h"

class CProcessBarEx : public CPointerHandlers<XWindow> {
 public:
  CProcessBarEx();
  ~CProcessBarEx() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  // "BarBitmap", "FlashBitmap" (images), "min", "max" (0, 100), "pos" (100),
  // "paramlist" (12 ints: the three parts' rectangles in the bar image).
  virtual void ReadParams(IResObject* res);
  virtual void DrawFlash(ICanvas* canvas);

  void SetRange(int min, int max);  // ignored unless max > min
  void SetPos(int pos);
  int GetPos() const { return m_nPos; }
  int GetMin() const { return m_nMin; }
  int GetMax() const { return m_nMax; }
  BOOL HasParts() const { return m_bThreeParts; }
  // The x where the fill ends.
  int FillEnd();

  int GetWindowType() override { return 22; }
  // A window that lets every mouse event through marks its bar transparent too.
  BOOL IsTransparent() override { return !IsVisible() || m_bTransparent; }
  void OnEraseBkgnd(ICanvas* canvas) override;

 private:
  void Clamp();
  void ReleaseParts();
  int DrawFlags() const;

  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  IBitmap* m_pBar = nullptr;
  IBitmap* m_pLeft = nullptr;
  IBitmap* m_pMiddle = nullptr;
  IBitmap* m_pRight = nullptr;
  IBitmap* m_pFlash = nullptr;
  BOOL m_bThreeParts = FALSE;
  int32_t m_parts[12] = {};
};
