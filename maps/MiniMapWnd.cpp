/*
 * Lays out the buttons round the minimap, switches between a normal and a large mode, and turns
 * clicks and keys into calls to the window manager, scripts or a loaded library. Create collects
 * the children by id and then calls ApplyMode, which places them for the mode and sets what is
 * visible; every later mode change goes through it too. Mouse input is split between the buttons
 * and the scene, which draws the disc. The fold state is not stored but read back from whether
 * CHILD_AD is visible, so the grouped children must be shown and hidden together.
 */
#include "maps/MiniMapWnd.h"

#include <cstring>
#include <utility>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "core/ClientConfig.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/WebAddress.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"

namespace {

enum : int { kSoundWorldMap = 556, kAchievementOpen = 300, kPluginToggle = 99, kWorkSkillMetasoul = 39 };

// These five fold and unfold together in normal mode and are all hidden in large mode.
const int kGroup[] = {CMiniMapWnd::CHILD_PASSPORT, CMiniMapWnd::CHILD_AD, CMiniMapWnd::CHILD_METASOUL,
                      CMiniMapWnd::CHILD_TEACHER, CMiniMapWnd::CHILD_SERVICE};
// Children a left press is handed to the buttons for, in test order; elsewhere it goes on to the scene.
const int kPressable[] = {0, 2, 3, 7, 5, 9, 10, 12, 13, 14, 15, 16, 17};
// Children that 1024 screens move right with the frame.
const int kShifted[] = {2, 3, 9, 14, 7, 10, 5};

struct SDisc {
  int cx, cy, r;
};
// Centres are relative to the window's top left corner; the first disc is for normal mode, the
// second for large mode.
const SDisc kDiscs[2] = {{125, 85, 60}, {105, 122, 100}};

// The places of the two modes, with d the 1024 layout's shift: (left, top, right, bottom).
struct SPlace {
  int child;
  RECT normal, large;
};
// Coordinates are those of the 800 layout, and ApplyMode adds the shift: on 1024 the world map
// button's 698 to 715 becomes 922 to 939. Children without a row here keep the place they had.
const SPlace kPlaces[] = {
    {CMiniMapWnd::CHILD_WORLDMAP, {698, 138, 715, 155}, {638, 211, 655, 228}},
    {CMiniMapWnd::CHILD_AREA, {590, 1, 658, 19}, {590, 1, 658, 19}},
    {CMiniMapWnd::CHILD_RING, {731, 88, 818, 175}, {711, 156, 798, 243}},
    {CMiniMapWnd::CHILD_WARFIELD, {770, 127, 794, 151}, {750, 195, 774, 219}},
    {CMiniMapWnd::CHILD_HELPER, {668, 52, 692, 76}, {598, 57, 622, 81}},
    {CMiniMapWnd::CHILD_DAILY, {665, 81, 689, 105}, {585, 127, 609, 151}},
    {CMiniMapWnd::CHILD_PLUGIN, {676, 108, 700, 132}, {606, 178, 630, 202}},
    {CMiniMapWnd::CHILD_FOLD, {737, 135, 761, 159}, {697, 208, 721, 232}},
};
const RECT kLargeMetasoulLight{548, 90, 633, 175};
const RECT kLargeTeacherLight{571, 140, 666, 235};

const struct {
  int child;
  const char* text;
} kTips[] = {{0, "显示世界地图(Tab)"}, {2, "放大(M)"}, {3, "缩小(M)"}, {9, "砾川通行证"}, {10, "师徒"}, {12, "挑战场"}};

int Shift() { return IsSmallLayout() ? 0 : 224; }
RECT Shifted(RECT r) {
  OffsetRect(&r, Shift(), 0);
  return r;
}

// Only a window the client has made is shown or hidden: the minimap makes none.
void ToggleWnd(int wndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->ShowWnd(wndId, vaskel->IsWndVisible(wndId) ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
}
bool IsWndVisible(int wndId) { return Manager() && Manager()->IsWndVisible(wndId); }
void CallScript(const char* text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(text);
}

void SystemMsg(const char* text) {
  char copy[128];
  snprintf(copy, sizeof copy, "%s", text);
  ShowSystemMsg(copy, sizeof copy);
}

// A page address from the client's settings, opened only when it is a web address.
void OpenPage(const char* key) {
  char address[512];
  ReadClientOption(g_pGameHost ? g_pGameHost->m_szClientDir : "", key, "", address, sizeof address);
  OpenWebAddress(address);
}

typedef void (*AdShowFn)(const char* page, int x, int y);
typedef void (*AdHideFn)();

// Closes the advertisement window of a loaded library.
void HideAdWindow(HMODULE dll) {
  if (!dll) return;
  // The function is looked up by name each time; a library that does not export it is left alone.
  if (auto hide = reinterpret_cast<AdHideFn>(GetProcAddress(dll, "ZOLVAdWindow_HideWindow"))) hide();
}

}  // namespace

CMiniMapWnd::~CMiniMapWnd() {
  // Show events and the feed registration end before the members go. The advertisement window is
  // closed while its library is still loaded, because the function that closes it lives there;
  // freeing the library first would leave nothing to call.
  DisableShowEvents();
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(this, PZUV_METASOULFEED, 3, nullptr);
  if (m_hAdDll) {
    HideAdWindow(m_hAdDll);
    FreeLibrary(m_hAdDll);
    m_hAdDll = nullptr;
  }
}

int CMiniMapWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The ring and the metasoul light may be missing from the layout, so their uses elsewhere test
  // for null. The other children are required, and RequiredFound below refuses the window without
  // them, which is why they are used untested afterwards.
  for (int i = 0; i < kChildCount; ++i)
    m_children[i] = i == CHILD_RING || i == CHILD_METASOUL_LIGHT ? FindWindowByID(i) : Require<XWindow>(i);
  // The animation is not among the numbered children: the first child of that type is taken, and
  // without one Create fails.
  for (int i = 0; i < GetChildCount() && !m_pAnimate; ++i) m_pAnimate = dynamic_cast<WndCAnimateX*>(GetChild(i));
  if (!m_pAnimate) LogPrintf(HostLogger(), "[Vaskel]: window %d has no animation", wndId);
  if (!RequiredFound() || !m_pAnimate) return 0;

