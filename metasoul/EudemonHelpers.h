// What the eudemon windows share: only one of them is open at a time, their work is
// done at the eudemon NPC, their money texts, and the research windows' help box.
#pragma once

#include "core/PendingQuestion.h"

class CHostRegistrations;
class IGameData;
class IUpdateListener;
class XWindow;

// The actor update a eudemon window hears while shown. The source is kept as asked, so
// that the unregister goes out with it whether or not the registry took the registration.
class CActorUpdateSource {
 public:
  // Unregister first; then, with the registry and a source, keeps it and registers.
  void Register(CHostRegistrations* regs, IUpdateListener* listener, IGameData* source);
  // With the registry and a kept source, unregisters with it; the kept source is cleared.
  void Unregister(CHostRegistrations* regs, IUpdateListener* listener);

 private:
  IGameData* m_pSource = nullptr;
};

// Hides every visible eudemon window (901, 902, 903, 906, 907) but the one to keep.
void HideOtherEudemonWnds(int keepWndId);
// On map 9, within 10 cells of (180, 515) on both axes; elsewhere, after the distance
// message. Without the game data, false and no message.
bool IsNearEudemonNpc();
// 1,000,000; plain below 1000, negative values included. out holds at least 32 bytes.
void FormatGroupedNumber(int value, char* out);
// The value as the window's text; nothing for a null window.
void SetShortNumberText(XWindow* window, int value);
// The carried money in three parts, the wen coins and the official silver, grouped.
void ShowEudemonMoney(IGameData* source, XWindow* money[3], XWindow* wenCoins, XWindow* silver);
// Event 11 to the message box: the box on screen closes and its queued ones are dropped,
// as every eudemon confirmation does before it asks.
void DropOpenMessageBoxes();

// The research protection help box: its first button reopens the research tab window
// (903) on its depot page (904) when the tab window was closed meanwhile.
class CEudemonResearchHelpSink : public CAnswer {
 public:
  explicit CEudemonResearchHelpSink(int ownerWndId);
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  int m_nOwnerWnd;
};
