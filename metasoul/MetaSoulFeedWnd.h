// Feeding a metasoul (298): two grids of food cells over work skill 37's container, the
// metasoul's life and sap, and the feed button. The feed-setting page (301) of the
// feeding frame has the same layout over work skill 39 and saves two values instead.
#pragma once

#include <memory>
#include <vector>

#include "core/EventWnd.h"

class CItemViewBoxMgr;
class WndCAnimateX;
class XButton;
class XChat;

class CMetaSoulFeedWnd : public CTabPageWnd {
 public:
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_ACTION = 1,
    CHILD_DESC_A = 2,
    CHILD_DESC_B = 3,
    CHILD_NUMBER_A = 6,
    CHILD_NUMBER_B = 7,
  };
  enum : int { WE_FEED_CELLS = 0, WE_FEED_EFFECTS = 5, WE_FEED_ITEM = 13 };
  static constexpr int kCellCount = 19;

  CMetaSoulFeedWnd();
  ~CMetaSoulFeedWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual int GetWorkSkillId() { return 37; }
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTabShow() override {}

  CItemViewBoxMgr* GetCells() const { return m_pCells.get(); }
  const std::vector<WndCAnimateX*>& GetEffects() const { return m_effects; }

 protected:
  // Button 1's action, connected the first time the window shows.
  virtual void OnAction();
  void OnShown(bool shown);
  void PlayFlaggedEffects();

  XWindow* m_pNumberA = nullptr;
  XWindow* m_pNumberB = nullptr;
  int* m_pFlags = nullptr;  // the host's, from event 5

 private:
  XWindow* MakeGrid(COrlithHelper* helper, IResObject* sub, bool* ok);
  void StopAllEffects();
  void RefreshNumbers();

  std::unique_ptr<CItemViewBoxMgr> m_pCells;
  std::vector<WndCAnimateX*> m_effects;  // one a cell, in the cells' order
  XButton* m_pAction = nullptr;
  bool m_bActionConnected = false;
  u64 m_nItemId = 0;
};

class CMetaSoulFeedSettingWnd final : public CMetaSoulFeedWnd {
 public:
  enum : int { CHILD_EXTRA_A = 14, CHILD_EXTRA_B = 15 };
  enum : int { WE_SETTING_A = 11, WE_SETTING_B = 12, WE_SETTING_EXTRA = 14 };
  static constexpr int kCapA = 50000, kCapB = 500000;

  int GetWorkSkillId() override { return 39; }
  int OnEvent(int eventId, int p1, int p2) override;
  // The server is asked for the stored setting each time the tab is chosen.
  void OnTabShow() override;

 protected:
  void OnAction() override;

 private:
  int m_nValueA = 0;
  int m_nValueB = 0;
};