  // A child that is there but is not an XButton gets no handler, and Create still succeeds.
  auto onClick = [this](int child, void (CMiniMapWnd::*handler)()) {
    if (auto* button = dynamic_cast<XButton*>(m_children[child]))
      button->m_sigClick.connect(this, [this, handler] { (this->*handler)(); });
  };
  onClick(CHILD_WORLDMAP, &CMiniMapWnd::OnWorldMapClicked);
  onClick(CHILD_ZOOMIN, &CMiniMapWnd::ZoomIn);
  onClick(CHILD_ZOOMOUT, &CMiniMapWnd::ZoomOut);
  onClick(CHILD_METASOUL, &CMiniMapWnd::OnMetasoulClicked);
  onClick(CHILD_PASSPORT, &CMiniMapWnd::OnPassportClicked);
  onClick(CHILD_TEACHER, &CMiniMapWnd::OnTeacherClicked);
  onClick(CHILD_SERVICE, &CMiniMapWnd::OnServiceClicked);
  onClick(CHILD_WARFIELD, &CMiniMapWnd::OnWarFieldClicked);
  onClick(CHILD_HELPER, &CMiniMapWnd::OnHelperClicked);
  onClick(CHILD_AD, &CMiniMapWnd::OnAdClicked);
  onClick(CHILD_DAILY, &CMiniMapWnd::OnDailyClicked);
  onClick(CHILD_PLUGIN, &CMiniMapWnd::OnPluginClicked);
  onClick(CHILD_FOLD, &CMiniMapWnd::ToggleFold);
  if (XDesktop* desktop = GetDesktop()) connectTo(desktop->m_sigMouseWindow, [this](XWindow* w) { OnHoverWindow(w); });
  if (m_children[CHILD_METASOUL_LIGHT]) m_children[CHILD_METASOUL_LIGHT]->SetVisible(FALSE);
  m_children[CHILD_TEACHER_LIGHT]->SetVisible(FALSE);

  // Needs the children and m_pAnimate in place, since ApplyMode uses them without a test.
  ApplyMode(m_bLarge);
  if (MsgRegistry())
    MsgRegistry()->RegisterActionListener(this, PZUV_METASOULFEED, 3, nullptr, "CMiniMapWnd::MetaSoulFeedActor");
  else
    LogPrintf(HostLogger(), "[出错]事件服不存在");
  EnableShowEvents();
  // These children have no row in kPlaces, so ApplyMode never shifts them. They move once here,
  // and SetFrameRect then keeps them there through later mode changes; running this again would
  // push them another 224 to the right.
  if (!IsSmallLayout())
    for (int child : kShifted) m_children[child]->MoveWindow(224, 0);

