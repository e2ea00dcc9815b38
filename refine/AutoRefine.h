// What the refine windows share of the automatic refine: the refine and stop buttons,
// the automatic box and the target edit, and the steps that read and switch them.
#pragma once

#include "contract/GameHost.h"

class CHostRegistrations;
class XButton;
class XCheckBox;
class XEdit;

struct SAutoRefine {
  static constexpr int kMaxTarget = 7;

  XButton* refine = nullptr;
  XButton* stop = nullptr;
  XCheckBox* automatic = nullptr;
  XEdit* target = nullptr;

  bool Present() const { return refine && stop && automatic && target; }
  bool Checked() const;
  // Idle: the refine button shown, the stop button hidden.
  void ShowIdle();
  void ShowRunning();
  bool Running() const;
  // A refine request: at once without the controls, else after CanRequest, starting
  // the automatic refine (and its notice) when the box is checked.
  void Request(IWorkSkill* skill, u32 option);
  // The next automatic step's request, or the end of the automatic refine.
  void Step(IWorkSkill* skill, u32 option, bool goOn);
  // After a result: whether the automatic refine goes on to its pause (else it ended
  // or never ran).
  bool AfterResult();
  // At the pause's end: whether the next step is due.
  bool AtPauseEnd();
  // The pause after a result: timer 3 of 2000 ms, started anew under the window's name.
  void StartPause(CHostRegistrations* regs, ITimerCallback* window, const char* name);
  // A timer of the window: for timer 3, killed, and whether the next step is due.
  bool PauseEnded(CHostRegistrations* regs, ITimerCallback* window, int timerId);
  // The stop button: idle, and the pause ended.
  void Stop(CHostRegistrations* regs, ITimerCallback* window);
  // The pause ended, the buttons left as they are.
  static void EndPause(CHostRegistrations* regs, ITimerCallback* window);
  // Whether the equipment is still below the target (read, clamped to 1 .. 7).
  bool ShouldContinue(IGameObject* equipment);
  // The equipment's level + 1 into the edit while idle and below 7.
  void SetDefaultTarget(IGameObject* equipment);
};
