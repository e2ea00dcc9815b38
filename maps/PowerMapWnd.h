// The power map (window 1000032): the 49 cities of the powers, each an emblem button
// with a plate that tells who holds it, its name and, while a war is on, an animation.
// Hovering a city tells its territory and ruler; a click opens the stronghold panel.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "maps/MapWndSteps.h"
#include "maps/PowerMapMessages.h"

class CButtonEx;
class WndCAnimateX;

// The images of one size class of cities, by role.
struct SPowerSizeImages {
  std::string up;      // button up and down
  std::string hover;   // button hover
  std::string still;   // static emblem and disabled button
  std::string blue;    // plate: the player's own or ruled power
  std::string red;     // plate: held by others
  std::string gray;    // plate: held by nobody
};

// The layout's "PowerBmpCfg": the three size classes and the cities' name images.
struct SPowerBmpCfg {
  enum : int { SIZE_BIG, SIZE_MID, SIZE_SMALL, SIZE_COUNT };
  SPowerSizeImages sizes[SIZE_COUNT];
  char names[kPowerCount + 1][128] = {};  // 1..49
};

class CPowerMapWnd : public CEventMainWnd, public IPacketListener, public ITimerCallback {
 public:
  enum : int {
    WE_POWERMAP_1 = 1,    // to the top while shown
    WE_POWERMAP_17 = 17,  // lay the cities out
    WE_POWERMAP_18 = 18,  // redraw from the records
    WE_POWERMAP_19 = 19,  // p1: IGameData; map commands of the ruled powers
    WE_POWERMAP_10000 = 10000,  // p1: a u32 that takes GetLedPowerState
  };
  enum : int { CHILD_BACKGROUND = 0, CHILD_CLOSE = 3, CHILD_WORLDMAP = 7, CHILD_FAMILYMAP = 8, CHILD_POWERMAP = 9 };
  // The city controls of city k are these bases + k.
  enum : int { ID_BUTTON = 1000, ID_EMBLEM = 2000, ID_PLATE = 3000, ID_NAME = 4000, ID_WAR = 5000 };
  static constexpr int kClickIntervalMs = 1000;

  CPowerMapWnd();
  ~CPowerMapWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;
  void OnTimer(int timerId) override;

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override { return XMainWnd::OnMouseMove(flags, keys, pt); }
  void OnEscape() override { Close(); }
  virtual int LoadImageNames(IResObject* res);

  const SPowerMapState& State() const { return m_state; }
  // The size class of city k: 1..4 big, 5..9 middle, the rest small.
  static int SizeClass(int k) { return k <= 4 ? SPowerBmpCfg::SIZE_BIG : k <= 9 ? SPowerBmpCfg::SIZE_MID : SPowerBmpCfg::SIZE_SMALL; }

 private:
  // The controls of one layout group, made for every city; false when one failed.
  bool MakeCityGroup(COrlithHelper* helper, IResObject* res);
  void LayoutCities();
  void RefreshCities();
  void RefreshWar(int k, const SPowerRecord& record);
  void SendLedPowerMapCommands(IGameData* gameData);
  void OnShown();
  void OnHidden();
  bool CheckClickInterval();

  void Close();
  void OnCityClick(int k);
  void OnCityHover(int k);

  CButtonEx* m_pButtons[kPowerCount + 1] = {};
  XWindow* m_pEmblems[kPowerCount + 1] = {};
  XWindow* m_pPlates[kPowerCount + 1] = {};
  XWindow* m_pNames[kPowerCount + 1] = {};
  WndCAnimateX* m_pWars[kPowerCount + 1] = {};
  SPowerBmpCfg m_cfg;
  std::string m_src[3];  // the war animations by sign-up count: 1-2, 3-4, 5 and more
  SPowerMapState m_state;
  u32 m_lastClick = 0;  // GetTickCount of the last city click allowed, 0 = none yet
  CFamilyMapGuard m_familyGuard{1, 40};  // timer 1; its waiting message in a 40-byte buffer
};
