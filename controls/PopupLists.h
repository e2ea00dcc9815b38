// Lists that open over a window: a click on the window outside an open list closes it.
#pragma once

#include <initializer_list>

class XWindow;

// Hides each visible list that does not hold the point (null lists are skipped).
void HideListsClickedOutside(std::initializer_list<XWindow*> lists, int x, int y);
