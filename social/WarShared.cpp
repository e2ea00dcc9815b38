/*
 * Lends one font, made on first use, to a window's controls and appends coloured text lines to a
 * chat.
 */
#include "social/WarShared.h"

#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"
#include "platform/orlith/XFontCreate.h"

CWarFont::~CWarFont() {
  // The stored pointers are used here, so each control must outlive this object.
  for (XWindow* control : m_controls) control->SetFont(nullptr);
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

ITTFont* CWarFont::Get() {
  if (!m_pFont) m_pFont = XFontCreate::CreateFontA(m_face, m_size, m_bold, 0, 0, 0, 128);
  return m_pFont;
}

bool CWarFont::Give(XWindow* control) {
  if (!control || !Get()) return false;
  control->SetFont(m_pFont);
  m_controls.push_back(control);
  return true;
}

bool AddChatLine(XChat* chat, const char* text, ITTFont* font, u16 colour, int hint1, int hint2) {
  if (!chat) return false;
  auto* item = new XItemText(text, font, colour);
  if (chat->GetItemContainer()->AddItem(item, 1, hint1, hint2)) return true;
  // A refused item is still owned here.
  delete item;
  return false;
}
