#include "login/LoginNoticeWnd.h"

#include "contract/WindowIds.h"
#include "controls/WebLinkItem.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "login/AccountSecurity.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

int CLoginNoticeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pNoticeChat = Require<XChat>(CHILD_TEXT);
  m_pSecurityButton = Require<XButton>(CHILD_SECURITY);
  m_pCloseButton = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  m_pSecurityButton->m_sigClick.connect(this, [] { StartAccountSecurity(); });
  m_pCloseButton->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_LOGIN_NOTICE, SHOW_MODE_HIDE);
  });
  EnableShowEvents();
  return 1;
}

int CLoginNoticeWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_LOGINNOTICE_1 && p1) ShowNotice(reinterpret_cast<const SLoginNotice*>(intptr_t(p1)));
  return 1;
}

void CLoginNoticeWnd::ShowNotice(const SLoginNotice* notice) {
  const uint16_t yellow = RGB565(255, 255, 0);
  auto* text = new XItemText;
  text->SetText(notice->text);
  auto* link = new CWebLinkItem;
  link->SetText(notice->linkCaption);
  link->SetLink(notice->linkAddress);
  for (XItemText* item : {static_cast<XItemText*>(text), static_cast<XItemText*>(link)}) {
    item->SetTextColor(yellow);
    if (ITTFont* font = m_pNoticeChat->GetFont()) item->SetFont(font);
  }
  m_pNoticeChat->Clear();
  XItemContainer* items = m_pNoticeChat->GetItemContainer();
  if (!items->AddItem(text, 1, 0, 2)) {
    delete text;
    delete link;
    DebugPrintf(HostLogger(), kDebugColour, "XChat::AddText, AddItem return FALSE");
    return;
  }
  if (!items->AddItem(link, 1, 0, 2)) {
    delete link;
    DebugPrintf(HostLogger(), kDebugColour, "XChat::AddText, AddItem return FALSE");
    return;
  }
  m_pSecurityButton->SetVisible(notice->mode == 1);
  m_pCloseButton->SetVisible(notice->mode != 1);
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_LOGIN_NOTICE, SHOW_MODE_SHOW);
}