  // Read after ApplyMode has placed the fold button. On 1024 its left top corner is (961, 135), so
  // the animation starts at (959, 133), while the right and bottom edges stay the button's.
  RECT r;
  m_children[CHILD_FOLD]->GetWindowRect(&r);
  r.left -= 2;
  r.top -= 2;
  m_pAnimate->SetWindowPos(r);
  m_pAnimate->SetVisible(FALSE);
  return 1;
}

// Places everything for one mode and can be called again for the mode already set. The frame
// rectangle goes first and the children after it, because SetFrameRect puts them back where they
// were.
void CMiniMapWnd::ApplyMode(int large) {
  m_bLarge = large;
  m_children[CHILD_ZOOMIN]->SetVisible(!large);
  m_children[CHILD_ZOOMOUT]->SetVisible(large);
  for (int child : kGroup) m_children[child]->SetVisible(!large);
  m_pAnimate->SetVisible(FALSE);

  const int W = IsSmallLayout() ? 800 : 1024;
  // The right edge has the shift taken off before Shifted adds it again: on 800 the frame runs
  // from 570 to 800, on 1024 from 794 to 1024, so it is 230 wide in both.
  SetFrameRect(Shifted(RECT{570, 0, W - Shift(), large ? 251 : 306}));
  for (const SPlace& p : kPlaces)
    if (m_children[p.child]) m_children[p.child]->SetWindowPos(Shifted(large ? p.large : p.normal));
  // In normal mode each light covers its button exactly, so the buttons' rectangles are read back;
  // in large mode the buttons are hidden and the lights have places of their own.
  RECT metasoul, teacher;
  m_children[CHILD_METASOUL]->GetWindowRect(&metasoul);
  m_children[CHILD_TEACHER]->GetWindowRect(&teacher);
  if (m_children[CHILD_METASOUL_LIGHT])
    m_children[CHILD_METASOUL_LIGHT]->SetWindowPos(large ? Shifted(kLargeMetasoulLight) : metasoul);
  m_children[CHILD_TEACHER_LIGHT]->SetWindowPos(large ? Shifted(kLargeTeacherLight) : teacher);

  m_children[CHILD_FOLD]->SetVisible(!large);
  if (!large) SetFoldImages(true);
  if (IGameScene* scene = Scene()) scene->SetRidingView(large);
  // The group was made visible above, so this toggle finds CHILD_AD shown and hides all five:
  // normal mode starts folded, with the folded pictures on the button.
  if (!large) ToggleFold();
}

void CMiniMapWnd::SetFrameRect(const RECT& rect) {
  // All rectangles are noted before the window moves, because moving it would carry the children
  // along; afterwards each one is put back at its noted place.
  std::vector<std::pair<XWindow*, RECT>> kept;
  for (int i = 0; i < GetChildCount(); ++i) {
    RECT r;
    GetChild(i)->GetWindowRect(&r);
    kept.emplace_back(GetChild(i), r);
  }
  SetWindowPos(rect);
  for (auto& [child, r] : kept) child->SetWindowPos(r);
}

void CMiniMapWnd::ToggleFold() {
  // CHILD_AD stands for the whole group: if it is hidden, all five are shown, otherwise all five
  // are hidden.
  const bool show = !m_children[CHILD_AD]->IsVisible();
  for (int child : kGroup) m_children[child]->SetVisible(show);
  SetFoldImages(show);
}

void CMiniMapWnd::SetFoldImages(bool unfolded) {
  auto* fold = dynamic_cast<XButton*>(m_children[CHILD_FOLD]);
  if (!fold) return;
  CImageLoader* loader = CImageLoader::GetInstance();
  const char* stem = unfolded ? "OfficialPos\\shouqi_" : "OfficialPos\\zhankai_";
  // The file ending picks the button state: d for pressed, l for hover, u for normal.
  fold->SetBitmapDown(loader->LoadImageA((std::string(stem) + "d.bmp").c_str()));
  fold->SetBitmapHover(loader->LoadImageA((std::string(stem) + "l.bmp").c_str()));
  fold->SetBitmapUp(loader->LoadImageA((std::string(stem) + "u.bmp").c_str()));
}

