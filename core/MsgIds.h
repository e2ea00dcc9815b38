// The ids of the server messages the module listens to through the host's message
// registry, and of the messages it sends.
#pragma once

#include "contract/GameHost.h"

enum : u16 {
  PZUV_STATE0 = 0,  // a state list changed (kind 11); kind 7: an item is offered to a container
  PZUV_STATE1 = 1,
  PZUV_PACKAGEUPDATE = 1,  // a container's cells changed (kind 7)
  PZUV_C13_2 = 2,  // kind 13: every work-skill service row is offered again
  PZUV_CONTAINER3 = 3,  // kind 7: an item is offered to a container, as message 0
  PZUV_LOGON = 0x102A,
  PZUV_RELIVEPOINT = 0x1040,
  PZUV_RELIVEACCEPT = 0x104F,
  PZUV_MSG_1055 = 0x1055,  // a monster's ownership: subscription and reply
  PZUV_MSG_1056 = 0x1056,  // the player died
  PZUV_MSG_1057 = 0x1057,  // a block for the client's packet hub
  PZUV_OPMODE = 0x105B,  // a command of the server-driven operation mode
  PZUV_USERSETTING = 0x1064,
  PZUV_VIPAUTOPETEAT = 0x1075,  // the privilege data
  PZUV_RELIVEINPLACE = 0x107B,
  PZUV_LOTTERY = 0x1090,  // names the item package of a lottery or hunt window
  PZUV_MSG_10A8 = 0x10A8,  // world-map marker records
  PZUV_MSG_1091 = 0x1091,  // the war-merit privilege status
  PZUV_RELIVE = 0x4040,  // the player revived
  PZUV_MSG_1030 = 0x1030,
  PZUV_EQUIPOTHER = 0x1068,  // another player's equipment: asked by id, answered with 16 item ids
  PZUV_MSG_106B = 0x106B,  // all mall traffic, both ways
  PZUV_ACTORUPDATE = 0x1035,
  PZUV_GAMEMSG = 0x1043,  // the tagged game message the module sends
  PZUV_TEAMMATEPOS = 0x1059,  // a team member's position, asked for by the world map
  PZUV_ACTORDEAD = 0x402D,
  PZUV_MOVEMODE = 0x402C,  // posted: the movement mode the player asks for
  PZUV_ACTORBORN = 0x4037,
  PZUV_ACTORRELEASE = 0x4041,  // an actor left the view
  PZUV_WORKSKILL_UPDATE = 0x4043,  // a work skill was learnt or upgraded
  PZUV_METASOULFEED = 0x407F,  // a metasoul may be fed: the minimap lights its button
  PZUV_MSG_409B = 0x409B,
  PZUV_NEIDAN = 0x10A0,  // an inner elixir's cool-down: asked with the bare header, answered with 8 bytes
  PZUV_MSG_107C = 0x107C,  // the advanced skills changed: the pages redraw
  PZUV_MSG_108C = 0x108C,  // the player took the advancement: the plain skill windows close
  PZUV_SKILLUPGRADE = 0x4019,     // an ordinary skill was learnt or upgraded
  PZUV_SKILLV2UPGRADE = 0x4071,   // a genius or advanced skill changed; the first byte is the kind
  PZUV_SKILLV2RESPONSE = 0x4073,  // the answer to a genius or advanced skill request
  PZUV_PETPOTENTIAL = 0x1077,     // pet requests and their answers; the first byte is the sub-type
  PZUV_AVATAROTHER = 0x107D,      // another player's avatar items: asked with the id, answered with 80 bytes
  PZUV_PETSTATE = 0x4077,         // a pet's state changed; the first byte is the sub-type
  PZUV_MSG_1079 = 0x1079,         // sent: the war soul's manual skill is cast
  PZUV_EUDEMONSKILL = 0x1096,     // the star rings' first composers: asked for and answered
  PZUV_METASOULOTHER = 0x108B,    // another player's worn metasouls: asked with the id, answered with 104 bytes
  PZUV_EUDEMONOTHER = 0x1097,     // another player's eudemon: asked with the id, answered with 72 bytes
};

// Sub-types of PZUV_PETPOTENTIAL: requests 8 to 10, answers 0, 2, 4, 8 and 9.
enum : u8 {
  PETPOTENTIAL_RELOAD = 0,      // the pet pages reload
  PETPOTENTIAL_RECALLED = 2,    // the pages reload and the recovery check stops
  PETPOTENTIAL_OTHER_PET = 4,   // another player's pet, its record at byte 5
  PETPOTENTIAL_POINTS = 8,      // distribute potential points / done
  PETPOTENTIAL_RENAME = 9,      // rename / done
  PETPOTENTIAL_VIEW_OTHER = 10, // ask to view another player's pet
};

// Sub-types of PZUV_PETSTATE.
enum : u8 {
  PETSTATE_RECORD_CHANGED = 12,
  PETSTATE_RESET = 13,
  PETSTATE_SUMMONED = 14,
};
