/*
 * Runs three windows around the war report: a forecast where the player picks five armies, an
 * outcome and a count, a confirmation that sends the sponsorship, and a list of results. They
 * share a base that finds the buttons by counting from the end of the layout and starts or stops
 * listening for server messages. The forecast passes its pick to the confirmation by event, and
 * the confirmation can also take a pick from the server. The confirmation and result windows
 * receive the same message id and tell their payloads apart by kind.
 */
#include "social/WarReportWnds.h"

#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ListCtrl.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XRadioGroup.h"
#include "social/WarShared.h"
#include "trade/TradeCityData.h"
#include "trade/TradeCityNet.h"

namespace {

const char* const kArmies[36] = {"冰破军", "红羽军", "静水军", "虎啸军", "忘忧军", "望海军", "苍梧军", "巨兽军", "怒阳军",
                                 "秋枫军", "百谷军", "飞云军", "江凌军", "青河军", "魔云军", "飞鹰军", "白龙军", "凤鸣军",
                                 "建木军", "西烈军", "巨人军", "林海军", "暮秀军", "琅琊军", "昆仑军", "东离军", "赤水军",
                                 "阪泉军", "蓬莱军", "凤翔军", "凌霄军", "观沙军", "秦月军", "冰岚军", "浮光军", "神瑞军"};
const char* const kOutcomes[3] = {"满载而归", "收获颇丰", "略有斩获"};

constexpr int kMaxGroup = 20;
constexpr int kSponsorCost = 10;  // 伏鬼珠 a sponsorship

// A refusal as a system message from a buffer of that size.
void Tell(const char* text, size_t size) {
  // size includes the terminating zero, so the text may take at most size - 1 bytes.
  std::string buffer = GbkPrefix(text, size - 1);
  ShowSystemMsg(buffer.c_str(), int(size));
}

void Paint(XWindow* w, const std::string& text) {
  w->SetWindowTextA(text.c_str());
  w->SetForeColor(WPixel(255, 255, 100));
}

}  // namespace

// Army and outcome numbers start at 1, which leaves 0 free to mean none. Callers use the null
// result as their range check.
const char* GetWarReportArmyName(int army) { return army >= 1 && army <= 36 ? kArmies[army - 1] : nullptr; }
const char* GetWarReportOutcomeName(int outcome) {
  return outcome >= 1 && outcome <= 3 ? kOutcomes[outcome - 1] : nullptr;
}

// ---- shared frame ------------------------------------------------------------------------

bool CWarReportWndBase::CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                     const OwnChildMaker& own) {
  if (!helper || !res || !CreateWithChildren(helper, parent, res, wndId, own)) return false;
  // Set only after the children are made, so the own callbacks must not use it. The derived Create
  // methods count back from it to find children near the end of the layout.
  m_nChildren = res->GetSubObjCount();
  return true;
}

bool CWarReportWndBase::ConnectButtons(bool confirm) {
  // The close button is the last child, with cancel and confirm before it: in a layout of 12
  // children they are 11, 10 and 9. A child added at the end of the layout would shift all three.
  auto* close = Require<XButton>(m_nChildren - 1);
  XButton* ok = confirm ? Require<XButton>(m_nChildren - 3) : nullptr;
  XButton* cancel = confirm ? Require<XButton>(m_nChildren - 2) : nullptr;
  // Also answers for the Require calls a derived Create made earlier, so ConnectButtons has to
  // come after them.
  if (!RequiredFound()) return false;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  if (confirm) {
    cancel->m_sigClick.connect(this, [this] { HideSelf(); });
    ok->m_sigClick.connect(this, [this] { OnConfirm(); });
  }
  return true;
}

int CWarReportWndBase::ListenBetweenOpenAndHide(IActionListener* listener, const char* tag, int eventId, int p1) {
  // Listening starts with the open event and not with the window becoming visible, because the
  // message that arrives is what shows the window. Removal has to name the same message, number
  // and game data as the add.
  if (eventId == WE_WAR_REPORT_OPEN) {
    m_registrations.AddActionListener(listener, PZUV_MSG_106B, 3, GameData(), tag);
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 0) {
    m_registrations.UnregisterActionListener(listener, PZUV_MSG_106B, 3, GameData());
  }
  return 1;
}

