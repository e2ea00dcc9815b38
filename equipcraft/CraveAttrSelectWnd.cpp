#include "equipcraft/CraveAttrSelectWnd.h"

#include <string>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "equipcraft/CraftShared.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kPopupMove = 200;
const char kNoChoice[] = "无法铭刻，请先选择一个铭刻属性";

// The line of an attribute text: up to its first '+'.
std::string LineOf(const char* text) {
  std::string line(text);
  return line.substr(0, line.find('+'));
}

}  // namespace

int CCraveAttrSelectWnd::Create(COrlithHelper* builder, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(builder, parent, res, wndId)) return 0;
  m_pList = Require<XListBox>(CHILD_LIST);
  XChat* desc = Require<XChat>(CHILD_DESC);
  XButton* ok = Require<XButton>(CHILD_OK);
  XButton* cancel = Require<XButton>(CHILD_CANCEL);
  if (!RequiredFound()) return 0;
  ok->m_sigClick.connect(this, [this] { OnOkClick(); });
  cancel->m_sigClick.connect(this, [this] { OnCancelClick(); });
  FillDescriptionChat(desc, this);
  MoveWindow(kPopupMove, kPopupMove);
  EnableShowEvents();
  return 1;
}

int CCraveAttrSelectWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_CRAVEATTRSELECT_100) FillList(u32(p1), u32(p2));
  return 1;
}

void CCraveAttrSelectWnd::FillList(u32 attr0, u32 attr1) {
  m_pList->ResetContent();
  if (!g_pGameHost || !g_pGameHost->GetSkillText()) return;
  // Each text is asked for once.
  if (attr0) {
    const char* text = AttrText(attr0);
    // An attribute 0 without a text ends the list.
    if (!text || !*text) return;
    m_pList->AddString(LineOf(text).c_str());
  }
  if (attr1) {
    const char* text = AttrText(attr1);
    if (text && *text) m_pList->AddString(LineOf(text).c_str());
  }
}

int CCraveAttrSelectWnd::AskingWnd() {
  IVaskel* vaskel = Manager();
  if (vaskel && vaskel->IsWndVisible(WND_PET_EQUIP_CRAVE) && !vaskel->IsWndVisible(WND_EQUIP_CRAVE))
    return WND_PET_EQUIP_CRAVE;
  return WND_EQUIP_CRAVE;
}

void CCraveAttrSelectWnd::OnOkClick() {
  int index = m_pList->GetCurSel();
  if (index < 0) {
    ShowSystemMsg(kNoChoice, int(sizeof kNoChoice));
    return;
  }
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(AskingWnd(), kChosenEvent, index, 0);
  HideSelf();
}

void CCraveAttrSelectWnd::OnCancelClick() {
  const int asker = AskingWnd();
  HideSelf();
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(asker, kReleaseEvent, 0, 0);
}
