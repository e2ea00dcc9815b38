// The task banner (260): the tasks recommended for the player's level, the selected
// task's description with its web links, and a button that opens the banner's page.
#pragma once

#include "core/EventWnd.h"

class XChat;
class XListBox;

class CTaskBannerWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int {
    CHILD_TASKS = 4,
    CHILD_CLOSE = 7,
    CHILD_DESC = 12,
    CHILD_LIST2 = 14,
    CHILD_CHAT2 = 15,
    CHILD_PICTURE = 17,
    CHILD_WEB = 18,
  };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  // The manager shows the window after its show event: a banner without tasks hides
  // itself once it is up, with its hide event.
  void SetVisible(BOOL visible) override;

 private:
  int FillTaskList();
  void OnTaskSelected();
  void OnList2Selected();
  void OnWebButton();

  XChat* m_pDesc = nullptr;
  XListBox* m_pTasks = nullptr;
  XChat* m_pChat2 = nullptr;
  XListBox* m_pList2 = nullptr;
  XWindow* m_pPicture = nullptr;
  bool m_bHideOnShow = false;
};
