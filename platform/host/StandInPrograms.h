// Other programs on the stand-in machine: the process list and the top-level windows
// of the Win32 layer. A program the module starts joins the process list; tests and
// scenarios add processes and windows (`set process`, `set topwindow`), and what the
// module does to a window is the record `topwindow` (docs/scenario.md).
#pragma once

#include "platform/host/Trace.h"
#include "platform/win32/Win32.h"

class CStandInHost;

class CStandInPrograms {
 public:
  explicit CStandInPrograms(CTrace* trace) : m_pTrace(trace) {}
  // Empties both lists: the next host starts on a machine without them.
  ~CStandInPrograms();
  CStandInPrograms(const CStandInPrograms&) = delete;
  CStandInPrograms& operator=(const CStandInPrograms&) = delete;

  // Adds the `set` keys and takes the window changes of the Win32 layer.
  void Attach(CStandInHost* host);
  // The launcher seam started program (or opened it): an ".exe" runs from then on,
  // under its file name.
  void OnStarted(const char* program);

 private:
  static void OnWindow(HWND wnd, const char* title, const char* what, int value, void* ctx);

  CTrace* m_pTrace;
};
