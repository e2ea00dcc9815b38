// A page view. Pages are shown as plain text for now: one line per line of the
// page, wrapped to the width when auto wrap is on.
#pragma once

#include <string>
#include <vector>

#include "platform/orlith/XWindow.h"

class ORLITH_API XHtml : public XWindow {
 public:
  XHtml();

  void SetMargin(int margin) { m_margin = margin; }
  int GetMargin() const { return m_margin; }
  // The folder that relative page files are read from.
  void SetWorkDir(const char* dir) { m_workDir = dir ? dir : ""; }
  const char* GetWorkDir() const { return m_workDir.c_str(); }
  void SetAutoWrap(BOOL on) { m_bAutoWrap = on; }

  // A page from a file (relative to the working directory); FALSE when unreadable.
  BOOL LoadPage(const char* file);
  void LoadText(const char* text);
  int GetLineCount() const { return int(m_lines.size()); }
  const char* GetLine(int i) const;  // null outside the page

  void OnDraw(ICanvas* canvas, const RECT* update) override;

 protected:
  int m_margin = 0;
  BOOL m_bAutoWrap = TRUE;
  std::string m_workDir;
  std::vector<std::string> m_lines;
};
