// The bulletin-board task types: each puts the server's task record into its type's
// description and goal formats and keeps the task's rewards. A set holds one object
// per type; the home window and the list window's group box own one each.
#pragma once

#include <string>
#include <vector>

#include "core/RelayedRecord.h"
#include "platform/orlith/XChat.h"

// The board's events hand over the message block alone, its p2 meaning something else
// or nothing: a record is as long as its own layout says, the given count of values
// from its first. A count below 0 reads nothing; one above kMaxBoardRecordValues reads that
// many, since a server message never comes near that size and a lying count must not
// send the window reading far past the block.
constexpr int kMaxBoardRecordValues = 16384;
CRelayedRecord BoardTaskRecordOf(int block, int values);

// "简单", "一般", "困难", "团队" for 1 to 4; empty otherwise.
const char* BoardTaskDifficultyName(int difficulty);

class CBoardTaskType {
 public:
  virtual ~CBoardTaskType() = default;
  // record: r0 the task type, then the type's own values.
  virtual void SetData(const CRelayedRecord& record);
  // experience, money, seal count, reputation, difficulty; tells the difficulty window.
  virtual void SetProgress(const CRelayedRecord& values);
  virtual const std::string& GetDesc() const { return m_desc; }
  virtual int HasDescLines() const { return 0; }
  virtual int GetDescLineCount() const { return 0; }
  virtual std::string GetDescLine(int) const { return std::string(); }
  virtual const std::string& GetResult() const { return m_result; }
  virtual int HasResultLines() const { return 0; }
  virtual int GetResultLineCount() const { return 0; }
  virtual std::string GetResultLine(int) const { return std::string(); }
  // Values SetData reads at fixed places, r0 included: a shorter record is not taken.
  virtual int GetFixedCount() const { return kRewardCount + 1; }
  // How many values the record holds, told from its first two when the type says so
  // itself; for a block that comes without its size.
  virtual int GetRecordCount(const CRelayedRecord&) const { return GetFixedCount(); }
  // The task record of the block as long as this type says it is.
  CRelayedRecord RecordIn(int block) const { return BoardTaskRecordOf(block, GetRecordCount(BoardTaskRecordOf(block, 2))); }

  static constexpr int kRewardCount = 5;

  void Reset();
  int GetExp() const { return m_exp; }
  int GetReputation() const { return m_reputation; }
  int GetMoney() const { return m_money; }
  int GetSealCount() const { return m_seal; }
  int GetDifficulty() const { return m_difficulty; }

  // The name of the host's map record; "无效地图名" without a record or a name.
  static std::string GetMapName(int mapId);
  // The actor template's name; empty without one.
  static std::string GetActorName(int actorId);

 protected:
  std::string m_desc;
  std::string m_result;
  int m_exp = 0;
  int m_reputation = 0;
  int m_money = 0;
  int m_seal = 0;
  int m_difficulty = 0;
};

// Types 1 and 4: kill r2 of actor r1.
class CBoardTaskType1 : public CBoardTaskType {
 public:
  void SetData(const CRelayedRecord& record) override;
  int GetFixedCount() const override { return 4; }
};

class CBoardTaskType3 : public CBoardTaskType {
 public:
  void SetData(const CRelayedRecord& record) override;
  int GetFixedCount() const override { return 4; }
};

class CBoardTaskType5 : public CBoardTaskType {
 public:
  void SetData(const CRelayedRecord& record) override;
  int GetFixedCount() const override { return 5; }
};

class CBoardTaskType6 : public CBoardTaskType {
 public:
  void SetData(const CRelayedRecord& record) override;
  int GetFixedCount() const override { return 3; }
};

class CBoardTaskType7 : public CBoardTaskType {
 public:
  void SetData(const CRelayedRecord& record) override;
  int GetFixedCount() const override { return 4; }
};

// Type 8: a run of map positions, one goal line each, and a count line.
class CBoardTaskType8 : public CBoardTaskType {
 public:
  void SetData(const CRelayedRecord& record) override;
  int GetFixedCount() const override { return 2; }
  int GetRecordCount(const CRelayedRecord& head) const override;
  int HasDescLines() const override { return !m_descLines.empty(); }
  int GetDescLineCount() const override { return int(m_descLines.size()); }
  std::string GetDescLine(int i) const override;
  int HasResultLines() const override { return !m_resultLines.empty(); }
  int GetResultLineCount() const override { return int(m_resultLines.size()); }
  std::string GetResultLine(int i) const override;

 private:
  std::vector<std::string> m_descLines;
  std::vector<std::string> m_resultLines;
};

class CBoardTaskTypeSet {
 public:
  // 1 and 4 share one object; null (the current one kept) outside 1 to 8.
  CBoardTaskType* Get(int type);
  CBoardTaskType* GetCurrent() const { return m_pCurrent; }

 private:
  CBoardTaskType1 m_type1;
  CBoardTaskType m_type2;
  CBoardTaskType3 m_type3;
  CBoardTaskType5 m_type5;
  CBoardTaskType6 m_type6;
  CBoardTaskType8 m_type8;
  CBoardTaskType7 m_type7;
  CBoardTaskType* m_pCurrent = nullptr;
};

// The type's texts in the two chats, one line each in the board's colour: description
// and goal, or, when the type has goal lines, every goal line and then every
// description line. who names the window in the log line of a refused line.
void ShowBoardTaskTexts(const CBoardTaskType& type, XChat* desc, XChat* goal, ITTFont* font, const char* who);
// One line in the board's colour (255, 245, 200).
void AddBoardTaskLine(XChat* chat, const std::string& text, ITTFont* font, const char* who);

// The difficulty button of both board pages: refused while a board task is unfinished.
void OpenBoardTaskDifficulty(bool taskUnfinished);
