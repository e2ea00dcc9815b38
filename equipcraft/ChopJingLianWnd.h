// The official seal's refine window (1000038): the seal in cell 0, up to four
// multiples with their own success rate and materials, the money in official silver
// and copper; the refine request goes through work skill 78. A +2 answer is
// announced with a message box and an effect; the weekly bonus offers one multiple
// at 100%.
#pragma once

#include "controls/ItemTipViewBoxMgr.h"
#include "equipcraft/ChopCraftWnd.h"

class WndCAnimateX;
class XButton;
class XCheckBox;

struct SChopMaterial {
  u32 itemTypeId;  // 0: an empty entry
  u32 altTypeId;   // items of this type count too; 0 none
  u32 count;       // 0: an empty entry
};
static_assert(sizeof(SChopMaterial) == 12, "refine material layout");

struct SChopRefineRate {
  u32 rate;  // in 1/10000; 0 or above 10000: not offered
  u32 reserved[2];
  SChopMaterial materials[4];
};
static_assert(sizeof(SChopRefineRate) == 60, "refine multiple layout");

struct SChopRefineDef {
  u32 reserved0;
  u32 cost;
  u32 reserved2;
  SChopRefineRate rates[4];
};
static_assert(sizeof(SChopRefineDef) == 252 && __builtin_offsetof(SChopRefineDef, rates) == 12,
              "refine record layout");

struct SChopRefineReq {
  u64 objectId;
  u8 multiple;
  u8 padding[7];
} __attribute__((packed));
static_assert(sizeof(SChopRefineReq) == 16, "refine request layout");

class CChopJingLianWnd final : public CChopCraftWnd {
 public:
  enum : int {
    CHILD_CLOSE = 1,
    CHILD_REFINE = 2,
    CHILD_MULTIPLE0 = 9,  // 9 to 12
    CHILD_RATE = 13,
    CHILD_COUNT0 = 14,  // 14 to 17 materials, 18 money
    CHILD_MONEY = 18,
    CHILD_HINT = 19,
  };
  enum : int {
    WE_CHOPJINGLIAN_0 = 0,
    WE_CHOPJINGLIAN_98 = 98,
    WE_CHOPJINGLIAN_107 = 107,  // the refine answer
    WE_CHOPJINGLIAN_108 = 108,  // the weekly bonus
  };
  static constexpr int kCells = 7;
  static constexpr int kMultiples = 4;
  static constexpr int kAnswerMin = 176;
  static constexpr int kUnbindLevel = 160;

  CChopJingLianWnd();
  ~CChopJingLianWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int GetWorkSkillId() override { return 78; }

  void OnCellsChanged(const int* cells, int count);
  void OnRefineClick();
  // The +2 message was confirmed.
  void OnLuckyConfirmed();
  int GetSelectedMultiple();
  bool HasBonus() const { return m_nBonus != 0; }

 protected:
  void OnBagChanged() override;
  void OnMouseMoveAt(POINT pt) override;

 private:
  void OnShowWnd(bool shown);
  void ClearView();
  void ShowRates(const SChopRefineDef* record);
  void OnMultipleBox(int index, int state);
  void ShowMultiple(int m);
  void OnAnswer(const u8* record, int size);
  void PlayEffect();
  // The seal in cell 0 when its record and object stand and it is usable.
  IGameObject* FindSeal();
  bool ReadRecord(IGameObject* seal, SChopRefineDef* out);
  void ShowPreviewTip(IViewBoxItem* seal, POINT pt);

  CChopCells<CItemTipViewBoxMgr> m_tipCells;
  XButton* m_pClose = nullptr;
  XButton* m_pRefine = nullptr;
  XCheckBox* m_pMultiples[kMultiples] = {};
  XWindow* m_pCounts[5] = {};
  XWindow* m_pRate = nullptr;
  XWindow* m_pHint = nullptr;
  bool m_bHasRecord = false;
  SChopRefineDef m_record = {};  // the record shown, while m_bHasRecord
  i32 m_nBonus = 0;
  WndCAnimateX* m_pEffect = nullptr;
  CPendingQuestion m_lucky;
};
