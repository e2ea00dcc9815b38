/*
 * Shows one city at a time, chosen by a show event, a record packet or a battle packet. Each path
 * sets m_nCity, writes the territory texts through SetCityTexts and then the holder and side
 * labels. The packet paths go on to set the action buttons and open the window. Both the buttons'
 * visibility and the script call sent on a click depend on m_nCity, so it must be set before them.
 */
#include "social/PowerPointWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PowerRecords.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "social/WarShared.h"

namespace {

constexpr int kChannel = 21;

const STerritoryDef* Territory(int city) {
  IDataCenter* center = DataCenter();
  return center ? static_cast<const STerritoryDef*>(center->GetTerritoryDef(city)) : nullptr;
}

// The bytes are copied into a local struct because a packet offset such as 19 promises no
// alignment. Returning a string lets two clans be held at once.
std::string ClanText(const u8* at) {
  SPowerClan clan;
  memcpy(&clan, at, sizeof clan);
  char text[128];
  FormatPowerClan(clan, text, sizeof text);
  return text;
}

}  // namespace

CPowerPointWnd::CPowerPointWnd() { m_registrations.AddPacketListener(this, kChannel, 0); }

CPowerPointWnd::~CPowerPointWnd() {
  // Removed whether or not the hub took it, as the constructor's add is always undone.
  m_registrations.RemovePacketListener(this, kChannel, 0);
}

int CPowerPointWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pDesc = Require<XChat>(CHILD_DESC);
  // m_pChildren is indexed by child id, and slot 6 stays null because the description is reached
  // through m_pDesc. Ids 12 to 15 are taken here as windows to show or hide, and again below as
  // buttons for their clicks.
  for (int id = CHILD_FRAME; id <= CHILD_ACTION15; ++id)
    if (id != CHILD_DESC) m_pChildren[id] = Require<XWindow>(id);
  m_pChildren[CHILD_BATTLE] = FindCheckedChild(CHILD_BATTLE, WNDTYPE_LABEL, "PowerPointWnd", __LINE__);
  m_pChildren[CHILD_BATTLE_CLAN] = FindCheckedChild(CHILD_BATTLE_CLAN, WNDTYPE_LABEL, "PowerPointWnd", __LINE__);
  XButton* actions[4];
  for (int i = 0; i < 4; ++i) actions[i] = Require<XButton>(CHILD_ACTION12 + i);
  // The two battle labels come from FindCheckedChild, not Require, so they need null tests of
  // their own. Later methods use all these pointers unchecked.
  if (!RequiredFound() || !m_pChildren[CHILD_BATTLE] || !m_pChildren[CHILD_BATTLE_CLAN]) return 0;
  m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  for (int i = 0; i < 4; ++i) {
    const int action = CHILD_ACTION12 + i;
    actions[i]->m_sigClick.connect(this, [this, action] { OnAction(action); });
  }
  EnableShowEvents();
  return 1;
}

int CPowerPointWnd::OnEvent(int eventId, int, int p2) {
  if (eventId == WE_POWERPOINT_SHOW_CITY) ShowCityFromTable(p2);
  return 1;
}

// The ranking board listens on channel 21 too; it reads sub-types 8 to 14, so 16 and 17 do not
// collide with it.
int CPowerPointWnd::OnPacket(const u16* packet, int size) {
  if (!packet || size < 2) return 0;
  const u8* data = reinterpret_cast<const u8*>(packet);
  if (packet[0] == SUB_RECORD) OnRecordPacket(data, size);
  else if (packet[0] == SUB_BATTLE) OnBattlePacket(data, size);
  return 1;
}

void CPowerPointWnd::SetCityTexts(int city) {
  const STerritoryDef* t = Territory(city);
  if (!t) return;
  const std::string name = FieldText(t->name);
  m_pChildren[CHILD_NAME]->SetWindowTextA(name.c_str());
  m_pChildren[CHILD_TEXT]->SetWindowTextA(FieldText(t->text).c_str());
  m_pDesc->Clear();
  AddChatLine(m_pDesc, FieldText(t->desc).c_str(), GetFont(), WPixel(255, 245, 200), 0, 2);
  m_pChildren[CHILD_HOLDER_CAPTION]->SetWindowTextA(StrFormatCut(127, "%s占领者:", name.c_str()).c_str());
}

