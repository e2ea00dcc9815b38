// The stand-in's feature switch, one of the services of the host's getters.
#pragma once

#include <set>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"

// The getters read plain members that the state keys write directly, so a key shows in the next
// query. An id in neither set answers 0.
class CStandInFeatureSwitch final : public IFeatureSwitch {
 public:
  void RequestActorView(u32, u32) override {}
  void SetTradeAllowed(int allowed) override { m_tradeAllowed = allowed; }
  // Keeps the last value passed to SetTradeAllowed, and is 1 until the first call.
  int m_tradeAllowed = 1;
  void Op5() override {}
  void Op6() override {}
  int IsEnabled(int feature) override { return m_enabled.count(feature) ? 1 : 0; }
  int IsStalling(u32 idLow, u32 idHigh) override;
  int GetPriceRate() override { return m_rate; }
  int GetPriceRate2() override { return m_rate2; }

  std::set<int> m_enabled;
  std::set<u64> m_stalling;
  int m_rate = 100;
  int m_rate2 = 100;
};
