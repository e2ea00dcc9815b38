/*
 * Lets the player compose a star ring from the items in the compose cells, and shows in a grid
 * which rings have been composed and by whom. Showing the window binds it to the work skill's
 * container, registers its listeners and asks the server for the composers; hiding undoes the
 * binding. The reply fills m_composers and the grid icons, which the tips then read. Changes to
 * the package recompute the quality rates. The composed event starts the animations, and the first
 * one to stop ends them all.
 */
#include "pets/EudemonStarRingComposeWnd.h"

#include <cstdint>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "metasoul/EudemonHelpers.h"
#include "platform/orlith/XButton.h"

namespace {

const char kBlank[] = "Eudemon\\Blank.bmp";
// Label ids by quality index; UpdateRates writes sums[q] to the label found under entry q.
const int kRateChildren[CEudemonStarRingComposeWnd::QUALITIES] = {12, 14, 16, 18, 20};
constexpr int kListenKind = 3, kContainerKind = 7;
constexpr int kTraitNoDrag = 256;
constexpr u16 kComposersRequest = 6;
constexpr size_t kNameSize = 32, kSecondSize = 16;
constexpr size_t kTipMax = 1023;

// Null when the game data, the client helper or the work skill is missing; Bind then does nothing.
IItemContainer* ComposeContainer() {
  if (!GameData() || !ClientHelper()) return nullptr;
  IWorkSkill* skill = GetWorkSkill(CEudemonStarRingComposeWnd::kWorkSkill);
  return skill ? skill->CreateContainer() : nullptr;
}

IItemContainer* Bag() {
  auto* bags = static_cast<IDataService*>(GetDataObject(GameData(), DATA_BAGS));
  return bags ? bags->GetPackage() : nullptr;
}

}  // namespace

// What the registry still holds of a window destroyed while shown is undone with the
// window's registrations; the containers keep no part of it.
CEudemonStarRingComposeWnd::~CEudemonStarRingComposeWnd() { m_blank.Release(); }

// A true result means the element was dealt with here, with success in ok; false leaves it to the
// ordinary creation. The first ItemViewBox becomes the ring grid, the second the compose cells,
// and m_nGridGroups keeps count, so their order in the layout matters.
bool CEudemonStarRingComposeWnd::MakeOwnChild(COrlithHelper* helper, IResObject* sub, int, bool* ok, XWindow** made) {
  if (IsLayoutType(sub, "ItemViewBox") && m_nGridGroups < 2) {
    const bool grid = m_nGridGroups++ == 0;
    const SCellGrid cells = grid ? SCellGrid{GRID_CELLS, GRID_CELLS, 5, 8, 52, 150, FIRST_GRID_ID}
                                 : SCellGrid{COMPOSE_CELLS, COMPOSE_CELLS, 6, 6, 342, 120, FIRST_COMPOSE_ID};
    *ok = MakeCellGrid(helper, this, sub, grid ? static_cast<CViewBoxMgr*>(&m_grid) : &m_composeCells, cells);
    *made = *ok ? NotMade() : nullptr;
    return true;
  }
  if (!IsLayoutType(sub, "AnimateX")) return false;
  const char* src = sub->GetPropertyString("src");
  const SAniSegment segment = {0, 14, 2};
  // One AnimateX element yields an animation for each compose cell, and m_animations keeps them by
  // cell index.
  for (int k = 0; k < COMPOSE_CELLS; ++k) {
    auto* ani = new WndCAnimateX();
    if (!ani->Create(helper, this, sub, FIRST_COMPOSE_ID + k)) {
      // An animation that could not be created is released here and reported as a failure, with no
      // window handed back.
      ani->Release();
      *ok = false;
      *made = nullptr;
      return true;
    }
    // Steps of 42 to the right, with a new row after six: k = 3 lands at 446,132.
    ani->MoveWindow(320 + (k % 6) * 42, 132 + (k / 6) * 42);
    ani->Open(src ? src : "");
    ani->SetSegments(&segment, 1);
    ani->SelectSegment(0);
    ani->SetVisible(FALSE);
    // Any one animation coming to its end stops the whole group.
    ani->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { StopAnimations(); });
    m_animations[k] = ani;
  }
  *ok = true;
  *made = NotMade();
  return true;
}

int CEudemonStarRingComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [this, helper](IResObject* sub, int index, bool* ok) -> XWindow* {
    XWindow* made = nullptr;
    return MakeOwnChild(helper, sub, index, ok, &made) ? made : nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // The grid is bound to no container: its cells are the table's 25.
  m_grid.SetCellCount(GRID_CELLS);
  m_grid.UpdateCellVisibility();
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* compose = Require<XButton>(CHILD_COMPOSE);
  for (int q = 0; q < QUALITIES; ++q) m_rates[q] = Require<XWindow>(kRateChildren[q]);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  compose->m_sigClick.connect(this, [this] { OnCompose(); });
  // The grid reports mouse moves through this hook; OnMouseMove covers those that reach the window
  // itself. Both end in ShowGridTip.
  m_grid.m_onMove = [this](int x, int y) { ShowGridTip(x, y); };
  // OnAction and ShowGridTip translate between rings and cells with this table, so it is loaded
  // before show events are enabled.
  m_table.Load(m_registrations);
  SetWndTraits(kTraitNoDrag, 1);
  m_blank.Load(kBlank);
  EnableShowEvents();
  return 1;
}

int CEudemonStarRingComposeWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      const int* listed = reinterpret_cast<const int*>(intptr_t(p1));
      // p1 is the address of p2 cell indexes; with a zero address nothing is refreshed.
      for (int i = 0; listed && i < p2; ++i) m_composeCells.RefreshCells(listed[i]);
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        HideOtherEudemonWnds(WND_EUDEMON_STARRING_COMPOSE);
        Bind(true);
        UpdateRates();
      } else {
        Bind(false);
      }
      break;
    case EVENT_COMPOSED:
      PlayAnimations();
      break;
    default:
      break;
  }
  return 1;
}

// Runs the hide steps itself before the window is hidden, so the container is unbound on this way
// out too.
void CEudemonStarRingComposeWnd::OnEscape() {
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  HideSelf();
}

// The two halves mirror each other: what showing attaches, pairs and registers, hiding takes back
// with the same message ids, kinds and sources. A line added to one half needs its counterpart in
// the other.
void CEudemonStarRingComposeWnd::Bind(bool show) {
  IItemContainer* container = ComposeContainer();
  if (!container) return;
  IItemContainer* bag = Bag();
  if (show) {
    container->BeginUse();
    container->AttachWindow(WND_EUDEMON_STARRING_COMPOSE);
    m_composeCells.SetContainer(container);
    m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container, "CEudemonStarRingComposeWnd");
    if (bag) {
      // The pairing is set in both directions, and hiding clears both.
      bag->SetPairedContainer(container);
      container->SetPairedContainer(bag);
    }
    m_registrations.AddActionListener(this, PZUV_EUDEMONSKILL, kListenKind, GameData(),
                                      "CEudemonStarRingComposeWnd::ShowWnd");
    // Every ring starts out blank; OnAction removes the blank picture only from rings the reply
    // names.
    for (int i = 0; i < GRID_CELLS; ++i) m_blank.ApplyTo(m_grid.GetCell(i));
    if (g_pGameHost && g_pGameHost->m_pNetwork) {
      u8 buffer[256];
      CDataArchive archive(buffer, sizeof buffer);
      archive.WriteValue(SMsgHeader(PZUV_EUDEMONSKILL));
      // The same 16-bit value is written twice after the header, and the request carries nothing
      // more.
      archive.WriteValue(kComposersRequest);
      archive.WriteValue(kComposersRequest);
      SendArchive(archive);
    }
    return;
  }
  container->EndUse();
  container->DetachWindow(WND_EUDEMON_STARRING_COMPOSE);
  m_composeCells.SetContainer(nullptr);
  m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container);
  if (bag) bag->SetPairedContainer(nullptr);
  container->SetPairedContainer(nullptr);
  m_registrations.UnregisterActionListener(this, PZUV_EUDEMONSKILL, kListenKind, GameData());
}

