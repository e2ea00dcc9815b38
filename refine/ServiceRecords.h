// The records the work-skill service windows exchange with the host: the service
// record that opens a service on both clients, the price offer, the option record,
// the requests the provider sends, the put request of the shared container and the
// service menu's record. Little-endian, no padding.
#pragma once

#include <cstddef>

#include "contract/GameHost.h"

// Event 10 on both clients, before the service window shows.
struct SWorkSkillSession {
  u8 type;   // the work skill of the service
  u8 level;  // the provider's level in it
  u8 unused2[6];
  u64 provider;
  u64 requester;
  u32 container;  // the shared container's id
  u32 unused28;
} __attribute__((packed));
static_assert(sizeof(SWorkSkillSession) == 32 && offsetof(SWorkSkillSession, provider) == 8 &&
                  offsetof(SWorkSkillSession, requester) == 16 && offsetof(SWorkSkillSession, container) == 24,
              "service record layout");

// Event 12 on the provider's client: the requester's offer. The inlay service's
// carries the operation after the price.
struct SWorkSkillPriceOffer {
  u64 requester;
  u32 price;
} __attribute__((packed));
static_assert(sizeof(SWorkSkillPriceOffer) == 12 && offsetof(SWorkSkillPriceOffer, price) == 8, "price offer layout");

struct SInlayPriceOffer {
  u64 requester;
  u32 price;
  u32 operation;  // 2 remove, anything else inlay
} __attribute__((packed));
static_assert(sizeof(SInlayPriceOffer) == 16 && offsetof(SInlayPriceOffer, operation) == 12, "inlay offer layout");

// The requester's option, mirrored to the provider (compose: event 22, refine: 20).
struct SWorkSkillOptionRecord {
  u16 option;  // 0 none, 1 or 2
  u8 unused2[6];
  u64 provider;
  u64 requester;
  u32 flag;  // compose: 1 when the sender is not the provider; refine: 1 when it is
  u32 unused28;
} __attribute__((packed));
static_assert(sizeof(SWorkSkillOptionRecord) == 32 && offsetof(SWorkSkillOptionRecord, provider) == 8 &&
                  offsetof(SWorkSkillOptionRecord, requester) == 16 && offsetof(SWorkSkillOptionRecord, flag) == 24,
              "option record layout");

// The provider's compose.
struct SComposeServiceRequest {
  u16 option;
  u16 operation;  // 0 from the compose button
  u8 unused4[28];
} __attribute__((packed));
static_assert(sizeof(SComposeServiceRequest) == 32 && offsetof(SComposeServiceRequest, operation) == 2,
              "compose request layout");

// The provider's refine, handed to its own refine work skill.
struct SRefineServiceRequest {
  u16 option;
  u8 unused2[6];
  u64 provider;  // the provider's own id
  u64 requester;
  u32 one;  // always 1
  u32 price;
} __attribute__((packed));
static_assert(sizeof(SRefineServiceRequest) == 32 && offsetof(SRefineServiceRequest, provider) == 8 &&
                  offsetof(SRefineServiceRequest, requester) == 16 && offsetof(SRefineServiceRequest, one) == 24 &&
                  offsetof(SRefineServiceRequest, price) == 28,
              "refine-service request layout");

// What the shared container asks before an item goes into one of its cells.
struct SWorkSkillPutRequest {
  u8 unused0[8];
  u64 object;  // the item offered
  u32 cell;    // 0 the main cell
  u32 unused20;
} __attribute__((packed));
static_assert(sizeof(SWorkSkillPutRequest) == 24 && offsetof(SWorkSkillPutRequest, object) == 8 &&
                  offsetof(SWorkSkillPutRequest, cell) == 16,
              "put request layout");

// Event 180: the offering player, then {type, level} pairs to the record's end.
struct SWorkSkillMenuHead {
  u64 player;
} __attribute__((packed));
struct SWorkSkillMenuEntry {
  u8 type;
  u8 level;
} __attribute__((packed));
static_assert(sizeof(SWorkSkillMenuHead) == 8 && sizeof(SWorkSkillMenuEntry) == 2, "menu record layout");
