/*
 * Shows the 49 cities, each as a button, emblem, plate, name and war animation that share one city
 * number k from 1. The constructor starts listening on the power channel, Create builds the
 * controls and asks for the list, and arriving records come back as an event that runs
 * RefreshCities. LayoutCities sets places from picture sizes and the territory table;
 * RefreshCities sets what changes with the records. Both read g_PowerRecords or the table anew
 * each time, so they can run in any number once Create has succeeded.
 */
#include "maps/PowerMapWnd.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

enum : int { kStrongholdShowCity = 17 };

// The image by its layout name, or null for a name the layout left out.
IBitmap* LoadImage(const std::string& path) {
  return path.empty() ? nullptr : CImageLoader::GetInstance()->LoadImageA(path.c_str());
}

// Null without a data centre, so callers test the result and skip the city.
const STerritoryDef* Territory(int k) {
  IDataCenter* center = DataCenter();
  return center ? static_cast<const STerritoryDef*>(center->GetTerritoryDef(k)) : nullptr;
}

// A power record with that city's number, when the table holds that many.
const SPowerRecord* RecordOf(int k) { return k >= 1 && size_t(k) <= g_PowerRecords.size() ? &g_PowerRecords[size_t(k) - 1] : nullptr; }

// Whether the side of the power's record may enter its city; 0 and other sides may.
bool SideMayEnter(const SPowerRecord& r, const STerritoryDef& t) {
  if (r.side == 1) return t.sideEntry[0] == 1;
  if (r.side == 2) return t.sideEntry[1] == 1;
  return true;
}

// A picture reporting a width of 0 counts as 1 wide.
int Width(IBitmap* b) { return b->GetWidth() ? b->GetWidth() : 1; }
int Height(IBitmap* b) { return b->GetHeight(); }

}  // namespace

CPowerMapWnd::CPowerMapWnd() {
  // The shared table is reset before the listener is added, so nothing received by this window is
  // wiped by its own start.
  ResetPowerRecords();
  m_registrations.AddPacketListener(this, kPowerChannel, 0);
}

CPowerMapWnd::~CPowerMapWnd() {
  // Going removes the listener only: the show broadcast stays on.
  m_registrations.KeepShowEvent(GetID());
  // Removed whether or not the hub took it, as the constructor's add is always undone.
  m_registrations.RemovePacketListener(this, kPowerChannel, 0);
}

// Keeps only file names; the pictures are loaded when the cities are laid out or refreshed. A
// missing property becomes an empty name, for which LoadImage gives null.
int CPowerMapWnd::LoadImageNames(IResObject* res) {
  if (!res) return 0;
  auto read = [res](const char* key) {
    const char* value = res->GetPropertyString(key);
    return std::string(value ? value : "");
  };
  // One row per size class, and the columns must stay in the order of the members of
  // SPowerSizeImages, which the braces below fill by position.
  static const char* const kKeys[SPowerBmpCfg::SIZE_COUNT][6] = {
      {"basecitybig1", "basecitybig2", "basecitybig3", "bluebig", "redbig", "graybig"},
      {"basecitymid1", "basecitymid2", "basecitymid3", "bluemid", "redmid", "graymid"},
      {"basecitysm1", "basecitysm2", "basecitysm3", "bluesm", "redsm", "graysm"},
  };
  for (int s = 0; s < SPowerBmpCfg::SIZE_COUNT; ++s) {
    SPowerSizeImages& images = m_cfg.sizes[s];
    images = {read(kKeys[s][0]), read(kKeys[s][1]), read(kKeys[s][2]),
              read(kKeys[s][3]), read(kKeys[s][4]), read(kKeys[s][5])};
  }
  // Entry 0 stays unused so that the city number is the index: city 7 gets
  // PowerInfo\PowerName\basepoint7.bmp.
  for (int k = 1; k <= kPowerCount; ++k)
    snprintf(m_cfg.names[k], sizeof m_cfg.names[k], "PowerInfo\\PowerName\\basepoint%d.bmp", k);
  return 1;
}

