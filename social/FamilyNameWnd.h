// Window 237: the player names a family and writes its declaration; both are checked
// and sent to the server. The server opens the window with a packet of channel 12.
#pragma once

#include "core/EventWnd.h"

// The request, zero-filled before it is written.
struct SFamilyNameRequest {
  u16 channel;
  u16 subId;
  u16 kind;
  u32 mapLoadState;
  char name[32];
  char declaration[128];
} __attribute__((packed));
static_assert(sizeof(SFamilyNameRequest) == 170 && __builtin_offsetof(SFamilyNameRequest, name) == 10 &&
                  __builtin_offsetof(SFamilyNameRequest, declaration) == 42,
              "family name request layout");

class CFamilyNameWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_OK = 2, CHILD_CLOSE = 3, CHILD_NAME = 5, CHILD_DECLARATION = 6 };
  static constexpr int kChannel = 12;
  static constexpr u16 kSubId = 65;
  static constexpr u16 kKind = 300;
  static constexpr int kMessageSize = 40;

  ~CFamilyNameWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;
  void OnEscape() override { Close(); }

  void OnOK();

 private:
  void Close();
  void Refuse(const char* text);

  XWindow* m_pName = nullptr;
  XWindow* m_pDeclaration = nullptr;
  bool m_bRegistered = false;  // the hub took the packet listener
};
