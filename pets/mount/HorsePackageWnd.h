// The mount bag (window 1000058), a page of the mount frame: 35 mount cells on five
// pages, the chosen mount's details and picture, and a row of five cells that shows
// its skills or five items the server names. In merge mode the details give way to the
// merge box: the main and the merged mount, the twelve skills the merge may teach, and
// locks on the main mount's skills.
#pragma once

#include <memory>
#include <vector>

#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"
#include "pets/mount/HorseViewBoxMgr.h"
#include "pets/mount/MountRequests.h"

class WndCAnimateX;
class XButton;

// The details of a mount (event 1001).
struct SMountDetail {
  i32 feedKind;  // 1 or 2 picks the feed script
  char name[36];
  i32 rarity;  // 0 to 5
  i32 level;
  i32 exp;
  i32 expNeeded;
  i32 life;
  i32 hunger;  // of 100
  i32 intimacy;
  i32 intimacyMax;
  i32 ridingLevel;
  i32 ridingExp;
  i32 ridingExpNeeded;
  i32 animation;  // "res\magic\%d.mfp"
};
static_assert(sizeof(SMountDetail) == 88, "mount detail layout");

// The rarity names and text colours the mount windows share.
const char* MountRarityName(int rarity);  // null outside 0 to 5
u16 MountRarityColour(int rarity);

class CHorsePackageWnd : public CTabPageWnd, public IUpdateListener {
 public:
  enum : int {
    CHILD_SUMMON = 1,
    CHILD_FEED = 2,
    CHILD_HIDDEN = 3,
    CHILD_ITEM_ROW = 4,
    CHILD_COMING_SOON = 5,
    CHILD_FUN5 = 6,
    CHILD_PREV = 7,
    CHILD_NEXT = 8,
    CHILD_LABEL_FIRST = 12,  // 12 to 21: the details
    CHILD_SAFE_MARK = 21,
    CHILD_HINT = 22,
    CHILD_ANIM_AREA = 23,
    CHILD_LOCK_COST = 28,
    CHILD_SKILL_ROW = 29,
    CHILD_MERGE = 30,
    CHILD_LOCK_FIRST = 31,  // 31 to 35
    CHILD_MERGE_TITLE = 36,
  };
  enum : int {
    WE_HORSEPACKAGE_0 = 0,
    WE_HORSEPACKAGE_5 = 5,
    WE_HORSEPACKAGE_6 = 6,
    WE_HORSEPACKAGE_1000 = 1000,
    WE_HORSEPACKAGE_1001 = 1001,
    WE_HORSEPACKAGE_1002 = 1002,
    WE_HORSEPACKAGE_1003 = 1003,
    WE_HORSEPACKAGE_1004 = 1004,
    WE_HORSEPACKAGE_1005 = 1005,
    WE_HORSEPACKAGE_1006 = 1006,
    WE_HORSEPACKAGE_1007 = 1007,
    WE_HORSEPACKAGE_1008 = 1008,
    WE_HORSEPACKAGE_1009 = 1009,
  };
  static constexpr int kFirstCellId = 101;
  static constexpr int kSkillCells = 5;
  static constexpr int kMergeCells = 14;

  CHorsePackageWnd();
  ~CHorsePackageWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnTabShow() override;
  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnPaint(ICanvas* canvas) override;

  // Calls the mount of that type; the id all ones takes the first of the type in the bag.
  bool UseMountItem(int type, u32 idLow, u32 idHigh);

  CHorseViewBoxMgr& GetMountCells() { return *m_pMounts; }
  CItemViewBoxMgr& GetSkillRow() { return *m_pSkillRow; }
  CItemViewBoxMgr& GetMergeBox() { return *m_pMergeBox; }
  int GetSelectedCell() const { return m_nSelCell; }
  int GetSelectedType() const { return m_nSelType; }
  int GetPage() const { return m_nPage; }
  bool IsMergeMode() const { return m_bMergeMode; }
  bool IsMergePending() const { return m_bMergePending; }
  const int* GetItemRow() const { return m_itemRow; }
  const int* GetSkillValues() const { return m_skills; }
  const std::vector<std::pair<u32, u32>>& GetPairs() const { return m_pairs; }
  WndCAnimateX* GetLockAnimate(int k) const { return m_lockAnimate[k]; }

 private:
  bool CreateCells(COrlithHelper* helper, IResObject* sub);
  bool FindChildren();
  void OnShow(bool shown);
  void UpdateMergeListeners(bool on);
  bool Select(int type, int cell);
  void ClearDetail();
  void RefreshDetail();
  void RefreshMerge();
  void RedrawSkillRow();
  void LoadMountSkills(u64 objectId);
  void PlayMountAnimation(int number);
  IViewBoxItem* SelectedMount();
  std::string TipAt(POINT pt);

  // The buttons and the merge requests.
  void OnSummonClick();
  void OnFeedClick();
  void OnItemRowRequest();
  void OnItemRowClick();
  void OnHorseFun5Click();
  void OnPrevPage();
  void OnNextPage();
  void OnSkillRowClick();
  void OnLockClick(int x, int y);
  void OnMergeSlotClick(int x, int y);
  void OnRightRelease(uint32_t button, int x, int y);
  void RequestMerge(bool execute);
  void UpdateLockCost();
  void SetLockAnimate(int k, bool on);
  void AskSkillReset();

  XButton* m_pButtons[9] = {};  // 1 to 8
  XWindow* m_pLabels[10] = {};  // 12 to 21
  XWindow* m_pAnimArea = nullptr;
  XWindow* m_pHint = nullptr;
  WndCAnimateX* m_pSelAnimate = nullptr;
  WndCAnimateX* m_pMountAnimate = nullptr;
  std::unique_ptr<CHorseViewBoxMgr> m_pMounts;
  std::unique_ptr<CItemViewBoxMgr> m_pSkillRow;
  int m_nPage = 0;
  int m_nSelType = 0;
  int m_nSelCell = -1;
  int m_nOpenCount = 0;
  SMountDetail m_detail{};
  int m_itemRow[5] = {};
  XWindow* m_pNormalOnly[6] = {};  // 9, 10, 11 and buttons 1, 2, 4
  bool m_bMergeMode = false;
  XWindow* m_pMergeOnly[5] = {};  // 25 to 29
  std::unique_ptr<CItemViewBoxMgr> m_pMergeBox;
  SMountMergeSkillDef m_mergeSkills{};  // what the merged mount may teach, zero when none
  XWindow* m_pMergeButton = nullptr;  // 30
  XWindow* m_pLocks[kSkillCells] = {};
  bool m_bItemRowShown = true;
  int m_skills[kSkillCells] = {};
  std::vector<std::pair<u32, u32>> m_pairs;
  WndCAnimateX* m_lockAnimate[kSkillCells] = {};
  bool m_bMergePending = false;
  XWindow* m_pMergeTitle = nullptr;  // 36
  XWindow* m_pMergeNote = nullptr;   // 37
  ITTFont* m_pFont = nullptr;
  CPendingQuestion m_mergeQuestion;
  CPendingQuestion m_resetQuestion;
};
