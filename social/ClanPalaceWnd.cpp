/*
 * Shows five figures of the clan and the activity and funds that the consumption table lists for
 * its level. Create finds the controls, connects the buttons and loads that table; OnAnswer later
 * fills the texts from the server's record. Buttons either send a request and hide the palace, or
 * query a resource whose answer goes to another window.
 */
#include "social/ClanPalaceWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"

int CClanPalaceWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBuilding(helper, parent, res, wndId)) return 0;
  // In the order of the record's values and of the formats in OnAnswer, which pairs all three by
  // index.
  const int texts[5] = {CHILD_CONSTRUCTION, CHILD_COHESION, CHILD_ACTIVITY, CHILD_LEVEL, CHILD_FUNDS};
  for (int i = 0; i < 5; ++i) m_pTexts[i] = Require<XWindow>(texts[i]);
  auto* levelUp = Require<XButton>(CHILD_LEVEL_UP);
  auto* ore = Require<XButton>(CHILD_ORE);
  auto* crystal = Require<XButton>(CHILD_CRYSTAL);
  m_pAmount = Require<XEdit>(CHILD_AMOUNT);
  auto* contribute = Require<XButton>(CHILD_CONTRIBUTE);
  auto* token = Require<XButton>(CHILD_TOKEN);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pLevelActivity = Require<XWindow>(CHILD_LEVEL_ACTIVITY);
  m_pLevelFunds = Require<XWindow>(CHILD_LEVEL_FUNDS);
  auto* donate = Require<XButton>(CHILD_DONATE_FUNDS);
  // One check for all the controls required above; none of them may be used before it.
  if (!RequiredFound()) return 0;
  m_pLevelUp = levelUp;
  levelUp->m_sigClick.connect(this, [this] { Request("PELQUS_SZjianshe_TSdj", 32); });
  token->m_sigClick.connect(this, [this] { Request("VRD_GetToken", 32); });
  contribute->m_sigClick.connect(this, [this] { Contribute(); });
  // The palace stays open here, as only the query is sent; the answer goes to the resource window.
  ore->m_sigClick.connect(this, [] { QueryResource(RESOURCE_ORE, WND_CLAN_RESOURCE); });
  crystal->m_sigClick.connect(this, [] { QueryResource(RESOURCE_CRYSTAL, WND_CLAN_RESOURCE); });
  donate->m_sigClick.connect(this, [this] {
    // Without a script caller no query could go out, so the palace stays open instead of vanishing
    // with nothing to replace it.
    if (!ScriptCaller()) return;
    QueryResource(RESOURCE_FUNDS, WND_CLAN_DONATE);
    HideSelf();
    // The resource window may still be open from an ore or crystal query, and it gives way to the
    // donation window.
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CLAN_RESOURCE, SHOW_MODE_HIDE);
  });
  donate->SetToolTipIndex(kDonateTip);
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  // Without the host's service the palace opens with no consumption rows.
  if (IScriptFileService* files = ScriptFileService(); files && !files->Load(CClanConsumeTable::kPath, &m_consume))
    return 0;
  return FinishBuilding();
}

CClanPalaceWnd::~CClanPalaceWnd() {
  if (IScriptFileService* files = ScriptFileService()) files->Watch(CClanConsumeTable::kPath, &m_consume);
}

bool CClanPalaceWnd::OnAnswer(const u8* record, int) {
  i32 values[5];
  // Five 32-bit values in a row, 20 bytes; the fourth is the clan level used below.
  memcpy(values, record, sizeof values);
  const char* formats[5] = {"建设度：%d", "凝聚力：%d", "活跃度：%d", "氏族等级：%d", "氏族资金：%d"};
  for (int i = 0; i < 5; ++i) m_pTexts[i]->SetWindowTextA(StrFormatCut(31, formats[i], values[i]).c_str());
  const int level = values[3];
  // Added in 64 bits and clamped, because the level comes from the record and a huge one would
  // overflow int.
  m_pLevelUp->SetToolTipIndex(ClampToInt(int64_t(kLevelTipBase) + level));
  // A level without a row, or a table that was never loaded, leaves both texts as they were.
  if (const SClanConsumeRow* row = m_consume.Find(level)) {
    m_pLevelActivity->SetWindowTextA(StrFormat("活跃度：%d", row->activity).c_str());
    m_pLevelFunds->SetWindowTextA(StrFormat("氏族资金：%d", row->funds).c_str());
  }
  return true;
}

void CClanPalaceWnd::Contribute() {
  // Checked before the edit is cleared, so the typed amount is kept when nothing can be sent.
  if (!ScriptCaller()) return;
  // Has to be read before the next line empties the edit.
  const int amount = ClanEditValue(m_pAmount);
  m_pAmount->SetWindowTextA("");
  Request(StrFormat("ClanPalace_ContributeAct?1=%d", amount), 32);
}
