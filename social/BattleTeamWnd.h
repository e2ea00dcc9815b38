// Window 384, the player's battle team: its name, grade, icon and four numbers, the
// members with their positions, and the links of its actions. Everything is read
// from the client's battle-team service on each refresh and handed back to it.
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class CLinkTextItem;
class CListCtrl;
class CPopupMenu;
class XCheckBox;

// The position names of the battle team window and the position dialog; "未知"
// outside 1..5.
const char* GetBattleTeamPositionName(int position);

class CBattleTeamWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int {
    CHILD_NAME = 1, CHILD_NUMBER1 = 3, CHILD_GRADE = 5, CHILD_NUMBER2 = 7, CHILD_ICON = 8, CHILD_NUMBER3 = 10,
    CHILD_NUMBER4 = 12, CHILD_LIST = 13, CHILD_CLOSE = 14, CHILD_INVITE = 15, CHILD_REMOVE = 16,
    CHILD_POSITION = 17, CHILD_MEETING = 18, CHILD_QUIT = 19, CHILD_DISSOLVE = 20, CHILD_ICON_LINK = 21,
    CHILD_ONLINE_ONLY = 22, CHILD_MENU = 24
  };
  enum : int {
    EVENT_OPEN = 100, EVENT_REFRESH = 101, EVENT_REMOVE = 102, EVENT_QUIT = 103, EVENT_DISSOLVE = 104,
    EVENT_MEETING = 105
  };
  // The list's columns.
  enum : int { COL_ID, COL_NAME, COL_VALUE1, COL_VALUE2, COL_POSITION, COL_CLASS, COL_ONLINE };
  enum : int { MENU_CHAT = 0, MENU_TEAM = 1, MENU_HIGHLIGHT = 3 };
  enum : int { DISSOLVE_ALLOWED = 2, DISSOLVE_RUNNING = 4 };
  static constexpr int kRemoveTag = 0x660010, kQuitTag = 0x670010, kDissolveTag = 0x680010;

  // Going leaves the manager broadcasting this id's showing.
  ~CBattleTeamWnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int Refresh();
  static const char* GetGradeText(int grade);
  static const char* GetOnlineText(int online) { return online ? "在线" : "不在线"; }
  // "%3d" in one buffer that the next call overwrites; 0 empty unless showZero.
  static const char* FormatNumber(int value, bool showZero);

  int GetSelectedRow() const { return m_nSelected; }

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);
  void UpdateDissolveLink();
  void Ask(const char* text, int eventId, int param, int tag);
  void OnRemove();
  void OnQuit();
  void OnDissolve();
  void OpenMeeting();
  void OnChangePosition();
  void OnRowMenu(int row, int packedPoint);
  void OnMenuCommand(int entry);
  // The member id of the selected row; 0 for none.
  int SelectedMemberId();
  void Tip(const char* text);
  void Hide();

  XWindow* m_pHeader[7] = {};  // children 1, 3, 5, 7, 10, 12 and the icon 8
  CListCtrl* m_pList = nullptr;
  CLinkTextItem* m_pDissolve = nullptr;
  XCheckBox* m_pOnlineOnly = nullptr;
  CPopupMenu* m_pMenu = nullptr;
  IBattleTeamService* m_pService = nullptr;
  int m_nDissolveState = 0;
  int m_nIcon = 0;
  int m_nSelected = -1;
  CPendingQuestion m_question;
};
