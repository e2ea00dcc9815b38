// Window 251: teaches a war soul a soul skill from the book in its input cells,
// through work skill 27. Children by id match client/layouts/pets/workskill.res.
#pragma once

#include "pets/workskill/PetWorkSkillWnd.h"

// The request of windows 251 and 1000028, 18 bytes.
struct SSoulSkillLearnRequest {
  u8 key[16] = {};  // the pet's SGuid
  u8 zero = 0;
  u8 cell = 0;  // the chosen skill slot (window 1000028)
};
static_assert(sizeof(SSoulSkillLearnRequest) == 18 && __builtin_offsetof(SSoulSkillLearnRequest, cell) == 17,
              "soul-skill learn request layout");

// What the two learn windows share.
namespace soullearn {
// Labels 10 and 11 from the record: the name and the advance record's name.
void ShowNameAndRace(XWindow* name, XWindow* race, const void* record);
// The column captions back.
void ShowCaptions(XWindow* name, XWindow* race);
// The key is the summoned pet's.
bool IsSummoned(const SGuid* key);
// The answer's request: the window fills it through its event 1 (p2 the address of the
// cell byte when withCell), then work skill type takes it and the window hides.
void SendLearnRequest(int wndId, u8 type, bool withCell);
}  // namespace soullearn

class CPetLearnSkillWnd final : public CPetWorkSkillWnd {
 public:
  enum : int { CHILD_LIST = 5, CHILD_LEARN = 6, CHILD_CLOSE = 7, CHILD_CLOSE2 = 9, CHILD_NAME = 10, CHILD_RACE = 11,
               CHILD_RULES = 17 };
  enum : int { WE_PETLEARNSKILL_1 = 1 };  // p1: 16 bytes that get the selected key

  ~CPetLearnSkillWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 27; }
  const char* GetWndName() override { return "学习魂技窗口"; }
  void OnShowChanged(int shown) override;
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnSelChange();
  void OnLearn();

  CPetKeyList m_pets;
  XWindow* m_pName = nullptr;
  XWindow* m_pRace = nullptr;
};
