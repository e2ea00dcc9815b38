/*
 * Takes a text from the player and posts it through the teacher service. Each picker button
 * carries two tags: m_nTag2 is its popup's window id and m_nTag1 tells whether that popup is
 * shown. Moving the mouse onto the button refreshes m_nTag1, and the click then reads it to choose
 * between hiding and showing.
 */
#include "social/RecruitNoticeWnd.h"

#include <string>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XEdit.h"
#include "social/Teacher.h"

namespace {

constexpr int kSetTargetEvent = 90;  // of the emoticon and colour pickers
constexpr int kTextBytes = 256;

}  // namespace

int CRecruitNoticeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* ok = Require<XButton>(CHILD_OK);
  auto* clear = Require<XButton>(CHILD_CLEAR);
  m_pText = Require<XEdit>(CHILD_TEXT);
  auto* face = Require<CButtonEx>(CHILD_FACE);
  auto* colour = Require<CButtonEx>(CHILD_COLOUR);
  if (!RequiredFound()) return 0;
  m_pService = HostTeacherService();
  // OnSubmit uses the service without a test of its own, so creation must fail when there is none.
  if (!m_pService) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  clear->m_sigClick.connect(this, [this] { m_pText->SetWindowTextA(""); });
  ok->m_sigClick.connect(this, [this] { OnSubmit(); });
  face->m_nTag2 = WND_FACE;
  colour->m_nTag2 = WND_CHAT_COLOR;
  for (CButtonEx* button : {face, colour}) {
    button->m_pMouseEnter = MakeHandler([button](XWindow*, u32, u32, void*) { SyncPopupState(button); });
    button->m_sigClick.connect(this, [this, button] { TogglePopup(button); });
  }
  MoveWindow(300, 140);
  EnableShowEvents();
  return 1;
}

int CRecruitNoticeWnd::OnEvent(int eventId, int, int) {
  if (eventId == EVENT_SHOW_NOTICE) m_pText->SetWindowTextA("");
  return 1;
}

void CRecruitNoticeWnd::OnSubmit() {
  char text[kTextBytes];
  m_pText->GetWindowTextA(text, sizeof text);
  // An empty text leaves the editor open with a message; a text of spaces alone counts as input
  // and is posted.
  if (!text[0]) {
    static const char kEmpty[] = "请先输入收徒信息!";
    ShowSystemMsg(kEmpty, int(sizeof kEmpty));
    return;
  }
  m_pService->PostRecruitInfo(text);
  HideSelf();
}

void CRecruitNoticeWnd::SyncPopupState(CButtonEx* button) {
  IVaskel* vaskel = Manager();
  button->m_nTag1 = vaskel && vaskel->IsWndVisible(button->m_nTag2) == 1 ? 1 : 0;
}

void CRecruitNoticeWnd::TogglePopup(CButtonEx* button) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  int id = button->m_nTag2;
  if (button->m_nTag1 == 1) {
    vaskel->ShowWnd(id, SHOW_MODE_HIDE);
    button->m_nTag1 = 0;
    return;
  }
  // Taken by id at each click (made the first time): the client may have destroyed the
  // popup since the last one.
  if (XWindow* popup = vaskel->CreateWnd(id)) PlacePopupAtButton(popup, button);
  // Sent on each opening and after CreateWnd, because a popup that has just been made anew has not
  // yet been given this edit.
  vaskel->SendEvent(id, kSetTargetEvent, int(intptr_t(m_pText)), 0);
  vaskel->ShowWnd(id, SHOW_MODE_SHOW);
  button->m_nTag1 = 1;
}
