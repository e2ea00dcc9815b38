#include "activities/MetaSoulClearAttrOperation.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"

CMetaSoulClearAttrOperation::CMetaSoulClearAttrOperation(const SOperationParam& param) : CWeaponSoulOperation(param) {
  memcpy(static_cast<void*>(&m_own), &param, sizeof m_own);
}

int CMetaSoulClearAttrOperation::OnTargetItem(intptr_t cell, int) {
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_METASOUL_CLEAR_ATTR);
    // Hidden: the window shows itself once it has found the cell's item.
    vaskel->ShowWnd(WND_METASOUL_CLEAR_ATTR, SHOW_MODE_HIDE);
    vaskel->SendEvent(WND_METASOUL_CLEAR_ATTR, WE_METASOULCLEARATTR_1, int(cell),
                      int(reinterpret_cast<intptr_t>(&m_own)));
  }
  // Last: the reset deletes this operation.
  EndCursorOperation();
  return 0;
}
