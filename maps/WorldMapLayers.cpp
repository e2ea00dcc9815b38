/*
 * Keeps two sets of map markers and turns them into drawing and hover text: icons keyed by id, and
 * the player with team and clan. A marker's rectangle is worked out by MapPosToRect when its data
 * arrives, and Draw and GetToolTip then pick entries by map id and reuse it; the player's marker
 * is placed afresh when drawn. SetTeamMembers has to run before SetClanMembers, because clan
 * entries are filtered against the team ids held at that moment. Pictures are loaded in the
 * constructors and freed in the destructors.
 */
#include "maps/WorldMapLayers.h"

#include <cstring>

#include "core/HostPtr.h"
#include "core/MapDef.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"

namespace {

constexpr int kIconHalf = 7;
constexpr int kMemberHalf = 8;
// Begins with a line break, so each name or icon text gets its own line and the joined tips need
// no other separator.
const char kMemberColour[] = "\r\n[:255,255,000,c]";

// The picture names of the icon kinds, in load order; each is filed under atoi(name).
const char* const kIconNames[] = {"00", "01", "02", "03", "10", "11", "12", "13", "14", "15",
                                  "16", "20", "21", "22", "23", "24", "25", "26", "27", "28",
                                  "29", "30", "31", "32", "33", "34", "35", "36", "37", "50",
                                  "51", "52", "53", "54", "55", "56", "57", "58"};
static_assert(sizeof kIconNames / sizeof kIconNames[0] == 38);

IBitmap* LoadPicture(const std::string& path) { return CImageLoader::GetInstance()->LoadImageA(path.c_str()); }
// Null is accepted, so the destructors can pass on a picture that failed to load.
void FreePicture(IBitmap* picture) {
  if (picture) CImageLoader::GetInstance()->FreeImage(picture);
}

// A picture at the rectangle's top-left corner, or the rectangle filled when there is none.
void DrawMarker(ICanvas* canvas, const RECT& r, IBitmap* picture, uint16_t fill) {
  // The picture keeps its own width and height, so one larger than the rectangle reaches past the
  // area that the hover test covers.
  if (picture)
    picture->Draw(canvas, r.left, r.top, picture->GetWidth(), picture->GetHeight(), 0, 0, 0);
  else
    canvas->FillRect(r, fill, 3, 255);
}

// The low half is the first coordinate and the high half the second, both signed: 0xFFFE0003 gives
// 3 and -2.
SHostPos Unpack(u32 packed) { return SHostPos{int16_t(packed & 0xFFFF), int16_t(packed >> 16)}; }

// -1 stands for no current map, when the host or its objects are absent.
int CurrentMapId() {
  return g_pGameHost && g_pGameHost->m_pObjects ? g_pGameHost->m_pObjects->GetMapId() : -1;
}

}  // namespace

// ---- Icons --------------------------------------------------------------------------------

CWorldMapIconLayer::CWorldMapIconLayer() {
  // A picture that fails to load gets no entry, which DrawIcon later treats like an unknown kind.
  // "03" is loaded from 03.tga and filed under 3.
  for (const char* name : kIconNames)
    if (IBitmap* picture = LoadPicture(std::string("WorldMap\\Icon\\") + name + ".tga"))
      m_pictures[atoi(name)] = picture;
}

CWorldMapIconLayer::~CWorldMapIconLayer() {
  for (auto& [key, picture] : m_pictures) FreePicture(picture);
}

// The record is copied, so the caller's need not outlive the call. A second record with the same
// id replaces the first. Maps flagged noMarkers and positions that give no rectangle are refused
// before anything is stored; a map without a readable definition is not refused for that.
void CWorldMapIconLayer::AddIcon(const SMapIconRecord* r) {
  if (!r) return;
  SMapDefView def;
  if (ReadMapDef(int(r->mapId), &def) && def.noMarkers) return;
  SHostPos pos{int16_t(r->x), int16_t(r->y)};
  RECT rect = MapPosToRect(int(r->mapId), &pos, kIconHalf);
  if (!IsRect(rect)) return;
  m_icons[r->id] = SIcon{*r, rect};
}

