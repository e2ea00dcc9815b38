/*
 * Edits the item privilege record and the war-soul choice, and keeps the listeners that wake the
 * soul up. Host events arrive in OnEvent, which fills the soul map, takes over the server's switch
 * and soul id, and handles birth. OnOk stores and sends what the controls show; LoadRight brings a
 * stored record back into them. The relive listeners come and go with the auto-soul switch, while
 * the death listener is renewed at each birth. A noted death stays pending until a relive message
 * or the next birth resumes the soul.
 */
#include "helper/SanHuangRightWnd.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "controls/ButtonEx.h"
#include "controls/PopupLists.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "helper/AutoRecoverMgr.h"
#include "helper/HelperHost.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XListBox.h"
#include "platform/win32/Win32.h"

namespace {

constexpr u32 kReturnScroll = 2503;
constexpr u32 kNoSoul = 39;  // never a war soul of the list
constexpr int kVkEscape = 27;
const u16 kReliveMsgs[] = {PZUV_RELIVEPOINT, PZUV_RELIVEACCEPT, PZUV_RELIVEINPLACE};

// The message is cut to fit 64 bytes, and the size passed on is that of the buffer, not of the
// text.
void Refuse(const char* message, XCheckBox* box, int state) {
  char text[64];
  CopyGbkCut(text, message);
  ShowSystemMsg(text, int(sizeof text));
  box->SetState(state);
}

}  // namespace

int CSanHuangRightWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pItemList = Require<XListBox>(CHILD_ITEM_LIST);
  m_pSoulList = Require<XListBox>(CHILD_SOUL_LIST);
  m_pItemButton = Require<CButtonEx>(CHILD_ITEM_BUTTON);
  m_pSoulButton = Require<CButtonEx>(CHILD_SOUL_BUTTON);
  m_pItemText = Require<XWindow>(CHILD_ITEM_TEXT);
  m_pSoulText = Require<XWindow>(CHILD_SOUL_TEXT);
  m_pPercent = Require<XWindow>(CHILD_PERCENT);
  m_pAutoUse = Require<XCheckBox>(CHILD_AUTO_USE);
  m_pFlag = Require<XCheckBox>(CHILD_FLAG);
  m_pAutoSoul = Require<XCheckBox>(CHILD_AUTO_SOUL);
  auto* ok = Require<XButton>(CHILD_OK);
  // One check covers all the lookups above, so no handler is connected to, and nothing below
  // dereferences, a control that was not found.
  if (!RequiredFound()) return 0;

  m_pItemList->SetVisible(FALSE);
  m_pItemList->AddItem("回城卷轴", kReturnScroll);
  m_pItemList->m_sigSelChanged.connect(this, [this](int index) { OnItemSelected(index); });
  m_pAutoUse->m_sigState.connect(this, [this](int) { OnScrollCheck(); });
  m_pItemButton->m_sigClick.connect(this, [this] { TogglePopupList(m_pItemButton, m_pItemList); });
  ok->m_sigClick.connect(this, [this] { OnOk(); });
  // The signal carries the new state, so its inverse is the state before the click: a box just
  // ticked gives 0. OnAutoSoulCheck needs it to undo the click.
  m_pAutoSoul->m_sigState.connect(this, [this](int now) { OnAutoSoulCheck(now ? 0 : 1); });
  m_pSoulButton->m_sigClick.connect(this, [this] { OnSoulButton(); });
  m_pSoulList->m_sigSelChanged.connect(this, [this](int index) { OnSoulSelected(index); });
  m_pSoulList->SetVisible(FALSE);
  // Comes last because it selects row 0 of the item list, which has to be filled by then.
  LoadRight();
  return 1;
}

int CSanHuangRightWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_SANHUANG_LOAD:
      LoadRight();
      break;
    case WE_SANHUANG_SOULS_CLEAR:
      m_souls.clear();
      break;
    case WE_SANHUANG_SOUL_ADD: {
      const u32 id = u32(p1);
      // Zero and kNoSoul are not souls, and an id already in the map keeps its first entry. A soul
      // without a known name is still added, with an empty one.
      if (id == 0 || id == kNoSoul || m_souls.count(id)) break;
      SSanHuangSoul soul;
      soul.id = id;
      IMessageCenter* center = MessageCenter();
      if (const char* name = center ? center->GetSoulName(id) : nullptr) CopyGbkCut(soul.name, name);
      m_souls[id] = soul;
      break;
    }
    case WE_SANHUANG_SOUL_REMOVE:
      if (p1 != 0) m_souls.erase(u32(p1));
      break;
    case WE_SANHUANG_SERVER_ON:
      m_serverAutoSoul = p1 != 0;
      m_pAutoSoul->SetState(m_serverAutoSoul);
      m_currentSoulId = u32(p2);
      // The server's soul replaces an unconfirmed choice; otherwise the next OK would put the old
      // choice back.
      m_chosenSoulId = 0;
      if (HasActiveToken() && m_pAutoSoul->GetState() && m_currentSoulId != 0)
        StartListenDead();
      else
        StopListenDead();
      break;
    case WE_SANHUANG_SERVER_OFF:
      m_pAutoSoul->SetState(0);
      m_currentSoulId = m_chosenSoulId = 0;
      StopListenDead();
      // Only p1 == 1 forgets a noted death; with another value it stays pending for a later birth.
      if (p1 == 1) m_diedPending = false;
      break;
    case WE_SANHUANG_BORN:
      OnBorn();
      break;
    default:
      break;
  }
  return 1;
}