bool CWarReportWndBase::FinishCreate() {
  MoveWindow(150, 100);
  SetWndTraits(0x100, TRUE);
  SetVisible(FALSE);
  EnableShowEvents();
  return true;
}

// ---- 1001: the forecast -------------------------------------------------------------------

int CWarReportForecastWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  std::vector<int> boxIds;
  // Only notes the indices while the children are being made; the windows themselves are fetched
  // by Require afterwards, once they exist.
  auto own = [this, &boxIds](IResObject* sub, int index, bool*) -> XWindow* {
    if (IsLayoutType(sub, "checkboxex")) boxIds.push_back(index);
    if (IsLayoutType(sub, "radiogroup")) m_nOutcomeId = index;
    return nullptr;  // made as the library makes them
  };
  if (!CreateFrame(helper, parent, res, wndId, own)) return 0;
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pCount = Require<XEdit>(m_nChildren - 4);
  m_pOutcome = m_nOutcomeId >= 0 ? Require<XRadioGroup>(m_nOutcomeId) : nullptr;
  for (int id : boxIds) m_boxes.push_back(Require<XCheckBoxEx>(id));
  // m_pOutcome needs its own test: without a radio group in the layout Require is never called for
  // it, so RequiredFound knows nothing of it.
  if (!m_pOutcome || !ConnectButtons(true)) return 0;
  for (XCheckBoxEx* box : m_boxes) box->m_sigChange.connect(this, [this](int id) { OnTick(id); });
  return FinishCreate();
}

int CWarReportForecastWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_WAR_REPORT_OPEN) {
    // The open event has to come after the show notice, since Reset sets the group back to 0 and
    // empties the title.
    m_nGroup = p1;
    m_pTitle->SetWindowTextA(StrFormat("第%d组澜垣军报", p1).c_str());
  } else if (eventId == EVENT_SHOW_NOTICE && p1 != 0) {
    Reset();
  }
  return 1;
}

void CWarReportForecastWnd::Reset() {
  for (XCheckBoxEx* box : m_boxes) box->SetState(0);
  memset(m_armies, 0, sizeof m_armies);
  m_nTicked = 0;
  m_nGroup = 0;
  m_pCount->SetWindowTextA("");
  m_pTitle->SetWindowTextA("");
  // -1 is no selection, which OnConfirm refuses.
  m_pOutcome->SetSelectedIndex(-1);
}

// The box tells its id before its state changes: state 1 is being cleared.
void CWarReportForecastWnd::OnTick(int boxId) {
  auto* box = dynamic_cast<XCheckBox*>(FindWindowByID(boxId));
  if (!box) return;
  // Two neighbouring ids share one army number: 3 and 4 give 1, 73 and 74 give 36.
  const int army = (boxId - 1) / 2;
  if (box->GetState() == 1) {
    --m_nTicked;
    // Leaves a hole instead of closing up: 4, 9, 12 without 9 becomes 4, 0, 12, and the next tick,
    // say 20, makes it 4, 20, 12.
    for (int& slot : m_armies)
      if (slot == army) {
        slot = 0;
        break;
      }
    return;
  }
  // The sixth tick raises the count to 6 and is taken back to 5, without touching m_armies.
  if (++m_nTicked > 5) {
    box->SetState(1);  // so that the toggle that follows leaves it clear
    --m_nTicked;
    return;
  }
  for (int& slot : m_armies)
    if (slot == 0) {
      slot = army;
      break;
    }
}

void CWarReportForecastWnd::OnConfirm() {
  bool full = m_nTicked == 5;
  // The count alone is not enough: a box whose army number works out as 0 raises m_nTicked but
  // fills no slot.
  for (int slot : m_armies) full = full && slot != 0;
  if (!full) return Tell("请选择五路大军", 64);
  const char* count = m_pCount->GetText();
  if (!count[0]) return Tell("请输入需要资助的次数", 128);
  if (strlen(count) > 3) return Tell("输入需要资助的次数不在范围内", 128);
  const int selected = m_pOutcome->GetSelectedIndex();
  if (selected < 0) return Tell("请选择战场缴获成果", 128);
  // At most three characters reach atoi, so it cannot overflow, and text without leading digits
  // gives 0, which the range check refuses.
  const int n = atoi(count);
  if (n < 1 || n > 100) return Tell("资助次数不在范围内", 128);
  SWarReportChoice choice{};
  memcpy(choice.army, m_armies, sizeof choice.army);
  // The radio index starts at 0 and the outcome numbers at 1, so the first choice is sent as 1.
  choice.outcome = selected + 1;
  choice.count = n;
  choice.group = m_nGroup;
  // choice lives on this stack frame, so the receiver must copy it before SendEvent returns, as
  // the confirmation's OnEvent does. The tag in p2 marks p1 as a pointer.
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_WAR_REPORT_FORECAST_SURE, WE_WAR_REPORT_OPEN, int(intptr_t(&choice)), kWarReportChoiceTag);
  HideSelf();
}

