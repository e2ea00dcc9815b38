// What the metasoul work-skill windows (evolve 299, upgrade 1000018, select 1000021)
// share: their cells over the work skill's own container while shown, the effect
// animation the host asks for, and withdrawing their tagged confirmations.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "core/EventWnd.h"

class CItemBoxViewBoxMgr;
class WndCAnimateX;
class XButton;

class CMetaSoulWorkSkillWnd : public CEventGeneralWnd {
 public:
  enum : int { EVENT_CELLS = 0, EVENT_COSTS = 6, EVENT_REQUEST = 9, EVENT_EFFECT = 10 };
  static constexpr int kEffects = 4;

  CMetaSoulWorkSkillWnd();
  ~CMetaSoulWorkSkillWnd() override;

  virtual int GetWorkSkillId() = 0;
  CItemBoxViewBoxMgr* GetCells() const { return m_pCells.get(); }
  // The host's events: cells changed (0), costs (6), the request (9), an effect (10)
  // and the show notice.
  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  // The window and its children: "ItemViewBox" children become the cells, an
  // "AnimateX" child names the four effects ("src0" to "src3"). A null child fails,
  // unless skipNullChildren leaves it out.
  bool CreateCells(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, bool skipNullChildren = false);
  // The end of Create: the close buttons hide the window, cellCount cells show, the
  // effect (when there is one) waits hidden, and the window hears of its showing.
  int FinishCreate(std::initializer_list<XButton*> closes, int cellCount, WndCAnimateX* effect);
  virtual void OnCosts(int, int) {}
  virtual void OnRequest() {}
  virtual void OnShown(bool) {}
  // The effect animation: hidden, on its first segment, hidden again when it has run.
  void BindEffect(WndCAnimateX* effect);
  // Effect index 0-3 played once; any other index plays nothing.
  void PlayEffect(int index);
  // The work skill's container; null without the client helper or the work skill.
  IItemContainer* Container();
  // Binds the container while shown; on hiding the cells lose their pictures and counts
  // unless clearCellsOnHide is false.
  bool UseContainer(bool shown, bool clearCellsOnHide = true);
  // Window 10 drops the pending box of that tag.
  static void WithdrawTagged(int tag);

  std::unique_ptr<CItemBoxViewBoxMgr> m_pCells;
  WndCAnimateX* m_pEffect = nullptr;
  std::string m_effectFiles[kEffects];
};
