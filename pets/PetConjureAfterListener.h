// The server's report that a war soul was summoned: the pet window refreshes and the
// summoned soul is announced by name. The pet skill bar starts and stops it.
#pragma once

#include "contract/GameHost.h"

class CPetConjureAfterListener : public IActionListener {
 public:
  static constexpr int kKind = 3;
  enum : int { EVENT_PET_SUMMONED = 6 };  // of window 246

  static CPetConjureAfterListener& Get() { return s_instance; }
  // Both name the host's game data as the source, so that the one registration is undone.
  void StartListen();
  void StopListen();

  void OnAction(IAction* action) override;

 private:
  explicit CPetConjureAfterListener(u16 msgId) : m_nMsgId(msgId) {}
  ~CPetConjureAfterListener() = default;

  u16 m_nMsgId;
  static CPetConjureAfterListener s_instance;
};
