/*
 * Lets the player pick one of four difficulties by sliding a marker along a track. The buttons and
 * the incoming events both change m_nDifficulty, and the marker is placed to match it. A step is
 * in force here at once, so EVENT_GET returns it even before it is confirmed; OnConfirm is what
 * tells the board task list.
 */
#include "activities/DifficulSwitch.h"

#include "activities/BoardTaskListWnd.h"
#include "activities/BoardTaskType.h"
#include "contract/WindowIds.h"
#include "controls/ChatText.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

int CDifficulSwitch::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_chatText = ReadChatStaticText(res);
  XWindow* track = Require<XWindow>(CHILD_TRACK);
  XWindow* labels[kLevels] = {};
  for (int i = 0; i < kLevels; ++i) labels[i] = Require<XWindow>(CHILD_FIRST_LABEL + i);
  XButton* next = Require<XButton>(CHILD_NEXT);
  m_pPrevious = Require<XButton>(CHILD_PREVIOUS);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pSelector = Require<XWindow>(CHILD_SELECTOR);
  m_pChat = Require<XChat>(CHILD_CHAT);
  XButton* confirm = Require<XButton>(CHILD_CONFIRM);
  if (!RequiredFound()) return 0;

  RECT client;
  track->GetClientRect(&client);
  // A quarter of the track's width, one step per level: 200 wide gives 50.
  m_nStep = (client.right - client.left) >> 2;
  for (int i = 0; i < kLevels; ++i) {
    RECT r;
    labels[i]->GetWindowRect(&r);
    // Label i moves i steps from its layout place, so with a step of 50 the four shift by 0, 50,
    // 100 and 150.
    r.left += i * m_nStep;
    r.right += i * m_nStep;
    labels[i]->SetWindowPos(r);
  }
  next->m_sigClick.connect(this, [this] { OnNext(); });
  m_pPrevious->m_sigClick.connect(this, [this] { OnPrevious(); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  // PlaceSelector takes only the width from this; the height comes from the previous button.
  m_pSelector->GetWindowRect(&m_selectorRect);
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });

  m_pChat->Clear();
  AddChatText(m_pChat, m_chatText.c_str(), GetFont(), WPixel(255, 245, 200), true,
              "CDifficulSwitch::__SetChatDesc add xchat err!");
  EnableShowEvents();
  return 1;
}

int CDifficulSwitch::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_GET:
      // p1 carries the address of the caller's int; a null address is ignored.
      if (int* out = reinterpret_cast<int*>(static_cast<intptr_t>(p1))) *out = m_nDifficulty;
      break;
    case EVENT_RESET:
      SetDifficulty(1);
      break;
    case EVENT_SET_CHECKED:
      // Unlike EVENT_SET, a value outside the levels is dropped and the old difficulty stays.
      if (p1 >= 1 && p1 <= kLevels) SetDifficulty(p1);
      break;
    case EVENT_SET:
      // The server's value is kept as it came: the list's calls carry it.
      SetDifficulty(p1);
      break;
    case EVENT_SHOW_NOTICE:
      PlaceSelector();
      break;
    default:
      break;
  }
  return 1;
}

void CDifficulSwitch::SetDifficulty(int difficulty) {
  m_nDifficulty = difficulty;
  PlaceSelector();
}

void CDifficulSwitch::PlaceSelector() {
  // A difficulty outside 1..4 has no place: the selector stays where it was.
  if (!m_pSelector || !m_pPrevious || m_nDifficulty < 1 || m_nDifficulty > kLevels) return;
  RECT anchor;
  m_pPrevious->GetWindowRect(&anchor);
  RECT r;
  // Worked out from the previous button's right edge, not from the marker's last place, so
  // repeated calls do not drift: edge 30, step 50 and difficulty 3 give 130.
  r.left = anchor.right + (m_nDifficulty - 1) * m_nStep;
  r.right = r.left + (m_selectorRect.right - m_selectorRect.left);
  r.top = anchor.top;
  r.bottom = anchor.bottom;
  m_pSelector->SetWindowPos(r);
}

void CDifficulSwitch::OnNext() {
  if (m_nDifficulty < 0 || m_nDifficulty >= kLevels) return;
  // A relative move by the same step that PlaceSelector uses, so the marker and the number stay
  // together. At the last level the test above stops both.
  m_pSelector->MoveWindow(m_nStep, 0);
  ++m_nDifficulty;
}

void CDifficulSwitch::OnPrevious() {
  if (m_nDifficulty <= 1 || m_nDifficulty > kLevels) return;
  m_pSelector->MoveWindow(-m_nStep, 0);
  --m_nDifficulty;
}

void CDifficulSwitch::OnConfirm() {
  char msg[64];
  // The text is held to 63 bytes, which leaves room for the terminating zero in msg.
  snprintf(msg, sizeof msg, "%s",
           GbkPrefix(StrFormat("成功修改当前难度为: %s", BoardTaskDifficultyName(m_nDifficulty)), 63).c_str());
  ShowSystemMsg(msg, sizeof msg);
  // Without a manager the message still appears and the window still hides, but the list is not
  // told.
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_BOARD_TASK_LIST, CBoardTaskListWnd::EVENT_DIFFICULTY_CHANGED, 0, m_nDifficulty);
  HideSelf();
}
