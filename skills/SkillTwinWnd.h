// What the skill window (102) and the job skill window (100) share: they close with
// their close button or Esc, hand over to the first open window of a fixed list, and
// switch to each other or to the work-skill window at the same place.
#pragma once

#include "core/EventWnd.h"

class XButton;

// A skill window that closes with its close button or Esc.
class CSkillClosingWnd : public CEventGeneralWnd {
 public:
  ~CSkillClosingWnd() override = default;

  virtual void OnCloseClick() = 0;
  // Outside the close button a press first drops what the cursor holds.
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  // -1 while hidden; Esc closes.
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;

 protected:
  XButton* m_pCloseBtn = nullptr;
};

class CSkillTwinWnd : public CSkillClosingWnd {
 public:
  ~CSkillTwinWnd() override = default;

  void OnCloseClick() override;
  void OnWorkSkillClick();
  void OnTwinClick();
  void OnCultivationClick();

 protected:
  explicit CSkillTwinWnd(int twinId) : m_nTwinId(twinId) {}

  // The four buttons' clicks; false when one is missing.
  bool ConnectButtons(int closeId, int workSkillId, int twinId, int cultivationId);

  XButton* m_pWorkSkillBtn = nullptr;
  XButton* m_pTwinBtn = nullptr;
  XButton* m_pCultivationBtn = nullptr;

 private:
  int m_nTwinId;
};
