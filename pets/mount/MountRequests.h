// What the mount windows send (the merge requests of work skill 85, tips and script
// calls) and the host objects they share.
#pragma once

#include <string>

#include "contract/GameHost.h"

// The 28-byte body of a merge request.
struct SMountMergeRequest {
  enum : u32 { OP_MERGE = 0, OP_CONFIRM = 1, OP_TAKE_OUT = 2 };
  u32 operation = 0;
  u32 keep = 0;  // OP_CONFIRM: 1 keeps the merged skill, 0 abandons it (low byte)
  u32 values[5] = {};  // OP_MERGE: the lock flags of the skill cells; OP_TAKE_OUT: the slot first
};
static_assert(sizeof(SMountMergeRequest) == 28, "mount merge request layout");

inline constexpr u8 kMountMergeWorkSkill = 85;

// The 37-byte work-skill message of the request; nothing without the network service.
void SendMountMergeMsg(const SMountMergeRequest& request);

// Work skill 85; null without it.
IWorkSkill* GetMountMergeSkill();

// The mount bag's container (data object 36); null without it.
IItemContainer* GetMountContainer();
// A tip of kind 0 cut to 254 bytes and a script call cut to 127, at whole characters;
// nothing without the host's message centre or script caller.
void ShowMountTip(const std::string& text);
void CallMountScript(const std::string& text);
