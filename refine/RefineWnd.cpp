/*
 * Drives the refine of the equipment in cell 0 of a work skill's container, and supplies the
 * item-cell and proficiency helpers that other windows share. Showing binds the cells to the
 * container and listens to it and to the bag; their changes come back through OnUpdate and
 * OnCellsChanged and redraw the material lines. A request, by click or by automatic step, first
 * makes the skill's own container the shown one. A result then starts a pause whose timer leads to
 * AutoRefineStep. Hiding ends that pause and takes the listeners back.
 */
#include "refine/RefineWnd.h"

#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"

namespace {

// Control (4, 147, 5) makes the work skill's own container the one shown.
constexpr int kControlShowOwn = 4;
// Passed to Control as it stands; the skill itself is chosen by GetWorkSkillID, which a variant
// may override.
constexpr int kRefineSkill = 5;
constexpr int kKindContainer = 7;
constexpr int kOptionFirst = 1, kOptionSecond = 2;
constexpr int kCountMax = 6;        // bytes of a count text
constexpr int kProficiencyMax = 127;

}  // namespace

XWindow* MakeItemCell(COrlithHelper* helper, XWindow* parent, IResObject* child, int id, CViewBoxMgr* cells, bool* ok,
                      bool baseCell) {
  // For any other child type *ok is left untouched.
  if (!IsLayoutType(child, "ItemViewBox")) return nullptr;
  CViewBoxButtonBase* cell = baseCell ? new CViewBoxButtonBase() : new CViewBoxButton();
  *ok = cell->Create(helper, parent, child, id) != 0;
  // Only a cell that was created joins the manager. A failed one is still returned, so the caller
  // has to look at *ok and not at the pointer.
  if (*ok) cells->AddCell(cell);
  return cell;
}

std::function<XWindow*(IResObject*, int, bool*)> ItemCellMaker(COrlithHelper* helper, XWindow* parent,
                                                               CViewBoxMgr* cells, bool baseCell) {
  // The pointers are captured by value, so the maker may outlive this call, but the helper, parent
  // and manager must still exist when it runs.
  return [=](IResObject* child, int id, bool* ok) {
    return MakeItemCell(helper, parent, child, id, cells, ok, baseCell);
  };
}

void ShowProficiency(XWindow* label, IWorkSkill* skill) {
  if (!label || !skill) return;
  int next = skill->GetNextProficiency();
  // A next value of -1 means there is no further step to reach. Only the low 16 bits of the
  // proficiency are shown: 0x10005 appears as 5.
  std::string text = next == -1 ? std::string("已达最高") : StrFormat("%d/%d", skill->GetProficiency() & 0xFFFF, next);
  // The text may hold two-byte GBK characters, and a plain cut at 127 bytes could split one.
  label->SetWindowTextA(text.substr(0, GbkPrefixLength(text, kProficiencyMax)).c_str());
}

CRefineWnd::CRefineWnd() { m_cells.SetCellCount(kCells); }

// The bag's listener goes first, whether or not it is registered; a window destroyed
// while shown also takes back the container's listener and timer 3, which would call
// into it. The container is left to the host, which tells only windows it finds.
CRefineWnd::~CRefineWnd() {
  if (IItemContainer* bag = GetMainBag())
    m_registrations.UnregisterUpdateListener(this, PZUV_STATE1, kKindContainer, bag);
  m_registrations.ReleaseAll();
}

int CRefineWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  XButton* refine = Require<XButton>(CHILD_REFINE);
  XButton* stop = Require<XButton>(CHILD_STOP);
  m_lines.Find([this](int id) { return Require<XWindow>(id); }, CHILD_NAME0, CHILD_COUNT0, CHILD_SEPARATOR0,
               CHILD_NEED0);
  m_pProficiency = Require<XWindow>(CHILD_PROFICIENCY);
  m_pChance = Require<XWindow>(CHILD_CHANCE);
  m_pOption1 = Require<XCheckBox>(CHILD_OPTION1);
  m_pOption2 = Require<XCheckBox>(CHILD_OPTION2);
  // Tested once for all the Require lookups above; none of their pointers may be used before this
  // line.
  if (!RequiredFound()) return 0;
  // A title is written only when there is one, and a material line without its cell is
  // skipped, so neither is required.
  m_pTitle = Optional<XWindow>(CHILD_TITLE);
  // Without the automatic box or the target edit, the automatic refine is left out.
  m_auto = SAutoRefine{refine, stop, Optional<XCheckBox>(CHILD_AUTO), Optional<XEdit>(CHILD_TARGET)};

  m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  refine->m_sigClick.connect(this, [this] { OnRefine(); });
  stop->m_sigClick.connect(this, [this] { OnStop(); });
  // A change of either box clears the other, so that GetOption finds one choice at most.
  m_pOption1->m_sigState.connect(this, [this](int) {
    if (m_pOption2->GetCheck()) m_pOption2->SetCheck(0);
  });
  m_pOption2->m_sigState.connect(this, [this](int) {
    if (m_pOption1->GetCheck()) m_pOption1->SetCheck(0);
  });
  EnableShowEvents();
  return 1;
}

int CRefineWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_RESULT:
      OnResult();
      break;
    case EVENT_LEVEL:
      ShowLevel();
      break;
    case EVENT_SHOW_NOTICE:
      __OnShow(p1 == 1);
      break;
    default:
      break;
  }
  return 0;
}

