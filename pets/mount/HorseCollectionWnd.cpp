/*
 * Shows a list of mounts and the details of the chosen one, asked from the server in steps.
 * Showing the page or pressing one of the two list buttons calls AskList, event 2001 answers with
 * the rows, selecting a row asks for that mount, and event 2002 brings the details that ShowDetail
 * displays. m_nListKind remembers which list was asked for last, and m_detail holds the current
 * details for the tooltips as well.
 */
#include "pets/mount/HorseCollectionWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "pets/mount/HorsePackageWnd.h"
#include "pets/mount/MountRequests.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

const char* const kHints[2] = {"该坐骑可通过道具商城购买获得", "该坐骑珍异无比，可遇不可求"};

RECT RectOf(XWindow* w) {
  RECT r{};
  if (w) w->GetWindowRect(&r);
  return r;
}

}  // namespace

CHorseCollectionWnd::~CHorseCollectionWnd() {
  DisableShowEvents();
  if (m_pAnimate) m_pAnimate->m_pStopCallback.reset();
}

int CHorseCollectionWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  bool cellsMade = false;
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    *ok = false;
    for (int k = 0; k < 5; ++k) {
      auto* cell = new CViewBoxButtonBase();
      if (!cell->Create(helper, this, sub, k)) {
        cell->Release();
        return NotMade();
      }
      cell->MoveWindow(41 * k, 0);
      m_cells.AddCell(cell);
    }
    auto* anim = new WndCAnimateX();
    if (!anim->Create(helper, this, sub, 5)) {
      anim->Release();
      return NotMade();
    }
    anim->MoveWindow(36, 36);
    anim->Open("res\\magic\\738.mfp");
    anim->m_pStopCallback = MakeHandler([anim](XWindow*, u32, u32, void*) {
      anim->Stop();
      anim->SetVisible(FALSE);
    });
    anim->SetVisible(FALSE);
    anim->SelectSegment(0);
    anim->Stop();
    m_pAnimate = anim;
    m_cells.SetCellCount(5);
    m_cells.RefreshCells(-1);
    *ok = cellsMade = true;
    return NotMade();
  };
  // cellsMade also catches a layout that has no ItemViewBox child, for which the cells and
  // m_pAnimate would never be made.
  if (!CreateWithChildren(helper, parent, res, wndId, own) || !cellsMade) return 0;
  m_pName = Require<XWindow>(CHILD_NAME);
  m_pRarity = Require<XWindow>(CHILD_RARITY);
  m_pHint = Require<XWindow>(CHILD_HINT);
  m_pList = Require<XListBox>(CHILD_LIST);
  auto* collected = Require<XButton>(CHILD_COLLECTED);
  auto* missing = Require<XButton>(CHILD_MISSING);
  m_pStamp = Require<XWindow>(CHILD_STAMP);
  m_pAnimArea = Require<XWindow>(CHILD_ANIM_AREA);
  if (!RequiredFound()) return 0;
  connectTo(m_pList->m_sigSelChanged, [this](int) { OnSelect(); });
  collected->m_sigClick.connect(this, [this] { AskList(1); });
  missing->m_sigClick.connect(this, [this] { AskList(0); });
  m_cells.m_onMove = [this](int x, int y) { ShowSideToolTip(this, TipAt(x, y), x, y); };
  EnableShowEvents();
  return 1;
}

void CHorseCollectionWnd::AskList(int kind) {
  // The kind is stored when asking because neither reply carries it; ShowDetail picks the hint and
  // the stamp by it.
  m_nListKind = kind;
  CallMountScript(kind == 1 ? "BKW_Horse_Fun?1=21" : "BKW_Horse_Fun?1=22");
}

int CHorseCollectionWnd::OnEvent(int eventId, int p1, int p2) {
  const void* data = reinterpret_cast<const void*>(intptr_t(p2));
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      if (GameData() && p1 == 1) AskList(1);
      return 1;
    case WE_HORSECOLLECTION_2001: {
      // The page is emptied before the size is checked, so an empty or malformed reply leaves no
      // old rows. A size of 72 bytes gives two entries of 36; 70 is refused.
      ClearAll();
      constexpr int kEntry = int(sizeof(SMountCollectionEntry));
      if (p1 <= 0 || p1 % kEntry != 0 || !data) return 0;
      for (int i = 0; i < p1 / kEntry; ++i) {
        SMountCollectionEntry entry;
        memcpy(&entry, static_cast<const u8*>(data) + i * kEntry, sizeof entry);
        // The id becomes the row's data, and OnSelect accepts only positive ones, so other entries
        // are left out.
        if (entry.itemTypeId <= 0) continue;
        m_pList->AddItem(FieldText(entry.name).c_str(), u32(entry.itemTypeId));
      }
      return 1;
    }
    case WE_HORSECOLLECTION_2002:
      // Only an exact 60-byte record replaces the details; otherwise the old ones stay on show.
      if (p1 != int(sizeof m_detail) || !data) return 0;
      memcpy(&m_detail, data, sizeof m_detail);
      ShowDetail();
      return 1;
    default:
      return 1;
  }
}

