/*
 * Turns the server's operation-mode messages into window events, cursor operations, weather,
 * sounds and questions. StartListen registers the object; OnAction then takes the first dword of a
 * command as an index into m_handlers. The marker list has its own message and goes to OnMapIcons,
 * which passes its records through the same two handlers as single markers. Payloads reach the
 * windows as pointers into m_forward, the one buffer all of them share, so the bytes hold only
 * until the next CopyOf.
 */
#include "items/OpModeMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "activities/MetaSoulClearAttrOperation.h"
#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/MsgIds.h"
#include "core/OpRecords.h"
#include "core/RuneStoneWndOpenFlag.h"
#include "core/Utility.h"
#include "items/TargetOperations.h"
#include "maps/HotAreaTriggerMgr.h"
#include "maps/WorldMapLayers.h"
#include "maps/WorldMapWnd.h"
#include "pets/PetChoiceOperation.h"

namespace {

constexpr int kListenKind = 3;
constexpr int kShowMode = 5;
constexpr int kMarkerTextMax = 63;

// Events of the windows the commands feed.
enum : int {
  kDropScrollEventA = 1,
  kDropScrollEventB = 2,
  kClanSkillEventA = 3,
  kClanSkillEventB = 4,
  kProgressStop = 3,
  kProgressPlace = 4,
  kProgressStart = 2,
  kResultEvent = 1,
  kRuneComposeEvent = 4,
};

const char kRuneStoneOpen[] = "请您关闭符石工作技能和合成工作技能窗口，再来打开";

// Copied with memcpy because a payload promises no alignment. The caller must have checked for (n
// + 1) * 4 bytes: dword 5 covers bytes 20 to 23, hence the limit of 24 in OnWeather.
i32 Dword(const u8* payload, int n) {
  i32 v;
  memcpy(&v, payload + n * 4, sizeof v);
  return v;
}

// The script name at offset 4 of a command, read no further than the payload.
std::string ScriptNameOf(const u8* payload, int size) {
  // Four bytes hold the index alone and give an empty name, on which the callers arm nothing.
  // strnlen covers a name without a closing zero: a payload of 10 bytes leaves at most 6 for it.
  if (size <= 4) return "";
  const char* name = reinterpret_cast<const char*>(payload + 4);
  return std::string(name, strnlen(name, size_t(size - 4)));
}

void ShowWindow(int wndId) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
}

// The rune-stone windows do not open over the work-skill window of the same stones.
bool RuneStoneWindowMayOpen() {
  if (!g_runeStoneWndOpenFlag.IsSet()) return true;
  ShowSystemMsgCut(kRuneStoneOpen, 50);
  return false;
}

}  // namespace

COpModeMgr::COpModeMgr() {
  // The position in this table is the command number on the wire, so the entries must not be
  // sorted or removed: 0 is OnMapIconAdd, 16 is OnOperation, 27 is OnConfirm. A new command goes
  // at the end, together with a larger kHandlerCount.
  static constexpr Handler kTable[kHandlerCount] = {
      &COpModeMgr::OnMapIconAdd,    &COpModeMgr::OnMapIconRemove,  &COpModeMgr::OnSound,
      &COpModeMgr::OnChoosePlayer,  &COpModeMgr::OnDropScrollA,    &COpModeMgr::OnDropScrollB,
      &COpModeMgr::OnWeather,       &COpModeMgr::OnProgress,       &COpModeMgr::OnHotArea,
      &COpModeMgr::OnClanSkillA,    &COpModeMgr::OnClanSkillB,     &COpModeMgr::OnCraftWnd,
      &COpModeMgr::OnWeaponSoulWnd, &COpModeMgr::OnCityWarResult,  &COpModeMgr::OnClanCityWarResult,
      &COpModeMgr::OnSoulLink,      &COpModeMgr::OnOperation,      &COpModeMgr::OnHecheng,
      &COpModeMgr::OnRuneCompose,   &COpModeMgr::OnRuneClear2,     &COpModeMgr::OnRuneSkill,
      &COpModeMgr::OnRuneSkill2,    &COpModeMgr::OnRuneClear,      &COpModeMgr::OnWndShowMode,
      &COpModeMgr::OnWndShowFlag,   &COpModeMgr::OnChooseMonster,  &COpModeMgr::OnWndEvent,
      &COpModeMgr::OnConfirm,
  };
  std::copy(std::begin(kTable), std::end(kTable), m_handlers);
}

