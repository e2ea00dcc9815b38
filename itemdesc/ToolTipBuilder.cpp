/*
 * Turns an item's quality number, 1 to 12, into a colour tag; any other number leaves the caller's
 * tag unchanged.
 */
#include "itemdesc/ToolTipBuilder.h"

void CToolTipBuilder::SetQualityTag(int quality, std::string& tag) {
  static const char* const kTags[] = {"[rc]", "[gc]", "[bc]", "[yc]", "[cc]", "[wc]",
                                      "[hc]", "[mc]", "[fc]", "[jc]", "[zc]", "[tc]"};
  if (quality >= 1 && quality <= 12) tag = kTags[quality - 1];
}
