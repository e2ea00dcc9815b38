// What the genius-skill listeners share: one registration for one message, with the
// host's game data as its source, made again by every start; and the kind byte that
// opens such a message.
#pragma once

#include <cstddef>

#include "core/HostRegistrations.h"

class CSkillMsgRegistration {
 public:
  static constexpr int kKind = 3;  // the player's messages

  explicit CSkillMsgRegistration(u16 msgId) : m_msgId(msgId) {}

  // The registration held goes first; without the host's game data none is made.
  void Start(IActionListener* listener, const char* tag);
  void Start(IUpdateListener* listener, const char* tag);
  void Stop() { m_reg.ReleaseAll(); }
  bool IsRegistered() const { return !m_reg.IsEmpty(); }
  u16 GetMsgId() const { return m_msgId; }

 private:
  u16 m_msgId;
  CHostRegistrations m_reg;
};

// An event, p1 = p2 = 0, that a listener sends to a window.
struct SWndEvent {
  int wndId;
  int eventId;
};
// Each in turn, through the window manager; nothing without it.
void SendWndEvents(const SWndEvent* events, size_t count);
template <size_t N>
void SendWndEvents(const SWndEvent (&events)[N]) {
  SendWndEvents(events, N);
}

// The first byte of a message of that id; -1 for no message, another id or no payload.
int SkillMsgKind(IAction* msg, u16 msgId);
int SkillMsgKind(IUpdateEvent* msg, u16 msgId);
