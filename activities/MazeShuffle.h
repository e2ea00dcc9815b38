// The maze of doors' model: how many doors and swaps each stage has, the swaps drawn on
// the client, the doors' travel along arcs while they change places, where the prize
// ends up, and the doors' items rearranged to the server's verdict.
#pragma once

#include <memory>
#include <vector>

#include "contract/HostTypes.h"
#include "core/HostRegistrations.h"
#include "platform/orlith/TimeAxis.h"

class CMazeDoorCell;

// Window 303's events: the server's relayed records (p1 the block, p2 its size), and
// the door group telling the window that a shuffle starts (p1 0: buttons off; the
// window's own question answers send p1 1) and that it is over.
enum : int {
  WE_MAZE_100 = 100,  // the ranking data
  WE_MAZE_101 = 101,  // the doors open
  WE_MAZE_102 = 102,  // the result
  WE_MAZE_103 = 103,  // a rescue reward
  WE_MAZE_104 = 104,  // the ranking names
  WE_MAZE_105 = 105,  // a stage starts
  WE_MAZE_200 = 200,
  WE_MAZE_201 = 201,
};

struct CMazeStageRecord {
  int kind = 0;  // 1 or 2
  int doors = 0;
  int swaps = 0;
  int stageIndex = 0;  // stage - 1
  // Stages outside 1..31 get an all-zero record; stages 1-5 draw one of two swap counts.
  static CMazeStageRecord Build(int stage);
  static int SwapTableAt(int stage);       // T; 0 outside 1..31
  static int FrameIntervalAt(int stage);   // S in ms; 0 outside 1..31
};

class CMazeArcTable {
 public:
  struct Point {
    int i;
    int y;
  };
  static CMazeArcTable& Instance();
  void Fill();
  int Short(int i) const { return i >= 0 && i <= 80 ? m_short[i].y : 0; }
  int Long(int i) const { return i >= 0 && i <= 160 ? m_long[i].y : 0; }
  // rand() mod (b - a + 1) + a, from the shared C generator.
  static int RandomInRange(int a, int b);

 private:
  Point m_short[81] = {};
  Point m_long[161] = {};
};

struct SMazeSwapLink {
  int a = 0, b = 0;  // a < b
  int arc = 0;       // 0 or 1
  int distance = 0;  // 0 for neighbours, 1 for doors two apart
  int stageIndex = 0;
  int frame = 0;     // 0..16
};

class CMazeLinkList {
 public:
  void Clear() { m_links.clear(); }
  int Count() const { return int(m_links.size()); }
  void Append(std::unique_ptr<SMazeSwapLink> link) { m_links.push_back(std::move(link)); }
  // Null outside the list, and for a place without a link.
  SMazeSwapLink* At(int index) const {
    return index >= 0 && index < Count() ? m_links[size_t(index)].get() : nullptr;
  }

 private:
  std::vector<std::unique_ptr<SMazeSwapLink>> m_links;
};

class CMazeSwapPlan {
 public:
  CMazeSwapPlan(int stage, const CMazeStageRecord& record) : m_stage(stage), m_record(record) {}
  // Seeds the C generator with the clock and draws the record's swaps.
  void Generate();
  // The door swapped with a; may turn step and direction at the row's ends.
  static int Partner(int a, int& step, int& direction, int doors);
  // The second swap that runs beside (a, b); none with fewer than three other doors.
  static std::unique_ptr<SMazeSwapLink> SecondSwap(int a, int b, int doors, int stage);

  CMazeLinkList& Primary() { return m_primary; }
  CMazeLinkList& Second() { return m_second; }
  const CMazeStageRecord& Record() const { return m_record; }

 private:
  int m_stage;
  CMazeStageRecord m_record;
  CMazeLinkList m_primary;
  CMazeLinkList m_second;
};

class CMazeStageInfo {
 public:
  void SetStage(int stage) { m_stage = stage; }
  int Stage() const { return m_stage; }
  CMazeStageRecord BuildRecord() const { return CMazeStageRecord::Build(m_stage); }
  void Prepare();
  const CMazeStageRecord& Record() const { return m_record; }
  CMazeSwapPlan* Plan() const { return m_plan.get(); }

 private:
  int m_stage = 0;
  CMazeStageRecord m_record;
  std::unique_ptr<CMazeSwapPlan> m_plan;
};

class IMazeDoorGroup {
 public:
  virtual CMazeDoorCell* GetDoor(int index) = 0;
  virtual void AddDoor(CMazeDoorCell* door) = 0;
  virtual void SwapDoors(int i, int j) = 0;
  virtual void Start() = 0;
  virtual ~IMazeDoorGroup() = default;
};

class CEcstasyDoor : public IMazeDoorGroup, public ITimerCallback {
 public:
  static constexpr int kMaxDoors = 6;
  static constexpr int kFrames = 16;
  static constexpr int kTimer = 0;

  CEcstasyDoor() = default;
  ~CEcstasyDoor() override;

  CMazeDoorCell* GetDoor(int index) override;
  void AddDoor(CMazeDoorCell* door) override;
  void SwapDoors(int i, int j) override;
  // Plays the links from the last to the first; a group with no links reports the end
  // at once.
  void Start() override;
  void OnTimer(int timerId) override;
  void Stop();

  // The links are copied: a plan prepared anew leaves a running shuffle alone.
  void SetLinks(const CMazeSwapPlan* plan);
  void SetSecondSwaps(bool on) { m_bSecond = on; }
  void SetPrizeItem(u32 id) { m_nPrize = id; }
  u32 PrizeItem() const { return m_nPrize; }
  void SetDoorItem(u32 itemId, int index);
  u32 DoorItem(int index) const;
  bool DoorIsEmpty(int index) const;
  void ClearDoorItem(int index);
  void ClearItems();
  int PredictPrizeDoor();
  int Prediction() const { return m_nPredicted; }
  bool IsRunning() const { return m_bRunning; }
  int DoorCount() const { return m_nDoors; }

 private:
  void MoveFrame(const SMazeSwapLink& link, int frame);
  void TakeLinks(int index);

  CMazeDoorCell* m_pDoors[kMaxDoors] = {};
  int m_nDoors = 0;
  int m_nIndex = 0;
  int m_nLinks = 0;
  int m_nPredicted = 0;
  u32 m_nPrize = 0;
  std::vector<SMazeSwapLink> m_primary;
  std::vector<std::unique_ptr<SMazeSwapLink>> m_second;
  SMazeSwapLink* m_pLink = nullptr;
  SMazeSwapLink* m_pSecondLink = nullptr;
  bool m_bRunning = false;
  bool m_bSecond = false;
  int m_nStage = 0;
  CHostRegistrations m_registrations;
};

class CMazeGame {
 public:
  void SetDoorGroup(CEcstasyDoor* group) { m_pGroup = group; }
  void SetStage(int stage) { m_nStage = stage; }
  int Stage() const { return m_nStage; }
  void Prepare();
  void StartShuffle();
  void ShowDoors(int state);
  int PickDecoy();
  int Decoy() const { return m_nDecoy; }
  int Kind() const { return m_nKind; }
  CEcstasyDoor* DoorGroup() { return m_pGroup; }
  CMazeStageInfo& StageInfo() { return m_info; }
  const CMazeStageRecord& Record() const { return m_record; }
  void RevealChoice(int index, bool success);

 private:
  CEcstasyDoor* m_pGroup = nullptr;
  int m_nStage = 0;
  CMazeStageInfo m_info;
  CMazeStageRecord m_record;
  int m_nKind = 0;
  int m_nDecoy = 0;
};
