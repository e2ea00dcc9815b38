/*
 * Fills a row of cells with a pet's skills and keeps each cell's cool-down sweep in step with the
 * current pet's cool-down component. A load call replaces m_entries, and drawing, tooltips, clicks
 * and sweeps then find a skill by its cell index, so loading comes first. Sweeps run through one
 * watch per cell, registered as an observer with the pet's component. The watch remembers the
 * component and key it was registered with, so that a later start, stop or the destructor can take
 * it off again.
 */
#include "pets/PetSkillViewBoxMgr.h"

#include <algorithm>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"

namespace {

const char kTitle[] = "[:088,208,243,c]";
const char kGreen[] = "[:000,248,000,c]";
const char kYellow[] = "[:252,248,144,c]";
constexpr int kFieldRange = 0, kFieldMana = 2, kFieldCoolDown = 6, kFieldCharge = 7;
constexpr int kTimingCoolDown = 1;
constexpr int kCoolDownSkill = 1;
constexpr int kNoUseType = 65535;
constexpr int kPetSkillBarClick = 0;  // of window 254
constexpr u32 kLeftButton = 1;
// The manual cell's corner mark; a string, as GCC 12 misreads the copy of a short literal.
const std::string kManualMark = "G";

const SPetSkillDef* PetSkillDef(int petSkillId) {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetPetSkillDef(petSkillId) : nullptr;
}

// Looked up anew on each call, since the current pet can change between calls; null without a pet.
ICoolDown* PetCoolDown() {
  IGameObject* pet = GetCurrentPet();
  return pet ? static_cast<ICoolDown*>(pet->GetService(DATA_COOLDOWN)) : nullptr;
}

}  // namespace

// The component is given the watch's address, so watches are held by unique_ptr: growing m_watches
// moves the pointers, not the watches.
struct CPetSkillViewBoxMgr::CWatch : ICoolDownListener {
  void OnCoolDown(int ms) override {
    if (cell) cell->StartCoolDown(ms);
  }
  CViewBoxButtonBase* cell = nullptr;
  ICoolDown* service = nullptr;  // the component the watch is registered with
  int key = 0;
};

CPetSkillViewBoxMgr::CPetSkillViewBoxMgr() = default;

CPetSkillViewBoxMgr::~CPetSkillViewBoxMgr() {
  // A watch of a pet that is gone went with its component.
  ICoolDown* current = PetCoolDown();
  // The stored service pointer is only compared, never dereferenced, because the component it
  // names may be gone.
  for (auto& watch : m_watches)
    if (watch && watch->service && watch->service == current)
      current->RemoveObserver(kCoolDownSkill, watch->key, watch.get());
}

// Zero ids are skipped, so a cell index is not a record slot: ids 0, 7, 0, 9 give entry 0 = 7 and
// entry 1 = 9.
void CPetSkillViewBoxMgr::LoadSkills(const void* record) {
  m_entries.clear();
  for (int i = 0; record && i < PET_SKILL_COUNT; ++i)
    if (int id = petrecord::SkillId(record, i)) m_entries.push_back({0, id});
}

int CPetSkillViewBoxMgr::LoadManualSkill(const void* record) {
  m_entries.clear();
  if (!record) {
    // Without a record the list gets PET_SKILL_COUNT default entries instead of staying empty, and
    // the corner mark is left as it was.
    m_entries.resize(PET_SKILL_COUNT);
    return 0;
  }
  int found = 0;
  for (int i = 0; i < PET_SKILL_COUNT && !found; ++i) {
    int id = petrecord::SkillId(record, i);
    const SPetSkillDef* def = id ? PetSkillDef(id) : nullptr;
    if (def && CPetUtility::IsManualSkill(def->kind)) {
      m_entries.push_back({0, id});
      found = 1;
    }
  }
  if (CViewBoxButtonBase* first = GetCell(0)) first->SetLeftTopText(kManualMark.c_str());
  return found;
}

// The smaller of the two counts, so an index below it is valid in both lists: 10 cells and 3
// entries give 3.
int CPetSkillViewBoxMgr::GetCellCount() { return std::min(int(m_cells.size()), int(m_entries.size())); }

void CPetSkillViewBoxMgr::RefreshCells(int index) {
  for (CViewBoxButtonBase* cell : m_cells) cell->ShowItem(nullptr);
  const int count = GetCellCount();
  const int first = index == -1 ? 0 : index;
  // Index -1 draws the whole row, another index only itself. The sum is widened to 64 bits so that
  // the largest int does not overflow.
  const int end = index == -1 ? count : std::min(ClampToInt(int64_t(index) + 1), count);
  for (int i = std::max(first, 0); i < end; ++i) {
    const SSkillEntry& e = m_entries[size_t(i)];
    m_ref.Set(e.skillId, e.second, nullptr, -1);
    if (IBitmap* icon = GetPetSkillDefIcon(e.skillId, 0, 0)) m_cells[size_t(i)]->SetAllBitmaps(icon);
  }
}

