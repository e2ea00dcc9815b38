// The demon-refining furnace (360, work skill 42): the furnace's cells show the work
// skill's container, a line tells what the first item will give, and after a
// confirmation the request goes to the work skill. Walking 15 cells away closes it.
#pragma once

#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

class CLianYaoWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/skills/workskill.res.
  enum : int { CHILD_CLOSE = 0, CHILD_DESC = 3, CHILD_CONFIRM = 4 };
  enum : int { WE_LIANYAO_0 = 0 };  // p1 the changed cells, p2 their count
  enum : int { TIMER_DISTANCE = 11 };
  static constexpr int kDistanceMs = 50;
  static constexpr int64_t kFarSquared = 225;  // 15 cells
  static constexpr u8 kWorkSkill = 42;

  CLianYaoWnd();
  ~CLianYaoWnd() override {
    if (m_registrations.HasTimer(this, TIMER_DISTANCE)) m_registrations.KillTimer(this, TIMER_DISTANCE);
    DisableShowEvents();
  }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  virtual void OnCellsChanged(const int* cells, int count);
  virtual void Reserved() {}
  int GetWorkSkillId() const { return kWorkSkill; }
  // The one-byte request, only while the window is shown.
  void SendFurnaceRequest(u8 value);

  CItemViewBoxMgr& GetCells() { return m_cells; }

 private:
  void OnShow(bool shown);
  void OnConfirm();
  IWorkSkill* WorkSkill() const;

  XWindow* m_pDesc = nullptr;
  XButton* m_pConfirm = nullptr;
  XButton* m_pClose = nullptr;
  CItemViewBoxMgr m_cells;
  SHostPos m_shownPos{0, 0};
  CPendingQuestion m_question;
};
