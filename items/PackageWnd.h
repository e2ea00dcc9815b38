// The bag (window 130): 60 cells bound to the main bag, the money line, arrange and
// the safe-protect button. It also decides what happens to an item used, dragged out
// of every window (dropped or destroyed after a question) or the bind rope aimed at
// the target.
#pragma once

#include <memory>
#include <string>

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "items/DropItemAni.h"

class CPackageViewBoxMgr;
class XButton;

class CPackageWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_GOLD = 3,
    CHILD_SILVER = 4,
    CHILD_COPPER = 5,
    CHILD_CASH = 8,
    CHILD_ARRANGE = 10,
    CHILD_SAFE_PROTECT = 11,
    CHILD_OFFICIAL_SILVER = 14,
  };
  enum : int {
    EVENT_CELLS_CHANGED = 0,
    EVENT_DROP_OUTSIDE = 4,
    EVENT_USE_ITEM = 5,
    EVENT_REFRESH_ALL = 6,
    EVENT_BIND_ROPE = 7,
  };
  static constexpr int kCells = 60;
  static constexpr int kColumns = 6;
  static constexpr int kArrangeLevel = 60;
  static constexpr u32 kArrangeCoolDownMs = 20000;
  static constexpr int kArrangeCheckedCells = 36;

  CPackageWnd();
  ~CPackageWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override { OnActorUpdate(e); }
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  void OnActorUpdate(IUpdateEvent* e);
  void RegActorUpdate(IGameData* source);
  void UnregActorUpdate();
  int UseItem(int type, u32 idLow, u32 idHigh);
  void Arrange();
  void Close();
  void OnSafeProtect();
  void RefreshMoney(IGameData* data);
  void UpdateSafeProtectButton(IGameData* data);
  void ActivateNextWnd();

  CPackageViewBoxMgr* GetCells() const { return m_pCells.get(); }
  const CDropItemAni& GetHighlight() const { return m_highlight; }

 private:
  void OnShowChanged(bool shown);
  void OnDropOutside(int x, int y);
  void OnBindRope(int skipConfirm);

  XButton* m_pClose = nullptr;
  XWindow* m_pMoney[3] = {};
  XWindow* m_pCash = nullptr;
  XButton* m_pSafeProtect = nullptr;
  CDropItemAni m_highlight;
  int m_nLastLevel = 0;
  XWindow* m_pOfficialSilver = nullptr;
  IGameData* m_pSource = nullptr;
  std::unique_ptr<CPackageViewBoxMgr> m_pCells;
  u32 m_nLastArrange = 0;
  CPendingQuestion m_question;
  u64 m_targetItem = 0;  // the item being used on a target: the game reads it while it asks for one
};

// OK to the drop question: the item goes (dropped or destroyed) where it was let go.
class CPackageDropConfirm : public CAnswer {
 public:
  CPackageDropConfirm(u32 idLow, u32 idHigh, int x, int y, u32 containerId)
      : m_nLow(idLow), m_nHigh(idHigh), m_nX(x), m_nY(y), m_nContainer(containerId) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  u32 m_nLow, m_nHigh;
  int m_nX, m_nY;
  u32 m_nContainer;
};

// OK to the bind-rope question calls the script with the target and the tick box.
class CBindRopeConfirm : public CAnswer {
 public:
  explicit CBindRopeConfirm(int targetId) : m_script("RMV_UseGoodsKXS_UseConfirm"), m_nTarget(targetId) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  std::string m_script;
  int m_nTarget;
};

// Digits grouped by three with commas (12,345,678); up to 999 and negative values plain.
std::string GroupedNumber(int value);
