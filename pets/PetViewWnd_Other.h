// Another player's war soul (250) in the layout and pages of the player's own window:
// asked of the server once per viewed player, answered with the pet's record and its
// equipment package.
#pragma once

#include <memory>
#include <string>

#include "controls/ControlHandler.h"
#include "pets/PetMainWnd.h"
#include "pets/PetPageHelpers.h"

class CPetViewWnd_Other : public CPetMainWnd {
 public:
  enum : int { CHILD_TITLE = 0, REQUEST_SIZE = 23, ANSWER_SIZE = 158, ANSWER_RECORD = 5, ANSWER_PACKAGE = 154 };
  enum : int { EVENT_VIEW = 2000, EVENT_SHOW_RECORD = 2001 };
  static constexpr int kModelChannel = 2;
  static constexpr int kModelX = 396, kModelY = 228;

  CPetViewWnd_Other();
  ~CPetViewWnd_Other() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnPaint(ICanvas* canvas) override;

 private:
  void RequestView(IGameObject* player);
  void OnAction(IAction* msg);
  void RefreshModel();
  void SetTitle(const std::string& title);
  void OnGrowthEnter(XWindow* label, u32, u32, void*);
  void Tell(int evt, int p1, int p2);

  SPetRecordCopy m_record;
  u64 m_viewedId = ~u64(0);  // none
  std::string m_title;
  petpage::CActionHook<CPetViewWnd_Other> m_answer;
  CHostRegistrations m_listener;
};
