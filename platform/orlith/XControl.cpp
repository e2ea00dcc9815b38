/*
 * Sets the control's window type; everything else comes from XWindow.
 */
#include "platform/orlith/XControl.h"

XControl::XControl() { m_type = WNDTYPE_CONTROL; }
