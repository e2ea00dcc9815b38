#include "equipcraft/ComposeWnd.h"

#include <cstdint>

#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr u16 kOptionA = 1, kOptionB = 2;

}  // namespace

CComposeWnd::CComposeWnd() : CWorkSkillCraftWnd(kCells) {}

int CComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateCraft(helper, parent, res, wndId, CHILD_CLOSE, CHILD_CONFIRM, CHILD_TITLE)) return 0;
  RequireProficiency(CHILD_PROFICIENCY);
  m_pNotice = Require<XWindow>(CHILD_NOTICE);
  m_pOptionA = Require<XCheckBox>(CHILD_OPTION_A);
  m_pOptionB = Require<XCheckBox>(CHILD_OPTION_B);
  for (int i = 0; i < 2; ++i) m_pSecond[i] = Require<XWindow>(CHILD_SECOND_STAGE + i);
  m_pReset = Require<XButton>(CHILD_RESET);
  m_pFirstChoice = Require<XButton>(CHILD_FIRST_CHOICE);
  m_pSecondChoice = Require<XButton>(CHILD_SECOND_CHOICE);
  for (int i = 0; i < 4; ++i) m_pFirst[i] = Require<XWindow>(CHILD_FIRST_STAGE + i);
  if (!RequiredFound()) return 0;

  m_pConfirm->m_sigClick.connect(this, [this] { SendWorkSkillRequest(0); });
  m_pOptionA->m_sigState.connect(this, [this](int) {
    if (m_pOptionB->GetCheck()) m_pOptionB->SetCheck(0);
  });
  m_pOptionB->m_sigState.connect(this, [this](int) {
    if (m_pOptionA->GetCheck()) m_pOptionA->SetCheck(0);
  });
  // Closed and opened again, which resets the window.
  m_pReset->m_sigClick.connect(this, [this] {
    if (IVaskel* manager = Manager()) {
      manager->ShowWnd(GetID(), SHOW_MODE_HIDE);
      manager->ShowWnd(GetID(), SHOW_MODE_SHOW);
    }
  });
  m_pFirstChoice->m_sigClick.connect(this, [this] { SendFixed(kOptionA, 1); });
  m_pSecondChoice->m_sigClick.connect(this, [this] { SendFixed(kOptionB, 2); });
  EnableShowEvents();
  return 1;
}

int CComposeWnd::OnEvent(int eventId, int p1, int p2) {
  if (OnCraftEvent(eventId, p1, p2)) return 0;
  switch (eventId) {
    case EVENT_STAGE:
      SetStage(u8(p1 & 0xFF));
      break;
    case EVENT_NOTICE: {
      const char* text = reinterpret_cast<const char*>(intptr_t(p1));
      m_pNotice->SetWindowTextA(text ? text : "");
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        m_pOptionA->SetCheck(0);
        m_pOptionB->SetCheck(0);
        ShowStage(false);
      }
      OnShowWnd(p1 == 1);
      break;
    default:
      break;
  }
  return 0;
}

void CComposeWnd::SetStage(u8 stage) {
  switch (stage) {
    case 2:
      ShowStage(true);
      m_pSecondChoice->SetVisible(0);
      m_pFirstChoice->SetVisible(1);
      break;
    case 3:
      ShowStage(true);
      m_pSecondChoice->SetVisible(1);
      m_pFirstChoice->SetVisible(0);
      break;
    case 4:
      m_pSecondChoice->SetVisible(0);
      break;
    default:
      ShowStage(stage == 1);
      break;
  }
}

void CComposeWnd::ShowStage(bool second) {
  int first = second ? 0 : 1;
  for (XWindow* w : {static_cast<XWindow*>(m_pOptionA), static_cast<XWindow*>(m_pOptionB),
                     static_cast<XWindow*>(m_pConfirm), m_pFirst[0], m_pFirst[1], m_pFirst[2], m_pFirst[3]})
    w->SetVisible(first);
  for (XWindow* w : {m_pSecond[0], m_pSecond[1], static_cast<XWindow*>(m_pReset),
                     static_cast<XWindow*>(m_pFirstChoice)})
    w->SetVisible(1 - first);
}

void CComposeWnd::OnShowWnd(bool shown) {
  if (!ClientHelper()) return;
  IWorkSkill* skill = OwnSkill();
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  UseContainer(container, shown);
  if (container && shown) {
    SetTitle(WorkSkillRank(skill));
    ShowLevel();
  } else if (container) {
    m_pNotice->SetWindowTextA("");
  }
  if (shown) return;
  ClearCellImages();
  m_pOptionB->SetVisible(1);
  m_pOptionB->SetCheck(0);
  m_pSecondChoice->SetVisible(0);
}

void CComposeWnd::SendWorkSkillRequest(u16 op) {
  u16 option = m_pOptionA->GetCheck() ? kOptionA : m_pOptionB->GetCheck() ? kOptionB : 0;
  SendFixed(option, op);
}

void CComposeWnd::SendFixed(u16 option, u16 op) {
  IWorkSkill* skill = OwnSkill();
  if (!skill) return;
  SWorkSkillReq req;
  req.mode = option;
  req.value = op;
  skill->Request(&req, sizeof req);
}
