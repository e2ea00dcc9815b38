// Marking war souls safe (1000050): the player's war souls with their mark and the
// time an unmarking still takes; the requests go out as PZUV_PETPOTENTIAL.
#pragma once

#include <string>
#include <vector>

#include "core/EventWnd.h"
#include "core/Utility.h"

class CListBox;
class XButton;

class CSafeProtectPetWnd : public CEventGeneralWnd, public IActionListener {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_CLOSE = 0, CHILD_LIST = 1, CHILD_MARK = 2, CHILD_UNMARK = 3 };
  enum : u32 { REQUEST_MARK = 1, REQUEST_UNMARK = 2 };
  static constexpr u8 kSafeMarkRequest = 17;
  static constexpr u8 kSafeMarkNotice = 13;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  CListBox* GetList() const { return m_pList; }
  // The row of a war soul of that name and mark deadline, as the list shows it at now.
  static std::string RowText(const char* name, u32 deadline, u32 now);

 private:
  void RefreshList();
  void UpdateButtons();
  void SendRequest(u32 value);
  // The record of the selected row's war soul, or null.
  const u8* SelectedRecord(const SGuid** key) const;

  CListBox* m_pList = nullptr;
  XButton* m_pMark = nullptr;
  XButton* m_pUnmark = nullptr;
  std::vector<SGuid> m_keys;  // one a row; a row's data is its index here
};
