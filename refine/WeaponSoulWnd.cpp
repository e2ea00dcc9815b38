/*
 * Runs three weapon-soul craft windows from one base, each described by a constant table of cell
 * rows, pages and labels. Showing binds the cells to the work skill's container. When cells
 * change, the item in cell 0 is turned into a mode by the subclass, and the page with that mode
 * sets the title and the number of visible material cells. The operate button sends a request
 * without a body, and the host's result event posts its text and hides the window.
 */
#include "refine/WeaponSoulWnd.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ChatText.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "refine/RuneStoneParts.h"

namespace {


// Each page gives the mode it answers to, its title and its number of material cells: mode 14
// shows two, mode 15 one.
constexpr SWeaponSoulPage kSoulPages[] = {
    {14, "武魂升级", 2}, {15, "武魂激活", 1}, {16, "武魂融合", 2}, {17, "武魂还原", 1}};
// The 4 after kSoulPages is the length of that array. ShowModePage loops to this count, so a page
// added above needs it raised too.
constexpr SWeaponSoulKind kSoul = {CWeaponSoulWnd::kWorkSkill,
                                   {{1, 387, 235, 5, 1}, {2, 367, 316, 20, 2}},
                                   "CWeaponSoulWnd::RegPackageUpdate",
                                   kSoulPages,
                                   4,
                                   "武魂技能",
                                   8,
                                   2,
                                   true,
                                   false};

constexpr SWeaponSoulPage kHolyPages[] = {{53, "圣武魂激活", 1}, {54, "圣武魂融合", 2}, {55, "圣武魂还原", 1}};
// The second row has four cells but only two labels are used, so ShowMaterialCells reaches cells 1
// and 2, and cells 3 and 4 stay hidden by ResetView.
constexpr SWeaponSoulKind kHoly = {CHolyWeaponSoulWnd::kWorkSkill,
                                   {{1, 387, 235, 5, 1}, {4, 367, 316, 20, 4}},
                                   "CHolyWeaponSoulWnd::RegPackageUpdate",
                                   kHolyPages,
                                   3,
                                   "圣武魂技能",
                                   8,
                                   2,
                                   false,
                                   true};

// The page has no title and the kind no idle title, so Create never looks up a title child and
// m_pTitle stays null.
constexpr SWeaponSoulPage kComposePages[] = {{CHolyWeaponSoulComposeWnd::kWorkSkill, nullptr, 4}};
constexpr SWeaponSoulKind kCompose = {CHolyWeaponSoulComposeWnd::kWorkSkill,
                                      {{1, 387, 235, 5, 1}, {4, 307, 316, 20, 4}},
                                      "CHolyWeaponSoulComposeWnd::RegPackageUpdate",
                                      kComposePages,
                                      1,
                                      nullptr,
                                      7,
                                      4,
                                      false,
                                      false};

// Can be null, so each ReadMode tests it first.
IWorkSkillData* WorkSkillData() { return static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS)); }

}  // namespace

int CWeaponSoulWndBase::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(child, "ItemViewBox")) return nullptr;
    // Both rows of the kind are candidates: the item cell and the material cells.
    const SCellGroupLayout* group = FindCellGroup(child, m_kind.rows, 2, wndId);
    *ok = group && BuildCellGroup(helper, this, child, *group, &m_cells);
    return this;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  XButton* operate = Require<XButton>(CHILD_OPERATE);
  if (!RequiredFound()) return 0;
  // Title and labels are optional children, and the code that uses them tests for null.
  if (m_kind.noItemTitle) m_pTitle = FindWindowByID(CHILD_TITLE);
  for (int i = 0; i < m_kind.labelCount && i < kMaxLabels; ++i) m_pLabels[i] = FindWindowByID(m_kind.firstLabel + i);
  // The subclass's own part runs before any signal is connected, and its failure ends Create.
  if (!CreateOwn()) return 0;
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  operate->m_sigClick.connect(this, [this] { OnOperate(); });
  // Needs the cells, title and labels found above. It hides the material cells and leaves cell 0
  // to the next line.
  ResetView();
  if (m_kind.holdsItemCell) ShowCell(0, true);
  EnableShowEvents();
  return 1;
}

