#include "controls/EditEx.h"

int CEditEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  SetParent(parent);
  helper->CreateStockProperty(this, res, id);
  if (parent) parent->AddWindow(this);
  return 1;
}

void CEditEx::OnKillFocus() {
  XEdit::OnKillFocus();
  Fire(m_pKillFocus, this);
}
