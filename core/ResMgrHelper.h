// Loads the resource-manager library and keeps the manager it made.
#pragma once

#include "platform/assetry/Assetry.h"
#include "platform/win32/Win32.h"

struct ILogger;

class CIResMgrHelper {
 public:
  CIResMgrHelper() = default;
  CIResMgrHelper(const CIResMgrHelper&) = delete;
  CIResMgrHelper& operator=(const CIResMgrHelper&) = delete;
  ~CIResMgrHelper();

  // The manager, also kept in m_pResMgr; 0 on failure (written to the debugger output).
  IResMgr* Create(ILogger* logger);

  IResMgr* m_pResMgr = nullptr;
  HMODULE m_hDll = nullptr;

 private:
  void Free();
};
