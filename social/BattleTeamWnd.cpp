/*
 * Shows the player's battle team and turns its links, list and row menu into requests. Create
 * connects the children's signals and fetches the service once; Refresh copies the team from the
 * service into the header and the list, or hides the window when there is no service or no team.
 * Removing, quitting and dissolving take two steps: the handler hides the window and asks a
 * question, and a yes returns as an event to OnEvent, which calls the service. The dissolve state
 * read by the last Refresh decides both the question and the call.
 */
#include "social/BattleTeamWnd.h"

#include <ctime>
#include <string>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/LinkTextItem.h"
#include "controls/ListCtrl.h"
#include "controls/PopupMenu.h"
#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kChatPrivate = 70;  // window 70's whisper event
constexpr int kNumberBuffer = 64;

const uint16_t kLinkColour = WPixel(255, 255, 0);

struct SLink {
  int id;
  const char* tip;  // null: none
};
// Create reaches the links by their place in this table (0 invite, 3 dissolve, 6 position), so a
// new entry belongs at the end; moving one would connect handlers to the wrong links.
const SLink kLinks[] = {
    {CBattleTeamWnd::CHILD_INVITE, "被邀请人需达到80级"},
    {CBattleTeamWnd::CHILD_REMOVE, "需要创建人权限"},
    {CBattleTeamWnd::CHILD_QUIT, "退出战队个人资金将被清空"},
    {CBattleTeamWnd::CHILD_DISSOLVE, "解散中的战队无法参加跨服战队竞技"},
    {CBattleTeamWnd::CHILD_MEETING, "战队会议[D]"},
    {CBattleTeamWnd::CHILD_ICON_LINK, nullptr},
    {CBattleTeamWnd::CHILD_POSITION, "需要创建人或队长权限"},
};

// Refresh fills the header by index in this order, name first and icon last, which is not the
// order of the ids. The number of entries must match the size of m_pHeader.
const int kHeaderIds[] = {CBattleTeamWnd::CHILD_NAME,    CBattleTeamWnd::CHILD_NUMBER1, CBattleTeamWnd::CHILD_GRADE,
                          CBattleTeamWnd::CHILD_NUMBER2, CBattleTeamWnd::CHILD_NUMBER3, CBattleTeamWnd::CHILD_NUMBER4,
                          CBattleTeamWnd::CHILD_ICON};

}  // namespace

// Slot 0 holds the fallback, so a position indexes the table directly: 2 gives 队长, while 0, 6 or a
// negative value gives 未知.
const char* GetBattleTeamPositionName(int position) {
  static const char* const kNames[] = {"未知", "创建人", "队长", "小队长", "队员", "预备队员"};
  return position >= 1 && position <= 5 ? kNames[position] : kNames[0];
}

// Grades count from 1, so the index is one less: 1 gives F, 7 gives S and 9 gives SSS.
const char* CBattleTeamWnd::GetGradeText(int grade) {
  static const char* const kGrades[] = {"F", "E", "D", "C", "B", "A", "S", "SS", "SSS"};
  return grade >= 1 && grade <= 9 ? kGrades[grade - 1] : "未知";
}

// Pads to at least three characters: 7 becomes two blanks and a 7, while 1234 keeps its four
// digits.
const char* CBattleTeamWnd::FormatNumber(int value, bool showZero) {
  static char buffer[kNumberBuffer];
  if (value == 0 && !showZero)
    buffer[0] = '\0';
  else
    snprintf(buffer, sizeof buffer, "%3d", value);
  return buffer;
}

// Builds the two child types that need classes of their own and returns null for other types. If
// Create fails the object is still returned, with the failure in *ok, so the caller has the
// pointer to deal with.
XWindow* CBattleTeamWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok) {
  if (IsLayoutType(res, "listctrlY")) {
    auto* link = new CLinkTextItem();
    *ok = link->Create(helper, this, res, index) != 0;
    return link;
  }
  if (IsLayoutType(res, "menu")) {
    auto* menu = new CPopupMenu();
    *ok = menu->Create(helper, this, res, index) != 0;
    return menu;
  }
  return nullptr;
}

int CBattleTeamWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId,
                          [&](IResObject* sub, int i, bool* ok) { return MakeOwnChild(helper, sub, i, ok); }))
    return 0;
  for (size_t i = 0; i < std::size(kHeaderIds); ++i) m_pHeader[i] = Require<XWindow>(kHeaderIds[i]);
  m_pList = Require<CListCtrl>(CHILD_LIST);
  auto* close = Require<XButton>(CHILD_CLOSE);
  CLinkTextItem* links[std::size(kLinks)];
  for (size_t i = 0; i < std::size(kLinks); ++i) links[i] = Require<CLinkTextItem>(kLinks[i].id);
  m_pOnlineOnly = Require<XCheckBox>(CHILD_ONLINE_ONLY);
  m_pMenu = Require<CPopupMenu>(CHILD_MENU);
  // None of the children is dereferenced before this check, so a layout lacking one ends Create
  // here.
  if (!RequiredFound()) return 0;

  for (size_t i = 0; i < std::size(kLinks); ++i) {
    links[i]->SetLinkColor(kLinkColour);
    if (kLinks[i].tip) links[i]->SetTipText(kLinks[i].tip);
  }
  m_pDissolve = links[3];
  close->m_sigClick.connect(this, [this] { Hide(); });
  // The signal passes a string that no handler needs, so this adapter drops it. fn is captured by
  // value because the connection outlives Create.
  auto onLink = [this](CLinkTextItem* link, auto fn) { link->m_sigLink.connect(this, [fn](const char*) { fn(); }); };
  onLink(links[0], [this] {
    Hide();
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_BATTLE_TEAM_INVITE, SHOW_MODE_SHOW);
  });
  onLink(links[1], [this] { OnRemove(); });
  onLink(links[2], [this] { OnQuit(); });
  onLink(links[3], [this] { OnDissolve(); });
  onLink(links[4], [this] { OpenMeeting(); });
  onLink(links[5], [this] {
    Hide();
    if (IVaskel* vaskel = Manager()) {
      vaskel->SendEvent(WND_BATTLE_TEAM_ICON, EVENT_OPEN, 0, 0);
      vaskel->ShowWnd(WND_BATTLE_TEAM_ICON, SHOW_MODE_SHOW);
    }
  });
  onLink(links[6], [this] { OnChangePosition(); });
  // The row menu acts on m_nSelected, so a menu opened for the earlier row is closed when the
  // selection moves.
  m_pList->m_sigSelChanged.connect(this, [this](int row) {
    m_nSelected = row;
    m_pMenu->SetVisible(FALSE);
  });
  m_pList->m_sigRowMenu.connect(this, [this](int row, int packed) { OnRowMenu(row, packed); });
  m_pOnlineOnly->m_sigState.connect(this, [this](int) { Refresh(); });
  m_pMenu->m_sigItemChosen.connect(this, [this](int entry) { OnMenuCommand(entry); });

  SetWndTraits(0x100, 1);
  EnableShowEvents();
  // A null service does not fail Create; Refresh then hides the window, and OnEvent and
  // OpenMeeting test the pointer themselves.
  m_pService = g_pGameHost ? g_pGameHost->GetBattleTeamService() : nullptr;
  return 1;
}

int CBattleTeamWnd::OnEvent(int eventId, int p1, int) {
  IVaskel* vaskel = Manager();
  switch (eventId) {
    case EVENT_OPEN:
      // Refresh returns 0 after hiding the window, so it is shown only when it has been filled.
      if (Refresh() && vaskel) vaskel->ShowWnd(WND_BATTLE_TEAM, SHOW_MODE_SHOW);
      break;
    case EVENT_REFRESH:
      Refresh();
      break;
    case EVENT_REMOVE:
      if (!m_pService) break;
      m_pService->RemoveMember(p1);
      if (vaskel) vaskel->ShowWnd(WND_BATTLE_TEAM, SHOW_MODE_SHOW);
      break;
    case EVENT_QUIT:
      if (m_pService) m_pService->Quit();
      break;
    case EVENT_DISSOLVE:
      if (!m_pService) break;
      // One event serves both directions: the state tells whether the yes was to dissolving the
      // team or to calling off a running dissolution.
      if (m_nDissolveState == DISSOLVE_ALLOWED)
        m_pService->Dissolve();
      else if (m_nDissolveState == DISSOLVE_RUNNING)
        m_pService->CancelDissolve();
      break;
    case EVENT_MEETING:
      OpenMeeting();
      break;
    default:
      break;
  }
  return 1;
}

void CBattleTeamWnd::Hide() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_BATTLE_TEAM, SHOW_MODE_HIDE);
}

void CBattleTeamWnd::Tip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

