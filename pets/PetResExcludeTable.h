// The war-soul model exclusion table: a model id the previews replace by another.
#pragma once

#include <map>

#include "contract/GameHost.h"
#include "core/ResTableLoader.h"

class CPetResExcludeTable : public CResTableLoader {
 public:
  static CPetResExcludeTable& Get();

  const char* GetFileName() override { return "Data\\scp\\PetResExclude.res"; }
  // Every row of the root: "OldID" becomes "NewID" (a missing one reads 0); a later
  // row of the same old id wins.
  int Parse(IResObject* root) override;
  // The new id, 0 for none.
  u32 Lookup(u32 modelId) const;

 private:
  std::map<u32, u32> m_map;
};
