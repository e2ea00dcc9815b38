// The soul merge (249): the war souls of the two players of a party side by side, the
// rules, and each player's choice sent to the server as a script call. Child ids
// match client/layouts/pets.res.
#pragma once

#include "core/EventWnd.h"
#include "core/PetRecord.h"

class XButton;
class XChat;

// The other party of the merge: the player's name and a copy of the pet's record.
struct SHeHunParty {
  char name[32];
  u8 pet[PET_RECORD_SIZE];
};
static_assert(sizeof(SHeHunParty) == 181, "soul-merge party layout");

class CPetHeHunWnd : public CEventGeneralWnd {
 public:
  enum : int {
    CHILD_LEADER_OWNER = 4,  // 4 to 6 the leader's side: owner, pet, soul stage
    CHILD_MEMBER_OWNER = 7,  // 7 to 9 the member's
    CHILD_AGREE = 11,
    CHILD_CANCEL = 12,
    CHILD_CLOSE = 13,
    CHILD_VIEW_LEADER = 14,
    CHILD_VIEW_MEMBER = 15,
    CHILD_RULES = 17,
  };
  enum : int { WE_PETHEHUN_0 = 0, WE_PETHEHUN_1 = 1, WE_PETHEHUN_3 = 3 };
  enum : int { kInviteTag = 6, kWorkSkillId = 26 };

  ~CPetHeHunWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  // Consumes every key while shown (Esc cancels); a hidden window leaves keys alone.
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  virtual int GetWorkSkillId() { return kWorkSkillId; }

 private:
  void ShowParties();
  void OnAgree();
  void OnCancel();
  void OnViewLeaderPet();
  void OnViewMemberPet();
  void ShowOwnPet();
  void ShowOtherPet(const void* record);
  // The other party's record, null until event 1 brought one.
  const void* OtherPet() const;

  XWindow* m_labels[6] = {};
  XButton* m_pAgree = nullptr;
  bool m_bInvited = false;
  bool m_bShown = false;
  SHeHunParty m_party{};
  CPendingQuestion m_question;
};