bool CMiniMapWnd::IsOnDisc(POINT pt) const {
  const SDisc& d = kDiscs[m_bLarge ? 1 : 0];
  // A far drag puts the point anywhere in the int range: its square needs 64 bits.
  const int64_t dx = int64_t(pt.x) - m_rect.left - d.cx, dy = int64_t(pt.y) - m_rect.top - d.cy;
  // The box test comes first: a difference may come near 2^32, whose square no longer fits 64
  // bits. The edge counts as inside: in normal mode a point 36 right of and 48 below the centre
  // gives 1296 + 2304 = 3600, which is 60 squared.
  return dx <= d.r && dx >= -d.r && dy <= d.r && dy >= -d.r && dx * dx + dy * dy <= int64_t(d.r) * d.r;
}

int CMiniMapWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_MINIMAP_0:
      if (IGameScene* scene = Scene()) scene->SetMinimapRect(&m_rect);
      break;
    case WE_MINIMAP_1:
      // The text pointer travels in the int parameter; a null one leaves the label as it is.
      if (p1) m_children[CHILD_MAPNAME]->SetWindowTextA(reinterpret_cast<const char*>(intptr_t(p1)));
      // A new map name is handled like hiding the window: the teacher light goes out and the
      // advertisement window closes.
      OnEvent(EVENT_SHOW_NOTICE, 0, 0);
      break;
    case WE_MINIMAP_2:
      if (p1) m_children[CHILD_AREA]->SetWindowTextA(reinterpret_cast<const char*>(intptr_t(p1)));
      break;
    case WE_MINIMAP_3:
      if (!m_bLarge) m_children[CHILD_TEACHER_LIGHT]->SetVisible(TRUE);
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        // Every showing brings the window back in normal mode, folded, whatever mode it was hidden
        // in.
        ZoomOut();
      } else {
        m_children[CHILD_TEACHER_LIGHT]->SetVisible(FALSE);
        HideAdWindow(m_hAdDll);
      }
      break;
    case WE_ACTORCREATED:
      // The keys are held only from the actor's creation until the re-select, so outside the game
      // Tab and M do not reach this window.
      RegisterAccelKey('M', 0, this);
      RegisterAccelKey(VK_TAB, 0, this);
      break;
    case WE_ACTORRESELECT:
      UnRegisterAccelKey('M', 0);
      UnRegisterAccelKey(VK_TAB, 0);
      break;
    default:
      break;
  }
  return 1;
}

void CMiniMapWnd::OnAction(IAction*) {
  XWindow* light = m_children[CHILD_METASOUL_LIGHT];
  if (light && !light->IsVisible() && !m_bLarge) light->SetVisible(TRUE);
}

BOOL CMiniMapWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  // Only a left press inside one of the listed rectangles is handled here; -1 passes on every
  // other press, including one on a label or on the disc. Hidden children are tested as well,
  // since only the rectangle counts.
  if (button == MOUSE_LEFT)
    for (int child : kPressable) {
      RECT r;
      m_children[child]->GetWindowRect(&r);
      if (PtInRect(&r, POINT{x, y})) return XMainWnd::OnMouseDown(button, keys, x, y);
    }
  return -1;
}

BOOL CMiniMapWnd::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  if (Manager() && Manager()->GetCursorKind() == 2) return -1;  // a dragged item falls through
  return XMainWnd::OnMouseUp(button, keys, x, y);
}

BOOL CMiniMapWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  if (IGameScene* scene = Scene())
    if (IsOnDisc(pt)) scene->SetUiHover(0, intptr_t(&pt));
  return XMainWnd::OnMouseMove(flags, keys, pt);
}

void CMiniMapWnd::OnMouseEnter() {
  if (IGameScene* scene = Scene()) scene->SetUiHover(1, 1);
}

void CMiniMapWnd::OnMouseExit() {
  if (IGameScene* scene = Scene()) scene->SetUiHover(1, 0);
}

BOOL CMiniMapWnd::OnAccelKey(uint32_t key, uint32_t) {
  if (key == VK_TAB) {
    OnWorldMapClicked();
  } else if (key == 'M' || key == 'm') {
    m_bLarge ? ZoomOut() : ZoomIn();
  }
  return TRUE;
}

void CMiniMapWnd::OnHoverWindow(XWindow* w) {
  // The desktop's signal reports windows from everywhere, so those that are not direct children of
  // this one are dropped.
  if (!w || w->GetParent() != this) return;
  for (const auto& tip : kTips)
    if (w == m_children[tip.child]) ToolTipSetInfo(nullptr, tip.text, RGB565(0, 0, 0), RGB565(255, 245, 200), 0);
}