// ---- 1002: the confirmation ---------------------------------------------------------------

int CWarReportForecastSureWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, nullptr)) return 0;
  for (int id : {CHILD_TITLE, CHILD_ARMIES, CHILD_OUTCOME, CHILD_COUNT, CHILD_COST}) m_pChildren[id] = Require<XWindow>(id);
  if (!ConnectButtons(true)) return 0;
  return FinishCreate();
}

int CWarReportForecastSureWnd::OnEvent(int eventId, int p1, int p2) {
  // The open event has two meanings: with the tag, p1 points to a pick to show; without it, the
  // window starts listening for the server's pick.
  if (eventId == WE_WAR_REPORT_OPEN && p2 == kWarReportChoiceTag) {
    // A pick without its record is no pick, and no call to listen either.
    if (!p1) return 1;
    memcpy(&m_choice, reinterpret_cast<const void*>(intptr_t(p1)), sizeof m_choice);
    ShowPick();
    return 1;
  }
  return ListenBetweenOpenAndHide(this, "CWarReportForecastSureWnd::RegisterMsg", eventId, p1);
}

void CWarReportForecastSureWnd::OnAction(IAction* msg) {
  int size = 0;
  const u8* data = GetTradeCityPayload(msg, int(sizeof(SWarReportSponsor)), &size);
  if (!data) return;
  SWarReportSponsor pick;
  memcpy(&pick, data, sizeof pick);
  // The result window's payloads come under the same message id, so other kinds are passed over
  // here. Group is compared unsigned, and a refused message leaves m_choice as it was.
  if (pick.kind != WAR_REPORT_PICK || pick.group > u32(kMaxGroup)) return;
  for (int i = 0; i < 5; ++i) m_choice.army[i] = pick.army[i];
  m_choice.outcome = pick.outcome;
  m_choice.count = pick.count;
  m_choice.group = int(pick.group);
  ShowPick();
}

void CWarReportForecastSureWnd::Refuse(const char* text) {
  Tell(text, 128);
  SetVisible(FALSE);
}

void CWarReportForecastSureWnd::ShowPick() {
  // Shown before the checks; a check that fails hides the window again, through Refuse or
  // directly.
  SetVisible(TRUE);
  const char* first = GetWarReportArmyName(m_choice.army[0]);
  std::string armies = first ? first : "";
  for (int i = 1; i < 5; ++i) {
    const char* name = GetWarReportArmyName(m_choice.army[i]);
    if (!name) return Refuse("请选择五路大军");
    armies = StrFormatCut(255, "%s，%s", armies.c_str(), name);
  }
  m_pChildren[CHILD_ARMIES]->SetWindowTextA(armies.c_str());
  const char* outcome = GetWarReportOutcomeName(m_choice.outcome);
  if (!outcome) return Refuse("请选择战场缴获成果");
  Paint(m_pChildren[CHILD_OUTCOME], outcome);
  // A group above 20 closes the window without a message, unlike the other refusals.
  if (m_choice.group > kMaxGroup) {
    SetVisible(FALSE);
    return;
  }
  Paint(m_pChildren[CHILD_TITLE], StrFormat("第%d组澜垣军报", m_choice.group));
  if (m_choice.count < 1 || m_choice.count > 100) return Refuse("资助次数不在范围内");
  Paint(m_pChildren[CHILD_COUNT], StrFormat("%d次", m_choice.count));
  // The cost is 10 for each sponsorship, so the limit of 100 comes to 1000.
  Paint(m_pChildren[CHILD_COST], StrFormat("该组结果你资助了%d次，总过需要耗费%d个伏鬼珠", m_choice.count,
                                           m_choice.count * kSponsorCost));
}

