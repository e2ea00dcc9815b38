#include "controls/EncryptEdit.h"
#include "controls/LayoutProps.h"

#include <vector>

// A byte below 0x80 is stored as one byte, 0x80 | (c ^ key). A byte with the high
// bit set would lose it that way, so it is stored as two: the stored form of 0
// (which is never typed nor part of a text), then the stored form of its low 7
// bits. Bytes without the high bit are line breaks the edit inserted itself.

CEncryptEdit::CEncryptEdit() { ResetKey(); }

int CEncryptEdit::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!res) return 0;
  AttachControl(helper, this, parent, res, id);
  ReadProperties(res);
  return 1;
}

BOOL CEncryptEdit::ReadProperties(IResObject* res) {
  if (!res) return FALSE;
  int n = res->GetPropertyValueCount("paramlist");
  if (n >= 40) {
    std::vector<int32_t> values(static_cast<size_t>(n));
    int got = res->GetPropertyIntArray("paramlist", values.data(), n);
    if (!InitParamList(values.data(), got)) return FALSE;
  }
  ReadLayout(res);
  return TRUE;
}

void CEncryptEdit::ResetKey() { m_key = int(GetTickCount() & 0x7F); }

void CEncryptEdit::Encode(char c, std::string& out) const {
  uint8_t b = uint8_t(c);
  if (b & 0x80) out += char(Escape());
  out += char(0x80 | ((b & 0x7F) ^ m_key));
}

void CEncryptEdit::SetWindowTextA(const char* text) {
  std::string stored;
  for (int i = 0; text && text[i] && i < 1023; ++i) Encode(text[i], stored);
  XEdit::SetWindowTextA(stored.c_str());
}

void CEncryptEdit::GetPlainText(char* out, int size) {
  if (!out || size < 1) return;
  int n = 0;
  for (size_t i = 0; i < m_text.size() && n < size - 1; ++i) {
    uint8_t b = uint8_t(m_text[i]);
    if (!(b & 0x80)) {
      out[n++] = char(b);
    } else if (b == Escape() && i + 1 < m_text.size()) {
      out[n++] = char(0x80 | ((uint8_t(m_text[++i]) ^ m_key) & 0x7F));
    } else {
      out[n++] = char((b ^ m_key) & 0x7F);
    }
  }
  out[n] = 0;
}

void CEncryptEdit::OnOtherChar(char c) {
  std::string stored;
  Encode(c, stored);
  if (int(m_text.size() + stored.size()) > GetMaxLen()) return;
  if (HasSelection()) DeleteSelectedText();
  m_text = stringUpToCaret() + stored + stringFromCaret();
  SetCaretPos(GetCaretPos() + int(stored.size()));
  CalcCaretPos();
  m_sigTextChanged.emit(m_text.c_str());
  CalcValidSize();
  AdjustHScroll();
  AdjustVScroll();
  InvalidRect(nullptr);
}

int CEncryptEdit::GetCharBytes(int pos) {
  int n = int(m_text.size());
  if (pos < 0 || pos >= n) return 0;
  const char* t = m_text.c_str() + pos;  // t[1] is the terminator at the end
  bool lineBreak = (t[0] == '\r' && t[1] == '\n') || (t[0] == '\n' && pos > 0 && t[-1] == '\r');
  bool escaped = uint8_t(t[0]) == Escape() && pos + 1 < n;
  return lineBreak || escaped ? 2 : 1;
}
