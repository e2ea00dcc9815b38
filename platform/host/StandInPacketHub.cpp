#include "platform/host/StandInPacketHub.h"

#include <algorithm>
#include <cstring>

int CStandInPacketHub::AddPacketListener(IPacketListener* l, int channel, int subChannel) {
  if (!l) return 0;
  m_entries.push_back({l, channel, subChannel, true});
  return 1;
}

int CStandInPacketHub::RemovePacketListener(IPacketListener* l, int channel, int subChannel) {
  int removed = 0;
  for (Entry& e : m_entries)
    if (e.alive && e.listener == l && e.channel == channel && e.subChannel == subChannel) {
      e.alive = false;
      ++removed;
    }
  if (m_depth == 0)
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.alive; }),
                    m_entries.end());
  return removed ? 1 : 0;
}

int CStandInPacketHub::DeliverPacket(int channel, const std::vector<u8>& bytes) {
  // Copied into u16 storage: listeners read the packet as an array of u16.
  std::vector<u16> packet((bytes.size() + 1) / 2 + 1, 0);
  if (!bytes.empty()) memcpy(packet.data(), bytes.data(), bytes.size());
  const int sub = bytes.size() >= 2 ? packet[0] : -1;
  int called = 0;
  const size_t count = m_entries.size();
  ++m_depth;
  for (size_t i = 0; i < count; ++i) {
    const Entry& e = m_entries[i];
    if (!e.alive || e.channel != channel || (e.subChannel != 0 && e.subChannel != sub)) continue;
    ++called;
    e.listener->OnPacket(packet.data(), int(bytes.size()));
  }
  if (--m_depth == 0)
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.alive; }),
                    m_entries.end());
  return called;
}

int CStandInPacketHub::CountListeners() const {
  return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.alive; }));
}
