// The server drives small parts of the interface through the operation-mode message:
// its first integer picks one of 28 handlers, which open or feed windows, set the
// weather, play a sound or arm a cursor operation. The world-map marker lists come on
// a message of their own. The player frame owns the manager and starts it when the
// player enters the game; the weather broadcasts are heard while it listens.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "core/PendingQuestion.h"
#include "hud/Weather.h"

// The 14-byte body of an added marker in the marker list.
#pragma pack(push, 1)
struct SMapIconEntry {
  u32 id;
  int16_t first;
  int16_t second;
  int16_t third;
  u32 fourth;
};
#pragma pack(pop)
static_assert(sizeof(SMapIconEntry) == 14, "marker entry layout");

class COpModeMgr : public IActionListener {
 public:
  static constexpr int kHandlerCount = 28;
  // The largest record a window fed by a command reads is 2020 bytes: every payload
  // handed on is a zero-filled copy of this size, so no window reads past what the
  // server sent.
  static constexpr int kForwardSize = 4096;
  enum : int {
    OP_MAP_ICON_ADD = 0,
    OP_MAP_ICON_REMOVE = 1,
    OP_SOUND = 2,
    OP_CHOOSE_PLAYER = 3,
    OP_DROP_SCROLL_A = 4,
    OP_DROP_SCROLL_B = 5,
    OP_WEATHER = 6,
    OP_PROGRESS = 7,
    OP_HOT_AREA = 8,
    OP_CLAN_SKILL_A = 9,
    OP_CLAN_SKILL_B = 10,
    OP_CRAFT_WND = 11,
    OP_WEAPON_SOUL_WND = 12,
    OP_CITY_WAR_RESULT = 13,
    OP_CLAN_CITY_WAR_RESULT = 14,
    OP_SOUL_LINK = 15,
    OP_OPERATION = 16,
    OP_HECHENG = 17,
    OP_RUNE_COMPOSE = 18,
    OP_RUNE_CLEAR2 = 19,
    OP_RUNE_SKILL = 20,
    OP_RUNE_SKILL2 = 21,
    OP_RUNE_CLEAR = 22,
    OP_WND_SHOW_MODE = 23,
    OP_WND_SHOW_FLAG = 24,
    OP_CHOOSE_MONSTER = 25,
    OP_WND_EVENT = 26,
    OP_CONFIRM = 27,
  };

  COpModeMgr();
  COpModeMgr(const COpModeMgr&) = delete;
  COpModeMgr& operator=(const COpModeMgr&) = delete;
  virtual ~COpModeMgr();

  void StartListen();
  void StopListen();
  void OnAction(IAction* msg) override;
  bool IsListening() const { return m_pSource != nullptr; }

  void OnMapIcons(const u8* payload, int size);

 private:
  typedef void (COpModeMgr::*Handler)(const u8* payload, int size);

  // The payload's zero-filled copy, whose address windows are handed.
  u8* CopyOf(const void* payload, int size);
  void Forward(int wndId, int eventId, const u8* payload, int size);
  void CreateForward(int wndId, int eventId, const u8* payload, int size);

  void OnMapIconAdd(const u8* p, int n);
  void OnMapIconRemove(const u8* p, int n);
  void OnSound(const u8* p, int n);
  void OnChoosePlayer(const u8* p, int n);
  void OnDropScrollA(const u8* p, int n);
  void OnDropScrollB(const u8* p, int n);
  void OnWeather(const u8* p, int n);
  void OnProgress(const u8* p, int n);
  void OnHotArea(const u8* p, int n);
  void OnClanSkillA(const u8* p, int n);
  void OnClanSkillB(const u8* p, int n);
  void OnCraftWnd(const u8* p, int n);
  void OnWeaponSoulWnd(const u8* p, int n);
  void OnCityWarResult(const u8* p, int n);
  void OnClanCityWarResult(const u8* p, int n);
  void OnSoulLink(const u8* p, int n);
  void OnOperation(const u8* p, int n);
  void OnHecheng(const u8* p, int n);
  void OnRuneCompose(const u8* p, int n);
  void OnRuneClear2(const u8* p, int n);
  void OnRuneSkill(const u8* p, int n);
  void OnRuneSkill2(const u8* p, int n);
  void OnRuneClear(const u8* p, int n);
  void OnWndShowMode(const u8* p, int n);
  void OnWndShowFlag(const u8* p, int n);
  void OnChooseMonster(const u8* p, int n);
  void OnWndEvent(const u8* p, int n);
  void OnConfirm(const u8* p, int n);

  CBroadcastListener m_broadcast;
  bool m_bBroadcast = false;  // registered with the packet hub
  IGameData* m_pSource = nullptr;
  Handler m_handlers[kHandlerCount] = {};
  u8 m_forward[kForwardSize] = {};
};

// Command 27's answer: OK calls "<name>?1=<a>&2=<b>".
class CScriptConfirmCallback : public CAnswer {
 public:
  CScriptConfirmCallback(std::string name, int style, int a, int b)
      : m_name(std::move(name)), m_nStyle(style), m_nA(a), m_nB(b) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  std::string m_name;
  int m_nStyle;
  int m_nA;
  int m_nB;
};