void CMiniMapWnd::OnWorldMapClicked() {
  // Neither the button nor Tab opens the world map while the loading window is up.
  if (IsWndVisible(WND_LOADING)) return;
  ToggleWnd(WND_WORLDMAP);
  if (ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) sound->Play(kSoundWorldMap, 0, 0, 0);
}

void CMiniMapWnd::OnPassportClicked() {
  if (IsWndVisible(WND_PASSPORT)) {
    Manager()->ShowWnd(WND_PASSPORT, SHOW_MODE_HIDE);
    return;
  }
  // The data is asked for before the window is shown; when it was already open, the click only
  // closes it and asks for nothing.
  CallScript("KHS_Passport_RequestInfo");
  if (Manager()) Manager()->ShowWnd(WND_PASSPORT, SHOW_MODE_SHOW);
}

void CMiniMapWnd::OnTeacherClicked() {
  // Any click puts the light out, even one that the gate then refuses. Closing needs no gate; only
  // opening does.
  if (m_children[CHILD_TEACHER_LIGHT]->IsVisible()) m_children[CHILD_TEACHER_LIGHT]->SetVisible(FALSE);
  if (IsWndVisible(WND_ACHIEVEMENT)) {
    Manager()->ShowWnd(WND_ACHIEVEMENT, SHOW_MODE_HIDE);
    return;
  }
  IClickGuard* guard = g_pGameHost ? g_pGameHost->GetClickGuard() : nullptr;
  IClickGate* gate = guard ? guard->GetGate() : nullptr;
  if (!gate) return;
  if (!gate->IsOpen()) {
    SystemMsg("系统忙，请稍后再来点击!");
    return;
  }
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_ACHIEVEMENT, kAchievementOpen, 0, 0);
    vaskel->ShowWnd(WND_ACHIEVEMENT, SHOW_MODE_SHOW);
  }
}

void CMiniMapWnd::OnMetasoulClicked() {
  // Without the work skill the click does nothing, and the light stays on.
  if (!GetWorkSkill(kWorkSkillMetasoul)) return;
  ToggleWnd(WND_METASOUL_TAB);
  XWindow* light = m_children[CHILD_METASOUL_LIGHT];
  if (light && light->IsVisible()) light->SetVisible(FALSE);
}

void CMiniMapWnd::OnServiceClicked() { OpenPage("ServiceURL"); }

void CMiniMapWnd::OnWarFieldClicked() {
  if (g_pGameHost && g_pGameHost->IsFeatureEnabled() == 1)
    SystemMsg("百级区不开放此功能");
  else if (g_pGameHost && g_pGameHost->GetZoneKind() == 2)
    SystemMsg("不开放此功能");
  else
    ToggleWnd(WND_WARFIELD);
}

void CMiniMapWnd::OnHelperClicked() { ToggleWnd(WND_GAME_HELPER); }

// The library is looked for in the client directory only, never along a search path.
void CMiniMapWnd::OnAdClicked() {
  // The handle is kept for later clicks and released in the destructor. A failed load leaves it
  // null, so the next click tries again.
  if (!m_hAdDll && g_pGameHost) {
    std::string path = std::string(g_pGameHost->m_szClientDir) + "\\ZOLVAdWindow.dll";
    m_hAdDll = LoadLibraryA(path.c_str());
  }
  if (!m_hAdDll) return;
  auto show = reinterpret_cast<AdShowFn>(GetProcAddress(m_hAdDll, "ZOLVAdWindow_ShowWindow"));
  if (!show) return;
  char page[512];
  ReadClientOption(g_pGameHost->m_szClientDir, "EventPageURL", "", page, sizeof page);
  IsSmallLayout() ? show(page, 80, 60) : show(page, 190, 130);
}

void CMiniMapWnd::OnDailyClicked() {
  if (g_pGameHost && g_pGameHost->GetZoneKind() == 2) return;
  if (IsWndVisible(WND_DAILY_LOGIN)) {
    Manager()->ShowWnd(WND_DAILY_LOGIN, SHOW_MODE_HIDE);
    return;
  }
  // Only the update is asked for here; this click does not show the window itself.
  CallScript("RMV_DailyLogin_RequestUpdateView");
}

void CMiniMapWnd::OnPluginClicked() {
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_PLUGIN_MAIN, kPluginToggle, vaskel->IsWndVisible(WND_PLUGIN_MAIN) ? 0 : 1, 0);
}
