// Window 397: the player's records in the challenge of the 108 generals, one row a
// cleared stage, highest first, with the stage reached and the sum of the scores
// under the list. The server fills it over channel 21, shown or hidden.
#pragma once

#include <map>
#include <memory>

#include "core/EventWnd.h"
#include "social/Ranking.h"

class CListCtrl;

class CTimeRankListWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_LIST = 0, CHILD_CLOSE = 1, CHILD_STAGE = 2, CHILD_TOTAL = 3, CHILD_CAPTION = 6 };
  enum : int { WE_TIMERANKLIST_101 = 101 };

  CTimeRankListWnd();
  ~CTimeRankListWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;

 private:
  void ReadOne(const u8* packet, int size);
  void ReadList(const u8* packet, int size);
  void FillList();
  void Reset();

  CListCtrl* m_pList = nullptr;
  XWindow* m_pStage = nullptr;
  XWindow* m_pTotal = nullptr;
  CRankFont m_font;
  bool m_bChanged = false;
  std::map<u8, std::unique_ptr<STimeRankRecord>> m_stages;
};