void CWorldMapIconLayer::RemoveIcon(u32 id) { m_icons.erase(id); }

// Null when the id is unknown. The pointer leads into the stored icon, so it must not be used
// after RemoveIcon or Clear drops that icon.
const RECT* CWorldMapIconLayer::GetIconRect(u32 id) const {
  auto it = m_icons.find(id);
  return it == m_icons.end() ? nullptr : &it->second.rect;
}

void CWorldMapIconLayer::DrawIcon(ICanvas* canvas, const SIcon& icon) {
  auto pic = m_pictures.find(int(icon.record.kind));
  DrawMarker(canvas, icon.rect, pic == m_pictures.end() ? nullptr : pic->second, RGB565(100, 255, 100));
}

std::string CWorldMapIconLayer::IconText(const SIcon& icon) {
  return FieldText(icon.record.text, sizeof icon.record.text);
}

void CWorldMapIconLayer::Draw(ICanvas* canvas, int mapId) {
  if (!canvas) return;
  for (auto& [id, icon] : m_icons)
    if (int(icon.record.mapId) == mapId) DrawIcon(canvas, icon);
}

// Icons that overlap under the point all add their text, in id order. The result is empty rather
// than null when none is hit, and it points into m_tip, so the next call on this layer changes it.
const char* CWorldMapIconLayer::GetToolTip(POINT pt, int mapId) {
  m_tip.clear();
  for (auto& [id, icon] : m_icons)
    if (int(icon.record.mapId) == mapId && PtInRect(&icon.rect, pt))
      m_tip += kMemberColour + IconText(icon);
  return m_tip.c_str();
}

// ---- Player, team and clan -------------------------------------------------------------------

CWorldMapPosLayer::CWorldMapPosLayer()
    : m_pSelf(LoadPicture("WorldMap\\Icon\\Self.tga")),
      m_pTeammate(LoadPicture("WorldMap\\Icon\\Teamate.tga")),
      m_pClanMember(LoadPicture("WorldMap\\Icon\\ClanMember.tga")) {}

CWorldMapPosLayer::~CWorldMapPosLayer() {
  FreePicture(m_pSelf);
  FreePicture(m_pTeammate);
  FreePicture(m_pClanMember);
}

// The rectangle is first reset, so an early return leaves no marker from an earlier map. The
// objects are tested on their own because CurrentMapId gives -1 without them, and a caller may
// pass -1 as well.
void CWorldMapPosLayer::UpdateSelf(int mapId) {
  IGameData* data = GameData();
  m_selfRect = RECT{0, 0, kNoRectRight, 0};
  if (!data || !g_pGameHost->m_pObjects || !g_pGameHost->m_pScene || CurrentMapId() != mapId) return;
  m_selfRect = MapPosToRect(mapId, data->GetPlayerPos(), kMemberHalf);
}

bool CWorldMapPosLayer::IsTeamMember(u32 id) const {
  for (int i = 0; i < m_nTeamCount; ++i)
    if (m_teamIds[i] == id) return true;
  return false;
}

// m_teamIds has five places, so a count outside 1 to 5 is taken as no team.
void CWorldMapPosLayer::SetTeamMembers(const u32* ids, int count) {
  if (!ids || count < 1 || count > 5) {
    m_nTeamCount = 0;
    return;
  }
  memcpy(m_teamIds, ids, sizeof(u32) * size_t(count));
  m_nTeamCount = count;
  // Runs after the new ids are stored, since IsTeamMember reads them. Players who left lose their
  // marker, and erase hands back the next iterator, which keeps the loop valid.
  for (auto it = m_team.begin(); it != m_team.end();) it = IsTeamMember(it->first) ? std::next(it) : m_team.erase(it);
}

// The player's own id is skipped because the self marker already stands for it. A later position
// for the same id replaces the earlier one.
void CWorldMapPosLayer::UpdateTeammate(u32 id, u32 mapId, u32 packedPos, const char* name) {
  IGameData* data = GameData();
  if (!data || id == data->GetPlayerId()) return;
  SHostPos pos = Unpack(packedPos);
  m_team[id] = SMember{id, mapId, name ? name : "", packedPos, MapPosToRect(int(mapId), &pos, kMemberHalf)};
}

