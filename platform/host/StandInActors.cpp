/*
 * Answers the module's questions about actors, souls, pets, mounts and state texts from plain
 * members that the state keys fill in. Calls that ask for something to happen are written to the
 * trace, so a test can check both the request and the answer. Lookups return pointers into this
 * storage and give null, zero or an empty text when nothing is known. Two-part ids are joined into
 * one 64-bit number before they are stored or recorded.
 */
#include "platform/host/StandInActors.h"

#include "platform/host/StandInGameState.h"



namespace {

std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

void CStandInModel::SetShown(int shown) {
  m_shown = shown;
  Tell("shown " + std::to_string(shown));
}

void CStandInModel::SetState(int state) {
  m_states.push_back(state);
  Tell("state " + std::to_string(state));
}

void CStandInModel::ClearState(int state) {
  // Removes every copy, since SetState pushes a state again even when it is already set. Clearing
  // a state that is not set is still recorded.
  std::erase(m_states, state);
  Tell("clear " + std::to_string(state));
}

void CStandInModel::SetLabel(int kind, const char* text, const int* values) {
  m_label = Text(text);
  std::string line = "label " + std::to_string(kind) + " \"" + m_label + "\"";
  // Null values end the loop at once and the line stops after the text; otherwise three ints are
  // read, so the array must hold three.
  for (int i = 0; i < 3 && values; ++i) line += " " + std::to_string(values[i]);
  Tell(line);
}

int CStandInObjectPart::GetValue(int index) {
  auto it = m_values.find(index);
  return it == m_values.end() ? 0 : it->second;
}

IGameObjectPart* CStandInActorSide::Part(int index) {
  auto it = parts.find(index);
  // The pointer leads into a map node, so parts added later do not move it.
  return it == parts.end() ? nullptr : &it->second;
}

void CStandInNamePlate::SetLine(int line, const char* text, int flag) {
  m_lines[line] = Text(text);
  Record(std::to_string(line) + " " + std::to_string(flag) + " " + Text(text));
}

int CStandInMapData::Command(int code, intptr_t arg, int value) {
  Record(std::to_string(code) + " " + std::to_string(arg) + " " + std::to_string(value));
  auto it = m_answers.find(code);
  return it == m_answers.end() ? 0 : it->second;
}

const CStandInWarSouls::SoulEntry* CStandInWarSouls::Find(const SGuid* key) const {
  if (!key) return nullptr;
  for (const SoulEntry& soul : m_souls) {
    if (soul.key == *key) return &soul;
  }
  return nullptr;
}

const void* CStandInWarSouls::GetSoul(const SGuid* key) {
  const SoulEntry* soul = Find(key);
  // A soul set without record bytes gives null here although HasSoul answers 1 for it.
  return soul && !soul->record.empty() ? soul->record.data() : nullptr;
}

IMountEntry* CStandInMountData::GetEntry(int index) {
  return index >= 0 && index < int(m_entries.size()) ? m_entries[size_t(index)].get() : nullptr;
}

int CStandInMountData::GetItemCount(int itemTypeId) {
  // A count set for the type wins even when it is 0; the bag is summed only when the type has no
  // entry.
  if (auto it = m_counts.find(itemTypeId); it != m_counts.end()) return it->second;
  int n = 0;
  for (int i = 0, count = m_pBag ? m_pBag->GetCellCount() : 0; i < count; ++i)
    if (IViewBoxItem* item = m_pBag->GetItem(i); item && item->GetTypeId() == itemTypeId) n += item->GetCount();
  return n;
}

int CStandInMountService::Ask(const char* what, u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh,
                              const SHostPos* pos, int answer) {
  // The high half is widened before the shift, or its bits would be lost: high 1 and low 2 give
  // 4294967298.
  u64 mount = u64(mountHigh) << 32 | mountLow;
  u64 player = u64(playerHigh) << 32 | playerLow;
  std::string line = std::string(what) + " " + std::to_string(mount) + " " + std::to_string(player);
  if (pos) line += " " + std::to_string(pos->x) + " " + std::to_string(pos->y);
  Record(line);
  return answer;
}

int CStandInMountService::CheckUse(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) {
  return Ask("check", mountLow, mountHigh, playerLow, playerHigh, pos, m_checkAnswer);
}

int CStandInMountService::Use(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) {
  return Ask("use", mountLow, mountHigh, playerLow, playerHigh, pos, m_useAnswer);
}

int CStandInRiding::SetRidingMount(u32 idLow, u32 idHigh) {
  m_mount = u64(idHigh) << 32 | idLow;
  Record(std::to_string(m_mount));
  return 1;
}

const char* CStandInStateTexts::Find(const std::map<int, std::string>* texts, const SStateEntry* entry) {
  if (!texts || !entry) return "";
  auto it = texts->find(entry->stateId);
  // The pointer belongs to the stored string and holds until that state's text is changed.
  return it == texts->end() ? "" : it->second.c_str();
}

const char* CStandInStateTexts::Name(const CStandInStateTexts* texts, const SStateEntry* entry) {
  return Find(texts ? &texts->names : nullptr, entry);
}

const char* CStandInStateTexts::Desc(const CStandInStateTexts* texts, const SStateEntry* entry) {
  return Find(texts ? &texts->descs : nullptr, entry);
}

int CStandInStateTexts::Request(const CStandInStateTexts* texts, int kind, const u64* objectId, int size) {
  if (!texts || !objectId || size != 8) return 0;
  if (texts->trace) texts->trace->Add("state", "request " + std::to_string(kind) + " " + std::to_string(*objectId));
  return 1;
}

std::string KeyText(const SGuid& key) {
  return std::to_string(key.data1) + ":" + std::to_string(key.data2) + ":" + std::to_string(key.data3) + ":" +
         std::to_string(key.data4) + ":" + std::to_string(key.data5);
}

// Starts without a trace; CStandInCharacterState::Attach sets it once the host is there.
CStandInPetActions::CStandInPetActions() : CRecordingService("pet") {}
// Defined here because deleting the equipment boxes needs the whole container type, which the
// header only declares.
CStandInPetActions::~CStandInPetActions() = default;

const void* CStandInPetActions::Find(const SGuid* key) const {
  for (const PetRecord& r : m_records) {
    if (key && r.key == *key && !r.bytes.empty()) return r.bytes.data();
  }
  return nullptr;
}

int CStandInPetActions::Summon(const SGuid* key) {
  if (!key) return 0;
  const std::string text = KeyText(*key);
  Record("summon " + text);
  // Looked up after the record is made, so a summon that is answered with 0 is traced as well.
  auto own = m_summonAnswers.find(text);
  return own == m_summonAnswers.end() ? m_answer : own->second;
}

int CStandInPetActions::Recall(const SGuid* key) {
  if (!key) return 0;
  Record("recall " + KeyText(*key));
  return m_answer;
}

int CStandInPetActions::Release(const SGuid* key) {
  if (!key) return 0;
  Record("release " + KeyText(*key));
  return m_answer;
}

int CStandInPetActions::SetQuick(const SGuid* key) {
  Record("quick " + (key ? KeyText(*key) : std::string("none")));
  // A zero answer refuses the change and keeps the old quick key; otherwise a null key clears it.
  if (!m_answer) return 0;
  m_hasQuick = key != nullptr;
  if (key) m_quick = *key;
  return m_answer;
}

CStandInContainer* CStandInPetActions::Equipment(const SGuid* key, bool make) {
  if (!key) return nullptr;
  for (auto& [k, box] : m_equipment) {
    if (k == *key) return box.get();
  }
  if (!make) return nullptr;
  // The box is held by pointer, so one handed out earlier stays where it is when the list grows.
  m_equipment.emplace_back(*key, std::make_unique<CStandInContainer>());
  m_equipment.back().second->Resize(13);
  return m_equipment.back().second.get();
}

// The container type is whole only here.
IItemContainer* CStandInPetData::GetPetEquipment(const SGuid* key) { return m_more.Equipment(key, false); }
