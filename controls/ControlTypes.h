// The module's own controls by layout type name, compared without case: the window
// bases make a layout's children through it (CreateLayoutChild). A window that means
// the frame animation by "animatex" makes CFrameAnimate itself: without case the name
// is "AnimateX", which this table makes as the pack animation.
#pragma once

#include "platform/orlith/OrlithHelper.h"

// The control of res's type, made under parent with its Create; null when the type
// is none of the module's. *ok tells whether Create succeeded (a control that failed
// is still returned, attached to parent, for the window to drop).
XWindow* CreateModuleControl(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok);

// A layout child of type "ItemViewBox" made as the plain cell (CViewBoxButtonBase, which
// draws every tint and the drop highlight) instead of the marked one the table makes;
// null for any other type. *ok as above.
XWindow* CreatePlainItemCell(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok);
