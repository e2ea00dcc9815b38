// Window 319: the character frame. Its tabs switch between the equipment window, the
// metasoul quadrant, the eudemon view and the blood-line state page, which move with
// it; the blood-line tab opens only for a player with a blood line.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "core/WndTabGroup.h"

class XButton;

class CCharacterTabWnd final : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_FIRST_TAB = 1 };
  enum : int { TAB_EQUIPMENT = 0, TAB_METASOUL = 1, TAB_EUDEMON = 2, TAB_BLOODLINE = 3 };
  static constexpr int kTabs = 4;
  static const int kPageIds[kTabs];
  enum : int { WE_CHARACTERTAB_1001 = 1001 };  // from 907: the eudemon page, shown
  static constexpr int kTipSize = 64;

  CCharacterTabWnd() = default;
  ~CCharacterTabWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void BringToTopLevel() override;

  CWndTabGroup* GetTabGroup() const { return m_pTabGroup.get(); }

 private:
  void OnClose();
  void OnTab(int tab);
  // The tab's page becomes the shown one; a tab without a page does nothing.
  void Select(int tab);

  XButton* m_pClose = nullptr;
  XButton* m_pTabs[kTabs] = {};
  CWndRef m_pages[kTabs];
  int m_nCurrent = -1;  // the page shown last, shown again with the frame
  std::unique_ptr<CWndTabGroup> m_pTabGroup;
};
