// The customer-service dialog program ("data\GM\DialogWindow.exe" under the current
// directory). When it runs already, its dialog window comes to the front; otherwise
// its parameter file "data\GM\Param.ini" is written, the program started, and the file
// emptied again five seconds later, so that the parameters lie there no longer. All of
// it runs on a worker thread of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Win32.h"

// (key, value) pairs in the caller's order. "im800", "AID", "prilang" and "Wizard"
// have places of their own in the file; every other pair goes into the extra text.
typedef std::vector<std::pair<std::string, std::string>> GmDialogParams;

// Launches on a worker thread with a copy of the list and answers 1 after 200 ms
// (the worker may still run then); 0 when no thread could be made.
int StartGmDialog(const GmDialogParams& params);
// The worker: param is a GmDialogParams the thread owns and frees.
DWORD GmDialogThreadProc(void* param);

// How the extra text is hidden from a casual reader: the byte at position i rotated
// left by rotations[i % 4] (0 to 7), then each byte replaced by its two characters.
// The dialog program undoes both, so the pair must be the one it was built with.
struct SGmScramble {
  int rotations[4];
  char codes[256][2];
};

// The module's own pair, unless a test installed another (null: the module's again).
const SGmScramble& GmScramble();
void SetGmScramble(const SGmScramble* scramble);

class CGmDialogLauncher {
 public:
  // The extra text holds at most this many bytes; a longer one is cut before a
  // character that would not fit whole.
  static constexpr size_t kExtInfoBytes = 1023;

  CGmDialogLauncher() = default;
  CGmDialogLauncher(const CGmDialogLauncher&) = delete;
  CGmDialogLauncher& operator=(const CGmDialogLauncher&) = delete;

  // 1 when the program was brought to the front or started, or is not installed;
  // 0 when it could not be started (the file is emptied all the same).
  int Launch(const GmDialogParams& params);

  static unsigned char RotateByte(unsigned char byte, int amount);
  // text (at most kExtInfoBytes bytes) into out, a zeroed buffer of 1024 bytes.
  static void ScrambleText(const char* text, char* out);
  // scrambled into out, a zeroed buffer of 2048 bytes: twice as long.
  static void EncodeText(const char* scrambled, char* out);

 private:
  static int FileExists(const char* path);
  // Whether the program runs; its dialog window then comes to the front.
  int ActivateRunningDialog();
  // False when a path would not fit: a cut path names another file.
  bool PreparePaths();
  void WriteDefaults();
  void WriteParams(const GmDialogParams& params);
  void ClearParamFileLater();
  static BOOL EnumDialogWindowProc(HWND wnd, LPARAM processId);

  std::string m_paramFile;
  std::string m_program;
  char m_szWorkDir[MAX_PATH] = {};  // at most 259 characters
};