// The owner stops the manager first; what it left registered must not outlive it.
COpModeMgr::~COpModeMgr() {
  StopListen();
  // StartListen registers the broadcast even without game data, and StopListen does nothing while
  // m_pSource is null. This line ends the registration in that case.
  if (m_bBroadcast) m_broadcast.Unregister();
}

void COpModeMgr::StartListen() {
  if (m_pSource) StopListen();
  IGameData* data = GameData();
  IMsgRegistry* registry = MsgRegistry();
  if (data) {
    m_pSource = data;
    if (registry) {
      registry->RegisterActionListener(this, PZUV_OPMODE, kListenKind, data, nullptr);
      registry->RegisterActionListener(this, PZUV_MSG_10A8, kListenKind, data, nullptr);
    }
  }
  m_broadcast.Register();
  m_bBroadcast = true;
}

void COpModeMgr::StopListen() {
  if (m_pSource) {
    // Unregistering passes the source kept from the registration instead of asking GameData()
    // again, so both calls name the same object even if the game data has changed or gone.
    if (IMsgRegistry* registry = MsgRegistry()) {
      registry->UnregisterActionListener(this, PZUV_OPMODE, kListenKind, m_pSource);
      registry->UnregisterActionListener(this, PZUV_MSG_10A8, kListenKind, m_pSource);
    }
    m_pSource = nullptr;
    m_broadcast.Unregister();
    m_bBroadcast = false;
  }
}

void COpModeMgr::OnAction(IAction* msg) {
  if (!msg) return;
  int size = 0;
  const u8* payload = static_cast<const u8*>(msg->GetData(&size));
  if (!payload || size < 1) return;
  const u16 id = msg->GetMsgId();
  if (id == PZUV_MSG_10A8) {
    OnMapIcons(payload, size);
    return;
  }
  // The marker list carries no index, so one byte was enough for it; a command needs the four
  // bytes of its index. The index comes from the wire and is checked at both ends before it
  // selects a table entry.
  if (id != PZUV_OPMODE || size < 4) return;
  const i32 index = Dword(payload, 0);
  if (index >= 0 && index < kHandlerCount) (this->*m_handlers[index])(payload, size);
}

// ---- handing payloads on --------------------------------------------------------------

u8* COpModeMgr::CopyOf(const void* payload, int size) {
  // Clearing the whole buffer keeps the tail of a longer earlier message from following a shorter
  // one. OnProgress and OnWndEvent rely on it: when nothing follows their fixed fields, the
  // address they send points at zeros.
  memset(m_forward, 0, sizeof m_forward);
  // The last byte stays zero: a text a window reads from the copy ends inside it.
  if (payload && size > 0) memcpy(m_forward, payload, size_t(std::min(size, kForwardSize - 1)));
  return m_forward;
}

void COpModeMgr::Forward(int wndId, int eventId, const u8* payload, int size) {
  IVaskel* vaskel = Manager();
  if (vaskel) vaskel->SendEvent(wndId, eventId, int(reinterpret_cast<intptr_t>(CopyOf(payload, size))), 0);
}

void COpModeMgr::CreateForward(int wndId, int eventId, const u8* payload, int size) {
  // The window is created before the event goes out, so that there is one to receive it.
  if (IVaskel* vaskel = Manager()) vaskel->CreateWnd(wndId);
  Forward(wndId, eventId, payload, size);
}

void COpModeMgr::OnMapIconAdd(const u8* p, int n) { Forward(WND_WORLDMAP, CWorldMapWnd::WE_WORLDMAP_4, p, n); }
void COpModeMgr::OnMapIconRemove(const u8* p, int n) { Forward(WND_WORLDMAP, CWorldMapWnd::WE_WORLDMAP_5, p, n); }
void COpModeMgr::OnDropScrollA(const u8* p, int n) { Forward(WND_DROP_SCROLL, kDropScrollEventA, p, n); }
void COpModeMgr::OnDropScrollB(const u8* p, int n) { Forward(WND_DROP_SCROLL, kDropScrollEventB, p, n); }
void COpModeMgr::OnClanSkillA(const u8* p, int n) { Forward(WND_CLAN_SKILL, kClanSkillEventA, p, n); }
void COpModeMgr::OnClanSkillB(const u8* p, int n) { Forward(WND_CLAN_SKILL, kClanSkillEventB, p, n); }

