// The short list of the player's war souls (window 259), from which one is released
// after a confirmation. It refills itself when the pet list changes.
#pragma once

#include <ctime>
#include <vector>

#include "core/EventWnd.h"

class XButton;
class XListBox;

class CPetListShortCutWnd : public CEventGeneralWnd, public IActionListener {
 public:
  enum : int { EVENT_OPEN = 1, EVENT_RELEASE_YES = 2, EVENT_RELEASE_NO = 3 };
  enum : int { CHILD_LIST = 1, CHILD_RELEASE = 7, CHILD_CLOSE = 8 };
  static constexpr int kReleaseQuestion = 0x3000b;
  static constexpr int kMsgBoxDropQuestion = 13;  // of window 10

  CPetListShortCutWnd() = default;
  ~CPetListShortCutWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* action) override;

  void FillList();
  void OnRelease();
  void DoRelease();
  void ReleaseSelected();
  void OnClose() { HideSelf(); }

 private:
  void EnableControls(bool enabled);

  XListBox* m_pList = nullptr;
  XButton* m_pRelease = nullptr;
  // The rows' keys, copied: the host may move its own.
  std::vector<SGuid> m_rowKeys;
  // Nothing in this client summons from the list, so this stays 0.
  time_t m_lastSummon = 0;
  CPendingQuestion m_question;
};
