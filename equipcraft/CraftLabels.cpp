#include "equipcraft/CraftLabels.h"

#include "platform/orlith/XWindow.h"

void SetShown(std::initializer_list<XWindow*> wnds, int shown) {
  for (XWindow* w : wnds)
    if (w) w->SetVisible(shown);
}

void ZeroMoney(XWindow* const money[3], int shown) {
  for (int i = 0; i < 3; ++i) {
    if (!money[i]) continue;
    money[i]->SetWindowTextA("0");
    money[i]->SetVisible(shown);
  }
}
