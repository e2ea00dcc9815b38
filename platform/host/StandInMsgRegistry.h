// The host's message registry: the listeners windows registered for server messages,
// and the delivery of a message to them. A listener may unregister itself (or others)
// while a message is delivered; one registered meanwhile waits for the next message.
#pragma once

#include <string>
#include <vector>

#include "core/GameHost.h"
#include "platform/host/ListenerList.h"

class CStandInMsgRegistry final : public IMsgRegistry {
 public:
  int RegisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source, const char* tag) override;
  int UnregisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source) override;
  int RegisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source, const char* tag) override;
  int UnregisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source) override;
  int RegisterNotifyListener(INotifyListener* l, u16 msgId, const char* tag) override;
  int UnregisterNotifyListener(INotifyListener* l, u16 msgId) override;

  // Each listener of the message id, whatever its kind and source, in registration
  // order; the answer is how many were called.
  int DeliverUpdate(u16 msgId, const std::vector<u8>& bytes);
  // Only the update listeners registered for that kind and source: a container's watchers.
  int DeliverUpdateFrom(u16 msgId, int kind, const void* source, const std::vector<u8>& bytes);
  int DeliverAction(u16 msgId, const std::vector<u8>& bytes);
  int DeliverNotify(u16 msgId, const std::vector<u8>& bytes);

  int CountListeners() const;
  // "update|action|notify ID KIND TAG" of each listener still registered.
  std::vector<std::string> Describe() const;
  void Clear() { m_entries.Clear(); }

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
  int Unregister(Type type, void* l, u16 msgId, int kind, const void* source, bool anyKind);
  template <class Call>
  int Deliver(Type type, u16 msgId, Call call);

  CListenerList<Entry> m_entries;
};
