#include "itemdesc/ToolTipBuilderHub.h"

CToolTipBuilderHub* CToolTipBuilderHub::s_pInstance = nullptr;

int CToolTipBuilderHub::Create() {
  Destroy();
  s_pInstance = new CToolTipBuilderHub();
  return 1;
}

void CToolTipBuilderHub::Destroy() {
  delete s_pInstance;
  s_pInstance = nullptr;
}

CToolTipBuilderHub* CToolTipBuilderHub::GetInstance() { return s_pInstance; }
