#include "refine/FuWenWnd.h"

#include "controls/ChatText.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kBagKind = 7;
// The three windows register under one tag.
const char kTag[] = "CFuWenWnd";

}  // namespace

CFuWenWnd::CFuWenWnd() { m_cells.SetCellCount(1); }

// The work skill's container listener, still kept when the window goes shown, is taken
// back with the holder after these.
CFuWenWnd::~CFuWenWnd() {
  if (IItemContainer* bag = GetMainBag())
    m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kBagKind, bag);
  DisableShowEvents();
}

int CFuWenWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* operate = Require<XButton>(CHILD_OPERATE);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] {
    ClearCell();
    HideSelf();
  });
  // Unchecked, and as often as pressed: the work skill judges the cell.
  operate->m_sigClick.connect(this, [this] {
    if (IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillID()) : nullptr) skill->Request(nullptr, 0);
  });
  ShowChatHelpText(dynamic_cast<XChat*>(FindWindowByID(CHILD_HELP)), GetFont(), WPixel(255, 255, 200).value);
  EnableShowEvents();
  return 1;
}

int CFuWenWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_CELLS)
    m_cells.RefreshCells(0);
  else if (eventId == EVENT_SHOW_NOTICE)
    OnShow(p1 == 1);
  return 0;
}

void CFuWenWnd::OnUpdate(IUpdateEvent* e) {
  IItemContainer* bag = GetMainBag();
  if (e && bag && e->GetSource() == bag) m_cells.RefreshCells(0);
}

// The cell is cleared after the binding changes: a shown window starts with a blank
// cell 0 until the container next reports it.
void CFuWenWnd::OnShow(bool shown) {
  if (!ClientHelper() || !GameData()) return;
  IWorkSkill* skill = GetWorkSkill(GetWorkSkillID());
  if (IItemContainer* container = skill ? skill->GetContainer() : nullptr) {
    UseCraftContainer(container, GetID(), &m_cells, shown);
    if (shown && MsgRegistry())
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kBagKind, container, kTag);
    else if (!shown)
      m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kBagKind, container);
  }
  if (IItemContainer* bag = GetMainBag(); bag && MsgRegistry()) {
    if (shown)
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kBagKind, bag, nullptr);
    else
      m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kBagKind, bag);
  }
  ClearCell();
}

void CFuWenWnd::ClearCell() {
  if (m_cells.GetCellsAdded() < 1) return;
  if (CViewBoxButtonBase* cell = m_cells.GetCell(0)) {
    cell->ClearBitmaps();
    cell->SetCountText("");
    cell->SetLeftTopText("");
  }
}
