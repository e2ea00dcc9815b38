/*
 * Keeps one listener registered for one message, and reads the kind byte of such messages. Both
 * Start overloads go through Restart, so starting either sort of listener replaces whichever was
 * set before.
 */
#include "core/SkillMsgRegistration.h"

#include "core/HostPtr.h"

IGameData* CSkillMsgRegistration::Restart() {
  // Stop has to run before the pointers are cleared: it unregisters with the old listener and the
  // old source, which may differ from the game data fetched below.
  Stop();
  m_pAction = nullptr;
  m_pUpdate = nullptr;
  m_pRegKey = GameData();
  return m_pRegKey;
}

void CSkillMsgRegistration::Start(IActionListener* listener, const char* tag) {
  if (IGameData* data = Restart()) {
    m_pAction = listener;
    m_reg.AddActionListener(listener, m_msgId, kKind, data, tag);
  }
}

void CSkillMsgRegistration::Start(IUpdateListener* listener, const char* tag) {
  if (IGameData* data = Restart()) {
    m_pUpdate = listener;
    m_reg.AddUpdateListener(listener, m_msgId, kKind, data, tag);
  }
}

void CSkillMsgRegistration::Stop() {
  if (!m_pRegKey) return;
  if (m_pAction) m_reg.UnregisterActionListener(m_pAction, m_msgId, kKind, m_pRegKey);
  if (m_pUpdate) m_reg.UnregisterUpdateListener(m_pUpdate, m_msgId, kKind, m_pRegKey);
  m_pRegKey = nullptr;
}

namespace {

template <class Msg>
int KindOf(Msg* msg, u16 msgId) {
  if (!msg || msg->GetMsgId() != msgId) return -1;
  int size = 0;
  const void* data = msg->GetData(&size);
  // The byte is read unsigned, so kinds are 0..255 and cannot be confused with -1.
  return data && size > 0 ? *static_cast<const u8*>(data) : -1;
}

}  // namespace

int SkillMsgKind(IAction* msg, u16 msgId) { return KindOf(msg, msgId); }
int SkillMsgKind(IUpdateEvent* msg, u16 msgId) { return KindOf(msg, msgId); }

void SendWndEvents(const SWndEvent* events, size_t count) {
  IVaskel* manager = Manager();
  for (size_t i = 0; manager && i < count; ++i) manager->SendEvent(events[i].wndId, events[i].eventId, 0, 0);
}
