// Scenario files of the reference host, as a person or a tool may leave them.
#include <cstdint>
#include <string>
#include <vector>

#include "host/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ScenarioStep> steps;
  std::string error;
  ParseScenario(std::string(reinterpret_cast<const char*>(data), size), &steps, &error);
  for (const ScenarioStep& step : steps) step.RestFrom(0);
  return 0;
}