void CRefineWnd::__OnShow(int show) {
  // Done ahead of the checks, so the first option is cleared even when there is no client helper.
  m_pOption1->SetCheck(0);
  if (!ClientHelper()) return;
  if (GameData()) {
    IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillID()));
    // Comes before the container is fetched, because it selects the one that is shown.
    if (skill) skill->Control(kControlShowOwn, WND_REFINE, kRefineSkill);
    IItemContainer* container = skill ? skill->GetContainer() : nullptr;
    UseCraftContainer(container, GetID(), &m_cells, show);
    if (container && show) {
      SetTitle(WorkSkillLevelDef(skill));
      ShowLevel();
      if (HasAutoRefine()) {
        m_auto.ShowIdle();
        m_auto.automatic->SetCheck(0);
        m_auto.target->SetWindowTextA("");
      }
      m_registrations.AddUpdateListener(this, PZUV_STATE1, kKindContainer, container, "CRefineWnd");
    } else if (container) {
      // A hidden window must neither repeat an old drop nor have a pending pause start another
      // refine.
      m_cells.ClearLastSource();
      SAutoRefine::EndPause(&m_registrations, this);
      m_registrations.UnregisterUpdateListener(this, PZUV_STATE1, kKindContainer, container);
    }
    // The material counts come from the bag, so it is listened to even when the skill has no
    // container.
    if (IItemContainer* bag = GetMainBag()) {
      if (show)
        m_registrations.AddUpdateListener(this, PZUV_STATE1, kKindContainer, bag, nullptr);
      else
        m_registrations.UnregisterUpdateListener(this, PZUV_STATE1, kKindContainer, bag);
    }
  }
  ClearMaterials();
}

void CRefineWnd::SetTitle(const void* info) { SetWorkSkillTitle(m_pTitle, info); }

void CRefineWnd::OnCellsChanged(const int* cells, int count) {
  IClientHelper* helper = ClientHelper();
  if (!helper || !cells) return;
  for (int k = 0; k < count; ++k) {
    int index = cells[k];
    m_cells.RefreshCells(index);
    // The item of the cell that changed.
    const void* recipe = nullptr;
    // A false answer leaves the lines as they are; a true one with a null recipe clears them.
    if (NextRefineRecipe(helper, m_cells.GetCellItem(index), &recipe)) ShowMaterials(recipe);
  }
}

void CRefineWnd::ShowMaterials(const void* def) {
  if (!def) {
    ClearMaterials();
    return;
  }
  if (HasAutoRefine()) m_auto.SetDefaultTarget(FindEquipment());
  m_lines.Show(&m_cells, def, [](XWindow* label, u32 material, int need) {
    int have = GetItemCount(int(material));
    // Having exactly enough counts as enough: for a need of 3, a count of 3 is green and 2 is red.
    label->SetForeColor(have >= need ? WPixel(0, 255, 0) : WPixel(255, 0, 0));
    label->SetWindowTextA(StrFormatCut(kCountMax, "%d", have).c_str());
  }, 0);
}

void CRefineWnd::ClearMaterials() { m_lines.Clear(&m_cells); }

void CRefineWnd::OnUpdate(IUpdateEvent* e) {
  // A refresh is passed on as a change of cell 0 alone, through the virtual OnCellsChanged, so a
  // variant's override sees it too.
  OnRefineUpdate(e, m_cells.GetContainer(), m_pChance, [this] {
    const int first[] = {0};
    OnCellsChanged(first, 1);
  });
}

void CRefineWnd::ShowLevel() {
  if (!GameData()) return;
  ShowProficiency(m_pProficiency, GetWorkSkill(u8(GetWorkSkillID())));
}

int CRefineWnd::GetOption() const {
  // The first box wins if both should be checked; 0 stands for no option.
  if (m_pOption1->GetCheck()) return kOptionFirst;
  if (m_pOption2->GetCheck()) return kOptionSecond;
  return 0;
}

void CRefineWnd::OnRefine() {
  IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillID()));
  if (!skill) return;
  skill->Control(kControlShowOwn, WND_REFINE, kRefineSkill);
  m_auto.Request(skill, u32(GetOption()));
}

void CRefineWnd::OnResult() {
  if (!m_auto.AfterResult() || !GameData()) return;
  IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillID()));
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  // The result took the equipment out: it goes back from where it came.
  if (container && !container->GetItem(0) && !m_cells.RepeatLastDrop()) {
    m_auto.ShowIdle();
    return;
  }
  m_auto.StartPause(&m_registrations, this, "CRefineWnd::OnResult()");
}

void CRefineWnd::OnTimer(int timerId) {
  // PauseEnded filters the timer id, so other timers start no step.
  if (m_auto.PauseEnded(&m_registrations, this, timerId)) AutoRefineStep();
}

void CRefineWnd::AutoRefineStep() {
  IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillID()));
  if (!skill) return;
  skill->Control(kControlShowOwn, WND_REFINE, kRefineSkill);
  u32 option = u32(GetOption());
  // The equipment is looked up after Control, as FindEquipment reads the container of the same
  // skill.
  m_auto.Step(skill, option, ShouldContinueAutoRefine());
}

IGameObject* CRefineWnd::FindEquipment() {
  if (!ClientHelper() || !GameData()) return nullptr;
  IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillID()));
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  // Read from the container itself and not from the window's cell. The 64-bit id is then split
  // into low and high halves for the lookup.
  IViewBoxItem* item = container ? container->GetItem(0) : nullptr;
  if (!item) return nullptr;
  u64 id = item->GetObjectId();
  return CHostHelper::FindValidObject(u32(id), u32(id >> 32));
}

void CRefineWnd::OnStop() { m_auto.Stop(&m_registrations, this); }
