#include "core/HostRegistrations.h"

#include <string>

#include "core/HostPtr.h"

bool CHostRegistrations::AddUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source,
                                           const char* tag, Removal removal) {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return false;
  if (!registry->RegisterUpdateListener(l, msgId, kind, source, tag)) return false;  // refused: nothing to undo
  const void* undoSource = removal == Removal::kNoSource ? nullptr : source;
  m_entries.push_back({l, kListener, msgId, [=] { registry->UnregisterUpdateListener(l, msgId, kind, undoSource); }});
  return true;
}

bool CHostRegistrations::AddActionListener(IActionListener* l, u16 msgId, int kind, const void* source,
                                           const char* tag, Removal removal) {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return false;
  if (!registry->RegisterActionListener(l, msgId, kind, source, tag)) return false;  // refused: nothing to undo
  const void* undoSource = removal == Removal::kNoSource ? nullptr : source;
  m_entries.push_back({l, kListener, msgId, [=] { registry->UnregisterActionListener(l, msgId, kind, undoSource); }});
  return true;
}

bool CHostRegistrations::AddNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source,
                                           const char* tag) {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return false;
  if (!registry->RegisterNotifyListener(l, msgId, kind, source, tag)) return false;  // refused: nothing to undo
  m_entries.push_back({l, kListener, msgId, [=] { registry->UnregisterNotifyListener(l, msgId, kind, source); }});
  return true;
}

bool CHostRegistrations::AddPacketListener(IPacketListener* l, int channel, int subChannel) {
  IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
  if (!hub) return false;
  hub->AddPacketListener(l, channel, subChannel);
  m_entries.push_back({l, kOther, -1, [=] { hub->RemovePacketListener(l, channel, subChannel); }});
  return true;
}

int CHostRegistrations::LoadScriptFile(const char* path, IScriptFileListener* l) {
  IScriptFileService* files = g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr;
  if (!files) return -1;
  if (!files->Load(path, l)) return 0;
  const std::string kept(path);
  m_entries.push_back({l, kOther, -1, [=] { files->Watch(kept.c_str(), l); }});
  return 1;
}

bool CHostRegistrations::SetTimer(ITimerCallback* cb, int timerId, int ms, const char* name) {
  ITimerService* timers = Timers();
  if (!timers || !timers->SetTimer(timerId, cb, ms, name)) return false;
  // Setting a running timer again restarts it: it is still one to kill.
  if (!HasTimer(cb, timerId)) m_entries.push_back({cb, kTimer, timerId, [=] { timers->KillTimer(timerId, cb); }});
  return true;
}

bool CHostRegistrations::EnableShowEvent(int wndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return false;
  vaskel->EnableShowEvent(wndId);
  m_entries.push_back({vaskel, kOther, -1, [=] { vaskel->DisableShowEvent(wndId); }});
  return true;
}

void CHostRegistrations::KillTimer(ITimerCallback* cb, int timerId) { UndoEach(cb, kTimer, timerId); }

bool CHostRegistrations::HasTimer(ITimerCallback* cb, int timerId) const { return Has(cb, kTimer, timerId); }

void CHostRegistrations::UndoEach(const void* who, What what, int id) {
  // An undo may call back into the owner: each match is taken out before it runs.
  for (size_t i = m_entries.size(); i-- > 0;) {
    if (i >= m_entries.size()) continue;
    const Entry& e = m_entries[i];
    if (e.who != who || e.what != what || e.id != id) continue;
    std::function<void()> undo = std::move(m_entries[i].undo);
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
    undo();
  }
}

bool CHostRegistrations::Has(const void* who, What what, int id) const {
  for (const Entry& e : m_entries)
    if (e.who == who && e.what == what && e.id == id) return true;
  return false;
}

void CHostRegistrations::ReleaseAll() {
  // An undo may call back into the owner, which may register or release again.
  while (!m_entries.empty()) {
    std::function<void()> undo = std::move(m_entries.back().undo);
    m_entries.pop_back();
    undo();
  }
}
