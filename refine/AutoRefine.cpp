/*
 * Runs the automatic refine as a cycle of request, result and pause. Request starts it,
 * AfterResult tells whether to call StartPause, PauseEnded whether to call Step, and Step sends
 * the next request or ends the run. The running state has no flag of its own: a hidden refine
 * button means running, so ShowIdle and ShowRunning are the switches. When one of the four
 * controls is absent, Request sends a plain single request.
 */
#include "refine/AutoRefine.h"

#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostRegistrations.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"

namespace {

constexpr int kPauseTimer = 3;
constexpr int kPauseMs = 2000;

const char kAutoNotice[] = "您选择了自动精炼，精炼过程中请不要关闭精炼装备所在的装备或背包！";
// In GBK, 32 characters of two bytes and the closing zero make 65. A build that encodes the
// literal differently, such as in UTF-8, stops here.
static_assert(sizeof kAutoNotice == 65, "the notice goes with its size");

}  // namespace

bool SAutoRefine::Checked() const { return automatic && automatic->GetCheck(); }

void SAutoRefine::ShowIdle() {
  if (refine) refine->SetVisible(1);
  if (stop) stop->SetVisible(0);
}

// The buttons are used without a null check, so callers test Present() first.
void SAutoRefine::ShowRunning() {
  refine->SetVisible(0);
  stop->SetVisible(1);
}

bool SAutoRefine::Running() const { return refine && !refine->IsVisible(); }

void SAutoRefine::Request(IWorkSkill* skill, u32 option) {
  if (!Present()) {
    skill->Request(&option, sizeof option);
    return;
  }
  if (!skill->CanRequest(&option, sizeof option)) {
    ShowIdle();
    return;
  }
  skill->Request(&option, sizeof option);
  if (Checked()) {
    ShowRunning();
    ShowSystemMsg(kAutoNotice, sizeof kAutoNotice);
  }
}

void SAutoRefine::Step(IWorkSkill* skill, u32 option, bool goOn) {
  if (goOn && skill->CanRequest(&option, sizeof option)) {
    skill->Request(&option, sizeof option);
    if (Present() && Checked()) ShowRunning();
    return;
  }
  ShowIdle();
}

bool SAutoRefine::ShouldContinue(IGameObject* equipment) {
  if (!Present() || !Checked()) return true;
  // With a target of 5, level 4 goes on and level 5 ends the run; missing equipment ends it too.
  int level = ReadTarget(target, kMaxTarget);
  return equipment && equipment->GetRefineLevel() < level;
}

void SAutoRefine::SetDefaultTarget(IGameObject* equipment) {
  if (!equipment || !refine->IsVisible()) return;
  int level = equipment->GetRefineLevel();
  if (level < kMaxTarget) target->SetWindowTextA(StrFormat("%d", level + 1).c_str());
}

bool SAutoRefine::AfterResult() {
  if (!Present()) {
    ShowIdle();
    return false;
  }
  // A result outside an automatic run leaves the buttons alone. Unchecking the box during a run
  // ends it at the next result.
  if (!Running()) return false;
  if (!Checked()) {
    ShowIdle();
    return false;
  }
  return true;
}

bool SAutoRefine::AtPauseEnd() {
  if (!Present() || !Checked()) {
    ShowIdle();
    return false;
  }
  return Running();
}

void SAutoRefine::StartPause(CHostRegistrations* regs, ITimerCallback* window, const char* name) {
  // A result during a pause sets the running timer again, which restarts it.
  regs->SetTimer(window, kPauseTimer, kPauseMs, name);
}

bool SAutoRefine::PauseEnded(CHostRegistrations* regs, ITimerCallback* window, int timerId) {
  if (timerId != kPauseTimer) return false;
  // Killed before the decision, so the timer fires once per pause whether or not another step
  // follows.
  regs->KillTimer(window, kPauseTimer);
  return AtPauseEnd();
}

void SAutoRefine::Stop(CHostRegistrations* regs, ITimerCallback* window) {
  ShowIdle();
  EndPause(regs, window);
}

void SAutoRefine::EndPause(CHostRegistrations* regs, ITimerCallback* window) { regs->KillTimer(window, kPauseTimer); }
