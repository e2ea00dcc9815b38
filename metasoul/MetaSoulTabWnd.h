// The metasoul feeding frame (window 320): a close button and six tabs over the feed
// setting, the four point-feed pages and the auto-feed page, which move with it.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "core/WndTabGroup.h"

class XButton;

class CMetaSoulTabWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_FIRST_TAB = 1 };
  static constexpr int kTabs = 6;
  static const int kPageIds[kTabs];

  CMetaSoulTabWnd() = default;
  ~CMetaSoulTabWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void BringToTopLevel() override;

  CWndTabGroup* GetTabGroup() const { return m_pTabGroup.get(); }

 private:
  void OnClose();
  void OnTab(int tab);

  XButton* m_pClose = nullptr;
  XButton* m_pTabs[kTabs] = {};
  CWndRef m_pages[kTabs];
  std::unique_ptr<CWndTabGroup> m_pTabGroup;
};
