// The bar of the ridden mount (window 1000056): its first two skills, used through the
// game, and five items the server names, used through script calls; and the quick bar
// (window 1000068) of the four skills the blood-line page holds. Both sweep their skill
// cells while a cool-down runs and answer right clicks and function keys.
#pragma once

#include "controls/CellCoolDown.h"
#include "core/EventWnd.h"
#include "pets/mount/HorseViewBoxMgr.h"

class CViewBoxButtonBase;

// A skill cell of a mount bar and its cool-down watch.
struct SMountBarSkill {
  CViewBoxButtonBase* cell = nullptr;
  int value = 0;  // skill id x 1000 + level
  int coolDownKey = 0;
  CCellCoolDown watch;

  // passiveTest: a passive skill shows no sweep.
  void StartCoolDown(bool passiveTest);
  void StopCoolDown();
};

// What both bars share: cells from the layout's "ItemViewBox" children, their id the
// child's index, and the bars' place on the screen.
class CMountBarWnd : public CEventMainWnd {
 protected:
  // cells[i] takes child i below count.
  bool CreateBar(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, CViewBoxButtonBase** cells,
                 int count);
  void ShowCells(BOOL shown);

  CForwardingViewBoxMgr m_cells;
};

class CHorseSkillBarWnd : public CMountBarWnd {
 public:
  enum : int {
    WE_HORSEBAR_109 = 109,
    WE_HORSEBAR_1003 = 1003,
    WE_HORSEBAR_1004 = 1004,
    WE_HORSEBAR_1005 = 1005,
    WE_HORSEBAR_1006 = 1006,
  };
  static constexpr int kItemSweepMs = 180000;

  CHorseSkillBarWnd() = default;
  ~CHorseSkillBarWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnAccelKey(uint32_t key, uint32_t modifier) override;

  u64 GetMountId() const { return m_mountId; }
  const SMountBarSkill& GetSkill(int k) const { return m_skills[k]; }
  int GetItemId(int k) const { return m_items[k].type; }

 private:
  struct SItem {
    CViewBoxButtonBase* cell = nullptr;
    int type = 0;
  };
  // 1 when the cell was used.
  int UseCell(int index);
  int OnCellRelease(uint32_t button, int x, int y);
  std::string TipAt(int x, int y);

  SItem m_items[5];
  int m_lastIds[5] = {};
  SMountBarSkill m_skills[2];
  int m_nScriptKind = 0;
  u64 m_mountId = 0;
};

class CQichengV2Wnd : public CMountBarWnd {
 public:
  CQichengV2Wnd() = default;
  ~CQichengV2Wnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnAccelKey(uint32_t key, uint32_t modifier) override;

  const SMountBarSkill& GetSkill(int k) const { return m_skills[k]; }

 private:
  int OnCellRelease(uint32_t button, int x, int y);
  int HitSkill(int x, int y) const;

  SMountBarSkill m_skills[4];
};
