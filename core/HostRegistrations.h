// What a window or a store registers with the host (server message listeners, packet
// listeners, timers, show events), each undone once: by hand, or all together, last
// first, when the holder goes. Each is undone with the service it was made with.
#pragma once

#include <functional>
#include <vector>

#include "contract/GameHost.h"

class CHostRegistrations {
 public:
  CHostRegistrations() = default;
  CHostRegistrations(const CHostRegistrations&) = delete;
  CHostRegistrations& operator=(const CHostRegistrations&) = delete;
  ~CHostRegistrations() { ReleaseAll(); }

  // How a listener's registration is undone: with the source it was made with, or with
  // none, which the registry takes as every source.
  enum class Removal { kSameSource, kNoSource };
  // Each answers whether the host took the registration; without the service, false.
  // A listener the registry refused is not kept.
  bool AddUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source, const char* tag,
                         Removal removal = Removal::kSameSource);
  bool AddActionListener(IActionListener* l, u16 msgId, int kind, const void* source, const char* tag,
                         Removal removal = Removal::kSameSource);
  bool AddNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source, const char* tag);
  bool AddPacketListener(IPacketListener* l, int channel, int subChannel);
  bool SetTimer(ITimerCallback* cb, int timerId, int ms, const char* name);
  bool EnableShowEvent(int wndId);
  // IScriptFileService::Load, ended with Watch; -1 without the service, else Load's answer.
  int LoadScriptFile(const char* path, IScriptFileListener* l);

  // Undoes one timer now; a timer not set is left alone.
  void KillTimer(ITimerCallback* cb, int timerId);
  bool HasTimer(ITimerCallback* cb, int timerId) const;

  // Undoes the listener's registrations of one message now (of any kind and source).
  void RemoveListener(IUpdateListener* l, u16 msgId) { UndoEach(l, kListener, msgId); }
  void RemoveListener(IActionListener* l, u16 msgId) { UndoEach(l, kListener, msgId); }
  void RemoveListener(INotifyListener* l, u16 msgId) { UndoEach(l, kListener, msgId); }
  bool HasListener(IUpdateListener* l, u16 msgId) const { return Has(l, kListener, msgId); }
  bool HasListener(IActionListener* l, u16 msgId) const { return Has(l, kListener, msgId); }
  bool HasListener(INotifyListener* l, u16 msgId) const { return Has(l, kListener, msgId); }

  void ReleaseAll();
  bool IsEmpty() const { return m_entries.empty(); }

 private:
  enum What { kTimer, kListener, kOther };
  struct Entry {
    const void* who;
    What what;
    int id;  // the timer's id or the listener's message id
    std::function<void()> undo;
  };
  void UndoEach(const void* who, What what, int id);
  bool Has(const void* who, What what, int id) const;

  std::vector<Entry> m_entries;
};
