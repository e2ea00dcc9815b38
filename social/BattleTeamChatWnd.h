// Window 385, the battle team's meeting: a transcript of one-line messages with the
// sender, the time, a colour and emoticons, and an input line with the emoticon and
// colour pickers. Lines go to the members through the battle-team service; the client
// hands each received one to the window as its event 100.
#pragma once

#include "core/EventWnd.h"

class XChat;

// One meeting line, sent and received whole.
struct SBattleTeamMeetingMsg {
  u32 senderId;
  char senderName[32];
  char time[20];
  u16 colour;
  char text[100];
} __attribute__((packed));
static_assert(sizeof(SBattleTeamMeetingMsg) == 158 && __builtin_offsetof(SBattleTeamMeetingMsg, colour) == 56 &&
                  __builtin_offsetof(SBattleTeamMeetingMsg, text) == 58,
              "battle team meeting line layout");

class CBattleTeamChatWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_0 = 0, CHILD_TRANSCRIPT = 1, CHILD_INPUT = 2, CHILD_FACE = 3, CHILD_COLOUR = 4,
               CHILD_SEND = 5, CHILD_CLOSE = 6, CHILD_CLOSE2 = 7 };
  enum : int { EVENT_MESSAGE = 100 };
  static constexpr int kFaceFrameMs = 300;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;

  void Send();
  void AddMessage(const SBattleTeamMeetingMsg& msg);

 private:
  void OpenPicker(int pickerId, XWindow* button, int mode);

  XChat* m_pTranscript = nullptr;
  XWindow* m_pInput = nullptr;
};