BOOL CSanHuangRightWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  BOOL handled = CEventGeneralWnd::OnMouseDown(button, keys, x, y);
  HideListsClickedOutside({m_pItemList, m_pSoulList}, x, y);
  return handled;
}

BOOL CSanHuangRightWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  // The key still goes on to the base class after the window is hidden.
  if (key == kVkEscape && IsVisible()) HideSelf();
  return CEventGeneralWnd::OnKeyDown(key, flags);
}

// Level 1 is enough here, while the scroll option in OnScrollCheck asks for level 2 or more.
bool CSanHuangRightWnd::HasActiveToken() {
  return TokenLevel() > 0;
}

// Rows follow the map's order, ascending by id. LoadRight relies on this when it turns a map
// position into a row number.
void CSanHuangRightWnd::FillSoulList() {
  m_pSoulList->Clear();
  for (const auto& [id, soul] : m_souls) m_pSoulList->AddItem(soul.name, id);
}

void CSanHuangRightWnd::OnItemSelected(int index) { ChooseListRow(m_pItemList, index, m_pItemText, &m_chosenItem); }

void CSanHuangRightWnd::OnSoulSelected(int index) { ChooseListRow(m_pSoulList, index, m_pSoulText, &m_chosenSoulId); }

// The rows are built only when the toggle returns true, so souls added or removed since the last
// time are taken into account.
void CSanHuangRightWnd::OnSoulButton() {
  if (TogglePopupList(m_pSoulButton, m_pSoulList)) FillSoulList();
}

void CSanHuangRightWnd::OnScrollCheck() {
  IGameData* data = GameData();
  // Unticking needs no check, and without game data the token level is not asked for.
  if (!m_pAutoUse->GetState() || !data) return;
  if (TokenLevel() <= 1) Refuse("三皇令－女娲以上才能使用该功能", m_pAutoUse, 0);
}

void CSanHuangRightWnd::OnAutoSoulCheck(int before) {
  // Before the game data is there, neither the death nor the token can be told.
  IGameData* data = GameData();
  if (!data) return;
  // While the player is dead the box can be neither ticked nor unticked: it goes back to the state
  // before the click.
  if (data->IsPlayerDead()) {
    Refuse("人物死亡状态下不能够设置此功能", m_pAutoSoul, before);
    return;
  }
  if (m_pAutoSoul->GetState() && !HasActiveToken()) Refuse("请先激活三皇令", m_pAutoSoul, 0);
}

void CSanHuangRightWnd::OnOk() {
  // Text that is no number reads as 0 and is then brought into range by ClampPercent. The result
  // is written back, so the box shows the value that is stored and sent.
  int percent = ClampToInt(strtoll(m_pPercent->GetText(), nullptr, 10));
  percent = CAutoRecoverMgr::ClampPercent(percent);
  m_pPercent->SetWindowTextA(StrFormat("%d", percent).c_str());
  const int record[4] = {m_pAutoUse->GetState(), int(m_chosenItem), percent, m_pFlag->GetState()};
  CUserSetting::GetInstance()->SetArray("SanhuangRight", record, 4);
  ApplySanHuangRight(record);
  HideSelf();

  u8 body[kMsgBody] = {};
  SSanHuangRightMsg right;
  right.flag = u8(record[3] ? 1 : 0);
  right.autoUse = u8(record[0] ? 1 : 0);
  right.percent = u8(percent);
  // The item id starts at offset 6 of the packed record, hence the copy by bytes. The rest of the
  // 80-byte body stays zero.
  memcpy(right.item, &m_chosenItem, sizeof right.item);
  memcpy(body, &right, sizeof right);
  SendHeaderMsg(PZUV_VIPAUTOPETEAT, body, kMsgBody);

  // Zero means that no soul was picked since the last server state or OK; the current one is then
  // sent again.
  if (m_chosenSoulId != 0 && m_chosenSoulId != m_currentSoulId) {
    m_currentSoulId = m_chosenSoulId;
    m_chosenSoulId = 0;
  }
  // Byte 0 is the switch, bytes 1 to 4 the soul id, and the rest zero.
  u8 soul[kMsgBody] = {};
  soul[0] = u8(m_pAutoSoul->GetState() ? 1 : 0);
  memcpy(soul + 1, &m_currentSoulId, sizeof m_currentSoulId);
  SendHeaderMsg(PZUV_MSG_1091, soul, kMsgBody);

  if (m_pAutoSoul->GetState())
    StartListenDead();
  else
    StopListenDead();
}

