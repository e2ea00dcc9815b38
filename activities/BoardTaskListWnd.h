// The task list page of the city's bulletin board (window 290): one line a task
// category with its name, summary and the day's reward stars; a click asks for the
// category's task at the chosen difficulty, and the accept button takes it. The group
// box holds the list's logic; the window holds the buttons and the unfinished flag.
#pragma once

#include <vector>

#include "activities/BoardTaskType.h"
#include "controls/ListBox.h"
#include "core/EventWnd.h"

class CMultiColorListBox;
class CBoardTaskListWnd;
class XChat;

class CZuvBroadGroupBox {
 public:
  struct SLine {
    i32 category;
    u8 stars;
  };
  enum : int { LABEL_DIFFICULTY, LABEL_EXP, LABEL_REPUTATION, LABEL_MONEY, LABEL_SEAL, LABEL_COUNT };
  static constexpr int kLineCount = 7;

  explicit CZuvBroadGroupBox(CBoardTaskListWnd* owner) : m_pOwner(owner) {}
  virtual ~CZuvBroadGroupBox() = default;
  // Finds the owner's chats and labels, loads the two board tables and builds the list.
  virtual int Init();

  void SetListBox(CMultiColorListBox* list);
  int GetSelectedType() const { return m_nSelected; }
  const std::vector<SLine>& GetLines() const { return m_lines; }

  void OnLineClick(int line, u32 data);
  void Accept();
  // The record of event 1: n, difficulty, pairs (category, stars), unfinished flag.
  // False without a block; *unfinished the record's flag.
  bool UpdateStars(const CRelayedRecord& record, bool* unfinished);
  // The task record of the block (non-null) at p1.
  void ShowTaskDesc(int block);
  void ShowAcceptState(int selected, int accepted);
  void ShowTaskReward(const CRelayedRecord& record);
  void ClearTexts();
  void AskTaskDesc(int difficulty);

  // The list line of a category: 1 and 4 share line 0; -1 for none.
  static int LineOfCategory(int category);

 private:
  void BuildList();
  void SetLabel(int index, int value);
  int AskDifficulty();

  std::vector<SLine> m_lines;
  CMultiColorListBox* m_pList = nullptr;
  XChat* m_pDesc = nullptr;
  XChat* m_pGoal = nullptr;
  XWindow* m_pLabels[LABEL_COUNT] = {};
  CBoardTaskListWnd* m_pOwner;
  int m_nSelected = 0;
  CBoardTaskType* m_pCurrent = nullptr;
  CBoardTaskTypeSet m_types;
};

// A click on a list line, handed to the group box.
class CBoardTaskLineHandler final : public IListBoxClickHandler {
 public:
  explicit CBoardTaskLineHandler(CZuvBroadGroupBox* box) : m_pBox(box) {}
  void OnItemClick(CListBox* list, int index, const char* text, u32 data) override;

 private:
  CZuvBroadGroupBox* m_pBox;
};

class CBoardTaskListWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/activities.res. The list is found by type.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_DESC = 6,
    CHILD_LABEL_DIFFICULTY = 13,
    CHILD_GOAL = 16,
    CHILD_FIRST_REWARD_LABEL = 18,
    CHILD_ACCEPT = 22,
    CHILD_HOME = 23,
    CHILD_DIFFICULTY = 24,
  };
  enum : int {
    EVENT_STARS = 1,                // p1 a relayed block, whatever p2
    EVENT_TASK_DESC = 6,            // p1 a relayed block; or p1 0, p2 the accepted category
    EVENT_TASK_REWARD = 7,          // p1 a relayed block, or 0
    EVENT_FINISHED = 8,             // the task is done: difficulty back to 1
    EVENT_DIFFICULTY_CHANGED = 10,  // p2 the difficulty
  };

  CBoardTaskListWnd() : m_groupBox(this) {}

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CZuvBroadGroupBox& GetGroupBox() { return m_groupBox; }
  int IsUnfinished() const { return m_nUnfinished; }

 private:
  void OnDifficulty();

  CZuvBroadGroupBox m_groupBox;
  int m_nUnfinished = 0;
};
