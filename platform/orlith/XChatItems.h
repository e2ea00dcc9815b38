// The contents of a chat view: lines of items (texts, links, pictures).
#pragma once

#include <string>
#include <vector>

#include "platform/orlith/Signal.h"
#include "platform/orlith/XWindow.h"

class ORLITH_API XItem {
 public:
  XItem() = default;
  XItem(const XItem&) = delete;
  XItem& operator=(const XItem&) = delete;
  virtual ~XItem() = default;

  virtual int GetWidth(ITTFont* font) = 0;  // with font unless the item has its own
  virtual void Draw(ICanvas* canvas, int x, int y, ITTFont* font, const RECT* clip) = 0;
  // Where a line may break inside the item: the bytes from start that fit in width,
  // whole characters; 0 when none fits or the item does not break.
  virtual int FitBytes(ITTFont*, int, int) { return 0; }
  // The length of the character at start (1 or 2 bytes).
  virtual int CharBytes(int) const { return 1; }
  virtual int GetLength() const { return 0; }
  // A part of a text item, for a wrapped line; null for items that do not break.
  virtual XItem* Split(int, int) { return nullptr; }
  // The user clicked the item: it reports itself.
  virtual void Emit() { m_sigClick.emit(this); }
  virtual void OnHover(BOOL) {}
  // A mouse button was released over the item; 0 when the item took the release.
  virtual int OnMouseUp() { return 1; }
  virtual std::string GetShownText() const { return ""; }

  Signal1<XItem*> m_sigClick;
};

class ORLITH_API XItemText : public XItem {
 public:
  XItemText() = default;
  XItemText(const char* text, ITTFont* font, uint16_t colour) : m_pFont(font), m_color(colour) { SetText(text); }
  void SetText(const char* text) { m_text = text ? text : ""; }
  const char* GetText() const { return m_text.c_str(); }
  void SetFont(ITTFont* font) { m_pFont = font; }
  ITTFont* GetFont() const { return m_pFont; }
  void SetTextColor(uint16_t c) { m_color = c; }
  uint16_t GetTextColor() const { return m_color; }

  int GetWidth(ITTFont* font) override;
  void Draw(ICanvas* canvas, int x, int y, ITTFont* font, const RECT* clip) override;
  int FitBytes(ITTFont* font, int start, int width) override;
  int CharBytes(int start) const override;
  int GetLength() const override { return int(m_text.size()); }
  XItem* Split(int start, int length) override;
  std::string GetShownText() const override { return m_text; }

 protected:
  // The colour the text is drawn in now.
  virtual uint16_t DrawColor() const { return m_color; }

  std::string m_text;
  ITTFont* m_pFont = nullptr;
  uint16_t m_color = 0xFFFF;
};

// A link in a chat: drawn in its not-visited, rollover or visited colour; a click marks
// it visited and reports its address.
class ORLITH_API XItemLinkText : public XItemText {
 public:
  XItemLinkText();
  XItemLinkText(const char* text, ITTFont* font, uint16_t notVisited, uint16_t rollOver, uint16_t visited);
  void SetNotVisitedColor(uint16_t c) { m_notVisited = c; }
  void SetRollOverColor(uint16_t c) { m_rollOver = c; }
  void SetVisitedColor(uint16_t c) { m_visited = c; }
  void SetURL(const char* url) { m_url = url ? url : ""; }
  const char* GetURL() const { return m_url.c_str(); }
  BOOL IsVisited() const { return m_bVisited; }
  BOOL IsHovered() const { return (m_pWhole ? m_pWhole : this)->m_bHover; }

  XItem* Split(int start, int length) override;
  void Emit() override;
  void OnHover(BOOL on) override { (m_pWhole ? m_pWhole : this)->m_bHover = on; }
  // A wrapped part hands the release to the link it belongs to.
  int OnMouseUp() override { return m_pWhole ? m_pWhole->OnMouseUp() : XItemText::OnMouseUp(); }

  Signal1<const char*> m_sigLink;  // the address, after the click signal

 protected:
  uint16_t DrawColor() const override;

  uint16_t m_notVisited, m_rollOver, m_visited;
  BOOL m_bVisited = FALSE;
  BOOL m_bHover = FALSE;
  std::string m_url;
  XItemLinkText* m_pWhole = nullptr;  // the link a wrapped part belongs to
};

// A picture in a chat: one frame of an image holding frameCount frames side by side,
// changing every delay ms of the clock.
class ORLITH_API XItemImage : public XItem {
 public:
  XItemImage() = default;
  explicit XItemImage(IBitmap* image) : m_pImage(image) {}
  ~XItemImage() override;
  // Takes over the caller's image reference.
  void SetImage(IBitmap* image);
  IBitmap* GetImage() const { return m_pImage; }
  void SetFrameCount(int n) { m_frames = n < 1 ? 1 : n; }
  int GetFrameCount() const { return m_frames; }
  void SetDelay(int ms) { m_delay = ms < 0 ? 0 : ms; }
  int GetDelay() const { return m_delay; }
  int GetFrame() const;  // the frame shown now

  int GetWidth(ITTFont* font) override;
  void Draw(ICanvas* canvas, int x, int y, ITTFont* font, const RECT* clip) override;

 private:
  IBitmap* m_pImage = nullptr;
  int m_frames = 1;
  int m_delay = 0;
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
  virtual ~XItemContainer() { Clear(); }

  // Takes the item: with newLine it starts a new line, else it joins the last one.
  // Refused (FALSE) when it is null or would start a line past the capacity; a refused
  // item stays the caller's. The last two values are the callers' layout hints.
  BOOL AddItem(XItem* item, int newLine, int hint1 = 0, int hint2 = 0);
  void Clear();
  int GetLineCount() const { return int(m_lines.size()); }
  XLine* GetLine(int i) const;  // null outside the container
  // Lines it holds at most; 0 for no limit.
  void SetCapacity(int lines) { m_capacity = lines < 0 ? 0 : lines; }
  int GetCapacity() const { return m_capacity; }
  // The box its lines are drawn in, in desktop coordinates; a view's container follows
  // its view until it is placed.
  virtual void GetWindowRect(RECT* rect) { if (rect) *rect = m_rect; }
  virtual void SetWindowPos(const RECT& rect) { m_rect = rect; }

 protected:
  virtual void OnChanged() {}

 private:
  std::vector<XLine*> m_lines;
  int m_capacity = 0;
  RECT m_rect{};
};
