// What the host hands out as IGameHost::m_pVaskel: the module's own manager, seen
// through a pass-through that records the message and input boxes the module's
// windows open ("msgbox TEXT") and the events sent to its windows ("event ID:EVENT P1
// P2"), which no other service of the host would see.
#pragma once

#include <functional>

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CRecordingVaskel final : public IVaskel {
 public:
  explicit CRecordingVaskel(CTrace* trace) : m_pTrace(trace) {}
  void SetTarget(IVaskel* target) { m_pTarget = target; }
  IVaskel* GetTarget() const { return m_pTarget; }

  XWindow* CreateWnd(int wndId) override {
    if (m_onNamed) m_onNamed(wndId);
    return m_pTarget->CreateWnd(wndId);
  }
  int DestroyWnd(int wndId) override {
    if (m_onNamed) m_onNamed(wndId);
    return m_pTarget->DestroyWnd(wndId);
  }
  u32 OnMessage(u32 msg, u32 wParam, long lParam) override { return m_pTarget->OnMessage(msg, wParam, lParam); }
  int SendEvent(int wndId, int eventId, int p1, int p2) override;
  int ShowWnd(int wndId, int mode) override {
    if (m_onNamed) m_onNamed(wndId);
    if (m_onShowWnd) m_onShowWnd(wndId, mode);
    return m_pTarget->ShowWnd(wndId, mode);
  }
  int IsWndVisible(int wndId) override {
    if (m_onNamed) m_onNamed(wndId);
    return m_pTarget->IsWndVisible(wndId);
  }
  ICursorOperation* GetCursorState() override { return m_pTarget->GetCursorState(); }
  void SetCursorImage(IBitmap* image, ICursorOperation* op) override { m_pTarget->SetCursorImage(image, op); }
  int GetCursorKind() override { return m_pTarget->GetCursorKind(); }
  void ResetCursor() override { m_pTarget->ResetCursor(); }
  int AddListener(int wndId, int eventId, IWndListener* l) override {
    return m_pTarget->AddListener(wndId, eventId, l);
  }
  int RemoveListener(int wndId, int eventId, IWndListener* l) override {
    return m_pTarget->RemoveListener(wndId, eventId, l);
  }
  void FireEvent(int wndId, int eventId, int p1, int p2) override { m_pTarget->FireEvent(wndId, eventId, p1, p2); }
  // Ends the module once, whoever asks; the pass-through is then empty. While the
  // module shuts down its windows still call it through here.
  void Release() override {
    if (!m_pTarget || m_bReleasing) return;
    m_bReleasing = true;
    m_pTarget->Release();
    m_pTarget = nullptr;
    m_bReleasing = false;
  }
  // Records "showevent on|off ID".
  void EnableShowEvent(int wndId) override {
    m_pTrace->Add("showevent", "on " + std::to_string(wndId));
    m_pTarget->EnableShowEvent(wndId);
  }
  void DisableShowEvent(int wndId) override {
    m_pTrace->Add("showevent", "off " + std::to_string(wndId));
    m_pTarget->DisableShowEvent(wndId);
  }
  void MessageBox(const char* text, int button1, int button2, int button3, IMsgBoxCallback* callback,
                  const RECT* anchor, int param, int checked, int tag, const char* checkText) override;
  void InputBox(const char* prompt, IMsgBoxCallback* callback, int maxLen, int digitsOnly, int allowEmpty,
                int password, int tag) override;
  int CloseTopWnd() override { return m_pTarget->CloseTopWnd(); }
  CPlayerLeadBubbleWnd* ShowGuideBubble(XWindow* parent, const POINT* offset, const char* text, int side,
                                        bool force) override {
    return m_pTarget->ShowGuideBubble(parent, offset, text, side, force);
  }
  int GetTipTexts(int typeId, IGameObject* item, char* text1, char* text2) override {
    return m_pTarget->GetTipTexts(typeId, item, text1, text2);
  }
  const char* GetItemDescText(IGameObject* item) override { return m_pTarget->GetItemDescText(item); }
  int GetHelperSetting(int key) override { return m_pTarget->GetHelperSetting(key); }
  void SetHelperSetting(int key, int value, bool keepOnServer) override {
    m_pTarget->SetHelperSetting(key, value, keepOnServer);
  }

  // Told of every show or hide the module asks for, before it happens (tests of an order
  // that the trace, which notes visibility as each step ends, cannot show).
  std::function<void(int wndId, int mode)> m_onShowWnd;
  // Told of every window the module makes, destroys, shows, sends to or asks about by
  // id (the life-cycle test walks each window with those it names).
  std::function<void(int wndId)> m_onNamed;

 private:
  CTrace* m_pTrace;
  IVaskel* m_pTarget = nullptr;
  bool m_bReleasing = false;
};
