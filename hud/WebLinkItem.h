// The link item of rich texts (article pane, login notices, banners): a text item
// drawn in link colours whose release opens its address in the browser.
#pragma once

#include <string>

#include "platform/orlith/XChatItems.h"

class CWebLinkItem : public XItemText {
 public:
  CWebLinkItem();

  void SetLink(const char* link) { m_link = link ? link : ""; }
  const char* GetLink() const { return m_link.c_str(); }
  // Not visited, visited, roll-over.
  uint16_t GetLinkColor(int i) const { return i >= 0 && i < 3 ? m_linkColors[i] : 0; }

  // A mouse button released on the item: opens the link; 0, the release is not passed on.
  int OnMouseUp();

 private:
  uint16_t m_linkColors[3];
  std::string m_link;
};

// Opens a web address with the shell's "open" verb, shown normally, when it is an
// http or https address; anything else is refused with a log line. 1 when opened.
int OpenWebAddress(const char* address);
