// The soul-vessel blessing window (1000037): the compose window over work skill 77
// with a blessing scroll, and 20 attribute boxes (five a vessel) of which up to five,
// each of another type, are locked for copper and a lock material so that the result
// keeps them.
#pragma once

#include "equipcraft/SoulVesselComposeWnd.h"

class CViewBoxButtonBase;
class XCheckBox;

// The lock record (IClientHelper::GetBlessLockDef (the vessel's key)).
struct SBlessLockDef {
  u32 prices[6];  // the copper for n locks, 1 to 5
  u32 material;   // the item the locks take
  u32 counts[5];  // how many of it n locks take, 1 to 5 at n - 1
  u8 reserved48[16];
};
static_assert(sizeof(SBlessLockDef) == 64 && __builtin_offsetof(SBlessLockDef, material) == 24 &&
                  __builtin_offsetof(SBlessLockDef, counts) == 28,
              "bless lock record layout");

struct SBlessReq {
  u16 option;
  u16 mode;
  u8 zeros[20];
  u32 operation;
  u8 zeros2[4];
  u32 lockedIds[5];
  u8 tail[4];
};
static_assert(sizeof(SBlessReq) == 56 && __builtin_offsetof(SBlessReq, operation) == 24 &&
                  __builtin_offsetof(SBlessReq, lockedIds) == 32,
              "blessing request layout");

class CSoulVesselBlessWnd final : public CSoulVesselComposeWnd {
 public:
  enum : int { CHILD_BOX = 29, CHILD_LOCK_PRICE = 30, CHILD_LOCK_MATERIAL = 31, CHILD_LOCK_ICON = 32 };
  static constexpr int kBoxes = 20;
  static constexpr int kMaxLocks = 5;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u32 GetWndId() override { return 1000037; }
  u8 GetWorkSkillId() override { return 77; }
  void OnCellsChanged(const int* cells, int count) override;
  int CreateEffectBoxes(COrlithHelper* helper, IResObject* res) override;
  void SendComposeRequest(u16 step) override;
  const char* GetHelpText() override;

  XCheckBox* GetBox(int b) const { return b >= 0 && b < kBoxes ? m_pBoxes[b] : nullptr; }

 private:
  void RebuildAttrBoxes();
  void OnAttrBoxChanged();
  void RevertBoxes();
  // The lock record of cell 0's vessel, copied; false without one.
  bool ReadLockDef(SBlessLockDef* out);
  void ShowLockCost(int n);

  XCheckBox* m_pBoxes[kBoxes] = {};
  u32 m_attrIds[kBoxes] = {};
  u32 m_accepted[kBoxes] = {};
  XWindow* m_pLockPrice = nullptr;
  XWindow* m_pLockMaterial = nullptr;
  CViewBoxButtonBase* m_pLockIcon = nullptr;
};