// ---- the handlers ----------------------------------------------------------------------

void COpModeMgr::OnSound(const u8* p, int n) {
  if (n >= 8) CHostHelper::PlaySound(Dword(p, 1));
}

void COpModeMgr::OnChoosePlayer(const u8* p, int n) {
  const std::string name = ScriptNameOf(p, n);
  if (!name.empty()) ArmCursorOperation(new CChoosePlayerOperation(name.c_str()));
}

void COpModeMgr::OnSoulLink(const u8* p, int n) {
  const std::string name = ScriptNameOf(p, n);
  if (!name.empty()) ArmCursorOperation(new CSoulLinkOperation(name.c_str()));
}

void COpModeMgr::OnChooseMonster(const u8* p, int n) {
  const std::string name = ScriptNameOf(p, n);
  if (!name.empty()) ArmCursorOperation(new CChooseMonsterOperation(name.c_str()));
}

// The scene's weather by the server's own command: its values are kept to the
// ranges the scene draws.
void COpModeMgr::OnWeather(const u8* p, int n) {
  if (n < 24) return;
  const i32 kind = Dword(p, 1);
  // Kinds other than 1 to 3 become 0, while the other values move to the nearest limit: 800 in
  // dword 3 becomes 500, -300 in dword 4 becomes -100, and 0 in dword 5 becomes 1.
  const WeatherParams params{kind >= 1 && kind <= 3 ? kind : 0, Dword(p, 2), std::clamp(Dword(p, 3), 50, 500),
                             std::clamp(Dword(p, 4), -100, 100), std::clamp(Dword(p, 5), 1, 10)};
  if (IGameScene* scene = Scene()) scene->SetWeather(&params, sizeof params);
}

// The stop reads dword 1 alone, so a stop as short as that still stops the bar.
void COpModeMgr::OnProgress(const u8* p, int n) {
  if (n < 8) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  if (Dword(p, 1) < 1) {
    vaskel->SendEvent(WND_PROCESS_BAR_MOVE, kProgressStop, 0, 0);
    return;
  }
  // A start also needs dwords 2 and 3, which place the bar before it starts. What follows from
  // byte 16 is handed over by address.
  if (n < 16) return;
  vaskel->SendEvent(WND_PROCESS_BAR_MOVE, kProgressPlace, Dword(p, 2), Dword(p, 3));
  const u8* copy = CopyOf(p, n);
  vaskel->SendEvent(WND_PROCESS_BAR_MOVE, kProgressStart, Dword(p, 1), int(reinterpret_cast<intptr_t>(copy + 16)));
}

void COpModeMgr::OnHotArea(const u8* p, int n) {
  // A short record is refused rather than read past the message.
  if (n < int(sizeof(SHotAreaMsg))) return;
  SHotAreaMsg msg;
  memcpy(&msg, p, sizeof msg);
  CHotAreaTriggerMgr::Get().AddArea(&msg);
}

void COpModeMgr::OnCraftWnd(const u8* p, int n) {
  if (n < 5) return;
  static constexpr int kWindows[] = {WND_ITEM_COMPOSE, WND_PHARMACY_V2, WND_EQUIP_COMPOSE,
                                     WND_MATERIAL_CRAFT, WND_REFINE_V2, WND_PRESCRIPTION_CRAFT};
  // The window number is a single byte counted from 1, so 3 opens WND_EQUIP_COMPOSE; 0 and numbers
  // above 6 open nothing.
  const int which = p[4];
  if (which >= 1 && which <= 6) ShowWindow(kWindows[which - 1]);
}

void COpModeMgr::OnWeaponSoulWnd(const u8*, int) { ShowWindow(WND_WEAPON_SOUL); }

void COpModeMgr::OnCityWarResult(const u8* p, int n) {
  // The result is delivered while the window is being prepared and the show comes last, so the
  // window already has its data when it is asked to appear.
  CreateForward(WND_CITY_WAR_RESULT, kResultEvent, p, n);
  ShowWindow(WND_CITY_WAR_RESULT);
}

void COpModeMgr::OnClanCityWarResult(const u8* p, int n) {
  CreateForward(WND_CLAN_CITY_WAR_RESULT, kResultEvent, p, n);
  ShowWindow(WND_CLAN_CITY_WAR_RESULT);
}

