/*
 * Fills cell 0 and up to six material rows from the artifact id that event 90 brings, and sends
 * that id to the server on confirmation. OnEvent stores the id, SetArtifact draws from it, and
 * OnUpdate draws again when the main bag changes, so the counts stay current. Create must have
 * succeeded first: it loads the table and finds the children, and the later methods use the row,
 * money and hidden pointers without a null check.
 */
#include "refine/ArtifactEquipComposeWnd.h"

#include <cstdint>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "refine/ArtifactComposeTable.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kRequestMax = 127;
const char kSourceFile[] = "ArtifactEquipComposeWnd";
constexpr int kLine44 = 174, kLine45 = 177;

IScriptFileService* ScriptFiles() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }

}  // namespace

// ---- the cells ---------------------------------------------------------------------------------

int CArtifactTipViewBoxMgr::ShowCellTip(int index) {
  if (index != 0) return CEquipOccpTipViewBoxMgr::ShowCellTip(index);
  const SArtifactComposeRec* rec = CArtifactComposeTable::GetInstance()->Find(m_nArtifactId);
  CViewBoxButtonBase* cell = GetCell(0);
  if (!rec || !cell || !cell->IsShowTip()) return 0;
  // A tip still open from another cell is cleared before its pointer is dropped, and the desktop's
  // tooltip group after it, so the description does not appear beside an old tip.
  if (m_pTipGroup) {
    m_pTipGroup->Clear();
    m_pTipGroup->Hide();
    m_pTipGroup = nullptr;
  }
  if (XDesktop* desktop = cell->GetDesktop()) {
    desktop->GetToolTipGroup()->Clear();
    desktop->GetToolTipGroup()->Hide();
  }
  m_nHovered = 0;
  ShowTipTexts(rec->description, "");
  return 0;
}

// ---- the window --------------------------------------------------------------------------------

CArtifactEquipComposeWnd::CArtifactEquipComposeWnd() { m_cells.SetCellCount(kCells); }

int CArtifactEquipComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Loaded before anything else: without the table the window is refused before a child is made.
  if (!CArtifactComposeTable::GetInstance()->LoadTable(ScriptFiles())) return 0;
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* compose = Require<XButton>(CHILD_COMPOSE);
  XButton* cancel = Require<XButton>(CHILD_CANCEL);
  for (int j = 0; j < kRows; ++j) {
    m_pCarried[j] = Require<XWindow>(CHILD_CARRIED0 + j);
    m_pRow[j] = Require<XWindow>(CHILD_ROW0 + j);
    m_pRequired[j] = Require<XWindow>(CHILD_REQUIRED0 + j);
    m_pName[j] = Require<XWindow>(CHILD_NAME0 + j);
  }
  for (int i = 0; i < 3; ++i) m_pMoney[i] = Require<XWindow>(CHILD_GOLD + i);
  const int hidden[] = {CHILD_HIDDEN37, CHILD_HIDDEN38, CHILD_HIDDEN42, CHILD_HIDDEN43};
  for (int i = 0; i < 4; ++i) m_pHidden[i] = Require<XWindow>(hidden[i]);
  if (!RequiredFound()) return 0;
  // These two are looked up with their window type and tested on their own, because Reset hides
  // all six entries of m_pHidden unchecked.
  m_pHidden[4] = FindCheckedChild(CHILD_CHECKED44, WNDTYPE_CHECKBOX, kSourceFile, kLine44);
  m_pHidden[5] = FindCheckedChild(CHILD_CHECKED45, WNDTYPE_EDIT, kSourceFile, kLine45);
  if (!m_pHidden[4] || !m_pHidden[5]) return 0;

  for (int j = 0; j < kRows; ++j)
    for (XWindow* w : {m_pCarried[j], m_pRow[j], m_pRequired[j], m_pName[j]}) w->SetVisible(0);
  for (XWindow* w : m_pHidden) w->SetVisible(0);
  close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  compose->m_sigClick.connect(this, [this] { OnConfirmClick(); });
  cancel->m_sigClick.connect(this, [this] { OnCancelClick(); });
  EnableShowEvents();
  return 1;
}

int CArtifactEquipComposeWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_ARTIFACTEQUIPCOMPOSE_90:
      // The window's own copy, read by OnUpdate and SendComposeRequest; the tooltip uses the copy
      // that SetArtifact puts into m_cells. An id of 0 or below is stored here but leaves the
      // display as it is.
      m_nArtifactId = p1;
      SetArtifact(p1);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1 == 1);
      break;
    case WE_ARTIFACTEQUIPCOMPOSE_101:
      SendComposeRequest();
      break;
    default:  // 98 and the rest: nothing
      break;
  }
  return 0;
}

