// The metasoul window (297): one piece of equipment with its metasoul, the metasoul's
// labels, description and points, and attach, detach (释元) and feeding through work
// skill 36.
#pragma once

#include <memory>
#include <string>

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "itemdesc/MetasoulToolTipBuilder.h"

class CItemViewBoxMgr;
class CLabelEx;
class CMetasoulPointsBar;
class CMetasoulToolTip;
class WndCAnimateX;
class XButton;
class XChat;
class XToolTip;

class CMetasoulWnd : public CEventGeneralWnd {
 public:
  // Child ids as the layout numbers them. Create fails if one it requires is missing; CHILD_CHAT
  // is the exception and may be absent.
  enum : int {
    CHILD_EQUIP_FRAME = 0,
    CHILD_SOUL_FRAME = 2,
    CHILD_ATTACH = 7,
    CHILD_FEED = 8,
    CHILD_PERSONALITY = 10,
    CHILD_QUALITY = 11,
    CHILD_KIND = 12,
    CHILD_BODYRANK = 13,
    CHILD_CHAT = 15,
    CHILD_CLOSE = 16,
    CHILD_EQUIP_DESC = 17,
    CHILD_SOUL_DESC = 18,
    CHILD_HINT_A = 21,
    CHILD_HINT_B = 22,
    CHILD_MAGIC = 23,
    CHILD_PHYS = 24,
    CHILD_DETACH = 25,
    CHILD_EFFECT = 26,
    CHILD_MARKER = 27,
  };
  enum : int {
    WE_METASOUL_CELLS = 0,
    WE_METASOUL_SHOW_WORN = 1,
    WE_METASOUL_SHOW_BAG = 2,
    WE_METASOUL_CHANGED = 3,
    WE_METASOUL_DETACH = 4,
    WE_METASOUL_RESHOW = 7,
    WE_METASOUL_RELOAD = 8,
  };
  static constexpr int kWorkSkill = 36;
  // Marks the detach question, so that AskDetach and OnShown can close that box by its tag.
  static constexpr int kDetachTag = 65546;

  CMetasoulWnd();
  ~CMetasoulWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual int GetWorkSkillId() { return kWorkSkill; }
  int OnEvent(int eventId, int p1, int p2) override;

  int GetViewMode() const { return m_nMode; }
  // Zero while no item is shown.
  u64 GetShownId() const { return m_nItemId; }
  CMetasoulPointsBar* GetPointsBar() const { return m_pBar; }

 private:
  XWindow* MakeChild(COrlithHelper* helper, IResObject* sub, int index, bool* ok);
  void ShowBagItem(u64 id);
  void ShowWornItem(u64 id);
  // Returns whether the item held afterwards has a metasoul; an invalid id keeps the previous
  // item.
  bool LoadRecord(u64 id);
  void RefreshLabels();
  void RefreshBar();
  void ShowSoulDesc();
  void ShowEquipDesc(int itemTypeId);
  void SetCellIcon();
  void PutIntoWorkSkill();
  void SetButtons(int state, bool send);
  void AskDetach();
  void SendDetach();
  void OnFeed();
  void PlayEffect(u64 id);
  void ShowPointsHint();
  void ShowAttachHint();
  void OnShown(bool shown);

  // Made at the start of Create, so it is null until then. The destructor resets it ahead of the
  // show event.
  std::unique_ptr<CItemViewBoxMgr> m_pCells;
  // -1 before the first show, 0 for an item in the bag, 1 for a worn one.
  int m_nMode = -1;
  // The feed window is given the address of this member.
  u64 m_nItemId = 0;
  // Borrowed: it is looked up again by each LoadRecord and never freed here.
  IMetasoul* m_pSoul = nullptr;
  // Read from the layout in MakeChild, used only later when the animations are opened and the chat
  // is filled.
  std::string m_markerSrc, m_srcAttack, m_srcDefend, m_srcDetach, m_chatText;
  CMetasoulToolTipBuilder m_builder;
  // Holds the detach question between asking and answering.
  CPendingQuestion m_question;

  XButton* m_pAttach = nullptr;
  XButton* m_pFeed = nullptr;
  XButton* m_pDetach = nullptr;
  XWindow* m_pEquipFrame = nullptr;
  XWindow* m_pSoulFrame = nullptr;
  XWindow* m_pLabels[4] = {};  // personality, quality, kind, body rank
  XWindow* m_pMagic = nullptr;
  XWindow* m_pPhys = nullptr;
  XToolTip* m_pEquipDesc = nullptr;
  CMetasoulToolTip* m_pSoulDesc = nullptr;
  // Set by MakeChild while the layout is read, not found by id.
  CMetasoulPointsBar* m_pBar = nullptr;
  WndCAnimateX* m_pEffect = nullptr;
  WndCAnimateX* m_pMarker = nullptr;
};
