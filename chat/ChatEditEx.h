// The chat line's edit: item links shown as "[name]" and sent as placeholders, each
// link one unit that stays a link only while its bracketed name is left whole.
// Layout type "ChatEditEx".
#pragma once

#include <cstdint>

#include "chat/ChatLinkText.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XEdit.h"

class CChatEditEx : public XEdit {
 public:
  static constexpr int kMaxLinks = 3;

  CChatEditEx() = default;
  ~CChatEditEx() override = default;

  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  // Text the program sets: placeholders in it become links again (a recalled line keeps
  // its links), and the model forgets what was there before (a sent line stays gone).
  void SetWindowTextA(const char* text) override;

  const char* GetEncodedText() const { return m_model.GetEncoded().c_str(); }
  const CChatLinkText& GetModel() const { return m_model; }
  void InsertItemLink(uint32_t idLow, uint32_t idHigh);
  void OnTextChanged(const char* text);

 private:
  void ShowModel();

  CChatLinkText m_model;
};

// What the emoticon and colour pickers do with a picked code: insert it at the edit's
// caret (only when text and code fit 1024 bytes), caret behind it; a "c" and a
// backspace make the edit report the change; then its main window is activated and
// the edit focused.
void TypeCodeAtCaret(XEdit* edit, const char* code);
// Activates the edit's top window and gives the edit the focus.
void FocusInMainWindow(XWindow* edit);
