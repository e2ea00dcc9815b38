/*
 * Only sets the window type; XWindow's background painting draws the picture.
 */
#include "platform/orlith/XStaticBitmap.h"

XStaticBitmap::XStaticBitmap() { m_type = WNDTYPE_STATICBITMAP; }
