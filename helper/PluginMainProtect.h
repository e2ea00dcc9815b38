// The helper window's auto-protect page: return to town, HP protection, buff upkeep,
// one-key skills and, for the occupation that heals, team members and chosen players.
// A plain object inside the helper window; its rules act on the recovery's tick and on
// its own one-second timer by firing the client's skill events.
#pragma once

#include <cstdint>
#include <vector>

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"
#include "platform/orlith/Signal.h"

class CButtonEx;
class COrlithHelper;
class CPluginMainWnd;
class IResObject;
class XCheckBox;
class XEdit;
class XListBox;
class XWindow;

class CPluginMainProtect : public IActionListener, public ITimerCallback, public SlotHolder {
 public:
  static constexpr int kTimerId = 0;
  static constexpr int kTimerMs = 1000;
  static constexpr int kHpRows = 4;
  static constexpr int kUpkeepGroups = 3;
  static constexpr int kUpkeepBoxes = 10;
  static constexpr int kOneKeyRows = 10;
  static constexpr int kPlayers = 10;
  static constexpr int kOccupationHealer = 3;

  CPluginMainProtect() = default;
  CPluginMainProtect(const CPluginMainProtect&) = delete;
  CPluginMainProtect& operator=(const CPluginMainProtect&) = delete;
  virtual ~CPluginMainProtect();

  void Create(COrlithHelper* helper, XWindow* parent, IResObject* res, CPluginMainWnd* mainWnd);
  // -1 when the helper window is hidden.
  void ShowSubPage(int page);
  void OnHotKeyChar(int ch);
  int OnMouseDown(uint32_t button, uint32_t keys, int x, int y);
  void OnRecoverTick();
  void OnAction(IAction* msg) override;
  void OnTimer(int timerId) override;

  void OnUpkeepCheck();
  void OnPlaceDrop();
  void OnPlaceDropEnter();
  void OnPlaceSelected(int row);
  void OnAddPlayer();
  void OnDeletePlayer();

  // The rules' tests.
  bool IsCoolingDown(int skillId);
  bool IsInRange(IGameObject* object);
  void KeepUpBuffs();
  void ProtectOthers();

  bool IsMade() const { return m_made; }

  // Found among the helper window's own children.
  XEdit* returnPercentEdit = nullptr;
  XCheckBox* returnWayChecks[4] = {};
  XWindow* placeText = nullptr;
  CButtonEx* placeDropButton = nullptr;
  XListBox* placeList = nullptr;
  XWindow* returnLabels[3] = {};
  XCheckBox* requestChecks[2] = {};
  XWindow* requestLabel = nullptr;
  // Made from the helper window's layout.
  XWindow* hpLabels[kHpRows] = {};
  XEdit* hpEdits[kHpRows] = {};
  XWindow* upkeepTitles[kUpkeepGroups] = {};
  XCheckBox* upkeepChecks[kUpkeepBoxes] = {};
  XCheckBox* upkeepSafeZoneCheck = nullptr;
  XWindow* teamTitle = nullptr;
  XCheckBox* teamStateChecks[2] = {};
  XWindow* teamHpLabels[2] = {};
  XEdit* teamHpEdits[2] = {};
  XCheckBox* teamSpecialCheck = nullptr;
  XListBox* playerList = nullptr;
  XWindow* addPlayerButton = nullptr;
  XWindow* deletePlayerButton = nullptr;
  XWindow* playerLabels[3] = {};
  XWindow* oneKeyLabels[kOneKeyRows] = {};
  XEdit* oneKeyEdits[kOneKeyRows] = {};

  int currentPage = -1;
  std::vector<const ProtectUseRecord*> hpList;
  std::vector<const UpkeepGroup*> upkeepList;
  std::vector<const ProtectUseRecord*> oneKeyList;
  std::vector<const TeamProtectGroup*> teamList;
  std::vector<const TeamProtectGroup*> othersList;
  int upkeepCount = 0;
  int upkeepRemembered[kUpkeepBoxes] = {};
  int upkeepExclusive[kUpkeepBoxes] = {};
  u32 summonWaitStart = 0;

 private:
  enum Group { kNone, kReturn, kRequest, kHp, kUpkeep, kTeam, kPlayers_, kOneKey };
  static Group GroupOf(int page);
  bool MakeControls(COrlithHelper* helper, XWindow* parent, IResObject* res);
  void FindControls(XWindow* wnd);
  void ClearLists();
  void LoadLists();
  void BuildTexts();
  void SetAllVisible(bool visible);
  void ShowGroup(Group group);
  void WriteBack(Group group);
  void RefreshPlayers();
  void StartTimer();
  void StopTimer();
  bool IsHealer() const;

  CPluginMainWnd* m_mainWnd = nullptr;
  XWindow* m_wnd = nullptr;  // the helper window as a window
  bool m_made = false;
  CHostRegistrations m_registrations;
};
