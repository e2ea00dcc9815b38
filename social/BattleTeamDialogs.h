// The battle team window's dialogs: the invite box (386), the position dialog (388)
// and the icon choice (387). Each hands its request to the battle-team service and,
// when it closes, has window 384 refresh and show itself again.
#pragma once

#include <string>

#include "core/EventWnd.h"

class CSelectGrid;
class CSelectGridGroup;
class XListBox;

class CBattleTeamInviteWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_ID = 1, CHILD_OK = 2, CHILD_CANCEL = 3 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 0; }

 private:
  void OnOK();

  XWindow* m_pId = nullptr;
};

class CBattleTeamPositionWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_PROMPT = 0, CHILD_CHOSEN = 1, CHILD_DROP = 2, CHILD_LIST = 3, CHILD_OK = 4, CHILD_CANCEL = 5 };
  enum : int { EVENT_MEMBER = 100, EVENT_NAME = 101 };
  static constexpr int kFirstPosition = 2;  // the creator's position cannot be given
  static constexpr int kPositions = 4;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int GetChosen() const { return m_nChosen; }

 private:
  void OnSelected(int index);
  void OnOK();
  void Close();

  XWindow* m_pPrompt = nullptr;
  XWindow* m_pChosenText = nullptr;
  XListBox* m_pList = nullptr;
  int m_nChosen = kFirstPosition;
  int m_nCurrent = kFirstPosition;
  int m_nMemberId = 0;
  // A copy: window 384's list, which the text came from, is rebuilt on its next refresh.
  std::string m_memberName;
};

class CRadioIconSelectWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_OK = 0, CHILD_CANCEL = 1, CHILD_CLOSE = 2, CHILD_NEXT = 4, CHILD_PREV = 5, CHILD_BOX = 6 };
  enum : int { EVENT_OPEN = 100 };
  static constexpr int kBoxes = 3;

  CRadioIconSelectWnd();
  ~CRadioIconSelectWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int GetFirst() const { return m_nFirst; }
  int GetChosen() const { return m_nChosen; }

 private:
  int Open();
  void Refresh();
  void PreviousPage();
  void NextPage();
  void Close();

  XWindow* m_pNext = nullptr;
  XWindow* m_pPrev = nullptr;
  CSelectGrid* m_boxes[kBoxes] = {};
  CSelectGridGroup* m_pGroup;
  int m_nFirst = 0;
  int m_nChosen = 0;
  int m_nCount = 0;
  IBattleTeamService* m_pService = nullptr;
};
