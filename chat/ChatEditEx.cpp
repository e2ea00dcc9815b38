#include "chat/ChatEditEx.h"

#include <string>

#include "chat/ChatText.h"
#include "controls/LayoutProps.h"
#include "core/HostPtr.h"

int CChatEditEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  ReadLayout(res);
  m_sigTextChanged.connect(this, &CChatEditEx::OnTextChanged);
  return 1;
}

void CChatEditEx::SetWindowTextA(const char* text) {
  std::string t = text ? text : "";
  // Text without placeholders is followed as an edit, so that a picker's code typed
  // beside a link keeps it; what the edit rules refuse is taken as it stands.
  if (t.find(kLinkMark) == std::string::npos) m_model.Update(t);
  if (m_model.GetVisible() != t) m_model.Reset(t);
  XEdit::SetWindowTextA(m_model.GetVisible().c_str());
}

void CChatEditEx::InsertItemLink(uint32_t idLow, uint32_t idHigh) {
  if (m_model.CountSegments(SChatSegment::KIND_LINK) >= kMaxLinks) {
    IMessageCenter* centre = MessageCenter();
    if (centre) centre->ShowTip("您一次最多能贴3件装备!", 0);
    return;
  }
  std::string text = GetText();
  text += MakeLinkPlaceholder(idLow, idHigh);
  OnTextChanged(text.c_str());
}

void CChatEditEx::OnTextChanged(const char* text) {
  m_model.Update(text ? text : "");
  ShowModel();
}

void CChatEditEx::ShowModel() {
  // Only a change the model did not take as typed moves the caret to the end.
  if (m_model.GetVisible() != GetText()) XEdit::SetWindowTextA(m_model.GetVisible().c_str());
}

void TypeCodeAtCaret(XEdit* edit, const char* code) {
  if (!edit || !code) return;
  std::string text = edit->GetText();
  int caret = edit->GetCaretPos();
  if (InsertChatCode(&text, &caret, code, 1024)) {
    edit->SetWindowTextA(text.c_str());
    edit->SetCaretPos(caret);
    edit->OnChar('c', 0);
    edit->OnChar(VK_BACK, 0);
  }
  FocusInMainWindow(edit);
}

void FocusInMainWindow(XWindow* edit) {
  if (!edit) return;
  XWindow* main = nullptr;
  for (XWindow* w = edit->GetParent(); w; w = w->GetParent())
    if (dynamic_cast<XMainWnd*>(w)) main = w;
  if (main) main->SetActive();
  edit->SetFocus();
}
