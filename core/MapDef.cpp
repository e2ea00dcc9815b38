#include "core/MapDef.h"

#include <cstring>

#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;
constexpr int kMenuBarHeight = 22;  // markers never cover the top row of the screen

// The half-size box round a point of the 800 x 600 picture, on the screen of the
// layout: shifted, never shrunk, onto the screen and below its top row.
RECT ScreenRectAt(POINT pt, int half) {
  int screenW = 800, screenH = 600;
  int64_t x = pt.x, y = pt.y;
  if (!IsSmallLayout()) {
    x += 112;
    y += 84;
    screenW = 1024;
    screenH = 768;
  }
  const int64_t size = 2 * int64_t(half);
  int64_t left = x - half, top = y - half;
  if (left < 0) left = 0;
  if (left + size > screenW) left = screenW - size;
  if (top < kMenuBarHeight) top = kMenuBarHeight;
  if (top + size > screenH) top = screenH - size;
  return RectAtClamped(left, top, size, size);
}

}  // namespace

bool ReadMapDef(int mapId, SMapDefView* out) {
  IDataCenter* data = DataCenter();
  const auto* record = data ? static_cast<const SMapDef*>(data->GetMapDef(mapId)) : nullptr;
  if (!record) return false;
  out->width = int(record->width);
  out->height = int(record->height);
  out->noMarkers = int(record->noMarkers);
  memcpy(out->picture, record->picture, sizeof out->picture);
  out->picture[sizeof out->picture - 1] = 0;
  return true;
}

RECT MapPosToRect(int mapId, const SHostPos* pos, int half) {
  RECT none{0, 0, kNoRectRight, 0};
  SMapDefView def;
  if (!pos || !ReadMapDef(mapId, &def)) return none;
  // The scale wraps in 32 bits as the map's record is read.
  const int sx = int(uint32_t(def.width) << 6) / kPictureWidth;
  const int sy = int(uint32_t(def.height) << 5) / kPictureHeight;
  // A map too small for one picture pixel would divide by zero.
  if (sx == 0 || sy == 0) return none;
  POINT scene{0, 0};
  if (!g_pGameHost->m_pScene || !g_pGameHost->m_pScene->MapToScene(pos, &scene)) return none;
  // The one quotient outside the int range: the lowest point over a scale of -1.
  const int64_t px = int64_t(scene.x) / sx, py = int64_t(scene.y) / sy;
  if (px != ClampToInt(px) || py != ClampToInt(py)) return none;
  return ScreenRectAt(POINT{LONG(px), LONG(py)}, half);
}

RECT FamilyPosToRect(POINT pos, int half) { return ScreenRectAt(pos, half); }

bool PicturePointToMap(int mapId, POINT point, POINT origin, POINT* out) {
  const float fx = float(point.x - origin.x) / 800.0f;
  const float fy = float(point.y - origin.y) / 600.0f;
  SMapDefView def;
  if (!ReadMapDef(mapId, &def)) return false;
  out->x = int(float(def.width) * fx);
  out->y = int(float(def.height) * fy) + kMenuBarHeight;
  return true;
}
