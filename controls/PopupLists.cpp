#include "controls/PopupLists.h"

#include "platform/orlith/XWindow.h"
#include "platform/win32/Win32.h"

void HideListsClickedOutside(std::initializer_list<XWindow*> lists, int x, int y) {
  for (XWindow* list : lists) {
    if (!list || !list->IsVisible()) continue;
    RECT r;
    list->GetWindowRect(&r);
    if (!PtInRect(&r, POINT{x, y})) list->SetVisible(FALSE);
  }
}
