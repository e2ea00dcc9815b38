/*
 * Shows a player's passport details and opens web links from them. Create builds and checks the
 * children, OnEvent copies incoming records into the members or the account line, and UpdateInfo
 * redraws everything else from those members. Create calls UpdateInfo once, so the window has
 * texts before the first record arrives.
 */
#include "hud/PassportInfoWnd.h"

#include <cstdio>
#include <cstring>

#include "controls/LinkTextItem.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "hud/HudShared.h"
#include "platform/orlith/XButton.h"

int CPassportInfoWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Makes the link items itself and returns null for any other id, leaving ok untouched.
  auto links = [this, helper](IResObject* sub, int id, bool* ok) -> XWindow* {
    for (int link : kLinks) {
      if (link != id) continue;
      auto* item = new CLinkTextItem();
      *ok = item->Create(helper, this, sub, id) != 0;
      return item;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, links)) return 0;
  m_pAccount = Require<XWindow>(CHILD_ACCOUNT);
  m_pLevel = Require<XWindow>(CHILD_LEVEL);
  m_pMobile = Require<XWindow>(CHILD_MOBILE);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  CLinkTextItem* linkItems[5];
  for (int i = 0; i < 5; ++i) linkItems[i] = Require<CLinkTextItem>(kLinks[i]);
  m_pZeroLevelLink = Require<XWindow>(CHILD_LINK_ZERO_LEVEL);
  m_pLevelButton = Require<XWindow>(CHILD_LEVEL_BUTTON);
  for (int i = 0; i < 3; ++i) m_pService[i] = Require<XWindow>(CHILD_SERVICE_FIRST + i);
  if (!RequiredFound()) return 0;

  close->m_sigClick.connect(this, [this] { OnClose(); });
  for (CLinkTextItem* link : linkItems) {
    link->m_sigLink.connect(this, [this](const char* address) { OnLinkClicked(address); });
    link->SetLinkColor(WPixel(255, 255, 0));
  }
  MoveWindow(500, 150);
  UpdateInfo();
  EnableShowEvents();
  return 1;
}

int CPassportInfoWnd::OnEvent(int eventId, int p1, int) {
  const u8* record = reinterpret_cast<const u8*>(intptr_t(p1));
  // p1 carries the address of a record; zero is ignored before any event is looked at.
  if (!record) return 1;
  if (eventId == WE_PASSPORT_INFO) {
    const u8* part = record + kRecordOffset;
    // Within the part, the fields lie at offsets 0, 4, 8 and 12, and the third is a single byte.
    // memcpy keeps the reads independent of alignment.
    memcpy(&m_flagA, part, 4);
    memcpy(&m_level, part + 4, 4);
    m_mobileState = part[8];
    memcpy(&m_flagB, part + 12, 4);
    UpdateInfo();
  } else if (eventId == WE_PASSPORT_ACCOUNT) {
    // The name is taken within its field, terminated or not.
    const char* name = reinterpret_cast<const char*>(record + kRecordOffset);
    char copy[kMaxAccountName + 1];
    CopyGbkCut(copy, FieldText(name, kMaxAccountName).c_str());
    ShowAccount(copy);
  }
  return 1;
}

void CPassportInfoWnd::ShowAccount(const char* name) {
  // The limit covers the label and the name together, so a long name is cut earlier than
  // kMaxAccountName.
  m_pAccount->SetWindowTextA(CutText(std::string("砾川通行证:") + name, kMaxAccountName).c_str());
}

void CPassportInfoWnd::UpdateInfo() {
  char line[kMaxAccountName + 1];
  if (m_level == 0)
    snprintf(line, sizeof line, "%s", "通行证等级:未知");
  else
    snprintf(line, sizeof line, "通行证等级:%d级", int(m_level));
  m_pLevel->SetWindowTextA(line);

  static const char* const kMobile[] = {"手机密保开通情况:未开放", "手机密保开通情况:已开通", "手机密保开通情况:未开通"};
  // A state of 3 or more has no text and empties the line.
  m_pMobile->SetWindowTextA(m_mobileState < 3 ? kMobile[m_mobileState] : "");

  // At most one of the two is visible: level 0 shows the link, any other level the button, and a
  // set m_flagA hides both.
  m_pZeroLevelLink->SetVisible(!m_flagA && m_level == 0);
  m_pLevelButton->SetVisible(!m_flagA && m_level != 0);
  for (XWindow* service : m_pService) service->SetVisible(m_flagB != 0);
}

void CPassportInfoWnd::OnClose() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}

void CPassportInfoWnd::OnLinkClicked(const char* address) { OpenWebAddress(address); }
