// The rune-stone compose window (238): a main equipment, up to three sub equipments
// and rune stones that raise the chance that the main equipment's attributes are kept.
// The host fills the cells and sends the retention rates; the player's choice goes out
// as a work-skill request. Windows 305 and 286 and the soul-vessel windows reuse it.
#pragma once

#include <memory>

#include "controls/MaterialTipViewBoxMgr.h"
#include "core/EventWnd.h"
#include "refine/MaterialLabel.h"
#include "refine/RuneStoneParts.h"

class XButton;
class XChat;
class XCheckBox;

class CRuneStoneComposeWnd : public CEventGeneralWnd, public IUpdateListener, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_COMPOSE = 1,
    CHILD_CLOSE2 = 2,
    CHILD_HELP = 17,
    CHILD_OPTION1 = 19,
    CHILD_RESULT_CLOSE = 21,
    CHILD_RESULT_CONFIRM = 22,
    CHILD_RETAIN = 23,
    CHILD_OPTION2 = 24,
  };
  enum : int {
    WE_RUNESTONEEQUIP_0 = 0,  // cells changed
    WE_RUNESTONEEQUIP_1 = 1,  // six retention values
    WE_RUNESTONEEQUIP_2 = 2,  // result step
    WE_RUNESTONEEQUIP_3 = 3,  // result step ends, or the window closes
    WE_RUNESTONEEQUIP_4 = 4,  // the operation value
    WE_RUNESTONEEQUIP_5 = 5,  // a cell's tooltip text
  };
  static constexpr int kLines = 6;
  static constexpr int kResultCell = 10;

  CRuneStoneComposeWnd() = default;
  ~CRuneStoneComposeWnd() override = default;
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}
  void OnTimer(int timerId) override;

  // In this order; the variants and subclasses replace some of them.
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual u32 GetWndId() { return 238; }
  virtual u8 GetWorkSkillId() { return 22; }
  virtual void OnCellsChanged(const int* cells, int count);
  virtual void OnSubStep(int) {}
  virtual int GetComposeOption();
  virtual int CreateEffectBoxes(COrlithHelper*, IResObject*) { return 1; }
  virtual void OnShowWnd(int shown);
  virtual void RefreshEquipInfo();
  virtual void SendComposeRequest(u16 step);
  virtual void UpdateRetainRateText(float total);
  virtual const char* GetHelpText();

  void HideRuneLines();
  CMaterialTipViewBoxMgr* GetCells() { return m_pCells.get(); }
  CMaterialLabel* GetAttrLine(int i) const { return i >= 0 && i < kLines ? m_pAttrLines[i] : nullptr; }
  CMaterialLabel* GetRateLine(int i) const { return i >= 0 && i < kLines ? m_pRateLines[i] : nullptr; }

 protected:
  void SetResultStep(int on);
  void ClearRateTexts();
  void OnRates(const i32* values);
  // Hides the window once the player walked further than limit from where it opened.
  void CheckWalkAway(long long limit);
  void ShowEquipAttrs(IGameObject* item, u64 itemId);
  // The container the last show bound, left as a hide leaves it; for a subclass whose
  // destruction while bound first leaves its container (this window's own does not).
  void LeaveBoundContainer();

  std::unique_ptr<CMaterialTipViewBoxMgr> m_pCells;
  CMaterialLabel* m_pAttrLines[kLines] = {};
  XButton* m_pCompose = nullptr;
  XButton* m_pResultConfirm = nullptr;
  XButton* m_pResultClose = nullptr;
  XWindow* m_pRetain = nullptr;
  XChat* m_pHelp = nullptr;
  CMaterialLabel* m_pRateLines[kLines] = {};
  XCheckBox* m_pOption1 = nullptr;
  XCheckBox* m_pOption2 = nullptr;
  int m_nSocketCount = 0;
  u32 m_dwOperation = 0;
  int m_bResultStep = 0;
  SRuneStoneWatch m_watch;
  IItemContainer* m_pBound = nullptr;  // the container the last show bound, until a hide leaves it
  int m_nBoundWnd = 0;                 // the id it was bound under
};

// The grandmaster rune-stone window (305): work skill 41.
class C8L_RuneStoneWnd final : public CRuneStoneComposeWnd {
 public:
  u32 GetWndId() override { return 305; }
  u8 GetWorkSkillId() override { return 41; }
  void SendComposeRequest(u16 step) override { CRuneStoneComposeWnd::SendComposeRequest(step); }
};

// The grandmaster rune compose window (286): work skill 35, the fee shown at every cell
// change, the attribute lines only when the work skill has a record for the cells, and
// no walking away.
class C8L_RuneComposeWnd final : public CRuneStoneComposeWnd {
 public:
  enum : int { CHILD_GOLD = 26, CHILD_SILVER = 27, CHILD_COPPER = 28 };

  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int) override {}
  u32 GetWndId() override { return 286; }
  u8 GetWorkSkillId() override { return 35; }
  void RefreshEquipInfo() override;
  void UpdateRetainRateText(float total) override;
  const char* GetHelpText() override;
};
