// The handle of a library that is loaded on first use.
#pragma once

#include "platform/win32/Win32.h"

class CLibraryHolder {
 public:
  CLibraryHolder() = default;
  CLibraryHolder(const CLibraryHolder&) = delete;
  CLibraryHolder& operator=(const CLibraryHolder&) = delete;
  // Frees the library without clearing the handle: the holder is gone anyway.
  ~CLibraryHolder() {
    if (m_hModule) FreeLibrary(m_hModule);
  }

  void Unload() {
    if (m_hModule) FreeLibrary(m_hModule);
    m_hModule = nullptr;
  }

  HMODULE m_hModule = nullptr;
};
