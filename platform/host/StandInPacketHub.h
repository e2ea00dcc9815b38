// The host's packet hub: sub-protocol packets by channel. A listener added for
// sub-channel 0 gets every packet of its channel, one added for another sub-channel
// only the packets that start with that u16. It also holds the client's auto-play,
// off at first; a stop of a running one is the record "autoplay stop MODE".
#pragma once

#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/ListenerList.h"
#include "platform/host/Trace.h"

class CStandInPacketHub final : public IPacketHub {
 public:
  explicit CStandInPacketHub(CTrace* trace = nullptr) : m_pTrace(trace) {}
  int AddPacketListener(IPacketListener* l, int channel, int subChannel) override;
  int RemovePacketListener(IPacketListener* l, int channel, int subChannel) override;
  void EnableChannels(int enable) override {
    m_enabled = enable;
    if (m_pTrace) m_pTrace->Add("channels", std::to_string(enable));
  }
  // Kept in m_relayed, in order, and recorded as "relay KIND HEX".
  int Relay(int kind, const void* data, int size) override;
  // Starting answers 0 unless auto-play is ready (m_autoPlayReady).
  int StartAutoPlay(int mode) override;
  void StopAutoPlay() override;
  int IsAutoPlayOn() override { return m_autoPlayOn; }
  int GetAutoPlayMode() override { return m_autoPlayMode; }
  int IsAutoPlayReady() override { return m_autoPlayReady; }

  struct Relayed {
    int kind;
    std::vector<u8> bytes;
  };
  std::vector<Relayed> m_relayed;
  int m_autoPlayReady = 1;
  // Every later AddPacketListener is refused (answers 0), as a hub that throws would
  // fail it (`packethub.refuse 1`).
  bool m_refused = false;

  // What a test or scenario makes the client run; a mode below 0 switches it off.
  void SetAutoPlay(int mode);

  // The answer is how many listeners were called. A sub-channel given (not 0) is the
  // one the packet goes to whatever its first bytes hold.
  int DeliverPacket(int channel, const std::vector<u8>& bytes, int subChannel = 0);

  int IsEnabled() const { return m_enabled; }
  // Calls of StopAutoPlay, whether anything ran or not.
  int CountStopCalls() const { return m_stopCalls; }
  int CountListeners() const;
  // Those on one channel and sub-channel.
  int CountListeners(int channel, int subChannel) const;
  void Clear() { m_entries.Clear(); }

 private:
  struct Entry {
    IPacketListener* listener;
    int channel;
    int subChannel;
  };

  CListenerList<Entry> m_entries;
  int m_enabled = 1;
  int m_autoPlayOn = 0;
  int m_autoPlayMode = 0;
  int m_stopCalls = 0;
  CTrace* m_pTrace;  // null: listeners, relays and stops are not recorded
};
