// The player's equipment paper doll (window 125), a page of the character tab group:
// the dressed preview, sixteen cells with their effects, 23 attributes with the
// experience or advance figures, the official badge, the equipment-bar lock button
// with its lock-service tooltip, the clan totem with its countdown, and the name-plate
// switch and the buttons that open neighbouring windows.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "items/SlotEffects.h"

class CEquipWndViewBoxMgr;
class XButton;

// Dresses preview view with the objects object(0 .. count - 1) (null: none): the part
// models and colours of their equipment records, the default model elsewhere. Another
// player's view (plainAtZero) dresses a plain-appearance item from level 0. A count below
// 0 (no container) stops once the body is set. Without the data centre the view gets its
// reset and body only.
// An item whose object's attribute 9 says it bears a name prefix is dressed as the record
// its own names: the equipment windows read the attribute's low byte, the homestead
// preview the whole value, the blood-line page a positive value.
enum class PrefixMark { kLowByte, kWholeValue, kPositive };
void DressModel(int view, int sex, int cls, int count, const std::function<IGameObject*(int)>& object,
                bool plainAtZero, PrefixMark prefix = PrefixMark::kLowByte);
// Dresses preview view with the player's worn equipment. Without an equipment container
// the equipment window's own preview stops once the body is set; the others dress every
// part with its default model.
enum class NoEquipment { kStopAfterBody, kDefaultParts };
void DressPlayerModel(int view, NoEquipment without = NoEquipment::kStopAfterBody,
                      PrefixMark prefix = PrefixMark::kLowByte);

// The official-position badge of ranks 1-18; hidden and empty for any other.
void ShowOfficialBadge(XWindow* badge, int rank);

class CEquipmentWnd : public CTabPageWnd, public IUpdateListener, public ITimerCallback, public IPacketListener {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_TIP_FIRST = 1,  // 1-5: the labels whose tooltips event 8 sets
    CHILD_EXP_LABEL = 15,
    CHILD_EXP_LABEL2 = 16,
    CHILD_LEVEL_UP = 18,
    CHILD_ATTR_FIRST = 28,  // 28-50: the attribute texts
    CHILD_EXP_NEED = 56,
    CHILD_EXP_HAVE = 57,
    CHILD_CELL_FIRST = 58,  // 58-73: the cells 0-15
    CHILD_MESSAGE = 75,
    CHILD_NAME_PLATE = 76,
    CHILD_MAX_LIMIT = 77,
    CHILD_AVATAR = 78,
    CHILD_ADVANCE_FIRST = 80,  // 80-84: the advance panel
    CHILD_ADVANCE_EXP = 82,
    CHILD_ADVANCE_HAVE = 83,
    CHILD_LOCK = 85,
    CHILD_TOTEM = 86,
    CHILD_OFFICIAL_EFFECT = 87,
    CHILD_BADGE = 88,
  };
  enum : int {
    EVENT_CELLS_CHANGED = 0,  // p1 int cell indexes, p2 their count
    EVENT_MARK_SLOTS = 5,     // p1 the held IViewBoxItem
    EVENT_ATTR_TIPS = 8,      // p1 the row (the class)
    EVENT_GET_NAME_PLATE = 9,  // p1 an int that receives the switch
    EVENT_ENTER_WORLD = 10,
    EVENT_SHOW_CLAN_NAMES = 11,
    EVENT_TOTEM_TIME = 12,  // p1 the size, p2 the remaining minutes
    EVENT_TOTEM_END = 13,
    EVENT_CLEAR_MARKS = 600,
  };
  enum : int { TIMER_MS_PROP = 0, TIMER_CLAN_TOTEM = 1 };
  static constexpr int kAttrCount = 23;
  static constexpr int kTotemTip = 3100;
  static constexpr u16 kTotemCommand = 1091;
  static constexpr int kTotemChannel = 10;

  CEquipmentWnd();
  ~CEquipmentWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnTimer(int timerId) override;
  int OnPacket(const u16* data, int size) override;
  void OnTabShow() override;

  void SetVisible(BOOL visible) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnPaint(ICanvas* canvas) override;

  void RefreshAttributes();
  void RefreshSlotEffects();
  void HideSlotEffects() { m_effects.Hide(); }
  // The lock-service tooltip of the current flags.
  std::string BuildLockTip() const;
  int OnTotemInfo(const u8* body, int size);
  void BuildTotemTip();

  CEquipWndViewBoxMgr* GetCells() const { return m_pCells.get(); }
  const CSlotEffects& GetEffects() const { return m_effects; }
  int GetNamePlateSwitch() const { return m_nNamePlate; }
  int GetTotemMinutes() const { return m_nTotemMinutes; }

 private:
  void OnShowChanged(bool shown);
  void RefreshAdvancePanel();
  void RefreshModel();
  void RefreshTotemIcon();
  void RefreshLockButton(int flags);
  void ClearLockButton();
  void SetAttrTips(int row);
  void RegActorUpdate(IGameData* source);
  void UnregActorUpdate();
  void RegEquipUpdate(IItemContainer* c);
  void UnregEquipUpdate(IItemContainer* c);
  void StartMSPropTimer();
  void StartClanTotemTimer();
  void StopTimer(int timerId);
  void ConnectClick(int childId, std::function<void()> handler);
  void SetChildVisible(int childId, BOOL visible);
  void ListenTotemChannel(int on);

  void OnClose();
  void OnLevelUpButton();
  void OnMessageButton();
  void OnClanNameToggle();
  void OnFamilyTip();
  void OnMaxLimitButton();
  void OnOfficialEffectButton();
  void OnAvatarButton();
  void OnLockButton();
  void ShowClanNames(int flag);
  void CheckClanNameMap();
  void RefreshOwnClanLabel();

  std::unique_ptr<CEquipWndViewBoxMgr> m_pCells;
  CSlotEffects m_effects;
  int m_nTotemIconBase = 0;
  XWindow* m_pTips[5] = {};
  XWindow* m_pAttrs[kAttrCount] = {};
  XButton* m_pLock = nullptr;
  XWindow* m_pTotem = nullptr;
  XWindow* m_pBadge = nullptr;
  IBitmap* m_lockImages[7] = {};
  int m_nNamePlate = 0;
  IGameData* m_pActorSource = nullptr;
  int m_nTotemPosition = 0;
  int m_nTotemId = 0;
  int m_nTotemMinutes = 0;
  CHeldIcon m_totemIcon;  // the resource whose picture the totem shows
  IBitmap* m_pTotemImage = nullptr;
};
