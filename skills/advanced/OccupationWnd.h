// The advanced-skill pages 328, 331 and 332: one tree of the profession's advanced
// skills each, with the profession's portrait, tabs that switch between the three in
// place, the points left and the learn dialog on a right click. The wash-point pages
// 363 to 365 (WashPointWnd.h) are their twins.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "skills/SkillV2ResponseListener.h"
#include "skills/advanced/OccUpViewBoxMgr.h"

class XButton;

class COccupationWnd : public CEventGeneralWnd, public IUpdateListener, public IActionListener {
 public:
  enum : int { CHILD_PORTRAIT = 0, CHILD_CLOSE = 2, CHILD_TAB1 = 3, CHILD_POINTS = 20 };
  enum : int {
    WE_OCCUPATIONPAGE_1 = 1,    // "变身技能开"
    WE_OCCUPATIONPAGE_2 = 2,    // "关闭变身技能"
    WE_OCCUPATIONPAGE_5 = 5,    // redraw the cells
    WE_OCCUPATIONPAGE_6 = 6,    // the points left
    WE_OCCUPATIONPAGE_17 = 17,  // p1 the window it opens over
    WE_OCCUPATIONPAGE_18 = 18,  // the profession's portrait and tabs
    WE_OCCUPATIONPAGE_20 = 20,  // the points and the cells
  };
  enum : int { WE_MAIN_15 = 15 };  // windows 90, 115, 244 after the advancement
  static constexpr int kDefaultFrom = 240;
  static constexpr int kProfessions = 5;
  static constexpr int kPages = 3;
  static constexpr int kPointsChars = 19;

  COccupationWnd() = default;
  ~COccupationWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual int GetWndID() = 0;
  virtual void InitPage();
  int OnEvent(int eventId, int p1, int p2) override;

  void OnUpdate(IUpdateEvent* e) override;
  void OnAction(IAction* a) override;

  COccUpViewBoxMgr* GetManager() const { return m_pMgr.get(); }
  int GetReferringWnd() const { return m_nFromWnd; }
  // The shared tab picture of a profession (1..5), page and state (0 normal, 1 down).
  static IBitmap* GetTabImage(int profession, int page, int state);

 protected:
  struct SFamily {
    int pages[kPages];
    const char* tag;
    bool closesPlainSkills;  // 0x108C closes the plain skill windows
  };
  virtual const SFamily& Family() const;
  virtual std::unique_ptr<COccUpViewBoxMgr> MakeManager() const { return std::make_unique<COccUpViewBoxMgr>(); }
  // The page's own tab: 0, 1 or 2.
  int OwnPage() const;
  virtual void OnShowChanged(int shown);
  // The portrait and the tabs are set at every showing, before the points.
  virtual bool ImagesOnShow() const { return false; }
  void UpdatePoints();
  void ApplyClassImages();

  XWindow* m_pPortrait = nullptr;
  XButton* m_tabs[kPages] = {};
  XWindow* m_pPoints = nullptr;
  IBitmap* m_portraits[kProfessions] = {};
  CSkillV2ResponseListener m_response;

 private:
  void StartListen();
  void StopListen();
  void SwitchTo(int target);

  std::unique_ptr<COccUpViewBoxMgr> m_pMgr;
  int m_nFromWnd = kDefaultFrom;
  bool m_bTabImagesLoaded = false;
};

class COccupationPage1Wnd final : public COccupationWnd {
 public:
  int GetWndID() override;
};
class COccupationPage2Wnd final : public COccupationWnd {
 public:
  int GetWndID() override;
};
class COccupationPage3Wnd final : public COccupationWnd {
 public:
  int GetWndID() override;
};