bool CPowerMapWnd::MakeCityGroup(COrlithHelper* helper, IResObject* res) {
  // Each group is one layout object made 49 times; the copies are made as plain static
  // bitmaps, and the type is given back so that another window made from the same
  // layout finds its groups again.
  const std::string type = res->GetType();
  // Runs make for cities 1 to 49 and stops at the first failure. The type goes back in either
  // case, and it is held as a string copy because SetType changes the object it came from.
  auto retyped = [&](auto make) {
    res->SetType("staticbitmap");
    bool ok = true;
    for (int k = 1; k <= kPowerCount && ok; ++k) ok = make(k);
    res->SetType(type.c_str());
    return ok;
  };
  auto still = [&](int id) { return helper->CreateXWindow(this, res, id, nullptr); };
  if (IsLayoutType(res, "PowerButton"))
    return retyped([&](int k) {
      auto* button = new CButtonEx;
      // The emblem is made together with the button from the same layout object, and m_pButtons[k]
      // is set only when both succeeded.
      int made = button->Create(helper, this, res, ID_BUTTON + k);
      return made && (m_pEmblems[k] = still(ID_EMBLEM + k)) != nullptr && (m_pButtons[k] = button);
    });
  if (IsLayoutType(res, "PowerRectbitmap"))
    return retyped([&](int k) { return (m_pPlates[k] = still(ID_PLATE + k)) != nullptr; });
  if (IsLayoutType(res, "PowerNamebitmap"))
    return retyped([&](int k) { return (m_pNames[k] = still(ID_NAME + k)) != nullptr; });
  // "AnimateX"
  for (int i = 0; i < 3; ++i) {
    const char* src = res->GetPropertyString(("src" + std::to_string(i)).c_str());
    m_src[i] = src ? src : "";
  }
  // These are made under the layout's own type, so no retyping is needed here.
  for (int k = 1; k <= kPowerCount; ++k) {
    auto* war = new WndCAnimateX;
    if (!war->Create(helper, this, res, ID_WAR + k)) return false;
    m_pWars[k] = war;
  }
  return true;
}

int CPowerMapWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res) return 0;
  // Takes over the picture list and the four city groups while the children are built; a null
  // return leaves any other layout object to the usual way. A failure inside a group is reported
  // through ok.
  auto own = [this, helper](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!sub) return nullptr;
    if (IsLayoutType(sub, "PowerBmpCfg")) {
      *ok = LoadImageNames(sub) != 0;
      return this;  // no control of its own: taken all the same
    }
    for (const char* group : {"PowerButton", "PowerRectbitmap", "PowerNamebitmap", "AnimateX"})
      if (IsLayoutType(sub, group)) {
        *ok = MakeCityGroup(helper, sub);
        return this;
      }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* world = Require<XButton>(CHILD_WORLDMAP);
  XButton* family = Require<XButton>(CHILD_FAMILYMAP);
  Require<XButton>(CHILD_POWERMAP);  // this map: its click does nothing
  // All five controls of every city are checked here, so the later loops use the arrays without
  // null tests.
  for (int k = 1; k <= kPowerCount; ++k) {
    Require<CButtonEx>(ID_BUTTON + k);
    Require<XWindow>(ID_EMBLEM + k);
    Require<XWindow>(ID_PLATE + k);
    Require<XWindow>(ID_NAME + k);
    Require<WndCAnimateX>(ID_WAR + k);
  }
  if (!RequiredFound()) return 0;

  close->m_sigClick.connect(this, [this] { Close(); });
  world->m_sigClick.connect(this, [] { OpenWorldMap(); });
  family->m_sigClick.connect(this, [this] { m_familyGuard.Click(this, m_registrations); });
  for (int k = 1; k <= kPowerCount; ++k) {
    m_pEmblems[k]->SetVisible(FALSE);
    m_pWars[k]->SelectSegment(0);
    m_pWars[k]->SetVisible(FALSE);
    m_pButtons[k]->m_sigClick.connect(this, [this, k] { OnCityClick(k); });
    // Both handlers copy k, so each button keeps its own city number after the loop has moved on.
    m_pButtons[k]->m_pMouseEnter = MakeHandler([this, k](XWindow*, u32, u32, void*) { OnCityHover(k); });
  }
  // The cities are placed before any record has come; the request at the end brings the pages,
  // whose event then sets colours and wars.
  OnEvent(WE_POWERMAP_17, 0, 0);
  SetVisible(FALSE);
  EnableShowEvents();
  SendPowerListRequest();
  return 1;
}

int CPowerMapWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_POWERMAP_1:
      if (IsVisible()) BringToTopLevel();
      break;
    case WE_POWERMAP_17:
      LayoutCities();
      break;
    case WE_POWERMAP_18:
      RefreshCities();
      break;
    case WE_POWERMAP_19:
      // The parameter is a pointer to the game data carried in an int; null is turned away by the
      // method itself.
      SendLedPowerMapCommands(reinterpret_cast<IGameData*>(intptr_t(p1)));
      break;
    case WE_POWERMAP_10000:
      if (p1) {
        u32 led = GetLedPowerState();
        // The caller's pointer must have room for the 4 bytes written through it.
        memcpy(reinterpret_cast<void*>(intptr_t(p1)), &led, sizeof led);
      }
      break;
    case EVENT_SHOW_NOTICE:
      p1 == 1 ? OnShown() : OnHidden();
      break;
    default:
      break;
  }
  return 1;
}

// Own-state values land in m_state without a redraw, so a new own power or war phase shows at the
// next RefreshCities.
int CPowerMapWnd::OnPacket(const u16* packet, int size) { return OnPowerMapPacket(packet, size, &m_state); }

void CPowerMapWnd::OnTimer(int timerId) { m_familyGuard.OnTimer(this, m_registrations, timerId); }

void CPowerMapWnd::LayoutCities() {
  if (!DataCenter()) return;
  for (int k = 1; k <= kPowerCount; ++k) {
    const SPowerSizeImages& images = m_cfg.sizes[SizeClass(k)];
    CButtonEx* button = m_pButtons[k];
    // The pictures go in first because the boxes below are computed from their sizes.
    GiveChildPicture(m_pEmblems[k], images.still.c_str());
    button->SetBitmapUp(LoadImage(images.up));
    button->SetBitmapDown(LoadImage(images.up));
    button->SetBitmapHover(LoadImage(images.hover));
    // The red plate is there to be measured; RefreshCities chooses the real colour.
    GiveChildPicture(m_pPlates[k], images.red.c_str());
    GiveChildPicture(m_pNames[k], m_cfg.names[k]);

    IBitmap* up = button->GetBitmapUp();
    IBitmap* plate = m_pPlates[k]->GetBitmap();
    IBitmap* name = m_pNames[k]->GetBitmap();
    const STerritoryDef* t = Territory(k);
    // A city lacking a picture or a table entry keeps its earlier place, and the rest are still
    // laid out.
    if (!up || !plate || !name || !t) continue;
    const int bw = Width(up), bh = Height(up), pw = Width(plate), ph = Height(plate);
    const int nw = Width(name), nh = Height(name);
    // A territory's place comes from the table: the boxes are computed wide and kept whole
    // inside the int range.
    const RECT emblem = RectAtClamped(t->x, int64_t(t->y) + 20, bw, bh);
    m_pEmblems[k]->SetWindowPos(emblem);
    button->SetWindowPos(emblem);
    // With a territory at (300, 200) and a picture 40 by 30, the emblem covers 300 to 340 and 220
    // to 250, so the centre is 320. The war box then starts at (280, 170), and a plate 60 wide
    // starts at (290, 251).
    const int64_t cx = int64_t(emblem.left) + bw / 2;
    m_pWars[k]->SetWindowPos(RectAtClamped(cx - 40, int64_t(emblem.top) - 50, 80, 80));
    // The name lies on the plate, both centred under the emblem.
    m_pPlates[k]->SetWindowPos(RectAtClamped(cx - pw / 2, int64_t(emblem.bottom) + 1, pw, ph));
    m_pNames[k]->SetWindowPos(RectAtClamped(cx - nw / 2, int64_t(emblem.bottom) + 1, nw, nh));
  }
}

