/*
 * Takes a second password from an on-screen keypad and gives it back as plain digits on request.
 * OnDigit stores each digit shifted by an offset that belongs to its position, and ReadPassword
 * takes the same offset off again. Showing the window shuffles the buttons and locks the two
 * select windows; hiding it unlocks them and resets the mode. OnOK reports that mode, so the
 * select screen knows whether to enter the game or ask about deleting.
 */
#include "login/ActorPWD.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XLinkText.h"

namespace {

constexpr int kReactivateTimer = 0;
constexpr int kReactivateMs = 100;

// Where each digit button stands: kept across shows, each shuffle starts from the last.
int g_keypadOrder[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

CActorPWD::CActorPWD() {
  srand(GetTickCount());
  // Offsets run from 30 to 59, one per position, and stay fixed for the life of the object, so
  // text typed before a new shuffle still reads back correctly.
  for (int& offset : m_offsets) offset = 30 + rand() % 30;
}

int CActorPWD::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pEdit = Require<XEdit>(CHILD_EDIT);
  m_pBackspace = Require<XButton>(CHILD_BACKSPACE);
  m_pOK = Require<XButton>(CHILD_OK);
  m_pCancel = Require<XButton>(CHILD_CANCEL);
  m_pClear = Require<XButton>(CHILD_CLEAR);
  const int links[3] = {CHILD_LINK1, CHILD_LINK2, CHILD_LINK3};
  for (int i = 0; i < 3; ++i) m_pLinks[i] = Require<XLinkText>(links[i]);
  for (int i = 0; i < 10; ++i) m_pDigits[i] = Require<CButtonEx>(CHILD_DIGIT0 + i);
  if (!RequiredFound()) return 0;

  m_pBackspace->m_sigClick.connect(this, [this] { OnBackspace(); });
  m_pOK->m_sigClick.connect(this, [this] { OnOK(); });
  m_pCancel->m_sigClick.connect(this, [this] { OnCancel(); });
  m_pClear->m_sigClick.connect(this, [this] { OnClear(); });
  for (XLinkText* link : m_pLinks) {
    link->SetNotVisitedColor(WPixel(0, 0, 255));
    link->SetVisitedColor(WPixel(255, 255, 255));
    link->SetRollOverColor(WPixel(255, 255, 255));
    link->m_sigLink.connect(this, [this](const char* url) { OnLink(url); });
  }
  m_pLinks[0]->SetVisible(1);
  if (IsSmallLayout())
    MoveWindow(230, 120);
  else
    MoveWindow(310, 204);
  // The places are recorded after the window was moved; from here on m_homes is fixed and
  // ShuffleKeypad only deals these ten rectangles out anew.
  for (int i = 0; i < 10; ++i) {
    m_pDigits[i]->m_sigClick.connect(this, [this, i] { OnDigit(i); });
    m_pDigits[i]->m_nTag1 = i;
    m_pDigits[i]->GetWindowRect(&m_homes[i]);
  }
  EnableShowEvents();
  return 1;
}

const char* CActorPWD::GetScrambled() const { return m_pEdit ? m_pEdit->GetText() : ""; }

int CActorPWD::OnEvent(int eventId, int p1, int p2) {
  IVaskel* vaskel = Manager();
  switch (eventId) {
    case EVENT_READ:
      ReadPassword(reinterpret_cast<char*>(intptr_t(p1)), p2);
      break;
    case EVENT_DELETE_MODE:
      m_nMode = MODE_DELETE;
      break;
    case EVENT_CLEAR:
      OnClear();
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        ShuffleKeypad();
        if (vaskel) {
          vaskel->SendEvent(WND_ACTOR_SELECT_BAK, 8, 0, 0);
          vaskel->SendEvent(WND_ACTOR_SELECT, 8, 0, 0);
          vaskel->ShowWnd(WND_AGREEMENT, SHOW_MODE_HIDE);
        }
        m_registrations.SetTimer(this, kReactivateTimer, kReactivateMs, "CActorPWD::__SetTimer_ToActive");
      } else {
        m_registrations.KillTimer(this, kReactivateTimer);
        if (vaskel) {
          vaskel->SendEvent(WND_ACTOR_SELECT_BAK, 8, 1, 0);
          vaskel->SendEvent(WND_ACTOR_SELECT, 8, 1, 0);
        }
        // Delete mode lasts for one show: hiding by OK or Cancel ends it, and EVENT_DELETE_MODE
        // must come again for the next.
        m_nMode = MODE_ENTER;
      }
      break;
    default:
      break;
  }
  return 1;
}

void CActorPWD::OnTimer(int timerId) {
  if (timerId != kReactivateTimer) return;
  SetMouseMove(1);
  SetActive();
  BringToTopLevel();
  m_registrations.KillTimer(this, kReactivateTimer);
}

void CActorPWD::OnDigit(int digit) {
  std::string text = m_pEdit->GetText();
  // The limit is also the length of m_offsets: the new character's position, at most 59, picks its
  // offset.
  if (int(text.size()) >= kMaxDigits) return;
  text += char(digit + m_offsets[text.size()]);
  m_pEdit->SetWindowTextA(text.c_str());
}

// An empty result rather than a cut one when the digits do not fit.
void CActorPWD::ReadPassword(char* buffer, int size) const {
  if (!buffer || size <= 0) return;
  const char* text = m_pEdit->GetText();
  int n = int(strlen(text));
  // The buffer needs two bytes more than there are digits: six digits fit in 8 bytes, while 7
  // bytes give the empty result.
  if (n >= size - 1) {
    buffer[0] = 0;
    return;
  }
  // Digit 7 at a position with offset 41 was stored as 48; 48 - 41 + '0' gives '7' again.
  for (int j = 0; j < n; ++j) buffer[j] = char(static_cast<signed char>(text[j]) - m_offsets[j] + '0');
  buffer[n] = 0;
}

void CActorPWD::OnBackspace() {
  m_pEdit->SetReadOnly(0);
  // The caret goes to the end so that the last character is removed. Taking one from the middle
  // would shift the later ones to positions with other offsets, and they would read back wrong.
  m_pEdit->SetCaretPos(int(strlen(m_pEdit->GetText())));
  m_pEdit->doBackSpace();
  m_pEdit->SetReadOnly(1);
}

void CActorPWD::OnClear() { m_pEdit->SetWindowTextA(""); }

void CActorPWD::OnOK() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // The select screen reports while this window, with the typed text, is still shown.
  vaskel->SendEvent(WND_ACTOR_SELECT, 10, m_nMode, 0);
  vaskel->ShowWnd(WND_ACTOR_PWD, SHOW_MODE_HIDE);
}

void CActorPWD::OnCancel() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_ACTOR_PWD, SHOW_MODE_HIDE);
}

void CActorPWD::OnLink(const char* url) { OpenWebAddress(url); }

void CActorPWD::ShuffleKeypad() {
  srand(GetTickCount());
  // Swapping keeps the array a permutation of 0..9, so no two buttons get the same place.
  for (int i = 1; i < 10; ++i) std::swap(g_keypadOrder[i], g_keypadOrder[rand() % (i + 1)]);
  for (int i = 0; i < 10; ++i) m_pDigits[i]->SetWindowPos(m_homes[g_keypadOrder[i]]);
}
