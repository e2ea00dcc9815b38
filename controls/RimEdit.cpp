/*
 * Takes the rim colour, button picture and rectangle from the layout, then paints the rim as
 * background and the picture over the edit's own drawing.
 */
#include "controls/RimEdit.h"
#include "controls/LayoutProps.h"

CRimEdit::~CRimEdit() { CImageLoader::GetInstance()->FreeImage(m_pCombo); }

int CRimEdit::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  if (!res) return 1;
  int32_t v[4];
  if (res->GetPropertyIntArray("rimcolor", v, 4) == 4) {
    m_bRim = v[0] != 0;
    m_rimColor = RGB565(v[1], v[2], v[3]);
  }
  int combo = res->GetPropertyInt("combobutton", 0);
  m_bCombo = combo != 0;
  // Other nonzero values set m_bCombo but load no picture, so OnDraw adds nothing.
  if (combo == 1)
    if (const char* name = res->GetPropertyString("combobuttonsrc")) m_pCombo = CImageLoader::GetInstance()->LoadImageA(name);
  if (res->GetPropertyIntArray("editrect", v, 4) == 4) {
    // The layout gives a size, the window wants edges: 10, 20, 100, 18 becomes 10, 20, 110, 38.
    RECT r{v[0], v[1], v[0] + v[2], v[1] + v[3]};
    SetWindowPos(r);
  }
  ReadLayout(res);
  return 1;
}

void CRimEdit::OnEraseBkgnd(ICanvas* canvas) {
  if (!m_bRim || !canvas) return;
  const RECT& r = m_rect;
  // The right and bottom edges lie just outside the window, hence the minus 1.
  canvas->DrawLine(r.left, r.top, r.right - 1, r.top, m_rimColor, 0, 255);
  canvas->DrawLine(r.right - 1, r.top, r.right - 1, r.bottom - 1, m_rimColor, 0, 255);
  canvas->DrawLine(r.left, r.bottom - 1, r.right - 1, r.bottom - 1, m_rimColor, 0, 255);
  canvas->DrawLine(r.left, r.top, r.left, r.bottom - 1, m_rimColor, 0, 255);
}

void CRimEdit::OnDraw(ICanvas* canvas, const RECT* update) {
  XEdit::OnDraw(canvas, update);
  if (!m_bCombo || !m_pCombo || !canvas) return;
  int w = m_pCombo->GetWidth(), h = m_pCombo->GetHeight();
  m_pCombo->Draw(canvas, m_rect.right - w, m_rect.bottom - h, w, h, 0, 0, BLIT_MASK);
}
