// Another player's work-skill service offer (227): the services with their prices;
// a click on an offered one asks the seller for it.
#pragma once

#include "skills/workskill/WorkSkillPriceWnd.h"

class CRequestWorkSkill : public CWorkSkillPriceWnd {
 public:
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  void RefreshRows(int shown) override { RefreshOffer(shown); }
  void RefreshOffer(int shown);
  void RequestRow(int row);

 protected:
  void OnShowEvent(int shown) override;
  void OnTable(const SWorkSkillPriceTable& table) override;
  void OnRowsOffered() override;
};
