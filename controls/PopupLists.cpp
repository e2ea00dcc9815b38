/*
 * Opens, closes and reads drop-down lists through plain functions that hold no state of their own;
 * the open flag is kept in the button's m_nTag1.
 */
#include "controls/PopupLists.h"

#include "controls/ButtonEx.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XWindow.h"
#include "platform/win32/Win32.h"

void HideListsClickedOutside(std::initializer_list<XWindow*> lists, int x, int y) {
  for (XWindow* list : lists) {
    if (!list || !list->IsVisible()) continue;
    RECT r;
    list->GetWindowRect(&r);
    // PtInRect leaves out the right and bottom edges, so a click exactly on them closes the list.
    if (!PtInRect(&r, POINT{x, y})) list->SetVisible(FALSE);
  }
}

bool ChooseListRow(XListBox* list, int row, XWindow* text, u32* data) {
  const char* shown = list->GetItemText(row);
  if (!shown) return false;
  text->SetWindowTextA(shown);
  *data = list->GetItemData(row);
  list->SetVisible(FALSE);
  return true;
}

bool TogglePopupList(CButtonEx* button, XWindow* list) {
  const bool open = button->m_nTag1 != 1;
  list->SetVisible(open ? TRUE : FALSE);
  button->m_nTag1 = open ? 1 : 0;
  return open;
}
