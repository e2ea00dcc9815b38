// A framed edit with an optional combo-button picture at its bottom-right corner.
// Layout type "RimEdit".
#pragma once

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XEdit.h"

class CRimEdit : public XEdit {
 public:
  ~CRimEdit() override;

  // "rimcolor" (shown, red, green, blue), "combobutton" (int, 0), "combobuttonsrc"
  // (image, when combobutton is 1), "editrect" (x, y, w, h), then the edit's own.
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  int IsRimShown() const { return m_bRim; }
  uint16_t GetRimColor() const { return m_rimColor; }
  int IsComboShown() const { return m_bCombo; }
  IBitmap* GetComboImage() const { return m_pCombo; }

 private:
  int m_bRim = 0;
  uint16_t m_rimColor = 0;
  int m_bCombo = 0;
  IBitmap* m_pCombo = nullptr;
};
