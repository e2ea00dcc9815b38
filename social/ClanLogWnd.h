// The clan's record list (window 1005): its pages come on packet channel 10, and the
// window shows itself once the last page of a list is in.
#pragma once

#include <ctime>
#include <string>

#include "core/EventWnd.h"

class CListCtrl;

class CClanLogWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_TABLE = 1 };
  enum : int { WE_CLAN_ANSWER = 100 };
  static constexpr int kChannel = 10;
  static constexpr u16 kSubPage = 1092;
  static constexpr size_t kRecordSize = 164;

  ~CClanLogWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;

  // When a record happened, as the list shows it against now (both seconds since 1970).
  static std::string TimeText(time_t when, time_t now);

  CListCtrl* GetTable() const { return m_pTable; }
  int GetTotal() const { return m_total; }
  int GetReceived() const { return m_received; }

 private:
  void OnPage(const u8* data, size_t size);

  CListCtrl* m_pTable = nullptr;
  int m_total = 0;
  int m_received = 0;
};
