// The ids of the server messages the module listens to through the host's message
// registry, and of the messages it sends.
#pragma once

#include "core/GameHost.h"

enum : u16 {
  PZUV_LOGON = 0x102A,
  PZUV_MSG_1030 = 0x1030,
  PZUV_ACTORUPDATE = 0x1035,
  PZUV_GAMEMSG = 0x1043,  // the tagged game message the module sends
  PZUV_USERSETTING = 0x1064,  // the settings block the server keeps
  PZUV_ACTORBORN = 0x4037,
  PZUV_WORKSKILL_UPDATE = 0x4043,  // a work skill was learnt or upgraded
  PZUV_MSG_409B = 0x409B,
};
