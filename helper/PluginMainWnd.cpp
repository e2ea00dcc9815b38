/*
 * Runs the helper window: it builds the controls, turns navigation clicks and client events into
 * page changes, and owns the switch, reset and close buttons. Clicks and window events that change
 * the page meet in SelectPage, which sets button visibility, both sub-pages and the window's own
 * pages together, then records the current page. OnEvent also passes key, start, stop and tick
 * events on to the helper module and the fight and protect pages. The shared configuration holds
 * two separate gates: IsActive decides whether the window may open, and IsOn whether pages other
 * than home may be viewed. Create must succeed before clicks and listeners are connected.
 */
#include "helper/PluginMainWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "helper/GameHelperConfig.h"
#include "helper/GameHelperModule.h"
#include "platform/orlith/XFontCreate.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kRegKind = 3;
constexpr int kPetToggleEvent = 10001;
// Navigation button 32 is shown only while attribute 6 of the game data equals 3; SelectPage makes
// this test on each page change.
constexpr int kOccupationAttr = 6;
constexpr int kHealerOccupation = 3;
constexpr int kHealerButton = 32;

// Each navigation row serves two page numbers: a group page and the leaf it names.
struct SNavRow {
  // Either number selects the same row. Clicking button 24 selects page 24, found in {7, 24}, so
  // buttons 31, 32, 4, 5 and 7 appear.
  std::vector<int> pages;
  // These are direct indices into m_navButtons, used without a range test, so each must stay below
  // kNavButtons.
  std::vector<int> buttons;
};

const std::vector<SNavRow>& NavRows() {
  static const std::vector<SNavRow> rows = {
      {{4}, {0, 1, 2, 3, 4}},
      {{0, 5}, {23, 24, 25, 26, 4, 5}},
      {{2, 8}, {33, 34, 4, 8}},
      {{3, 11}, {40, 41, 4, 11}},
      {{6, 23}, {28, 29, 30, 4, 5, 6}},
      {{7, 24}, {31, 32, 4, 5, 7}},
      {{9, 33}, {35, 36, 4, 8, 9}},
      {{10, 34}, {37, 38, 39, 4, 8, 10}},
      {{12, 40}, {42, 43, 44, 4, 11, 12}},
      {{13, 41}, {45, 46, 4, 11, 13}},
      {{14, 26}, {4, 5, 14, 47}},
      {{15, 47}, {4, 5, 14, 15}},
      {{16, 36}, {4, 8, 9, 16}},
      {{17, 37}, {4, 8, 10, 17}},
      {{18, 39}, {4, 8, 10, 18}},
      {{19, 45}, {4, 11, 13, 19}},
      {{20, 46}, {4, 11, 13, 20}},
      {{21, 38}, {4, 8, 10, 21}},
      {{22}, {4, 22}},
      {{25, 61}, {4, 5, 61, 55}},
      {{28, 51}, {4, 5, 6, 51}},
      {{29, 52}, {4, 5, 6, 52}},
      {{30, 56}, {4, 5, 6, 56}},
      {{31, 57}, {4, 5, 7, 57}},
      {{32, 58}, {4, 5, 7, 58, 53, 54}},
      {{42, 48}, {4, 11, 12, 48}},
      {{43, 49}, {4, 11, 12, 49}},
      {{44, 50}, {4, 11, 12, 50}},
      {{53, 59}, {4, 5, 7, 58, 59}},
      {{54, 60}, {4, 5, 7, 58, 60}},
      {{55, 62}, {4, 5, 61, 62}},
  };
  return rows;
}

// Both ends of each range count: 13 + 7 + 11 = 31 child indices for which Create's callback
// answers NotMade() instead of null.
bool SkippedChild(int i) { return (i >= 69 && i <= 81) || (i >= 154 && i <= 160) || (i >= 168 && i <= 178); }

CGameHelperConfig* Config() { return CGameHelperConfig::GetInstance(); }

}  // namespace

CPluginMainWnd::CPluginMainWnd() = default;

