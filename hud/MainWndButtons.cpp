// The main window's command buttons, accelerator keys, PK and movement modes and the
// tooltips of its buttons and bars.
#include <cstdio>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/ProcessBarEx.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "hud/HudShared.h"
#include "hud/MainWnd.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32.h"

namespace {

// OnAccelKey compares the modifier for equality, so a combination such as Ctrl+Shift (2 + 4 = 6)
// matches none of these and triggers nothing.
enum : u32 { MOD_NONE = 0, MOD_CTRL = 2, MOD_SHIFT = 4 };
// Windows virtual-key codes. The digits and F1 to F3 must stay consecutive, because OnAccelKey
// turns them into a column or a page by subtraction.
enum : u32 {
  KEY_0 = 48, KEY_1 = 49, KEY_9 = 57, KEY_A = 65, KEY_B = 66, KEY_C = 67, KEY_D = 68, KEY_E = 69, KEY_F = 70,
  KEY_Q = 81, KEY_R = 82, KEY_S = 83, KEY_T = 84, KEY_V = 86, KEY_W = 87, KEY_X = 88, KEY_Z = 90,
  KEY_UP = 38, KEY_DOWN = 40, KEY_F1 = 112, KEY_F2 = 113, KEY_F3 = 114, KEY_F8 = 119,
};

// The keys in the order they are registered.
struct SAccelKey {
  u32 key;
  u32 modifier;
};
// A key needs both an entry here and a branch in OnAccelKey. The modifier is part of the entry: Z
// alone is the map key, Ctrl+Z changes the movement mode.
constexpr SAccelKey kAccelKeys[] = {
    {KEY_C, MOD_NONE},  {KEY_X, MOD_NONE},  {KEY_B, MOD_NONE},  {KEY_S, MOD_NONE},  {KEY_V, MOD_NONE},
    {KEY_F, MOD_NONE},  {KEY_Z, MOD_NONE},  {KEY_D, MOD_NONE},  {KEY_F8, MOD_NONE}, {KEY_F1, MOD_NONE},
    {KEY_F2, MOD_NONE}, {KEY_F3, MOD_NONE}, {KEY_Z, MOD_CTRL},  {KEY_A, MOD_CTRL},  {49, MOD_SHIFT},
    {50, MOD_SHIFT},    {51, MOD_SHIFT},    {52, MOD_SHIFT},    {53, MOD_SHIFT},    {54, MOD_SHIFT},
    {55, MOD_SHIFT},    {56, MOD_SHIFT},    {57, MOD_SHIFT},    {48, MOD_SHIFT},    {KEY_Q, MOD_SHIFT},
    {KEY_W, MOD_SHIFT}, {KEY_E, MOD_SHIFT}, {KEY_R, MOD_SHIFT}, {KEY_T, MOD_SHIFT}, {KEY_UP, MOD_NONE},
    {KEY_DOWN, MOD_NONE},
};
// Shift+Q … Shift+T address the extra bar's lone cell and its shown page's five.
constexpr u32 kExtraKeys[] = {KEY_Q, KEY_W, KEY_E, KEY_R, KEY_T};

enum : int {
  SOUND_PAGE = 553,
  SOUND_PK = 554,
  SOUND_MOVE = 555,
  SOUND_BAG = 558,
  SOUND_SKILL = 559,
  SOUND_BLOODLINE = 560,
  SOUND_BUTTON3 = 561,
  SOUND_BUTTON5 = 562,
};
// Indices for GetHighlight and ShowHighlight. RedirectToGuide also sends them out as the event's
// first value, so renumbering changes what its receivers get.
enum : int {
  HL_BAG = 0, HL_BUTTON3_B = 1, HL_SKILL = 2, HL_MAP = 3, HL_BUTTON3 = 4, HL_MENU = 5, HL_BATTLE_TEAM = 6,
  HL_MENU_B = 7, HL_BUTTON5 = 8, HL_BLOODLINE = 9, HL_BAG_AFTER = 10, HL_PET = 11,
};
constexpr int kNoAnswer = 65535;
constexpr int kExtraNumberKeyEvent = 6;
constexpr int kSystemMenuToggle = 1;
constexpr int kBattleTeamOpen = 100;
constexpr int kBattleTeamKey = 105;
constexpr int kOccupationOpenEvent = 17;
constexpr int kOccupationOpenValue = 240;
constexpr int kPetHideEvent = 2;
constexpr int kPetShowEvent = 9;
constexpr u32 kMountPressMs = 1000;
constexpr int kTipDx = 50;

// One picture serves both the pressed and the hovered button.
struct SModeLook {
  const char* up;
  const char* downAndHover;
  const char* tip;
};

// Indexed by the number GetPkMode returns, so the rows cannot be reordered on their own.
constexpr SModeLook kPkModes[] = {
    {"Main\\Buttons\\PK_Common.bmp", "Main\\Buttons\\PK_Common_l.bmp",
     "[g ]练级模式(ctrl+a)\r\n[y ]该模式下只可以攻击到怪物\r\n[j ]右键点击该处进行~键设置"},
    {"Main\\Buttons\\PK_Feeling.bmp", "Main\\Buttons\\PK_Feeling_l.bmp",
     "[g ]善恶PK模式(ctrl+a)\r\n[y ]该模式下白名、黄名、蓝名玩家可以PK灰名、红名玩家\r\n[j ]右键点击该处进行~键设置"},
    {"Main\\Buttons\\PK_Tribe.bmp", "Main\\Buttons\\PK_Tribe_l.bmp",
     "[g ]氏族PK模式(ctrl+a)\r\n[y ]该模式下可以PK非本氏族的玩家\r\n[j ]右键点击该处进行~键设置"},
    {"Main\\Buttons\\PK_Team.bmp", "Main\\Buttons\\PK_Team_l.bmp",
     "[g ]团队PK模式(ctrl+a)\r\n[y ]该模式下可以PK非本队伍的玩家\r\n[j ]右键点击该处进行~键设置"},
    {"Main\\Buttons\\PK_PK.bmp", "Main\\Buttons\\PK_PK_l.bmp",
     "[g ]普通PK模式(ctrl+a)\r\n[y ]该模式下可以PK其他任何玩家\r\n[j ]右键点击该处进行~键设置"},
    {"Main\\Buttons\\PK_CAMP.bmp", "Main\\Buttons\\PK_CAMP_l.bmp",
     "[g ]阵营PK模式(ctrl+a)\r\n[y ]该模式下可以PK阵营敌对氏族的玩家\r\n[j ]右键点击该处进行~键设置"},
    {"Main\\Buttons\\PK_Family.bmp", "Main\\Buttons\\PK_Family_l.bmp",
     "[g ]家族PK模式(ctrl+a)\r\n[y ]该模式下可以PK非本家族的玩家\r\n[j ]右键点击该处进行~键设置"},
};

// Indexed by the mode number: 0 walks, 1 runs, 2 sits. The 3 in OnMoveModeClicked is this table's
// length and must change with it.
constexpr SModeLook kMoveModes[] = {
    {"Main\\Buttons\\Act_Walk.bmp", "Main\\Buttons\\Act_Walk_l.bmp", "行走模式(ctrl+z)"},
    {"Main\\Buttons\\Act_Run.bmp", "Main\\Buttons\\Act_Run_l.bmp", "奔跑模式(ctrl+z)"},
    {"Main\\Buttons\\Act_Sit.bmp", "Main\\Buttons\\Act_Sit_l.bmp", "休息模式(ctrl+z)"},
};

// The look of a mode, or null outside the table.
template <size_t N>
const SModeLook* LookOf(const SModeLook (&table)[N], int mode) {
  // N is deduced from the array. With the seven PK rows, mode 6 gives the last one, while 7 and -1
  // give null.
  return mode >= 0 && mode < int(N) ? &table[mode] : nullptr;
}

// A mode outside its table leaves the button without pictures.
void SetModeImages(XButton* button, const SModeLook* look) {
  if (!button) return;
  CImageLoader* loader = CImageLoader::GetInstance();
  button->SetBitmapUp(look ? loader->LoadImageA(look->up) : nullptr);
  button->SetBitmapDown(look ? loader->LoadImageA(look->downAndHover) : nullptr);
  button->SetBitmapHover(look ? loader->LoadImageA(look->downAndHover) : nullptr);
}

// Both callers test GameData() for null before calling this, and test the result afterwards.
IHostility* PkData() { return static_cast<IHostility*>(GetDataObject(GameData(), DATA_HOSTILITY)); }

void Show(int wndId, int mode) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(wndId, mode);
}