void COpModeMgr::OnOperation(const u8* p, int n) {
  if (n < int(sizeof(SOperationParam))) return;
  const SOperationParam param = SOperationParam::FromPayload(p, n);
  // Leaving here, or at an unknown selector, keeps the operation the cursor already holds, because
  // only ArmCursorOperation ends that one.
  if (!param.scriptName[0]) return;
  ICursorOperation* op = nullptr;
  switch (param.selector) {
    case 1: op = new CWeaponSoulOperation(param); break;
    case 2: op = new CPetChoiceOperation(param); break;
    case 3: op = new CBagItemScriptOperation(param); break;
    case 4: op = new CMetaSoulClearAttrOperation(param); break;
    case 5: op = new CHolyWeaponSoulOperation(param, WND_WEAPON_SOUL_CLEAR_ATTR, 0); break;
    // Selectors 6 and 7 use the same class and window and differ only in the last argument, 0 or
    // 7.
    case 6: op = new CHolyWeaponSoulOperation(param, WND_HOLY_WEAPON_SOUL_ATTR_UP, 0); break;
    case 7: op = new CHolyWeaponSoulOperation(param, WND_HOLY_WEAPON_SOUL_ATTR_UP, 7); break;
    case 8: op = new CUseOnEquipOperation(param); break;
    case 9: op = new CStarRingOperation(param); break;
    case 10: op = new CSpecialSlotOperation(param); break;
    default: return;
  }
  ArmCursorOperation(op);
}

void COpModeMgr::OnHecheng(const u8*, int) { OpenWnd(WND_8L_HECHENG); }

void COpModeMgr::OnRuneCompose(const u8* p, int n) {
  // The check precedes both calls: a refusal neither opens the window nor sends it the payload.
  if (!RuneStoneWindowMayOpen()) return;
  OpenWnd(WND_RUNE_STONE_COMPOSE);
  Forward(WND_RUNE_STONE_COMPOSE, kRuneComposeEvent, p, n);
}

void COpModeMgr::OnRuneClear2(const u8*, int) {
  if (RuneStoneWindowMayOpen()) OpenWnd(WND_RUNE_STONE_CLEAR2);
}

void COpModeMgr::OnRuneSkill(const u8*, int) {
  if (RuneStoneWindowMayOpen()) OpenWnd(WND_RUNE_STONE_SKILL);
}

void COpModeMgr::OnRuneSkill2(const u8*, int) {
  if (RuneStoneWindowMayOpen()) OpenWnd(WND_RUNE_STONE_SKILL2);
}

void COpModeMgr::OnRuneClear(const u8*, int) {
  if (RuneStoneWindowMayOpen()) OpenWnd(WND_RUNE_STONE_CLEAR);
}

// The server names the window; its pointers point into the copy only.
void COpModeMgr::OnWndShowMode(const u8* p, int n) {
  if (n < 24) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  const int wnd = Dword(p, 1), event = Dword(p, 2), mode = Dword(p, 3), p1 = Dword(p, 4);
  vaskel->CreateWnd(wnd);
  // Mode 5 leaves the visibility as it is, mode 1 hides the window and shows it again, and every
  // other mode only hides it. The event follows in all cases.
  if (mode != kShowMode) {
    vaskel->ShowWnd(wnd, SHOW_MODE_HIDE);
    if (mode == 1) vaskel->ShowWnd(wnd, SHOW_MODE_SHOW);
  }
  const u8* copy = CopyOf(p, n);
  // p2 is normally the value of dword 5. For WND_PET_HEHUN in mode 1 it is the address of that
  // dword in the copy, so that window must read it as a pointer.
  const int p2 = wnd == WND_PET_HEHUN && mode == 1 ? int(reinterpret_cast<intptr_t>(copy + 20)) : Dword(p, 5);
  vaskel->SendEvent(wnd, event, p1, p2);
}

