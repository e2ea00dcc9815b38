/*
 * Keeps the table of grid cells and star rings as two maps, one for each direction of lookup,
 * filled by Parse when the host delivers the file.
 */
#include "pets/StarRingConfig.h"

#include "core/HostPtr.h"
#include "core/HostRegistrations.h"
#include "core/Logging.h"
#include "core/TableCell.h"

int CStarRingConfig::Load(CHostRegistrations& registrations) {
  m_cellToRing.clear();
  m_ringToCell.clear();
  const int loaded = registrations.LoadScriptFile(kPath, this, CHostRegistrations::WatchAtEnd::kWhenLoaded);
  if (loaded < 0) return 0;
  if (loaded == 0) {
    LogPrintf(HostLogger(), "加载%s脚本不成功！", kPath);
    return 0;
  }
  return 1;
}

int CStarRingConfig::Parse(ITable* table) {
  if (!table) return 0;
  // Parse also runs when the file is updated, so pairs from the earlier content must go first.
  m_cellToRing.clear();
  m_ringToCell.clear();
  CTableCell rows(table);
  for (int r = 1; r < rows.Count(); ++r) {
    CTableCell row = rows.GetAt(r);
    const int cell = row.GetAt(0).AsInt();
    const int ring = row.GetAt(1).AsInt();
    if (ring <= 0) continue;
    // A later row overwrites an earlier one: with rows (3, 500) and (4, 500) both cells give ring
    // 500, but ring 500 gives cell 4.
    m_cellToRing[cell] = ring;
    m_ringToCell[ring] = cell;
  }
  return 1;
}

u32 CStarRingConfig::GetRingOfCell(int cell) const {
  auto it = m_cellToRing.find(cell);
  return it == m_cellToRing.end() ? kNone : u32(it->second);
}

u32 CStarRingConfig::GetCellOfRing(int ring) const {
  auto it = m_ringToCell.find(ring);
  return it == m_ringToCell.end() ? kNone : u32(it->second);
}
