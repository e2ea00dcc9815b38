/*
 * Runs a map window with two views, a local map with markers and a whole-world picture, told apart
 * by m_bWorldView. Create finds and wires the controls; OnShown registers for teammate positions,
 * loads the current map and asks for team and clan data; OnHidden ends the registration and drops
 * the map picture. The answers arrive through OnAction and OnEvent and go into two marker layers,
 * which painting and hovering query with m_nCurMap. SetMapPicture changes the loaded map image and
 * m_nCurMap together, so the markers match the picture.
 */
#include "maps/WorldMapWnd.h"

#include <cstdio>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/ImageListBox.h"
#include "controls/LayoutProps.h"
#include "core/ChildPicture.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MapDef.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "maps/MapWndSteps.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

enum : int { WE_ACTORCREATED = 1000, WE_ACTORRESELECT = 1001 };
const char kDefaultPicture[] = "WorldMap\\RegionMap\\default.jpg";
constexpr size_t kTipBytes = 255;  // what the hover text's 256-byte buffer holds

// Passes a click in the map list on as map id and image, dropping the list and the index. The list
// owns the handler, and the function given in Create captures the window.
class CMapListHandler final : public IImageListClickHandler {
 public:
  explicit CMapListHandler(std::function<void(int, IBitmap*)> fn) : m_fn(std::move(fn)) {}
  void OnItemClick(CImageListBox*, int, int mapId, IBitmap* image) override { m_fn(mapId, image); }

 private:
  std::function<void(int, IBitmap*)> m_fn;
};

// The chat and main bar get WE_ACTORRESELECT when the map is shown and WE_ACTORCREATED when it is
// hidden.
void SendToChatAndMainBar(int eventId) {
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_CHAT, eventId, 0, 0);
    vaskel->SendEvent(WND_MAINBAR, eventId, 0, 0);
  }
}

void HideWnds(std::initializer_list<int> ids) {
  if (IVaskel* vaskel = Manager())
    for (int id : ids) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

}  // namespace

CWorldMapWnd::~CWorldMapWnd() {
  DisableShowEvents();
  // Destroyed while shown: the registry must not keep calling a freed window.
  if (m_bPosListening) RemoveTeamatePosListener();
  CImageLoader* loader = CImageLoader::GetInstance();
  if (m_pMapImage) loader->FreeImage(m_pMapImage);
  if (m_pWorldImage) loader->FreeImage(m_pWorldImage);
}

// Fails only without a resource. When no image comes back, m_pWorldImage stays null and the toggle
// button does nothing.
bool CWorldMapWnd::LoadSrcWorldMap(IResObject* res) {
  if (!res) return false;
  m_pWorldImage = LoadSrcWorldImage(res);
  return true;
}

