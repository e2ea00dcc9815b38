#include "login/SoftKeyboardWnd.h"

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "login/LoginWnd.h"

namespace {

// Keys 0 to 20 are the punctuation row and the digits, 21 to 46 the letters.
const char kLower[] = "`1234567890-=\\[];',./abcdefghijklmnopqrstuvwxyz";
const char kUpper[] = "~!@#$%^&*()_+|{}:\"<>?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(sizeof kLower == CSoftKeyboardWnd::kKeys + 1 && sizeof kUpper == CSoftKeyboardWnd::kKeys + 1);

// One label a key and layer, each with its zero, for the texts sent to the form.
struct SLabels {
  char text[2][CSoftKeyboardWnd::kKeys][2];
  SLabels() {
    for (int k = 0; k < CSoftKeyboardWnd::kKeys; ++k) {
      text[0][k][0] = kLower[k];
      text[1][k][0] = kUpper[k];
      text[0][k][1] = text[1][k][1] = 0;
    }
  }
};
const SLabels g_labels;

constexpr int kKeysPerRow = 12;
constexpr int kKeyPitch = 19;
constexpr int kKeyMargin = 3;

}  // namespace

const char* CSoftKeyboardWnd::KeyLabel(int layer, int k) {
  return k >= 0 && k < kKeys ? g_labels.text[layer ? 1 : 0][k] : "";
}

CSoftKeyboardWnd::~CSoftKeyboardWnd() { m_registrations.DisableShowEvent(WND_SOFT_KEYBOARD); }

int CSoftKeyboardWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res) return 0;
  auto own = [this, helper](IResObject* sub, int, bool* ok) -> XWindow* {
    return IsLayoutType(sub, "BTNX48") ? MakeKeys(helper, sub, ok) : nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    auto* button = dynamic_cast<CButtonEx*>(GetChild(i));
    bool isKey = false;
    for (CButtonEx* key : m_keys) isKey = isKey || key == button;
    if (button && !isKey) button->m_sigClick.connect(this, [this, button] { OnKey(button); });
  }
  PlaceWindow(this, 520, 230);
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

XWindow* CSoftKeyboardWnd::MakeKeys(COrlithHelper* helper, IResObject* templ, bool* ok) {
  RECT frame;
  GetWindowRect(&frame);
  for (int k = 0; k < kKeys; ++k) {
    auto* key = new CButtonEx();
    AttachControl(helper, key, this, templ, kKeyIdBase + k);
    key->SetWindowTextA(KeyLabel(m_layer, k));
    RECT r;
    key->GetWindowRect(&r);
    const int64_t x = int64_t(frame.left) + (k % kKeysPerRow) * kKeyPitch + kKeyMargin;
    const int64_t y = int64_t(frame.top) + (k / kKeysPerRow) * kKeyPitch + kKeyMargin;
    key->SetWindowPos(RectAtClamped(x, y, int64_t(r.right) - r.left, int64_t(r.bottom) - r.top));
    key->m_nTag1 = TAG_CHAR;
    key->m_sigClick.connect(this, [this, key] { OnKey(key); });
    m_keys[k] = key;
  }
  *ok = true;
  return m_keys[0];
}

void CSoftKeyboardWnd::OnKey(CButtonEx* key) {
  const char* text = nullptr;
  switch (key->m_nTag1) {
    case TAG_CHAR:
      for (int k = 0; k < kKeys; ++k)
        if (m_keys[k] == key) text = KeyLabel(m_layer, k);
      if (!text) text = key->GetText();
      break;
    case TAG_BACKSPACE:
      text = "backspace";
      break;
    case TAG_SPACE:
      text = " ";
      break;
    case TAG_LAYER:
      m_layer = !m_layer;
      // A layout without the key template made none of the keys.
      for (int k = 0; k < kKeys; ++k)
        if (m_keys[k]) m_keys[k]->SetWindowTextA(KeyLabel(m_layer, k));
      return;
    case TAG_HIDE:
      text = "hide";
      break;
    default:
      return;
  }
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_LOGIN, CLoginWnd::WE_LOGIN_SOFTKEY, int(reinterpret_cast<intptr_t>(text)), m_layer);
}
