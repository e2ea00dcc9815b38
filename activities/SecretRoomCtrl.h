// The golden-city secret room: 18 prize boxes and a light that jumps from box to box
// until the player confirms, then stops on the server's prize. Layout type
// "ViewBoxList" with a "VBTemplate" child for the boxes.
#pragma once

#include "activities/TreasureRaiderTables.h"
#include "controls/GoodsViewBoxMgr.h"
#include "core/HostRegistrations.h"
#include "platform/orlith/XWindow.h"

class COrlithHelper;

// Goods boxes that show only their item's icon.
class CTRPrizeViewBoxMgr : public CGoodsViewBoxMgr {
 public:
  ~CTRPrizeViewBoxMgr() override = default;
  void RefreshCells(int index) override;
};

class CSecretRoomCtrl : public XWindow, public ITimerCallback {
 public:
  static constexpr int kPrizeCount = 18;
  static constexpr int kLightMs = 50;

  CSecretRoomCtrl() = default;
  ~CSecretRoomCtrl() override;

  using XWindow::IsTransparent;
  BOOL IsTransparent(POINT) override { return FALSE; }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  int Init(COrlithHelper* helper, IResObject* res);
  void Start();
  void SetTarget(int itemId);
  void Stop();
  void OnTimer(int timerId) override;

  int GetTarget() const { return m_nTarget; }
  int GetLit() const { return m_nLit; }
  const STRSecretRoomPrize& GetPrize(int i) const { return m_prizes[i]; }
  CTRPrizeViewBoxMgr& Boxes() { return m_boxes; }
  // The boxes whose marked flag is set, in order.
  std::vector<int> MarkedBoxes();

 private:
  int Mark(int box, int on);
  void ClearMarks();
  void LayOutBoxes(COrlithHelper* helper, IResObject* templ);
  void FillBoxes();

  CTRPrizeViewBoxMgr m_boxes;
  int m_nTarget = 0;
  int m_nLit = 0;
  STRSecretRoomPrize m_prizes[kPrizeCount] = {};
  CHostRegistrations m_registrations;
};
