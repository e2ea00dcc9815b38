// The last work-skill service price table either price window received: the prices
// of the four crafting services in copper, then whether each is offered. The craft
// windows read it.
#pragma once

#include "contract/GameHost.h"

struct SWorkSkillPriceTable {
  static constexpr int kRows = 4;  // row r: work-skill type r + 4
  u32 prices[kRows] = {};
  u32 offered[kRows] = {};
};
static_assert(sizeof(SWorkSkillPriceTable) == 32, "work-skill price table layout");

// A copy; all zero until a table arrives.
SWorkSkillPriceTable GetWorkSkillPriceTable();
void StoreWorkSkillPriceTable(const SWorkSkillPriceTable& table);
