// The weapon-soul work-skill windows: the item in cell 0 picks the page and how many
// material cells show; operate sends the request without a body. The server's result
// text arrives as event 1, is posted and closes the window.
//   229 weapon soul (upgrade, activate, fuse, restore; hides after the request),
//   376 holy weapon soul (activate, fuse, restore; stays open, cell 0 kept on hide),
//   375 holy weapon soul compose (one page of four materials; stays open).
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"
#include "core/CraftRecords.h"
#include "core/EventWnd.h"
#include "refine/ComposeWnd.h"

class XButton;

struct SWeaponSoulPage {
  int mode;
  const char* title;  // null: the window has no title
  int materials;
};

// What tells the weapon-soul windows apart.
struct SWeaponSoulKind {
  u8 workSkill;
  SCellGroupLayout rows[2];  // by the layout's "level"
  const char* tag;           // of the bag registration
  const SWeaponSoulPage* pages;
  int pageCount;
  const char* noItemTitle;  // null: the window has no title
  int firstLabel, labelCount;
  bool hideAfterRequest;
  bool holdsItemCell;  // cell 0 shown from the start and kept when hidden
};

class CWeaponSoulWndBase : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int { CHILD_CLOSE = 0, CHILD_OPERATE = 4, CHILD_CLOSE2 = 5, CHILD_TITLE = 7 };
  enum : int { WE_WEAPONSOUL_0 = 0, WE_WEAPONSOUL_1 = 1 };
  enum : int { kResultTextAt = 5, kResultTextMax = 127, kMaxLabels = 4 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}

  int GetMode() const { return m_mode; }

 protected:
  explicit CWeaponSoulWndBase(const SWeaponSoulKind& kind) : m_kind(kind), m_bag(this, kind.tag) {}
  // The operation mode the item stands for; false leaves the mode as it was.
  virtual bool ReadMode(IGameObject* object, u8* mode) = 0;
  // The window's own children, before the buttons are connected.
  virtual bool CreateOwn() { return true; }
  // Called when cell 0 changes or empties.
  virtual void ClearMaterialCells() {}

  IWorkSkill* WorkSkill();
  CCraftMaterialViewBoxMgr m_cells;

 private:
  void OnShowWnd(int shown);
  void OnCellsChanged(const int* cells, int count);
  void OnResult(const void* record);
  void OnOperate();
  void ResetView();
  void ShowModePage();
  void ShowMaterialCells(int count);
  void ShowCell(int index, bool shown);

  const SWeaponSoulKind& m_kind;
  CBagUpdateListener m_bag;  // the bag's listener while shown
  u8 m_mode = 0;
  XWindow* m_pTitle = nullptr;
  XWindow* m_pLabels[kMaxLabels] = {};
};

class CWeaponSoulWnd final : public CWeaponSoulWndBase {
 public:
  enum : int { kWorkSkill = 14 };
  CWeaponSoulWnd();

 protected:
  bool ReadMode(IGameObject* object, u8* mode) override;
};

class CHolyWeaponSoulWnd final : public CWeaponSoulWndBase {
 public:
  enum : int { kWorkSkill = 52 };
  CHolyWeaponSoulWnd();

 protected:
  bool ReadMode(IGameObject* object, u8* mode) override;
  void ClearMaterialCells() override;
};

class CHolyWeaponSoulComposeWnd final : public CWeaponSoulWndBase {
 public:
  enum : int { kWorkSkill = 51, CHILD_HELP = 11 };
  CHolyWeaponSoulComposeWnd();

 protected:
  bool ReadMode(IGameObject* object, u8* mode) override;
  bool CreateOwn() override;
};
