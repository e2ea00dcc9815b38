/*
 * Holds small helpers the HUD windows share, and the requests that wait for an answer from the
 * server. Pending answers enter themselves in one set when made and leave it when destroyed, so
 * DeleteAll can clear whatever is left. A logon request is sent and listened for by AskForLeave,
 * and OnAction then turns each stage of the answer into a countdown, a tip or the final
 * OnLogonGranted.
 */
#include "hud/HudShared.h"

#include <cstring>
#include <set>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "hud/ExitCountdownWnd.h"
#include "platform/orlith/XWindow.h"

// An offset from where the layout put the window, not a place: a layout at 0,0 is centred.
void CentreOnSmallScreen(XWindow* w) { w->MoveWindow(400 - w->GetWidth() / 2, 300 - w->GetHeight() / 2); }

void PlayHudSound(int soundId) {
  if (ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) sound->Play(soundId, 0, 0, 0);
}

void ShowHudTip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

// A two-byte character is never split: two letters and two Chinese characters take 6 bytes in GBK,
// and a limit of 5 leaves 4.
std::string CutText(std::string text, size_t maxBytes) {
  if (text.size() > maxBytes) text.resize(GbkPrefixLength(text, maxBytes));
  return text;
}

// ---- Answers that wait on the server ------------------------------------------------------

namespace {

// Made on first use, so it exists however early the first answer is constructed.
std::set<CPendingAnswer*>& Pending() {
  static std::set<CPendingAnswer*> pending;
  return pending;
}

}  // namespace

CPendingAnswer::CPendingAnswer() { Pending().insert(this); }
CPendingAnswer::~CPendingAnswer() { Pending().erase(this); }

// Each delete removes its entry from the set, which would invalidate a running iterator, so the
// first entry is fetched anew each time. Answers must therefore be made with new.
void CPendingAnswer::DeleteAll() {
  while (!Pending().empty()) delete *Pending().begin();
}

bool CLogonRequest::IsOffline() {
  INetworkService* network = g_pGameHost ? g_pGameHost->m_pNetwork : nullptr;
  INetworkSession* session = network ? network->GetSession() : nullptr;
  // Without a session the answer is false: only a session in state 0 counts as offline.
  return session && session->GetState() == 0;
}

void CLogonRequest::AskForLeave(const char* tag) {
  SendHeaderMsg(PZUV_LOGON, nullptr, 0);
  if (IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr) hub->EnableChannels(0);
  IMsgRegistry* registry = MsgRegistry();
  // A source already kept means the listener is registered; asking again sends the request again
  // but does not register twice.
  if (!registry || m_pLogonSource) return;
  m_pLogonSource = GameData();
  registry->RegisterActionListener(this, PZUV_LOGON, 3, m_pLogonSource, tag);
}

void CLogonRequest::UnregisterLogonMsg() {
  if (!m_pLogonSource) return;
  // Uses the source kept at registration and not a fresh GameData(), so that both calls name the
  // same one.
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(this, PZUV_LOGON, 3, m_pLogonSource);
  m_pLogonSource = nullptr;
}

void CLogonRequest::OnAction(IAction* msg) {
  int size = 0;
  const void* data = msg ? msg->GetData(&size) : nullptr;
  // The answer is exactly two 32-bit numbers, the stage and its value; any other size is logged
  // and dropped.
  if (!data || size != 8) {
    LogPrintf(HostLogger(), "CMapChangingLinkSink::OnAction, 接收到现场出错");
    return;
  }
  i32 stage;
  i32 value;
  memcpy(&stage, data, 4);
  memcpy(&value, static_cast<const u8*>(data) + 4, 4);
  if (stage == STAGE_COUNTDOWN) {
    if (IVaskel* vaskel = Manager()) {
      // Shown, not made: the countdown is the client's to create.
      vaskel->ShowWnd(WND_EXITCOUNTDOWN, SHOW_MODE_SHOW);
      vaskel->SendEvent(WND_EXITCOUNTDOWN, CExitCountdownWnd::EVENT_SECONDS, CountdownSeconds(u32(value)), 0);
    }
  } else if (stage == STAGE_SAVING) {
    ShowHudTip(CutText("正在保存人物数据", 63).c_str());
  } else if (stage == STAGE_DONE) {
    OnLogonGranted();
  }
}
