#include "core/SkillMsgRegistration.h"

#include "core/HostPtr.h"

void CSkillMsgRegistration::Start(IActionListener* listener, const char* tag) {
  Stop();
  if (IGameData* data = GameData()) m_reg.AddActionListener(listener, m_msgId, kKind, data, tag);
}

void CSkillMsgRegistration::Start(IUpdateListener* listener, const char* tag) {
  Stop();
  if (IGameData* data = GameData()) m_reg.AddUpdateListener(listener, m_msgId, kKind, data, tag);
}

namespace {

template <class Msg>
int KindOf(Msg* msg, u16 msgId) {
  if (!msg || msg->GetMsgId() != msgId) return -1;
  int size = 0;
  const void* data = msg->GetData(&size);
  return data && size > 0 ? *static_cast<const u8*>(data) : -1;
}

}  // namespace

int SkillMsgKind(IAction* msg, u16 msgId) { return KindOf(msg, msgId); }
int SkillMsgKind(IUpdateEvent* msg, u16 msgId) { return KindOf(msg, msgId); }

void SendWndEvents(const SWndEvent* events, size_t count) {
  IVaskel* manager = Manager();
  for (size_t i = 0; manager && i < count; ++i) manager->SendEvent(events[i].wndId, events[i].eventId, 0, 0);
}
