/*
 * Requests another player's worn items, then fills the window when the answer arrives. ShowPlayer
 * settles m_target, sends the request and clears m_bReceived; OnAction later matches the answer
 * against m_target, takes the item ids into m_items and builds the cells, slot effects, preview
 * model and texts from them. OnPaint reads m_bReceived to choose between the model and a waiting
 * text. The hide branch of OnEvent empties the window again and releases the items.
 */
#include "items/WndEquipmentOther.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/OtherEquipViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "items/EquipmentWnd.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kReplyKind = 3;
// Resetting, dressing and painting must all name this same model slot, or the window would paint a
// model it did not dress.
constexpr int kPreviewView = 1;
constexpr u32 kNoFamily = 0xFFFFFFFFu;

IGameObject* ObjectOfId(u64 id) { return GetObject(IdLow(id), IdHigh(id)); }

// Both halves all ones: no item.
bool IsNone(u64 id) { return (u32(id) & u32(id >> 32)) == 0xFFFFFFFFu; }

}  // namespace

CWndEquipment_Other::CWndEquipment_Other() : m_pCells(std::make_unique<COtherEquipViewBoxMgr>()) {
  // The class gives m_items no initial value, and a show notice can reach RefreshSlotEffects
  // before the first answer; without this fill it would look up random ids.
  std::fill(std::begin(m_items), std::end(m_items), kNone);
}

// The listener goes out whenever the registry is there, a refused registration too; the
// listed items go back to the host when the window is hidden, not here.
CWndEquipment_Other::~CWndEquipment_Other() {
  m_registrations.DisableShowEvent(GetID());
  m_registrations.UnregisterActionListener(this, PZUV_EQUIPOTHER, kReplyKind, nullptr);
}

int CWndEquipment_Other::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) { return m_effects.MakeChild(helper, this, child, id, ok, NotMade()); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // The cells are called through by their manager; the close button and the texts are
  // left out quietly when the layout has none.
  m_pClan = Optional<XWindow>(CHILD_CLAN);
  m_pFamily = Optional<XWindow>(CHILD_FAMILY);
  m_pCampRank = Optional<XWindow>(CHILD_CAMP_RANK);
  m_pCamp = Optional<XWindow>(CHILD_CAMP);
  m_pBadge = Optional<XWindow>(CHILD_BADGE);
  for (int c = 0; c < kCells; ++c) m_pCells->AddCell(Require<CViewBoxButtonBase>(CHILD_CELL_FIRST + c));
  // Checked before the cell manager lays out its cells and before the listener is registered, so a
  // layout lacking one of children 1 to 16 ends the creation here.
  if (!RequiredFound()) return 0;
  if (XButton* close = Optional<XButton>(CHILD_CLOSE)) close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pCells->SetCellCount(kCells);
  m_pCells->UpdateCellVisibility();
  if (MsgRegistry())
    m_registrations.AddActionListener(this, PZUV_EQUIPOTHER, kReplyKind, nullptr, "CWndEquipment_Other::Create");
  else
    LogPrintf(HostLogger(), "[出错]事件服不存在");
  MoveWindow(20, 130);
  EnableShowEvents();
  return 1;
}

int CWndEquipment_Other::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SHOW_PLAYER_ID:
      // Here p1 is the address of the id, not the id itself. A player who is not found comes back
      // as null, and ShowPlayer ignores it.
      ShowPlayer(FindPlayerInSight(reinterpret_cast<const void*>(intptr_t(p1))));
      break;
    case EVENT_SHOW_PLAYER:
      ShowPlayer(reinterpret_cast<IGameObject*>(intptr_t(p1)));
      break;
    case EVENT_SHOW_NOTICE:
      if (p1) {
        RefreshSlotEffects();
        break;
      }
      // The cells are detached first, while the item objects they show are still held;
      // ReleaseItemObjects gives those back further down.
      m_pCells->SetContainer(nullptr);
      if (g_pGameHost && g_pGameHost->m_pResFactory) g_pGameHost->m_pResFactory->ResetModel(kPreviewView);
      m_target = kNone;
      ReleaseItemObjects(m_items, kCells);
      ShowClanName(0, nullptr);
      ShowFamilyName(0, nullptr);
      SetChildText(m_pCampRank, "(无阵营阶层)");
      SetChildText(m_pCamp, "(无所属阵营)");
      TakeChildPicture(m_pBadge);
      break;
    default:
      break;
  }
  return 1;
}