int CBattleTeamWnd::Refresh() {
  if (!m_pService) {
    Hide();
    return 0;
  }
  if (m_pService->GetMemberCount() < 1) {
    Hide();
    Tip("您还没有参加战队。");
    return 0;
  }
  UpdateDissolveLink();
  const char* name = m_pService->GetName();
  m_pHeader[0]->SetWindowTextA(name ? name : "");
  m_pHeader[1]->SetWindowTextA(FormatNumber(m_pService->GetHeaderNumber1(), true));
  m_pHeader[2]->SetWindowTextA(GetGradeText(m_pService->GetGrade()));
  m_pHeader[3]->SetWindowTextA(FormatNumber(m_pService->GetHeaderNumber2(), true));
  m_pHeader[4]->SetWindowTextA(FormatNumber(m_pService->GetHeaderNumber3(), true));
  m_pHeader[5]->SetWindowTextA(FormatNumber(m_pService->GetHeaderNumber4(), true));
  m_nIcon = m_pService->GetIcon();
  GiveChildPicture(m_pHeader[6], m_pService->GetIconBitmap(m_nIcon));

  m_pList->DeleteAllItems();
  if (const std::vector<SBattleTeamMember>* members = m_pService->GetMembers()) {
    bool onlineOnly = m_pOnlineOnly->GetState() != 0;
    IDataCenter* center = DataCenter();
    // Counts list rows, not members: with the filter on and the second of three members offline,
    // the third goes to row 1 and leaves no gap.
    int row = 0;
    for (const SBattleTeamMember& m : *members) {
      if (onlineOnly && m.online == 0) continue;
      std::string memberName = FieldText(m.name);
      // A positive value2 suppresses value1: 30 and 5 show as an empty cell and a 5. The cell's
      // data becomes 0 as well, so text and data agree.
      int value1 = m.value2 > 0 ? 0 : m.value1;
      // The id is kept as the row's own data, which SelectedMemberId and the menu read back with
      // column -1.
      m_pList->InsertItem(row, FormatNumber(int(m.id), true), m.id, false);
      m_pList->SetItemText(row, COL_NAME, memberName.c_str(), 0);
      m_pList->SetItemText(row, COL_VALUE1, FormatNumber(value1, false), u32(value1));
      m_pList->SetItemText(row, COL_VALUE2, FormatNumber(m.value2, false), u32(m.value2));
      m_pList->SetItemText(row, COL_POSITION, GetBattleTeamPositionName(m.position), u32(m.position));
      const char* cls = center ? center->GetClassName(m.cls) : nullptr;
      m_pList->SetItemText(row, COL_CLASS, cls ? cls : "", u32(m.cls));
      m_pList->SetItemText(row, COL_ONLINE, GetOnlineText(m.online), m.online);
      ++row;
    }
  }
  // The rows have been rebuilt, so an old row number may mean another member; -1 makes
  // OnMenuCommand ignore a choice until a row is picked again.
  m_nSelected = -1;
  return 1;
}

// Uses m_pService untested, so it may be called only after a check such as the one in Refresh.
void CBattleTeamWnd::UpdateDissolveLink() {
  m_nDissolveState = m_pService->GetDissolveState();
  if (m_nDissolveState == DISSOLVE_ALLOWED) {
    m_pDissolve->SetWindowTextA("解散战队");
    m_pDissolve->SetTipText("解散中的战队无法参加跨服战队竞技");
  } else if (m_nDissolveState == DISSOLVE_RUNNING) {
    m_pDissolve->SetWindowTextA("取消解散");
    time_t when = time_t(m_pService->GetDissolveTime());
    struct tm local = {};
    localtime_r(&when, &local);
    char tip[64];
    // tm_mon counts from 0, hence the added 1.
    snprintf(tip, sizeof tip, "战队将在%d月%d日%d时%d分解散", local.tm_mon + 1, local.tm_mday, local.tm_hour,
             local.tm_min);
    m_pDissolve->SetTipText(tip);
  }
}

// Asks the list itself rather than m_nSelected. Callers treat ids below 1 as no selection, which
// leaves 0 free for that.
int CBattleTeamWnd::SelectedMemberId() {
  int row = m_pList->GetCurSel();
  return row < 0 ? 0 : int(m_pList->GetItemData(row, -1));
}

// The answer returns through the window manager as an event. Result 1 sends eventId with param;
// result 0 sends EVENT_OPEN, which refreshes the window and brings it back; other results send
// nothing. Without a manager no question is put.
void CBattleTeamWnd::Ask(const char* text, int eventId, int param, int tag) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->SendEvent(WND_MSGBOX, 13, tag, 0);
  // Captures plain values and looks the manager up again when the answer comes, so the callback
  // holds no pointer to this window.
  m_question.AskMessage(MakeAnswer([eventId, param](int result, int, int) {
                          IVaskel* manager = Manager();
                          if (!manager) return;
                          if (result == 1)
                            manager->SendEvent(WND_BATTLE_TEAM, eventId, param, 0);
                          else if (result == 0)
                            manager->SendEvent(WND_BATTLE_TEAM, EVENT_OPEN, 0, 0);
                        }),
                        text, 1, 2, 0, 0, tag);
}

