// Removing one property of a metasoul in the bag (300). The removal cursor operation
// prepares the window hidden with event 1 (bag cell, its parameter record); the window
// lists the metasoul's properties, and after a confirmation names the chosen one to the
// server, unless the metasoul changed meanwhile.
#pragma once

#include "core/EventWnd.h"
#include "core/OpRecords.h"
#include "core/PendingQuestion.h"

class XButton;
class XListBox;

// Answers the removal question: button 1 sends the window its request event.
class CMetaSoulClearAttrConfirm final : public CAnswer {
 public:
  int OnMsgBoxResult(int wndId, int result, int tag, int checked) override;
};

class CMetaSoulClearAttrWnd final : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int { CHILD_LIST = 1, CHILD_REMOVE = 6, CHILD_CLOSE = 7 };
  enum : int { EVENT_OPEN = 1, EVENT_REQUEST = 2 };
  static constexpr int kProperties = 5;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OpenForBagCell(int cell);
  void FillPropertyList(IMetasoul* soul);
  void OnRemoveClick();
  void SendRemoveRequest();
  bool PropertiesChanged() const;

  XListBox* m_pList = nullptr;
  int m_nItemType = 0;
  int m_nChosen = 0;
  int m_nCell = 0;
  // The metasoul's item: its record is looked up again at the answer, as the host may
  // have replaced or freed the one read when the list was built.
  u64 m_itemId = ~u64(0);
  int m_rows[kProperties] = {};
  int m_nRows = 0;
  int m_codes[kProperties] = {-1, -1, -1, -1, -1};
  SOperationParam m_param;
  CPendingQuestion m_question;
};
