// Fixed-size records of the server's operation commands and the target operations
// that keep them.
#pragma once

#include <cstring>

#include "contract/GameHost.h"

#pragma pack(push, 1)

// The common head: the record kind. Derived records store their own kind after it.
struct SRecordBase {
  SRecordBase() : kind(28) {}
  u32 kind;
};

// The payload of operation command 16, and the parameter every target operation keeps.
struct SOperationParam : SRecordBase {
  enum : u32 { kKind = 16 };
  SOperationParam() {
    memset(static_cast<void*>(this), 0, sizeof *this);
    kind = kKind;
  }
  // The record as the server sent it, cut to its size; both texts end inside their
  // fields whatever the server wrote.
  static SOperationParam FromPayload(const void* payload, int size);

  char scriptName[49];  // empty: no operation
  char confirmText[257];
  u32 selector;
};

#pragma pack(pop)

static_assert(sizeof(SRecordBase) == 4, "record head layout");
static_assert(sizeof(SOperationParam) == 314, "operation parameter layout");
