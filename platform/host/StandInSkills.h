// Cool-downs on the host's virtual clock and the skill modifier. A cool-down runs
// from the tick it was started for its duration; once the clock passes its end it
// is over: ready, with no start tick.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/ListenerList.h"
#include "platform/host/RecordingService.h"
#include "platform/host/StandInTimers.h"
#include "platform/host/Trace.h"

class CStandInCoolDown final : public ICoolDown {
 public:
  explicit CStandInCoolDown(const CStandInTimers* clock) : m_pClock(clock) {}

  // Added twice, an observer is told twice; removing takes every registration.
  void AddObserver(int kind, int key, ICoolDownListener* observer) override;
  void RemoveObserver(int kind, int key, ICoolDownListener* observer) override;
  int GetStartTick(int kind, int key) override;  // -1 when none runs
  int GetDuration(int kind, int key) override;   // 0 when none runs
  int IsReady(int kind, int key) override;
  int GetCoolGroupOf(int skillId) override;  // 0 when not set

  // Starts (or restarts) the cool-down and tells its observers the duration; an
  // observer may remove itself or others while it is told.
  void Start(int kind, int key, int durationMs);

  std::map<int, int> m_groups;  // skill id -> cool-down group

 private:
  struct Running {
    u32 start;
    int duration;
  };
  const Running* Find(int kind, int key) const;

  const CStandInTimers* m_pClock;
  std::map<std::pair<int, int>, Running> m_running;
  struct Observer {
    int kind;
    int key;
    ICoolDownListener* observer;
  };
  CListenerList<Observer> m_observers;
};

// The effective time of a skill's timing by kind: the base scaled by a percentage
// tests set (100, the base itself, unless set).
class CStandInSkillModifier final : public ISkillModifier {
 public:
  int Modify(int kind, int baseMs) override;
  std::map<int, int> m_percent;
};

// A value by key; 0 when not set.
template <class K>
int ValueOf(const std::map<K, int>& values, K key) {
  auto it = values.find(key);
  return it == values.end() ? 0 : it->second;
}

// Texts into a caller's buffer: the whole text, or as many whole characters as fit
// with the terminating zero. The answer is the length written; 0 without a text.
int CopyTextInto(const std::string* text, char* buffer, int size);

// What the skill table answers beyond its skills, groups and values.
struct CStandInSkillTableState {
  std::map<u32, std::string> tips;   // (level << 16) | id
  std::map<u32, std::string> names;  // (level << 16) | id
  std::map<int, int> goods, removeFlags, targetTypes, campSkills, equipSets;
  std::map<int, std::vector<int>> geniusPages, v2Trees;

  static const int* List(const std::map<int, std::vector<int>>& lists, int key, int* count);
};

// What the player's skill data answers beyond levels, states and overrides. Learning,
// confirming and refreshing become "skill learn|confirm ID" and "skill refresh" records.
struct CStandInSkillDataState : CRecordingService {
  CStandInSkillDataState() : CRecordingService("skill") {}
  std::map<u16, int> added;
  std::map<int, int> substitutes, levelIndex, v2Levels, v2Extra, itemChecks, learnChecks;
  std::map<int, int> washes;               // a skill's own answer; canWash for the others
  std::map<int, std::vector<i32>> higher;  // pairs of 32-bit words
  std::set<int> stateIds;
  int startPage = 0;
  int v2Points = 0;
  int spentGenius = 0;
  int canWash = 0;
  int CanWash(int skillId) const {
    auto it = washes.find(skillId);
    return it != washes.end() ? it->second : canWash;
  }
  int learnAnswer = 1;
  std::string checkMessage;

  int Learn(int skillId);
  using CRecordingService::Record;

  struct IconObserver {
    int skillId;
    ISkillIconObserver* observer;
  };
  CListenerList<IconObserver> iconObservers;
  // Every registration of the observer for the skill goes.
  void RemoveIconObserver(int skillId, ISkillIconObserver* observer);
  // Tells the skill's observers its icons; the answer is how many were told.
  int ChangeIcons(int skillId, u32 normalIconId, u32 hoverIconId);
};
