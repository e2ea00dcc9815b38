// A hyperlink text: drawn in its not-visited, visited or rollover colour; a click
// marks it visited and reports its address.
#pragma once

#include <string>

#include "platform/orlith/XButton.h"

class ORLITH_API XLinkText : public XButton {
 public:
  XLinkText();

  // "url" (text), "notvisitedcolor", "visitedcolor", "rollovercolor" (colours).
  void ReadLayout(IResObject* res);

  void SetNotVisitedColor(uint16_t c);
  void SetVisitedColor(uint16_t c);
  void SetRollOverColor(uint16_t c) { m_rollOverColor = c; }
  // The colour the text is drawn with until the mouse next enters or leaves it.
  void SetCurrentColor(uint16_t c) { m_curColor = c; }
  uint16_t GetNotVisitedColor() const { return m_notVisitedColor; }
  uint16_t GetVisitedColor() const { return m_visitedColor; }
  uint16_t GetRollOverColor() const { return m_rollOverColor; }
  uint16_t GetCurrentColor() const { return m_curColor; }
  void SetURL(const char* url) { m_url = url ? url : ""; }
  const char* GetURL() const { return m_url.c_str(); }
  BOOL IsVisited() const { return m_bVisited; }

  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  Signal1<const char*> m_sigLink;  // the address

 protected:
  void OnClicked() override;
  uint16_t RestColor() const { return m_bVisited ? m_visitedColor : m_notVisitedColor; }

  // In this order: not visited, visited, rollover.
  uint16_t m_notVisitedColor;
  uint16_t m_visitedColor;
  uint16_t m_rollOverColor;
  uint16_t m_curColor;  // the colour the text is drawn with now
  BOOL m_bVisited = FALSE;
  std::string m_url;
};
