// The module's text edit with a kill-focus handler. Layout type "EditEX".
#pragma once

#include "controls/ControlHandler.h"
#include "platform/orlith/XEdit.h"

class CEditEx : public XEdit {
 public:
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void OnKillFocus() override;

  HandlerSlot m_pKillFocus;
};
