// A text edit: one line or several, a caret, an optional password look, read-only
// and digits-only modes and a maximum length in bytes. GBK characters are typed as
// two WM_CHAR bytes and kept whole: the caret and the backspace never split one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/orlith/Signal.h"
#include "platform/orlith/XWindow.h"

class ORLITH_API XEdit : public XWindow {
 public:
  XEdit();

  // "multiline", "autowrap", "password", "readonly", "digitonly", "maxlen", "margin",
  // "passwordchar" (ints).
  void ReadLayout(IResObject* res);

  void SetMultiLine(BOOL on) { m_bMultiLine = on; }
  void SetAutoWrap(BOOL on) { m_bAutoWrap = on; }
  void SetPassword(BOOL on) { m_bPassword = on; }
  void SetReadOnly(BOOL on) { m_bReadOnly = on; }
  void SetDigitOnly(BOOL on) { m_bDigitOnly = on; }
  void SetMaxLen(int bytes) { m_maxLen = bytes < 0 ? 0 : bytes; }
  void SetMargin(int margin) { m_margin = margin; }
  void SetPasswordChar(char c) { m_passwordChar = c; }
  BOOL IsMultiLine() const { return m_bMultiLine; }
  BOOL IsPassword() const { return m_bPassword; }
  BOOL IsReadOnly() const { return m_bReadOnly; }
  BOOL IsDigitOnly() const { return m_bDigitOnly; }
  int GetMaxLen() const { return m_maxLen; }
  int GetMargin() const { return m_margin; }
  char GetPasswordChar() const { return m_passwordChar; }
  // The layout's "paramlist": at least 40 integers of the framed background.
  BOOL InitParamList(const int32_t* values, int count);

  // Replaces the text; the caret goes to its end. Reports nothing.
  void SetWindowTextA(const char* text) override;

  // Deletes the character before the caret (or the selection) unless read-only.
  void doBackSpace();
  // Deletes the selected bytes and puts the caret there; FALSE without a selection.
  // Reports nothing: the caller does, once its own change is done.
  BOOL DeleteSelectedText();
  std::string stringUpToCaret() const { return m_text.substr(0, size_t(m_caret)); }
  std::string stringFromCaret() const { return m_text.substr(size_t(m_caret)); }
  void SetCaretPos(int pos);  // a byte position, kept inside the text
  int GetCaretPos() const { return m_caret; }
  void SetSel(int start, int end);  // bytes [start, end)
  BOOL HasSelection() const { return m_selStart != m_selEnd; }

  // Layout of the shown text: caret place, text extent and scrolling, in pixels.
  void CalcCaretPos();
  void CalcValidSize();
  void AdjustHScroll();
  void AdjustVScroll();

  BOOL OnChar(uint32_t ch, uint32_t flags) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  // Inserts one typed byte at the caret (a GBK character's two bytes together).
  virtual void OnOtherChar(char c);
  // Bytes of the character that starts at pos: 2 for a GBK character or "\r\n",
  // 1 otherwise, 0 outside the text.
  virtual int GetCharBytes(int pos);

  Signal1<const char*> m_sigTextChanged;  // the new text, after each change by typing

 protected:
  // Inserts bytes at the caret in place of the selection; FALSE when they do not fit.
  BOOL InsertText(const char* bytes, int n);
  int PrevCharStart(int pos);
  int CharStartAt(int pos);  // the first byte of the character holding pos
  // Recomputes caret and scrolling, then reports the new text.
  void TextEdited();
  std::string ShownText() const;  // password characters in place of the text
  // The shown text's lines as (start, length), wrapped to the width when asked.
  std::vector<std::pair<int, int>> Lines();
  RECT TextArea() const;

  BOOL m_bMultiLine = FALSE;
  BOOL m_bAutoWrap = FALSE;
  BOOL m_bPassword = FALSE;
  BOOL m_bReadOnly = FALSE;
  BOOL m_bDigitOnly = FALSE;
  int m_maxLen = 1024;
  int m_margin = 2;
  char m_passwordChar = '*';
  int m_caret = 0;
  int m_selStart = 0;
  int m_selEnd = 0;
  int m_pendingLead = 0;  // the first byte of a GBK character waiting for its second
  int m_caretX = 0;       // caret place from the text's origin
  int m_caretY = 0;
  int m_validWidth = 0;
  int m_validHeight = 0;
  int m_scrollX = 0;
  int m_firstLine = 0;
  std::vector<int32_t> m_paramList;
};
