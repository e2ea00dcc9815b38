/*
 * Turns relayed task records into the description and goal texts the board windows show.
 * CBoardTaskTypeSet::Get picks the object for a task type, its SetData fills the type's text
 * formats with the record's values, and ShowBoardTaskTexts writes the result to the two chats.
 * Rewards take a separate path through SetProgress, which also tells the difficulty window. The
 * text table must be loaded first, since SetData finds its formats there.
 */
#include "activities/BoardTaskType.h"

#include <cstring>

#include "activities/BoardTaskTables.h"
#include "activities/DifficulSwitch.h"
#include "contract/WindowIds.h"
#include "controls/ChatText.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MapDef.h"
#include "core/Utility.h"

namespace {

constexpr size_t kTextBytes = 255;   // the 256-byte format buffer
constexpr size_t kCountBytes = 127;  // type 8's "[%d/%d]" line

const char* const BoardTaskDifficultyNames[] = {"简单", "一般", "困难", "团队"};

std::string ItemName(int id) {
  const char* name = GetItemName(id);
  return name ? name : "";
}

}  // namespace

// Converts a number of four-byte values into the record's size in bytes: 3 values give
// kRecordOffset + 12. Clamping first keeps a negative or huge count from the block out of that
// sum.
CRelayedRecord BoardTaskRecordOf(int block, int values) {
  const int count = values < 0 ? 0 : values > kMaxBoardRecordValues ? kMaxBoardRecordValues : values;
  return CRelayedRecord(block, CRelayedRecord::kRecordOffset + count * 4);
}

const char* BoardTaskDifficultyName(int difficulty) {
  return difficulty >= 1 && difficulty <= 4 ? BoardTaskDifficultyNames[difficulty - 1] : "";
}

void CBoardTaskType::Reset() {
  m_desc.clear();
  m_result.clear();
  m_exp = m_reputation = m_money = m_seal = m_difficulty = 0;
}

// For types without placeholders: the formats are copied as they are, and the rewards follow
// directly after the type.
void CBoardTaskType::SetData(const CRelayedRecord& record) {
  const BoardTaskTextRecord* text = CBoardTaskTextTable::GetInstance()->Find(record[0]);
  if (!text) return;
  m_desc = text->DESC;
  m_result = text->result;
  SetProgress(record.From(1));
}

// Money comes second and reputation fourth here, which is not the order of the labels on the page,
// so don't match the two by index.
void CBoardTaskType::SetProgress(const CRelayedRecord& values) {
  m_exp = values[0];
  m_money = values[1];
  m_seal = values[2];
  m_reputation = values[3];
  m_difficulty = values[4];
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_BOARD_TASK_DIFFICULTY, CDifficulSwitch::EVENT_SET, m_difficulty, 0);
}

// A missing data centre, an unknown map and an empty name all end in the same placeholder text, so
// the result is never empty.
std::string CBoardTaskType::GetMapName(int mapId) {
  IDataCenter* data = DataCenter();
  const auto* record = data ? static_cast<const SMapDef*>(data->GetMapDef(mapId)) : nullptr;
  if (!record) return "无效地图名";
  std::string name = FieldText(record->name);
  return name.empty() ? "无效地图名" : name;
}

std::string CBoardTaskType::GetActorName(int actorId) {
  const SActorDef* actor = GetPetTemplate(actorId);
  return actor ? FieldText(actor->name) : std::string();
}

// Also serves type 4. The arguments must follow the order and kind of the conversions in the data
// file. For a record {1, 501, 10, 3}, DESC gets 10 and the name of actor 501, and result gets 3,
// 10 and that name.
void CBoardTaskType1::SetData(const CRelayedRecord& r) {
  const BoardTaskTextRecord* text = CBoardTaskTextTable::GetInstance()->Find(r[0]);
  if (!text) return;
  std::string actor = GetActorName(r[1]);
  m_desc = FormatChecked(text->DESC.c_str(), {r[2], actor.c_str()}, kTextBytes);
  m_result = FormatChecked(text->result.c_str(), {r[3], r[2], actor.c_str()}, kTextBytes);
}

// Here the name comes first in the description and is left out of the goal, so this can't share
// type 1's code.
void CBoardTaskType3::SetData(const CRelayedRecord& r) {
  const BoardTaskTextRecord* text = CBoardTaskTextTable::GetInstance()->Find(r[0]);
  if (!text) return;
  std::string actor = GetActorName(r[1]);
  m_desc = FormatChecked(text->DESC.c_str(), {actor.c_str(), r[3]}, kTextBytes);
  m_result = FormatChecked(text->result.c_str(), {r[2], r[3]}, kTextBytes);
}

// r[1] is a map and r[2] an item; r[4] appears in both texts, r[3] only in the goal.
void CBoardTaskType5::SetData(const CRelayedRecord& r) {
  const BoardTaskTextRecord* text = CBoardTaskTextTable::GetInstance()->Find(r[0]);
  if (!text) return;
  std::string map = GetMapName(r[1]);
  std::string item = ItemName(r[2]);
  m_desc = FormatChecked(text->DESC.c_str(), {map.c_str(), item.c_str(), r[4]}, kTextBytes);
  m_result = FormatChecked(text->result.c_str(), {r[3], r[4], item.c_str()}, kTextBytes);
}

