#include "controls/EditEx.h"
#include "controls/LayoutProps.h"

int CEditEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  return 1;
}

void CEditEx::OnKillFocus() {
  XEdit::OnKillFocus();
  Fire(m_pKillFocus, this);
}
