// What a window or a store registers with the host (server message listeners, packet
// listeners, timers, show events, script-file loads), each undone once: by hand, in the
// order the owner says, or all together when the holder goes. What is undone together
// goes first registered first, so that a window whose stop states no order sends its
// undos in the order it registered. Each is undone with the service it was made with.
//
// Two ways to undo by hand:
// - the stated calls (KillTimer, Unregister…Listener, RemovePacketListener,
//   DisableShowEvent) reach the host every time, whether or not anything is pending, as
//   a window's stop sends them;
//   what the holder kept of the same registration is dropped, so it is not undone twice;
// - RemoveListener undoes only what the holder kept, for a window that undoes what it
//   may or may not have registered.
// A window states an order by calling them one by one in that order; ReleaseAll then
// undoes whatever is left.
#pragma once

#include <functional>
#include <string>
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
  // A registration the host refused is not kept, so it is never undone by the holder.
  bool AddUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source, const char* tag,
                         Removal removal = Removal::kSameSource);
  bool AddActionListener(IActionListener* l, u16 msgId, int kind, const void* source, const char* tag,
                         Removal removal = Removal::kSameSource);
  bool AddNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source, const char* tag);
  bool AddPacketListener(IPacketListener* l, int channel, int subChannel);
  bool SetTimer(ITimerCallback* cb, int timerId, int ms, const char* name);
  bool EnableShowEvent(int wndId);
  // IScriptFileService::Load; -1 without the service, else Load's answer. The load is
  // ended with IScriptFileService::Watch when the holder goes: whenever the service
  // exists (kAlways, a failed load too), or only after a load it took (kWhenLoaded, for
  // an owner that detaches only what can call it back).
  enum class WatchAtEnd { kAlways, kWhenLoaded };
  int LoadScriptFile(const char* path, IScriptFileListener* l, WatchAtEnd watch = WatchAtEnd::kAlways);

  // The stated undos: each reaches the host (when it has the service) even when nothing
  // is pending, and drops what the holder kept of it.
  void KillTimer(ITimerCallback* cb, int timerId);
  void UnregisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source);
  void UnregisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source);
  void UnregisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source);
  void RemovePacketListener(IPacketListener* l, int channel, int subChannel);
  void DisableShowEvent(int wndId);
  // Forgets the show event without a host call: for a window whose going leaves the
  // manager's broadcast on.
  void KeepShowEvent(int wndId);

  bool HasTimer(ITimerCallback* cb, int timerId) const { return Has(kTimer, cb, timerId); }

  // Undoes what the holder kept of the listener's registrations of one message (of any
  // kind and source, or of one source), first registered first; nothing when none.
  void RemoveListener(IUpdateListener* l, u16 msgId) { UndoKept(kUpdate, l, msgId, nullptr, true); }
  void RemoveListener(IActionListener* l, u16 msgId) { UndoKept(kAction, l, msgId, nullptr, true); }
  void RemoveListener(INotifyListener* l, u16 msgId) { UndoKept(kNotify, l, msgId, nullptr, true); }
  void RemoveListener(IUpdateListener* l, u16 msgId, const void* source) { UndoKept(kUpdate, l, msgId, source, false); }
  void RemoveListener(IActionListener* l, u16 msgId, const void* source) { UndoKept(kAction, l, msgId, source, false); }
  void RemoveListener(INotifyListener* l, u16 msgId, const void* source) { UndoKept(kNotify, l, msgId, source, false); }
  bool HasListener(IUpdateListener* l, u16 msgId) const { return Has(kUpdate, l, msgId); }
  bool HasListener(IActionListener* l, u16 msgId) const { return Has(kAction, l, msgId); }
  bool HasListener(INotifyListener* l, u16 msgId) const { return Has(kNotify, l, msgId); }

  // Undoes everything kept, first registered first.
  void ReleaseAll();
  bool IsEmpty() const { return m_entries.empty(); }

 private:
  enum What { kTimer, kUpdate, kAction, kNotify, kPacket, kShow, kOther };
  struct Entry {
    What what;
    const void* who;
    int id;  // the timer's id, the listener's message id, the packet channel or the window id
    int kind;  // the listener's kind or the packet sub-channel
    const void* source;
    std::function<void()> undo;
  };
  // Runs the undo of each kept entry that matches, in the order kept.
  void UndoKept(What what, const void* who, int id, const void* source, bool anySource);
  // Drops the kept entries of one registration without undoing them.
  void Forget(What what, const void* who, int id, int kind, const void* source);
  bool Has(What what, const void* who, int id) const;
  // Takes the first entry out before its undo runs: an undo may call back into the owner.
  bool UndoFirst(const std::function<bool(const Entry&)>& match);

  std::vector<Entry> m_entries;
};
