/*
 * Reads layout properties into the caller's variable only when they are present, so a default set
 * beforehand survives.
 */
#include "controls/LayoutProps.h"

#include "platform/win32/Win32.h"

bool ReadLayoutColor(IResObject* res, const char* name, uint16_t* out) {
  if (!res || !res->HasProperty(name)) return false;
  // The colour is packed as 0xRRGGBB: 0xFF8000 gives 255, 128 and 0.
  uint32_t c = res->GetPropertyColor(name, 0);
  *out = RGB565(int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c) & 0xFF);
  return true;
}

bool ReadLayoutInt(IResObject* res, const char* name, int32_t* out) {
  if (!res || !res->HasProperty(name)) return false;
  *out = res->GetPropertyInt(name, 0);
  return true;
}

bool IsLayoutType(IResObject* res, const char* name) {
  const char* type = res ? res->GetType() : nullptr;
  return type && SameLayoutType(type, name);
}

void AttachControl(COrlithHelper* helper, XWindow* control, XWindow* parent, IResObject* res, int id) {
  control->SetParent(parent);
  helper->CreateStockProperty(control, res, id);
  // Joining comes last, so the parent receives a control with its properties set.
  if (parent) parent->AddWindow(control);
}
