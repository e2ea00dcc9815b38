// What every host interface header needs: the fixed-width types, the visibility of
// the interfaces, and the names the families use of one another.
#pragma once

#include <cstdint>

#include "contract/LibraryHolder.h"
#include "platform/basalt/Logger.h"
#include "platform/orlith/TimeAxis.h"
#include "platform/win32/Win32.h"

#define HOST_INTERFACE struct __attribute__((visibility("default")))

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef int32_t i32;
typedef uint64_t u64;

struct ICanvas;
struct ITTFont;
struct IBitmap;
struct IResMgr;
class XWindow;
class CPlayerLeadBubbleWnd;

struct IGameObject;
struct IViewBoxItem;
struct IItemContainer;
struct ITable;
struct IWorkSkill;
struct IWorkSkillChecker;
struct IMountData;
struct IGameModel;

// The key of a server object, all zero until set.
struct SGuid {
  bool operator==(const SGuid& o) const {
    return data1 == o.data1 && data2 == o.data2 && data3 == o.data3 && data4 == o.data4 && data5 == o.data5;
  }
  bool operator!=(const SGuid& o) const { return !(*this == o); }

  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  uint32_t data4 = 0;
  uint32_t data5 = 0;
};
static_assert(sizeof(SGuid) == 16, "object key layout");

// A map position as the host packs it: x in the low 16 bits, y in the high 16, both
// signed cells.
struct SHostPos {
  int16_t x;
  int16_t y;
};
static_assert(sizeof(SHostPos) == 4, "host position layout");
