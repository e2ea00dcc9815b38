// Reading the module's own layout properties.
#pragma once

#include <cstdint>

#include "platform/assetry/Assetry.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/win32/Win32.h"

// A colour property (three integers red, green, blue) as a pixel; false when absent.
bool ReadLayoutColor(IResObject* res, const char* name, uint16_t* out);
// An integer property into *out when present; false when absent.
bool ReadLayoutInt(IResObject* res, const char* name, int32_t* out);
// The type name of res is name, compared without case.
bool IsLayoutType(IResObject* res, const char* name);
// The same for a type name already read. The first letters are compared first: the
// control tables ask every child's type against each of their names, and most differ
// at once.
inline bool SameLayoutType(const char* type, const char* name) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return lower(*type) == lower(*name) && _stricmp(type, name) == 0;
}

// The last child of wnd built from a sub-object of res of that layout type, whatever its
// index (a layout child's id is its index), when it is a T.
template <class T>
T* BuiltFromType(XWindow* wnd, IResObject* res, const char* layoutType) {
  T* found = nullptr;
  for (int i = 0; res && i < res->GetSubObjCount(); ++i)
    if (IsLayoutType(res->GetSubObj(i), layoutType))
      if (T* typed = dynamic_cast<T*>(wnd->FindWindowByID(i))) found = typed;
  return found;
}

// The first steps of every control's Create: the parent, the stock properties from
// res (id, rectangle, images …), then the control joins its parent.
void AttachControl(COrlithHelper* helper, XWindow* control, XWindow* parent, IResObject* res, int id);