// Returns 0 when the children cannot be made or a needed control is absent, and no signal is
// connected before that is settled. The glow animation is optional, so each use of m_pAnimate
// tests it.
int CWorldMapWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The glow's pack is the layout child's "src0"; the control's own "file" is not used here.
  auto own = [this, helper](IResObject* sub, int id, bool* ok) -> XWindow* {
    // Null here means that this callback does not make the child; it only handles animations.
    if (!sub || !IsLayoutType(sub, "AnimateX")) return nullptr;
    auto* anim = new WndCAnimateX;
    *ok = anim->Create(helper, this, sub, id) != 0;
    if (!*ok) return anim;
    const char* src = sub->GetPropertyString("src0");
    anim->Open(src ? src : "");
    anim->SetVisible(FALSE);
    anim->SelectSegment(0);
    anim->Stop();
    // With several animations in the layout, the first one becomes the glow.
    if (!m_pAnimate) m_pAnimate = anim;
    return anim;
  };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  LoadSrcWorldMap(res);
  m_pPicture = Require<XWindow>(CHILD_PICTURE);
  m_pCaption = Require<XWindow>(CHILD_CAPTION);
  XButton* toggle = Require<XButton>(CHILD_WORLD_TOGGLE);
  m_pDropDown = Require<CButtonEx>(CHILD_DROPDOWN);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pCaption2 = Require<XWindow>(CHILD_CAPTION2);
  XButton* family = Require<XButton>(CHILD_FAMILY);
  XButton* power = Require<XButton>(CHILD_POWER);
  XButton* bigWorld = Require<XButton>(CHILD_BIGWORLD);
  m_pBigWorld = bigWorld;
  // The list is found by its type instead of an id, and the loop ends at the first match.
  for (int i = 0; i < GetChildCount() && !m_pList; ++i) m_pList = dynamic_cast<CImageListBox*>(GetChild(i));
  if (!m_pList) LogPrintf(HostLogger(), "[Vaskel]: window %d has no map list", wndId);
  // All lookups are judged here at once, ahead of the first use of the pointers below.
  if (!RequiredFound() || !m_pList) return 0;

  if (m_pAnimate) {
    // The glow plays from the start over the big-world button; the views only show
    // and hide it.
    RECT r;
    bigWorld->GetWindowRect(&r);
    r.left += 1;
    r.top += 1;
    m_pAnimate->SetWindowPos(r);
    m_pAnimate->SetDelay(100);
    SAniSegment segment{0, 5, 1};
    m_pAnimate->SetSegments(&segment, 1);
    m_pAnimate->SelectSegment(0);
    m_pAnimate->SetVisible(TRUE);
    m_pAnimate->Play();
  }

  toggle->m_sigClick.connect(this, [this] { OnWorldViewClicked(); });
  m_pDropDown->m_sigClick.connect(this, [this] { OnDropDownClicked(); });
  m_pDropDown->m_pMouseDown = MakeHandler([this](XWindow*, u32, u32, void*) {
    // Remembers whether this press takes the focus from an open list, which closes it.
    m_pDropDown->m_nTag1 = m_pList->IsVisible() ? 1 : 0;
  });
  close->m_sigClick.connect(this, [this] { OnCloseClicked(); });
  family->m_sigClick.connect(this, [this] { OnFamilyMapClicked(); });
  power->m_sigClick.connect(this, [this] { OnPowerMapClicked(); });
  bigWorld->m_sigClick.connect(this, [this] { OnBigWorldClicked(); });
  m_pList->SetImageClickHandler(
      std::make_unique<CMapListHandler>([this](int mapId, IBitmap* image) { SelectMap(mapId, image); }));

  // Hidden before the show events are switched on, so this first hide does not run OnHidden.
  SetVisible(FALSE);
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(112, 84);
  return 1;
}

// The icon events carry a pointer in p1, and the clan event a pointer in p1 with its byte size in
// p2. The layers copy what they keep, so the data need only last for the call. Unknown events also
// return 1.
int CWorldMapWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_WORLDMAP_4:
      m_icons.AddIcon(reinterpret_cast<const SMapIconRecord*>(intptr_t(p1)));
      break;
    case WE_WORLDMAP_5:
      // Only the id is read from the record, and null is tested here because it is dereferenced
      // before RemoveIcon is reached. AddIcon does its own test.
      if (p1) m_icons.RemoveIcon(reinterpret_cast<const SMapIconRecord*>(intptr_t(p1))->id);
      break;
    case WE_WORLDMAP_10:
      m_positions.SetClanMembers(reinterpret_cast<const void*>(intptr_t(p1)), p2);
      break;
    case WE_WORLDMAP_15:
      BringToTopLevel();
      ShowWorldView();
      break;
    case WE_WORLDMAP_16:
      ShowWorldView();
      break;
    case EVENT_SHOW_NOTICE:
      p1 ? OnShown() : OnHidden();
      break;
    default:
      break;
  }
  return 1;
}

