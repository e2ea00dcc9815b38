// The character-select screen (window 80): up to three characters of the account as
// host-drawn models, a name plate for the selected one, and the buttons to go back,
// create, delete and enter. The host hands in the list with event 7 and learns the
// choices as 80:0 (enter) and 80:3 (delete).
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "login/ActorSlotInfo.h"
#include "platform/orlith/TimeAxis.h"

class CHighlightButton;
class WndCAnimateX;
class XButton;

class CActorSelectWnd : public CEventMainWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/login.res.
  enum : int {
    CHILD_BACK = 0,
    CHILD_ENTER = 1,
    CHILD_CREATE = 2,  // where the shipped layout has its "HLButton"; found by that type
    CHILD_DELETE = 3,
    CHILD_MARKER = 4,
    CHILD_PLATE = 5,
    CHILD_NAME = 6,
    CHILD_LEVEL = 7,
  };
  enum : int {
    EVENT_NOTICE = 4,           // p1 a text, p2 non-zero: back to the login form afterwards
    EVENT_LIST = 7,             // p1 the list block of p2 bytes
    EVENT_ENABLE = 8,           // p1 0 or 1
    EVENT_RESELECT = 9,
    EVENT_PASSWORD_CONFIRMED = 10,  // p1 the mode of window 228: 1 enter, 0 delete
    EVENT_FATAL = 11,           // p1 a text; the game closes after the answer
    EVENT_GET_TIME = 12,        // p1 a u32* that gets the select-screen time
    EVENT_AGREED = 14,
    EVENT_SET_TIME = 15,        // p1 a const u32* with the select-screen time
  };
  // Notices fired to the host.
  enum : int { NOTICE_ENTER = 0, NOTICE_DELETE = 3 };

  // A second enter within this time of the last one does nothing.
  static constexpr u32 kEnterDebounceMs = 2000;
  // The select screens' last click and last enter are the module's: they go with it,
  // so that a start within the same process begins as the first did.
  static void ForgetClicks();

  CActorSelectWnd();
  ~CActorSelectWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent() override { return !IsEnabled(); }
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnTimer(int) override {}

  int GetSelected() const { return m_nSelected; }
  int GetCount() const { return m_nCount; }
  const SActorSlotInfo& GetSlot(int i) const { return m_slots[i]; }
  u32 GetSelectTime() const { return m_selectTime; }

 private:
  void OnBack();
  void OnEnter();
  void OnCreate();
  void OnDelete();
  int OnList(const void* block, int size);
  void BuildPreviews();
  void SelectSlot(int slot);
  void ShowPlate();
  void HidePlate();
  void EnterProcedure();
  void RequestDelete();
  // A box with OK; fatal closes the game after it, else flag non-zero goes back to the login.
  void ShowNotice(const char* text, bool fatal, int flag);

  XButton* m_pBack = nullptr;
  XButton* m_pEnter = nullptr;
  CHighlightButton* m_pCreate = nullptr;
  XButton* m_pDelete = nullptr;
  WndCAnimateX* m_pMarker = nullptr;
  XWindow* m_pPlate = nullptr;
  XWindow* m_pName = nullptr;
  XWindow* m_pLevel = nullptr;
  RECT m_slotRects[kMaxActorSlots] = {};
  int m_nSelected = -1;
  SActorSlotInfo m_slots[kMaxActorSlots] = {};
  int m_nCount = 0;
  u32 m_selectTime = 0;
  CPendingQuestion m_notice;  // a notice box
  CPendingQuestion m_quit;    // "quit the game?"
  CPendingQuestion m_delete;  // the password dialog's delete question; the screen stays locked meanwhile
};

// The plate's level text of a character: "%d级    %s", above level field 119 the
// advanced form "进阶%d级    %s".
void FormatActorLevel(const SActorSlotInfo& slot, char* out, int size);
