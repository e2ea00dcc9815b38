/*
 * Shows the eudemon of another player from item ids the server sends. ShowPlayer records the
 * target, sends the request and shows the window; OnAction later takes the matching answer, keeps
 * its ids and the player's level, and redraws. Drawing goes from ShowTarget to RecalcAttributes,
 * which reads the set and leaves pictures and effects to the view parts. The kept ids and level
 * are shared state: only OnAction changes them after construction, and drawing and tooltips both
 * read them.
 */
#include "metasoul/EudemonViewOtherWnd.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ForwardingViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr int kReplyKind = 3;
// The target's 8-byte id comes first, then one 8-byte id for each piece; with eight pieces that
// makes 72 bytes.
constexpr int kReplySize = 8 + 8 * EUDEMON_PIECES;
// Qualities 3 and 4 the other way round from the info window's.
CEudemonViewParts::QualityFiles kQualityFiles = {"",
                                                 "Eudemon\\362.mfp",
                                                 "Eudemon\\363.mfp",
                                                 "Eudemon\\359.mfp",
                                                 "Eudemon\\360.mfp",
                                                 "Eudemon\\361.mfp"};

}  // namespace

// The array has no initializer of its own, and drawing or tooltips may look its ids up before the
// first answer arrives.
CEudemonViewWnd_Other::CEudemonViewWnd_Other() { std::fill(std::begin(m_items), std::end(m_items), kNone); }

// The kept answer's objects are the host's; the blank picture is the window's.
CEudemonViewWnd_Other::~CEudemonViewWnd_Other() {
  m_registrations.DisableShowEvent(WND_EUDEMON_VIEW_OTHER);
  // The message, kind and null filter repeat those of the registration in Create.
  m_registrations.UnregisterActionListener(this, PZUV_EUDEMONOTHER, kReplyKind, nullptr);
  m_blank.Release();
}

int CEudemonViewWnd_Other::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The cells are made while the children are created, so the portrait cell can already be fetched
  // from m_cells when the parts are set up below.
  auto own = [this, helper](IResObject* sub, int index, bool* ok) {
    return MakeEudemonViewCell(helper, this, sub, index, &m_cells, ok, NotMade());
  };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XWindow* background = Require<XWindow>(CHILD_BACKGROUND);
  auto* full = Require<WndCAnimateX>(CHILD_FULL_EFFECT);
  WndCAnimateX* cellEffects[EUDEMON_SKILL_CELLS];
  // The seven effects have consecutive child ids, 14 to 20; the quality effect follows at 21.
  for (int i = 0; i < EUDEMON_SKILL_CELLS; ++i) cellEffects[i] = Require<WndCAnimateX>(CHILD_FIRST_CELL_EFFECT + i);
  auto* quality = Require<WndCAnimateX>(CHILD_QUALITY);
  auto* close = Require<XButton>(CHILD_CLOSE);
  // The cells are not among the children the window needs: each is looked up where it
  // is drawn or hit, so a layout with fewer still makes the window.
  if (!RequiredFound()) return 0;
  // The full-set effect never plays here; it only ends as the info window's does.
  m_parts.Setup(background, m_cells.GetCell(PORTRAIT_CELL), cellEffects, quality, full,
                [this] { m_parts.PlayQualityEffect(this, m_nLowest, kQualityFiles); });
  m_blank.Load("Eudemon\\Blank.bmp");
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  EnableShowEvents();
  // With no message registry the window is still made, but it gets no answers.
  if (MsgRegistry())
    m_registrations.AddActionListener(this, PZUV_EUDEMONOTHER, kReplyKind, nullptr, "CEudemonViewWnd_Other::Create");
  return 1;
}

int CEudemonViewWnd_Other::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SHOW_PLAYER:
      ShowPlayer(reinterpret_cast<IGameObject*>(intptr_t(p1)));
      break;
    case EVENT_SHOW_PLAYER_ID:
      // A player who is not found gives null, and ShowPlayer then leaves the window unchanged.
      ShowPlayer(FindPlayerInSight(reinterpret_cast<const void*>(intptr_t(p1))));
      break;
    case EVENT_SHOW_NOTICE:
      // Only hiding needs work: the cells let go of their list and the effects stop, while the
      // kept ids and level stay.
      if (p1 == 1) break;
      m_cells.SetContainer(nullptr);
      m_parts.StopEffects();
      break;
    default:
      break;
  }
  return 1;
}

