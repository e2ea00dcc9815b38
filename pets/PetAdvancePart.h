// Page 3 of the war-soul window: the pet's name, soul stage, rank, stage level or
// advance, temper, diet, id and safety mark, the picture of its attack type (or of
// its advance stage) with a hover text, and the button to the encyclopedia.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "pets/PetPageHelpers.h"
#include "pets/PetPageWnd.h"
#include "platform/orlith/Signal.h"

class COwnedHandler;
class IBitmap;

class CPetAdvancePart : public CPetPageWnd, public SlotHolder {
 public:
  enum : int {
    CHILD_EMPTIED = 49,
    CHILD_NAME = 50,
    CHILD_SOUL_STAGE = 51,
    CHILD_RANK = 52,
    CHILD_BIBLE = 53,
    CHILD_STAGE_LEVEL = 55,
    CHILD_TEMPER = 56,
    CHILD_DIET = 140,
    CHILD_ID = 142,
    CHILD_PICTURE = 149,
    CHILD_SAFE_MARK = 159,
  };
  enum : int { PAGE_INDEX = 3, EVENT_SELECT = 100, STAGE_IMAGES = 8 };
  static constexpr u32 kPermanentMark = 0x7FFFFFFF;

  explicit CPetAdvancePart(XWindow* owner);
  ~CPetAdvancePart() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int evt, int p1, int p2) override;
  int GetPageIndex() override { return PAGE_INDEX; }

  // The text of a safety mark that ends at end (calendar seconds), seen at now.
  static std::string SafeMarkText(u32 end, time_t now);
  void Show(const void* record);
  // The picture of child 149 for the record shown.
  void ShowPicture();
  void Clear();

 protected:
  XWindow* Child(int id) const { return m_pOwner->FindWindowByID(id); }
  // The labels every display of a record fills alike (also another player's).
  void ShowIdentity(const void* record);
  SPetRecordCopy m_shown;  // the record on the page

 private:
  void OnPictureEnter(XWindow*, u32, u32, void*);
  void OnBible();
  IBitmap* PictureFor(const void* record) const;

  SGuid m_selectedKey;
  bool m_bSelected = false;
  IBitmap* m_pPhysical = nullptr;  // the page's own references
  IBitmap* m_pMagic = nullptr;
  IBitmap* m_stages[STAGE_IMAGES] = {};
  std::unique_ptr<COwnedHandler> m_pEnter;
};
