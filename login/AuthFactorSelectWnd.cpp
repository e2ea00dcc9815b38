#include "login/AuthFactorSelectWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "login/AuthQuestionWnd.h"
#include "platform/orlith/XButton.h"

namespace {

// Buttons 8 to 12 in layout order: the factor type each stands for and its window.
struct SFactorButton {
  int type;
  int wndId;
};
constexpr SFactorButton kButtons[CAuthFactorSelectWnd::kFactorButtons] = {
    {1, WND_AUTH_ACCOUNT}, {3, WND_AUTH_MIBAO}, {2, WND_AUTH_MOBILE}, {4, WND_AUTH_TOKEN}, {5, WND_AUTH_IVR}};

// The order they are hidden in.
constexpr int kQuestionWindows[] = {WND_AUTH_MIBAO, WND_AUTH_MOBILE, WND_AUTH_TOKEN, WND_AUTH_IVR, WND_AUTH_ACCOUNT};

}  // namespace

CAuthFactorSelectWnd::CAuthFactorSelectWnd() : m_pInfo(new SAuthVerifyInfo()) {}
CAuthFactorSelectWnd::~CAuthFactorSelectWnd() { delete m_pInfo; }

int CAuthFactorSelectWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (int i = 0; i < kFactorButtons; ++i) m_pFactors[i] = Require<XButton>(CHILD_FIRST_FACTOR + i);
  if (!RequiredFound()) return 0;
  PlaceWindow(this, 271, 145);
  // Only its factor buttons are needed; the close button is connected when there is one.
  if (XButton* close = Optional<XButton>(CHILD_CLOSE))
    close->m_sigClick.connect(this, [this] {
      if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
    });
  for (int i = 0; i < kFactorButtons; ++i) m_pFactors[i]->m_sigClick.connect(this, [this, i] { OnFactor(i); });
  EnableShowEvents();
  return 1;
}

int CAuthFactorSelectWnd::OnEvent(int eventId, int p1, int) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return 1;
  if (eventId == WE_AUTHFACTOR_VERIFYINFO && p1) {
    memcpy(m_pInfo, reinterpret_cast<const void*>(intptr_t(p1)), sizeof *m_pInfo);
    vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
    EnableFactors(0);
    // Every entry counts, whatever the count byte says.
    for (int i = 0; i < kFactorButtons; ++i)
      for (const SAuthFactor& factor : m_pInfo->factors)
        if (factor.type == kButtons[i].type) m_pFactors[i]->SetEnabled(1);
  } else if (eventId == WE_AUTHFACTOR_CLOSE) {
    HideQuestionWindows();
    vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
  } else if (eventId == EVENT_SHOW_NOTICE && p1 != 0) {
    EnableFactors(1);
  }
  return 1;
}

void CAuthFactorSelectWnd::OnFactor(int button) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  HideQuestionWindows();
  if (m_pInfo->count == 0) {
    char text[19];
    snprintf(text, sizeof text, "%s", "密保因子项数目为0.");
    ShowSystemMsg(text, sizeof text);
    return;
  }
  int target = kButtons[button].wndId;
  vaskel->CreateWnd(target);
  vaskel->SendEvent(target, CAuthQuestionWnd::WE_AUTH_VERIFYINFO, int(intptr_t(m_pInfo)), 0);
  vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}

void CAuthFactorSelectWnd::EnableFactors(BOOL enabled) {
  for (XButton* button : m_pFactors) button->SetEnabled(enabled);
}

void CAuthFactorSelectWnd::HideQuestionWindows() {
  if (IVaskel* vaskel = Manager())
    for (int id : kQuestionWindows) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}
