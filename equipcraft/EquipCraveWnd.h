// The engraving windows: equipment (391, work skill 56) and soul vessels (1000025, work
// skill 68). The item in cell 0 shows what its next engraving level needs; the engrave
// button checks the distance to the engraving NPC and the bag, asks for the first
// engraving's attribute (popup 392) or a confirmation, hands the choice to the work
// skill, plays the effect when told to and sends the request when it ends. The
// equipment window adds lucky stones and engraving automatically up to a level.
#pragma once

#include "core/IconResource.h"

#include "controls/ItemTipViewBoxMgr.h"
#include "core/EventWnd.h"
#include "equipcraft/CraftConfirm.h"
#include "equipcraft/WorkSkillBinding.h"

class WndCAnimateX;
class XButton;
class XCheckBox;

struct SCraveReq {
  int32_t choice = -1;
  int32_t protect = 0;
  int32_t lucky = 0;
};
static_assert(sizeof(SCraveReq) == 12, "engraving request layout");
struct SPetCraveReq {
  int32_t choice = -1;
  int32_t protect = 0;
};
static_assert(sizeof(SPetCraveReq) == 8, "soul-vessel engraving request layout");

class CEquipCraveWnd : public CEventGeneralWnd, public IUpdateListener, public ITimerCallback {
 public:
  enum : int {
    WE_EQUIPCRAVE_0 = 0,
    WE_EQUIPCRAVE_98 = 98,
    WE_EQUIPCRAVE_100 = 100,
    WE_EQUIPCRAVE_104 = 104,
    WE_EQUIPCRAVE_105 = 105,
    WE_EQUIPCRAVE_106 = 106,
    WE_EQUIPCRAVE_107 = 107,
  };
  enum : int {
    CHILD_CRAVE = 7,
    CHILD_CANCEL = 8,
    CHILD_CLOSE = 9,
    CHILD_OWNED0 = 10,
    CHILD_SEPARATOR0 = 13,
    CHILD_REQUIRED0 = 16,
    CHILD_MONEY0 = 21,
    CHILD_SHOWN = 24,
    CHILD_EFFECT = 25,
    CHILD_PROTECT = 28,
    CHILD_AUTO = 29,
    CHILD_TARGET = 30,
    CHILD_LUCKY = 31,
    CHILD_LUCK_LABEL = 32,
    CHILD_STOP = 33,
  };
  static constexpr int kCells = 5;
  static constexpr int kRows = 3;
  static constexpr int kAutoTimer = 3;
  static constexpr int kAutoDelayMs = 2000;
  static constexpr int kControlCode = 1000;
  static constexpr int kConfirmTag = 17;
  static constexpr int kLuckyLevelLimit = 11;  // lucky stones up to this level
  static constexpr int kTopLevel = 99;
  static constexpr int kOwnedShownMax = 999;

  struct SNpc {
    int x, y;
  };
  struct SSetup {
    int wndId, skill;
    bool equipment;  // lucky stones, automatic engraving, the hundred-level zone rule
    SNpc npcs[2];
    int npcCount;
    int clickDistance, sendDistance;
    const char* protectFormat;
    const char* confirmText;
    const char* tag;
  };

  CEquipCraveWnd();
  ~CEquipCraveWnd() override;

  virtual int Create(COrlithHelper* builder, XWindow* parent, IResObject* res, int wndId);
  virtual void OnCloseClick();
  virtual void OnCraveClick();
  virtual void OnCancelClick();
  virtual int GetWorkSkillId() { return m_setup.skill; }
  virtual void OnCellsChanged(const int* cells, int count);

  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnTimer(int timerId) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnKeyUp(uint32_t key, uint32_t flags) override;

  int GetChosenAttr() const { return m_nChosen; }

 protected:
  explicit CEquipCraveWnd(const SSetup& setup);

 private:
  // A cell's item (cell 0's unless told) with its matching equipment record and item
  // object; false without.
  bool ReadCell0(IViewBoxItem** item, IGameObject** obj, const SEquipDef** equip, int cell = 0);
  // One entry of a cells-changed notice: the requirements and the lucky value of cell k.
  void ShowCell(IClientHelper* helper, int k);
  void OnShowWnd(bool shown);
  void ShowCraveDef(const void* def, bool engraved);
  void ShowProtection(const SCraveDef& def);
  // The label and its tooltip, when the record has a lucky-stone record for the level.
  void ShowLuck(IGameObject* obj, const SEquipDef* equip, int level);
  void SetLuckLabel(IGameObject* obj, u32 cap);
  void HideLuck();
  void ClearView();
  void EnableControls(int on);
  bool IsNearNpc(int distance);
  void SendCrave(int choice);
  void PlayEffect();
  void OnEffectEnd();
  void OnAutoStarted();
  void OnResult();
  void AutoStep();
  void ResetTargetLevel();
  void SwitchToEngrave();
  void OnStopClick();
  void OnProtectCheck();
  void OnLuckyCheck();
  int BoxState(XCheckBox* box) const;
  void ShowMsg(const std::string& text);

  const SSetup m_setup;
  CItemTipViewBoxMgr m_cells;
  CIconResources m_icons;  // the material and preview icons, made afresh each time
  XButton* m_pCrave = nullptr;
  XButton* m_pCancel = nullptr;
  XButton* m_pClose = nullptr;
  XWindow* m_pOwned[kRows] = {};
  XWindow* m_pSeparator[kRows] = {};
  XWindow* m_pRequired[kRows] = {};
  XWindow* m_pMoney[3] = {};
  WndCAnimateX* m_pEffect = nullptr;
  XCheckBox* m_pProtect = nullptr;
  XCheckBox* m_pAuto = nullptr;
  XWindow* m_pTarget = nullptr;
  XCheckBox* m_pLucky = nullptr;
  XWindow* m_pLuckLabel = nullptr;
  XButton* m_pStop = nullptr;
  int m_nChosen = -1;
  bool m_bProtectFlag = false;
  bool m_bLuckyFlag = false;
  CCraftConfirm m_confirm;
  CWorkSkillBinding m_binding{this, &m_cells};
};

class CPetEquipCraveWnd : public CEquipCraveWnd {
 public:
  CPetEquipCraveWnd();
};