// Zero also stands for a missing manager, so the two cell-key methods stop in that case as they do
// when the event is answered with 0.
int Send(int wndId, int eventId, int p1 = 0, int p2 = 0) {
  IVaskel* vaskel = Manager();
  return vaskel ? vaskel->SendEvent(wndId, eventId, p1, p2) : 0;
}

// Only asks the manager and makes no window, unlike MadeAndVisible.
bool Visible(int wndId) {
  IVaskel* vaskel = Manager();
  return vaskel && vaskel->IsWndVisible(wndId);
}

// Made first when missing; visible as the window itself says.
bool MadeAndVisible(int wndId) {
  IVaskel* vaskel = Manager();
  XWindow* w = vaskel ? vaskel->CreateWnd(wndId) : nullptr;
  return w && w->IsVisible();
}

void Toggle(int wndId) { Show(wndId, Visible(wndId) ? SHOW_MODE_HIDE : SHOW_MODE_SHOW); }

}  // namespace

// ---- keys ------------------------------------------------------------------------------------

void CMainWnd::RegisterAccelKeys() {
  for (const SAccelKey& k : kAccelKeys) RegisterAccelKey(k.key, k.modifier, this);
  if (XDesktop* desktop = GetDesktop()) desktop->SetExternPtr(g_pGameHost);
}

