// The stronghold panel (window 1000033) beside the power map: a city's description, the
// clan that holds it and the clans signed up against it or, in a battle, the clans
// fighting for it, with four actions the server carries out for that city.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XChat;

class CPowerPointWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_FRAME = 3,
    CHILD_NAME = 4,
    CHILD_TEXT = 5,
    CHILD_DESC = 6,
    CHILD_HOLDER_CAPTION = 7,
    CHILD_HOLDER = 8,
    CHILD_SIDE_CAPTION = 9,
    CHILD_SIDE1 = 10,
    CHILD_SIDE2 = 11,
    CHILD_ACTION12 = 12,
    CHILD_ACTION13 = 13,
    CHILD_ACTION14 = 14,
    CHILD_ACTION15 = 15,
    CHILD_BATTLE = 16,
    CHILD_BATTLE_CLAN = 17,
  };
  enum : int { WE_POWERPOINT_SHOW_CITY = 17 };  // p2: the city id
  enum : u16 { SUB_RECORD = 16, SUB_BATTLE = 17 };
  static constexpr int kRecordPacket = 111;
  static constexpr int kBattlePacket = 227;

  CPowerPointWnd();
  ~CPowerPointWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;

  int GetCity() const { return m_nCity; }

 private:
  void SetCityTexts(int city);
  void ShowCityFromTable(int city);
  void OnRecordPacket(const u8* data, int size);
  void OnBattlePacket(const u8* data, int size);
  void SetActionButtons();
  void OnAction(int action);

  XChat* m_pDesc = nullptr;
  XButton* m_pClose = nullptr;
  int m_nCity = 0;
  XWindow* m_pChildren[18] = {};  // by child id
};
