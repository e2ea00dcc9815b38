// Window 312, the teacher recruit board: one page of teachers' recruit entries from the
// teacher service, paged, searched, filtered to online teachers and sorted by column;
// the selected entry's recruit text with its emoticons and colours; applying to its
// teacher, or deleting the player's own entry. It also asks whether to end the
// player's relation when the host says so (event 401).
#pragma once

#include <string>

#include "contract/Services.h"
#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "social/Teacher.h"

class XButton;
class XChat;
class XEdit;
class XListBox;

class CTeacherBoardWnd : public CEventGeneralWnd, public ITeacherListener {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int {
    CHILD_CLOSE = 0, CHILD_SEARCH_EDIT = 6, CHILD_SEARCH = 7, CHILD_FIRST_HEADER = 8, CHILD_LAST_HEADER = 14,
    CHILD_PREV = 15, CHILD_NEXT = 16, CHILD_ACTION = 17, CHILD_LIST = 18, CHILD_PAGE = 19, CHILD_NOTICE = 20,
    CHILD_FILTER = 22
  };
  enum : int { EVENT_OPEN = 400, EVENT_LEAVE = 401, EVENT_REFRESH = 402 };

  ~CTeacherBoardWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnTeacherNotify(int code, const void* data, int size) override;

  // The recruit text into the notice view: "#n" an emoticon, "&n" a colour (n one or
  // two digits, at least 1); anything else is text.
  void AppendRichNotice(const char* text);
  int GetFilter() const { return m_nFilter; }
  const CTeacherBoardList& Model() const { return m_model; }

 private:
  void FillFromService();
  void UpdatePageBar();
  void UpdateActionButton();
  void OnNextPage();
  void OnPrevPage();
  void OnSearch();
  void OnFilterChanged(int value);
  void OnSelChanged(int row);
  void ShowNotice(int row);
  void OnApplyOrDelete();
  void OnHeaderLink(const char* text);
  void ToggleSort(int* toggle, int ascending, int descending);
  void OnClose();
  void AskLeave();
  void AskAgainForPage();
  bool IsPlayer(u32 id) const;

  XButton* m_pPrev = nullptr;
  XButton* m_pNext = nullptr;
  XButton* m_pAction = nullptr;
  XEdit* m_pSearchEdit = nullptr;
  XWindow* m_pPageText = nullptr;
  XChat* m_pNotice = nullptr;
  XListBox* m_pList = nullptr;
  CTeacherBoardList m_model;
  ITeacherService* m_pService = nullptr;
  int m_nPage = 0;
  int m_nPageCount = 0;
  int m_nEntryCount = 0;
  int m_nFilter = 0;
  int m_toggles[5] = {};
  CPendingQuestion m_question;
};
