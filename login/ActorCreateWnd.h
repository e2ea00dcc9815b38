// The character-creation screen (window 82): ten portraits (five professions, two
// bodies), a description page, a host-drawn preview and the name. After the validation
// question of window 258 the checks run and 82:0 carries the choice and the name.
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "login/BackgroundFrames.h"
#include "platform/orlith/TimeAxis.h"

class CActorHeadIcon;
class CBorderHtml;
class CButtonEx;
class WndCAnimateX;
class XButton;
class XEdit;

class CActorCreateWnd : public CEventMainWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/login.res.
  enum : int {
    CHILD_FRAME = 0,
    CHILD_BACK = 4,
    CHILD_CONFIRM = 5,
    CHILD_PORTRAIT0 = 7,  // portraits of choices 0..9 are children 7..16
    CHILD_NAME = 18,
    CHILD_BURST = 19,
    CHILD_SELECTION = 20,
    CHILD_LOOP = 21,
  };
  enum : int {
    EVENT_NOTICE = 1,  // p1 a text for a box with OK
    EVENT_CREATE = 2,  // the validation question was answered: check and create
  };
  enum : int { NOTICE_CREATE = 0 };  // fired: p1 the choice, p2 the name
  static constexpr int kChoices = 10;

  ~CActorCreateWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL IsTransparent() override { return 0; }
  BOOL LoadAllImage() override { return 1; }
  void ReleaseAllImage() override {}
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnPaint(ICanvas* canvas) override;

  int GetChoice() const { return m_nChoice; }
  void Choose(int choice);

 private:
  void OnConfirm();
  void OnBack();
  void OnBurstEnd();
  void StopAnimations();
  void CheckAndCreate();
  void Notice(const char* text);
  void Preview(int choice);

  CBackgroundFrames m_frames;
  XWindow* m_pSelection = nullptr;
  CButtonEx* m_pPortraits[kChoices] = {};
  XButton* m_pConfirm = nullptr;
  XButton* m_pBack = nullptr;
  XEdit* m_pName = nullptr;
  CBorderHtml* m_pPage = nullptr;
  WndCAnimateX* m_pBurst = nullptr;
  WndCAnimateX* m_pLoop = nullptr;
  XWindow* m_pFrame = nullptr;
  CActorHeadIcon* m_pHead = nullptr;
  int m_nChoice = -1;
  CPendingQuestion m_notice;
};
