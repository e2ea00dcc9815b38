// The resource manager of "Assetry.dll" and the scripts it opens.
#pragma once

#include <memory>
#include <set>

#include "platform/assetry/ResObject.h"

namespace assetry {

// The scripts a manager opened and no one has released yet: the manager frees them when
// it goes, for a reader that keeps what it opened for the manager's life.
using OpenScripts = std::shared_ptr<std::set<IResScript*>>;

class CResScript final : public IResScript {
 public:
  CResScript(std::unique_ptr<CResObject> root, OpenScripts open) : m_root(std::move(root)), m_open(std::move(open)) {
    m_open->insert(this);
  }

  IResObject* GetRoot() override { return m_root.get(); }
  IResObject* GetObjectByID(int id) override { return m_root->FindByID(id); }
  void Release() override {
    m_open->erase(this);
    delete this;
  }

 private:
  std::unique_ptr<CResObject> m_root;
  OpenScripts m_open;
};

class CResMgr final : public IResMgr {
 public:
  explicit CResMgr(ILogger* logger) : m_logger(logger) {}
  ~CResMgr();

  IResScript* Open(const char* path, int flags, const char* key) override;
  IResScript* OpenFromMemory(const char* name, const char* text, uint32_t size, const char* key) override;
  void Release() override { delete this; }

 private:
  // The one line a script that fails to open leaves in the log.
  void Report(const char* name, int line, const std::string& expected);

  ILogger* m_logger;
  OpenScripts m_open = std::make_shared<std::set<IResScript*>>();
};

}  // namespace assetry
