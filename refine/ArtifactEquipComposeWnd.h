// The artifact equipment compose window (500): the artifact the host names, its
// materials from the compose table with the bag's counts (red when short), and the
// compose request as a server script call. The server judges the request.
#pragma once

#include "equipcraft/EquipOccpBaseWnd.h"

// The artifact window's cells: cell 0 the artifact with the table's description as its
// tooltip, cells 1-6 the materials with their full item descriptions.
class CArtifactTipViewBoxMgr final : public CEquipOccpTipViewBoxMgr {
 public:
  void SetArtifactId(int id) { m_nArtifactId = id; }
  int GetArtifactId() const { return m_nArtifactId; }
  int ShowCellTip(int index) override;

 private:
  int m_nArtifactId = 0;
};

class CArtifactEquipComposeWnd final : public CEquipOccpBaseWnd {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_COMPOSE = 8,
    CHILD_CANCEL = 9,
    CHILD_CLOSE = 10,
    CHILD_CARRIED0 = 11,
    CHILD_ROW0 = 17,
    CHILD_REQUIRED0 = 23,
    CHILD_NAME0 = 29,
    CHILD_HIDDEN37 = 37,
    CHILD_HIDDEN38 = 38,
    CHILD_GOLD = 39,
    CHILD_HIDDEN42 = 42,
    CHILD_HIDDEN43 = 43,
    CHILD_CHECKED44 = 44,
    CHILD_CHECKED45 = 45,
  };
  enum : int {
    WE_ARTIFACTEQUIPCOMPOSE_90 = 90,  // the artifact item id
    WE_ARTIFACTEQUIPCOMPOSE_98 = 98,
    WE_ARTIFACTEQUIPCOMPOSE_101 = 101,  // compose
  };
  static constexpr int kRows = 6;
  static constexpr int kCells = 7;

  CArtifactEquipComposeWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  void OnCloseClick() override;
  void OnConfirmClick() override { SendComposeRequest(); }
  void OnCancelClick() override;
  int GetWorkSkillId() override { return 44; }
  void OnCellsChanged(const int*, int) override {}
  virtual void SetArtifact(int itemId);

  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  CArtifactTipViewBoxMgr& GetCells() { return m_cells; }

 private:
  void OnShowWnd(bool shown);
  void RefreshRow(int itemId, int j);
  void Reset();
  void SendComposeRequest();

  XWindow* m_pCarried[kRows] = {};
  XWindow* m_pRow[kRows] = {};
  XWindow* m_pRequired[kRows] = {};
  XWindow* m_pName[kRows] = {};
  XWindow* m_pMoney[3] = {};
  XWindow* m_pHidden[6] = {};  // 37, 38, 42, 43, 44, 45
  CArtifactTipViewBoxMgr m_cells;
  int m_nArtifactId = 0;
};
