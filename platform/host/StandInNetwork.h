// The connection to the game server: every message the module sends becomes a
// "sent MAIN.SUB HEX" record.
#pragma once

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInSession final : public INetworkSession {
 public:
  int GetState() override { return m_state; }
  void CloseSession() override { m_state = 0; }

  int m_state = 1;  // connected
};

class CStandInNetwork final : public INetworkService {
 public:
  explicit CStandInNetwork(CTrace* trace) : m_pTrace(trace) {}
  // MAIN and SUB are the first two little-endian u16 of the message (0 where it is
  // shorter); the answer is the length.
  int Send(const void* buffer, int length) override;
  INetworkSession* GetSession() override { return &m_session; }

  CStandInSession m_session;

 private:
  CTrace* m_pTrace;
};