// The page keys stay once made.
void CMainWnd::UnregisterAccelKeys() {
  for (const SAccelKey& k : kAccelKeys)
    if (k.key != KEY_UP && k.key != KEY_DOWN) UnRegisterAccelKey(k.key, k.modifier);
}

// The modifier is settled first, so each letter can mean something different with Shift, with Ctrl
// or alone. The result is TRUE for every key, even one that has no action here.
BOOL CMainWnd::OnAccelKey(uint32_t key, uint32_t modifier) {
  if (modifier == MOD_SHIFT) {
    // Shift+1 (49 - 49) is column 0 and Shift+9 is column 8. Shift+0 is the last column, which
    // matches the digit CreateCells prints on that cell.
    if (key >= KEY_1 && key <= KEY_9) UseCellByKey(int(key - KEY_1));
    if (key == KEY_0) UseCellByKey(kColumns - 1);
    // The position in kExtraKeys is the cell number: Q is 0 and T is 4.
    for (size_t i = 0; i < std::size(kExtraKeys); ++i)
      if (key == kExtraKeys[i]) UseExtraCellByKey(int(i));
    return TRUE;
  }
  if (modifier == MOD_CTRL) {
    if (key == KEY_Z) OnMoveModeClicked();
    if (key == KEY_A) OnPkModeClicked();
    return TRUE;
  }
  if (modifier != MOD_NONE) return TRUE;
  switch (key) {
    case KEY_C: OnBloodLineAwakeClicked(); break;
    case KEY_X: OnMountClicked(); break;
    case KEY_B: OnBagClicked(); break;
    case KEY_S: OnSkillClicked(); break;
    case KEY_V: OnButton5Clicked(); break;
    case KEY_F: OnButton3Clicked(); break;
    case KEY_Z: OnMapClicked(); break;
    case KEY_D: OnBattleTeamKey(); break;
    case KEY_F8: OnBattleTeamClicked(); break;
    case KEY_F1:
    case KEY_F2:
    case KEY_F3:
      // F1 gives page 0 and F3 gives page 2; ShowPageTip adds 1 for the player.
      m_pMgr->SetPage(int(key - KEY_F1));
      ShowPageTip();
      break;
    case KEY_UP: OnNextPage(); break;
    case KEY_DOWN: OnPrevPage(); break;
    default: break;
  }
  return TRUE;
}