void CWarReportForecastSureWnd::OnConfirm() {
  SWarReportSponsor body{};
  body.kind = WAR_REPORT_SPONSOR;
  body.version = u32(g_TradeCityData.GetScriptVersion());
  body.group = 0;  // the server keeps the group of the pick it sent
  for (int i = 0; i < 5; ++i) body.army[i] = u8(m_choice.army[i]);
  body.outcome = u8(m_choice.outcome);
  body.count = m_choice.count;
  g_TradeCityNetHelper.SendMsg(&body, int(sizeof body));
  HideSelf();
}

// ---- 1003: the results --------------------------------------------------------------------

int CWarReportResultWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  int listId = -1;
  auto own = [&listId](IResObject* sub, int index, bool*) -> XWindow* {
    if (IsLayoutType(sub, "ListCtrl")) listId = index;
    return nullptr;
  };
  if (!CreateFrame(helper, parent, res, wndId, own)) return 0;
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pList = listId >= 0 ? Require<CListCtrl>(listId) : nullptr;
  // The six winner fields are the children just before the close button: with 12 children they are
  // 5 to 10, and close is 11.
  for (int i = 0; i < 6; ++i) m_pWinners[i] = Require<XWindow>(m_nChildren - 7 + i);
  if (!m_pList || !ConnectButtons(false)) return 0;
  return FinishCreate();
}

int CWarReportResultWnd::OnEvent(int eventId, int p1, int) {
  return ListenBetweenOpenAndHide(this, "CWarReportResultWnd::RegisterMsg", eventId, p1);
}

void CWarReportResultWnd::OnAction(IAction* msg) {
  int size = 0;
  const u8* data = GetTradeCityPayload(msg, int(sizeof(SWarReportResultHead)), &size);
  if (!data) return;
  SWarReportResultHead head;
  memcpy(&head, data, sizeof head);
  // The size needed is worked out in 64 bits, so a huge row count cannot wrap and pass. Nothing is
  // stored before this test, so a refused message keeps the results already shown.
  if (head.kind != WAR_REPORT_RESULT || head.rows < 0 ||
      int64_t(size) - int64_t(sizeof head) < int64_t(head.rows) * int64_t(sizeof(SWarReportResultRow)))
    return;
  m_head = head;
  m_rows.assign(size_t(head.rows), SWarReportResultRow{});
  // With no rows the vector's data() may be null, which memcpy must not be given even for zero
  // bytes.
  if (head.rows > 0) memcpy(m_rows.data(), data + sizeof head, m_rows.size() * sizeof(SWarReportResultRow));
  SetVisible(TRUE);
  m_pList->DeleteAllItems();
  for (int i = 0; i < head.rows; ++i) {
    const SWarReportResultRow& r = m_rows[size_t(i)];
    // InsertItem creates the row and fills column 0, so it must come before SetItemText. The six
    // numbers take columns 2 to 7 and the reward takes column 8.
    m_pList->InsertItem(i, FieldText(r.first).c_str(), 0, false);
    m_pList->SetItemText(i, 1, FieldText(r.second).c_str(), 0);
    for (int c = 0; c < 6; ++c) m_pList->SetItemText(i, 2 + c, StrFormat("%d", int(r.numbers[c])).c_str(), 0);
    m_pList->SetItemText(i, 8, StrFormat("%lu伏鬼珠", static_cast<unsigned long>(r.reward)).c_str(), 0);
  }
  m_pList->SetCurSel(0);
  m_pList->EnsureVisible(0);
  for (int i = 0; i < 6; ++i)
    m_pWinners[i]->SetWindowTextA(StrFormatCut(127, "获奖人数：%d人", head.winners[i]).c_str());
  // The date is one decimal number: the last two digits are the day, the two before them the
  // month, and the rest the year.
  const int date = int(head.date);
  m_pTitle->SetWindowTextA(StrFormatCut(127,
                                        "%4d年%2d月%2d日21点的澜垣军报获奖名次记录(只显示获得奖励最多的前50名玩家)：",
                                        date / 10000, (date % 10000) / 100, date % 100)
                               .c_str());
}
