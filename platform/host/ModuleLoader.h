// Loads the module as the real client does: dlopen and its one export "CreateVaskelDLL".
#pragma once

#include <string>

#include "contract/GameHost.h"

class CModuleLoader {
 public:
  CModuleLoader() = default;
  ~CModuleLoader();  // unloads; the module must have been released before
  CModuleLoader(const CModuleLoader&) = delete;
  CModuleLoader& operator=(const CModuleLoader&) = delete;

  bool Load(const std::string& path, std::string* error);
  ProcCreateVaskelDLL GetCreate() const { return m_create; }

  // libvaskel.so in the folder of the running program.
  static std::string DefaultPath();

 private:
  void* m_handle = nullptr;
  ProcCreateVaskelDLL m_create = nullptr;
};