void CPowerPointWnd::ShowCityFromTable(int city) {
  m_nCity = city;
  SetCityTexts(city);
  const SPowerRecord* r = FindPowerRecord(city);
  if (!r) return;
  char holder[128];
  FormatPowerHolder(*r, holder, sizeof holder);
  m_pChildren[CHILD_HOLDER]->SetWindowTextA(holder);
  m_pChildren[CHILD_SIDE_CAPTION]->SetWindowTextA("报名氏族数:");
  m_pChildren[CHILD_SIDE1]->SetWindowTextA(r->signUpCount ? StrFormat("%d", int(r->signUpCount)).c_str() : "无");
  m_pChildren[CHILD_SIDE2]->SetWindowTextA("");
}

void CPowerPointWnd::OnRecordPacket(const u8* data, int size) {
  if (size < kRecordPacket) return;
  // The power map keeps the same record from the same packet; storing it here first
  // shows the new record whichever listener the hub serves first.
  StorePowerRecord(data + 2);
  ShowCityFromTable(data[2]);
  m_pChildren[CHILD_BATTLE]->SetVisible(FALSE);
  m_pChildren[CHILD_BATTLE_CLAN]->SetVisible(FALSE);
  SetActionButtons();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_POWERPOINT, SHOW_MODE_SHOW);
}

void CPowerPointWnd::OnBattlePacket(const u8* data, int size) {
  // The clans lie 104 bytes apart and 123 + 104 = 227, the least size accepted, so an SPowerClan
  // of up to 104 bytes stays inside the packet.
  if (size < kBattlePacket) return;
  m_nCity = data[6];
  SetCityTexts(m_nCity);
  const std::string first = ClanText(data + 19), second = ClanText(data + 123);
  m_pChildren[CHILD_HOLDER]->SetWindowTextA(first.c_str());
  m_pChildren[CHILD_BATTLE]->SetVisible(TRUE);
  m_pChildren[CHILD_BATTLE_CLAN]->SetWindowTextA(second.c_str());
  m_pChildren[CHILD_BATTLE_CLAN]->SetVisible(TRUE);
  m_pChildren[CHILD_SIDE_CAPTION]->SetWindowTextA("当前攻打氏族:");
  // At 0 both clans are listed as attacking; any other value lists the second alone and blanks the
  // other line, which may still hold an earlier name.
  const bool both = data[8] == 0;
  m_pChildren[CHILD_SIDE1]->SetWindowTextA(both ? first.c_str() : second.c_str());
  m_pChildren[CHILD_SIDE2]->SetWindowTextA(both ? second.c_str() : "");
  SetActionButtons();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_POWERPOINT, SHOW_MODE_SHOW);
}

void CPowerPointWnd::SetActionButtons() {
  const int led = GetLedPowerState();
  // Zero is ruled out because m_nCity also starts at 0 and would match. If the led value is 7,
  // city 7 shows button 15, while city 8 hides 12 and 15.
  if (led != 0 && led == m_nCity) {
    m_pChildren[CHILD_ACTION15]->SetVisible(TRUE);
    IGameData* game = GameData();
    auto* power = game ? static_cast<IPowerData*>(game->GetService(DATA_POWER)) : nullptr;
    if (power) m_pChildren[CHILD_ACTION12]->SetVisible(power->Op12() == 1 ? TRUE : FALSE);
  } else {
    m_pChildren[CHILD_ACTION12]->SetVisible(FALSE);
    m_pChildren[CHILD_ACTION15]->SetVisible(FALSE);
  }
}

void CPowerPointWnd::OnAction(int action) {
  if (!ScriptCaller()) return;
  // City 5 and button 13 give "?11=5&12=13". The child id itself goes to the server, so
  // renumbering the actions changes the request.
  CallServerScript(StrFormatCut(127, "KDN_PowerPoint_Click_Handle?11=%d&12=%d", m_nCity, action).c_str());
}