// Asks this window's own event handler about a column and reports the id it answers. Both locals
// travel by address, so the answer must be written before SendEvent returns.
void CMainWnd::UseCellByKey(int column) {
  int id = kNoAnswer;
  if (!Send(GetID(), EVENT_CELL_QUERY, int(intptr_t(&column)), int(intptr_t(&id)))) return;
  // This reads column after the query, so it sees any value the receiver stored there, not
  // necessarily the column of the key.
  if (column == 0)
    if (IVaskel* vaskel = Manager()) vaskel->FireEvent(GetID(), UI_MAIN_5, id, 0);
}

// The same exchange as UseCellByKey, but with the extra bar's window. The result is still fired
// under this window's id, so listeners get both bars' ids from one source.
void CMainWnd::UseExtraCellByKey(int cell) {
  int id = kNoAnswer;
  if (!Send(WND_EXTRASHORTCUT, kExtraNumberKeyEvent, int(intptr_t(&cell)), int(intptr_t(&id)))) return;
  if (cell == 0)
    if (IVaskel* vaskel = Manager()) vaskel->FireEvent(GetID(), UI_MAIN_5, id, 0);
}

// The D key sends its own event and leaves the rest to the team window; F8 goes through
// OnBattleTeamClicked, which hides the window when it is visible.
void CMainWnd::OnBattleTeamKey() {
  if (!RedirectToGuide({HL_BATTLE_TEAM})) Send(WND_BATTLE_TEAM, kBattleTeamKey);
}

// ---- command buttons -----------------------------------------------------------------------

bool CMainWnd::RedirectToGuide(std::initializer_list<int> highlights) {
  // The first visible highlight in the list wins, so the order of the caller's list matters. Its
  // index is fired as UI_MAIN_9, and true tells the caller to drop its normal action for this
  // press. Without any visible highlight nothing is fired.
  for (int k : highlights) {
    XWindow* highlight = GetHighlight(k);
    if (highlight && highlight->IsVisible()) {
      if (IVaskel* vaskel = Manager()) vaskel->FireEvent(GetID(), UI_MAIN_9, k, 0);
      return true;
    }
  }
  return false;
}

void CMainWnd::OnBagClicked() {
  if (RedirectToGuide({HL_BAG})) return;
  Toggle(WND_PACKAGE);
  ShowHighlight(HL_BAG_AFTER, false);
  PlayHudSound(SOUND_BAG);
}

// A press closes whichever skill window is open, and only if none is does it open one. The closing
// paths return early, so the sound is played only on opening.
void CMainWnd::OnSkillClicked() {
  if (RedirectToGuide({HL_SKILL})) return;
  // These windows are checked before HasSummonedSoul, so one of them can be closed whichever set
  // the player now uses. Checking makes the windows that do not exist yet.
  for (int wndId : {WND_SKILL, WND_JOB_SKILL, WND_WORK_SKILL})
    if (MadeAndVisible(wndId)) return Show(wndId, SHOW_MODE_HIDE);
  IGameData* data = GameData();
  if (data && data->HasSummonedSoul() == 1) {
    for (int wndId : {WND_SKILL_TAB, WND_COMMON_SKILL, WND_WORK_SKILL2, WND_BLOODLINE_SKILL})
      if (MadeAndVisible(wndId)) {
        // The occupation pages are hidden together with the window found, so that none of them
        // stays behind alone.
        for (int other : {wndId, int(WND_OCCUPATION_PAGE1), int(WND_OCCUPATION_PAGE2), int(WND_OCCUPATION_PAGE3)})
          Show(other, SHOW_MODE_HIDE);
        return;
      }
    // The event goes to the page before ToggleOccupationWnd runs, and the common skill window is
    // shown last.
    Send(WND_OCCUPATION_PAGE1, kOccupationOpenEvent, kOccupationOpenValue);
    ToggleOccupationWnd();
    Show(WND_COMMON_SKILL, SHOW_MODE_SHOW);
  } else {
    Show(WND_JOB_SKILL, SHOW_MODE_SHOW);
  }
  PlayHudSound(SOUND_SKILL);
}

