// The cursor operations the server arms to make the player pick a target: an equipment
// cell, a bag cell, a player or a monster. Each checks what it was handed and then
// calls a server script, at once or after a confirmation. Every path but the choose
// operations' wrong-target tips ends the operation with IVaskel::ResetCursor.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "core/OpRecords.h"
#include "core/PendingQuestion.h"


// The base of the equipment-cell operations; selector 1 itself: a worn weapon soul
// (cell 5 or 10) is asked about and then named to the server.
class CWeaponSoulOperation : public ICursorOperation {
 public:
  explicit CWeaponSoulOperation(const SOperationParam& param) : m_param(param) {}
  ~CWeaponSoulOperation() override = default;

  int GetKind() override { return CURSOR_KIND_EQUIP_CELL; }
  int OnTargetCell(intptr_t cell, int flag) override;
  int OnTargetItem(intptr_t, int) override { return 0; }
  int OnTargetPoint(const POINT*, int) override { return 0; }
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }

  const SOperationParam& GetParam() const { return m_param; }

 protected:
  // "%s?1=%d": the script name and the selector, as the confirmations extend it.
  std::string ScriptWithSelector() const;
  // The param's question; OK calls "<text>&2=<cell>".
  void AskThenCall(const std::string& text, int cell);

  SOperationParam m_param;
};

// Selector 10: a worn top-grade or supreme item without a special socket.
class CSpecialSlotOperation : public CWeaponSoulOperation {
 public:
  using CWeaponSoulOperation::CWeaponSoulOperation;
  int OnTargetCell(intptr_t cell, int flag) override;
};

// Selector 3: any bag cell, named to the server at once.
class CBagItemScriptOperation : public CWeaponSoulOperation {
 public:
  explicit CBagItemScriptOperation(const SOperationParam& param) : CWeaponSoulOperation(param), m_own(param) {}
  int GetKind() override { return CURSOR_KIND_BAG_CELL; }
  // An equipment cell is not its target: nothing is asked and the pick stays open.
  int OnTargetCell(intptr_t, int) override { return 0; }
  int OnTargetItem(intptr_t cell, int flag) override;

 private:
  SOperationParam m_own;
};

// Selectors 5 to 7: mode 0 hands the bag cell to a weapon-soul attribute window (374,
// 377); mode 7 names a holy weapon soul to the server at once.
class CHolyWeaponSoulOperation : public CWeaponSoulOperation {
 public:
  CHolyWeaponSoulOperation(const SOperationParam& param, int wndId, int mode)
      : CWeaponSoulOperation(param), m_own(param), m_nWndId(wndId), m_nMode(mode) {}
  int GetKind() override { return CURSOR_KIND_BAG_CELL; }
  int OnTargetCell(intptr_t, int) override { return 0; }
  int OnTargetItem(intptr_t cell, int flag) override;
  int GetWndId() const { return m_nWndId; }
  int GetMode() const { return m_nMode; }

 private:
  SOperationParam m_own;
  int m_nWndId;
  int m_nMode;
};

// The bag-cell operations with their own tables (selectors 8 and 9); an equipment cell
// is always refused.
class CParamCellOperation : public ICursorOperation {
 public:
  explicit CParamCellOperation(const SOperationParam& param) : m_param(param) {}
  ~CParamCellOperation() override = default;

  int GetKind() override { return CURSOR_KIND_BAG_CELL; }
  int OnTargetPoint(const POINT*, int) override { return 0; }
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }

  const SOperationParam& GetParam() const { return m_param; }

 protected:
  SOperationParam m_param;
};

// Selector 8: equipment in the bag, after the param's question.
class CUseOnEquipOperation : public CParamCellOperation {
 public:
  using CParamCellOperation::CParamCellOperation;
  int OnTargetCell(intptr_t, int) override;
  int OnTargetItem(intptr_t cell, int flag) override;
};

// Selector 9: a star ring (types 10204 to 10207) with durability in the bag, at once.
class CStarRingOperation : public CParamCellOperation {
 public:
  using CParamCellOperation::CParamCellOperation;
  int OnTargetCell(intptr_t, int) override;
  int OnTargetItem(intptr_t cell, int flag) override;
};

// The operations that keep only a script name (commands 15, 3 and 25).
class CNamedScriptOperation : public ICursorOperation {
 public:
  explicit CNamedScriptOperation(const char* scriptName) : m_name(scriptName ? scriptName : "") {}
  ~CNamedScriptOperation() override = default;

  int OnTargetItem(intptr_t, int) override { return 0; }
  int OnTargetPoint(const POINT*, int) override { return 0; }
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }

  const std::string& GetScriptName() const { return m_name; }

 protected:
  std::string m_name;
};

// Command 15: an equipment cell, asked about by the name's last character.
class CSoulLinkOperation : public CNamedScriptOperation {
 public:
  using CNamedScriptOperation::CNamedScriptOperation;
  int GetKind() override { return CURSOR_KIND_SOUL_LINK; }
  int OnTargetCell(intptr_t cell, int flag) override;
};

// Command 3: a player in the world; another object keeps the operation armed.
class CChoosePlayerOperation : public CNamedScriptOperation {
 public:
  using CNamedScriptOperation::CNamedScriptOperation;
  int GetKind() override { return CURSOR_KIND_CHOOSE_PLAYER; }
  int OnTargetCell(intptr_t object, int flag) override;
};

// Command 25: a monster in the world, named by its 64-bit id.
class CChooseMonsterOperation : public CNamedScriptOperation {
 public:
  using CNamedScriptOperation::CNamedScriptOperation;
  int GetKind() override { return CURSOR_KIND_CHOOSE_MONSTER; }
  int OnTargetCell(intptr_t object, int flag) override;
};

// The confirmations: OK calls "<text>&2=<cell>".
class CWeaponSoulConfirm : public CAnswer {
 public:
  CWeaponSoulConfirm(std::string text, int cell) : m_text(std::move(text)), m_nCell(cell) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  std::string m_text;
  int m_nCell;
};

class CSpecialSlotConfirm : public CWeaponSoulConfirm {
 public:
  using CWeaponSoulConfirm::CWeaponSoulConfirm;
};

class CSoulLinkConfirm : public CWeaponSoulConfirm {
 public:
  using CWeaponSoulConfirm::CWeaponSoulConfirm;
};
