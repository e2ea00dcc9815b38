// The wash-point (skill reset) pages 363, 364 and 365: the advanced-skill pages'
// twins, whose cells open the wash-point confirmation and are never dragged.
#pragma once

#include "skills/advanced/OccupationWnd.h"
#include "skills/advanced/WashPointViewBoxMgr.h"

class CWashPointWnd : public COccupationWnd {
 protected:
  const SFamily& Family() const override;
  std::unique_ptr<COccUpViewBoxMgr> MakeManager() const override { return std::make_unique<CWashPointViewBoxMgr>(); }
};

class CWashPointPage1Wnd final : public CWashPointWnd {
 public:
  int GetWndID() override;

 protected:
  void OnShowChanged(int shown) override;
  bool ImagesOnShow() const override { return true; }
};
class CWashPointPage2Wnd final : public CWashPointWnd {
 public:
  int GetWndID() override;

 protected:
  bool ImagesOnShow() const override { return true; }
};
class CWashPointPage3Wnd final : public CWashPointWnd {
 public:
  int GetWndID() override;
};
