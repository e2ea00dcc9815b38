// What the genius-skill listeners share: one registration for one message, with the
// host's game data as its source, made again by every start; and the kind byte that
// opens such a message. The source registered with is remembered whether or not the
// registry took the registration, and the stop unregisters with it whenever it is set.
#pragma once

#include <cstddef>

#include "core/HostRegistrations.h"

class CSkillMsgRegistration {
 public:
  static constexpr int kKind = 3;  // the player's messages

  explicit CSkillMsgRegistration(u16 msgId) : m_msgId(msgId) {}
  // What its owner still holds when it goes is stopped as a stop would.
  ~CSkillMsgRegistration() { Stop(); }

  // A set source is stopped first; without the host's game data none is made.
  void Start(IActionListener* listener, const char* tag);
  void Start(IUpdateListener* listener, const char* tag);
  // Only while a source is set: the unregister with that source, then the source forgotten.
  void Stop();
  bool IsRegistered() const { return m_pRegKey != nullptr; }
  u16 GetMsgId() const { return m_msgId; }

 private:
  // Stops what is set; the host's game data becomes the source (none without it).
  IGameData* Restart();

  u16 m_msgId;
  IGameData* m_pRegKey = nullptr;
  IActionListener* m_pAction = nullptr;
  IUpdateListener* m_pUpdate = nullptr;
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
