// The falling-scroll window (199): icons the server drops fall into two columns,
// scrolls on the left and everything else on the right; a click on one sends the
// script the server named. Clicks anywhere else pass through to the game.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/EventWnd.h"

class CDropItem;

class CDropScrollWnd : public CEventMainWnd {
 public:
  enum : int { WE_DROPSCROLL_1 = 1, WE_DROPSCROLL_2 = 2, WE_DROPSCROLL_3 = 3, WE_DROPSCROLL_4 = 4 };
  static constexpr int kScriptNameMax = 127;
  static constexpr int kRightColumnX = 42;

  CDropScrollWnd();
  ~CDropScrollWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent(POINT pt) override;
  void OnEraseBkgnd(ICanvas*) override {}

  const std::vector<CDropItem*>& GetColumn(bool scrolls) const { return scrolls ? m_left : m_right; }
  int GetColumnLimit() const { return m_nLimit; }

 private:
  void AddDrop(int id, int picture, const char* name);
  void RemoveDrop(int id);
  void ClearDrops();
  void ReportScrolls();
  bool IsScroll(int id) const { return m_scrollIds.count(id) != 0; }
  void DestroyDrop(CDropItem* drop);

  std::vector<CDropItem*> m_right;  // ordinary drops
  std::vector<CDropItem*> m_left;   // scrolls
  std::set<int> m_scrollIds;
  std::map<int, std::string> m_scripts;
  int m_nLimit = 8;
};