void CEudemonStarRingComposeWnd::OnUpdate(IUpdateEvent* e) {
  // A change to the package may change what lies in the compose cells, so the rates are worked out
  // again.
  if (e && e->GetMsgId() == PZUV_PACKAGEUPDATE) UpdateRates();
}

void CEudemonStarRingComposeWnd::OnAction(IAction* action) {
  // Only messages whose source is the game data, the one registered in Bind, are read.
  if (!action || !GameData() || action->GetSource() != GameData()) return;
  int size = 0;
  const void* data = action->GetData(&size);
  if (!data || size <= 0) return;
  CDataArchive reader(const_cast<void*>(data), size);
  u16 subType = 0;
  // Other sub types of the same message end here and leave the known composers untouched.
  if (!reader.ReadValue(&subType) || subType != kComposersList) return;
  // Cleared before the count is checked, so an empty or refused list also removes the earlier
  // composers and their tips.
  m_composers.clear();
  u16 count = 0;
  IVaskel* vaskel = Manager();
  if (!reader.ReadValue(&count) || count == 0 || count >= GRID_CELLS || !vaskel ||
      !vaskel->IsWndVisible(WND_EUDEMON_STARRING_COMPOSE))
    return;
  for (int i = 0; i < count; ++i) {
    u8 record[kRecordSize];
    // A short record ends the list: what the reply holds is read, no more.
    if (!reader.Read(record, kRecordSize)) break;
    SStarRingComposer composer;
    memcpy(&composer.ringId, record, sizeof composer.ringId);
    // A record is the ring id in bytes 0 to 3, the name from byte 4 and the second text from byte
    // 36, up to byte 52.
    composer.name = FieldText(record + 4, kNameSize);
    composer.second = FieldText(record + 4 + kNameSize, kSecondSize);
    // An incomplete entry is skipped and the loop goes on with the next record.
    if (composer.ringId == 0 || composer.name.empty() || composer.second.empty()) continue;
    const u32 cell = m_table.GetCellOfRing(int(composer.ringId));
    if (cell == CStarRingConfig::kNone || cell >= u32(GRID_CELLS)) continue;
    CViewBoxButtonBase* button = m_grid.GetCell(int(cell));
    if (!button) continue;
    // Stored only once the ring has a cell in the grid, so each entry in the map has a place where
    // its tip can appear.
    m_composers[composer.ringId] = composer;
    m_blank.ClearFrom(button);
    button->SetAllBitmaps(GetItemIcon(int(composer.ringId)));
    button->SetVisible(TRUE);
  }
}

BOOL CEudemonStarRingComposeWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowGridTip(pt.x, pt.y);
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

void CEudemonStarRingComposeWnd::ShowGridTip(int x, int y) {
  for (int i = 0; i < GRID_CELLS; ++i) {
    CViewBoxButtonBase* cell = m_grid.GetCell(i);
    const int ring = int(m_table.GetRingOfCell(i));
    // Cells without a ring in the table are passed over, as are those not under the point.
    if (!cell || !cell->PtInWindow(x, y) || ring <= 0) continue;
    auto it = m_composers.find(u32(ring));
    // No composer is known for this ring, so it gets no tip at all, not even the plain item text.
    if (it == m_composers.end()) return;
    std::string text = m_grid.GetTipTextByGuid(ring, ~u64(0));
    text += " \r\n";
    text += "[:000,255,000,c]";
    // The sentence names the second text before the name, the reverse of their order in the
    // record.
    text += StrFormatCut(kTipMax, "本星环由\"%s\"的\"%s\"首次合成出现在澜垣大陆", it->second.second.c_str(),
                         it->second.name.c_str());
    text += " \r\n";
    ShowSideToolTip(this, text, x, y);
    return;
  }
}

