// Plays a scenario on the stand-in host: each step drives the module the way the
// client or the player would, and the trace shows what the module did. After every
// step that is not an expectation the host also notes which windows appeared or
// disappeared and which files of the work folder were written.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Scenario.h"
#include "platform/host/StandInHost.h"
#include "platform/host/WrittenFiles.h"

class CFiredRecorder;
class CBoxRecorder;

class CPlayer {
 public:
  // create is the module's CreateVaskelDLL.
  CPlayer(CStandInHost* host, ProcCreateVaskelDLL create);
  ~CPlayer();
  CPlayer(const CPlayer&) = delete;
  CPlayer& operator=(const CPlayer&) = delete;

  // Starts the module before the first step other than `start` (or at the end, for
  // a scenario without steps) and stops it after the last.
  void Play(const std::vector<ScenarioStep>& steps);
  // One step as Play plays it, starting the module first when it has not started; the
  // module goes on running.
  void PlayStep(const ScenarioStep& step);

  // The line of the step under way (0 between steps) and a count of steps begun, for a
  // watchdog on another thread.
  int RunningLine() const { return m_runningLine.load(); }
  unsigned StepsBegun() const { return m_stepsBegun.load(); }

  bool Started() const { return m_everStarted; }
  bool StartFailed() const { return m_startFailed; }
  int Failures() const { return m_failures; }

 private:
  typedef bool (CPlayer::*Handler)(const ScenarioStep& step);

  bool RunStep(const ScenarioStep& step);
  void AfterStep();
  bool Start(const ScenarioStep* step);
  void Stop();
  bool Fail(const ScenarioStep* step, const std::string& why);

  IVaskel* Module(const ScenarioStep& step);
  bool Number(const ScenarioStep& step, size_t arg, long long* value);
  bool Int32(const ScenarioStep& step, size_t arg, int* value);
  bool NeedArgs(const ScenarioStep& step, size_t count);
  bool WindowId(const ScenarioStep& step, int* id);
  XWindow* ResolvePath(const ScenarioStep& step, const std::string& path);
  // Options (at DX DY, shift, ctrl) are read from args[options] on.
  bool Mouse(const ScenarioStep& step, const std::vector<std::pair<UINT, WPARAM>>& messages, size_t options = 1);
  bool Parameter(const ScenarioStep& step, size_t arg, int* value);
  bool ToGbk(const ScenarioStep& step, const std::string& utf8, std::string* gbk);

  bool OnStart(const ScenarioStep& step);
  bool OnStop(const ScenarioStep& step);
  bool OnCreate(const ScenarioStep& step);
  bool OnShow(const ScenarioStep& step);
  bool OnHide(const ScenarioStep& step);
  bool OnDestroy(const ScenarioStep& step);
  bool OnCloseTop(const ScenarioStep& step);
  bool OnClick(const ScenarioStep& step);
  bool OnRightClick(const ScenarioStep& step);
  bool OnDoubleClick(const ScenarioStep& step);
  bool OnHover(const ScenarioStep& step);
  bool OnType(const ScenarioStep& step);
  bool OnSelect(const ScenarioStep& step);
  bool OnKey(const ScenarioStep& step);
  bool OnMessage(const ScenarioStep& step);
  bool OnSend(const ScenarioStep& step);
  bool OnListen(const ScenarioStep& step);
  bool OnUnlisten(const ScenarioStep& step);
  bool OnServer(const ScenarioStep& step);
  bool Source(const ScenarioStep& step, size_t* at, const void** source);
  bool OnPacket(const ScenarioStep& step);
  bool OnTick(const ScenarioStep& step);
  bool OnSet(const ScenarioStep& step);
  bool OnExpect(const ScenarioStep& step);
  bool OnMsgBox(const ScenarioStep& step);
  bool OnInputBox(const ScenarioStep& step);
  bool Numbers(const ScenarioStep& step, size_t arg, std::vector<int*> values);
  bool OnShowMode(const ScenarioStep& step);
  bool OnShowEvent(const ScenarioStep& step);
  bool OnFire(const ScenarioStep& step);
  bool OnBubble(const ScenarioStep& step);
  bool Object(const ScenarioStep& step, size_t arg, IGameObject** object);
  bool OnTipTexts(const ScenarioStep& step);
  bool OnItemText(const ScenarioStep& step);
  bool OnPick(const ScenarioStep& step);
  bool OnClient(const ScenarioStep& step);
  bool OnRestart(const ScenarioStep& step);
  bool ExpectControl(const ScenarioStep& step);
  bool ExpectCount(const ScenarioStep& step);
  bool ExpectFile(const ScenarioStep& step);
  bool ExpectIni(const ScenarioStep& step);
  void NoteSyslog();
  void NoteToolTips();
  CBoxRecorder* NewBoxRecorder();

  CStandInHost* m_pHost;
  ProcCreateVaskelDLL m_create;
  std::map<std::string, Handler> m_handlers;
  bool m_everStarted = false;
  bool m_startFailed = false;
  int m_failures = 0;
  std::atomic<int> m_runningLine{0};
  std::atomic<unsigned> m_stepsBegun{0};
  std::map<const XWindow*, std::string> m_tooltips;  // shown after the previous step
  size_t m_syslogRead = 0;  // bytes of the system log already recorded
  size_t m_cursor = 0;     // expectations match from here on
  size_t m_stepBegin = 0;  // the first record of the last step that was no expectation
  std::vector<char> m_visible;  // by position in the window id table
  CWrittenFiles m_written;
  std::vector<std::unique_ptr<CFiredRecorder>> m_recorders;
  char m_targetSource = 0;  // the address `from target` names
  std::vector<std::unique_ptr<CBoxRecorder>> m_boxRecorders;
  std::vector<std::unique_ptr<std::vector<u8>>> m_blobs;  // event data the module may keep pointers to
  // The first out: or inout: parameter of the send or fire being played, read after the call.
  const std::vector<u8>* m_pOutParam = nullptr;
};
