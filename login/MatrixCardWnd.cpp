#include "login/MatrixCardWnd.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "login/LoginWnd.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XLinkText.h"

namespace {

constexpr u16 kMatrixAnswer = 7;  // the tagged message of the answer
constexpr int kTipKind = 2;

// Where each digit button stands, shared by every card and kept between showings.
int g_placement[SDigitPad::kDigits] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

void ShowMatrixTip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, kTipKind);
}

}  // namespace

std::string CMatrixCardWnd::CellName(int cell) {
  if (cell < 0 || cell > 81) return "";
  int column = (cell + 7) % 8;  // cell numbers divisible by 8 are column H
  int row = cell / 8 + (cell % 8 != 0 ? 1 : 0);
  char name[8];
  snprintf(name, sizeof name, "%c%d", "ABCDEFGH"[column], row);
  return name;
}

int CMatrixCardWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pEdit = Require<XEdit>(CHILD_EDIT);
  XButton* backspace = Require<XButton>(CHILD_BACKSPACE);
  XButton* clear = Require<XButton>(CHILD_CLEAR);
  XButton* confirm = Require<XButton>(CHILD_CONFIRM);
  XButton* close1 = Require<XButton>(CHILD_CLOSE1);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pLabel = Require<XWindow>(CHILD_LABEL);
  for (int k = 0; k < SDigitPad::kDigits; ++k) m_digits.buttons[k] = Require<CButtonEx>(k);
  if (!RequiredFound()) return 0;

  clear->m_sigClick.connect(this, [this] { m_pEdit->SetWindowTextA(""); });
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  backspace->m_sigClick.connect(this, [this] { BackspaceReadOnlyEdit(m_pEdit); });
  close1->m_sigClick.connect(this, [this] { CloseSelf(); });
  close2->m_sigClick.connect(this, [this] { CloseSelf(); });
  if (auto* help = dynamic_cast<XLinkText*>(FindWindowByID(CHILD_HELP)))
    help->m_sigLink.connect(this, [](const char* url) { OpenWebAddress(url); });
  PlaceWindow(this, 280, 200);
  m_digits.Bind(this, [this](CButtonEx* digit) {
    char d[12];
    snprintf(d, sizeof d, "%d", digit->m_nTag1);
    m_pEdit->SetWindowTextA((std::string(m_pEdit->GetText()) + d).c_str());
  });
  EnableShowEvents();
  return 1;
}

int CMatrixCardWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_MATRIX_CELLS) {
    // The three numbers are read only when all of them were handed over.
    if (!p1 || p2 < int(sizeof m_cells)) return 1;
    memcpy(m_cells, reinterpret_cast<const void*>(intptr_t(p1)), sizeof m_cells);
    char label[16];
    snprintf(label, sizeof label, "%s-%s-%s", CellName(m_cells[0]).c_str(), CellName(m_cells[1]).c_str(),
             CellName(m_cells[2]).c_str());
    m_pLabel->SetWindowTextA(label);
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    Reshuffle();
    m_registrations.KillTimer(this, TIMER_TIMEOUT);
    m_registrations.SetTimer(this, TIMER_TIMEOUT, kTimeoutMs, "矩阵卡超时");
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 0) {
    m_pEdit->SetWindowTextA("");
    m_pLabel->SetWindowTextA("");
    m_registrations.KillTimer(this, TIMER_TIMEOUT);
  }
  return 1;
}

void CMatrixCardWnd::OnConfirm() {
  const char* typed = m_pEdit->GetText();
  if (strlen(typed) != size_t(kValueDigits)) {
    ShowMatrixTip("请输入6位数字的矩阵值。");
    return;
  }
  // Two digits a cell, each pair followed by a zero.
  u8 body[9] = {};
  for (int cell = 0; cell < kCells; ++cell) memcpy(body + 3 * cell, typed + 2 * cell, 2);
  SendTaggedMsg(kMatrixAnswer, body, sizeof body);
  CloseSelf();
}

void CMatrixCardWnd::CloseSelf() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
  vaskel->SendEvent(WND_LOGIN, CLoginWnd::WE_LOGIN_26, 0, 0);
}

void CMatrixCardWnd::Reshuffle() {
  CRandomGen random;
  for (int i = 1; i < SDigitPad::kDigits; ++i) std::swap(g_placement[i], g_placement[random(i + 1)]);
  m_digits.Place(g_placement);
  for (CButtonEx* digit : m_digits.buttons) digit->SetVisible(1);
}

void CMatrixCardWnd::OnTimer(int timerId) {
  if (timerId != TIMER_TIMEOUT) return;
  m_registrations.KillTimer(this, TIMER_TIMEOUT);
  INetworkService* network = g_pGameHost ? g_pGameHost->m_pNetwork : nullptr;
  if (INetworkSession* session = network ? network->GetSession() : nullptr) session->CloseSession();
  ShowMatrixTip("矩阵卡输入超时，请您在3分钟内输入完毕。");
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}
