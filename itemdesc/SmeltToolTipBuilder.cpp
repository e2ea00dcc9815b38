/*
 * Describes an item that can be refining: price, name, then a body with the progress, the result
 * and the description. A build fills the goods record through the base class, then copies the
 * item's state block, whose key leads to the recipe. The body picks its status line from those
 * copies.
 */
#include "itemdesc/SmeltToolTipBuilder.h"

#include <cstdint>
#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr size_t kLineColumns = 80;
constexpr size_t kTimeLineMax = 79;
constexpr size_t kWrappedMax = 1023;

}  // namespace

int CSmeltToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  // The base result is not used: success depends on the state block alone.
  CGoodsToolTipBuilder::BuildForItem(itemTypeId, item);
  return TakeState(item);
}

int CSmeltToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  CGoodsToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh);
  IDataCenter* dc = DataCenter();
  if (const void* use = dc ? dc->GetUseItemDef(itemTypeId) : nullptr) memcpy(&m_def, use, sizeof m_def);
  // Follows the copy, which brings in the record's own price.
  m_def.price = ApplyPriceRate(m_def.price);
  return TakeState(GetObject(guidLow, guidHigh));
}

int CSmeltToolTipBuilder::TakeState(IGameObject* item) {
  // Reset before the tests, so an item without a state block reads as not started in AddBody.
  m_state = SState{};
  m_recipe = SRecipeDef{};
  m_hasRecipe = 0;
  u32 size = 0;
  const void* state = item ? item->GetSmeltState(&size) : nullptr;
  // A longer block is accepted and only its leading part copied; a shorter one is refused.
  if (!state || size < sizeof m_state) return 0;
  memcpy(&m_state, state, sizeof m_state);
  IDataCenter* dc = DataCenter();
  // A missing recipe does not fail the build; the body just loses its time and result lines.
  if (const void* recipe = dc ? dc->GetRecipeDef(m_state.recipeKey) : nullptr) {
    m_recipe = *static_cast<const SRecipeDef*>(recipe);
    m_hasRecipe = 1;
  }
  return 1;
}

// Runs without an item: the bound and mark lines look for one themselves.
void CSmeltToolTipBuilder::AddSection(int sectionId) {
  if (sectionId == 0)
    AddPositivePrice(m_def);
  else if (sectionId == 1)
    AddNameAndGap(m_def);
  else if (sectionId == 2)
    AddBody();
  else
    AddMarkSection(sectionId);
}

void CSmeltToolTipBuilder::AddBody() {
  const SState& s = m_state;
  // Needs the recipe too, for its minutes. An active item with both times set but no recipe gets
  // none of the three status lines.
  bool running = s.start != 0 && s.second != 0 && s.active != 0 && m_hasRecipe;
  if (running)
    m_title += "[wc]正在炼化\r\n";
  else if (s.start != 0 && s.active == 0)
    m_title += "[wc]炼化完成\r\n";
  else if (s.start == 0 && s.second == 0)
    m_title += "[wc]没开始炼化\r\n";
  if (running) {
    // Widened to signed 64 bits so that a second time before the start gives a negative number
    // instead of wrapping. 1000 and 1930 give 930 / 60, shown as 15.
    int minutes = int((int64_t(s.second) - int64_t(s.start)) / 60);
    std::string time = FormatLine(128, "炼化时间: %d/%d 分钟", minutes, m_recipe.minutes);
    m_title += "[yl]" + CutText(PadRight(time, kLineColumns), kTimeLineMax) + "\r\n";
  }
  if (m_hasRecipe)
    m_title += "[yl]" + WrapPadded("炼化结果: " + FieldText(m_recipe.result), kLineColumns, kWrappedMax) + "\r\n";
  m_title += "\r\n[gl]" + FieldText(m_def.desc);
}
