// Pages 0, 5 and 7 of the war-soul window, which only show the selected pet: its keys
// in hexadecimal and three flags; five computed attribute values; two record values
// and nine extra properties, live while the pet is summoned.
#pragma once

#include "pets/PetPageHelpers.h"
#include "pets/PetPageWnd.h"

// What the three pages share: event 100 selects and refreshes, a hide clears.
class CPetShowPage : public CPetPageWnd {
 public:
  enum : int { EVENT_SELECT = 100 };
  explicit CPetShowPage(XWindow* owner) : CPetPageWnd(owner) {}
  int OnEvent(int evt, int p1, int p2) override;
  virtual void Refresh();
  virtual void Show(const void* record) = 0;
  virtual void Clear() = 0;

 protected:
  XWindow* Child(int id) const { return m_pOwner->FindWindowByID(id); }
  SGuid m_selectedKey;
  bool m_bSelected = false;
};

class CPetKeyInfoPart : public CPetShowPage {
 public:
  enum : int {
    CHILD_YINYANG = 24,
    CHILD_LINKED = 25,
    CHILD_KEY_HIGH = 27,
    CHILD_LINKED_HIGH = 29,
    CHILD_LEVEL_BAND = 139,
    CHILD_KEY_LOW = 143,
    CHILD_LINKED_LOW = 144,
  };
  enum : int { PAGE_INDEX = 0 };
  using CPetShowPage::CPetShowPage;
  int Create(COrlithHelper*, XWindow*, IResObject*, int) override { return 1; }
  int GetPageIndex() override { return PAGE_INDEX; }
  void Show(const void* record) override;
  void Clear() override;
};

class CPetAttrPart : public CPetShowPage {
 public:
  enum : int { CHILD_FIRST = 97, LABELS = 5, PAGE_INDEX = 5 };
  using CPetShowPage::CPetShowPage;
  int Create(COrlithHelper*, XWindow*, IResObject*, int) override { return 1; }
  int GetPageIndex() override { return PAGE_INDEX; }
  void Show(const void* record) override;
  void Clear() override;
  // Labels 97 to 101 from the computed values.
  void ShowValues(const i32* values);
};

class CPetExtraPropPart : public CPetShowPage {
 public:
  enum : int {
    CHILD_CULTIVATION = 113,
    CHILD_COMPREHENSION = 114,
    CHILD_FIRST_PROP = 115,  // nine, 115 to 123
    PROPS = 9,
    FIRST_VALUE = 6,
    PAGE_INDEX = 7,
  };
  enum : int { EVENT_REFRESH = 0, EVENT_SUMMONED = 6, EVENT_RELOAD = 7, EVENT_LIVE = 8 };
  using CPetShowPage::CPetShowPage;
  int Create(COrlithHelper*, XWindow*, IResObject*, int) override { return 1; }
  int OnEvent(int evt, int p1, int p2) override;
  int GetPageIndex() override { return PAGE_INDEX; }
  void Show(const void* record) override;
  void ShowLive();
  void Clear() override;

 protected:
  void ShowRecordValues(const void* record);
  // Labels 115 to 123 from values 6 to 14; below floor shows 0.
  void ShowProps(const i32* values, i32 floor);
};