// Unlike the bag or the map, a visible highlight does not divert this press: it is hidden and the
// window toggles at once. OnButton5Clicked and OnPetClicked also hide their highlight first.
void CMainWnd::OnBloodLineAwakeClicked() {
  ShowHighlight(HL_BLOODLINE, false);
  Toggle(WND_CHARACTER_TAB);
  PlayHudSound(SOUND_BLOODLINE);
}

void CMainWnd::OnButton3Clicked() {
  if (RedirectToGuide({HL_BUTTON3, HL_BUTTON3_B})) return;
  if (IClickGuard* guard = g_pGameHost ? g_pGameHost->GetClickGuard() : nullptr) guard->Command(1, 1);
  PlayHudSound(SOUND_BUTTON3);
}

void CMainWnd::OnMapClicked() {
  if (RedirectToGuide({HL_MAP})) return;
  if (IWorldMapService* map = g_pGameHost ? g_pGameHost->GetWorldMapService() : nullptr) map->OnMapButton();
}

void CMainWnd::OnButton5Clicked() {
  ShowHighlight(HL_BUTTON5, false);
  if (IVaskel* vaskel = Manager()) vaskel->ShowGuideBubble(this, nullptr, nullptr, 0, false);
  if (IScriptCaller* caller = ScriptCaller()) caller->Command(1, 1);
  PlayHudSound(SOUND_BUTTON5);
}

// Hiding is done directly, but opening is left to the window through an event, so no ShowWnd is
// called here for it.
void CMainWnd::OnBattleTeamClicked() {
  if (RedirectToGuide({HL_BATTLE_TEAM})) return;
  if (Visible(WND_BATTLE_TEAM))
    Show(WND_BATTLE_TEAM, SHOW_MODE_HIDE);
  else
    Send(WND_BATTLE_TEAM, kBattleTeamOpen);
}

void CMainWnd::OnSystemMenuClicked() {
  if (RedirectToGuide({HL_MENU, HL_MENU_B})) return;
  Send(WND_SYSTEMMENU, kSystemMenuToggle);
}

// Hiding is never delayed. Only opening is limited to one press per second, and a refused press
// does not restart the wait.
void CMainWnd::OnMountClicked() {
  if (Visible(WND_HORSE_MODEL)) return Show(WND_HORSE_MODEL, SHOW_MODE_HIDE);
  u32 now = GetTickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
  // it is 512, still under 1000, so the press is refused.
  if (now - m_lastMountPress < kMountPressMs) return ShowHudTip("你操作的太频繁了，请稍后再试");
  m_lastMountPress = now;
  Show(WND_HORSE_MODEL, SHOW_MODE_SHOW);
  Show(WND_HORSE_PACKAGE, SHOW_MODE_SHOW);
}