// The checks run before Hide, so a refused removal leaves the window open under the tip. The
// question carries the member id, not the row, because a refresh may renumber the rows before the
// answer comes.
void CBattleTeamWnd::OnRemove() {
  int id = SelectedMemberId();
  if (id < 1) return Tip("请先选择要移除的队员。");
  IGameData* data = GameData();
  if (data && u32(id) == data->GetPlayerId()) return Tip("您不能将自己移除战队。");
  Hide();
  const char* name = m_pList->GetItemText(m_pList->GetCurSel(), COL_NAME);
  std::string text = std::string("确定要把[") + (name ? name : "") + "]移除战队？";
  Ask(text.c_str(), EVENT_REMOVE, id, kRemoveTag);
}

void CBattleTeamWnd::OnQuit() {
  Hide();
  Ask("确定要退出战队？", EVENT_QUIT, 0, kQuitTag);
}

void CBattleTeamWnd::OnDissolve() {
  Hide();
  if (m_nDissolveState == DISSOLVE_ALLOWED)
    Ask("确定要解散战队？", EVENT_DISSOLVE, 0, kDissolveTag);
  else if (m_nDissolveState == DISSOLVE_RUNNING)
    Ask("确定要取消解散战队？", EVENT_DISSOLVE, 0, kDissolveTag);
}

// Reached from the link and from EVENT_MEETING, so it makes its own checks for a service and a
// team.
void CBattleTeamWnd::OpenMeeting() {
  if (!m_pService) return;
  if (m_pService->GetMemberCount() < 1) return Tip("您还没有参加战队。");
  IVaskel* vaskel = Manager();
  if (vaskel && !vaskel->IsWndVisible(WND_BATTLE_TEAM_CHAT)) vaskel->ShowWnd(WND_BATTLE_TEAM_CHAT, SHOW_MODE_SHOW);
}

void CBattleTeamWnd::OnChangePosition() {
  int id = SelectedMemberId();
  if (id < 1) return Tip("请选择要修改的队员。");
  IGameData* data = GameData();
  if (data && u32(id) == data->GetPlayerId()) return Tip("您不能更改自己的职位。");
  Hide();
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  int row = m_pList->GetCurSel();
  const char* name = m_pList->GetItemText(row, COL_NAME);
  vaskel->SendEvent(WND_BATTLE_TEAM_POSITION, 101, int(intptr_t(name ? name : "")), 0);
  vaskel->SendEvent(WND_BATTLE_TEAM_POSITION, 100, id, int(m_pList->GetItemData(row, COL_POSITION)));
  vaskel->ShowWnd(WND_BATTLE_TEAM_POSITION, SHOW_MODE_SHOW);
}

// An open menu is closed first, so a click on no row (-1) or on the player's own row ends with
// none. Chat and team invitation are enabled only for a member who is online.
void CBattleTeamWnd::OnRowMenu(int row, int packedPoint) {
  m_pMenu->SetVisible(FALSE);
  m_nSelected = row;
  if (row == -1) return;
  IGameData* data = GameData();
  u32 id = m_pList->GetItemData(row, -1);
  if (data && id == data->GetPlayerId()) return;
  int online = m_pList->GetItemData(row, COL_ONLINE) != 0;
  m_pMenu->EnableItem(MENU_CHAT, online);
  m_pMenu->EnableItem(MENU_TEAM, online);
  // The point is packed as two signed 16-bit halves, x low and y high. The casts to short keep
  // negative positions: 0x0010FFF0 gives x -16 and y 16.
  POINT at = {short(packedPoint & 0xFFFF), short(u32(packedPoint) >> 16)};
  m_pMenu->Popup(&at);
  m_pMenu->SetHoverItem(MENU_HIGHLIGHT);
}

void CBattleTeamWnd::OnMenuCommand(int entry) {
  if (m_nSelected < 0) return;
  IVaskel* vaskel = Manager();
  if (entry == MENU_CHAT) {
    const char* name = m_pList->GetItemText(m_nSelected, COL_NAME);
    if (vaskel) vaskel->SendEvent(WND_CHAT, kChatPrivate, int(intptr_t(name ? name : "")), 0);
  } else if (entry == MENU_TEAM) {
    ITeamService* team = g_pGameHost ? g_pGameHost->GetTeamService() : nullptr;
    if (!team) return;
    team->InvitePlayer(m_pList->GetItemData(m_nSelected, -1));
    Tip("您的组队邀请已发送。");
  }
}
