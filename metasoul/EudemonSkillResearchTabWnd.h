// The research tab window (903): a close button and the page buttons of 905 and 904,
// which it makes and holds in its tab group; it moves them along when dragged, and
// puts the protection help text on request.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "core/WndTabGroup.h"

class CButtonEx;

class CEudemonSkillResearchTabWnd : public CEventGeneralWnd {
 public:
  // Child ids; they match client/layouts/metasoul.res.
  enum : int { CHILD_CLOSE = 0, CHILD_PAGE_905 = 1, CHILD_PAGE_904 = 2 };
  enum : int { EVENT_HELP = 20000 };

  CEudemonSkillResearchTabWnd() = default;
  ~CEudemonSkillResearchTabWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  IWndTabGroup* GetTabGroup() const { return m_pTabGroup.get(); }

 private:
  static constexpr int kPages = 2;
  static const int kPageIds[kPages];
  void CloseAll();
  void Select(CButtonEx* button);

  std::unique_ptr<CWndTabGroup> m_pTabGroup;
  CButtonEx* m_pButtons[kPages] = {};
  CWndRef m_pages[kPages];
  bool m_madePages[kPages] = {};
  CPendingQuestion m_help;
};
