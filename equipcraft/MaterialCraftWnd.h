// The material craft window (217) of work skill 11: the work skill's cells, and two
// buttons that send operation 1 or 2. It always uses its own id, whatever the factory
// passed.
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"
#include "core/EventWnd.h"

class CMaterialCraftWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/equipcraft.res.
  enum : int { CHILD_CLOSE = 4, CHILD_FIRST = 5, CHILD_SECOND = 6 };
  static constexpr int kOwnId = 217;
  static constexpr int kWorkSkill = 11;

  CMaterialCraftWnd() = default;
  ~CMaterialCraftWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  CCraftMaterialViewBoxMgr& GetCells() { return m_cells; }

 private:
  void OnShowWnd(bool shown);
  void SendOperation(u32 op);

  CCraftMaterialViewBoxMgr m_cells;
  IItemContainer* m_pBound = nullptr;  // the container bound while shown
};