// Nothing opens until the pet data is loaded; the player gets a message instead. The highlight is
// hidden even then.
void CMainWnd::OnPetClicked() {
  ShowHighlight(HL_PET, false);
  IPetData* pets = GetPetData();
  if (!pets || !pets->IsLoaded()) {
    ShowSystemMsg("数据读取中，请稍候", 64);
    return;
  }
  IVaskel* vaskel = Manager();
  XWindow* pet = vaskel ? vaskel->CreateWnd(WND_PET_MAIN) : nullptr;
  if (!pet) return;
  if (pet->IsVisible()) {
    // The window gets its hide event while it is still visible, and is hidden afterwards. The
    // opening branch sends only an event and leaves the showing to the receiver.
    Send(WND_PET_MAIN, kPetHideEvent, 1);
    Show(WND_PET_MAIN, SHOW_MODE_HIDE);
  } else {
    Send(WND_PET_MAIN, kPetShowEvent);
  }
}

void CMainWnd::OnNextPage() {
  m_pMgr->NextPage();
  ShowPageTip();
}

void CMainWnd::OnPrevPage() {
  m_pMgr->PrevPage();
  ShowPageTip();
}

// Shared by the F keys and both page buttons, and called after the page has changed, since it
// reads the current page from the manager.
void CMainWnd::ShowPageTip() {
  char text[32];
  // Pages count from 0, so page 0 is announced as 1. Widening before the addition keeps even the
  // largest int from overflowing.
  snprintf(text, sizeof text, "切换到第%lld个快捷栏", static_cast<long long>(m_pMgr->GetPage()) + 1);
  ShowHudTip(text);
  PlayHudSound(SOUND_PAGE);
}

// ---- PK and movement modes -----------------------------------------------------------------

void CMainWnd::OnPkModeClicked() {
  // Serves the button and Ctrl+A. The mode is read back after NextPkMode instead of being computed
  // here, so picture and tip follow what the data object settled on.
  if (!GameData()) return;
  PlayHudSound(SOUND_PK);
  IHostility* pk = PkData();
  if (!pk) return;
  pk->NextPkMode();
  SetPkModeImage(pk->GetPkMode());
  ShowPkModeTip();
}

void CMainWnd::SetPkModeImage(int mode) { SetModeImages(m_pPkButton, LookOf(kPkModes, mode)); }

void CMainWnd::SetMoveModeImage(int mode) {
  SetModeImages(m_pMoveButton, LookOf(kMoveModes, mode));
  // Refreshes a tip that is already under the mouse. ShowMoveModeTip reads the button's tag and
  // not the mode passed here, so the tag has to be updated first for the two to agree.
  if (XDesktop* desktop = GetDesktop(); desktop && desktop->GetHoverWindow() == m_pMoveButton) ShowMoveModeTip();
}

// The button keeps its mode until the game reports the new one.
void CMainWnd::OnMoveModeClicked() {
  IGameData* data = GameData();
  if (!data || !m_pMoveButton) return;
  PlayHudSound(SOUND_MOVE);
  // The mode comes from the game's attribute 39: the next one is counted wide.
  i32 next = i32((int64_t(m_pMoveButton->m_nTag1) + 1) % 3);
  // Only the four bytes of next are posted; the rest of the buffer is never sent. Picture and tag
  // stay untouched here. Tag 2 asks for mode 0, and a tag of 2147483647 becomes 2147483648 % 3 = 2
  // without overflowing.
  u8 buffer[1024];
  CDataArchive archive(buffer, sizeof buffer);
  archive.Write(&next, sizeof next);
  data->PostMsg(PZUV_MOVEMODE, reinterpret_cast<const char*>(buffer), int(sizeof next));
}

namespace {
// Shared by every main window of one module start.
bool g_pkModelMade = false;
}  // namespace

// Has to run when the windows of a module start are gone. With the flag left set, the next right
// press would skip CreateWnd and go straight to showing the window.
void CMainWnd::ResetPkModelMade() { g_pkModelMade = false; }

// The right button opens the PK key settings: the first press only makes the window.
void CMainWnd::OnPkButtonDown(XWindow*, u32 button, u32, void*) {
  // The left button is not handled here: it arrives through the click signal and changes the mode.
  if (button != MOUSE_RIGHT) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  if (!g_pkModelMade) {
    g_pkModelMade = true;
    vaskel->CreateWnd(WND_PK_MODEL);
  } else if (!vaskel->IsWndVisible(WND_PK_MODEL)) {
    vaskel->ShowWnd(WND_PK_MODEL, SHOW_MODE_SHOW);
  }
}

