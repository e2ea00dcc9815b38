// The helper window (1000063): the helper's on/off switch and the reset of all its
// settings on the home page, a tree of pages reached through 64 navigation buttons, the
// page groups of its own controls (hot keys, the mine trip, shouting, item tools,
// announcements, the clan mines, pick-up and the war-soul slots) and the fight and
// protect pages it holds. It routes the host's helper events and ties the settings
// store to logon and birth.
#pragma once

#include <array>
#include <vector>

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "helper/PluginMainFreshMons.h"
#include "helper/PluginMainProtect.h"

class CButtonEx;
class ITTFont;
class XCheckBox;
class XListBox;
class XRadioGroup;

// The mine list's record of one occupied mine, as the family map's answer holds it.
#pragma pack(push, 1)
struct SMineOccupation {
  char family[36];  // GBK, should end inside the field
  u32 npcId;
  u32 seconds;      // since the mine was occupied
};
#pragma pack(pop)
static_assert(sizeof(SMineOccupation) == 44);

class CPluginMainWnd : public CEventGeneralWnd, public IActionListener {
 public:
  static constexpr int kNavButtons = 64;
  static constexpr int kHomePage = 4;
  static constexpr int kWarSoulPage = 22;
  static constexpr int kOccupationTime = 14400;  // seconds a mine stays occupied

  enum : int {
    CHILD_HOME_LABEL = 64,
    CHILD_SWITCH = 65,
    CHILD_RESET = 66,
    CHILD_CLOSE = 67,
    // hot keys
    CHILD_HOTKEY1 = 94,
    CHILD_HOTKEY2 = 96,
    CHILD_HOTKEY3 = 98,
    CHILD_MOUNT_HUNGER = 100,
    // the mine trip
    CHILD_GRADES = 102,
    CHILD_TRIP_START = 103,
    CHILD_TRIP_STOP = 104,
    // shouting
    CHILD_SHOUT_EDIT = 106,
    CHILD_SHOUT_LIST = 108,
    CHILD_SHOUT_ADD = 109,
    CHILD_SHOUT_DELETE = 110,
    CHILD_CHANNELS = 112,
    CHILD_INTERVAL = 114,
    CHILD_SHOUT_START = 115,
    CHILD_SHOUT_STOP = 116,
    // item tools
    CHILD_SCROLLS_ON = 118,
    CHILD_SCROLLS_OFF = 119,
    CHILD_MAKE1 = 120,
    CHILD_MAKE2 = 121,
    CHILD_BUY1 = 122,
    CHILD_BUY2 = 123,
    // announcements
    CHILD_ANNOUNCE1 = 125,
    CHILD_ANNOUNCE2 = 126,
    // mines
    CHILD_MINE_LABEL = 127,
    CHILD_MINE_LIST = 128,
    // pick-up
    CHILD_PICK_ON = 130,
    CHILD_PICK_OFF = 131,
    CHILD_PICK_TOWN_ON = 133,
    CHILD_PICK_TOWN_OFF = 134,
    CHILD_PICK_HOME_ON = 136,
    CHILD_PICK_HOME_OFF = 137,
    CHILD_PICK_LIST = 140,
    CHILD_PICK_ADD = 141,
    CHILD_PICK_DELETE = 142,
    CHILD_PICK_HINT = 143,
    // war-soul slot
    CHILD_SOUL_SKILL = 144,
    CHILD_SOUL_SUMMON = 145,
    CHILD_SOUL_BUFF = 146,
    CHILD_SOUL_HAPPINESS = 147,
    CHILD_SOUL_HOTKEY = 149,
    CHILD_SOUL_MODE = 151,
    CHILD_SOUL_MODE_DROP = 152,
    CHILD_SOUL_MODE_LIST = 153,
  };

  enum : int {
    WE_PLUGINMAIN_SHOW = 99,
    WE_PLUGINMAIN_100 = 100,
    WE_PLUGINMAIN_101 = 101,
    WE_PLUGINMAIN_102 = 102,
    WE_PLUGINMAIN_103 = 103,
    WE_PLUGINMAIN_104 = 104,
    WE_PLUGINMAIN_105 = 105,
    WE_PLUGINMAIN_106 = 106,
    WE_PLUGINMAIN_107 = 107,
    WE_PLUGINMAIN_108 = 108,
  };

  CPluginMainWnd();
  ~CPluginMainWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;

  void SelectPage(int page);
  int GetCurrentPage() const { return m_currentPage; }
  int GetWarSoulSlot() const { return m_warSoulSlot; }
  // The auto-fight page's start button.
  void OnFightPageButton();
  // What the two pages need of the window: the parent of their controls.
  XWindow* GetPageParent() { return this; }

  // The navigation buttons a page shows, before the occupation rule of button 32.
  static std::vector<int> NavigationRow(int page);

  void FillMineList(const void* data, int size);

 private:
  void OnTabButtonUp(XWindow* sender);
  void OnSwitchClick();
  void OnResetClick();
  void OnClose();
  void ShowHomePage(bool show);
  void UpdateSwitchLabel();
  void OnActiveValue(int value);

  // The page groups; with false a group hides, having written back what it shows while
  // the current page is still its own.
  void ShowHotkeyPage(bool show);
  void ShowProspectPage(bool show);
  void ShowShoutPage(bool show);
  void ShowItemToolPage(bool show);
  void ShowAnnouncePage(bool show);
  void ShowMinePage(bool show);
  void ShowPickPage(bool show);
  void ShowWarSoulPage(bool show);

  bool CreatePageControls();
  void ConnectPageControls();
  void OnProspectStart();
  void OnShoutAdd();
  void OnShoutDelete();
  void OnShoutStart();
  void StoreShoutTexts();
  void OnPickOn();
  void SetPickSwitch(int key, int value, int onChild, int offChild);
  void OnPickFilterAdd();
  void OnPickFilterDelete();
  void StorePickFilter();
  void OnModeSelected(int row);
  void ShowRange(int first, int last, bool show);
  void ShowChild(int id, bool show);
  void ShowRadios(XRadioGroup* group, bool show, int chosen);
  void Tip(const char* text);

  CPluginMainFreshMons m_fightPage;
  CPluginMainProtect m_protectPage;
  std::array<CButtonEx*, kNavButtons> m_navButtons{};
  XWindow* m_pClose = nullptr;
  XWindow* m_pHomeLabel = nullptr;
  XWindow* m_pSwitch = nullptr;
  XWindow* m_pReset = nullptr;
  XWindow* m_pHotkeyEdits[4] = {};
  XRadioGroup* m_pGrades = nullptr;
  XWindow* m_pShoutEdit = nullptr;
  XListBox* m_pShoutList = nullptr;
  XRadioGroup* m_pChannels = nullptr;
  XWindow* m_pInterval = nullptr;
  XListBox* m_pMineList = nullptr;
  XListBox* m_pPickList = nullptr;
  XWindow* m_pPickHint = nullptr;
  XCheckBox* m_pSoulChecks[4] = {};
  XWindow* m_pSoulHotkey = nullptr;
  XWindow* m_pSoulMode = nullptr;
  XListBox* m_pSoulModeList = nullptr;
  ITTFont* m_pFont = nullptr;
  int m_currentPage = -1;
  int m_warSoulSlot = 0;
  CPendingQuestion m_resetQuestion;
};

// The answer to the reset question: the first button resets every helper setting.
class CPluginResetSink : public CAnswer {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};