void CArtifactEquipComposeWnd::OnShowWnd(bool shown) {
  if (!GameData()) return;
  // Listening to the bag follows the window's visibility, so it has to be switched in both
  // directions, before the early return for hiding.
  ListenBag(shown);
  if (!shown) {
    SetVisible(0);
    Reset();
    return;
  }
  SetVisible(1);
}

void CArtifactEquipComposeWnd::OnUpdate(IUpdateEvent* e) {
  IItemContainer* bag = GetMainBag();
  // Updates from other sources are ignored. Drawing the same artifact again is what counts the bag
  // anew.
  if (e && bag && e->GetSource() == bag) SetArtifact(m_nArtifactId);
}

void CArtifactEquipComposeWnd::OnCloseClick() {
  Reset();
  HideSelf();
}

void CArtifactEquipComposeWnd::OnCancelClick() {
  Reset();
  HideSelf();
}

void CArtifactEquipComposeWnd::SetArtifact(int itemId) {
  CViewBoxButtonBase* cell = m_cells.GetCell(0);
  if (itemId <= 0 || !cell) return;
  m_cells.SetArtifactId(itemId);
  cell->SetAllBitmaps(GetItemIcon(u32(itemId)));
  cell->SetVisible(1);
  for (int j = 0; j < kRows; ++j) RefreshRow(itemId, j);
}

void CArtifactEquipComposeWnd::RefreshRow(int itemId, int j) {
  const SArtifactComposeRec* rec = CArtifactComposeTable::GetInstance()->Find(itemId);
  // Row j belongs to cell j + 1, since cell 0 holds the artifact.
  CViewBoxButtonBase* cell = m_cells.GetCell(j + 1);
  if (!rec || !cell || rec->count[j] == 0) return;
  int material = rec->itemId[j];
  cell->SetAllBitmaps(GetItemIcon(u32(material)));
  cell->SetItemID(u32(material));
  cell->SetVisible(1);
  m_pName[j]->SetWindowTextA(::GetItemName(material));
  m_pName[j]->SetVisible(1);
  // Two bag counts from the host: a sum past the int range saturates.
  int carried = AddClamped(GetItemCount(rec->extraItemId[j]), GetItemCount(material));
  m_pCarried[j]->SetWindowTextA(StrFormat("%d", carried).c_str());
  // Both item kinds count towards the need: 2 of the extra item and 3 of the material make 5, so a
  // need of 5 shows green and a need of 6 red. The comparison is unsigned.
  bool short_ = u32(carried) < u32(rec->count[j]);
  m_pCarried[j]->SetForeColor(short_ ? WPixel(255, 0, 0) : WPixel(0, 255, 0));
  m_pCarried[j]->SetVisible(1);
  m_pRequired[j]->SetWindowTextA(StrFormat("%d", rec->count[j]).c_str());
  m_pRequired[j]->SetVisible(1);
  m_pRow[j]->SetVisible(1);
}

void CArtifactEquipComposeWnd::Reset() {
  // With the id back at 0, ShowCellTip finds no record for cell 0 unless the table has a row of
  // key 0.
  m_cells.SetArtifactId(0);
  for (int j = 0; j < kRows; ++j) {
    for (XWindow* w : {m_pCarried[j], m_pRow[j], m_pRequired[j], m_pName[j]}) w->SetVisible(0);
    if (CViewBoxButtonBase* cell = m_cells.GetCell(j + 1)) cell->ClearBitmaps();
  }
  if (CViewBoxButtonBase* cell = m_cells.GetCell(0)) cell->ClearBitmaps();
  SetMoneyTexts(m_pMoney, 0);
  for (XWindow* w : m_pMoney) w->SetVisible(0);
  for (XWindow* w : m_pHidden) w->SetVisible(0);
}

void CArtifactEquipComposeWnd::SendComposeRequest() {
  // Only the artifact id travels, not the materials or counts. The fixed text has 28 characters
  // and an int at most 11, so the limit of 127 does not cut the call.
  CallServerScript(StrFormatCut(kRequestMax, "RMV_ArtifactEquip_Compose?1=%d", m_nArtifactId).c_str());
}
