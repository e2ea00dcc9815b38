/*
 * Passes packets to the listeners of a channel and records what the module asks of the hub.
 * Adding, removing and delivering share one listener list; relayed data is kept apart and reaches
 * no listener here. The auto-play calls work on a small on/off state with a mode.
 */
#include "platform/host/StandInPacketHub.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/host/Hex.h"

int CStandInPacketHub::AddPacketListener(IPacketListener* l, int channel, int subChannel) {
  const bool taken = l && !m_refused;
  if (m_pTrace) m_pTrace->Add("packethub", "add " + std::to_string(channel) + " " + std::to_string(subChannel) +
                                               (taken ? "" : " refused"));
  if (!taken) return 0;
  m_entries.Add({l, channel, subChannel});
  return 1;
}

int CStandInPacketHub::RemovePacketListener(IPacketListener* l, int channel, int subChannel) {
  if (m_pTrace) m_pTrace->Add("packethub", "remove " + std::to_string(channel) + " " + std::to_string(subChannel));
  return m_entries.Remove([&](const Entry& e) {
    return e.listener == l && e.channel == channel && e.subChannel == subChannel;
  }) ? 1 : 0;
}

int CStandInPacketHub::DeliverPacket(int channel, const std::vector<u8>& bytes, int subChannel) {
  // Copied into u16 storage: listeners read the packet as an array of u16.
  std::vector<u16> packet((bytes.size() + 1) / 2 + 1, 0);
  // The storage rounds odd sizes up and adds a zero word: 3 bytes use 3 words, and an empty packet
  // still has one, so listeners get a valid pointer.
  if (!bytes.empty()) memcpy(packet.data(), bytes.data(), bytes.size());
  // An explicit sub-channel wins, otherwise the first u16 decides. A packet under 2 bytes gets -1,
  // which sub-channel 0 listeners still hear.
  const int sub = subChannel ? subChannel : bytes.size() >= 2 ? packet[0] : -1;
  return m_entries.Deliver(
      [&](const Entry& e) { return e.channel == channel && (e.subChannel == 0 || e.subChannel == sub); },
      [&](const Entry& e) { e.listener->OnPacket(packet.data(), int(bytes.size())); });
}

int CStandInPacketHub::Relay(int kind, const void* data, int size) {
  // Null is accepted with size 0 and kept as an empty relay.
  if (size < 0 || (size > 0 && !data)) return 0;
  const u8* p = static_cast<const u8*>(data);
  m_relayed.push_back({kind, std::vector<u8>(p, p + size)});
  if (m_pTrace) m_pTrace->Add("relay", std::to_string(kind) + " " + ToHex(p, size_t(size)));
  return 1;
}

int CStandInPacketHub::StartAutoPlay(int mode) {
  // A start while already running is accepted and just changes the mode.
  if (!m_autoPlayReady || mode < 0 || mode > 2) return 0;
  m_autoPlayOn = 1;
  m_autoPlayMode = mode;
  if (m_pTrace) m_pTrace->Add("autoplay", "start " + std::to_string(mode));
  return 1;
}

int CStandInPacketHub::CountListeners() const { return m_entries.Count(); }

int CStandInPacketHub::CountListeners(int channel, int subChannel) const {
  int n = 0;
  m_entries.ForEach([&](const Entry& e) { n += e.channel == channel && e.subChannel == subChannel; });
  return n;
}

// Ignores readiness and records nothing, unlike StartAutoPlay; a negative mode also resets the
// kept mode to 0.
void CStandInPacketHub::SetAutoPlay(int mode) {
  m_autoPlayOn = mode >= 0;
  m_autoPlayMode = mode >= 0 ? mode : 0;
}

// The client keeps its last mode after a stop, as it reports it.
void CStandInPacketHub::StopAutoPlay() {
  ++m_stopCalls;
  if (!m_autoPlayOn) return;
  m_autoPlayOn = 0;
  if (m_pTrace) m_pTrace->Add("autoplay", "stop " + std::to_string(m_autoPlayMode));
}
