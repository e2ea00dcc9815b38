// Window 1000067: the blood-line page of the character frame. It shows the state, the
// vial of blood power, the four parts with their levels and bonuses, the awakening
// time and the blood-line skill; it raises the state and the parts, confirms item use
// and refills; and it keeps the server's record and answers the other windows'
// questions about it. It also tells the player object which awakening state it carries.
#pragma once

#include <string>

#include "controls/SKillViewBoxMgr.h"
#include "core/EventWnd.h"
#include "skills/bloodline/BloodLineData.h"

class WndCAnimateX;
class CViewBoxButtonBase;

class CBloodLineNormalWnd final : public CTabPageWnd, public IUpdateListener, public IActionListener {
 public:
  static constexpr const char* kSourceFile = "BloodLineNormalWnd";
  static constexpr int kPartCount = 4;

  // Layout children.
  enum : int {
    CHILD_VIAL = 2,
    CHILD_POWER = 3,
    CHILD_PART_BOX = 4,  // + 4k: box, label, level, upgrade animation of part k
    CHILD_NAME = 20,
    CHILD_SKILL = 21,
    CHILD_STATE = 22,
    CHILD_STATE_UPGRADE = 23,
    CHILD_HP = 24,
    CHILD_ATTACK1 = 25,
    CHILD_ATTACK2 = 26,
    CHILD_PHYS_DEFENCE = 27,
    CHILD_MAGIC_DEFENCE = 28,
    CHILD_AWAKE_TIME = 29,
    CHILD_OPEN_SKILLS = 30,
    CHILD_REFILL = 31,
  };
  enum : int {
    WE_BLOODLINENORMAL_1001 = 1001,  // p1 size (96 or more), p2 the record
    WE_BLOODLINENORMAL_1002 = 1002,  // redraw
    WE_BLOODLINENORMAL_1003 = 1003,  // p1 16, p2 i32[4]: the skill keys
    WE_BLOODLINENORMAL_1004 = 1004,  // p1 4, p2 i32*
    WE_BLOODLINENORMAL_1005 = 1005,  // p1 i32* out: the value of 1004
    WE_BLOODLINENORMAL_1006 = 1006,  // p1 i32* out: the vial animation
    WE_BLOODLINENORMAL_1007 = 1007,  // p1 4, p2 i32* target: an upgrade done
    WE_BLOODLINENORMAL_1008 = 1008,  // p1 4, p2 i32* seconds of awakening left
    WE_BLOODLINENORMAL_1009 = 1009,  // p1 SBloodLineSkillQuery*, p2 12
    WE_BLOODLINENORMAL_1010 = 1010,  // p1 4, p2 i32* item id: confirm its use
    WE_BLOODLINENORMAL_1011 = 1011,  // p1 8, p2 {remaining, cost}: confirm a refill
    WE_BLOODLINENORMAL_1012 = 1012,  // p1 char* out, p2 1024: the 力枢 tooltip
  };
  enum : int { WE_BLOODLINESKILL_1001 = 1001 };  // window 1000069: redraw
  enum : int { WE_BLOODLINEOPEN_1004 = 1004 };   // window 1000066: its four skill ids
  // Targets of ReqUpgradeLev: the state, then parts 0 to 3.
  enum : int { UPGRADE_STATE = 1, UPGRADE_PART0 = 2 };
  static constexpr int kTipSize = 1024;

  CBloodLineNormalWnd() = default;
  ~CBloodLineNormalWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnTabShow() override;

  void OnUpdate(IUpdateEvent* e) override;
  void OnAction(IAction* a) override;

  void Refresh();
  static void ReqUpgradeLev(int target);

  // The texts the tooltips are made of.
  std::string EffectText(int part, int level, const SBloodLineLevelValues& values, bool next) const;
  std::string CostText(int record, const SBloodLineAttrs& attrs) const;
  std::string PartTip(int part, const SBloodLineAttrs& attrs) const;
  std::string StateTip(const SBloodLineAttrs& attrs) const;

  const SBloodLineData& GetData() const { return m_data; }
  bool IsUpgradePending() const { return m_bUpgradePending; }
  bool IsItemUsePending() const { return m_bItemUsePending; }
  bool IsRefillPending() const { return m_bRefillPending; }

 private:
  struct SPart {
    CViewBoxButtonBase* box = nullptr;
    int brightImage = 0;
    int greyImage = 0;
    XWindow* label = nullptr;
    XWindow* level = nullptr;
    WndCAnimateX* anim = nullptr;
    int animId = 0;
  };

  bool FindChildren();
  void PlaceParts();
  int OnQueryEvent(int eventId, int p1, int p2);
  void PlayUpgrade(int part);
  void AskPartUpgrade(int part);
  void AskItemUse(int itemId);
  void AskRefill(int remaining, int cost);
  void OnUpgradeAnswer(int result);
  void OnItemUseAnswer(int result);
  void OnRefillAnswer(int result);
  // The tooltip of what lies under pt; empty for nothing.
  std::string TipAt(POINT pt);
  void ShowTipAt(POINT pt);
  void SetText(int child, const std::string& text);

  WndCAnimateX* m_pVial = nullptr;
  int m_nVialBase = 0;
  SPart m_parts[kPartCount];
  XWindow* m_children[32] = {};
  CSKillViewBoxMgr m_skills;

  SBloodLineData m_data{};
  int m_nValue1004 = 0;
  int m_nUpgradePart = 0;
  int m_nUseItemId = 0;
  bool m_bUpgradePending = false;
  bool m_bItemUsePending = false;
  bool m_bRefillPending = false;
  CPendingQuestion m_upgradeQuestion;
  CPendingQuestion m_itemUseQuestion;
  CPendingQuestion m_refillQuestion;
};
