// What the map windows read of the host's map record (IDataCenter::GetMapDef), and the
// conversion of a map position to a marker rectangle on the screen.
#pragma once

#include "contract/GameHost.h"

struct SMapDefView {
  int width = 0;
  int height = 0;
  int noMarkers = 0;
  char picture[sizeof SMapDef::picture] = {};
};

// False without the host's static data or the record.
bool ReadMapDef(int mapId, SMapDefView* out);

// The right edge of a rectangle that stands for none.
constexpr int kNoRectRight = -8888;
inline bool IsRect(const RECT& r) { return r.right != kNoRectRight; }

// The half-size box round the world-map picture point of pos, kept on the screen by
// shifting it; no rectangle when the map or the position cannot be converted.
RECT MapPosToRect(int mapId, const SHostPos* pos, int half);

// The same box round a point given in pixels of the family map picture.
RECT FamilyPosToRect(POINT pos, int half);

// The map coordinates under a point of the 800 x 600 picture whose top-left corner
// is at origin; false without the map record.
bool PicturePointToMap(int mapId, POINT point, POINT origin, POINT* out);
