// The labels of the crafting windows' cost lines, shown and hidden together.
#pragma once

#include <initializer_list>

class XWindow;

// Shows or hides each window of the list; a missing one is passed over.
void SetShown(std::initializer_list<XWindow*> wnds, int shown);
// The three money labels read "0", shown or hidden; a missing one is passed over.
void ZeroMoney(XWindow* const money[3], int shown);
