// Window 314, the page of the player's own teacher relation in the mentorship panel
// (311): the teacher's rank, the apprentices against the cap, the members, the notice
// the teacher edits and publishes, expelling an apprentice and the relation's action.
#pragma once

#include <vector>

#include "contract/Services.h"
#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class XButton;
class XEdit;
class XListBox;

class CTeacherManageWnd : public ITeacherListener, public CTabPageWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int {
    CHILD_RANK = 2, CHILD_COUNT = 3, CHILD_EXPEL = 8, CHILD_RELATION = 9, CHILD_EDIT = 10, CHILD_NOTICE = 11,
    CHILD_MEMBERS = 12
  };
  enum : int { MODE_NONE = 0, MODE_TEACHER = 1, MODE_APPRENTICE = 2 };

  CTeacherManageWnd() = default;
  ~CTeacherManageWnd() override;

  int OnTeacherNotify(int code, const void* data, int size) override;
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTabShow() override { Refresh(); }

  void Refresh();
  int GetMode() const { return m_nMode; }

 private:
  void CloseEditing();
  void RebuildRows();
  void UpdateMode();
  void ApplyMode();
  void UpdateRankText();
  void UpdateCountText();
  void OnEditPublish();
  void OnExpel();

  XWindow* m_pRank = nullptr;
  XWindow* m_pCount = nullptr;
  XButton* m_pExpel = nullptr;
  XButton* m_pRelation = nullptr;
  XButton* m_pEdit = nullptr;
  XEdit* m_pNotice = nullptr;
  XListBox* m_pMembers = nullptr;
  int m_nEditMode = 0;
  std::vector<const STeacherMember*> m_members;
  int m_nPoints = 0;
  u16 m_nMemberCount = 0;
  ITeacherService* m_pService = nullptr;
  int m_nMode = MODE_NONE;
  CPendingQuestion m_question;
};
