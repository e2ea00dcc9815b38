/*
 * Keeps a list of skill ids and shows entry i in cell i. The setters only replace the list;
 * RefreshCells brings it to the cells, either when called or when a skill upgrade arrives while
 * listening. GetCellItem and RefreshCells fill the same m_ref, so a pointer handed out earlier
 * shows whichever skill was set last.
 */
#include "controls/SKillViewBoxMgr.h"

#include <algorithm>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"

namespace {

constexpr int kKindSkillUpgrade = 3;

// The order in a row is the order of the cells. Row 0 holds only zeros and serves group numbers
// outside 1 to 5, which thus give 19 entries with id 0, not an empty list.
const int kSkillGroups[6][CSKillViewBoxMgr::kGroupSize] = {
    {},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17, 91, 92},
    {18, 21, 20, 19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 32, 34, 93, 94},
    {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 95, 96},
    {53, 54, 52, 57, 56, 55, 58, 59, 60, 61, 62, 64, 65, 66, 67, 221, 68, 97, 98},
    {222, 223, 224, 225, 252, 227, 245, 247, 232, 233, 234, 235, 236, 237, 238, 239, 240, 228, 229},
};

}  // namespace

CSKillViewBoxMgr::~CSKillViewBoxMgr() { StopListenSkillUpgrade(); }

int CSKillViewBoxMgr::SetSingleSkill(int skillId) { return SetSkills(&skillId, 1); }

int CSKillViewBoxMgr::SetSkillGroup(int enable, int group, int) {
  m_entries.clear();
  if (!enable) return 0;
  if (group < 1 || group > 5) group = 0;
  return SetSkills(kSkillGroups[group], kGroupSize);
}

int CSKillViewBoxMgr::SetSkills(const int* ids, int n) {
  m_entries.clear();
  for (int i = 0; ids && i < n; ++i) m_entries.push_back({0, ids[i]});
  return 1;
}

// Bounds every index into both vectors: 12 cells and 19 skills give 12, and the last 7 skills have
// no cell.
int CSKillViewBoxMgr::GetCellCount() { return std::min(int(m_cells.size()), int(m_entries.size())); }

IViewBoxItem* CSKillViewBoxMgr::GetCellItem(int index) {
  if (index < 0 || index >= GetCellCount()) return nullptr;
  const SSkillEntry& e = m_entries[size_t(index)];
  m_ref.Set(e.skillId, e.second, this, -1);
  return &m_ref;
}

void CSKillViewBoxMgr::RefreshCells(int index) {
  // Emptying the cells first leaves no old skill behind when the list has become shorter.
  for (CViewBoxButtonBase* cell : m_cells) cell->ShowItem(nullptr);
  int first = index == -1 ? 0 : index;
  // Index 4 covers just cell 4. The sum is done in 64 bits so that the largest int cannot
  // overflow, and an index below -1 gives an end below 1 and refreshes nothing.
  int end = index == -1 ? GetCellCount() : std::min(ClampToInt(int64_t(index) + 1), GetCellCount());
  for (int i = std::max(first, 0); i < end; ++i) {
    const SSkillEntry& e = m_entries[size_t(i)];
    m_ref.Set(e.skillId, e.second, nullptr, -1);
    m_cells[size_t(i)]->ShowItem(&m_ref);
    m_cells[size_t(i)]->SetDarkMask(HasSkill(u16(e.skillId)) ? 0 : 1);
  }
}

void CSKillViewBoxMgr::StartListenSkillUpgrade() {
  // Dropping the old registration first means a repeated call does not register twice.
  StopListenSkillUpgrade();
  IGameData* data = GameData();
  IMsgRegistry* registry = MsgRegistry();
  if (!data || !registry) return;
  registry->RegisterUpdateListener(this, PZUV_SKILLUPGRADE, kKindSkillUpgrade, data,
                                   "CSKillViewBoxMgr::StartListenSkillUpgrade");
  // Remembered so that the listener is later removed with the same source it was registered with.
  m_pSource = data;
}

void CSKillViewBoxMgr::StopListenSkillUpgrade() {
  if (!m_pSource) return;
  if (IMsgRegistry* registry = MsgRegistry())
    registry->UnregisterUpdateListener(this, PZUV_SKILLUPGRADE, kKindSkillUpgrade, m_pSource);
  m_pSource = nullptr;
}

void CSKillViewBoxMgr::OnUpdate(IUpdateEvent* e) {
  if (e && e->GetMsgId() == PZUV_SKILLUPGRADE) RefreshCells(-1);
}
