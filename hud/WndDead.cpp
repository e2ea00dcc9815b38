/*
 * Runs the window of the dead player: messages from the server fill its texts and show its
 * buttons, and a click sends the player's choice back. One death lasts from StartRelive to
 * StopRelive, and the start runs the stop first, so each death begins with the window hidden, the
 * old offer cleared and the listeners registered once. The death notice and the in-place offer may
 * come in either order, since both go through ShowListening, which starts a death only when the
 * window is hidden. The in-place offer stays in m_inPlace, where the button handlers later read
 * its price.
 */
#include "hud/WndDead.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "hud/HudShared.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kShift = 15;
constexpr int kOfferWidth = 240;
constexpr int kExpAttr = 1005;
constexpr int kBloodLineAttr = 7;
constexpr int kSecurityFactorReset = 2;  // event of window 279
constexpr int kMsgBoxDropAll = 11;
constexpr int kPlayerKind = 3;
constexpr u8 kOptionItem = 1, kOptionExp = 2;
const char kReliveTag[] = "CWndDead::__StartRelive";

void SendRelivePoint() { SendHeaderMsg(PZUV_RELIVEPOINT, nullptr, 0); }

// Moves the right edge only; the left edge, top and bottom stay where they are.
void SetWidth(XWindow* w, int width) {
  RECT r;
  w->GetWindowRect(&r);
  r.right = r.left + width;
  w->SetWindowPos(r);
}

}  // namespace

// The show event first, then the death notice the player frame registered with the
// player's game data; the in-place notice and a relive listening still running go too,
// as they would call into a window that is gone.
CWndDead::~CWndDead() {
  DisableShowEvents();
  m_relive.ReleaseAll();
  IMsgRegistry* registry = MsgRegistry();
  if (IGameData* game = GameData(); registry && game) {
    registry->UnregisterActionListener(this, PZUV_MSG_1056, 3, game);
    registry->UnregisterActionListener(this, PZUV_RELIVEINPLACE, 3, game);
  }
}

int CWndDead::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pPointText = Require<XWindow>(CHILD_POINT_TEXT);
  m_pTimeText = Require<XWindow>(CHILD_TIME_TEXT);
  XButton* revivePoint = Require<XButton>(CHILD_REVIVE_POINT);
  if (!RequiredFound()) return 0;
  // These three children are optional, so later uses test them for null; the point and time texts
  // are used untested because creation fails without them.
  m_pCostText = FindWindowByID(CHILD_COST_TEXT);
  m_pReviveExp = dynamic_cast<XButton*>(FindWindowByID(CHILD_REVIVE_EXP));
  m_pReviveItem = dynamic_cast<XButton*>(FindWindowByID(CHILD_REVIVE_ITEM));
  // The width Reset goes back to after an offer has changed it, so it must be read before any
  // offer can arrive.
  m_nLayoutWidth = GetWidth();
  // The differences are taken in 64 bits so that an extreme layout size cannot overflow. A window
  // 300 wide on the large screen moves by (1024 - 300) / 2 = 362.
  int screenW = IsSmallLayout() ? 800 : 1024, screenH = IsSmallLayout() ? 600 : 768;
  // Centred by an offset from where the layout puts it; a layout's size may be anything.
  MoveWindow(ClampToInt((int64_t(screenW) - GetWidth()) / 2), ClampToInt((int64_t(screenH) - GetHeight()) / 2));
  SetVisible(0);
  Reset();
  EnableShowEvents();

  revivePoint->m_sigClick.connect(this, [this] { OnRevivePointClick(); });
  if (m_pReviveExp) m_pReviveExp->m_sigClick.connect(this, [this] { OnReviveExpClick(); });
  if (m_pReviveItem) m_pReviveItem->m_sigClick.connect(this, [this] { OnReviveItemClick(); });
  return 1;
}

// For the show notice, 1 begins a death and any other value ends it. The result is 1 for every
// event, handled or not.
int CWndDead::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE) {
    if (p1 == 1)
      StartRelive();
    else
      StopRelive();
  }
  return 1;
}

void CWndDead::OnUpdate(IUpdateEvent* e) {
  // Ends the death, which also takes this listener off the registry from inside its own call.
  if (e && e->GetMsgId() == PZUV_RELIVE) StopRelive();
}

