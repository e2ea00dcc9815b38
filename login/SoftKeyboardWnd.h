// The soft keyboard (window 202): 47 character keys in two layers and a few function
// keys; every key goes to the login form as its event 19.
#pragma once

#include "core/EventWnd.h"

class CButtonEx;

class CSoftKeyboardWnd : public CEventMainWnd {
 public:
  static constexpr int kKeys = 47;
  // The character keys are made from the "BTNX48" template with these ids, key k as
  // kKeyIdBase + k.
  static constexpr int kKeyIdBase = 100;
  // What a key's tag makes it do.
  enum : int { TAG_CHAR = 0, TAG_BACKSPACE = 1, TAG_SPACE = 2, TAG_LAYER = 3, TAG_HIDE = 4 };

  CSoftKeyboardWnd() = default;
  ~CSoftKeyboardWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 1; }

  int GetLayer() const { return m_layer; }
  CButtonEx* GetKey(int k) const { return k >= 0 && k < kKeys ? m_keys[k] : nullptr; }
  // The label of key k in the layer, one character.
  static const char* KeyLabel(int layer, int k);

 private:
  XWindow* MakeKeys(COrlithHelper* helper, IResObject* templ, bool* ok);
  void OnKey(CButtonEx* key);

  int m_layer = 0;
  CButtonEx* m_keys[kKeys] = {};
};
