/*
 * Runs cool-downs against the host's virtual clock and answers skill timings, texts and lists from
 * maps. Start stores a tick and a duration; the start, duration and ready queries go through Find,
 * so an expired entry reads like one never started although it stays in the map. Missing data
 * gives a neutral answer: zero, null or the unscaled base.
 */
#include "platform/host/StandInSkills.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/host/StandInGameState.h"
#include "platform/orlith/Paint.h"

void CStandInCoolDown::AddObserver(int kind, int key, ICoolDownListener* observer) {
  if (observer) m_observers.Add({kind, key, observer});
}

void CStandInCoolDown::RemoveObserver(int kind, int key, ICoolDownListener* observer) {
  m_observers.Remove(
      [&](const Observer& o) { return o.kind == kind && o.key == key && o.observer == observer; });
}

// Started at 1000000 for 500 ms, a cool-down still runs at 1000499 and is over at 1000500; a zero
// duration never runs.
const CStandInCoolDown::Running* CStandInCoolDown::Find(int kind, int key) const {
  auto it = m_running.find({kind, key});
  if (it == m_running.end()) return nullptr;
  // Unsigned difference: the tick count may wrap.
  if (m_pClock->Now() - it->second.start >= u32(it->second.duration)) return nullptr;
  return &it->second;
}

int CStandInCoolDown::GetStartTick(int kind, int key) {
  const Running* r = Find(kind, key);
  return r ? int(r->start) : -1;
}

int CStandInCoolDown::GetDuration(int kind, int key) {
  const Running* r = Find(kind, key);
  return r ? r->duration : 0;
}

int CStandInCoolDown::IsReady(int kind, int key) { return Find(kind, key) ? 0 : 1; }

int CStandInCoolDown::GetCoolGroupOf(int skillId) {
  auto it = m_groups.find(skillId);
  return it == m_groups.end() ? 0 : it->second;
}

void CStandInCoolDown::Start(int kind, int key, int durationMs) {
  // Stored before the observers are told, so one that queries back already sees the new run.
  m_running[{kind, key}] = Running{m_pClock->Now(), std::max(durationMs, 0)};
  m_observers.Deliver([&](const Observer& o) { return o.kind == kind && o.key == key; },
                      [&](const Observer& o) { o.observer->OnCoolDown(durationMs); });
}

int CStandInSkillModifier::Modify(int kind, int baseMs) {
  auto it = m_percent.find(kind);
  if (it == m_percent.end()) return baseMs;
  // Multiplied in 64 bits and clamped before narrowing, so a large base cannot overflow; 1500 at
  // 80 percent gives 1200.
  return int(std::clamp<long long>(static_cast<long long>(baseMs) * it->second / 100, INT_MIN, INT_MAX));
}

int CopyTextInto(const std::string* text, char* buffer, int size) {
  if (!text || !buffer || size <= 0) return 0;
  size_t n = 0;
  while (n < text->size()) {
    // A lead byte takes its second byte along, so the cut never splits a character.
    size_t step = orlith::IsGbkLead(u8((*text)[n])) && n + 1 < text->size() ? 2 : 1;
    // Keeps one byte for the terminator: with size 4, two double-byte characters end after the
    // first, and 2 is returned.
    if (n + step >= size_t(size)) break;
    n += step;
  }
  memcpy(buffer, text->data(), n);
  buffer[n] = 0;
  return int(n);
}

// An empty list answers like a missing one; otherwise the pointer refers to the map's own vector
// and lasts only until that changes.
const int* CStandInSkillTableState::List(const std::map<int, std::vector<int>>& lists, int key, int* count) {
  auto it = lists.find(key);
  bool found = it != lists.end() && !it->second.empty();
  if (count) *count = found ? int(it->second.size()) : 0;
  return found ? it->second.data() : nullptr;
}

int CStandInSkillDataState::Learn(int skillId) {
  Record("learn " + std::to_string(skillId));
  // A level the key set at the top stays there.
  if (learnAnswer && v2Levels[skillId] < INT_MAX) ++v2Levels[skillId];
  return learnAnswer;
}

namespace {

const std::string* TextOf(const std::map<u32, std::string>& texts, u32 key) {
  auto it = texts.find(key);
  return it == texts.end() ? nullptr : &it->second;
}

}  // namespace

int CStandInSkillTable::GetSkillTipText(u32 key, char* buffer, int size) {
  return CopyTextInto(TextOf(m_more.tips, key), buffer, size);
}

int CStandInSkillTable::GetSkillName(u32 key, char* buffer, int size) {
  return CopyTextInto(TextOf(m_more.names, key), buffer, size);
}

const i32* CStandInSkillData::GetHigherSkillV2List(int skillId, int* count) {
  auto it = m_more.higher.find(skillId);
  bool found = it != m_more.higher.end() && !it->second.empty();
  // Counts pairs, not words: six stored words give 3.
  if (count) *count = found ? int(it->second.size() / 2) : 0;
  return found ? it->second.data() : nullptr;
}
