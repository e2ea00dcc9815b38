// The trade white list (1000061): the players (at most three) the player trades
// safe-marked items with. The server keeps the list; this window asks for it, adds a
// player by id or nickname, removes one, and keeps the last ten names added.
#pragma once

#include <string>

#include "core/EventWnd.h"

class CListBox;
class XButton;

class CSafeProtectWhiteListWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int {
    CHILD_LIST = 1,
    CHILD_CLOSE = 2,
    CHILD_HISTORY = 3,
    CHILD_ADD = 4,
    CHILD_REMOVE = 5,
    CHILD_NICKNAME = 11,
    CHILD_ID = 12,
    CHILD_HELP1 = 13,
    CHILD_HELP2 = 14,
    CHILD_HISTORY_LIST = 15,
  };
  enum : int { WE_WHITELIST_31 = 31 };
  enum : u16 { REQUEST_READ = 31, REQUEST_ADD = 32, REQUEST_REMOVE = 33 };
  static constexpr u8 kWorkSkill = 76;
  static constexpr int kRecordSize = 128;
  static constexpr int kMaxEntries = 3;
  static constexpr u32 kAddDelay = 604800;  // seven days
  static constexpr int kNameSize = 32;
  static constexpr int kHistoryNames = 10;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}

  CListBox* GetList() const { return m_pList; }
  int IsAddPending() const { return m_nAddPending; }
  // Whether two names are the same but for the case of ASCII letters.
  static bool SameName(const char* a, const char* b);

 private:
  void OnShow();
  void FillList(const u8* record);
  void AddToHistory(const char* newest);
  void ReadHistory();
  void OnAdd();
  void OnRemove();
  void OnListClick();
  void OnHistory();
  void OnHistoryClick();

  XButton* m_pHistory = nullptr;
  XButton* m_pAdd = nullptr;
  XButton* m_pRemove = nullptr;
  XWindow* m_pId = nullptr;
  XWindow* m_pNickname = nullptr;
  CListBox* m_pList = nullptr;
  CListBox* m_pHistoryList = nullptr;
  int m_nAddPending = 0;
  char m_history[kHistoryNames * kNameSize] = {};
};
