// The base of the shape-shift skill windows 240 and 241: the genius skills of one form
// of the player's profession, its emblem and the free cultivation points, with a
// button to the twin that shows the other form. The twins differ only in their
// SPanelTraits.
#pragma once

#include <memory>

#include "controls/GeniusViewBoxMgr.h"
#include "core/EventWnd.h"
#include "skills/JobEmblems.h"
#include "skills/SkillV2ResponseListener.h"

class XButton;

class CSkillPanelWnd : public CEventGeneralWnd, public IActionListener {
 public:
  // Child ids; they must match client/layouts/skills.res.
  enum : int { CHILD_ICON = 0, CHILD_CLOSE = 2, CHILD_POINTS = 29 };
  enum : int {
    WE_SHAPESHIFT_ON = 1,        // "变身技能开"
    WE_SHAPESHIFT_OFF = 2,       // "关闭变身技能"
    WE_SHAPESHIFT_LAYOUT = 3,    // the character entered the world: lay the cells out
    WE_SHAPESHIFT_RESPONSE = 4,  // a genius answer: points and cells
    WE_SHAPESHIFT_REFRESH = 5,   // a genius answer: cells
    WE_SHAPESHIFT_POINTS = 6,
  };
  static constexpr int kMoveRight = 272;  // from the layout's place
  static constexpr int kLabelSize = 20;   // the buffers of the labels and messages

  struct SPanelTraits {
    int wndId;
    int twinId;    // shown by the switch button, and where this one is placed on show
    int form;      // of the skill page
    int switchId;  // the switch button's child id
    bool needsCultivation;  // for the 0x4071 refresh
    const char* emblems[CJobEmblems::kCount];
  };

  ~CSkillPanelWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  virtual int GetPanelWndId() { return GetTraits().wndId; }
  virtual const SPanelTraits& GetTraits() = 0;

  void OnCloseClick();
  void OnSwitchClick();
  void ShowFreePoints();

  CGeniusViewBoxMgr* GetGeniusMgr() const { return m_pGeniusMgr.get(); }

 protected:
  CSkillPanelWnd() = default;
  virtual bool OnCreated();

 private:
  void OnShow(int p1);

  XWindow* m_pIcon = nullptr;
  std::unique_ptr<CGeniusViewBoxMgr> m_pGeniusMgr;
  CJobEmblems m_aJobIcon;
  XButton* m_pCloseBtn = nullptr;
  XButton* m_pSwitchBtn = nullptr;
  XWindow* m_pPointsLabel = nullptr;
  CSkillV2ResponseListener m_v2Listener;
};
