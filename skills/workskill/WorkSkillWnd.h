// The work-skill list window (104) in the tab group of the job and skill windows: the
// seven life skills, the selected one's name, proficiency and description, and the
// button that forgets it. CWorkSkillWnd2 (330) is the same window in the tab group of
// the occupation and blood-line pages; only its tab buttons differ.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "skills/workskill/WorkSkillViewBoxMgr.h"

class XButton;
class XChat;

class CWorkSkillWnd : public CEventGeneralWnd, public IWorkSkillSelectSink, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/skills/workskill.res.
  enum : int {
    CHILD_CLOSE = 1,
    CHILD_TAB2 = 2,
    CHILD_TAB3 = 3,
    CHILD_LABEL0 = 12,  // 12 to 18: the skills' names, in cell order
    CHILD_FRAME = 20,
    CHILD_NAME = 21,
    CHILD_PROFICIENCY = 22,
    CHILD_DESC = 23,
    CHILD_FORGET = 24,
    CHILD_TAB25 = 25,
  };
  // The tag the forget question goes to the message box with.
  static constexpr int kForgetTag = 6;

  CWorkSkillWnd() = default;
  ~CWorkSkillWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnWorkSkillSelected(int type) override;
  void OnUpdate(IUpdateEvent* e) override;

  virtual void StartListenSkillUpgrade();
  virtual void StopListenSkillUpgrade();

  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;

  CWorkSkillViewBoxMgr* GetViewBoxMgr() const { return m_pMgr.get(); }
  u32 GetSelectedType() const { return m_nSelected; }

 protected:
  virtual const char* ListenerTag() const { return "CWorkSkillWnd::StartListenSkillUpgrade"; }
  virtual void OnTab2Click();
  virtual void OnTab3Click();
  virtual void OnTab25Click();

 private:
  void OnCloseClick();
  void OnForgetClick();
  void OnForgetAnswer(int result, u32 type);
  void RefreshColors();
  void RefreshAll();
  void ShowDetails(BOOL show);

  XButton* m_pClose = nullptr;
  XButton* m_pTab2 = nullptr;
  XButton* m_pTab3 = nullptr;
  XButton* m_pTab25 = nullptr;
  XWindow* m_pDetails[5] = {};  // children 20 to 24
  XChat* m_pDesc = nullptr;
  XButton* m_pForget = nullptr;
  u32 m_nSelected = 0;
  XWindow* m_pLabels[CWorkSkillViewBoxMgr::kSkillCells] = {};
  std::unique_ptr<CWorkSkillViewBoxMgr> m_pMgr;
  IGameData* m_pSource = nullptr;  // while listening
  CPendingQuestion m_forget;
};
