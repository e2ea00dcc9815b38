// The four point-feed pages of the feeding frame: magic points (324), physical points
// (323), life (321) and sap (322). Each lists the twelve metasoul slots and sends the
// server a feeding call for one slot or for all.
#pragma once

#include <string>

#include "core/EventWnd.h"

class XButton;

class CMetaSoulFeedPointWnd : public CTabPageWnd {
 public:
  enum : int { CHILD_ALL = 2, CHILD_FIRST_SLOT = 3 };
  enum : int { WE_FEEDPOINT_REFRESH = 1 };
  static constexpr int kAllSlots = 13;

  // What differs between the pages.
  struct SKind {
    const char* script;     // with the slot 1-12 or 13
    const char* valueText;  // with the value and its cap; null: none
    int valueAttr;
    int capAttr;  // 0: the stage's points cap
    bool onlyTierZero;
  };

  explicit CMetaSoulFeedPointWnd(const SKind& kind) : m_kind(kind) {}
  ~CMetaSoulFeedPointWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTabShow() override { OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0); }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  // The line of a slot's metasoul; false (out untouched) for one it cannot show.
  bool FormatSlotLine(IMetasoul* soul, int slot, std::string* out) const;
  void Refresh();
  void FeedSlot(int n);

 private:
  SKind m_kind;
  XButton* m_pSlots[12] = {};
};

class CMetaSoulFeedMagicWnd final : public CMetaSoulFeedPointWnd {
 public:
  CMetaSoulFeedMagicWnd();
};
class CMetaSoulFeedPhysWnd final : public CMetaSoulFeedPointWnd {
 public:
  CMetaSoulFeedPhysWnd();
};
class CMetaSoulFeedLifeWnd final : public CMetaSoulFeedPointWnd {
 public:
  CMetaSoulFeedLifeWnd();
};
class CMetaSoulFeedSapWnd final : public CMetaSoulFeedPointWnd {
 public:
  CMetaSoulFeedSapWnd();
};