// A tab switch takes the same path as a show notice, so turning to this page starts again with the
// collected list.
void CHorseCollectionWnd::OnTabShow() { OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0); }

void CHorseCollectionWnd::ClearAll() {
  m_pList->Clear();
  // Zeroed items also switch off the cell tooltips, which TipAt gives only for nonzero ones.
  m_detail = SMountCollectionDetail{};
  for (int k = 0; k < m_cells.GetCellsAdded(); ++k) m_cells.GetCell(k)->ClearBitmaps();
  m_pName->SetWindowTextA("暂无");
  m_pRarity->SetWindowTextA("");
  m_pHint->SetWindowTextA("");
  m_pStamp->SetVisible(FALSE);
  m_pAnimate->Stop();
  m_pAnimate->SetVisible(FALSE);
}

void CHorseCollectionWnd::ShowDetail() {
  for (int k = 0; k < m_cells.GetCellsAdded() && k < 5; ++k) {
    m_cells.GetCell(k)->ClearBitmaps();
    m_cells.GetCell(k)->SetAllBitmaps(GetItemIcon(m_detail.items[k]));
  }
  m_pName->SetWindowTextA(FieldText(m_detail.name).c_str());
  if (const char* rarity = MountRarityName(m_detail.rarity)) {
    m_pRarity->SetWindowTextA(rarity);
    m_pRarity->SetForeColor(MountRarityColour(m_detail.rarity));
  }
  m_pHint->SetWindowTextA(kHints[m_nListKind == 1 ? 1 : 0]);
  m_pStamp->SetBitmap(CImageLoader::GetInstance()->LoadImageA(m_nListKind == 0 ? "horse\\noshouji.bmp"
                                                                                : "horse\\yishouji.bmp"));
  m_pStamp->SetVisible(TRUE);
  m_pAnimate->Open(StrFormat("res\\magic\\%d.mfp", m_detail.animation).c_str());
  RECT r = RectOf(m_pAnimArea);
  r.left += 1;
  r.top += 1;
  m_pAnimate->SetWindowPos(r);
  m_pAnimate->PlaySegment(0, 5, WndCAnimateX::MODE_LOOP, 100);
  m_pAnimate->SetVisible(TRUE);
}

// The row's data is the mount's item type id; without a selection or a positive id nothing is
// asked. The details on show change only when event 2002 arrives.
void CHorseCollectionWnd::OnSelect() {
  const int row = m_pList->GetCurSel();
  const u32 data = row >= 0 ? m_pList->GetItemData(row) : 0;
  if (row >= 0 && data != 0xFFFFFFFFu && int(data) > 0) CallMountScript(StrFormat("BKW_Horse_Fun?1=23&2=%d", int(data)));
}

// An item cell under the mouse comes first. Over the animation area the text comes from the
// client's own mount table for the selected row, so it does not wait for the server's details.
std::string CHorseCollectionWnd::TipAt(int x, int y) {
  for (int k = 0; k < m_cells.GetCellsAdded() && k < 5; ++k) {
    if (!m_detail.items[k] || !m_cells.GetCell(k)->PtInWindow(x, y)) continue;
    const char* text = m_cells.GetTipTextByGuid(m_detail.items[k], 0);
    return text ? text : "";
  }
  const int row = m_pList->GetCurSel();
  const u32 data = row >= 0 ? m_pList->GetItemData(row) : 0;
  if (row < 0 || data == 0xFFFFFFFFu || int(data) <= 0 || !IsMountItem(int(data)) || !m_pAnimArea->PtInWindow(x, y))
    return "";
  IDataCenter* dc = DataCenter();
  auto* def = dc ? static_cast<const SMountDef*>(dc->GetMountDef(int(data))) : nullptr;
  return def ? FieldText(def->desc) : "";
}

BOOL CHorseCollectionWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowSideToolTip(this, TipAt(pt.x, pt.y), pt.x, pt.y);
  return CTabPageWnd::OnMouseMove(flags, keys, pt);
}

BOOL CHorseCollectionWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (!IsVisible()) return -1;
  return CTabPageWnd::OnKeyDown(key, flags);
}

void CHorseCollectionWnd::OnPaint(ICanvas* canvas) {
  CTabPageWnd::OnPaint(canvas);
  IResourceFactory* resources = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!IsVisible() || !resources || !canvas) return;
  // The model is anchored to the stamp's rectangle, read at each paint so that it follows the
  // window: a stamp at 300, 100 puts it at 355, 279.
  RECT r = RectOf(m_pStamp);
  POINT at = {r.left + 55, r.top + 179};
  resources->RenderPetModel(canvas, &at, 0, 5);
}