// Event 0 carries the address of the changed cell indexes in p1 and their count in p2; event 1
// carries the address of the result record in p1.
int CWeaponSoulWndBase::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_WEAPONSOUL_0)
    OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  else if (eventId == WE_WEAPONSOUL_1)
    OnResult(reinterpret_cast<const void*>(intptr_t(p1)));
  else if (eventId == EVENT_SHOW_NOTICE)
    OnShowWnd(p1);
  return 1;
}

// Looked up afresh at each use and null without game data, so callers test it.
IWorkSkill* CWeaponSoulWndBase::WorkSkill() { return GameData() ? GetWorkSkill(m_kind.workSkill) : nullptr; }

void CWeaponSoulWndBase::OnShowWnd(int shown) {
  IWorkSkill* skill = WorkSkill();
  if (!skill) return;
  // The title is blanked on showing and on hiding alike, before the container is looked at.
  if (m_pTitle) m_pTitle->SetWindowTextA("");
  IItemContainer* container = skill->GetContainer();
  if (!container) return;
  // Binding and unbinding leave the page as it is: which cells show is the page's.
  std::vector<bool> visible;
  // Visibility is saved before UseCraftContainer and put back after it. A missing cell is saved as
  // hidden, which keeps the saved list in step with the cell indexes.
  for (int i = 0; i < m_cells.GetCellsAdded(); ++i) {
    CViewBoxButtonBase* cell = m_cells.GetCell(i);
    visible.push_back(cell && cell->IsVisible());
  }
  UseCraftContainer(container, GetID(), &m_cells, shown != 0);
  for (int i = 0; i < int(visible.size()); ++i) ShowCell(i, visible[size_t(i)]);
  if (shown) {
    m_bag.Register();
    return;
  }
  m_bag.Unregister();
  // A kind that holds its item cell clears from cell 1 and so leaves cell 0; the others clear from
  // 0.
  ClearCraftCells(m_cells, m_kind.holdsItemCell ? 1 : 0);
}

void CWeaponSoulWndBase::OnCellsChanged(const int* cells, int count) {
  for (int i = 0; cells && i < count; ++i) {
    m_cells.RefreshCells(cells[i]);
    // A change in cell 0 means a different main item, so the materials laid in for the previous
    // one are cleared.
    if (cells[i] == 0) ClearMaterialCells();
  }
  const u64 id = m_cells.GetItemObjectID(0);
  // An id with all bits set means cell 0 is empty, and the window goes back to its idle view.
  if (id == ~u64(0)) {
    ResetView();
    ClearMaterialCells();
    return;
  }
  IGameObject* object = GetItemObject(IdLow(id), IdHigh(id));
  // The cell has an id but its object cannot be found, so the current page stays.
  if (!object) return;
  ReadMode(object, &m_mode);
  ShowModePage();
}

// A mode that matches no page changes neither title nor cells.
void CWeaponSoulWndBase::ShowModePage() {
  for (int i = 0; i < m_kind.pageCount; ++i) {
    const SWeaponSoulPage& page = m_kind.pages[i];
    if (page.mode != m_mode) continue;
    if (m_pTitle && page.title) m_pTitle->SetWindowTextA(page.title);
    ShowMaterialCells(page.materials);
  }
}

// Only the cells a page can ask for are touched; the others stay as ResetView left them.
void CWeaponSoulWndBase::ShowMaterialCells(int count) {
  for (int i = 0; i < m_kind.labelCount && i < kMaxLabels; ++i) {
    // Cell 0 is the main item, so label i belongs to cell i + 1. With two labels and a count of 1,
    // cell 1 and its label show while cell 2 and its label hide.
    ShowCell(i + 1, i < count);
    if (m_pLabels[i]) m_pLabels[i]->SetVisible(i < count ? 1 : 0);
  }
}

