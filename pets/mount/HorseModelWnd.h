// The mount frame (window 1000057): a close button, two tabs whose pages are the mount
// bag (1000058) and the collection (1000059), and a button that opens the bag in merge
// mode. The pages move with the frame.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "core/WndTabGroup.h"

class XButton;

class CHorseModelWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_BAG = 1, CHILD_COLLECTION = 2, CHILD_MERGE = 3 };

  CHorseModelWnd() = default;
  ~CHorseModelWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  CWndTabGroup* GetTabGroup() const { return m_pTabGroup.get(); }

 private:
  void OnClose();
  // shown: the frame is on its way up, so its own visibility is not asked.
  void OnBag(bool shown);
  void OnCollection();
  void OnMerge();

  XButton* m_pButtons[4] = {};
  std::unique_ptr<CWndTabGroup> m_pTabGroup;
  CWndRef m_bag;
  CWndRef m_collection;
};
