// An edit for secrets: every typed character is kept scrambled with a key drawn per
// control at run time; the owner reads the plain text only when it needs it.
// Layout type "EncryptEdit".
#pragma once

#include <algorithm>
#include <string>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XEdit.h"

class CEncryptEdit : public XEdit {
 public:
  CEncryptEdit();
  ~CEncryptEdit() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  // "paramlist" (40 ints, when present), then "multiline", "autowrap", "password",
  // "readonly", "digitonly" (0), "maxlen" (1024), "margin" (2), "passwordchar" (42).
  virtual BOOL ReadProperties(IResObject* res);

  // Draws a new key; text kept under the old one is not re-encoded.
  void ResetKey();
  void SetWindowTextA(const char* text) override;
  // The plain text into out: at most size bytes, terminated only when shorter.
  void GetPlainText(char* out, int size);
  void OnOtherChar(char c) override;
  int GetCharBytes(int pos) override;

 private:
  char Encode(char c) const;
  char Decode(char b) const;

  int m_key = 0;  // 7 bits
};
