// The player attribute ids of IGameData::GetAttr that the module reads.
#pragma once

enum : int {
  ATTR_LEVEL = 4,  // the level minus one
  ATTR_OCCUPATION = 6,  // 1..5
  ATTR_ADVANCE = 60,
  ATTR_MONEY = 1003,
  ATTR_WENQIAN = 1071,
  ATTR_ADVANCE_EXP = 1080,
  ATTR_GUANYIN = 1098,
  ATTR_BLOODLINE_ID = 1110,  // 1110..1122: the blood line (SBloodLineAttrs)
  ATTR_BLOODLINE_LISHU = 1116,  // the level of the fourth part
  ATTR_EXP = 1005,
  ATTR_SET_CONTAINER = 1070,
  ATTR_ACHIEVEMENT = 1076,  // the mentorship achievement points
  ATTR_EQUIP_LOCK = 1083,  // low byte: the lock flags
  ATTR_HONOUR = 1096,
  ATTR_OFFICIAL = 1097,
};
