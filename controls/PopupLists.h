// Lists that open over a window: a click on the window outside an open list closes it.
#pragma once

#include <initializer_list>

#include "contract/GameHost.h"

class CButtonEx;
class XListBox;
class XWindow;

// Hides each visible list that does not hold the point (null lists are skipped).
void HideListsClickedOutside(std::initializer_list<XWindow*> lists, int x, int y);

// The row chosen: its text into the text control, its data into *data, the list hidden.
// False for a row outside the list (nothing changes).
bool ChooseListRow(XListBox* list, int row, XWindow* text, u32* data);

// Opens or closes the list under a button that keeps the open state in its first tag;
// true when it opened.
bool TogglePopupList(CButtonEx* button, XWindow* list);
