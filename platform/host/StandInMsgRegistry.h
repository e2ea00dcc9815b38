// The host's message registry: the listeners windows registered for server messages,
// and the delivery of a message to them. A listener may unregister itself (or others)
// while a message is delivered; one registered meanwhile waits for the next message.
//
// A message comes from a source (the object it is about) and may name a kind. A
// listener registered with a source hears only that source; one registered without
// hears every source. When the message names a kind, only listeners registered for
// that kind hear it; when it names none, each hears it as of the kind it asked for.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/ListenerList.h"
#include "platform/host/Trace.h"

class CStandInMsgRegistry final : public IMsgRegistry {
 public:
  // Each registration and removal asked for, taken or not, is recorded as "registry"
  // (null: nothing is recorded).
  explicit CStandInMsgRegistry(CTrace* trace = nullptr) : m_pTrace(trace) {}

  int RegisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source, const char* tag) override;
  int UnregisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source) override;
  int RegisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source, const char* tag) override;
  int UnregisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source) override;
  int RegisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source, const char* tag) override;
  int UnregisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source) override;
  // Delivered at once, from no source, to the listeners of that kind.
  void RaiseAction(const void* data, int size, u16 msgId, int kind, IActionListener* sender) override;

  static constexpr int kNoKind = -1;
  struct Origin {
    const void* source;
    int kind = kNoKind;
  };

  // The listeners of the message id that hear the origin, in registration order; the
  // answer is how many were called. Without an origin the message comes from the
  // default source and names no kind.
  int DeliverUpdate(u16 msgId, const std::vector<u8>& bytes) { return DeliverUpdate(msgId, bytes, {m_pDefaultSource}); }
  int DeliverAction(u16 msgId, const std::vector<u8>& bytes) { return DeliverAction(msgId, bytes, {m_pDefaultSource}); }
  int DeliverUpdate(u16 msgId, const std::vector<u8>& bytes, const Origin& from);
  int DeliverAction(u16 msgId, const std::vector<u8>& bytes, const Origin& from);
  int DeliverNotify(u16 msgId, const std::vector<u8>& bytes) { return DeliverNotify(msgId, bytes, {m_pDefaultSource}); }
  int DeliverNotify(u16 msgId, const std::vector<u8>& bytes, const Origin& from);
  // A question to the notify listeners of any of the message ids that hear the origin:
  // each listener is asked once (under the first id it registered), in registration
  // order, until one answers 0. 1 when none refused, also when none was asked.
  int AskNotify(std::initializer_list<u16> msgIds, const std::vector<u8>& bytes, const Origin& from);

  // The host makes its game data the default source: the game's own messages.
  void SetDefaultSource(const void* source) { m_pDefaultSource = source; }
  const void* DefaultSource() const { return m_pDefaultSource; }

  int CountListeners() const;
  // "update|action|notify ID KIND TAG" of each listener still registered.
  std::vector<std::string> Describe() const;
  void Clear() { m_entries.Clear(); }

  // Registrations for these message ids are refused (answer 0), as a registry that
  // throws would fail them (`registry.refuse ID`).
  std::set<u16> m_refused;

 private:
  enum Type { kUpdate, kAction, kNotify };
  struct Entry {
    Type type;
    void* listener;
    u16 msgId;
    int kind;
    const void* source;
    std::string tag;
  };

  int Register(Type type, void* l, u16 msgId, int kind, const void* source, const char* tag);
  // A removal without a source ends the listener's registrations of that id and kind
  // from every source; one with a source ends only that source's.
  int Unregister(Type type, void* l, u16 msgId, int kind, const void* source);
  static bool Hears(const Entry& e, const Origin& from) {
    return (!e.source || e.source == from.source) && (from.kind == kNoKind || e.kind == from.kind);
  }
  template <class Call>
  int Deliver(Type type, u16 msgId, const Origin& from, Call call);

  void Record(const char* op, Type type, u16 msgId, int kind, const void* source, const char* tag, bool taken);

  CListenerList<Entry> m_entries;
  const void* m_pDefaultSource = nullptr;
  CTrace* m_pTrace;
};