void CPowerMapWnd::RefreshCities() {
  IGameData* data = GameData();
  if (!data || !DataCenter()) return;
  const int key = data->GetCharacterNumber();
  for (int k = 1; k <= kPowerCount; ++k) {
    const SPowerRecord* r = RecordOf(k);
    const STerritoryDef* t = Territory(k);
    if (!r || !t) continue;
    CButtonEx* button = m_pButtons[k];
    // Button and emblem share one place, so exactly one of them is shown. For other sides neither
    // is touched, and the earlier choice stays.
    if (r->side == 1 || r->side == 2) {
      // A city the player's side may not enter shows only its emblem, which takes no click.
      const bool enter = SideMayEnter(*r, *t);
      button->SetVisible(enter);
      m_pEmblems[k]->SetVisible(!enter);
    }
    const SPowerSizeImages& images = m_cfg.sizes[SizeClass(k)];
    GiveChildPicture(m_pEmblems[k], images.still.c_str());
    button->SetBitmapUp(LoadImage(images.up));
    button->SetBitmapDown(LoadImage(images.up));
    button->SetBitmapHover(LoadImage(images.hover));
    button->SetBitmapDisable(LoadImage(images.still));
    // The server's own power counts as ours even when it is not occupied; otherwise the record
    // must be occupied and led by the player. An ownPower of 0 matches no city. The plate is blue
    // for ours, red for another holder and gray for none.
    const bool ours = k == m_state.ownPower || (r->occupied == 1 && IsPowerLedByPlayer(*r, key));
    GiveChildPicture(m_pPlates[k], (ours ? images.blue : r->occupied == 1 ? images.red : images.gray).c_str());
    GiveChildPicture(m_pNames[k], m_cfg.names[k]);
    RefreshWar(k, *r);
    button->InvalidRect(nullptr);
    m_pPlates[k]->InvalidRect(nullptr);
    m_pNames[k]->InvalidRect(nullptr);
  }
}

void CPowerMapWnd::RefreshWar(int k, const SPowerRecord& r) {
  WndCAnimateX* war = m_pWars[k];
  // A war shows only with at least one sign-up and in phases 1 to 4; any other phase hides it.
  if (r.signUpCount == 0 || m_state.warPhase < 1 || m_state.warPhase > 4) {
    war->SetVisible(FALSE);
    return;
  }
  war->Stop();
  // One or two sign-ups take the first file, three or four the second, five or more the third.
  const std::string& src = m_src[r.signUpCount <= 2 ? 0 : r.signUpCount <= 4 ? 1 : 2];
  war->Open(src.c_str());
  const SAniSegment segment{0, 7, WndCAnimateX::MODE_LOOP};
  // Opening another file is followed by new segments, a single looping one, before it is selected
  // and played. Each refresh therefore starts the animation over.
  war->SetSegments(&segment, 1);
  war->SelectSegment(0);
  war->SetVisible(TRUE);
  war->Play();
}

