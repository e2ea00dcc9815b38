/*
 * Connects the skill list, the description and the upgrade button to script calls and server
 * records. Showing the window asks for fresh data; records arrive through OnEvent, which fills the
 * figures in OnValues and the skill levels in OnLevels. A click in the list reaches OnSelect,
 * whose skill id in m_selectedSkill is what Upgrade sends and what OnLevels renews the description
 * for.
 */
#include "social/ClanSkillWnd.h"

#include <strings.h>

#include "contract/WindowIds.h"
#include "controls/ControlHandler.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"
#include "social/ClanBuildingWnd.h"
#include "social/ClanSkillListBox.h"

namespace {

void Call(const char* text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(text);
}

void Tip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

}  // namespace

int CClanSkillWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  CClanSkillListBox* list = nullptr;
  auto makeList = [&](IResObject* sub, int id, bool* ok) -> XWindow* {
    const char* type = sub ? sub->GetType() : nullptr;
    // Null for other types, so that only the skill list is made here; ok carries whether its
    // creation worked.
    if (!type || strcasecmp(type, "clanskilllistbox") != 0) return nullptr;
    list = new CClanSkillListBox();
    *ok = list->Create(helper, this, sub, id) != 0;
    return list;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, makeList)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pDesc = Require<XChat>(CHILD_DESC);
  for (int i = 0; i < kValues; ++i) m_pValues[i] = Require<XWindow>(CHILD_FIRST_VALUE + i);
  auto* closeAll = Require<XButton>(CHILD_CLOSE_ALL);
  m_pUpgrade = Require<XButton>(CHILD_UPGRADE);
  auto* back = Require<XButton>(CHILD_BACK);
  auto* raise = Require<XButton>(CHILD_RAISE);
  // The list comes from makeList and not from Require, so a layout without one is caught by its
  // own check.
  if (!RequiredFound() || !list) return 0;
  m_pList = list;
  m_pList->SetOnSelect(MakeHandler([this](XWindow*, u32, u32 desc, void* skill) {
    OnSelect(int(intptr_t(skill)), reinterpret_cast<const char*>(uintptr_t(desc)));
  }));
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  closeAll->m_sigClick.connect(this, [this] {
    HideSelf();
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CLAN_HOMESTEAD, SHOW_MODE_HIDE);
  });
  back->m_sigClick.connect(this, [this] {
    HideSelf();
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CLAN_HOMESTEAD, SHOW_MODE_SHOW);
  });
  raise->m_sigClick.connect(this, [] {
    Call("PELQUS_SZjianshe_TSgj");
    Call("OnRequestClanSkillData");
  });
  m_pUpgrade->m_sigClick.connect(this, [this] { Upgrade(); });
  SetVisible(FALSE);
  EnableShowEvents();
  return 1;
}

int CClanSkillWnd::OnEvent(int eventId, int p1, int) {
  const auto* record = reinterpret_cast<const u8*>(intptr_t(p1));
  if (eventId == WE_CLAN_VALUES && record) {
    OnValues(record);
  } else if (eventId == WE_SKILL_LEVELS && record) {
    OnLevels(record);
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    // A newly shown window starts without a description, and with Upgrade off until OnSelect
    // enables it.
    m_pUpgrade->SetEnabled(FALSE);
    m_pDesc->Clear();
    Call("OnRequestClanSkillData");
  }
  return 1;
}

void CClanSkillWnd::OnValues(const u8* record) {
  // The two texts and the six numbers, at their places in the record.
  m_pValues[0]->SetWindowTextA(GbkPrefix(FieldText(record + 4, 33), 63).c_str());
  // The first text field takes bytes 4 to 36, so the numbers start at the unaligned offset 37; the
  // second text takes 57 to 89 and the last number follows at 90.
  const size_t numbers[5] = {37, 41, 45, 49, 53};
  for (int i = 0; i < 5; ++i)
    m_pValues[1 + i]->SetWindowTextA(StrFormatCut(63, "%d", ClanRecordInt(record, numbers[i])).c_str());
  m_pValues[6]->SetWindowTextA(GbkPrefix(FieldText(record + 57, 33), 63).c_str());
  m_pValues[7]->SetWindowTextA(StrFormatCut(63, "%d", ClanRecordInt(record, 90)).c_str());
}

void CClanSkillWnd::OnLevels(const u8* record) {
  for (int k = 1; k <= kSkills; ++k) {
    // One byte per skill: skill 1 at byte 4, skill 16 at byte 19. SetSkillLevel ignores a level
    // above 29.
    m_pList->SetSkillLevel(k, record[4 + k - 1]);
    m_pList->InvalidRect(nullptr);
    // The description depends on the level, so the chosen skill's text is shown anew.
    if (k == m_selectedSkill) ShowDesc(m_pList->GetSkillDesc(k));
  }
}

void CClanSkillWnd::OnSelect(int skillId, const char* desc) {
  m_selectedSkill = skillId;
  m_pUpgrade->SetEnabled(TRUE);
  ShowDesc(desc ? desc : "");
}

void CClanSkillWnd::ShowDesc(const char* text) {
  m_pDesc->Clear();
  auto* item = new XItemText;
  item->SetText(text);
  item->SetTextColor(RGB565(205, 195, 150));
  if (ITTFont* font = GetFont()) item->SetFont(font);
  if (!m_pDesc->GetItemContainer()->AddItem(item, 1, 0, 2)) {
    // An item the container did not take still belongs to this method.
    delete item;
    DebugPrintf(HostLogger(), kDebugColour, "XChat::AddText, AddItem return FALSE");
  }
}

void CClanSkillWnd::Upgrade() {
  if (m_selectedSkill == -1) {
    Tip("请选择要升级的技能!");
    return;
  }
  // Nothing changes in the list here; the level moves when a WE_SKILL_LEVELS record arrives.
  Call(StrFormatCut(31, "OnUpgradeClanSkill?1=%d", m_selectedSkill).c_str());
  Tip("向服务器发送了升级请求!");
}
