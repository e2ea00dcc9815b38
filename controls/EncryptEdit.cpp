#include "controls/EncryptEdit.h"
#include "controls/LayoutProps.h"

#include <vector>

// One stored byte per typed byte: 0x80 | (c ^ key), read back as (b ^ key) & 0x7F.
// The key has seven bits, so a typed byte with the high bit set comes back without
// it; passwords are 7-bit text, and a stored byte is always one character.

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

char CEncryptEdit::Encode(char c) const { return char((0x80 | uint8_t(c)) ^ m_key); }

char CEncryptEdit::Decode(char b) const { return char((uint8_t(b) ^ m_key) & 0x7F); }

void CEncryptEdit::SetWindowTextA(const char* text) {
  std::string stored;
  for (int i = 0; text && text[i] && i < 1023; ++i) stored += Encode(text[i]);
  XEdit::SetWindowTextA(stored.c_str());
}

void CEncryptEdit::GetPlainText(char* out, int size) {
  if (!out || size < 1) return;
  const size_t n = std::min(m_text.size(), size_t(size));
  for (size_t i = 0; i < n; ++i) out[i] = Decode(m_text[i]);
  if (n < size_t(size)) out[n] = 0;
}

void CEncryptEdit::OnOtherChar(char c) {
  c = Encode(c);
  if (int(m_text.size()) >= GetMaxLen()) return;
  if (HasSelection()) DeleteSelectedText();
  m_text = stringUpToCaret() + c + stringFromCaret();
  SetCaretPos(GetCaretPos() + 1);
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
  return lineBreak ? 2 : 1;
}
