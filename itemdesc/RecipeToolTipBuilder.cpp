/*
 * Writes a refining recipe as price, name and body, where the body compares what the player
 * carries with what each row needs. A build runs the goods builder first, then copies the recipe
 * item's record and the recipe its key leads to. The sections format those two copies, while the
 * carried counts are taken when the table is written. The second class changes the body by
 * overriding its virtual steps.
 */
#include "itemdesc/RecipeToolTipBuilder.h"

#include <algorithm>

#include <vector>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr int kMaxMaterials = 20;
constexpr size_t kNameColumn = 16;
// The widths before the source column add up to this: 16 for the name, 3 spaces, 7 for the counts
// and 4 spaces. With the 50 of the source column they fill the 80 columns of a line.
constexpr size_t kSourceStart = 30;
constexpr size_t kSourceColumn = 50;
constexpr size_t kContainerSource = 127;
constexpr size_t kLineColumns = 80;
constexpr size_t kWrappedMax = 1023;

// Lets materials and the container share one writing loop; the container flag only selects how the
// carried amount is counted.
struct SRow {
  int itemTypeId;
  int needed;
  std::string source;
  bool container;
};

}  // namespace

int CRecipeToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  return TakeRecipe(CGoodsToolTipBuilder::BuildForItem(itemTypeId, item), itemTypeId);
}

int CRecipeToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  return TakeRecipe(CGoodsToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh), itemTypeId);
}

int CRecipeToolTipBuilder::TakeRecipe(int built, int itemTypeId) {
  // Both copies are emptied before any test, so a failed build cannot show the previous recipe.
  m_use = SUseItemDef{};
  m_recipe = SRecipeDef{};
  IDataCenter* dc = DataCenter();
  if (!built || !dc) return 0;
  if (const void* use = dc->GetUseItemDef(itemTypeId)) m_use = *static_cast<const SUseItemDef*>(use);
  // Changes the copy, not the host's record, so repeated builds do not apply the rate twice.
  m_use.item.price = ApplyPriceRate(m_use.item.price);
  // An id of 0 is how a missing record shows, since the copy was zeroed above.
  if (m_use.item.id == 0) return 0;
  const void* recipe = dc->GetRecipeDef(m_use.recipeKey);
  if (!recipe) return 0;
  m_recipe = *static_cast<const SRecipeDef*>(recipe);
  return 1;
}

void CRecipeToolTipBuilder::AddSection(int sectionId) {
  if (sectionId == 0)
    AddPrice();
  else if (sectionId == 1)
    AddNameLine();
  else if (sectionId == 2)
    AddBody();
  else
    AddMarkSection(sectionId);
}

void CRecipeToolTipBuilder::AddPrice() { AddPositivePrice(m_use.item); }

void CRecipeToolTipBuilder::AddNameLine() { AddNameAndGap(m_use.item); }

void CRecipeToolTipBuilder::AddBody() {
  // A virtual call, as is AddResult below, so a derived class can replace one step and keep the
  // order.
  AddMaterialTable();
  std::string time = FormatLine(128, "炼化时间: 【%d 分钟】", m_recipe.minutes);
  m_title += "\r\n[yl]" + PadRight(time, kLineColumns) + "\r\n";
  AddResult();
  AddDescription();
}

void CRecipeToolTipBuilder::AddMaterialTable() { AddTable(false, "\r\n"); }

void CRecipeToolTipBuilder::AddResult() {
  m_title += "[yl]" + WrapPadded("炼化结果: " + FieldText(m_recipe.result), kLineColumns, kWrappedMax) + "\r\n";
}

void CRecipeToolTipBuilder::AddDescription() { m_title += "\r\n[gc]" + FieldText(m_use.item.desc); }

// Sources run on under their column in pieces of at most 50 bytes on whole characters, each
// padded to it.
void CRecipeToolTipBuilder::AddTable(bool skipEmpty, const char* end) {
  if (!GameData()) return;
  m_title += "[yc]" + PadRight("原料/容器", kSourceStart) + PadRight("获取方式", kSourceColumn);
  std::vector<SRow> rows;
  // At most twenty entries are read, however many the record claims.
  int count = m_recipe.materialCount < kMaxMaterials ? m_recipe.materialCount : kMaxMaterials;
  for (int i = 0; i < count; ++i) {
    const SRecipeMaterial& m = m_recipe.materials[i];
    rows.push_back({int(m.itemTypeId), int(m.count), FieldText(m.source), false});
  }
  // The container comes last, and one of it is enough.
  rows.push_back({m_recipe.containerId, 1, CutText(FieldText(m_recipe.containerSource), kContainerSource), true});
  for (const SRow& row : rows) {
    if (skipEmpty && row.itemTypeId == 0) continue;
    int carried = row.container ? CountUnusedItems(row.itemTypeId) : GetItemCount(row.itemTypeId);
    const char* tag = carried < row.needed ? "[rl]" : "[wl]";
    std::vector<std::string> pieces = WholePieces(row.source, kSourceColumn);
    // The row below reads pieces[0], so a material without a source needs one empty piece.
    if (pieces.empty()) pieces.emplace_back();
    std::string name = GetItemName(row.itemTypeId);
    m_title += std::string("\r\n") + tag + PadRight(name, kNameColumn) + "   " +
               FormatLine(32, "%3d/%-3d", carried, row.needed) + "    " + PadRight(pieces[0], kSourceColumn);
    // Continuation lines repeat the row's tag and start with 30 spaces. A source of 120
    // single-byte characters takes three lines of 50, 50 and 20.
    for (size_t i = 1; i < pieces.size(); ++i)
      m_title += std::string("\r\n") + tag + std::string(kSourceStart, ' ') + PadRight(pieces[i], kSourceColumn);
  }
  m_title += end;
}

// ---- the variant without a refining time ----------------------------------------------------

void CRecipeExToolTipBuilder::AddBody() {
  AddMaterialTable();
  AddResult();
  AddDescription();
}

// Two line ends leave an empty line before the result, which here starts without one; in the base
// class the time line brings its own.
void CRecipeExToolTipBuilder::AddMaterialTable() { AddTable(true, "\r\n\r\n"); }

void CRecipeExToolTipBuilder::AddResult() {
  m_title += "[yc]" + WrapPadded(FieldText(m_recipe.result), kLineColumns, kWrappedMax) + "\r\n";
}