void CWndDead::OnAction(IAction* msg) {
  if (!msg) return;
  int size = 0;
  const u8* data = static_cast<const u8*>(msg->GetData(&size));
  // Missing data counts as size 0, so the size test at the top of each handler turns it away
  // before anything is read.
  if (!data) size = 0;
  switch (msg->GetMsgId()) {
    case PZUV_MSG_1056:
      OnDeathNotice(data, size);
      break;
    case PZUV_RELIVEINPLACE:
      OnReliveInPlaceOffer(data, size);
      break;
    case PZUV_RELIVEACCEPT:
      OnReliveOffer(data, size);
      break;
    default:
      break;
  }
}

// The window shows itself: the manager's show would take the focus from the player's edit.
void CWndDead::ShowListening() {
  // A message that comes while the window is up must not start the death again: the Reset inside
  // would wipe an in-place offer already shown.
  if (IsVisible()) return;
  // StartRelive hides the window on its way through StopRelive, so the showing has to come after
  // it.
  StartRelive();
  SetVisible(1);
}

void CWndDead::OnDeathNotice(const u8* data, int size) {
  // A notice shorter than its body is not read.
  if (size < 16) return;
  // The time left in milliseconds, the map id and the two coordinates, copied out because message
  // bytes need not be aligned for an i32.
  i32 body[4];
  memcpy(body, data, sizeof body);
  ShowListening();
  // With no data centre or an unknown map id the text names the nearest revive point in general.
  const auto* map = DataCenter() ? static_cast<const SMapDef*>(DataCenter()->GetMapDef(body[1])) : nullptr;
  std::string text = map ? StrFormat("复活到 %s(%d, %d)", FieldText(map->name).c_str(), body[2], body[3])
                         : std::string("回最近的复活点");
  m_pPointText->SetWindowTextA(CutText(text, 127).c_str());
  SetReliveTime(body[0]);
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_AUTHFACTOR, kSecurityFactorReset, 0, 0);
  IGameData* game = GameData();
  // Missing game data counts as zero, and only a value still above zero at the time of the notice
  // is reported to the script.
  int hp = game ? game->GetAttr(kBloodLineAttr) : 0;
  if (hp <= 0) return;
  if (IScriptCaller* scripts = ScriptCaller())
    scripts->CallScript(StrFormat("NQP_BloodLine_OnDyingCheckHpChangeBugClient?1=%d", hp).c_str());
}

// A time below 1 ms sends the same request as the revive point button, at every such call, and the
// text is still written. 125000 ms reads as 2 minutes 5 seconds, while 59999 ms stays in the short
// form as 59 seconds.
void CWndDead::SetReliveTime(int ms) {
  if (ms < 1) SendRelivePoint();
  std::string text = ms >= 60000 ? StrFormat("剩余  %d 分 %d 秒", ms / 60000, ms % 60000 / 1000)
                                 : StrFormat("剩余  %d 秒", ms / 1000);
  m_pTimeText->SetWindowTextA(CutText(text, 31).c_str());
}

void CWndDead::OnReliveInPlaceOffer(const u8* data, int size) {
  if (size < int(sizeof(SReliveInPlaceInfo))) return;
  // Must come before the copy below: when it starts a death, Reset zeroes m_inPlace and hides the
  // buttons.
  ShowListening();
  memcpy(&m_inPlace, data, sizeof m_inPlace);
  u8 mask = m_inPlace.options;
  std::string cost = "您可消耗";
  // Only attribute 1005 gets a unit word; for any other the bare amount stands.
  if (mask & kOptionExp)
    cost += StrFormat("%d%s", int(m_inPlace.attrAmount), m_inPlace.attrId == kExpAttr ? "经验" : "");
  if (mask == (kOptionExp | kOptionItem)) cost += "或";
  if (mask & kOptionItem) {
    const char* name = GetItemName(int(m_inPlace.itemTypeId));
    cost += StrFormat("%d张%s", int(m_inPlace.itemCount), name);
    if (m_pReviveItem) m_pReviveItem->SetWindowTextA(CutText(StrFormat("%s复活", name), 23).c_str());
  }
  if (m_pCostText) m_pCostText->SetWindowTextA(CutText(cost, 127).c_str());
  // With both options on offer the experience button goes down by 15 and the item button up by 15.
  // The flag keeps a repeated offer from moving them again and tells Reset to move them back.
  if (mask == (kOptionExp | kOptionItem) && !m_bShifted && m_pReviveExp && m_pReviveItem) {
    m_pReviveExp->MoveWindow(0, kShift);
    m_pReviveItem->MoveWindow(0, -kShift);
    m_bShifted = true;
  }
  if (m_pReviveItem && (mask & kOptionItem)) m_pReviveItem->SetVisible(1);
  if (m_pReviveExp && (mask & kOptionExp)) m_pReviveExp->SetVisible(1);
  SetWidth(this, kOfferWidth);
}

