// The mount collection (window 1000059), the second page of the mount frame: the list
// of collected or not yet collected mounts the server sends and the details of the one
// chosen in it.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "pets/mount/HorseViewBoxMgr.h"

class WndCAnimateX;
class XButton;
class XListBox;

// A mount of the list (event 2001) and the details of one (event 2002).
struct SMountCollectionEntry {
  char name[32];
  i32 itemTypeId;
};
static_assert(sizeof(SMountCollectionEntry) == 36, "mount collection entry layout");

struct SMountCollectionDetail {
  char name[32];
  i32 rarity;
  i32 items[5];
  i32 animation;
};
static_assert(sizeof(SMountCollectionDetail) == 60, "mount collection detail layout");

class CHorseCollectionWnd : public CTabPageWnd, public IUpdateListener {
 public:
  enum : int {
    CHILD_LIST = 2,
    CHILD_NAME = 5,
    CHILD_RARITY = 6,
    CHILD_HINT = 7,
    CHILD_ANIM_AREA = 8,
    CHILD_COLLECTED = 11,
    CHILD_MISSING = 12,
    CHILD_STAMP = 13,
  };
  enum : int { WE_HORSECOLLECTION_2001 = 2001, WE_HORSECOLLECTION_2002 = 2002 };

  CHorseCollectionWnd() = default;
  ~CHorseCollectionWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}
  void OnTabShow() override;
  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnPaint(ICanvas* canvas) override;

  int GetListKind() const { return m_nListKind; }

 private:
  void ClearAll();
  void ShowDetail();
  void OnSelect();
  void AskList(int kind);
  std::string TipAt(int x, int y);

  XWindow* m_pName = nullptr;
  XWindow* m_pRarity = nullptr;
  XWindow* m_pHint = nullptr;
  XWindow* m_pAnimArea = nullptr;
  XWindow* m_pStamp = nullptr;
  CForwardingViewBoxMgr m_cells;
  XListBox* m_pList = nullptr;
  int m_nListKind = 1;  // 1 collected, 0 not yet
  SMountCollectionDetail m_detail{};
  WndCAnimateX* m_pAnimate = nullptr;
};