void CPowerMapWnd::SendLedPowerMapCommands(IGameData* gameData) {
  if (!gameData || !DataCenter()) return;
  const int key = gameData->GetCharacterNumber();
  // A character number of 0 sends nothing, so it is never compared with the leaders in the
  // records.
  if (key == 0) return;
  for (const SPowerRecord& r : g_PowerRecords) {
    if (!IsPowerLedByPlayer(r, key)) continue;
    // The territory is looked up by the record's own number, not by its position in the table.
    const STerritoryDef* t = Territory(r.number);
    auto* power = static_cast<IPowerData*>(gameData->GetService(DATA_POWER));
    IMapData* map = gameData->GetMapData();
    if (!t || !power || !map) continue;
    // The first flag wins if both are set, and with neither flag no command goes out. A player
    // leading several powers gets one command for each.
    if (power->GetFlag1())
      map->Command(44, intptr_t(t->sideBlocks[0]), 0);
    else if (power->GetFlag2())
      map->Command(44, intptr_t(t->sideBlocks[1]), 0);
  }
}

void CPowerMapWnd::OnShown() {
  IGameData* data = GameData();
  if (!data || data->GetPlayerId() <= 0) return;
  // The records at hand are drawn at once, so the map is not blank while the new list is on its
  // way.
  RefreshCities();
  SendPowerListRequest();
  if (IsSmallLayout()) {
    char path[260];
    // A client directory too long for the path leaves the layout's background.
    if (snprintf(path, sizeof path, "%s\\Data\\Pic\\PowerInfo\\PowerBG\\BG800X600.bmp", g_pGameHost->m_szClientDir) >=
        int(sizeof path))
      return;
    if (XWindow* background = FindWindowByID(CHILD_BACKGROUND))
      GiveChildPicture(background, path);
  }
}

void CPowerMapWnd::OnHidden() {
  // Hidden wars do not keep playing; the refresh in OnShown starts them again where they still
  // apply.
  for (int k = 1; k <= kPowerCount; ++k) {
    m_pWars[k]->Stop();
    m_pWars[k]->SetVisible(FALSE);
  }
}

bool CPowerMapWnd::CheckClickInterval() {
  const u32 now = GetTickCount();
  // A last click of 0 means none yet. The unsigned difference holds across the tick counter's
  // wrap: from 0xFFFFFF00 to 0x00000100 is 512 ms. A refused click leaves m_lastClick alone, so
  // the wait runs from the last accepted one.
  if (m_lastClick && now - m_lastClick < u32(kClickIntervalMs)) {
    char text[32] = "您操作得太频繁了，请稍等一会儿";
    ShowSystemMsg(text, sizeof text);
    return false;
  }
  m_lastClick = now;
  return true;
}

void CPowerMapWnd::Close() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_POWERMAP, SHOW_MODE_HIDE);
}

void CPowerMapWnd::OnCityClick(int k) {
  const STerritoryDef* t = Territory(k);
  const SPowerRecord* r = RecordOf(k);
  // The interval is tested last, so a click on a city that cannot be entered neither starts the
  // wait nor brings up the message.
  if (!t || !r || !SideMayEnter(*r, *t) || !CheckClickInterval()) return;
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_POWERPOINT);
    // Hiding first makes a window that is already open go through a full showing again; the city
    // number is sent after that.
    vaskel->ShowWnd(WND_POWERPOINT, SHOW_MODE_HIDE);
    vaskel->ShowWnd(WND_POWERPOINT, SHOW_MODE_SHOW);
    vaskel->SendEvent(WND_POWERPOINT, kStrongholdShowCity, 0, k);
  }
  // City numbers end at 49, so the cast to one byte loses nothing.
  SendPowerCityClick(u8(k));
}

void CPowerMapWnd::OnCityHover(int k) {
  const STerritoryDef* t = Territory(k);
  const SPowerRecord* r = RecordOf(k);
  if (!t || !r) return;
  char holder[128];
  FormatPowerHolder(*r, holder, sizeof holder);
  // Built anew at each hover, so the tip names the holder from the latest record; the text is cut
  // at 127.
  const std::string tip =
      StrFormatCut(127, "%s\n势力等级:%d级\n国主:%s", FieldText(t->name).c_str(), int(t->powerLevel), holder);
  m_pButtons[k]->ToolTipSetInfo(nullptr, tip.c_str(), WPixel(0, 0, 0).value, WPixel(0, 245, 0).value, 0);
}
