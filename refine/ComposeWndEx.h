// The compose service window (176): the requester puts the main equipment and the
// equipment to compose with it into the shared container, may choose reincarnation
// stones, and offers a price; the provider composes.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "refine/WorkSkillServiceWnd.h"

class XButton;
class XCheckBox;

class CComposeWndEx final : public CWorkSkillServiceWnd {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_TITLE = 0,
    CHILD_PANEL = 2,
    CHILD_NORMAL4 = 4,  // 4 to 7: more of the normal panel
    CHILD_COMPOSE = 8,
    CHILD_CLOSE = 9,
    CHILD_PROVIDER = 11,
    CHILD_PROFICIENCY = 12,
    CHILD_CHANCE = 14,
    CHILD_PRICE = 16,  // 16, 17, 18
    CHILD_OFFER = 20,
    CHILD_CANCEL = 21,
    CHILD_STONES = 22,
    CHILD_REPLY23 = 23,
    CHILD_REPLY24 = 24,
    CHILD_REPLY_CLOSE = 25,
    CHILD_REPLY_ONE = 26,
    CHILD_SUPER_STONES = 27,
    CHILD_REPLY_TWO = 28,
  };
  enum : int { EVENT_OPTION = 22, EVENT_REPLY_PANEL = 24, EVENT_CLOSE = 26, EVENT_CHANCE = 97 };
  enum : int { OPTION_NONE = 0, OPTION_STONES = 1, OPTION_SUPER_STONES = 2 };
  static constexpr int kSharedCells = 5;
  static constexpr int kShownCells = 4;

  CComposeWndEx();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnNotify(INotifyEvent* e) override;
  void OnUpdate(IUpdateEvent* e) override;

  CEquipOpViewBoxMgr& GetCells() { return m_cells; }
  int GetOption() const;
  bool CheckStones();

 private:
  void OnShowService() override;
  void OnHideService() override;
  int PutCheck(const SWorkSkillPutRequest& put);
  void OnOptionRecord(const SWorkSkillOptionRecord* record);
  void OnStoneOption(int state);
  void OnSuperStoneOption(int state);
  void SetOptionState(int option);
  void SendOption(int option);
  void OnOfferPrice();
  void OnCompose();
  void ShowReplyPanel(bool on);
  void Reply(u8 answer);
  void LockOptions(bool locked);

  CEquipOpViewBoxMgr m_cells;
  XButton* m_pClose = nullptr;
  XButton* m_pCompose = nullptr;
  XButton* m_pOffer = nullptr;
  XButton* m_pCancel = nullptr;
  XCheckBox* m_pStones = nullptr;
  XCheckBox* m_pSuperStones = nullptr;
  XWindow* m_pTitle = nullptr;
  XWindow* m_pProficiency = nullptr;
  XWindow* m_pChance = nullptr;
  XWindow* m_pProvider = nullptr;
  XWindow* m_pNormal[6] = {};  // 2, 4, 5, 6, 7 and the panel's compose button
  XWindow* m_pReply[4] = {};   // 23, 24, 25, 26
  u32 m_mainType = 0;          // the main equipment's type, noted when more is offered
};