void CWndDead::OnReliveOffer(const u8* data, int size) {
  if (size < 8) return;
  u32 id[2];
  memcpy(id, data, sizeof id);
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  IVaskel* vaskel = Manager();
  if (!objects || !vaskel) return;
  IObjectTable* table = objects->GetObjectTable();
  // The reviver may not be in the object table, in which case the question speaks of another
  // player without a name.
  IGameObject* reviver = table ? table->Find(id[0], id[1]) : nullptr;
  std::string text = reviver ? StrFormat("要接受 %s 对你的复活吗?", reviver->GetName())
                             : std::string("要接受其它玩家对你的复活吗?");
  // The player's answer to the offer goes to the server once.
  m_reliveOffer.AskMessage(MakeAnswer([low = id[0], high = id[1]](int result, int, int) {
                             // The two id halves are captured by value, as the handler has
                             // returned by the time the answer comes. Result 1 sends 1 for yes;
                             // any other result sends 0.
                             u32 body[3] = {low, high, result == 1 ? 1u : 0u};
                             SendHeaderMsg(PZUV_RELIVEACCEPT, body, sizeof body);
                           }),
                           CutText(text, 63).c_str(), 1, 2, 0, 0, 0);
}

void CWndDead::OnRevivePointClick() { SendRelivePoint(); }

void CWndDead::OnReviveExpClick() {
  IGameData* game = GameData();
  // Checked here so that a hopeless request is not sent; without game data the player counts as
  // having too little.
  if (!game || game->GetAttr(int(m_inPlace.attrId)) < int(m_inPlace.attrAmount)) {
    const char msg[] = "您的经验值不足，不能使用原地复活。";
    ShowSystemMsg(msg, sizeof msg);
    return;
  }
  // The message body is this single byte, the bit of the chosen option: 2 for experience, 1 for
  // the item.
  u8 option = kOptionExp;
  SendHeaderMsg(PZUV_RELIVEINPLACE, &option, 1);
}

void CWndDead::OnReviveItemClick() {
  if (GetItemCount(int(m_inPlace.itemTypeId)) < int(m_inPlace.itemCount)) {
    const char msg[] = "您物品数量不足，不能使用原地复活。";
    ShowSystemMsg(msg, sizeof msg);
    return;
  }
  u8 option = kOptionItem;
  SendHeaderMsg(PZUV_RELIVEINPLACE, &option, 1);
}

// Each start first runs the whole stop, so that registrations never double and an open
// question goes with the death before.
void CWndDead::StartRelive() {
  StopRelive();
  IGameData* game = GameData();
  // Without game data there is no object to listen on, so neither listener is added.
  if (game) {
    m_relive.AddUpdateListener(this, PZUV_RELIVE, kPlayerKind, game, kReliveTag);
    m_relive.AddActionListener(this, PZUV_RELIVEACCEPT, kPlayerKind, game, kReliveTag);
  }
}

void CWndDead::StopRelive() {
  SetVisible(0);
  // The message box hides and drops every queued question, the revive offer with them.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_MSGBOX, kMsgBoxDropAll, 0, 0);
  m_reliveOffer.Withdraw();
  if (IGameData* game = GameData()) {
    // Kind and object must match those given in StartRelive.
    m_relive.UnregisterUpdateListener(this, PZUV_RELIVE, kPlayerKind, game);
    m_relive.UnregisterActionListener(this, PZUV_RELIVEACCEPT, kPlayerKind, game);
  }
  Reset();
}

void CWndDead::Reset() {
  memset(&m_inPlace, 0, sizeof m_inPlace);
  if (m_pReviveExp) m_pReviveExp->SetVisible(0);
  if (m_pReviveItem) m_pReviveItem->SetVisible(0);
  // The flag is set only when both buttons exist, so they need no null test here. The two moves
  // are the exact reverse of the offer's.
  if (m_bShifted) {
    m_pReviveItem->MoveWindow(0, kShift);
    m_pReviveExp->MoveWindow(0, -kShift);
    m_bShifted = false;
  }
  // Zero until Create has measured the layout; the width is then left alone.
  if (m_nLayoutWidth > 0) SetWidth(this, m_nLayoutWidth);
}
