/*
 * Keeps one list of registrations for three listener types and wraps a raw message in the event
 * object each type expects. The public register and unregister calls only add the type; Register
 * and Unregister do the recording and the list work. Deliveries go through Deliver, which picks
 * entries by type, message id and Hears, while AskNotify walks the list itself because it matches
 * several ids and ends at a refusal. Event objects live on the stack for one callback.
 */
#include "platform/host/StandInMsgRegistry.h"

#include <algorithm>
#include <cstdio>

namespace {

// Refers to the caller's bytes instead of copying them, so neither the event nor its data pointer
// may be kept after the delivery; a listener that needs the payload later must copy it.
class CUpdateEvent final : public IUpdateEvent {
 public:
  CUpdateEvent(u16 id, const std::vector<u8>& bytes, int kind, const void* source)
      : m_id(id), m_bytes(bytes), m_kind(kind), m_pSource(source) {}
  u16 GetMsgId() override { return m_id; }
  const void* GetData(int* size) override {
    // An empty message gives size 0 and a plain null, since data() of an empty vector may be any
    // pointer.
    if (size) *size = int(m_bytes.size());
    return m_bytes.empty() ? nullptr : m_bytes.data();
  }
  int GetKind() override { return m_kind; }
  const void* GetSource() override { return m_pSource; }

 private:
  u16 m_id;
  const std::vector<u8>& m_bytes;
  int m_kind;
  const void* m_pSource;
};

class CAction final : public IAction {
 public:
  CAction(u16 id, const std::vector<u8>& bytes, const void* source) : m_id(id), m_bytes(bytes), m_pSource(source) {}
  u16 GetMsgId() override { return m_id; }
  const void* GetData(int* size) override {
    if (size) *size = int(m_bytes.size());
    return m_bytes.empty() ? nullptr : m_bytes.data();
  }
  const void* GetSource() override { return m_pSource; }

 private:
  u16 m_id;
  const std::vector<u8>& m_bytes;
  const void* m_pSource;
};

// Carries neither kind nor source. The id matters in AskNotify, where it tells a listener which of
// the several ids it is being asked under.
class CNotifyEvent final : public INotifyEvent {
 public:
  CNotifyEvent(u16 id, const std::vector<u8>& bytes) : m_id(id), m_bytes(bytes) {}
  u16 GetMsgId() override { return m_id; }
  const void* GetData(int* size) override {
    if (size) *size = int(m_bytes.size());
    return m_bytes.empty() ? nullptr : m_bytes.data();
  }

 private:
  u16 m_id;
  const std::vector<u8>& m_bytes;
};

}  // namespace

// "register|unregister TYPE 0xID KIND SOURCE[ TAG]", with " refused" when the registry
// refused a registration; SOURCE is "any" for none, "gamedata" for the default source,
// else "object".
void CStandInMsgRegistry::Record(const char* op, Type type, u16 msgId, int kind, const void* source,
                                 const char* tag, bool taken) {
  if (!m_pTrace) return;
  static const char* const kTypes[] = {"update", "action", "notify"};
  // "0x", four digits and the terminator take 7 bytes, and a u16 never needs more digits: 26
  // becomes "0x001A".
  char id[8];
  snprintf(id, sizeof id, "0x%04X", unsigned(msgId));
  // kTypes is indexed by Type, so its order must follow the enum. Null is tested before the
  // default source, so it reads "any" even while no default is set.
  std::string text = std::string(op) + " " + kTypes[type] + " " + id + " " + std::to_string(kind) + " " +
                     (!source ? "any" : source == m_pDefaultSource ? "gamedata" : "object");
  if (tag && *tag) text += std::string(" ") + tag;
  if (!taken) text += " refused";
  m_pTrace->Add("registry", text);
}

int CStandInMsgRegistry::Register(Type type, void* l, u16 msgId, int kind, const void* source, const char* tag) {
  const bool taken = l && !m_refused.count(msgId);
  // Recorded before the early return, so a refused registration leaves a trace too.
  Record("register", type, msgId, kind, source, tag, taken);
  if (!taken) return 0;
  m_entries.Add({type, l, msgId, kind, source, tag ? tag : ""});
  return 1;
}

int CStandInMsgRegistry::Unregister(Type type, void* l, u16 msgId, int kind, const void* source) {
  Record("unregister", type, msgId, kind, source, nullptr, true);
  // The kind must match exactly even when the source is null: removing kind 3 leaves the same
  // listener's kind 4 in place.
  return m_entries.Remove([&](const Entry& e) {
    return e.type == type && e.listener == l && e.msgId == msgId && e.kind == kind && (!source || e.source == source);
  }) ? 1 : 0;
}

