/*
 * Composes books through a work skill and keeps the six displayed chances in step with the
 * container. Showing the window binds the container to the cells, pairs it with the main bag and
 * registers for package updates; hiding undoes all of this. While it is registered, a package
 * update recomputes the chances from the books in the cells. Binding comes before the first
 * computation on show. The compose button only forwards a request, with no check of the cells
 * here.
 */
#include "pets/workskill/OccpPetBookComposeWnd.h"

#include <cstdint>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kKindContainer = 7;
const char kTag[] = "COccpPetBookComposeWnd";

}  // namespace

COccpPetBookComposeWnd::~COccpPetBookComposeWnd() {
  // Nothing of the host keeps a link to this window's cells once it goes.
  if (m_pBound) m_cells.SetContainer(nullptr);
}

int COccpPetBookComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // One layout entry serves as the pattern for all five cells, which differ only in index and
  // position.
  bool cellsMade = false;
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    if (cellsMade) return NotMade();  // only the first one is made
    for (int i = 0; i < kCells; ++i) {
      auto* cell = new CViewBoxButton();
      if (!cell->Create(helper, this, sub, i)) {
        cell->Release();
        *ok = false;
        return this;
      }
      // With five cells, i / 5 stays 0, so they form one row at y 68. For a cell 40 wide, cell 2
      // lands at 280 + 2 * 48 = 376.
      cell->MoveWindow(280 + (i % 5) * (cell->GetWidth() + 8), 68 + (i / 5) * (cell->GetHeight() + 8));
      m_cells.AddCell(cell);
    }
    cellsMade = true;
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pCompose = Require<XButton>(CHILD_COMPOSE);
  for (int i = 0; i < kOutcomes; ++i) m_pRates[i] = Require<XWindow>(CHILD_RATE0 + 2 * i);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pCompose->m_sigClick.connect(this, [this] { OnCompose(); });
  SetWndTraits(256, TRUE);
  EnableShowEvents();
  return 1;
}

int COccpPetBookComposeWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_OCCPPETBOOKCOMPOSE_0: {
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      // A null p1 ends the loop before the first read.
      for (int i = 0; cells && i < p2; ++i) m_cells.RefreshCells(cells[i]);
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1) {
        OnShowChanged(1);
        ShowRates();
        m_pCompose->SetWindowTextA("魂技合成");
      } else {
        OnShowChanged(0);
        ClearRates();
      }
      break;
    case WE_OCCPPETBOOKCOMPOSE_100:
      m_pCompose->SetWindowTextA("不满意");
      break;
    case WE_OCCPPETBOOKCOMPOSE_101:
      m_pCompose->SetWindowTextA("魂技合成");
      break;
    default:
      break;
  }
  return 1;
}

void COccpPetBookComposeWnd::OnEscape() {
  // Runs the hide path directly, so the container is released and the rates cleared before the
  // window disappears.
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  SetVisible(FALSE);
}

void COccpPetBookComposeWnd::OnUpdate(IUpdateEvent* e) {
  if (e && e->GetMsgId() == PZUV_PACKAGEUPDATE) ShowRates();
}

IItemContainer* COccpPetBookComposeWnd::Container(IWorkSkill** skill) {
  IWorkSkill* found = GetWorkSkill(kWorkSkill);
  if (skill) *skill = found;
  return found ? found->CreateContainer() : nullptr;
}

void COccpPetBookComposeWnd::OnShowChanged(int shown) {
  if (!ClientHelper() || !GameData()) return;
  IItemContainer* container = Container();
  if (!container) return;
  IItemContainer* bag = GetMainBag();
  if (shown) {
    container->BeginUse();
    container->AttachWindow(WND_OCCP_PET_BOOK_COMPOSE);
    m_cells.SetContainer(container);
    m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kKindContainer, container, kTag);
    if (bag) {
      // The pairing is set on both sides, and the hide branch has to clear both so that neither
      // keeps pointing at the other.
      bag->SetPairedContainer(container);
      container->SetPairedContainer(bag);
    }
    m_pBound = container;
    return;
  }
  container->EndUse();
  container->DetachWindow(WND_OCCP_PET_BOOK_COMPOSE);
  m_cells.SetContainer(nullptr);
  // Message, kind and container are the same arguments as at registration, so that the matching
  // entry is the one removed.
  m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kKindContainer, container);
  if (bag) bag->SetPairedContainer(nullptr);
  container->SetPairedContainer(nullptr);
  m_pBound = nullptr;
}

int COccpPetBookComposeWnd::GetComposeId(int typeId) {
  // Control writes the id through the address passed as its last argument. Without the skill it
  // stays -1, which ShowRates takes as no compose record.
  i32 id = -1;
  if (IWorkSkill* skill = GetWorkSkill(kWorkSkill)) skill->Control(100, typeId, reinterpret_cast<intptr_t>(&id));
  return id;
}

void COccpPetBookComposeWnd::ShowRates() {
  IDataCenter* dc = DataCenter();
  if (!dc) return;
  m_cells.RefreshCells(-1);
  IItemContainer* container = Container();
  if (!container) return;
  const int n = container->GetCellCount();
  IViewBoxItem* last = n > 0 ? container->GetItem(n - 1) : nullptr;
  // The last cell is reserved for the special item: it selects the set of rates, and the loop
  // below stops before it, so it adds no rates itself.
  const bool special = last && last->GetTypeId() == kSpecialItem;
  int64_t sums[kOutcomes] = {};
  for (int i = 0; i < n - 1; ++i) {
    IViewBoxItem* item = container->GetItem(i);
    const int id = item ? GetComposeId(item->GetTypeId()) : -1;
    const auto* def = id != -1 ? static_cast<const SSoulBookComposeDef*>(dc->GetSoulBookComposeDef(id)) : nullptr;
    // One empty cell or unknown book resets all labels, so a partial sum is never shown.
    if (!def) return ClearRates();
    // Rates add up across the books in hundredths of a percent: four books of 625 give 2500, shown
    // as 25.00%.
    for (int j = 0; j < kOutcomes; ++j) sums[j] += special ? def->ratesWithSpecial[j] : def->rates[j];
  }
  for (int j = 0; j < kOutcomes; ++j)
    if (m_pRates[j]) m_pRates[j]->SetWindowTextA(StrFormatCut(31, "%.2f%%", double(sums[j]) / 100.0).c_str());
}

void COccpPetBookComposeWnd::ClearRates() {
  for (XWindow* label : m_pRates)
    if (label) label->SetWindowTextA("0.0%");
}

void COccpPetBookComposeWnd::OnCompose() {
  if (IWorkSkill* skill = GetWorkSkill(kWorkSkill)) skill->Request(nullptr, 0);
}