// ---- tooltips ------------------------------------------------------------------------------

XToolTip* CMainWnd::SetSysTipText(const char* text) {
  // Returns the tip so that the caller can place it, or null when there is no desktop or tip;
  // ShowBarTip accepts that null.
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (tip) tip->SetText(text);
  return tip;
}

void CMainWnd::HideSysTip() {
  XDesktop* desktop = GetDesktop();
  if (XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr) tip->Hide();
}

// The desktop's hover window is the one under the mouse.
void CMainWnd::ShowPkModeTip() {
  XDesktop* desktop = GetDesktop();
  // Ctrl+A also ends up here, so without the hover test the tip would pop up while the mouse is
  // somewhere else.
  if (!desktop || desktop->GetHoverWindow() != m_pPkButton || !GameData()) return;
  XToolTip* tip = desktop->GetSysToolTip();
  IHostility* pk = PkData();
  if (!tip || !pk) return;
  const SModeLook* look = LookOf(kPkModes, pk->GetPkMode());
  if (!look) return;
  tip->SetText(look->tip);
  POINT at = desktop->GetCurrentCursor()->GetPos();
  tip->Show(&at);
  tip->SetNewPos(at.x, at.y);
}

// Sets only the text, and neither shows nor moves the tip as ShowPkModeTip does. A tag outside the
// table leaves the old text.
void CMainWnd::ShowMoveModeTip() {
  XDesktop* desktop = GetDesktop();
  if (!desktop || desktop->GetHoverWindow() != m_pMoveButton || !GameData()) return;
  XToolTip* tip = desktop->GetSysToolTip();
  const SModeLook* look = LookOf(kMoveModes, m_pMoveButton->m_nTag1);
  if (tip && look) tip->SetText(look->tip);
}

void CMainWnd::OnPkButtonEnter(XWindow*, u32, u32, void*) { ShowPkModeTip(); }
void CMainWnd::OnPkButtonExit(XWindow*, u32, u32, void*) { HideSysTip(); }
void CMainWnd::OnMoveButtonEnter(XWindow*, u32, u32, void*) { ShowMoveModeTip(); }
void CMainWnd::OnMoveButtonExit(XWindow*, u32, u32, void*) { HideSysTip(); }

namespace {

// The bar's tip beside the mouse.
void ShowBarTip(XToolTip* tip, void* point) {
  if (!tip || !point) return;
  // The handler's untyped argument is read as a POINT. A mouse at (300, 200) puts the tip at (350,
  // 200).
  POINT at = *static_cast<const POINT*>(point);
  tip->Show(at.x + kTipDx, at.y);
}

}  // namespace

void CMainWnd::OnExpBarMove(XWindow*, u32, u32, void* point) {
  char text[64];
  snprintf(text, sizeof text, "%s: %d / %d", "经验值", m_pExpBar->GetPos(), m_pExpBar->GetMax());
  ShowBarTip(SetSysTipText(text), point);
}

void CMainWnd::OnExpBarExit(XWindow*, u32, u32, void*) { HideSysTip(); }

void CMainWnd::OnAdvBarMove(XWindow*, u32, u32, void* point) {
  IGameData* data = GameData();
  if (!m_pAdvBar || !data) return;
  char text[64];
  // Both formats take the same two ints, so a change to the arguments has to suit both texts.
  snprintf(text, sizeof text, data->HasSummonedSoul() ? "进阶经验值: %d / %d" : "修验值: %d / %d", m_pAdvBar->GetPos(),
           m_pAdvBar->GetMax());
  ShowBarTip(SetSysTipText(text), point);
}

void CMainWnd::OnAdvBarExit(XWindow*, u32, u32, void*) { HideSysTip(); }
