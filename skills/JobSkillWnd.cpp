/*
 * Builds a window from two cell managers, one for the profession's skills and one for the camp
 * skill, and keeps both current while it is shown. Create makes the managers before the children,
 * hands them their cells and asks for show events last. From then on OnEvent drives everything: a
 * show notice fills, draws and starts listening, a hide notice undoes that, and the window's own
 * events redraw one box each.
 */
#include "skills/JobSkillWnd.h"

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr const char* kEmblems[CJobEmblems::kCount] = {"Skill\\zansi.bmp", "Skill\\fasi.bmp", "Skill\\anwu.bmp",
                                                      "Skill\\wansi.bmp", "Skill\\gongshou.bmp"};
constexpr char kCampCellType[] = "ItemViewBoxV2";

ISkillTable* SkillTable() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }

}  // namespace

CJobSkillWnd::CJobSkillWnd() : CSkillTwinWnd(WND_SKILL) {}

// The show events go first, then the managers with their own listening, then whatever
// the two listener members still hold.
CJobSkillWnd::~CJobSkillWnd() {
  DisableShowEvents();
  m_pSkillMgr.reset();
  m_pCampMgr.reset();
  m_v2Listener.StopListen();
  m_upgradeListener.StopListenSkillUpgrade();
}

int CJobSkillWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  m_pSkillMgr = std::make_unique<CSKillViewBoxMgr>();
  if (!m_pSkillMgr->Init()) return 0;
  m_pCampMgr = std::make_unique<CJobGeniusViewBoxMgr>();
  // The camp cells are plain cells of a type of their own.
  auto campCell = [&](IResObject* sub, int id, bool* ok) -> XWindow* {
    // Only children of the camp type get a cell here. A failed Create is reported through ok,
    // while the cell is still returned.
    if (!IsLayoutType(sub, kCampCellType)) return nullptr;
    auto* cell = new CViewBoxButtonBase();
    *ok = cell->Create(helper, this, sub, id) != 0;
    return cell;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, campCell)) return 0;
  AddLayoutCells(this, res, "ItemViewBox", *m_pSkillMgr);
  AddLayoutCells(this, res, kCampCellType, *m_pCampMgr);
  m_pSkillMgr->RefreshCells(-1);
  if (!ConnectButtons(CHILD_CLOSE, CHILD_WORK_SKILL, CHILD_SKILL, CHILD_CULTIVATION)) return 0;
  m_aJobIcon.Load(kEmblems);
  m_pIcon = Require<XWindow>(CHILD_ICON);
  if (!m_pIcon) return 0;
  // This comes after the last early return, so a show notice finds the managers, the emblems and
  // the icon control ready.
  EnableShowEvents();
  return 1;
}

int CJobSkillWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_JOBSKILL_1:
      m_pSkillMgr->SetSkillGroup(SkillTable() != nullptr, p1, p2);
      break;
    case WE_JOBSKILL_2:
    case WE_JOBSKILL_4:
      RefreshCampSkill();
      break;
    case WE_JOBSKILL_3:
      m_pCampMgr->RefreshCells(-1);
      break;
    case EVENT_SHOW_NOTICE:
      // A show notice without game data takes the hiding path, so nothing starts listening then.
      if (p1 == 1 && GameData())
        OnShow();
      else
        OnHide();
      break;
    default:
      break;
  }
  return 1;
}

void CJobSkillWnd::OnShow() {
  // Filling has to precede the redraw, because RefreshCells takes the visibility of cell 0 from
  // the entries.
  m_pCampMgr->FillSkills(nullptr, 0);
  m_pCampMgr->RefreshCells(-1);
  m_aJobIcon.ShowPlayers(m_pIcon);
  m_pSkillMgr->RefreshCells(-1);
  m_pSkillMgr->StartListenSkillUpgrade();
  m_v2Listener.StartListen();
  m_upgradeListener.StartListenSkillUpgrade();
}

void CJobSkillWnd::OnHide() {
  TakeChildPicture(m_pIcon);
  m_pSkillMgr->StopListenSkillUpgrade();
  m_v2Listener.StopListen();
  m_upgradeListener.StopListenSkillUpgrade();
}

void CJobSkillWnd::RefreshCampSkill() {
  // Without cultivation data the entries stay as they were and are only redrawn, whereas a camp
  // out of range empties them.
  if (auto* camp = static_cast<ICultivationData*>(GetDataObject(GameData(), DATA_CULTIVATION)))
    m_pCampMgr->FillSkills(SkillTable(), camp->GetCamp());
  m_pCampMgr->RefreshCells(-1);
}