// Asked whether or not it is the player already shown.
void CEudemonViewWnd_Other::ShowPlayer(IGameObject* player) {
  if (!player) return;
  // The target is set before the request goes out, because OnAction compares each answer with it.
  m_target = player->GetGuid();
  SendRequest(m_target);
  ShowTarget(player);
  const char* name = player->GetName();
  SetWindowTextA(name ? name : "");
  OnEvent(EVENT_SHOW_NOTICE, 1, 0);
  SetVisible(TRUE);
}

void CEudemonViewWnd_Other::SendRequest(u64 id) {
  if (g_pGameHost && g_pGameHost->m_pNetwork) SendHeaderMsg(PZUV_EUDEMONOTHER, &id, sizeof id);
}

// Only the objects of another player's answer are given back; the kept ones stay the
// host's.
void CEudemonViewWnd_Other::OnAction(IAction* msg) {
  int size = 0;
  const void* data = msg ? msg->GetData(&size) : nullptr;
  // Only an answer of exactly the expected size is read, so the copy below fills the whole array
  // and no more.
  if (!data || size != kReplySize) return;
  u64 reply[1 + EUDEMON_PIECES];
  memcpy(reply, data, sizeof reply);
  // An answer can arrive after another player was chosen. It is dropped without touching what is
  // kept.
  if (reply[0] != m_target) {
    ReleaseItemObjects(reply + 1, EUDEMON_PIECES);
    return;
  }
  std::copy(reply + 1, reply + 1 + EUDEMON_PIECES, m_items);
  m_cells.SetCellCount(EUDEMON_PIECES);
  m_cells.UpdateCellVisibility();
  m_cells.SetEquipList(m_items, EUDEMON_PIECES);
  IObjectTable* table = g_pGameHost && g_pGameHost->m_pObjects ? g_pGameHost->m_pObjects->GetObjectTable() : nullptr;
  IGameObject* player = table ? table->Find(IdLow(m_target), IdHigh(m_target)) : nullptr;
  // If the player is no longer in the object table, the new items stay in the cells, but the level
  // and the rest of the picture are not updated.
  if (!player) return;
  m_nLevel = player->GetAttr(ATTR_EUDEMON_LEVEL);
  ShowTarget(player);
}

void CEudemonViewWnd_Other::ShowTarget(IGameObject* player) {
  if (!player) return;
  if (m_nLevel < 1) {
    ShowNoEudemon();
    return;
  }
  // Open cells keep whatever picture they showed: nothing takes the blank one off here.
  for (int i = EudemonOpenCells(m_nLevel); i < EUDEMON_PIECES; ++i) m_blank.ApplyTo(m_cells.GetCell(i));
  RecalcAttributes();
}

void CEudemonViewWnd_Other::ShowNoEudemon() {
  m_parts.SetBackground("Eudemon\\bg3.bmp");
  // Starts at 1, so the ring cell stays visible while the skill cells and the portrait are hidden.
  for (int i = 1; i < CELLS; ++i)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) cell->SetVisible(FALSE);
}

IGameObject* CEudemonViewWnd_Other::RealObject(int cell) {
  // The lookup takes two steps: the kept id leads to a temporary object, and that object's own id
  // leads to the real item. Either may be missing, which gives null. The cell must be below
  // EUDEMON_PIECES, so the portrait cell is not a valid argument.
  IGameObject* temporary = GetObject(IdLow(m_items[cell]), IdHigh(m_items[cell]));
  const u64 id = temporary ? temporary->GetGuid() : kNone;
  return temporary ? FindObject(IdLow(id), IdHigh(id)) : nullptr;
}

