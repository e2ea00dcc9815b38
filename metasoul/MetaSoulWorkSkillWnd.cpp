/*
 * Gives the metasoul work-skill windows their common frame. A derived Create calls CreateCells,
 * requires its own children, then ends with FinishCreate. Afterwards OnEvent passes the host's
 * events to the virtual hooks, and a derived OnShown calls UseContainer to bind or release the
 * cells.
 */
#include "metasoul/MetaSoulWorkSkillWnd.h"

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ItemBoxViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "metasoul/MetasoulData.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kMsgBoxCloseTagged = 13;
const SAniSegment kEffectSegment = {0, 11, 2};  // played once

}  // namespace

CMetaSoulWorkSkillWnd::CMetaSoulWorkSkillWnd() = default;

CMetaSoulWorkSkillWnd::~CMetaSoulWorkSkillWnd() {
  // Dropped here so that a stop during the rest of the teardown no longer runs the handler.
  if (m_pEffect) m_pEffect->m_pStopCallback.reset();
}

bool CMetaSoulWorkSkillWnd::CreateCells(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                        bool skipNullChildren) {
  m_pCells = std::make_unique<CItemBoxViewBoxMgr>();
  // Called for the layout's children. Only a cell whose Create succeeded joins the manager, and a
  // failure is reported through ok; for the animation just the file names are taken, an absent one
  // becoming empty text.
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!sub && skipNullChildren) return NotMade();
    if (IsLayoutType(sub, "AnimateX")) {
      for (int i = 0; i < kEffects; ++i) {
        const char* file = sub->GetPropertyString(("src" + std::to_string(i)).c_str());
        m_effectFiles[i] = file ? file : "";
      }
      return nullptr;
    }
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    auto* cell = new CViewBoxButton();
    *ok = cell->Create(helper, this, sub, index) != 0;
    if (*ok) m_pCells->AddCell(cell);
    return cell;
  };
  return res && CreateWithChildren(helper, parent, res, wndId, own);
}

int CMetaSoulWorkSkillWnd::FinishCreate(std::initializer_list<XButton*> closes, int cellCount, WndCAnimateX* effect) {
  for (XButton* close : closes) close->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pCells->SetCellCount(cellCount);
  m_pCells->UpdateCellVisibility();
  if (effect) BindEffect(effect);
  // Comes last, since the show handlers use the cells and controls set up before it.
  EnableShowEvents();
  return 1;
}

int CMetaSoulWorkSkillWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS:
      RefreshListedCells(m_pCells.get(), p1, p2);
      break;
    case EVENT_COSTS:
      OnCosts(p1, p2);
      break;
    case EVENT_REQUEST:
      OnRequest();
      break;
    case EVENT_EFFECT:
      PlayEffect(p1);
      break;
    case EVENT_SHOW_NOTICE:
      OnShown(p1 == 1);
      break;
    default:
      break;
  }
  return 0;
}

void CMetaSoulWorkSkillWnd::BindEffect(WndCAnimateX* effect) {
  m_pEffect = effect;
  // The handler holds the bare pointer of the very control that stores it, so it needs nothing
  // from this window.
  effect->m_pStopCallback = MakeHandler([effect](XWindow*, u32, u32, void*) {
    effect->Stop();
    effect->SetVisible(FALSE);
  });
  effect->SetVisible(FALSE);
  effect->SelectSegment(0);
}

void CMetaSoulWorkSkillWnd::PlayEffect(int index) {
  // Also covers a window whose layout bound no effect.
  if (!m_pEffect || index < 0 || index >= kEffects) return;
  m_pEffect->Open(m_effectFiles[index].c_str());
  m_pEffect->SetSegments(&kEffectSegment, 1);
  m_pEffect->SelectSegment(0);
  m_pEffect->SetVisible(TRUE);
  m_pEffect->Play();
}

IItemContainer* CMetaSoulWorkSkillWnd::Container() {
  return ClientHelper() ? WorkSkillContainer(GetWorkSkillId()) : nullptr;
}

// False means there was no container and nothing was touched, so callers stop there. Pass false
// for clearCellsOnHide to keep the pictures.
bool CMetaSoulWorkSkillWnd::UseContainer(bool shown, bool clearCellsOnHide) {
  IItemContainer* container = Container();
  if (!container) return false;
  UseCraftContainer(container, GetID(), m_pCells.get(), shown);
  if (shown || !clearCellsOnHide) return true;
  // Runs over the cells added, not those showing, so hidden cells are cleared too.
  for (int k = 0; k < m_pCells->GetCellsAdded(); ++k) {
    CViewBoxButtonBase* cell = m_pCells->GetCell(k);
    cell->ClearBitmaps();
    cell->SetCountText("");
  }
  return true;
}

void CMetaSoulWorkSkillWnd::WithdrawTagged(int tag) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_MSGBOX, kMsgBoxCloseTagged, tag, 0);
}
