// The extra shortcut bar beside the main bar: eleven cells filed per character under
// "eshortcut", used by the bar's number keys and by clicks.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "hud/ExtraShortCutViewBoxMgr.h"
#include "hud/UserSetting.h"

class WndCAnimateX;

class CExtraShortCutWnd : public CEventMainWnd, public IUpdateListener {
 public:
  enum : int { CHILD_MARK = 11 };
  enum : int {
    EVENT_SAVE = 3,
    EVENT_LOAD = 4,
    EVENT_ENTER_GAME = 5,
    EVENT_NUMBER_KEY = 6,   // p1 int* the key in, 1 handled or 0 use the skill out; p2 int* the skill
    EVENT_SET_PAGE = 7,
    EVENT_REPORT_READY = 8,
    EVENT_GET_SLOTS = 10,   // p1 SShortCutSlot[11] out
    EVENT_REMOVE_FLAGGED = 12,
    EVENT_CLEAR_SKILLS = 15,
    EVENT_RESET_COOLDOWNS = 30,
  };

  CExtraShortCutWnd() = default;
  ~CExtraShortCutWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  BOOL IsTransparent(POINT pt) override;
  void OnEraseBkgnd(ICanvas*) override {}

  CExtraShortCutViewBoxMgr* GetMgr() const { return m_pMgr.get(); }

 protected:
  // The window, its cells in mgr, its mark; moved by (280, firstMoveY) into place.
  int CreateBar(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                std::unique_ptr<CExtraShortCutViewBoxMgr> mgr, int firstMoveY);
  // Files the layout when asked and lets the observers go; the most derived bar calls it once.
  void ShutDown(bool save);
  // The settings store's key the bar is filed under; "eshortcut" here.
  virtual int LoadStored(SShortCutSlot* slots);
  virtual int SaveStored(const SShortCutSlot* slots);
  // The manager's show notices; this bar's destruction withdraws them again.
  virtual void AskShowEvents() { EnableShowEvents(); }
  virtual void OnEnterGame();
  virtual void OnShowNotice(bool shown);

  void LoadSlots();
  void SaveSlots();
  void ClearSkills();
  void StartObservers();
  void StopObservers();
  void NumberKey(int* key, int* skill);

  std::unique_ptr<CExtraShortCutViewBoxMgr> m_pMgr;
  WndCAnimateX* m_pMark = nullptr;
  IItemContainer* m_pBag = nullptr;
  bool m_bObserving = false;  // started and not stopped since
  bool m_bWithdrawShowEvent = true;  // the war-soul bar leaves its show event at its end
};
