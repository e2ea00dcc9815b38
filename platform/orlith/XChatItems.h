// The contents of a chat view: lines of items; text is the only kind of item for now.
#pragma once

#include <string>
#include <vector>

#include "platform/orlith/XWindow.h"

class ORLITH_API XItem {
 public:
  XItem() = default;
  XItem(const XItem&) = delete;
  XItem& operator=(const XItem&) = delete;
  virtual ~XItem() = default;

  virtual int GetWidth(ITTFont* font) = 0;  // with font unless the item has its own
  virtual void Draw(ICanvas* canvas, int x, int y, ITTFont* font, const RECT* clip) = 0;
};

class ORLITH_API XItemText : public XItem {
 public:
  void SetText(const char* text) { m_text = text ? text : ""; }
  const char* GetText() const { return m_text.c_str(); }
  void SetFont(ITTFont* font) { m_pFont = font; }
  ITTFont* GetFont() const { return m_pFont; }
  void SetTextColor(uint16_t c) { m_color = c; }
  uint16_t GetTextColor() const { return m_color; }

  int GetWidth(ITTFont* font) override;
  void Draw(ICanvas* canvas, int x, int y, ITTFont* font, const RECT* clip) override;

 private:
  std::string m_text;
  ITTFont* m_pFont = nullptr;
  uint16_t m_color = 0xFFFF;
};

// A line owns its items.
class ORLITH_API XLine {
 public:
  XLine() = default;
  XLine(const XLine&) = delete;
  XLine& operator=(const XLine&) = delete;
  ~XLine();

  void AddItem(XItem* item) { m_items.push_back(item); }
  int GetItemCount() const { return int(m_items.size()); }
  XItem* GetItem(int i) const;  // null outside the line

 private:
  std::vector<XItem*> m_items;
};

class ORLITH_API XItemContainer {
 public:
  XItemContainer() = default;
  XItemContainer(const XItemContainer&) = delete;
  XItemContainer& operator=(const XItemContainer&) = delete;
  ~XItemContainer() { Clear(); }

  // Takes the item; with newLine it starts a new line, else it joins the last one.
  // The last two values are the callers' layout hints and change nothing here.
  BOOL AddItem(XItem* item, int newLine, int hint1 = 0, int hint2 = 0);
  void Clear();
  int GetLineCount() const { return int(m_lines.size()); }
  XLine* GetLine(int i) const;  // null outside the container

 private:
  std::vector<XLine*> m_lines;
};