void CWeaponSoulWndBase::ShowCell(int index, bool shown) {
  // Indexes past the cells actually built are ignored.
  if (index < m_cells.GetCellsAdded())
    if (CViewBoxButtonBase* cell = m_cells.GetCell(index)) cell->SetVisible(shown ? 1 : 0);
}

// Starts at 1, so cell 0 keeps its visibility. The idle title is never null here, because m_pTitle
// is only set for kinds that have one.
void CWeaponSoulWndBase::ResetView() {
  for (int i = 1; i < m_cells.GetCellsAdded(); ++i) ShowCell(i, false);
  if (m_pTitle) m_pTitle->SetWindowTextA(m_kind.noItemTitle);
  for (XWindow* label : m_pLabels)
    if (label) label->SetVisible(0);
}

// The text sits at a fixed offset in the record and is read up to kResultTextMax. Without a record
// the window just hides.
void CWeaponSoulWndBase::OnResult(const void* record) {
  if (record) {
    const char* text = static_cast<const char*>(record) + kResultTextAt;
    const std::string line = FieldText(text, kResultTextMax);
    // The server's text goes out with the size 1 the client has always been given.
    ShowSystemMsg(line.c_str(), 1);
  }
  HideSelf();
}

void CWeaponSoulWndBase::OnOperate() {
  // Unchecked: the server judges what the container holds. Without the work skill
  // nothing happens, the window stays open.
  IWorkSkill* skill = WorkSkill();
  if (!skill) return;
  skill->Request(nullptr, 0);
  // Hiding comes after the request, because the hide notice unbinds the cells from the container.
  // Other kinds stay open until the result event.
  if (m_kind.hideAfterRequest) HideSelf();
}

// ---- the three windows ----------------------------------------------------------------

CWeaponSoulWnd::CWeaponSoulWnd() : CWeaponSoulWndBase(kSoul) {}

// Asks by item type which work skill applies; 14 to 17 match a page of kSoulPages. On false, mode
// is not written.
bool CWeaponSoulWnd::ReadMode(IGameObject* object, u8* mode) {
  IWorkSkillData* skills = WorkSkillData();
  if (!skills) return false;
  *mode = u8(skills->GetItemWorkSkill(object->GetTypeId()));
  return true;
}

CHolyWeaponSoulWnd::CHolyWeaponSoulWnd() : CWeaponSoulWndBase(kHoly) {}

// Uses the holy lookup instead, whose answers 53 to 55 match kHolyPages.
bool CHolyWeaponSoulWnd::ReadMode(IGameObject* object, u8* mode) {
  IWorkSkillData* skills = WorkSkillData();
  if (!skills) return false;
  *mode = u8(skills->GetItemHolyWorkSkill(object->GetTypeId()));
  return true;
}

// Clears from cell 1, so the main item stays. Does nothing without a container.
void CHolyWeaponSoulWnd::ClearMaterialCells() {
  IWorkSkill* skill = WorkSkill();
  if (skill && skill->GetContainer()) ClearCraftCells(m_cells, 1);
}

CHolyWeaponSoulComposeWnd::CHolyWeaponSoulComposeWnd() : CWeaponSoulWndBase(kCompose) {}

// Any item: the compose has one page.
bool CHolyWeaponSoulComposeWnd::ReadMode(IGameObject*, u8* mode) {
  // The mode set below is also the mode of the only compose page, so a successful read always
  // finds its page.
  if (!WorkSkillData()) return false;
  *mode = kWorkSkill;
  return true;
}

bool CHolyWeaponSoulComposeWnd::CreateOwn() {
  // The help box is optional: a missing child, or one that is not an XChat, gives null and Create
  // still succeeds.
  if (auto* help = dynamic_cast<XChat*>(FindWindowByID(CHILD_HELP))) ShowChatHelpText(help, GetFont(), WPixel(255, 0, 0).value);
  return true;
}
