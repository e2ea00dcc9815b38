// The pages of another player's war soul (250): each shows the record the window
// hands it (events 2000 and 2001) and clears when the window hides; none follows the
// player's own pets or listens to the server itself.
#pragma once

#include "core/EventWnd.h"
#include "pets/PetAdvancePart.h"
#include "pets/PetBaseInfoPart.h"
#include "pets/PetDyInfoPart.h"
#include "pets/PetKeyInfoPart.h"
#include "pets/PetSkillPart.h"

enum : int {
  EVENT_OTHER_RECORD = 2000,  // p1 the record, p2 its size
  EVENT_OTHER_SHOW = 2001,    // p1 the record
  EVENT_OTHER_PACKAGE = 2002, // p1 the war soul's equipment package id
};

// The record an event 2000 or 2001 carries, copied; false for other events.
bool TakeOtherRecord(int evt, int p1, SPetRecordCopy* copy);

// A page that shows the window's record with its own Show and Clear.
template <class Page>
class COtherRecordPage : public Page {
 public:
  using Page::Page;
  int OnEvent(int evt, int p1, int) override {
    if (TakeOtherRecord(evt, p1, &m_record))
      this->Show(m_record.Get());
    else if (evt == EVENT_SHOW_NOTICE && p1 != 1)
      this->Clear();
    return 1;
  }

 private:
  SPetRecordCopy m_record;
};

class CPetKeyInfoPart_Other : public COtherRecordPage<CPetKeyInfoPart> {
 public:
  using COtherRecordPage::COtherRecordPage;
};

class CPetDyInfoPart_Other : public COtherRecordPage<CPetDyInfoPart> {
 public:
  using COtherRecordPage::COtherRecordPage;
  void OnRename() override {}
};

class CPetSkillPart_Other : public CPetSkillPart {
 public:
  using CPetSkillPart::CPetSkillPart;
  ~CPetSkillPart_Other() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int evt, int p1, int p2) override;

 private:
  void BindPackage(u32 packageId);
  void UnbindPackage();

  SPetRecordCopy m_record;
  IItemContainer* m_pPackage = nullptr;
};

class CPetAdvancePart_Other : public CPetAdvancePart {
 public:
  using CPetAdvancePart::CPetAdvancePart;
  int OnEvent(int evt, int p1, int p2) override;
};

class CPetAttrPart_Other : public COtherRecordPage<CPetAttrPart> {
 public:
  using COtherRecordPage::COtherRecordPage;
};

class CPetBaseInfoPart_Other : public CPetBaseInfoPart {
 public:
  enum : int { LABELS = 7 };  // 73 to 79
  using CPetBaseInfoPart::CPetBaseInfoPart;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int evt, int p1, int p2) override;

 private:
  XWindow* m_labels[LABELS] = {};
  SPetRecordCopy m_record;
};

class CPetExtraPropPart_Other : public CPetExtraPropPart {
 public:
  using CPetExtraPropPart::CPetExtraPropPart;
  int OnEvent(int evt, int p1, int p2) override;

 private:
  // Without the values B would fill: the direction's computation alone.
  void ShowOther(const void* record);
  SPetRecordCopy m_record;
};