// The data is a map id and a count, then 8 bytes per member: id and packed position. Three members
// need 8 + 24 = 32 bytes; a count of 0xFFFFFFFF needs 34359738368, which would come out as 0 in 32
// bits. The old list is cleared first, so null data simply empties it. Returns 1 when the list was
// taken and 0 when it was refused.
int CWorldMapPosLayer::SetClanMembers(const void* data, int size) {
  m_clan.clear();
  if (!data || size < 8) return 0;
  const u8* bytes = static_cast<const u8*>(data);
  u32 mapId, count;
  memcpy(&mapId, bytes, 4);
  memcpy(&count, bytes + 4, 4);
  // In 64 bits: a hostile count must not wrap the size check.
  if (int64_t(size) < 8 + 8 * int64_t(count)) return 0;
  if (!g_pGameHost || !g_pGameHost->GetWorldMapService()) return 0;
  IGameData* game = GameData();
  const u32 self = game ? game->GetPlayerId() : 0;
  IWorldMapService* service = g_pGameHost->GetWorldMapService();
  for (u32 i = 0; i < count; ++i) {
    const u8* entry = bytes + 8 + 8 * size_t(i);
    u32 id, packed;
    memcpy(&id, entry, 4);
    memcpy(&packed, entry + 4, 4);
    // These already have a self or team marker. Without game data the own id is unknown, so the 0
    // in self is not compared.
    if ((game && id == self) || IsTeamMember(id)) continue;
    SHostPos pos = Unpack(packed);
    const char* name = service->GetMemberName(id);
    m_clan[id] = SMember{id, mapId, name ? name : "", packed, MapPosToRect(int(mapId), &pos, kMemberHalf)};
  }
  return 1;
}

void CWorldMapPosLayer::DrawMembers(ICanvas* canvas, int mapId, const std::map<u32, SMember>& members,
                                    IBitmap* picture) {
  for (auto& [id, m] : members)
    if (int(m.mapId) == mapId && IsRect(m.rect)) DrawMarker(canvas, m.rect, picture, RGB565(255, 255, 0));
}

void CWorldMapPosLayer::Draw(ICanvas* canvas, int mapId) {
  if (!canvas) return;
  IGameData* data = GameData();
  SMapDefView def;
  // m_selfRect only tells whether UpdateSelf accepted a position; the marker itself is placed from
  // the position read now, so it follows the player between updates.
  if (data && g_pGameHost->m_pObjects && CurrentMapId() == mapId && IsRect(m_selfRect) &&
      !(ReadMapDef(mapId, &def) && def.noMarkers)) {
    RECT now = MapPosToRect(mapId, data->GetPlayerPos(), kMemberHalf);
    if (IsRect(now)) DrawMarker(canvas, now, m_pSelf, RGB565(0, 255, 0));
  }
  // The clan comes last, so its markers cover those of the team where they overlap.
  DrawMembers(canvas, mapId, m_team, m_pTeammate);
  DrawMembers(canvas, mapId, m_clan, m_pClanMember);
}

// Adds to m_tip without clearing it, so the caller clears once before the first call.
void CWorldMapPosLayer::AppendNames(POINT pt, int mapId, const std::map<u32, SMember>& members) {
  for (auto& [id, m] : members)
    if (int(m.mapId) == mapId && PtInRect(&m.rect, pt)) m_tip += kMemberColour + m.name;
}

const char* CWorldMapPosLayer::GetToolTip(POINT pt, int mapId) {
  m_tip.clear();
  IGameData* data = GameData();
  if (PtInRect(&m_selfRect, pt) && data && g_pGameHost->m_pObjects && CurrentMapId() == mapId) {
    const char* name = data->GetPlayerName();
    m_tip += std::string("\r\n[gc]") + (name ? name : "");
  }
  AppendNames(pt, mapId, m_team);
  AppendNames(pt, mapId, m_clan);
  return m_tip.c_str();
}
