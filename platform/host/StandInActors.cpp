#include "platform/host/StandInActors.h"



namespace {

std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

void CStandInModel::Record(const std::string& what) {
  if (m_pTrace) m_pTrace->Add("model", std::to_string(m_actorId) + " " + what);
}

void CStandInModel::SetShown(int shown) {
  m_shown = shown;
  Record("shown " + std::to_string(shown));
}

void CStandInModel::SetState(int state) {
  m_states.push_back(state);
  Record("state " + std::to_string(state));
}

void CStandInModel::ClearState(int state) {
  std::erase(m_states, state);
  Record("clear " + std::to_string(state));
}

void CStandInModel::SetLabel(int kind, const char* text, const int* values) {
  std::string line = "label " + std::to_string(kind) + " " + Text(text);
  for (int i = 0; i < 3 && values; ++i) line += " " + std::to_string(values[i]);
  Record(line);
}

int CStandInObjectPart::GetValue(int index) {
  auto it = m_values.find(index);
  return it == m_values.end() ? 0 : it->second;
}

IGameObjectPart* CStandInActorSide::Part(int index) {
  auto it = parts.find(index);
  return it == parts.end() ? nullptr : &it->second;
}

void CStandInNamePlate::SetLine(int line, const char* text, int flag) {
  m_lines[line] = Text(text);
  m_pTrace->Add("nameplate", std::to_string(line) + " " + std::to_string(flag) + " " + Text(text));
}

int CStandInMapData::Command(int code, intptr_t arg, int value) {
  m_pTrace->Add("mapdata", std::to_string(code) + " " + std::to_string(arg) + " " + std::to_string(value));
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
  return soul && !soul->record.empty() ? soul->record.data() : nullptr;
}

IMountEntry* CStandInMountData::GetEntry(int index) {
  return index >= 0 && index < int(m_entries.size()) ? m_entries[size_t(index)].get() : nullptr;
}

int CStandInMountService::Record(const char* what, u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh,
                                 const SHostPos* pos, int answer) {
  u64 mount = u64(mountHigh) << 32 | mountLow;
  u64 player = u64(playerHigh) << 32 | playerLow;
  std::string line = std::string(what) + " " + std::to_string(mount) + " " + std::to_string(player);
  if (pos) line += " " + std::to_string(pos->x) + " " + std::to_string(pos->y);
  m_pTrace->Add("mount", line);
  return answer;
}

int CStandInMountService::CheckUse(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) {
  return Record("check", mountLow, mountHigh, playerLow, playerHigh, pos, m_checkAnswer);
}

int CStandInMountService::Use(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) {
  return Record("use", mountLow, mountHigh, playerLow, playerHigh, pos, m_useAnswer);
}

int CStandInRiding::SetRidingMount(u32 idLow, u32 idHigh) {
  m_mount = u64(idHigh) << 32 | idLow;
  m_pTrace->Add("riding", std::to_string(m_mount));
  return 1;
}