CPluginMainWnd::~CPluginMainWnd() {
  IActionListener* self = this;
  m_registrations.DisableShowEvent(WND_PLUGIN_MAIN);
  // The listener pointer, event, kind and source repeat those given in Create, so a change to one
  // registration must be made in both places.
  m_registrations.UnregisterActionListener(self, PZUV_ACTORBORN, kRegKind, nullptr);
  m_registrations.UnregisterActionListener(self, PZUV_LOGON, kRegKind, nullptr);
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

// The first row containing the page wins. A page in no row, such as 27, gives an empty list, which
// leaves SelectPage with no button to show.
std::vector<int> CPluginMainWnd::NavigationRow(int page) {
  for (const SNavRow& row : NavRows())
    for (int p : row.pages)
      if (p == page) return row.buttons;
  return {};
}

// Returns 1 when the window is ready and 0 on failure. Failures return before the listeners are
// added and the configuration starts listening.
int CPluginMainWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [](IResObject*, int i, bool*) -> XWindow* { return SkippedChild(i) ? NotMade() : nullptr; };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  for (int n = 0; n < kNavButtons; ++n) {
    m_navButtons[size_t(n)] = Require<CButtonEx>(n);
    if (!m_navButtons[size_t(n)]) continue;
    // The tag is the button's own index, and OnTabButtonUp reads it back as the page number.
    m_navButtons[size_t(n)]->m_nTag1 = n;
    m_navButtons[size_t(n)]->m_pMouseUp = MakeHandler([this](XWindow* sender, u32, u32, void*) { OnTabButtonUp(sender); });
  }
  if (!RequiredFound()) return 0;

  m_fightPage.Create(helper, parent, res, this);
  m_protectPage.Create(helper, parent, res, this);

  m_pHomeLabel = FindWindowByID(CHILD_HOME_LABEL);
  m_pSwitch = FindWindowByID(CHILD_SWITCH);
  m_pReset = FindWindowByID(CHILD_RESET);
  m_pClose = Require<XButton>(CHILD_CLOSE);
  // Tested again because the close button and the page controls were requested after the first
  // test; the close button is cast below without a null check. The switch and reset buttons are
  // optional and are checked where used.
  if (!CreatePageControls() || !RequiredFound()) return 0;

  m_pFont = XFontCreate::CreateFontA("宋体", 12, 0, 0, 1, 0, 128);
  for (XWindow* w : {m_pSwitch, m_pReset})
    if (w && m_pFont) w->SetFont(m_pFont);
  if (auto* b = dynamic_cast<XButton*>(m_pSwitch)) b->m_sigClick.connect(this, [this] { OnSwitchClick(); });
  if (auto* b = dynamic_cast<XButton*>(m_pReset)) b->m_sigClick.connect(this, [this] { OnResetClick(); });
  static_cast<XButton*>(m_pClose)->m_sigClick.connect(this, [this] { OnClose(); });
  ConnectPageControls();

  SetWndTraits(0x100, 1);
  EnableShowEvents();
  IActionListener* self = this;
  m_registrations.AddActionListener(self, PZUV_ACTORBORN, kRegKind, nullptr, "CPluginMainWnd::OnAction1");
  m_registrations.AddActionListener(self, PZUV_LOGON, kRegKind, nullptr, "CPluginMainWnd::OnAction2");
  Config()->StartListen();
  return 1;
}

BOOL CPluginMainWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  CEventGeneralWnd::OnMouseDown(button, keys, x, y);
  m_fightPage.OnMouseDown(button, keys, x, y);
  m_protectPage.OnMouseDown(button, keys, x, y);
  return 0;
}

void CPluginMainWnd::OnFightPageButton() { m_fightPage.ToggleFight(); }

// ---- navigation ------------------------------------------------------------------------

void CPluginMainWnd::OnTabButtonUp(XWindow* sender) {
  auto* button = dynamic_cast<CButtonEx*>(sender);
  IVaskel* vaskel = Manager();
  if (!button || !vaskel || !vaskel->IsWndVisible(GetID())) return;
  const int n = button->m_nTag1;
  // Buttons 35 and 1 act outside this window and have no navigation row. Passing them to
  // SelectPage would hide all the navigation buttons and show none.
  if (n == 35) {
    vaskel->ShowWnd(WND_REFINE, SHOW_MODE_SHOW);
  } else if (n == 1) {
    vaskel->SendEvent(WND_MAINBAR, kPetToggleEvent, 0, 0);
  } else if (ScriptCaller()) {
    SelectPage(n);
  }
}

