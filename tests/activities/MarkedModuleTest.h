// A started module whose test reads the records that came after a mark.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ModuleFixture.h"

class MarkedModuleTest : public ModuleTest {
 protected:
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  void Mark() { m_mark = m_host->m_trace.Records().size(); }
  // The texts of one kind's records since the last Mark, in order.
  std::vector<std::string> New(const std::string& kind) const {
    std::vector<std::string> texts;
    const auto& records = m_host->m_trace.Records();
    for (size_t i = m_mark; i < records.size(); ++i)
      if (records[i].kind == kind) texts.push_back(records[i].text);
    return texts;
  }

  size_t m_mark = 0;
};