// The order matters: old teammates are cleared and the listener is registered before
// UpdatePositions sends the request, so an answer finds its receiver and is not wiped.
// UpdatePositions also sets the team ids before the clan data is asked for, which lets
// SetClanMembers leave teammates out.
void CWorldMapWnd::OnShown() {
  if (IMessageCenter* center = MessageCenter()) center->NotifyMapShown(-1);
  if (IVaskel* vaskel = Manager()) vaskel->OnMessage(PZUV_SETCURSOR, 0, 0);
  if (XDesktop* desktop = GetDesktop()) {
    SetMouseMove(TRUE);
    desktop->SetActiveWindow(this);
  }
  m_positions.ClearTeammates();
  AddTeamatePosListener();
  ShowCurrentMap();
  UpdatePositions();
  SetActive();
  SendToChatAndMainBar(WE_ACTORRESELECT);
  HideWnds({WND_FAMILYMAP, WND_POWERMAP, WND_BIGWORLDMAP});
  // ShowCurrentMap can return without reaching SelectMap, so the local view is set here as well.
  m_bWorldView = 0;
  IWorldMapService* service = g_pGameHost ? g_pGameHost->GetWorldMapService() : nullptr;
  // A zero result from RequestData empties the clan markers, since SetClanMembers clears its list
  // before it looks at the data.
  if (service && service->RequestData(WND_WORLDMAP, 10) == 0) m_positions.SetClanMembers(nullptr, 0);
  if (IScriptCaller* caller = ScriptCaller())
    caller->CallScript("ActorOpenWorldMapWnd");
}

// The captions only borrow their images, so these are detached and not freed; SetMapPicture(-1)
// then detaches and frees the map image, which the window does own.
void CWorldMapWnd::OnHidden() {
  RemoveTeamatePosListener();
  TakeChildPicture(m_pCaption2);
  TakeChildPicture(m_pCaption);
  SetMapPicture(-1);
  if (XDesktop* desktop = GetDesktop()) desktop->SetActiveWindow(desktop);
  SendToChatAndMainBar(WE_ACTORCREATED);
}

void CWorldMapWnd::OnEscape() {
  OnHidden();
  SetVisible(FALSE);
}

// Any earlier registration is removed first, so showing the window again does not add a second
// one.
void CWorldMapWnd::AddTeamatePosListener() {
  RemoveTeamatePosListener();
  IGameData* data = GameData();
  if (!data || !MsgRegistry()) return;
  m_bPosListening =
      MsgRegistry()->RegisterActionListener(this, PZUV_TEAMMATEPOS, 3, data, "CWorldMapWnd::__AddTeamatePosListener") != 0;
  // Remembered because unregistering has to name the same source, even if GameData() returns
  // another object by then.
  m_pPosSource = data;
}

// Sent on every hide and before every registration, with whatever source is remembered
// (none before the first).
void CWorldMapWnd::RemoveTeamatePosListener() {
  if (MsgRegistry()) MsgRegistry()->UnregisterActionListener(this, PZUV_TEAMMATEPOS, 3, m_pPosSource);
  m_bPosListening = false;
  m_pPosSource = nullptr;
}

// Takes one teammate's position from a message of exactly kTeamAnswerSize bytes: map id at 8, name
// at 16 to 39, packed position at 40 and player id at 88. Null data or another size is logged and
// dropped, so the fixed offsets are read only from a message of the expected length.
void CWorldMapWnd::OnAction(IAction* msg) {
  int size = 0;
  const u8* data = msg ? static_cast<const u8*>(msg->GetData(&size)) : nullptr;
  if (!data || size != kTeamAnswerSize) {
    LogPrintf(HostLogger(), "CWorldMapWnd::OnAction, 收到错误队友数据");
    return;
  }
  u32 mapId, packed, id;
  memcpy(&mapId, data + 8, 4);
  memcpy(&packed, data + 40, 4);
  memcpy(&id, data + 88, 4);
  // The name field ends at byte 40 whether or not the server ended it.
  m_positions.UpdateTeammate(id, mapId, packed, FieldText(data + 16, 24).c_str());
}

// Without game data, data centre or host objects there is no current map, and the picture is just
// cleared. Otherwise the big-world button and its glow are hidden, as they belong to the world
// view.
void CWorldMapWnd::ShowCurrentMap() {
  if (!GameData() || !DataCenter() || !g_pGameHost->m_pObjects) {
    SetMapPicture(-1);
    return;
  }
  m_pBigWorld->SetVisible(FALSE);
  if (m_pAnimate) m_pAnimate->SetVisible(FALSE);
  int mapId = g_pGameHost->m_pObjects->GetMapId();
  SelectMap(mapId, m_pList->GetImageByMapId(mapId));
}

