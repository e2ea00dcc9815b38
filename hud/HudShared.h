// What the settings, menu and death windows of the HUD do alike.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "core/HostHelpers.h"

class XWindow;

// Centres the window on an 800 x 600 screen, whatever the layout.
void CentreOnSmallScreen(XWindow* w);

// The host's sound and tip services; each does nothing without its service.
void PlayHudSound(int soundId);
void ShowHudTip(const char* text);

// The text cut to at most maxBytes bytes, never inside a two-byte character.
std::string CutText(std::string text, size_t maxBytes);

// An answer object that waits on the server after its question was answered. The
// module deletes those still waiting when it shuts down.
class CPendingAnswer {
 public:
  CPendingAnswer();
  CPendingAnswer(const CPendingAnswer&) = delete;
  CPendingAnswer& operator=(const CPendingAnswer&) = delete;
  virtual ~CPendingAnswer();
  static void DeleteAll();
};

// Asking the server to save the character and let it go (0x102A, the header alone),
// and following its staged answer: 8 bytes, i32 stage, u32 value.
class CLogonRequest : public CPendingAnswer, public IActionListener {
 public:
  enum : int { STAGE_COUNTDOWN = 1, STAGE_SAVING = 2, STAGE_DONE = 3 };
  ~CLogonRequest() override { UnregisterLogonMsg(); }

  // Stage 1 shows the countdown window, stage 2 the saving tip; an answer of another
  // size is logged and ignored, and an unknown stage changes nothing.
  void OnAction(IAction* msg) override;

 protected:
  // The network service says the connection is down.
  static bool IsOffline();
  // Sends the request, holds the packet channels and listens for the answer from the
  // player's game data (not without a registry).
  void AskForLeave(const char* tag);
  void UnregisterLogonMsg();
  // Stage 3: the server let the character go. The object may delete itself.
  virtual void OnLogonGranted() = 0;
  // Stage 1's whole seconds of the value in milliseconds: the leave counts it signed.
  virtual int CountdownSeconds(u32 value) const { return i32(value) / 1000; }

  const void* m_pLogonSource = nullptr;
};
