#include "core/HostRegistrations.h"

#include <algorithm>

#include "core/HostPtr.h"

bool CHostRegistrations::AddUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source,
                                           const char* tag, Removal removal) {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return false;
  if (!registry->RegisterUpdateListener(l, msgId, kind, source, tag)) return false;  // refused: nothing to undo
  const void* undoSource = removal == Removal::kNoSource ? nullptr : source;
  m_entries.push_back({kUpdate, l, msgId, kind, source,
                       [=] { registry->UnregisterUpdateListener(l, msgId, kind, undoSource); }});
  return true;
}

bool CHostRegistrations::AddActionListener(IActionListener* l, u16 msgId, int kind, const void* source,
                                           const char* tag, Removal removal) {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return false;
  if (!registry->RegisterActionListener(l, msgId, kind, source, tag)) return false;  // refused: nothing to undo
  const void* undoSource = removal == Removal::kNoSource ? nullptr : source;
  m_entries.push_back({kAction, l, msgId, kind, source,
                       [=] { registry->UnregisterActionListener(l, msgId, kind, undoSource); }});
  return true;
}

bool CHostRegistrations::AddNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source,
                                           const char* tag) {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return false;
  if (!registry->RegisterNotifyListener(l, msgId, kind, source, tag)) return false;  // refused: nothing to undo
  m_entries.push_back({kNotify, l, msgId, kind, source,
                       [=] { registry->UnregisterNotifyListener(l, msgId, kind, source); }});
  return true;
}

bool CHostRegistrations::AddPacketListener(IPacketListener* l, int channel, int subChannel) {
  IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
  if (!hub) return false;
  if (!hub->AddPacketListener(l, channel, subChannel)) return false;  // refused: nothing to undo
  m_entries.push_back({kPacket, l, channel, subChannel, nullptr,
                       [=] { hub->RemovePacketListener(l, channel, subChannel); }});
  return true;
}

int CHostRegistrations::LoadScriptFile(const char* path, IScriptFileListener* l, WatchAtEnd watch) {
  IScriptFileService* files = g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr;
  if (!files) return -1;
  const std::string kept(path);
  auto end = [=] { files->Watch(kept.c_str(), l); };
  // Kept before the load, in the order registered, when it is ended whatever Load says.
  if (watch == WatchAtEnd::kAlways) m_entries.push_back({kOther, l, -1, 0, nullptr, end});
  const int loaded = files->Load(path, l);
  if (loaded && watch == WatchAtEnd::kWhenLoaded) m_entries.push_back({kOther, l, -1, 0, nullptr, end});
  return loaded;
}

bool CHostRegistrations::SetTimer(ITimerCallback* cb, int timerId, int ms, const char* name) {
  ITimerService* timers = Timers();
  if (!timers || !timers->SetTimer(timerId, cb, ms, name)) return false;
  // Setting a running timer again restarts it: it is still one to kill.
  if (!HasTimer(cb, timerId))
    m_entries.push_back({kTimer, cb, timerId, 0, nullptr, [=] { timers->KillTimer(timerId, cb); }});
  return true;
}

bool CHostRegistrations::EnableShowEvent(int wndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return false;
  vaskel->EnableShowEvent(wndId);
  m_entries.push_back({kShow, vaskel, wndId, 0, nullptr, [=] { vaskel->DisableShowEvent(wndId); }});
  return true;
}

void CHostRegistrations::DisableShowEvent(int wndId) {
  KeepShowEvent(wndId);
  if (IVaskel* vaskel = Manager()) vaskel->DisableShowEvent(wndId);
}

void CHostRegistrations::KeepShowEvent(int wndId) {
  std::erase_if(m_entries, [&](const Entry& e) { return e.what == kShow && e.id == wndId; });
}

void CHostRegistrations::KillTimer(ITimerCallback* cb, int timerId) {
  Forget(kTimer, cb, timerId, 0, nullptr);
  if (ITimerService* timers = Timers()) timers->KillTimer(timerId, cb);
}

void CHostRegistrations::UnregisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source) {
  Forget(kUpdate, l, msgId, kind, source);
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterUpdateListener(l, msgId, kind, source);
}

void CHostRegistrations::UnregisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source) {
  Forget(kAction, l, msgId, kind, source);
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(l, msgId, kind, source);
}

void CHostRegistrations::UnregisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source) {
  Forget(kNotify, l, msgId, kind, source);
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterNotifyListener(l, msgId, kind, source);
}

void CHostRegistrations::RemovePacketListener(IPacketListener* l, int channel, int subChannel) {
  Forget(kPacket, l, channel, subChannel, nullptr);
  if (IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr)
    hub->RemovePacketListener(l, channel, subChannel);
}

void CHostRegistrations::Forget(What what, const void* who, int id, int kind, const void* source) {
  // A null source stands for every source, as the registry takes it.
  std::erase_if(m_entries, [&](const Entry& e) {
    return e.what == what && e.who == who && e.id == id && e.kind == kind && (!source || e.source == source);
  });
}

void CHostRegistrations::UndoKept(What what, const void* who, int id, const void* source, bool anySource) {
  const auto match = [&](const Entry& e) {
    return e.what == what && e.who == who && e.id == id && (anySource || e.source == source);
  };
  // Only what was kept when asked: an undo that registers the same again keeps it.
  const auto kept = std::count_if(m_entries.begin(), m_entries.end(), match);
  for (auto i = kept; i > 0 && UndoFirst(match); --i) {
  }
}

bool CHostRegistrations::UndoFirst(const std::function<bool(const Entry&)>& match) {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (!match(m_entries[i])) continue;
    std::function<void()> undo = std::move(m_entries[i].undo);
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
    undo();
    return true;
  }
  return false;
}

bool CHostRegistrations::Has(What what, const void* who, int id) const {
  for (const Entry& e : m_entries)
    if (e.what == what && e.who == who && e.id == id) return true;
  return false;
}

void CHostRegistrations::ReleaseAll() {
  // An undo may call back into the owner, which may register or release again.
  while (UndoFirst([](const Entry&) { return true; })) {
  }
}