// Used for the current map and for a pick from the list, so both end in the local view with the
// list closed. The two captions share one image, which this window never frees.
void CWorldMapWnd::SelectMap(int mapId, IBitmap* caption) {
  m_pList->SetVisible(FALSE);
  SetMapPicture(mapId);
  m_pCaption2->SetVisible(TRUE);
  m_pCaption->SetVisible(TRUE);
  GiveChildPicture(m_pCaption2, caption);
  GiveChildPicture(m_pCaption, caption);
  m_bWorldView = 0;
}

// -1 means no map: the picture is removed and nothing is loaded. A map without a definition, or
// with an empty picture name, gets the default picture.
void CWorldMapWnd::SetMapPicture(int mapId) {
  m_nCurMap = mapId;
  // Detached before the image is freed, or the child would still point at a freed bitmap. This
  // also takes the world image off the child, but that image stays loaded for the next switch.
  TakeChildPicture(m_pPicture);
  if (m_pMapImage) CImageLoader::GetInstance()->FreeImage(m_pMapImage);
  m_pMapImage = nullptr;
  if (mapId == -1) return;
  SMapDefView def;
  const char* path = ReadMapDef(mapId, &def) && def.picture[0] ? def.picture : kDefaultPicture;
  m_pMapImage = CImageLoader::GetInstance()->LoadImageA(path);
  GiveChildPicture(m_pPicture, m_pMapImage);
}

// Places the player's marker, hands the team ids to the position layer and asks for the teammates'
// positions. With no members or no id array the layer's team is emptied and no request goes out.
void CWorldMapWnd::UpdatePositions() {
  if (!GameData()) return;
  m_positions.UpdateSelf(g_pGameHost->m_pObjects ? g_pGameHost->m_pObjects->GetMapId() : -1);
  ITeamService* team = g_pGameHost->GetTeamService();
  if (!team) return;
  int count = 0;
  const u32* ids = team->GetMemberIds(&count);
  m_positions.SetTeamMembers(ids, count);
  if (count > 0 && ids) SendTeamRequest(ids, count);
}

// The id block has a fixed length: ids beyond kMaxRequestIds are cut and unused places stay 0. The
// caller must pass a valid array and a positive count, because a negative one would turn into a
// huge copy size.
void CWorldMapWnd::SendTeamRequest(const u32* ids, int count) {
  u8 buffer[kTeamRequestSize] = {};
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SMsgHeader(PZUV_TEAMMATEPOS));
  u32 block[kMaxRequestIds] = {};
  memcpy(block, ids, sizeof(u32) * size_t(count < kMaxRequestIds ? count : kMaxRequestIds));
  archive.Write(block, sizeof block);
  SendArchive(archive);
}

// The button toggles; the other windows' events only ever enter the whole-world view.
void CWorldMapWnd::OnWorldViewClicked() {
  if (!m_pWorldImage) return;
  // The picture on show decides the direction, not m_bWorldView. The flag is reset below because
  // ShowCurrentMap may return before SelectMap does it.
  if (m_pPicture->GetBitmap() == m_pWorldImage) {
    ShowCurrentMap();
    m_bWorldView = 0;
    return;
  }
  ShowWorldView();
}

// m_nCurMap and the loaded map image are kept, so the code that deals with the local map has to
// check m_bWorldView. The captions name a single map and are therefore emptied and hidden.
void CWorldMapWnd::ShowWorldView() {
  m_bWorldView = 1;
  m_pBigWorld->SetVisible(TRUE);
  if (m_pAnimate) m_pAnimate->SetVisible(TRUE);
  GiveChildPicture(m_pPicture, m_pWorldImage);
  TakeChildPicture(m_pCaption2);
  TakeChildPicture(m_pCaption);
  m_pCaption2->SetVisible(FALSE);
  m_pCaption->SetVisible(FALSE);
}

void CWorldMapWnd::OnDropDownClicked() {
  // With the list open, the press sets the tag to 1 and closes the list through the focus change,
  // and the click then only resets the tag; without it the same click would open the list again.
  // With the list closed, the tag is 0 and the click opens it.
  if (m_pDropDown->m_nTag1) {
    m_pDropDown->m_nTag1 = 0;
    return;
  }
  m_pList->SetVisible(!m_pList->IsVisible());
  m_pList->SetFocus();
}

