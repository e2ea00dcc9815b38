// The grandmaster compose windows (304, 282) and extract window (284): the compose and
// extract windows over other work skills, asking for an item before the request.
#pragma once

#include "equipcraft/ComposeWnd.h"
#include "equipcraft/EpurateWnd.h"

class C8L_ComposeGrandmasterWnd : public CComposeWnd {
 public:
  explicit C8L_ComposeGrandmasterWnd(int requiredItem) : m_nRequiredItem(requiredItem) {}
  void ShowLevel() override;
  void SendWorkSkillRequest(u16 op) override;
  void SetTitle(const void* rank) override;

 private:
  int m_nRequiredItem;
};

class C8L_ComposeWnd2 final : public C8L_ComposeGrandmasterWnd {
 public:
  C8L_ComposeWnd2() : C8L_ComposeGrandmasterWnd(60769) {}
  int GetWorkSkillID() override { return 40; }
};

class C8L_ComposeWnd final : public C8L_ComposeGrandmasterWnd {
 public:
  C8L_ComposeWnd() : C8L_ComposeGrandmasterWnd(30113) {}
  int GetWorkSkillID() override { return 30; }
};

class C8L_EpurateWnd final : public CEpurateWnd {
 public:
  static constexpr int kRequiredItem = 30116;

  void OnEpurate() override;
  void ShowLevel() override;
  int GetWorkSkillID() override { return 29; }
  void SetTitle(const void* rank) override;
};
