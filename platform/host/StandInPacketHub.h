// The host's packet hub: sub-protocol packets by channel. A listener added for
// sub-channel 0 gets every packet of its channel, one added for another sub-channel
// only the packets that start with that u16.
#pragma once

#include <vector>

#include "core/GameHost.h"
#include "platform/host/ListenerList.h"

class CStandInPacketHub final : public IPacketHub {
 public:
  int AddPacketListener(IPacketListener* l, int channel, int subChannel) override;
  int RemovePacketListener(IPacketListener* l, int channel, int subChannel) override;
  void EnableChannels(int enable) override { m_enabled = enable; }

  // The answer is how many listeners were called. A sub-channel given (not 0) is the
  // one the packet goes to whatever its first bytes hold.
  int DeliverPacket(int channel, const std::vector<u8>& bytes, int subChannel = 0);

  int IsEnabled() const { return m_enabled; }
  int CountListeners() const;
  void Clear() { m_entries.Clear(); }

 private:
  struct Entry {
    IPacketListener* listener;
    int channel;
    int subChannel;
  };

  CListenerList<Entry> m_entries;
  int m_enabled = 1;
};
