/*
 * Serves as the hub of the safe-protect pages: each page button hides this window, opens one page
 * and closes the two siblings. A show notice with p1 equal to 1 recolours the three bonus texts
 * from the player's states. The texts are fixed at creation and only their colours change later.
 */
#include "items/SafeProtectInfoWnd.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XLinkText.h"

int CSafeProtectInfoWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* goods = Require<XButton>(CHILD_GOODS);
  XButton* pets = Require<XButton>(CHILD_PETS);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* whiteList = Require<XButton>(CHILD_WHITE_LIST);
  // Relies on the three bonus child ids being consecutive: 4, 5 and 6 go to m_pBonus[0], [1] and
  // [2].
  for (int i = 0; i < 3; ++i) m_pBonus[i] = Require<XWindow>(CHILD_BONUS14 + i);
  XWindow* text = Require<XWindow>(CHILD_TEXT);
  XLinkText* link = Require<XLinkText>(CHILD_LINK);
  if (!RequiredFound()) return 0;
  goods->m_sigClick.connect(
      this, [this] { OpenPage(WND_SAFE_PROTECT_GOOD, WND_SAFE_PROTECT_PET, WND_SAFE_PROTECT_WHITE_LIST); });
  pets->m_sigClick.connect(
      this, [this] { OpenPage(WND_SAFE_PROTECT_PET, WND_SAFE_PROTECT_GOOD, WND_SAFE_PROTECT_WHITE_LIST); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  whiteList->m_sigClick.connect(
      this, [this] { OpenPage(WND_SAFE_PROTECT_WHITE_LIST, WND_SAFE_PROTECT_GOOD, WND_SAFE_PROTECT_PET); });
  m_pBonus[0]->SetWindowTextA("数量达到14件，获得额外属性：\r\n    物理防御 + 200，法术防御 + 200 ");
  m_pBonus[1]->SetWindowTextA("数量达到28件，获得额外属性：\r\n    物理防御 + 300，法术防御 + 300 ");
  m_pBonus[2]->SetWindowTextA("数量达到40件，获得额外属性：\r\n    物理攻击 + 150，法术攻击 + 150 ");
  text->SetWindowTextA(
      "角色穿戴的装备、元神、守护神和已召唤出的战魂和其身上的内丹、魂器，如果安全标记数量达到规定数，则可获得相应属性奖励");
  // The page's own address opens as a web page; nothing else it may hold is run.
  link->m_sigLink.connect(this, [](const char* address) { OpenWebAddress(address); });
  MoveWindow(250, 200);
  return 1;
}

int CSafeProtectInfoWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) ColourBonuses();
  return 1;
}

void CSafeProtectInfoWnd::OpenPage(int show, int hide1, int hide2) {
  IVaskel* vaskel = Manager();
  // Without a manager nothing is hidden either, so the player keeps this page.
  if (!vaskel) return;
  vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
  vaskel->ShowWnd(show, SHOW_MODE_SHOW);
  // The marking and white-list pages are placed at the same spot, 250, 200, so a sibling left open
  // would overlap the chosen one.
  vaskel->ShowWnd(hide1, SHOW_MODE_HIDE);
  vaskel->ShowWnd(hide2, SHOW_MODE_HIDE);
}

// Every bonus is first set to red, which takes back the green of a tier since lost. A tier's state
// then turns its own text and those below it green: with STATE_TIER2 found, reached is 2, so
// m_pBonus[0] and [1] turn green and [2] stays red. Without state data the old colours remain.
void CSafeProtectInfoWnd::ColourBonuses() {
  auto* states = static_cast<IStateList*>(GetDataObject(GameData(), DATA_STATES));
  if (!states) return;
  for (XWindow* w : m_pBonus) w->SetForeColor(WPixel(255, 0, 0));
  int reached = 0;
  if (states->HasState(STATE_TIER1))
    reached = 1;
  else if (states->HasState(STATE_TIER2))
    reached = 2;
  else if (states->HasState(STATE_TIER3))
    reached = 3;
  for (int i = 0; i < reached; ++i) m_pBonus[i]->SetForeColor(WPixel(34, 177, 76));
}
