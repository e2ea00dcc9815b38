// The cursor operation the server arms to make the player pick a war soul in the
// world (selector 2); the chosen soul's object id goes to a server script once the
// player confirms.
#pragma once

#include "items/TargetOperations.h"

class CPetChoiceOperation : public CWeaponSoulOperation {
 public:
  using CWeaponSoulOperation::CWeaponSoulOperation;
  int GetKind() override { return CURSOR_KIND_CHOOSE_WAR_SOUL; }
  // The game hands over the clicked object here: target is the address of its 64-bit id.
  int OnTargetCell(intptr_t target, int flag) override;
  int OnTargetItem(intptr_t, int) override { return 0; }
};

// "<call>&2=<high>&3=<low>" on the first button; the call text is kept to 48 bytes.
class CPetChoiceConfirm : public CAnswer {
 public:
  CPetChoiceConfirm(const char* callText, u64 targetId);
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  char m_szCall[49] = {};
  u32 m_nLow;
  u32 m_nHigh;
};