void CWndEquipment_Other::ShowPlayer(IGameObject* player) {
  if (!player) return;
  // When this returns false no request goes out, and m_bReceived and the items stay as they are;
  // the window is still brought up.
  if (TakeOtherPlayerTarget(this, player, &m_target)) {
    RequestEquip(m_target);
    m_bReceived = 0;
  }
  OnEvent(EVENT_SHOW_NOTICE, 1, 0);
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_EQUIPMENT_OTHER, SHOW_MODE_SHOW);
}

void CWndEquipment_Other::RequestEquip(u64 id) {
  if (g_pGameHost && g_pGameHost->m_pNetwork) SendHeaderMsg(PZUV_EQUIPOTHER, &id, sizeof id);
}

void CWndEquipment_Other::OnAction(IAction* msg) {
  // A refused answer changes nothing on screen. An accepted one has to fill m_items first, because
  // the cells, the effects and the model all read it.
  if (!TakeOtherPlayerAnswer(msg, m_target, m_items, kCells)) return;
  m_pCells->SetEquipList(m_items, kCells);
  RefreshSlotEffects();
  ShowTarget(ObjectOfId(m_target));
  m_bReceived = 1;
}

void CWndEquipment_Other::RefreshSlotEffects() {
  // The bound is tested before the array is read, so an index of 16 or more gives null instead of
  // reading past m_items.
  m_effects.Refresh([this](int i) { return i < kCells && !IsNone(m_items[i]) ? ObjectOfId(m_items[i]) : nullptr; });
}

void CWndEquipment_Other::ShowTarget(IGameObject* player) {
  if (!player) return;
  DressModel(kPreviewView, player->GetAttr(3), player->GetAttr(ATTR_OCCUPATION), kCells,
             [this](int i) { return IsNone(m_items[i]) ? nullptr : ObjectOfId(m_items[i]); }, true);
  ShowClanName(1, player);
  ShowFamilyName(1, player);
  if (player->IsAdvanced()) {
    SetChildText(m_pCamp, "无");
    SetChildText(m_pCampRank, "无");
  } else {
    auto* camp = static_cast<ICultivationData*>(player->GetService(DATA_CULTIVATION));
    SetChildText(m_pCampRank, StrFormatCut(100, "%d 级", HasCampCultivation(camp)).c_str());
    SetChildText(m_pCamp, GetCampName(camp));
  }
  ShowOfficialBadge(m_pBadge, player->GetAttr(ATTR_OFFICIAL));
}

void CWndEquipment_Other::ShowClanName(int show, IGameObject* player) {
  auto* clan = show && player ? static_cast<IClanData*>(player->GetService(DATA_POWER)) : nullptr;
  // Just the low byte of IsMember counts: 0x0101 is taken as a member, 0x0100 is not.
  SetChildText(m_pClan, clan && (clan->IsMember() & 0xFF) == 1 ? clan->GetName() : "(无氏族名)");
}

void CWndEquipment_Other::ShowFamilyName(int show, IGameObject* player) {
  auto* family = show && player ? static_cast<IFamilyData*>(player->GetService(DATA_FAMILY)) : nullptr;
  // The signed test also rejects 0 and ids from 0x80000000 up, so a name shows for ids 1 to
  // 0x7FFFFFFF.
  const bool has = family && family->GetFamilyId() != kNoFamily && int(family->GetFamilyId()) > 0;
  SetChildText(m_pFamily, has ? family->GetName() : "(无家族名)");
}

void CWndEquipment_Other::OnClose() {
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  HideSelf();
}

void CWndEquipment_Other::OnPaint(ICanvas* canvas) {
  CEventGeneralWnd::OnPaint(canvas);
  if (!IsVisible() || !g_pGameHost) return;
  RECT r;
  GetWindowRect(&r);
  // The model's anchor lies 15 pixels above the window's top left corner. The waiting text uses
  // the same base: 60 to the right and 80 down, which is 65 below the window's top.
  const POINT at{r.left, r.top - 15};
  if (m_bReceived) {
    if (g_pGameHost->m_pResFactory) g_pGameHost->m_pResFactory->RenderModel(kPreviewView, canvas, &at, 0);
  } else if (canvas && GetFont()) {
    static const char kUpdating[] = "正在更新人物数据...";
    canvas->DrawText(GetFont(), r.left + 60, r.top - 15 + 80, kUpdating, int(sizeof kUpdating - 1), RGB565(255, 255, 255),
                     1, nullptr);
  }
}
