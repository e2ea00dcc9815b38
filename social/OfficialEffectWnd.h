// Window 1000044: the player's official rank and honour, the 18 rank badges (those
// below the rank enabled), and the switch of the rank effects in the scene, a global
// setting handed to the client when the window is made and on each change.
#pragma once

#include "core/EventWnd.h"

class CButtonEx;
class XCheckBox;

class COfficialEffectWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_CLOSE = 1, CHILD_RANK_TEXT = 20, CHILD_EFFECT = 21 };
  static constexpr int kBadges = 18;
  static constexpr int kFirstBadgeTip = 5001;
  static constexpr int kRankAttr = 1097, kHonourAttr = 1096;

  COfficialEffectWnd();
  ~COfficialEffectWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CButtonEx* GetBadge(int i) const { return i >= 0 && i < m_nBadges ? m_badges[i] : nullptr; }

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);
  void OnBadgeHover(CButtonEx* badge);
  void OnEffectCheck();

  CButtonEx* m_badges[kBadges] = {};
  int m_nBadges = 0;
  XWindow* m_pRankText = nullptr;
  XCheckBox* m_pEffect = nullptr;
  ITTFont* m_pFont;
};
