// Exchanging eudemon skill items for skill fragments (window 908, work skill 64): ten
// cells over the work skill's container, which takes only skill items worth fragments,
// the fragment sum, and a confirmed exchange.
#pragma once

#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class XButton;

class CEudemonSkillExchangeWnd : public CEventGeneralWnd, public IUpdateListener, public INotifyListener {
 public:
  // Child ids; they match client/layouts/metasoul.res.
  enum : int { CHILD_CLOSE = 0, CHILD_EXCHANGE = 2, CHILD_CLOSE_2 = 3, CHILD_FRAGMENTS = 4 };
  enum : int { CELLS = 10, FIRST_CELL_ID = 100 };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_REFRESH_HOOK = 98 };
  static constexpr int kWorkSkill = 64;
  static constexpr int kPutNoticeSize = 24;

  CEudemonSkillExchangeWnd();
  ~CEudemonSkillExchangeWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  int OnNotify(INotifyEvent* e) override;
  void OnEscape() override;
  int GetWorkSkillId() const { return kWorkSkill; }

  // The fragments of the ten cells and whether one held a skill item with a definition.
  int SumFragments(bool* any);

 private:
  void OnShowChanged(bool shown);
  void RecountFragments();
  void OnExchange();
  void SendExchange();
  void EnableButtons(bool on);

  CItemViewBoxMgr m_cells;
  CPendingQuestion m_question;
  XButton* m_pExchange = nullptr;
  XButton* m_pClose2 = nullptr;
  XWindow* m_pFragments = nullptr;
};
