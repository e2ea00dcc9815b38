// The resource manager of "Assetry.dll" and the scripts it opens.
#pragma once

#include "platform/assetry/ResObject.h"

namespace assetry {

class CResScript final : public IResScript {
 public:
  explicit CResScript(std::unique_ptr<CResObject> root) : m_root(std::move(root)) {}

  IResObject* GetRoot() override { return m_root.get(); }
  IResObject* GetObjectByID(int id) override { return m_root->FindByID(id); }
  void Release() override { delete this; }

 private:
  std::unique_ptr<CResObject> m_root;
};

class CResMgr final : public IResMgr {
 public:
  explicit CResMgr(ILogger* logger) : m_logger(logger) {}

  IResScript* Open(const char* path, int flags, const char* key) override;
  IResScript* OpenFromMemory(const char* name, const char* text, uint32_t size, const char* key) override;
  void Release() override { delete this; }

 private:
  // The one line a script that fails to open leaves in the log.
  void Report(const char* name, int line, const std::string& expected);

  ILogger* m_logger;
};

}  // namespace assetry