void CWorldMapWnd::OnCloseClicked() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_WORLDMAP, SHOW_MODE_HIDE);
}

void CWorldMapWnd::OnPowerMapClicked() { OpenPowerMap(); }

void CWorldMapWnd::OnBigWorldClicked() { OpenMapWnd(WND_BIGWORLDMAP, {WND_FAMILYMAP, WND_POWERMAP, WND_WORLDMAP}); }

void CWorldMapWnd::OnFamilyMapClicked() { m_familyGuard.Click(this, m_registrations); }

void CWorldMapWnd::OnTimer(int timerId) { m_familyGuard.OnTimer(this, m_registrations, timerId); }

// Map coordinates of a point over the map picture in the local view. The picture lets
// the mouse through to this window, so the point must lie on it and on no control.
bool CWorldMapWnd::MapPointUnderMouse(POINT pt, POINT* out) {
  // Requiring this window itself as the result rules out points over buttons, the open list or
  // other controls. Callers may use out only after a true result.
  if (m_bWorldView || !m_pPicture->IsVisible() || GetChildWindowFromPoint(pt.x, pt.y) != this) return false;
  RECT r;
  m_pPicture->GetWindowRect(&r);
  if (!PtInRect(&r, pt)) return false;
  return PicturePointToMap(m_nCurMap, pt, POINT{r.left, r.top}, out);
}

BOOL CWorldMapWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  POINT at;
  if (tip && MapPointUnderMouse(pt, &at)) {
    // Both tips can be used in one call because each layer returns its own m_tip buffer. The
    // coordinates come first, and each marker text brings its own line break.
    const std::string text = StrFormatCut(kTipBytes, "(%d, %d)%s%s", int(at.x), int(at.y),
                                          m_positions.GetToolTip(pt, m_nCurMap), m_icons.GetToolTip(pt, m_nCurMap));
    tip->SetText(text.c_str());
    tip->Show(&pt);
  }
  return XMainWnd::OnMouseMove(flags, keys, pt);
}

BOOL CWorldMapWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  POINT pt{x, y}, at;
  IGameData* data = GameData();
  // A click counts only when the map on show is the one the player is on; when browsing another
  // map from the list, no event is fired. The event carries map coordinates, not screen ones.
  if (button == MOUSE_LEFT && data && g_pGameHost->m_pScene && data->GetMapId() == m_nCurMap &&
      MapPointUnderMouse(pt, &at))
    if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_WORLDMAP, UI_WORLDMAP_6, int(at.x), int(at.y));
  return XMainWnd::OnMouseDown(button, keys, x, y);
}

// While the window is visible, keys other than F11 stop here with 0 and do not reach XMainWnd. Tab
// and Escape both hide the map, and Escape also makes the desktop the active window.
BOOL CWorldMapWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (!IsVisible()) return -1;
  switch (key) {
    case VK_TAB:
      if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_WORLDMAP, SHOW_MODE_HIDE);
      return 0;
    case VK_ESCAPE:
      if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_WORLDMAP, SHOW_MODE_HIDE);
      if (XDesktop* desktop = GetDesktop()) desktop->SetActiveWindow(desktop);
      return 0;
    case VK_F11:
      return XMainWnd::OnKeyDown(key, flags);
    default:
      return 0;
  }
}

void CWorldMapWnd::OnPaint(ICanvas* canvas) {
  XMainWnd::OnPaint(canvas);
  // m_nCurMap still names the last local map in the world view, so without this return its markers
  // would be drawn over the world picture. The base class paints first, which puts the markers on
  // top.
  if (m_bWorldView == 1) return;
  m_positions.Draw(canvas, m_nCurMap);
  m_icons.Draw(canvas, m_nCurMap);
}

void CWorldMapWnd::OnEraseBkgnd(ICanvas* canvas) {
  FillBlackWithoutBitmap(this, canvas);
  XMainWnd::OnEraseBkgnd(canvas);
}
