/*
 * Shows the player's eudemon as labelled rows, item cells and effects, and answers the mouse with
 * tips. Create collects the layout's children; after that, show notices, cell changes and actor
 * updates lead to Refresh, which gives the cells their container, has RecalcAttributes sum the
 * pieces into m_totals, adds the level's defence and writes the rows. m_totals and m_nLowest carry
 * the result on to TipAt and to the effect that follows the full-set animation. Rows and hot area
 * are used without a null test, so Refresh and TipAt need a Create that returned 1.
 */
#include "metasoul/EudemonViewWnd.h"

#include <climits>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ControlHandler.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XDesktop.h"

namespace {

const char* const kRowLabels[CEudemonViewWnd::ROWS] = {
    "守护神等级：", "附身星君：", "守护神默契值：", "下一级所需默契值：", "可用默契值：",
    "物理攻击：",   "法术攻击：", "受物理伤害降低：", "受法术伤害降低：", "生命值：",
    "物理防御：",   "火防：",     "冰防：",           "电防：",           "暗防："};
CEudemonViewParts::QualityFiles kQualityFiles = {"",
                                                 "Eudemon\\362.mfp",
                                                 "Eudemon\\363.mfp",
                                                 "Eudemon\\360.mfp",
                                                 "Eudemon\\359.mfp",
                                                 "Eudemon\\361.mfp"};
// Ids under which the level's single defence value is added to the totals, once for each id.
const int kDefenceIds[] = {24, 20, 21, 22, 23};

constexpr size_t kRowMax = 1023;
constexpr size_t kStarLordBytes = 4;  // the first two characters of the star ring's name
// Totals 0 to 9 go to rows 5 to 14, so the two numbers together must not exceed ROWS.
constexpr int kFirstTotalRow = 5, kShownTotals = 10;

}  // namespace

// The show event goes first, made or not; what else is still registered goes with the holder.
CEudemonViewWnd::~CEudemonViewWnd() {
  m_registrations.DisableShowEvent(WND_EUDEMON_VIEW);
  m_blank.Release();
}

int CEudemonViewWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The hot area gets a window of its own unless the layout makes it a view box or an animation;
  // in that case it goes to MakeEudemonViewCell like the other children.
  auto own = [this, helper](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (index == CHILD_HOT_AREA && sub && !IsLayoutType(sub, "ItemViewBox") && !IsLayoutType(sub, "AnimateX")) {
      // The desktop hands a move over the hot area to the area: it tells the window,
      // whose tips decide what the point shows.
      auto* area = new CPointerHandlers<XWindow>();
      AttachControl(helper, area, this, sub, index);
      area->m_pMouseMove = MakeHandler([this](XWindow*, u32, u32, void* at) {
        const POINT* pt = static_cast<const POINT*>(at);
        if (pt) ShowTipAt(pt->x, pt->y);
      });
      return area;
    }
    return MakeEudemonViewCell(helper, this, sub, index, &m_cells, ok, NotMade());
  };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XWindow* background = Require<XWindow>(CHILD_BACKGROUND);
  for (int r = 0; r < ROWS; ++r) m_rows[r] = Require<XWindow>(CHILD_FIRST_ROW + r);
  auto* full = Require<WndCAnimateX>(CHILD_FULL_EFFECT);
  WndCAnimateX* cellEffects[EUDEMON_SKILL_CELLS];
  for (int i = 0; i < EUDEMON_SKILL_CELLS; ++i) cellEffects[i] = Require<WndCAnimateX>(CHILD_FIRST_CELL_EFFECT + i);
  // This id is counted from the end of the layout: with 60 children it is 51, so adding or
  // removing a child moves it.
  auto* quality = Require<WndCAnimateX>(res->GetSubObjCount() - 9);
  m_pHotArea = Require<XWindow>(CHILD_HOT_AREA);
  // The cells are not among the children the window needs: each is looked up where it
  // is drawn or hit, so a layout with fewer still makes the window.
  if (!RequiredFound()) return 0;
  // The callback reads m_nLowest when the full-set animation stops, so the quality effect follows
  // the latest reading, not the one that started the animation.
  m_parts.Setup(background, m_cells.GetCell(PORTRAIT_CELL), cellEffects, quality, full,
                [this] { OnFullEffectStopped(); });
  m_cells.m_onMove = [this](int x, int y) { ShowTipAt(x, y); };
  m_blank.Load("Eudemon\\Blank.bmp");
  MoveWindow(0, 48);
  EnableShowEvents();
  return 1;
}

int CEudemonViewWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      // p1 carries the address of p2 cell indices. With a null list no single cell is refreshed
      // here, but the page is still read anew.
      const int* listed = reinterpret_cast<const int*>(intptr_t(p1));
      for (int i = 0; listed && i < p2; ++i) m_cells.RefreshCells(listed[i]);
      // The flag covers just this Refresh. RecalcAttributes hands animate && m_bContainerChanged
      // to ShowSet, so a plain show, although animated, passes false there.
      m_bContainerChanged = true;
      Refresh(GameData(), true);
      m_bContainerChanged = false;
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_EUDEMON_RESEARCH, EVENT_REFRESH, 0, 0);
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        RegActorUpdate(GameData());
        Refresh(GameData(), true);
      } else {
        m_cells.DetachWindow(WND_EUDEMON_VIEW);
        m_cells.SetContainer(nullptr);
        UnregActorUpdate();
        m_bContainerChanged = false;
        m_parts.StopEffects();
      }
      break;
    case EVENT_REFRESH:
      if (IsVisible()) Refresh(GameData(), false);
      break;
    default:
      break;
  }
  return 1;
}

void CEudemonViewWnd::OnUpdate(IUpdateEvent* e) {
  if (e && e->GetMsgId() == PZUV_ACTORUPDATE)
    Refresh(static_cast<IGameData*>(const_cast<void*>(e->GetSource())), false);
}

void CEudemonViewWnd::RegActorUpdate(IGameData* source) { m_actor.Register(&m_registrations, this, source); }

void CEudemonViewWnd::UnregActorUpdate() { m_actor.Unregister(&m_registrations, this); }

// row indexes both the labels and the row windows, so it must lie between 0 and ROWS - 1.
void CEudemonViewWnd::ShowRowText(int row, const char* text) {
  m_rows[row]->SetWindowTextA(StrFormatCut(kRowMax, "%s%s", kRowLabels[row], text).c_str());
}

void CEudemonViewWnd::ShowRow(int row, int value) {
  m_rows[row]->SetWindowTextA(StrFormatCut(kRowMax, "%s%d", kRowLabels[row], value).c_str());
}

// A null source or a hidden page changes nothing. The order of the rest matters: the cells get
// their container before RecalcAttributes reads their items, and the level's defence is added
// after it because it resets the totals.
void CEudemonViewWnd::Refresh(IGameData* source, bool animate) {
  if (!source || !IsVisible()) return;
  const int level = source->GetAttr(ATTR_EUDEMON_LEVEL), tacit = source->GetAttr(ATTR_EUDEMON_TACIT);
  if (level < 1) {
    ShowNoEudemon();
    return;
  }
  const int open = EudemonOpenCells(level);
  IDataService* service = EudemonService(DATA_EUDEMON_EQUIP);
  if (!service) return;
  if (IItemContainer* container = service->GetPackage()) {
    m_cells.SetContainer(container);
    m_cells.AttachWindow(WND_EUDEMON_VIEW);
  }
  // Cells below open show their items and the rest take the blank picture. With open at 3, cells 0
  // to 2 are refreshed, and 1 and 2 drop the blank first.
  for (int i = 0; i < EUDEMON_PIECES; ++i) {
    if (i < open) {
      if (i >= 1) m_blank.ClearFrom(m_cells.GetCell(i));
      m_cells.RefreshCells(i);
      m_cells.UpdateCellVisibility();
    } else {
      m_blank.ApplyTo(m_cells.GetCell(i));
    }
  }
  RecalcAttributes(animate);
  ShowRow(0, level);
  ShowRow(2, tacit);
  IEudemonTable* table = EudemonTable();
  if (!table) return;
  if (const SEudemonLevelDef* found = table->GetLevelDef(level)) {
    // The copy holds this level's values whatever the second lookup does with the storage behind
    // found.
    const SEudemonLevelDef def = *found;
    // The top int has no level after it.
    const SEudemonLevelDef* next = level < INT_MAX ? table->GetLevelDef(level + 1) : nullptr;
    // What is left of the tacit value after this level's share: 500 held against 300 gives 200.
    // Widening before the minus keeps the lowest int from overflowing when negated.
    ShowRow(4, AddClamped(tacit, -int64_t(def.tacit)));
    ShowRow(3, next ? next->tacit : 0);
    for (int id : kDefenceIds) m_totals.Add(id, def.defence);
  } else {
    ShowRow(4, 0);
    ShowRow(3, 0);
  }
  for (int k = 0; k < kShownTotals; ++k) ShowRow(kFirstTotalRow + k, m_totals.At(k));
}