void CEudemonViewWnd_Other::SetCalcEudemonData(int attr, int value) {
  // Accepted values are dropped, since this window shows no totals; ReadEudemonSet still needs a
  // function to call.
  if (attr < 1 || value < 0) LogPrintf(HostLogger(), "SetCalcEudemonData Error %d--%d", attr, value);
}

void CEudemonViewWnd_Other::RecalcAttributes() {
  // Everything from the previous drawing is cleared first, so without a table the view stays free
  // of effects and portrait.
  m_parts.StopEffects();
  IEudemonTable* table = EudemonTable();
  if (!table) return;
  SEudemonPiece pieces[EUDEMON_PIECES];
  for (int i = 0; i < EUDEMON_PIECES; ++i) {
    IGameObject* temporary = GetObject(IdLow(m_items[i]), IdHigh(m_items[i]));
    // A piece counts as present as soon as its temporary object exists; the real item beside it
    // may still be null.
    if (temporary) pieces[i] = {true, temporary->GetTypeId(), RealObject(i)};
  }
  const SEudemonSetReading set = ReadEudemonSet(pieces, table, SetCalcEudemonData);
  m_nLowest = set.lowestQuality;
  // Bit n stands for cell n: cell 3 is tested with 1 << 3, which is 8. The glows start even when
  // the reading stopped early.
  for (int cell = 1; cell <= EUDEMON_SKILL_CELLS; ++cell)
    if (set.glowingCells & (1 << cell)) m_parts.PlayCellEffect(cell);
  // A stopped reading leaves the portrait cleared and hidden, as StopEffects left it, and the
  // background unchanged.
  if (set.stopped) return;
  m_parts.ShowSet(this, set, kQualityFiles, false);
}

void CEudemonViewWnd_Other::OnEscape() {
  // The hide notice is run directly so that the cells and effects are cleared before the window
  // goes.
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  HideSelf();
}

BOOL CEudemonViewWnd_Other::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // An empty tip is passed on as well.
  ShowSideToolTip(this, TipAt(pt.x, pt.y), pt.x, pt.y);
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

std::string CEudemonViewWnd_Other::TipAt(int x, int y) {
  XDesktop* desktop = GetDesktop();
  // Without a desktop, its tooltip or a eudemon level there is nothing to say, and no cell is
  // tested.
  if (!desktop || !desktop->GetSysToolTip() || m_nLevel < 1) return "";
  int hit = -1;
  // The cells are tried in index order and the search ends at the first hit, so the lower index
  // wins where cells overlap.
  for (int i = 0; i < CELLS && hit < 0; ++i) {
    CViewBoxButtonBase* cell = m_cells.GetCell(i);
    if (cell && cell->PtInWindow(x, y)) hit = i;
  }
  if (hit < 0) return "";
  // Valid only for cells with a kept item. The portrait is cell 8 and has no entry in m_items, so
  // its branch below must return before the last line uses hit as an index.
  auto kept = [this](int cell) { return GetObject(IdLow(m_items[cell]), IdHigh(m_items[cell])); };
  IGameObject* ring = kept(EUDEMON_RING_CELL);
  if (hit == EUDEMON_RING_CELL) return ring ? "" : "可以为守护神装备各种星环";
  if (hit == PORTRAIT_CELL) {
    if (!ring) return "装备星环后获得星环附带的本命技能";
    IEudemonTable* table = EudemonTable();
    // The definition is looked up only when a ring is worn and the last reading gave a lowest
    // quality of at least 1; otherwise the tip stays empty.
    const SStarRingDef* def = table && m_nLowest >= 1 ? table->GetStarRingDef(int(ring->GetTypeId())) : nullptr;
    IGameObject* object = def ? RealObject(EUDEMON_RING_CELL) : nullptr;
    if (!object) return "";
    const SStarRingDef ringDef = *def;
    bool filled = true;
    // One missing skill among the seven is enough to make this false.
    for (int i = 1; i <= EUDEMON_SKILL_CELLS; ++i) filled = filled && kept(i);
    const char* name = object->GetItemName();
    return EudemonBoundSkillTip(m_nLowest, ringDef, name ? name : "", filled);
  }
  return kept(hit) ? "" : EudemonEmptySkillTip(hit, m_nLevel);
}
