// The avatar (costume) windows: the player's own nine cells beside a preview of the
// character wearing them (265), and what the base of both does.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "items/AvatarViewBoxMgr.h"

// The close button, nine cells (children 1 to 9) and the character preview in a view
// of the host's model renderer.
class CAvatarWndBase : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_CLOSE = 0, CHILD_FIRST_CELL = 1 };
  static constexpr int kBodyParts = 32;
  static constexpr int kMaxStrength = 21;

  void OnPaint(ICanvas* canvas) override;

 protected:
  CAvatarWndBase(int view, std::unique_ptr<CAvatarViewBoxMgr> cells) : m_nView(view), m_pCells(std::move(cells)) {}
  // The window, its children and cells; the close button hides it.
  bool CreateAvatar(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

  // One worn item's body parts, taken into the preview's tables.
  struct SPreviewParts {
    int model[kBodyParts] = {};
    int level[kBodyParts] = {};
    void Add(const SEquipDef& equip, int sex, int strength);
    // The item's parts by the record of (look, its variant), at its strength.
    void AddItem(IGameObject* item, int sex, int look);
  };
  // The preview of a character of that sex and class wearing the parts; a part
  // without a model takes the default one.
  void ShowPreview(int sex, int cls, const SPreviewParts& parts);
  void ResetPreview();

  const int m_nView;
  std::unique_ptr<CAvatarViewBoxMgr> m_pCells;
};

class CAvatarWnd : public CAvatarWndBase {
 public:
  enum : int { WE_AVATAR_0 = 0, WE_AVATAR_5 = 5, WE_AVATAR_7 = 7, WE_AVATAR_DRAG_END = 600 };
  static constexpr int kView = 2;

  CAvatarWnd() : CAvatarWndBase(kView, std::make_unique<CAvatarViewBoxMgr>()) {}
  ~CAvatarWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void RefreshModel();

  CAvatarViewBoxMgr& GetCells() { return *m_pCells; }

 private:
  void BindContainer(bool shown);
  void ShowChanged(bool shown);

};

// The avatar container of the player: the equipment data's for attribute 1070.
IItemContainer* GetPlayerAvatarContainer();
