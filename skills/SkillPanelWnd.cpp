/*
 * Runs a skill panel whose ids, form and emblems come from GetTraits, so the derived windows
 * supply values and no control flow. Create builds the genius manager, gives it the layout's
 * cells, connects the buttons and leaves the window hidden. A show notice places the window by its
 * twin, starts the listeners and fills the cells; the opposite notice takes the emblem away and
 * stops the listeners. In between, skill messages redraw the cells, and window events redraw
 * cells, points or both.
 */
#include "skills/SkillPanelWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "skills/SkillWndNav.h"

CSkillPanelWnd::~CSkillPanelWnd() {
  // The manager is still null when Create never ran or failed at the children.
  if (m_pGeniusMgr) m_pGeniusMgr->StopListenSkillUpgrade(this);
}

int CSkillPanelWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pGeniusMgr = std::make_unique<CGeniusViewBoxMgr>();
  if (!m_pGeniusMgr->Init()) return 0;
  AddLayoutCells(this, res, "ItemViewBox", *m_pGeniusMgr);
  m_pIcon = Require<XWindow>(CHILD_ICON);
  if (!m_pIcon) return 0;
  m_pGeniusMgr->RefreshCells(-1);
  if (!OnCreated()) return 0;
  SetVisible(FALSE);
  if (IVaskel* manager = Manager()) manager->ShowWnd(GetPanelWndId(), SHOW_MODE_HIDE);
  // Show events are asked for only after the window has been hidden above and the buttons, label
  // and manager exist.
  EnableShowEvents();
  MoveWindow(kMoveRight, 0);
  return 1;
}

bool CSkillPanelWnd::OnCreated() {
  // GetTraits is pure virtual here, so it is read during Create and not in the constructor, where
  // the derived override could not be reached yet.
  const SPanelTraits& traits = GetTraits();
  m_pCloseBtn = Require<XButton>(CHILD_CLOSE);
  m_pSwitchBtn = Require<XButton>(traits.switchId);
  m_pPointsLabel = Require<XWindow>(CHILD_POINTS);
  if (!RequiredFound()) return false;
  m_pCloseBtn->m_sigClick.connect(this, &CSkillPanelWnd::OnCloseClick);
  m_pSwitchBtn->m_sigClick.connect(this, &CSkillPanelWnd::OnSwitchClick);
  m_aJobIcon.Load(traits.emblems);
  return true;
}

int CSkillPanelWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_SHAPESHIFT_ON:
      ShowSystemMsgCut("变身技能开", kLabelSize);
      break;
    case WE_SHAPESHIFT_OFF:
      ShowSystemMsgCut("关闭变身技能", kLabelSize);
      break;
    case WE_SHAPESHIFT_LAYOUT: {
      RECT rect;
      GetWindowRect(&rect);
      m_pGeniusMgr->LayoutCells(GetTraits().form, rect);
      break;
    }
    case WE_SHAPESHIFT_RESPONSE:
      ShowFreePoints();
      m_pGeniusMgr->RefreshCells(-1);
      break;
    case WE_SHAPESHIFT_REFRESH:
      m_pGeniusMgr->RefreshCells(-1);
      break;
    case WE_SHAPESHIFT_POINTS:
      ShowFreePoints();
      break;
    case EVENT_SHOW_NOTICE:
      OnShow(p1);
      break;
    default:
      break;
  }
  return 1;
}

void CSkillPanelWnd::OnShow(int p1) {
  // A show notice without game data is handled like a hide, before the skill table is touched.
  if (p1 != 1 || !GameData()) {
    TakeChildPicture(m_pIcon);
    m_pGeniusMgr->StopListenSkillUpgrade(this);
    m_v2Listener.StopListen();
    return;
  }
  const SPanelTraits& traits = GetTraits();
  MoveWndToWnd(this, traits.twinId);
  m_aJobIcon.ShowPlayers(m_pIcon);
  m_pGeniusMgr->StartListenSkillUpgrade(this);
  m_v2Listener.StartListen();
  // The entries for this form's page have to be in place before RefreshCells draws them.
  m_pGeniusMgr->FillSkills(g_pGameHost->m_pSkillTable, CGeniusViewBoxMgr::GetFormPage(traits.form));
  m_pGeniusMgr->RefreshCells(-1);
  ShowFreePoints();
}

void CSkillPanelWnd::OnAction(IAction* msg) {
  if (SkillMsgKind(msg, PZUV_SKILLV2UPGRADE) < 0) return;
  // Only a panel whose traits ask for it waits for cultivation data; the other redraws regardless.
  // The points label is left alone here.
  if (GetTraits().needsCultivation && !GetDataObject(GameData(), DATA_CULTIVATION)) return;
  m_pGeniusMgr->RefreshCells(-1);
}

void CSkillPanelWnd::OnCloseClick() {
  if (IVaskel* manager = Manager()) manager->ShowWnd(GetPanelWndId(), SHOW_MODE_HIDE);
}

// The twin first, so that the two are never hidden together.
void CSkillPanelWnd::OnSwitchClick() {
  IVaskel* manager = Manager();
  if (!manager) return;
  manager->ShowWnd(GetTraits().twinId, SHOW_MODE_SHOW);
  manager->ShowWnd(GetPanelWndId(), SHOW_MODE_HIDE);
}

void CSkillPanelWnd::ShowFreePoints() {
  // The text is cut at 19, which together with the terminator makes kLabelSize.
  m_pPointsLabel->SetWindowTextA(StrFormatCut(kLabelSize - 1, "剩余修验点数:%d", GetFreeCultivationLevels()).c_str());
}
