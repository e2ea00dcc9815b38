// The horn's line (window 393): a chat edit with emoticons, colours and item links,
// sent to a whole server-wide channel by the horn's kind.
#pragma once

#include "core/EventWnd.h"

class CButtonEx;
class CChatEditEx;

class CChatInputWnd : public CEventGeneralWnd {
 public:
  enum : int {
    EVENT_ITEM_LINK = 5,  // p1 points to the item's object id, low half first
    EVENT_HORN_KIND = 10, // p1 = p2 = 10, 11 or 12
  };
  static constexpr int kMaxLine = 130;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int GetHornKind() const { return m_nKind; }
  // The channel the horn's kind sends on: 9, 10, else 11.
  int GetChannel() const;

 private:
  void OnSend();
  void OpenPicker(int wndId, XWindow* button);

  int m_nKind = 0;
  bool m_bColorChosen = false;
  CChatEditEx* m_pEdit = nullptr;
  CButtonEx* m_pFace = nullptr;
  CButtonEx* m_pColor = nullptr;
};
