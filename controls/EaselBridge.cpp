#include "controls/EaselBridge.h"

#include <string>

#include "core/HostPtr.h"

namespace {

struct SEaselError {
  const char* text;
};

// Calls the entry name of the holder's library; missing is thrown when the entry
// is absent (null: the wrapper answers 0 without a word).
template <class Out>
int CallFactory(CLibraryHolder* holder, const char* name, const char* missing, Out** out, int reserved) {
  try {
    if (!holder) return 0;
    if (!holder->m_hModule) LoadEaselDll(holder);
    typedef int (*Proc)(int, Out**, int);
    auto proc = reinterpret_cast<Proc>(GetProcAddress(holder->m_hModule, name));
    if (!proc) {
      if (missing) throw SEaselError{missing};
      return 0;
    }
    return proc(1, out, reserved);
  } catch (const SEaselError& e) {
    OutputDebugStringA(e.text);
  } catch (...) {
  }
  return 0;
}

}  // namespace

void LoadEaselDll(CLibraryHolder* holder) {
  holder->m_hModule = LoadLibraryA("Easel.dll");
  if (!holder->m_hModule) throw SEaselError{"Can not load Easel.dll"};
}

int CreateRleBitmap(CLibraryHolder* holder, IRleBitmap** out, int reserved) {
  return CallFactory(holder, "CreateIRleBitmap", "Can not Get CreateIRleBitmap!", out, reserved);
}

int CreateAlphaBitmap(CLibraryHolder* holder, IAlphaBitmap** out, int reserved) {
  return CallFactory(holder, "CreateIAlphaBitmap", nullptr, out, reserved);
}

int CreateBitmap(CLibraryHolder* holder, IBitmap** out, int reserved) {
  return CallFactory(holder, "CreateIBitmap", "Can not Get CreateIBitmap!", out, reserved);
}

CLibraryHolder* ModuleEaselHolder() {
  static CLibraryHolder own;
  return g_pGameHost ? &g_pGameHost->m_hEaselDll : &own;
}
