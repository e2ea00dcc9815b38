/*
 * Shows eight totems with level, effect and cost, and sends the level-up and activation requests.
 * OnAnswer unpacks the levels from the server's record and ShowTotem joins each with its row in
 * m_totems, storing the cost in m_activateCost; SumNeeds adds those costs for the ticked rows, and
 * SendActivation turns the same ticks into a bit mask. m_rows and m_activateCost share one index,
 * the totem's number less one, so Create must fill m_rows before an answer is handled.
 */
#include "social/ClanTotemWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XCheckBox.h"

namespace {

POINT RowOffset(int i) { return POINT{0, 48 * i}; }
constexpr size_t kLevelUpTipMax = 255;

}  // namespace

int CClanTotemWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBuilding(helper, parent, res, wndId,
                      {{CHILD_ICON, kTotems, &RowOffset, true, 127},
                       {CHILD_NAME, kTotems, &RowOffset},
                       {CHILD_EFFECT, kTotems, &RowOffset},
                       {CHILD_COST, kTotems, &RowOffset},
                       {CHILD_TICK, kTotems, &RowOffset},
                       {CHILD_SIXTH, kTotems, &RowOffset},
                       {CHILD_LEVEL_UP, kTotems, &RowOffset}}))
    return 0;
  std::vector<CViewBoxButtonBase*> icons;
  std::vector<XWindow*> names, effects, costs, sixths;
  std::vector<XCheckBox*> ticks;
  std::vector<XButton*> levelUps;
  m_pAvailable = Require<XWindow>(CHILD_AVAILABLE);
  m_pNeeded = Require<XWindow>(CHILD_NEEDED);
  auto* activate = Require<XButton>(CHILD_ACTIVATE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  if (!RequiredFound() || !RowAs(CHILD_ICON, &icons) || !RowAs(CHILD_NAME, &names) ||
      !RowAs(CHILD_EFFECT, &effects) || !RowAs(CHILD_COST, &costs) || !RowAs(CHILD_TICK, &ticks) ||
      !RowAs(CHILD_SIXTH, &sixths) || !RowAs(CHILD_LEVEL_UP, &levelUps))
    return 0;
  SetIcons(icons, GetRowIcons(CHILD_ICON));
  for (size_t i = 0; i < size_t(kTotems); ++i) {
    m_rows.push_back({icons[i], names[i], effects[i], costs[i], ticks[i], sixths[i], levelUps[i]});
    const int totem = int(i);  // sent as the totem's number less one
    levelUps[i]->m_sigClick.connect(this, [this, totem] {
      if (!ScriptCaller()) return;
      Request(StrFormat("ClanTotemLvUp?1=%d", totem), 32);
    });
    ticks[i]->m_sigState.connect(this, [this](int) { SumNeeds(); });
  }
  activate->m_sigClick.connect(this, [this] { Activate(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  MoveWindow(100, 50);
  FinishBuilding();
  // A failed load fails the creation, but a missing service does not: the table then stays empty
  // and ShowTotem blanks each row.
  IScriptFileService* files = ScriptFileService();
  return files && !files->Load(CClanTotemTable::kPath, &m_totems) ? 0 : 1;
}

CClanTotemWnd::~CClanTotemWnd() {
  if (IScriptFileService* files = ScriptFileService()) files->Watch(CClanTotemTable::kPath, &m_totems);
}

int CClanTotemWnd::OnEvent(int eventId, int p1, int p2) {
  // For this event p1 is the record's size; a short record returns 0 here and does not reach the
  // base class.
  if (eventId == WE_CLAN_ANSWER && p1 < MinAnswerSize()) return 0;
  return CClanBuildingWnd::OnEvent(eventId, p1, p2);
}

bool CClanTotemWnd::OnAnswer(const u8* record, int) {
  const u32 low = u32(ClanRecordInt(record, 0)), high = u32(ClanRecordInt(record, 4));
  for (int k = 1; k <= kTotems; ++k) {
    const u32 levels = k <= 4 ? low : high;
    // Each totem has one byte, four to a word: totem 6 is in high at shift 8 * (5 % 4) = 8, so
    // 0x0300 there means level 3.
    ShowTotem(k, int((levels >> (8 * ((k - 1) % 4))) & 0xFF));
  }
  m_pAvailable->SetWindowTextA(StrFormatCut(31, "可用活跃度：%d", ClanRecordInt(record, 8)).c_str());
  // ShowTotem has just cleared each tick, so the need starts again at 0.
  m_pNeeded->SetWindowTextA(StrFormatCut(31, "当前激活需求%d点活跃度", 0).c_str());
  return true;
}

void CClanTotemWnd::ShowTotem(int k, int level) {
  SRow& row = m_rows[size_t(k - 1)];
  // The table decides whether a totem can be ticked: without a row for this level the texts are
  // emptied, the cost counts as 0 and the tick is disabled.
  if (const SClanTotemRow* r = m_totems.Find(level, k)) {
    row.name->SetWindowTextA(r->name);
    row.effect->SetWindowTextA(r->effect);
    row.icon->SetLeftTopText(StrFormat("%d", level).c_str());
    row.cost->SetWindowTextA(StrFormatCut(31, "激活需求%d点活跃度", r->activateCost).c_str());
    m_activateCost[k - 1] = r->activateCost;
    row.tick->SetEnabled(TRUE);
  } else {
    for (XWindow* w : {row.name, row.effect, row.cost, row.sixth}) w->SetWindowTextA("");
    row.icon->SetLeftTopText("0");
    m_activateCost[k - 1] = 0;
    row.tick->SetEnabled(FALSE);
  }
  row.tick->SetCheck(FALSE);
  // Looked up whether or not the current level has a row, so at level 0 the tip can list the needs
  // of level 1.
  const SClanTotemRow* next = m_totems.Find(ClampToInt(int64_t(level) + 1), k);
  if (!next) return;
  std::string tip = StrFormatCut(255, "升级%d级%s需要：氏族等级%d级，氏族资金%d金，氏族活跃度%d点\n", next->level, next->name,
                                 next->needClanLevel, next->needFunds, next->needActivity);
  for (int i = 0; i < 4; ++i) {
    // A slot needs both an item and a count; an empty one is skipped and later slots are still
    // read.
    if (!next->needItem[i] || !next->needCount[i]) continue;
    tip += StrFormatCut(255, "，%d个%s", next->needCount[i], GetItemName(next->needItem[i]));
  }
  // The whole text lives in one 256-byte buffer.
  tip.resize(GbkPrefixLength(tip, kLevelUpTipMax));
  CToolTipLoader::GetInstance()->AddToolTip(kLevelUpTipBase + k, tip.c_str());
  row.levelUp->SetToolTipIndex(kLevelUpTipBase + k);
}

void CClanTotemWnd::SumNeeds() {
  // Eight int costs can pass the int limit, so the sum is 64-bit and clamped only for the text.
  int64_t sum = 0;
  for (int k = 0; k < kTotems; ++k)
    if (m_rows[size_t(k)].tick->GetCheck()) sum += m_activateCost[k];
  m_pNeeded->SetWindowTextA(StrFormatCut(31, "当前激活需求%d点活跃度", ClampToInt(sum)).c_str());
}

void CClanTotemWnd::Activate() {
  IGameData* data = GameData();
  const int* active = data ? data->GetClanTotem() : nullptr;
  // Without game data or a totem array nothing counts as active, and the request goes out without
  // a question. The first entry counts when above 0, the others when not 0.
  bool any = false;
  if (active) {
    any = active[0] > 0;
    for (int i = 1; i < 8; ++i) any = any || active[i] != 0;
  }
  if (!any) {
    SendActivation();
    return;
  }
  // The window may be gone by the answer: it is found by its id then.
  m_question.AskMessage(MakeAnswer([](int result, int, int) {
                          // A result other than 1 sends nothing; SendActivation reads the ticks as
                          // they stand at the answer.
                          if (result != 1) return;
                          if (auto* wnd = dynamic_cast<CClanTotemWnd*>(FindExistingWnd(WND_CLAN_TOTEM)))
                            wnd->SendActivation();
                        }),
                        "已有激活的图腾属性，再次激活将取消之前激活的图腾属性，是否确定?", 1, 2, 0);
}

void CClanTotemWnd::SendActivation() {
  if (!ScriptCaller()) return;
  // Bit k stands for row k: ticking totems 1 and 3 gives 1 + 4 = 5. With no tick the mask stays 0
  // and nothing is sent.
  int mask = 0;
  for (int k = 0; k < kTotems; ++k)
    if (m_rows[size_t(k)].tick->GetCheck()) mask |= 1 << k;
  if (!mask) return;
  Request(StrFormat("ManuStartTotemEffect?1=%d", mask), 32);
}
