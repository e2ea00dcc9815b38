// Donating one of the clan's resources at a time (window 1008): the five ores or
// crystals, or the clan's funds, as the resource query's answer lays them out.
#pragma once

#include "social/ClanBuildingWnd.h"

class CViewBoxButtonBase;
class XCheckBox;
class XEdit;

class CClanDonateWnd : public CClanBuildingWnd {
 public:
  enum : int {
    CHILD_ORE_BOX = 1,
    CHILD_CRYSTAL_BOX = 3,
    CHILD_FUNDS_BOX = 5,
    CHILD_ICON = 7,
    CHILD_NAME = 8,
    CHILD_AMOUNT = 9,
    CHILD_EDIT = 10,
    CHILD_EXTRA = 11,
    CHILD_DONATE = 12,
    CHILD_CLOSE2 = 13,
  };
  static constexpr int kRows = 5;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 protected:
  int MinAnswerSize() const override { return 4; }
  bool OnAnswer(const u8* record, int size) override;

 private:
  void OnKindBox(int kind, XCheckBox* box, int state);
  void Donate();
  void CheckKind(int kind);

  XCheckBox* m_pBoxes[3] = {};  // ores, crystals, funds
  std::vector<CViewBoxButtonBase*> m_icons;
  std::vector<XWindow*> m_names;
  std::vector<XWindow*> m_amounts;
  std::vector<XEdit*> m_edits;
  std::vector<XWindow*> m_extras;
  std::string m_oreIcons;
  std::string m_crystalIcons;
};
