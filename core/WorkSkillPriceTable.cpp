/*
 * Keeps one process-wide price table in a function-local static, zeroed at first and replaced
 * whole by each store.
 */
#include "core/WorkSkillPriceTable.h"

namespace {

SWorkSkillPriceTable& Table() {
  static SWorkSkillPriceTable table;
  return table;
}

}  // namespace

SWorkSkillPriceTable GetWorkSkillPriceTable() { return Table(); }

void StoreWorkSkillPriceTable(const SWorkSkillPriceTable& table) { Table() = table; }
