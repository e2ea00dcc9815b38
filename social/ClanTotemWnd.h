// The clan's totems (window 1004): eight totems at the levels the server sends, with
// what their levels do, cost and need to rise; ticked totems are activated together.
#pragma once

#include "core/PendingQuestion.h"
#include "social/ClanBuildingWnd.h"
#include "social/ClanTables.h"

class XCheckBox;

class CClanTotemWnd : public CClanBuildingWnd {
 public:
  enum : int {
    CHILD_ICON = 2,
    CHILD_NAME = 3,
    CHILD_EFFECT = 4,
    CHILD_COST = 5,
    CHILD_TICK = 6,
    CHILD_SIXTH = 7,
    CHILD_LEVEL_UP = 8,
    CHILD_AVAILABLE = 9,
    CHILD_NEEDED = 10,
    CHILD_ACTIVATE = 11,
    CHILD_CLOSE2 = 12,
  };
  static constexpr int kTotems = 8;
  static constexpr int kLevelUpTipBase = 3100;

  CClanTotemWnd() = default;
  ~CClanTotemWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  // A record too short gives 0.
  int OnEvent(int eventId, int p1, int p2) override;

  const CClanTotemTable& GetTable() const { return m_totems; }

 protected:
  int MinAnswerSize() const override { return 12; }
  bool OnAnswer(const u8* record, int size) override;

 private:
  struct SRow {
    CViewBoxButtonBase* icon;
    XWindow* name;
    XWindow* effect;
    XWindow* cost;
    XCheckBox* tick;
    XWindow* sixth;
    XButton* levelUp;
  };

  void ShowTotem(int k, int level);
  void SumNeeds();
  void Activate();
  void SendActivation();

  std::vector<SRow> m_rows;
  XWindow* m_pAvailable = nullptr;
  XWindow* m_pNeeded = nullptr;
  int m_activateCost[kTotems] = {};
  CClanTotemTable m_totems;
  CPendingQuestion m_question;
};
