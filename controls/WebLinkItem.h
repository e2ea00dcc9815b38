// The link item of rich texts (article pane, login notices, banners): a link drawn in
// the game's link colours whose release opens its address in the browser.
#pragma once

#include <string>

#include "core/WebAddress.h"
#include "platform/orlith/XChatItems.h"

class CWebLinkItem : public XItemLinkText {
 public:
  CWebLinkItem();

  void SetLink(const char* link) { SetURL(link); }
  const char* GetLink() const { return GetURL(); }
  // Not visited, visited, roll-over.
  uint16_t GetLinkColor(int i) const;

  // A mouse button released on the item: opens the link; 0, the release is not passed on.
  int OnMouseUp() override;
};

