/*
 * Turns a click on a chat line part into an event to the chat window or into text added to a live
 * owner edit.
 */
#include "chat/ChatLinkItems.h"

#include <string>

#include "chat/ChatWnd.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"

void CPrivateChatLinkText::Emit() {
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_CHAT, CChatWnd::EVENT_PRIVATE_CHAT, int(reinterpret_cast<intptr_t>(GetText())), 0);
}

void CEditAppendLinkText::Emit() {
  if (!m_pOwnerEdit || !XWindow::IsLive(m_pOwnerEdit)) return;
  m_pOwnerEdit->SetWindowTextA((std::string(m_pOwnerEdit->GetText()) + GetText()).c_str());
}