// Rebuilds m_totals and m_nLowest from the items in the cells. Without a table the totals stay as
// Reset left them and m_nLowest keeps its former value.
void CEudemonViewWnd::RecalcAttributes(bool animate) {
  m_totals.Reset();
  if (animate) m_parts.StopEffects();
  IEudemonTable* table = EudemonTable();
  if (!table) return;
  SEudemonPiece pieces[EUDEMON_PIECES];
  for (int i = 0; i < EUDEMON_PIECES; ++i) {
    IViewBoxItem* item = m_cells.GetCellItem(i);
    if (!item) continue;
    const u64 id = item->GetObjectId();
    // The entry's index is the cell's index, and the 64-bit object id is passed low half first.
    pieces[i] = {true, u32(item->GetTypeId()), FindObject(u32(id), u32(id >> 32))};
  }
  const SEudemonSetReading set = ReadEudemonSet(pieces, table, [this](int attr, int value) { m_totals.Add(attr, value); });
  // Stored before ShowSet runs, since the stop callback and the tips read the member and not the
  // local set.
  m_nLowest = set.lowestQuality;
  if (animate)
    for (int cell = 1; cell <= EUDEMON_SKILL_CELLS; ++cell)
      if (set.glowingCells & (1 << cell)) m_parts.PlayCellEffect(cell);
  // No ring leaves the bare label on the row, a ring that was read adds its shortened name, and a
  // ring that was not read leaves the former text standing.
  if (!set.ringPresent) {
    ShowRowText(1, "");
  } else if (set.ringRead) {
    std::string name = StrFormatCut(255, "%s", set.ringName.c_str());
    name.resize(GbkPrefixLength(name, kStarLordBytes));
    ShowRowText(1, name.c_str());
  }
  // A stopped reading has already updated the lowest quality and the row, but ShowSet is not
  // called for it.
  if (set.stopped) return;
  m_parts.ShowSet(this, set, kQualityFiles, animate && m_bContainerChanged);
}

void CEudemonViewWnd::OnFullEffectStopped() { m_parts.PlayQualityEffect(this, m_nLowest, kQualityFiles); }

void CEudemonViewWnd::ShowNoEudemon() {
  m_parts.SetBackground("Eudemon\\bg3.bmp");
  ShowRowText(0, "你未拥有守护神");
  // Written directly so that the label goes too; ShowRowText with an empty string would keep it.
  m_rows[1]->SetWindowTextA("");
  for (int r = 2; r < ROWS; ++r) ShowRow(r, 0);
  // CELLS counts the portrait cell as well, so it is hidden together with the ring and the skills.
  for (int i = 0; i < CELLS; ++i)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) cell->SetVisible(FALSE);
}

BOOL CEudemonViewWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowTipAt(pt.x, pt.y);
  return CTabPageWnd::OnMouseMove(flags, keys, pt);
}

void CEudemonViewWnd::ShowTipAt(int x, int y) { ShowSideToolTip(this, TipAt(x, y), x, y); }

// The first cell from 0 upward that holds the point wins, and the hot area counts only when no
// cell does. Occupied ring and skill cells give no text here; the portrait describes the skill
// bound to the worn ring.
std::string CEudemonViewWnd::TipAt(int x, int y) {
  XDesktop* desktop = GetDesktop();
  IItemContainer* container = EudemonContainer(DATA_EUDEMON_EQUIP);
  if (!desktop || !desktop->GetSysToolTip() || !container) return "";
  int hit = -1;
  for (int i = 0; i < CELLS && hit < 0; ++i) {
    CViewBoxButtonBase* cell = m_cells.GetCell(i);
    if (cell && cell->PtInWindow(x, y)) hit = i;
  }
  const int level = PlayerAttr(GameData(), ATTR_EUDEMON_LEVEL);
  if (level < 1) return "";
  IViewBoxItem* ring = container->GetItem(EUDEMON_RING_CELL);
  if (hit < 0) return m_pHotArea->PtInWindow(x, y) ? EudemonCriticalTip(m_totals) : "";
  if (hit == EUDEMON_RING_CELL) return ring ? "" : "可以为守护神装备各种星环";
  if (hit == PORTRAIT_CELL) {
    if (!ring) return "装备星环后获得星环附带的本命技能";
    IEudemonTable* table = EudemonTable();
    // A lowest quality below 1 yields no definition, hence no object and no tip.
    const SStarRingDef* def = table && m_nLowest >= 1 ? table->GetStarRingDef(ring->GetTypeId()) : nullptr;
    const u64 id = ring->GetObjectId();
    IGameObject* object = def ? FindObject(u32(id), u32(id >> 32)) : nullptr;
    if (!object) return "";
    bool filled = true;
    // One empty skill cell is enough to make filled false.
    for (int i = 1; i <= EUDEMON_SKILL_CELLS; ++i) filled = filled && container->GetItem(i);
    const char* name = object->GetItemName();
    return EudemonBoundSkillTip(m_nLowest, *def, name ? name : "", filled);
  }
  return container->GetItem(hit) ? "" : EudemonEmptySkillTip(hit, level);
}