// The text is built aside and swapped in only at the end, so an early return yields an empty
// string. The returned pointer holds until the next call changes m_descText.
const char* CPetSkillViewBoxMgr::GetCellDesc(int index) {
  m_descText.clear();
  if (index < 0 || index >= GetCellCount()) return m_descText.c_str();
  const SPetSkillDef* def = PetSkillDef(m_entries[size_t(index)].skillId);
  ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
  ISkill* skill = def && table ? table->GetSkill(def->skillId) : nullptr;
  const SkillRecord* record = skill ? skill->GetRecord() : nullptr;
  const auto* level = skill ? static_cast<const SkillLevelRecord*>(skill->GetLevelRecord(1)) : nullptr;
  if (!record || !level) return m_descText.c_str();
  const size_t limit = kDescSize - 1;
  std::string text;
  const std::string name = FieldText(record->name);
  const std::string levelText = FieldText(level->text);
  StrAppendCut(text, limit, "%s%s \r\n", kTitle, name.c_str());
  StrAppendCut(text, limit, "\r\n%s%s\r\n", kGreen, levelText.c_str());
  StrAppendCut(text, limit, "\r\n%s%s\r\n", kYellow, CPetUtility::GetSkillKindName(def->kind));
  if (record->active == 1) {
    // The high half holds 1 and the low half the cast skill's id: id 300 gives 65536 + 300 =
    // 65836.
    const u32 key = (1u << 16) | record->castSkillId;
    if (int mana = table->GetSkillValue(key, kFieldMana); mana > 0)
      StrAppendCut(text, limit, " \r\n%s消耗法术值:%d", kYellow, mana);
    if (int range = table->GetSkillValue(key, kFieldRange); range > 0)
      StrAppendCut(text, limit, "\r\n%s距离:%d ", kYellow, range);
    if (int charge = table->GetSkillValue(key, kFieldCharge); charge > 0)
      StrAppendCut(text, limit, "\r\n%s蓄气时间:%.1f 秒 ", kYellow, charge / 1000.0);
    ISkillModifier* modifier = g_pGameHost->GetSkillModifier();
    if (!modifier) return m_descText.c_str();
    const int base = level->fixedCoolDown == 1 ? level->coolDownMs : table->GetSkillValue(key, kFieldCoolDown);
    // Whole seconds, cut off rather than rounded: 2500 ms shows as 2. A result of zero or less
    // adds no line.
    if (int cd = modifier->Modify(kTimingCoolDown, base); cd > 0)
      StrAppendCut(text, limit, "\r\n%s冷却时间: %d秒", kYellow, cd / 1000);
  }
  m_descText.swap(text);
  return m_descText.c_str();
}

// A manual skill answers to any button by notifying the skill bar; for other skills the left
// button is swallowed and the rest goes to the base class.
int CPetSkillViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  if (index < 0 || index >= int(m_entries.size())) return 0;
  const SPetSkillDef* def = PetSkillDef(m_entries[size_t(index)].skillId);
  if (!def) return 0;
  if (CPetUtility::IsManualSkill(def->kind)) {
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PETSKILLBAR, kPetSkillBarClick, 0, 0);
    return 0;
  }
  if (button == kLeftButton) return 0;
  return CSKillViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

// Reaches only cells that have an entry, so stop the sweeps before loading a shorter list.
void CPetSkillViewBoxMgr::UpdateMasks(int run) {
  for (int i = 0, n = GetCellCount(); i < n; ++i) {
    if (run)
      StartMask(i);
    else
      StopMask(i);
  }
}

CPetSkillViewBoxMgr::CWatch& CPetSkillViewBoxMgr::WatchOf(int index) {
  if (m_watches.size() <= size_t(index)) m_watches.resize(size_t(index) + 1);
  auto& watch = m_watches[size_t(index)];
  if (!watch) watch = std::make_unique<CWatch>();
  watch->cell = GetCell(index);
  return *watch;
}

int CPetSkillViewBoxMgr::CoolDownKey(int petSkillId) {
  const SPetSkillDef* def = PetSkillDef(petSkillId);
  int use = def ? GetActiveSkillUseType(def->skillId) : kNoUseType;
  return use == kNoUseType ? 0 : GetSkillValue(u16(use), 1);
}

void CPetSkillViewBoxMgr::StartMask(int index) {
  if (index < 0 || index >= GetCellCount()) return;
  const SPetSkillDef* def = PetSkillDef(m_entries[size_t(index)].skillId);
  if (!def || GetActiveSkillUseType(def->skillId) == kNoUseType) return;
  ICoolDown* cd = PetCoolDown();
  if (!cd) return;
  const int key = CoolDownKey(m_entries[size_t(index)].skillId);
  CWatch& watch = WatchOf(index);
  // The old registration goes first, under the key it was made with, as the entry may hold another
  // skill by now.
  if (watch.service == cd) cd->RemoveObserver(kCoolDownSkill, watch.key, &watch);
  cd->AddObserver(kCoolDownSkill, key, &watch);
  watch.service = cd;
  watch.key = key;
  const int start = cd->GetStartTick(kCoolDownSkill, key);
  // With no start tick there is nothing to draw yet, but the watch stays registered and begins the
  // sweep through OnCoolDown.
  if (start == -1) return;
  // Unsigned subtraction stays right when the tick counter wraps. Start 10000, now 13000 and a
  // total of 8000 leave 5000 ms to sweep.
  const int elapsed = int(GetTickCount() - u32(start));
  const int total = cd->GetDuration(kCoolDownSkill, key);
  GetCell(index)->StartMask(total, total - elapsed);
}

void CPetSkillViewBoxMgr::StopMask(int index) {
  CViewBoxButtonBase* cell = GetCell(index);
  if (!cell) return;
  cell->StopMask();
  if (index >= int(m_entries.size())) return;
  const int key = CoolDownKey(m_entries[size_t(index)].skillId);
  ICoolDown* cd = PetCoolDown();
  if (!cd || !key) return;
  CWatch& watch = WatchOf(index);
  cd->RemoveObserver(kCoolDownSkill, key, &watch);
  // Cleared only if the registration just removed is the recorded one; otherwise the record is
  // kept for a later removal.
  if (watch.service == cd && watch.key == key) watch.service = nullptr;
}