// The type test is what makes the callers' casts from void* valid, as one list holds all three
// listener types.
template <class Call>
int CStandInMsgRegistry::Deliver(Type type, u16 msgId, const Origin& from, Call call) {
  return m_entries.Deliver(
      [&](const Entry& e) { return e.type == type && e.msgId == msgId && Hears(e, from); },
      call);
}

int CStandInMsgRegistry::RegisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source,
                                                const char* tag) {
  return Register(kUpdate, l, msgId, kind, source, tag);
}

int CStandInMsgRegistry::UnregisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source) {
  return Unregister(kUpdate, l, msgId, kind, source);
}

int CStandInMsgRegistry::RegisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source,
                                                const char* tag) {
  return Register(kAction, l, msgId, kind, source, tag);
}

int CStandInMsgRegistry::UnregisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source) {
  return Unregister(kAction, l, msgId, kind, source);
}

int CStandInMsgRegistry::RegisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source,
                                                const char* tag) {
  return Register(kNotify, l, msgId, kind, source, tag);
}

int CStandInMsgRegistry::UnregisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source) {
  return Unregister(kNotify, l, msgId, kind, source);
}

void CStandInMsgRegistry::RaiseAction(const void* data, int size, u16 msgId, int kind, IActionListener*) {
  std::vector<u8> bytes;
  // Null data or a size of 0 or less still raises the action, with an empty payload.
  if (data && size > 0) bytes.assign(static_cast<const u8*>(data), static_cast<const u8*>(data) + size);
  // With a null source, only registrations made without a source hear this. A kind of -1 equals
  // kNoKind and so reaches listeners of every kind.
  DeliverAction(msgId, bytes, {nullptr, kind});
}

int CStandInMsgRegistry::DeliverUpdate(u16 msgId, const std::vector<u8>& bytes, const Origin& from) {
  return Deliver(kUpdate, msgId, from, [&](const Entry& e) {
    // Built anew for each entry because the kind may differ: a message without a kind reaches
    // registrations for kinds 2 and 5 as 2 and 5.
    CUpdateEvent event(msgId, bytes, from.kind == kNoKind ? e.kind : from.kind, from.source);
    static_cast<IUpdateListener*>(e.listener)->OnUpdate(&event);
  });
}

int CStandInMsgRegistry::DeliverAction(u16 msgId, const std::vector<u8>& bytes, const Origin& from) {
  return Deliver(kAction, msgId, from, [&](const Entry& e) {
    CAction action(msgId, bytes, from.source);
    static_cast<IActionListener*>(e.listener)->OnAction(&action);
  });
}

int CStandInMsgRegistry::DeliverNotify(u16 msgId, const std::vector<u8>& bytes, const Origin& from) {
  return Deliver(kNotify, msgId, from, [&](const Entry& e) {
    CNotifyEvent event(msgId, bytes);
    static_cast<INotifyListener*>(e.listener)->OnNotify(&event);
  });
}

int CStandInMsgRegistry::AskNotify(std::initializer_list<u16> msgIds, const std::vector<u8>& bytes,
                                   const Origin& from) {
  // Listeners already called, so that one registered under two of the ids, or for two kinds, is
  // not asked again.
  std::vector<const void*> asked;
  bool refused = false;
  m_entries.Deliver(
      [&](const Entry& e) {
        // Once refused is set no further entry matches, which ends the asking without leaving the
        // walk. This needs the filter to run between the calls, not for the whole list beforehand.
        return !refused && e.type == kNotify && Hears(e, from) &&
               std::find(msgIds.begin(), msgIds.end(), e.msgId) != msgIds.end() &&
               std::find(asked.begin(), asked.end(), e.listener) == asked.end();
      },
      [&](const Entry& e) {
        asked.push_back(e.listener);
        CNotifyEvent event(e.msgId, bytes);
        if (static_cast<INotifyListener*>(e.listener)->OnNotify(&event) == 0) refused = true;
      });
  return refused ? 0 : 1;
}

int CStandInMsgRegistry::CountListeners() const { return m_entries.Count(); }

std::vector<std::string> CStandInMsgRegistry::Describe() const {
  static const char* const kTypes[] = {"update", "action", "notify"};
  std::vector<std::string> out;
  // Ids are decimal here but hexadecimal in the trace records: 26 against "0x001A". An empty tag
  // leaves a trailing space.
  m_entries.ForEach([&](const Entry& e) {
    out.push_back(std::string(kTypes[e.type]) + " " + std::to_string(e.msgId) + " " + std::to_string(e.kind) + " " +
                  e.tag);
  });
  return out;
}
