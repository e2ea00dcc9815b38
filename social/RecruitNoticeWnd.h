// Window 313, the editor of a teacher's recruit text for the board, with the chat's
// emoticon and colour pickers as popups at its two picker buttons.
#pragma once

#include "contract/Services.h"
#include "core/EventWnd.h"

class CButtonEx;
class XEdit;

class CRecruitNoticeWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_CLOSE = 0, CHILD_TEXT = 2, CHILD_OK = 3, CHILD_CLEAR = 4, CHILD_FACE = 5, CHILD_COLOUR = 6 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnSubmit();
  // tag1 follows whether the popup of tag2 is shown, so that one closed elsewhere opens
  // again on the next click.
  static void SyncPopupState(CButtonEx* button);
  void TogglePopup(CButtonEx* button);

  XEdit* m_pText = nullptr;
  ITeacherService* m_pService = nullptr;
};