// Adds up the quality rates of the items in the compose cells and writes one percentage per
// quality. If the quality table is missing, the labels keep their last text.
void CEudemonStarRingComposeWnd::UpdateRates() {
  IDataCenter* dc = DataCenter();
  ISkillQualityTable* table = dc ? dc->GetSkillQualityTable() : nullptr;
  if (!table) return;
  m_composeCells.RefreshCells(-1);
  // Rates come from the table: four cells' sum may pass the int range.
  int64_t sums[QUALITIES] = {};
  bool full = true;
  IItemContainer* container = m_composeCells.GetContainer();
  for (int c = 0; c < COMPOSE_CELLS; ++c) {
    IViewBoxItem* item = container && c < container->GetCellCount() ? container->GetItem(c) : nullptr;
    if (!item) {
      // One empty cell is enough to set every label to 0.0%. An item without a table record adds
      // nothing but still counts as filling its cell.
      full = false;
      continue;
    }
    const void* record = table->GetItemRecord(int(item->GetTypeId()));
    if (!record) continue;
    i32 row = 0;
    // The first four bytes of an item's record are its row in the rate table; qualities are
    // numbered from 1 there, hence q + 1.
    memcpy(&row, record, sizeof row);
    for (int q = 0; q < QUALITIES; ++q) sums[q] += table->GetQualityRate(row, q + 1);
  }
  if (!full) {
    for (XWindow* label : m_rates) label->SetWindowTextA("0.0%");
    return;
  }
  int64_t most = 0;
  int atMost = 0, above = 0;
  for (int64_t s : sums)
    if (s > most) most = s;
  for (int64_t s : sums) {
    if (s == most) ++atMost;
    if (s > 0) ++above;
  }
  for (int q = 0; q < QUALITIES; ++q) {
    // The sums are in hundredths of a percent: 2500 becomes 25.0.
    const double plain = double(sums[q]) / 100.0;
    double shown = plain;
    // With a single highest rate, each other rate above zero gains 1.5 and the highest gives up
    // the same amount in total. Sums of 7000, 2000, 1000, 0 and 0 show 67.0, 21.5, 11.5, 0.0 and
    // 0.0, still 100 together. When the highest is shared, or all are zero, the plain values are
    // shown.
    if (atMost == 1) {
      if (sums[q] == most && sums[q] > 0)
        shown = plain - 1.5 * (above - 1);
      else if (sums[q] > 0 && sums[q] < most)
        shown = plain + 1.5;
    }
    m_rates[q]->SetWindowTextA(StrFormatCut(127, "%.1f%%", shown).c_str());
  }
}

// Works only near the NPC. The request is a record of 44 zero bytes and names no items.
void CEudemonStarRingComposeWnd::OnCompose() {
  if (!IsNearEudemonNpc()) return;
  IWorkSkill* skill = GetWorkSkill(kWorkSkill);
  const u8 record[44] = {};
  if (skill) skill->Request(record, int(sizeof record));
}

void CEudemonStarRingComposeWnd::PlayAnimations() {
  for (WndCAnimateX* ani : m_animations) {
    if (!ani) continue;
    // The segment is selected anew before each run, and the animations are made visible again
    // because StopAnimations hides them.
    ani->SelectSegment(0);
    ani->SetVisible(TRUE);
    ani->Play();
  }
}

void CEudemonStarRingComposeWnd::StopAnimations() {
  // Each animation's stop callback leads back here, so Stop in the loop can call this method
  // again. The flag makes the nested call return at once.
  if (m_bStopping) return;
  m_bStopping = true;
  for (WndCAnimateX* ani : m_animations) {
    if (!ani) continue;
    ani->Stop();
    ani->SetVisible(FALSE);
  }
  m_bStopping = false;
}