void CPluginMainWnd::SelectPage(int page) {
  if (page < 0 || page >= kNavButtons) return;
  // While the helper is off, any other page becomes home. The nested call passes this test because
  // its page is home, so the recursion ends after one step.
  if (!Config()->IsOn() && page != kHomePage) {
    Tip("当前帮帮为关闭状态，请打开开关再查看");
    SelectPage(kHomePage);
    return;
  }
  for (CButtonEx* b : m_navButtons)
    if (b) b->SetVisible(FALSE);
  IGameData* data = GameData();
  const bool healer = data && data->GetAttr(kOccupationAttr) == kHealerOccupation;
  for (int n : NavigationRow(page))
    if (m_navButtons[size_t(n)] && (n != kHealerButton || healer)) m_navButtons[size_t(n)]->SetVisible(TRUE);

  m_fightPage.ShowSubPage(page);
  m_protectPage.ShowSubPage(page);

  // All eight pages are hidden first, so at most the one chosen below is visible, whichever page
  // was open before.
  ShowHotkeyPage(false);
  ShowProspectPage(false);
  ShowShoutPage(false);
  ShowItemToolPage(false);
  ShowAnnouncePage(false);
  ShowMinePage(false);
  ShowPickPage(false);
  ShowWarSoulPage(false);

  switch (page) {
    case 15: case 47: ShowHotkeyPage(true); break;
    case 16: case 36: ShowProspectPage(true); break;
    case 17: case 37: ShowShoutPage(true); break;
    case 18: case 39: ShowItemToolPage(true); break;
    case 19: case 45: ShowAnnouncePage(true); break;
    case 20: case 46: ShowMinePage(true); break;
    case 21: case 38: ShowPickPage(true); break;
    case kWarSoulPage: ShowWarSoulPage(true); break;
    default: break;
  }
  ShowHomePage(page == kHomePage);
  // Set last, and left unchanged when the page number is out of range. OnEvent uses it to decide
  // whether a refresh concerns the open page.
  m_currentPage = page;
}

// ---- events ----------------------------------------------------------------------------

int CPluginMainWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_PLUGINMAIN_SHOW:
      // Hiding comes before the active test, so the window can still be closed when the feature is
      // inactive; the tip then follows.
      if (p1 == 0) {
        SelectPage(kHomePage);
        SetVisible(FALSE);
        // Must follow SelectPage, which has just given the protect page the home page number; -1
        // tells it the window is hidden.
        m_protectPage.ShowSubPage(-1);
      }
      if (!Config()->IsActive()) {
        Tip("对不起，功能暂时关闭！");
        break;
      }
      if (p1 == 1) {
        SetVisible(TRUE);
        SelectPage(kHomePage);
      } else if (p1 == kWarSoulPage) {
        // The slot names setting keys: one outside the pet list's six is refused.
        if (p2 < 0 || p2 >= CGameHelperModule::kSoulSlots) break;
        // An open window is first taken home and hidden, so the page is left before its slot
        // changes.
        if (IsVisible()) {
          SelectPage(kHomePage);
          SetVisible(FALSE);
        }
        m_warSoulSlot = p2;
        SetVisible(TRUE);
        SelectPage(kWarSoulPage);
      }
      break;
    case WE_PLUGINMAIN_100:
      CGameHelperModule::GetInstance().OnHotKey(p1);
      m_protectPage.OnHotKeyChar(p1);
      m_fightPage.OnHotKeyChar(p1);
      break;
    case WE_PLUGINMAIN_101:
      if (p1) CGameHelperModule::GetInstance().Start();
      else CGameHelperModule::GetInstance().Stop();
      break;
    case WE_PLUGINMAIN_102:
      if (p2) {
        i32 v[5];
        // p2 carries the address of five consecutive 32-bit integers, and zero means there is
        // nothing to start.
        memcpy(v, reinterpret_cast<const void*>(intptr_t(p2)), sizeof v);
        CGameHelperModule::GetInstance().StartMineTrip(u32(v[0]), v[1], v[2], v[3], v[4]);
      }
      break;
    case WE_PLUGINMAIN_103:
      // Selecting the same page again redraws it through the normal path; when another page is
      // open the event is ignored.
      if (IsVisible() && (m_currentPage == 16 || m_currentPage == 36)) SelectPage(m_currentPage);
      break;
    case WE_PLUGINMAIN_104:
      if (IsVisible() && (m_currentPage == 20 || m_currentPage == 46))
        FillMineList(reinterpret_cast<const void*>(intptr_t(p1)), p2);
      break;
    case WE_PLUGINMAIN_105:
      m_protectPage.OnRecoverTick();
      break;
    case WE_PLUGINMAIN_106:
      // Here p2 is the address of the value, so zero is skipped. Event 107 passes the value itself
      // in p1, where zero switches the feature off.
      if (p2) {
        int v;
        memcpy(&v, reinterpret_cast<const void*>(intptr_t(p2)), sizeof v);
        OnActiveValue(v);
      }
      break;
    case WE_PLUGINMAIN_107:
      OnActiveValue(p1);
      break;
    default:
      break;
  }
  return 1;
}

