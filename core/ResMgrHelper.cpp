/*
 * Loads Assetry.dll and gets a manager from its CreateResMgr export. Each failing step throws a
 * LoadError that Create catches itself, so the caller only sees a null return.
 */
#include "core/ResMgrHelper.h"

#include <exception>

namespace {

struct LoadError {
  const char* text;
};

}  // namespace

CIResMgrHelper::~CIResMgrHelper() { Free(); }

void CIResMgrHelper::Free() {
  // The manager is released before its library is unloaded, because the code that Release runs
  // comes from that library.
  if (m_pResMgr) {
    m_pResMgr->Release();
    m_pResMgr = nullptr;
  }
  if (m_hDll) {
    FreeLibrary(m_hDll);
    m_hDll = nullptr;
  }
}

IResMgr* CIResMgrHelper::Create(ILogger* logger) {
  Free();
  try {
    if (!m_hDll) m_hDll = LoadLibraryA("Assetry.dll");
    if (!m_hDll) throw LoadError{"Can not load Assetry.dll"};
    auto create = reinterpret_cast<ProcCreateResMgr>(GetProcAddress(m_hDll, "CreateResMgr"));
    if (!create) throw LoadError{"Can not GetProcAddress('CreateResMgr')"};
    if (!create(5, logger, &m_pResMgr)) {
      m_pResMgr = nullptr;
      throw LoadError{"CreateResMgr() error"};
    }
    return m_pResMgr;
  } catch (const LoadError& e) {
    OutputDebugStringA(e.text);
    OutputDebugStringA("\r\n");
  } catch (...) {
    OutputDebugStringA("CIResMgrHelper::Create() : catch error\r\n");
  }
  return nullptr;
}