void CBoardTaskType6::SetData(const CRelayedRecord& r) {
  const BoardTaskTextRecord* text = CBoardTaskTextTable::GetInstance()->Find(r[0]);
  if (!text) return;
  m_desc = FormatChecked(text->DESC.c_str(), {}, kTextBytes);
  m_result = FormatChecked(text->result.c_str(), {r[1], r[2]}, kTextBytes);
}

void CBoardTaskType7::SetData(const CRelayedRecord& r) {
  const BoardTaskTextRecord* text = CBoardTaskTextTable::GetInstance()->Find(r[0]);
  if (!text) return;
  std::string item = ItemName(r[1]);
  m_desc = FormatChecked(text->DESC.c_str(), {r[2], item.c_str()}, kTextBytes);
  m_result = FormatChecked(text->result.c_str(), {r[3], r[2], item.c_str()}, kTextBytes);
}

// Clears everything before the lookup, so a type without texts leaves empty lines, not those of
// the previous record.
void CBoardTaskType8::SetData(const CRelayedRecord& r) {
  m_descLines.clear();
  m_resultLines.clear();
  m_desc.clear();
  m_result.clear();
  const BoardTaskTextRecord* text = CBoardTaskTextTable::GetInstance()->Find(r[0]);
  if (!text) return;
  // n counts every value with r0 and r1: k entries of (map, x, y) from r2, then (a, b).
  const int n = r[1];
  // With n = 13 there are three entries, at 2, 5 and 8, and the closing pair is at 11 and 12.
  const int k = n >= 4 ? (n - 4) / 3 : 0;
  for (int i = 0; i < k; ++i) {
    const int at = 2 + 3 * i;
    if (!r.Holds(at + 3)) break;  // a record that ends early stops the entries there
    std::string map = GetMapName(r[at]);
    std::string d = FormatChecked(text->DESC.c_str(), {map.c_str(), r[at + 1], r[at + 2]}, kTextBytes);
    std::string g = FormatChecked(text->result.c_str(), {map.c_str(), r[at + 1], r[at + 2]}, kTextBytes);
    m_resultLines.push_back(g);
    m_result += g;
    // Each entry adds a goal line, but only the first one supplies the description.
    if (i == 0) {
      m_descLines.push_back(d);
      m_desc += d;
    }
  }
  // The position follows from n, not from the entries actually read. If the record ended early,
  // the Holds check fails and the count line is left out.
  const int at = 2 + 3 * k;
  if (k > 0 && r.Holds(at + 2)) {
    std::string count = GbkPrefix(StrFormat("[%d/%d]", r[at], r[at + 1]), kCountBytes);
    m_resultLines.push_back(count);
    m_result += count;
  }
}

// n counts the record's values.
int CBoardTaskType8::GetRecordCount(const CRelayedRecord& head) const {
  // head needs to hold only the first values, as the second one gives the full length. A smaller
  // length is raised to the fixed count.
  return head[1] > GetFixedCount() ? head[1] : GetFixedCount();
}

std::string CBoardTaskType8::GetDescLine(int i) const {
  return i >= 0 && i < int(m_descLines.size()) ? m_descLines[size_t(i)] : std::string();
}

std::string CBoardTaskType8::GetResultLine(int i) const {
  return i >= 0 && i < int(m_resultLines.size()) ? m_resultLines[size_t(i)] : std::string();
}

// Hands out a shared member object, not a new one, so a second Get of the same type (or of 1 and
// 4) returns the same object, and filling it replaces the earlier contents. An unknown type
// returns null and leaves m_pCurrent alone.
CBoardTaskType* CBoardTaskTypeSet::Get(int type) {
  CBoardTaskType* found = nullptr;
  switch (type) {
    case 1:
    case 4: found = &m_type1; break;
    case 2: found = &m_type2; break;
    case 3: found = &m_type3; break;
    case 5: found = &m_type5; break;
    case 6: found = &m_type6; break;
    case 7: found = &m_type7; break;
    case 8: found = &m_type8; break;
    default: return nullptr;
  }
  m_pCurrent = found;
  return found;
}

void AddBoardTaskLine(XChat* chat, const std::string& text, ITTFont* font, const char* who) {
  AddChatText(chat, text.c_str(), font, WPixel(255, 245, 200), true, who);
}

// Both chats must exist before either is cleared, so a missing one leaves the other's text
// untouched. Types with result lines are added line by line, as each AddBoardTaskLine call starts
// a new line.
void ShowBoardTaskTexts(const CBoardTaskType& type, XChat* desc, XChat* goal, ITTFont* font, const char* who) {
  if (!desc || !goal) return;
  desc->Clear();
  goal->Clear();
  if (!type.HasResultLines()) {
    AddBoardTaskLine(desc, type.GetDesc(), font, who);
    AddBoardTaskLine(goal, type.GetResult(), font, who);
    return;
  }
  for (int i = 0; i < type.GetResultLineCount(); ++i) AddBoardTaskLine(goal, type.GetResultLine(i), font, who);
  for (int i = 0; i < type.GetDescLineCount(); ++i) AddBoardTaskLine(desc, type.GetDescLine(i), font, who);
}

// While a task is unfinished, the player gets a message and the window stays closed.
void OpenBoardTaskDifficulty(bool taskUnfinished) {
  if (taskUnfinished) {
    char msg[128];
    snprintf(msg, sizeof msg, "%s", "你有未完成的公告板任务，不能再选择难度！");
    ShowSystemMsg(msg, sizeof msg);
    return;
  }
  OpenWnd(WND_BOARD_TASK_DIFFICULTY);
}