void CPluginMainWnd::OnActiveValue(int value) {
  if (value > 0) {
    Config()->SetActive(true);
    return;
  }
  // Cleared before the hide event is raised, so that the event hides the window and then reaches
  // the inactive tip.
  Config()->SetActive(false);
  if (IsVisible()) OnEvent(WE_PLUGINMAIN_SHOW, 0, 0);
}

void CPluginMainWnd::OnAction(IAction* msg) {
  const void* own = GameData();
  // Only events from the player's own game data count; those of other sources must not reset or
  // load the settings.
  if (!msg || !own || msg->GetSource() != own) return;
  if (msg->GetMsgId() == PZUV_LOGON) Config()->Reset();
  else if (msg->GetMsgId() == PZUV_ACTORBORN) Config()->Load();
}

// ---- home page -------------------------------------------------------------------------

void CPluginMainWnd::ShowHomePage(bool show) {
  // The state can change while home is hidden, so the label is refreshed on each show.
  if (show) UpdateSwitchLabel();
  for (XWindow* w : {m_pHomeLabel, m_pSwitch, m_pReset})
    if (w) w->SetVisible(show);
}

void CPluginMainWnd::UpdateSwitchLabel() {
  if (m_pSwitch) m_pSwitch->SetWindowTextA(Config()->IsOn() ? "开启" : "关闭");
}

void CPluginMainWnd::OnSwitchClick() {
  Config()->SwitchOnOff(!Config()->IsOn());
  // The label and the tip both read the state again after the switch, so they show what was
  // actually set.
  UpdateSwitchLabel();
  Tip(Config()->IsOn() ? "当前澜垣帮帮状态：开启" : "当前澜垣帮帮状态：关闭");
}

void CPluginMainWnd::OnResetClick() {
  m_resetQuestion.AskMessage(std::make_unique<CPluginResetSink>(), "是否确定重置所有澜垣帮帮的设定？", 1, 2, 0);
}

int CPluginResetSink::OnMsgBoxResult(int, int result, int, int) {
  // Only result 1 confirms; any other answer leaves the settings and the window as they are.
  if (result != 1) return 1;
  Config()->ResetAll();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_PLUGIN_MAIN, SHOW_MODE_HIDE);
  if (IMessageCenter* center = MessageCenter()) center->ShowTip("澜垣帮帮的所有设定已重置", 0);
  return 1;
}

// Closing goes through the hide event so that the page returns to home and the protect page is
// told, which SetVisible alone would not do.
void CPluginMainWnd::OnClose() { OnEvent(WE_PLUGINMAIN_SHOW, 0, 0); }

void CPluginMainWnd::Tip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}
