// Page 2 of the war-soul window: the pet's skill cells, its five neidan and eight
// equipment cells bound to the pet's equipment, its growth grade, and comprehending
// a skill through the host's work skill after a confirmation.
#pragma once

#include <memory>

#include "controls/EquipWndViewBoxMgr.h"
#include "core/PendingQuestion.h"
#include "pets/PetPageHelpers.h"
#include "pets/PetPageWnd.h"
#include "platform/orlith/Signal.h"

class CPetSkillPartViewBoxMgr;

// The neidan cells 0 to 4, then the equipment cells 5 to 12, over the pet's equipment.
class CPetEquipViewBoxMgr : public CEquipWndViewBoxMgr {
 public:
  enum : int { kCells = 13, kNeiDanCells = 5, kNeiDanSubType = 34 };
  // Without a container every cell is emptied; an item of another state than 0 is red.
  void RefreshCells(int index) override;
  // Equipment subtypes 26 to 33 mark cell subtype - 21, a neidan cells 0 to 4; an
  // item that is no equipment unmarks all.
  void MarkFitCells(IViewBoxItem* item);
  void UnmarkAll();
};

class CPetSkillPart : public CPetPageWnd, public SlotHolder {
 public:
  enum : int {
    CHILD_GROWTH = 60,
    CHILD_FIRST_COMPREHEND = 128,  // ten, 128 to 137
    CHILD_FIRST_ADVANCE = 160,     // five, 160 to 164
    COMPREHEND_BUTTONS = 10,
    ADVANCE_IMAGES = 5,
  };
  enum : int { PAGE_INDEX = 2, WORKSKILL_COMPREHEND = 27, REQUEST_SIZE = 18 };
  enum : int {
    EVENT_CELLS_CHANGED = 0,
    EVENT_PET_CHANGED = 1,
    EVENT_MAKE_MANAGERS = 2,
    EVENT_REFRESH = 4,
    EVENT_DRAG_BEGIN = 5,
    EVENT_COMPREHEND = 10,
    EVENT_SELECT = 100,
    EVENT_DRAG_CANCEL = 600,
  };

  explicit CPetSkillPart(XWindow* owner);
  ~CPetSkillPart() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int evt, int p1, int p2) override;
  int GetPageIndex() override { return PAGE_INDEX; }
  int AddViewBox(u8 kind, CViewBoxButton* box) override;
  virtual void ShowSkills(const SGuid& key);

  // 0..9 a comprehend button, 10..14 an advance image; only that one shows.
  void ShowChanceImage(int x);
  CPetSkillPartViewBoxMgr* GetSkillMgr() const { return m_pSkills.get(); }
  CPetEquipViewBoxMgr* GetEquipMgr() const { return m_pEquip.get(); }

 protected:
  XWindow* m_pGrowth = nullptr;
  SGuid m_selectedKey;
  bool m_bSelected = false;
  std::unique_ptr<CPetSkillPartViewBoxMgr> m_pSkills;
  std::unique_ptr<CPetEquipViewBoxMgr> m_pEquip;

 private:
  void SetContainer();
  void UnbindEquipment();
  void OnComprehend();
  void Comprehend();
  void Clear();
  XWindow* ChanceControl(int x) const;

  IItemContainer* m_pBound = nullptr;
  CPendingQuestion m_question;
};
