// The blank-scroll recipes ("data\Scp\workskillscp\blankWWScroll.cse"): after a header
// row, each row is a scroll's item id, six {material, amount} pairs, the work skill
// that writes it and the time one scroll takes. One table for the process.
#pragma once

#include <map>
#include <vector>

#include "controls/GoodsViewBoxMgr.h"
#include "core/CseTableLoader.h"

struct SBlankScrollRecipe {
  static constexpr int kMaterials = 6;
  i32 itemId = 0;
  i32 workSkillType = 0;  // 4 extract, 5 refine, 6 inlay, 7 compose
  i32 makeMs = 0;
  SGoodsEntry materials[kMaterials] = {};  // an id column of 0 leaves its pair empty
};

class CBlankScrollTable : public CCseTableLoader {
 public:
  static CBlankScrollTable* GetInstance();

  int Parse(ITable* table) override;
  const char* GetFileName() override { return "data\\Scp\\workskillscp\\blankWWScroll.cse"; }
  // Each load of a blank-scroll window; the table stays the service's listener.
  int LoadFor(IScriptFileService* service);
  // At the module's stop, after a load: the service must not keep a listener that goes
  // with the module.
  void StopWatching(IScriptFileService* service);

  // Every recipe id, in ascending order; the answer is how many were appended.
  int GetAllIds(std::vector<u32>& ids) const;
  // The recipe's non-empty material pairs, in column order; how many were appended.
  int GetMaterials(u32 itemId, std::vector<SGoodsEntry>& list) const;
  const SBlankScrollRecipe* Find(u32 itemId) const;

 private:
  std::map<u32, SBlankScrollRecipe> m_recipes;
  bool m_bLoaded = false;
};
