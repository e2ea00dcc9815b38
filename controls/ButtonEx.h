// The module's push button: per-event handlers and two integer tags from the layout.
// Layout types "ButtonEX", "XButtonEX", "XButtonEx", "optimizebutton".
#pragma once

#include "controls/ControlHandler.h"
#include "platform/orlith/XButton.h"

class CButtonEx : public CPointerHandlers<XButton> {
 public:
  CButtonEx() = default;
  ~CButtonEx() override = default;

  // "downforecolor", "hoverforecolor", "disableforecolor", "forecolor" (colours, each
  // applied only when present); "tag1", "tag2" (ints, 0).
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);

  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  void OnActivate(BOOL active) override;
  // The image loader owns a button's images: nothing to give back.
  void ReleaseAllImage() override {}

  HandlerSlot m_pMouseUp;
  HandlerSlot m_pMouseDown;
  HandlerSlot m_pActivate;
  int m_nTag1 = 0;
  int m_nTag2 = 0;
};