void COpModeMgr::OnWndShowFlag(const u8* p, int n) {
  if (n < 14) return;
  const int wnd = Dword(p, 1), event = Dword(p, 2), flag = p[12], guard = p[13];
  // Byte 13 must be 0 or 1; with anything higher the command is dropped before the window is
  // created. Byte 12 then shows the window at 1 and hides it at any other value.
  if (guard > 1) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->CreateWnd(wnd);
  vaskel->ShowWnd(wnd, flag == 1 ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
  Forward(wnd, event, p, n);
}

void COpModeMgr::OnWndEvent(const u8* p, int n) {
  if (n < 20) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // Dword 3 is not used. Unlike the two commands above, this one creates no window and changes no
  // visibility; p2 is the address of the bytes from 20 on.
  const int wnd = Dword(p, 1), event = Dword(p, 2), p1 = Dword(p, 4);
  const u8* copy = CopyOf(p, n);
  vaskel->SendEvent(wnd, event, p1, int(reinterpret_cast<intptr_t>(copy + 20)));
}

void COpModeMgr::OnConfirm(const u8* p, int n) {
  // The record is the index (4 bytes), the text (256), the name (64) and three dwords: 4 + 256 =
  // 260, 260 + 64 = 324, and the last dword ends at 336.
  if (n < 336) return;
  // Kept as a zero-ended buffer the size of its field holds them: 255 and 63 bytes at most.
  const std::string text = FieldText(p + 4, 256 - 1), name = FieldText(p + 260, 64 - 1);
  i32 style, a, b;
  memcpy(&style, p + 324, 4);
  memcpy(&a, p + 328, 4);
  memcpy(&b, p + 332, 4);
  // The box is the player's to answer even when the manager goes first: the question is
  // held where the target operations hold theirs.
  ModuleQuestions().AskMessage(std::make_unique<CScriptConfirmCallback>(name, style, a, b), text.c_str(), 1,
                                       style == 1 ? 0 : 2, 0);
}

int CScriptConfirmCallback::OnMsgBoxResult(int, int result, int, int) {
  // Only result 1 with a script name calls the server: name "abc" with 3 and 4 sends
  // "abc?1=3&2=4". Any other answer sends nothing, and the return value is 1 either way.
  if (result == 1 && !m_name.empty())
    CallServerScript(StrFormatCut(127, "%s?1=%d&2=%d", m_name.c_str(), m_nA, m_nB).c_str());
  return 1;
}

// ---- the world-map marker list -----------------------------------------------------------

void COpModeMgr::OnMapIcons(const u8* payload, int size) {
  if (!payload || size < 1) return;
  CDataArchive archive(const_cast<u8*>(payload), size);
  int16_t count = 0;
  archive.ReadValue(&count);
  // A zero or negative count runs no round. The count is not relied on for the end: when the
  // message has no further kind to read, the loop stops, so a count of 10 over two records handles
  // two.
  for (int i = 0; i < count; ++i) {
    SMapIconRecord record;
    u32 kind;
    if (!archive.ReadValue(&kind)) break;
    record.op = kind;
    if (kind == 0) {
      SMapIconEntry entry{};
      archive.ReadValue(&entry);
      record.id = entry.id;
      record.mapId = u32(i32(entry.first));
      record.x = entry.second;
      record.y = entry.third;
      record.kind = entry.fourth;
      int16_t length = 0;
      archive.ReadValue(&length);
      // A text longer than what is left of the message fails its read and stays empty;
      // one longer than the record is cut at a whole character and the rest skipped.
      std::string text(size_t(std::max<int>(length, 0)), '\0');
      if (!archive.Read(text.data(), int(text.size()))) text.clear();
      CopyGbkCut(record.text, GbkPrefix(text.c_str(), kMarkerTextMax).c_str());  // 63 and the zero
      // The record is a local, but the window gets the copy Forward makes of it. Each record
      // overwrites the one before in m_forward.
      OnMapIconAdd(reinterpret_cast<const u8*>(&record), int(sizeof record));
    } else if (kind == 1) {
      archive.ReadValue(&record.id);
      OnMapIconRemove(reinterpret_cast<const u8*>(&record), int(sizeof record));
    }
  }
}

// ---- the records ----------------------------------------------------------------------------

SOperationParam SOperationParam::FromPayload(const void* payload, int size) {
  SOperationParam param;
  // Copies no more than the record holds and no more than arrived; fields past a short payload
  // keep the values param started with.
  if (payload && size > 0) memcpy(static_cast<void*>(&param), payload, size_t(std::min<int>(size, sizeof param)));
  // The raw bytes may fill a text field without a closing zero. FieldText reads within the field's
  // size, and writing its result back leaves a text that can be used as a C string, as OnOperation
  // does with scriptName[0].
  CopyGbkCut(param.scriptName, FieldText(param.scriptName).c_str());
  CopyGbkCut(param.confirmText, FieldText(param.confirmText).c_str());
  return param;
}
