// A page view: a chat whose items come from a page of simple markup. Lines end at a
// line end or "<br>"; "<font color=#RRGGBB>" … "</font>" colours text; "<a href=…>"
// … "</a>" is a link whose click reports its address; "&lt;", "&gt;", "&amp;",
// "&quot;" and "&nbsp;" stand for their characters. Other tags are left out.
#pragma once

#include <string>
#include <vector>

#include "platform/orlith/Signal.h"
#include "platform/orlith/XChat.h"

class ORLITH_API XHtml : public XChat {
 public:
  XHtml();

  // The folder that relative page files are read from.
  void SetWorkDir(const char* dir) { m_workDir = dir ? dir : ""; }
  const char* GetWorkDir() const { return m_workDir.c_str(); }

  // A page from a file (relative to the working directory); FALSE when unreadable.
  BOOL LoadPage(const char* file);
  void LoadText(const char* text);
  // The page's lines as text, without the markup.
  int GetLineCount() const { return int(m_lines.size()); }
  const char* GetLine(int i) const;  // null outside the page

  Signal1<const char*> m_sigLink;  // the address of a clicked link

 protected:
  void OnLink(const char* url) { m_sigLink.emit(url); }

  std::string m_workDir;
  std::vector<std::string> m_lines;
};
