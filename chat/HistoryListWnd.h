// A popup list of recent texts: window 75 keeps the receivers of sent lines, window
// 76 the sent lines themselves. An entry picked with the mouse goes back into the
// chat field.
#pragma once

#include <string>
#include <vector>

#include "core/EventWnd.h"

class CHistoryListWnd : public CEventMainWnd {
 public:
  // The list's events.
  enum : int {
    EVENT_SET_TARGET = 90,  // p1 the control a picked entry is written into
    EVENT_ADD_ENTRY = 91,   // p1 the text
    EVENT_GET_ENTRY = 92,   // p1 a position, counted round; p2 a const char* that gets the entry
  };
  // Sent to the chat window after an entry went into the target.
  static constexpr int EVENT_CHAT_ENTRY_PICKED = 9999;

  CHistoryListWnd() = default;
  // The show events are withdrawn whether or not Create got as far as enabling them.
  ~CHistoryListWnd() override { DisableShowEvents(); }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void OnDraw(ICanvas* canvas, const RECT* update) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnActivate(BOOL active) override;

  void AddEntry(const char* text);
  const std::vector<std::string>& GetEntries() const { return m_entries; }

 private:
  int m_nWndId = 0;
  std::vector<std::string> m_entries;
  int m_nMaxItems = 8;
  int m_bFilterDuplicate = 0;
  int m_nRowHeight = 0;
  int m_nHover = -1;
  XWindow* m_pTarget = nullptr;
};
