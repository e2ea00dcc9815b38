// The scrambled edit of the lock-password windows: it reports getting the focus.
#pragma once

#include "controls/ControlHandler.h"
#include "controls/EncryptEdit.h"

class CFocusEncryptEdit : public CEncryptEdit {
 public:
  void OnSetFocus() override;

  HandlerSlot m_pFocus;
};
