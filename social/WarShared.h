// What the war windows share: a font of their own given to their controls and the texts
// they add to a chat.
#pragma once

#include <string>
#include <vector>

#include "contract/GameHost.h"

class XChat;
class XWindow;

// A font the window asks for once and hands to its controls; given back when the
// window goes, after the controls were told to drop it.
class CWarFont {
 public:
  CWarFont(const char* face, int size, int bold) : m_face(face), m_size(size), m_bold(bold) {}
  CWarFont(const CWarFont&) = delete;
  CWarFont& operator=(const CWarFont&) = delete;
  ~CWarFont();

  // The font, made on the first call; null when it cannot be made.
  ITTFont* Get();
  // Sets the font on the control; false without a font.
  bool Give(XWindow* control);

 private:
  const char* m_face;
  int m_size;
  int m_bold;
  ITTFont* m_pFont = nullptr;
  std::vector<XWindow*> m_controls;
};

// One text line appended to the chat's items with the hints (1, hint1, hint2); false,
// and nothing kept, when the chat refuses it.
bool AddChatLine(XChat* chat, const char* text, ITTFont* font, u16 colour, int hint1, int hint2);