void CSanHuangRightWnd::LoadRight() {
  int record[4] = {};
  // A record with fewer than four numbers is replaced as a whole: auto-use off, the return scroll,
  // 40 percent, flag off.
  if (CUserSetting::GetInstance()->GetArray("SanhuangRight", record, 4) < 4) {
    const int defaults[4] = {0, int(kReturnScroll), 40, 0};
    memcpy(record, defaults, sizeof record);
    LogPrintf(HostLogger(), "从服务器加载三皇特权数据出错!");
  }
  m_pSoulText->SetWindowTextA("");
  FillSoulList();
  // The current soul may have left the map since it was set; the switch then goes off with it, so
  // no unknown id is resumed.
  if (m_currentSoulId != 0 && !m_souls.count(m_currentSoulId)) {
    m_currentSoulId = 0;
    m_serverAutoSoul = false;
    m_pAutoSoul->SetState(0);
  }
  if (m_pAutoSoul->GetState()) {
    auto at = m_souls.find(m_currentSoulId);
    if (at != m_souls.end()) {
      // With souls 5, 12 and 20 in the map and 12 current, the row is 1.
      const int index = int(std::distance(m_souls.begin(), at));
      m_pSoulList->SetCurSel(index);
      OnSoulSelected(index);
    }
    if (!HasActiveToken()) {
      m_pAutoSoul->SetState(0);
      StopListenDead();
      return;
    }
    StartListenDead();
  } else {
    StopListenDead();
  }
  ApplySanHuangRight(record);
  ShowRight(record);
}

void CSanHuangRightWnd::ShowRight(const int record[4]) {
  m_pAutoUse->SetState(record[0]);
  // The list has the single row added in Create, so row 0 is chosen whatever item id the record
  // holds.
  m_pItemList->SetCurSel(0);
  OnItemSelected(0);
  // Values outside 1 to 99 show as 40: 0 and 100 both do, 99 stays.
  const int percent = record[2] >= 1 && record[2] <= 99 ? record[2] : 40;
  m_pPercent->SetWindowTextA(StrFormat("%d", percent).c_str());
  m_pFlag->SetState(record[3]);
}

// Calling it twice registers once. The source is remembered because StopListenDead has to name the
// same one, even if GameData() returns another object by then.
void CSanHuangRightWnd::StartListenDead() {
  if (m_listening) return;
  m_reliveSource = GameData();
  for (u16 msg : kReliveMsgs)
    m_registrations.AddActionListener(this, msg, 3, m_reliveSource, "CSanHuangRightWnd::OnAction");
  m_listening = true;
  OutputDebugStringA("StartListenDead\r\n");
}

void CSanHuangRightWnd::StopListenDead() {
  if (!m_listening) return;
  for (u16 msg : kReliveMsgs) m_registrations.UnregisterActionListener(this, msg, 3, m_reliveSource);
  m_listening = false;
  m_reliveSource = nullptr;
  OutputDebugStringA("StopListenDead\r\n");
}

void CSanHuangRightWnd::OnBorn() {
  OutputDebugStringA("born\r\n");
  // The old registration is removed with its old source before the new game data is taken;
  // otherwise a second birth would leave two of them.
  if (m_deadRegistered) m_registrations.UnregisterActionListener(this, PZUV_ACTORDEAD, 3, m_deadSource);
  m_deadSource = GameData();
  m_registrations.AddActionListener(this, PZUV_ACTORDEAD, 3, m_deadSource, "CSanHuangRightWnd::OnAction");
  m_deadRegistered = true;
  // With the switch off or no soul set, the death stays pending.
  if (m_diedPending && m_pAutoSoul->GetState() && m_currentSoulId != 0) {
    if (IMessageCenter* center = MessageCenter()) center->ResumeSoulById(m_currentSoulId);
    m_diedPending = false;
  }
}

void CSanHuangRightWnd::OnAction(IAction* msg) {
  if (!msg || !GameData()) return;
  const u16 id = msg->GetMsgId();
  if (id == PZUV_ACTORDEAD) {
    // Deaths reported by a source other than the one taken at birth are not the player's and are
    // ignored.
    if (msg->GetSource() == m_deadSource) m_diedPending = true;
    return;
  }
  if ((id != PZUV_RELIVEPOINT && id != PZUV_RELIVEACCEPT && id != PZUV_RELIVEINPLACE) || msg->GetSource() != m_reliveSource)
    return;
  OutputDebugStringA("TEST\r\n");
  if (HasActiveToken() && m_pAutoSoul->GetState() && m_currentSoulId != 0) {
    if (IMessageCenter* center = MessageCenter()) center->ResumeSoulById(m_currentSoulId);
    // Cleared so that a birth following this relive does not resume the soul a second time.
    m_diedPending = false;
  }
}
