// The war-soul window (246): the pages share the selected pet, its model preview, the
// two labels with pop-up texts, the experience-bonus label and the close button.
// Child ids match client/layouts/pets.res.
#pragma once

#include <array>
#include <memory>

#include "core/EventWnd.h"
#include "core/Utility.h"
#include "pets/PetPageWnd.h"

class CLabelEx;
class CViewBoxButton;

class CPetMainWnd : public CEventGeneralWnd {
 public:
  enum : int {
    CHILD_TEMPER_LABEL = 56,
    CHILD_GROWTH_LABEL = 60,
    CHILD_CLOSE = 124,
    CHILD_EXP_BONUS = 158,
  };
  enum : int { PAGE_COUNT = 8, PAGE_SKILL = 2, PAGE_LIST = 4, PAGE_EXTRA = 7 };
  enum : int {
    EVENT_CELLS_CHANGED = 0,
    EVENT_PET_CHANGED = 1,
    EVENT_SELECT_FIRST = 2,
    EVENT_RELOAD = 3,
    EVENT_REFRESH = 4,
    EVENT_DRAG_BEGIN = 5,
    EVENT_SUMMONED = 6,
    EVENT_RECALL = 7,
    EVENT_LIVE_VALUES = 8,
    EVENT_OPEN_CURRENT = 9,
    EVENT_COMPREHEND = 10,
    EVENT_QUICK_TOGGLE = 11,
    EVENT_SELECT = 100,
    EVENT_EXP_BONUS = 158,
    EVENT_DRAG_CANCEL = 600,
  };
  static constexpr int kModelChannel = 0;
  static constexpr int kModelX = 406, kModelY = 228;

  CPetMainWnd();
  ~CPetMainWnd() override;
  CPetPageWnd* GetPage(int index) const { return index >= 0 && index < PAGE_COUNT ? m_pages[size_t(index)] : nullptr; }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnPaint(ICanvas* canvas) override;

  // -1 every page in index order; 0..7 that page; others nothing. Empty slots are skipped.
  void DispatchToPages(int pageIndex, int evt, int p1, int p2);
  void RefreshModel();
  void OnGrowthTip(XWindow* label, u32, u32, void*);
  void OnClose();

  bool HasSelectedPet() const { return m_bSelected; }
  const SGuid& GetSelectedKey() const { return m_selectedKey; }

 protected:
  // A derived window makes its own pages (or none) instead of the player's.
  explicit CPetMainWnd(bool playerPages);
  // The page goes into the slot of its index, owned by the window.
  void AdoptPage(std::unique_ptr<CPetPageWnd> page);
  std::array<CPetPageWnd*, PAGE_COUNT> m_pages{};

 private:
  enum : u8 { VIEWBOX_SKILL = 0, VIEWBOX_EQUIP = 1, VIEWBOX_NEIDAN = 2 };
  // Count cells of one layout group, moved from where the layout places them into a
  // grid (or one column), each handed to the page.
  int AddViewBoxArray(CPetPageWnd* page, u8 kind, COrlithHelper* helper, IResObject* res, const i32* arrange,
                      bool singleColumn);
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);

  std::array<std::unique_ptr<CPetPageWnd>, PAGE_COUNT> m_ownPages;
  IBitmap* m_pZhuDan = nullptr;  // the first neidan cell's background; ours
  XWindow* m_pExpBonus = nullptr;
  bool m_bSelected = false;
  SGuid m_selectedKey;
};
