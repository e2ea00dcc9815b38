/*
 * Loads a feature's record and turns the player's tick into that feature's script call. OnEvent
 * looks the record up in the table that Create loaded and keeps its item, script and needed count;
 * OnConfirm reads them together with the check box. m_nItemId links the two: while it is -1 the
 * confirm button only reports an error.
 */
#include "activities/HolyWaterWnd.h"

#include "activities/BoardTaskTables.h"
#include "controls/ChatText.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr size_t kCallBytes = 127;

void PostMessage128(const std::string& text) {
  char msg[128];
  // The text goes in as an argument, so a percent sign in an item name is not read as a format;
  // 127 bytes leave room for the terminator.
  snprintf(msg, sizeof msg, "%s", GbkPrefix(text, sizeof msg - 1).c_str());
  ShowSystemMsg(msg, sizeof msg);
}

}  // namespace

int CHolyWaterWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_chatText = ReadChatStaticText(res);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pChat = Require<XChat>(CHILD_CHAT);
  XButton* confirm = Require<XButton>(CHILD_CONFIRM);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pCheck = Require<XCheckBox>(CHILD_CHECK);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  CHolyWaterTable::GetInstance()->Load();
  m_pChat->Clear();
  AddChatText(m_pChat, m_chatText.c_str(), GetFont(), WPixel(255, 245, 200), true,
              "CHolyWaterWnd::__SetChatDesc add xchat err!");
  EnableShowEvents();
  return 1;
}

int CHolyWaterWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != EVENT_OPEN) return 1;
  // Cleared first, so an unknown TaskUrlID cannot leave the previous feature's item and script for
  // OnConfirm.
  m_nItemId = -1;
  m_script.clear();
  if (const HolyWaterRecord* rec = CHolyWaterTable::GetInstance()->Find(p2)) {
    m_nItemId = rec->GoodID;
    m_script = rec->Url;
    m_nNeeded = rec->NeedGoodNum;
  }
  m_nTaskUrlId = p2;
  m_nValue = p1;
  return 1;
}

void CHolyWaterWnd::OnConfirm() {
  if (m_nItemId == -1) {
    PostMessage128("对不起，物品有误，请重新请求");
    return;
  }
  const int have = GetItemCount(m_nItemId);
  const int use = m_pCheck->GetState() ? 1 : 0;
  // An unticked box skips the count and sends 0. A refusal leaves the window open for another
  // choice.
  if (use && have < m_nNeeded) {
    const char* name = GetItemName(m_nItemId);
    PostMessage128(StrFormat("对不起，您身上[%s]数量不足", name ? name : ""));
    return;
  }
  // With script S, the box ticked and value 7, feature 2 sends S?1=1&2=7 and another feature
  // S?1=1.
  std::string call = m_nTaskUrlId == kTwoArgumentFeature ? StrFormat("%s?1=%d&2=%d", m_script.c_str(), use, m_nValue)
                                                         : StrFormat("%s?1=%d", m_script.c_str(), use);
  CallServerScript(GbkPrefix(call, kCallBytes).c_str());
  HideSelf();
}
