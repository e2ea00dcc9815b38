// The two windows a weapon-soul cursor operation opens on a bag item: removing one
// attribute of an activated weapon soul (374) and raising one of the four values of a
// holy weapon soul (377). The operation prepares the window hidden with event 1 (bag
// cell, its parameter record); the window shows only for a fitting item, and the
// server is named the chosen attribute after a confirmation.
#pragma once

#include "core/EventWnd.h"
#include "core/OpRecords.h"
#include "core/PendingQuestion.h"

class XButton;
class XListBox;

class CWeaponSoulAttrWndBase : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int { CHILD_LIST = 1, CHILD_CONFIRM = 6, CHILD_CLOSE = 7 };
  enum : int { EVENT_PREPARE = 1, EVENT_REQUEST = 2 };
  static constexpr int kMaxRows = 10;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  // The item's soul passes the window's test; else the refusal is posted.
  virtual bool Accepts(IWeaponSoul* soul) = 0;
  // The rows and the attribute number of each.
  virtual void FillList(IGameObject* object, IWeaponSoul* soul) = 0;
  virtual const char* NoSelectionText() const = 0;
  virtual std::string ConfirmText(int row) const = 0;

  void AddRow(const char* text, int attr);

 private:
  void Prepare(int cell);
  void OnConfirm();
  void Request();

  XListBox* m_pList = nullptr;
  XButton* m_pConfirm = nullptr;
  XButton* m_pClose = nullptr;
  int m_nItemType = 0;
  int m_nAttr = 0;
  int m_nCell = 0;
  IWeaponSoul* m_pSoul = nullptr;
  int m_attrs[kMaxRows] = {};
  int m_nRows = 0;
  SOperationParam m_param;
  u64 m_itemId = 0;
  CPendingQuestion m_question;
};

class CWeaponSoulClearAttrWnd final : public CWeaponSoulAttrWndBase {
 protected:
  bool Accepts(IWeaponSoul* soul) override;
  void FillList(IGameObject* object, IWeaponSoul* soul) override;
  const char* NoSelectionText() const override;
  std::string ConfirmText(int row) const override;
};

class CHolyWeaponSoulAttrUpWnd final : public CWeaponSoulAttrWndBase {
 protected:
  bool Accepts(IWeaponSoul* soul) override;
  void FillList(IGameObject* object, IWeaponSoul* soul) override;
  const char* NoSelectionText() const override;
  std::string ConfirmText(int row) const override;
};
