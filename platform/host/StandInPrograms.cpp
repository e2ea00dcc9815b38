/*
 * Links the process and window lists of the Win32 layer to the host. Attach installs the window
 * callback and the state keys, OnStarted adds launched programs, and window changes come back
 * through OnWindow as trace records.
 */
#include "platform/host/StandInPrograms.h"

#include <string>

#include "platform/host/StandInHost.h"
#include "platform/host/StateArgs.h"
#include "platform/win32/Win32Host.h"

CStandInPrograms::~CStandInPrograms() {
  // The layer holds a raw pointer to this object, so it must be withdrawn before the object is
  // gone.
  Win32_SetWindowSink(nullptr, nullptr);
  Win32_ClearProcesses();
}

void CStandInPrograms::Attach(CStandInHost* host) {
  Win32_SetWindowSink(&CStandInPrograms::OnWindow, this);
  host->AddStateKey("process", With([](Args& a) { return a.Count() == 1 && Win32_AddProcess(a.words[0].c_str()); }));
  // "PROGRAM TITLE [iconic=1]": a window of the process last added under that name.
  host->AddStateKey("topwindow", With([](Args& a) {
                      int iconic = 0;
                      if (a.Count() != 2 || !OptInt(a, "iconic", &iconic)) return false;
                      // The process must have been added first; an unknown name makes the key
                      // fail.
                      DWORD process = Win32_FindProcess(a.words[0].c_str());
                      return process && Win32_AddTopWindow(process, a.words[1].c_str(), iconic != 0);
                    }));
}

void CStandInPrograms::OnStarted(const char* program) {
  std::string path = program ? program : "";
  // Either slash ends the folder part: "C:\a/b.EXE" gives "b.EXE", which passes the caseless test,
  // while a bare ".exe" is too short.
  size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0) Win32_AddProcess(name.c_str());
}

void CStandInPrograms::OnWindow(HWND, const char* title, const char* what, int value, void* ctx) {
  std::string text = what;
  if (text == "show") text += " " + std::to_string(value);
  static_cast<CStandInPrograms*>(ctx)->m_pTrace->Add("topwindow", text + " " + title);
}
