// Another player's avatar (268): the server names the nine items that player wears,
// shown in cells that can be neither dragged nor linked, beside a preview of them.
#pragma once

#include "items/AvatarWnd.h"

class CAvatarWnd_Other : public CAvatarWndBase, public IActionListener {
 public:
  enum : int { WE_AVATAR_OTHER_1 = 1, WE_AVATAR_OTHER_7 = 7 };
  static constexpr int kView = 3;
  static constexpr int kReplySize = 80;
  static constexpr u64 kNoId = ~u64(0);

  CAvatarWnd_Other();
  ~CAvatarWnd_Other() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  u64 GetTarget() const { return m_nTarget; }
  CAvatarOtherViewBoxMgr& GetCells() { return *static_cast<CAvatarOtherViewBoxMgr*>(m_pCells.get()); }

 private:
  void ShowTarget(IGameObject* target);
  void RequestAvatar();
  void BuildModel(IGameObject* target);
  static void ReleaseItems(u64 (&ids)[CAvatarViewBoxMgr::kCells]);

  u64 m_nTarget = kNoId;
  u64 m_items[CAvatarViewBoxMgr::kCells];
};
