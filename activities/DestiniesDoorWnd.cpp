/*
 * Builds the door window and runs its rounds from three events. Event 100 closes the doors in a
 * new material, 101 brings the prizes and opens them, and 102 fills the prize table. Opening the
 * doors starts a timer whose tick enables the continue button. That button's enabled state is also
 * the guard against sending the continue request twice, so the timer, the check box and the click
 * all go through OnContinue.
 */
#include "activities/DestiniesDoorWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/LinkTextItem.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"

namespace {

const char* const kTitles[DOOR_KIND_COUNT] = {"木", "铁", "铜", "银", "金"};
constexpr char kAskTable[] = "QN_DestDoor_DealTalk?1=5";
constexpr char kContinue[] = "QN_DestDoor_DealTalk?1=1";

}  // namespace

CDestiniesDoorWnd::~CDestiniesDoorWnd() {
  m_registrations.DisableShowEvent(WND_DESTINIES_DOOR);
  if (m_registrations.HasTimer(this, TIMER_CONTINUE)) StopTimer();
}

int CDestiniesDoorWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Makes the children whose layout types this window handles itself, with the window as their
  // parent, and reports through ok whether Create worked. A type it does not know gives null and
  // leaves ok untouched.
  auto own = [this, helper](IResObject* sub, int id, bool* ok) -> XWindow* {
    auto made = [ok](XWindow* child, int result) {
      *ok = result != 0;
      return child;
    };
    if (IsLayoutType(sub, "ItemViewBox")) {
      auto* cell = new CDoorItemCell();
      return made(cell, cell->Create(helper, this, sub, id));
    }
    if (IsLayoutType(sub, "AnimateX")) {
      auto* anim = new WndCAnimateX();
      return made(anim, anim->Create(helper, this, sub, id));
    }
    if (IsLayoutType(sub, "listctrlY")) {
      auto* links = new CLinkTextItem();
      links->Create(helper, this, sub, id);  // as the link list is made, unchecked
      return links;
    }
    if (IsLayoutType(sub, "DoorButton")) {
      auto* button = new CDoorButton();
      return made(button, button->Create(helper, this, sub, id));
    }
    if (IsLayoutType(sub, "DoorItemViewTable")) {
      *ok = m_table.Create(helper, this, sub, id) != 0;
      // The table is not a window, so there is no child to hand back: NotMade() stands for success
      // without one, and null goes with a false ok.
      return *ok ? NotMade() : nullptr;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* continueButton = Require<XButton>(CHILD_CONTINUE);
  m_pAutoCheck = Require<XCheckBox>(CHILD_AUTO);
  m_pTitleText = Require<XWindow>(CHILD_TITLE);
  m_pLinkList = Require<CLinkTextItem>(CHILD_LINKS);
  if (!RequiredFound()) return 0;
  m_pCloseButton = close;
  m_pContinueButton = continueButton;
  close->m_sigClick.connect(this, [this] { OnClose(); });
  continueButton->m_sigClick.connect(this, [this] { OnContinue(); });
  m_pAutoCheck->m_sigState.connect(this, [this](int state) { OnAutoCheck(state); });
  m_pLinkList->SetLinkColor(WPixel(255, 255, 0));
  m_pLinkList->m_sigLink.connect(this, [this](const char* link) { OnOpenLink(link); });

  struct SDoorControls {
    CDoorItemCell* cell;
    XWindow* name;
    CDoorButton* button;
    WndCAnimateX *open, *shuffle, *hilite, *idle;
  } doors[4];
  for (int i = 0; i < 4; ++i) {
    // Ids are the door's base plus a part offset: door 2 starts at 20, so its button is 24 and its
    // shuffle 26.
    const int b = kDoorFirst[i];
    doors[i] = {Require<CDoorItemCell>(b + DOOR_CELL),     Require<XWindow>(b + DOOR_NAME),
                Require<CDoorButton>(b + DOOR_BUTTON),     Require<WndCAnimateX>(b + DOOR_OPEN),
                Require<WndCAnimateX>(b + DOOR_SHUFFLE),   Require<WndCAnimateX>(b + DOOR_HILITE),
                Require<WndCAnimateX>(b + DOOR_IDLE)};
  }
  // A second check for the 28 door controls, since Init would only log a missing one and leave
  // that door inert.
  if (!RequiredFound()) return 0;
  for (int i = 0; i < 4; ++i) {
    const SDoorControls& d = doors[i];
    m_doors[i].Init(i, d.cell, d.name, d.button, d.open, d.shuffle, d.hilite, d.idle);
    // Gives the doors a closed look before the first event 100 names a material.
    m_doors[i].SetKind(0);
  }
  EnableShowEvents();
  return 1;
}

// For the three door events p1 is the record's size in bytes and p2 its address. A size other than
// the exact one is refused with 0 and changes nothing; unknown events return 1.
int CDestiniesDoorWnd::OnEvent(int eventId, int p1, int p2) {
  const u8* data = reinterpret_cast<const u8*>(intptr_t(p2));
  switch (eventId) {
    case WE_DESTINIESDOOR_100: {
      if (p1 != 4 || !data) return 0;
      u32 kind;
      memcpy(&kind, data, 4);
      OnNewDoors(int(kind));
      return 1;
    }
    case WE_DESTINIESDOOR_101:
      if (p1 != kDoorsSize || !data) return 0;
      OnDoorsOpen(data);
      return 1;
    case WE_DESTINIESDOOR_102: {
      // One 32-bit item id per cell: 12 cells need 48 bytes. An empty table accepts an empty
      // record, even with a null address.
      if (p1 != 4 * m_table.GetCount() || (p1 && !data)) return 0;
      for (int i = 0; i < m_table.GetCount(); ++i) {
        u32 id;
        memcpy(&id, data + 4 * i, 4);
        m_table.SetCell(i, id);
      }
      return 1;
    }
    default:
      return 1;
  }
}

void CDestiniesDoorWnd::OnNewDoors(int kind) {
  if (!m_table.IsFilled()) CallServerScript(kAskTable);
  // Read once before ShowWnd below, so that a hidden window is shown without the shuffle and a
  // visible one is shuffled without being shown again.
  const bool visible = IsVisible();
  for (CDestiniesDoor& door : m_doors) {
    if (visible) door.PlayShuffle();
    door.SetKind(kind);
  }
  m_table.ShowCount(kind);
  IVaskel* vaskel = Manager();
  if (!visible && vaskel) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
  // For a kind outside 0..4 the doors fall back to wood and the title text stays as it was.
  if (kind >= 0 && kind < DOOR_KIND_COUNT) m_pTitleText->SetWindowTextA(kTitles[kind]);
  // The control under the cursor takes its hover look at once.
  ReleaseCapture();
  if (XCursor* cursor = GetCursor(); cursor && vaskel) {
    const POINT pt = cursor->GetPosition();
    // Packs x into the low 16 bits and y into the high ones: 300, 200 becomes 0x00C8012C. The mask
    // keeps a negative x from spilling into y.
    vaskel->OnMessage(WM_MOUSEMOVE, 0, int32_t(u32(pt.x & 0xFFFF) | u32(pt.y) << 16));
  }
}

void CDestiniesDoorWnd::OnDoorsOpen(const u8* data) {
  u32 chosen;
  memcpy(&chosen, data, 4);
  for (int i = 0; i < 4; ++i) {
    u32 prize[2];
    // The chosen door takes the first 4 bytes and each pair 8: door 2 starts at byte 20, and door
    // 3 ends at 36, the size OnEvent checked.
    memcpy(prize, data + 4 + 8 * i, 8);
    m_doors[i].SetItem(prize[0], prize[1]);
    m_doors[i].Reveal(int(chosen));
  }
  SetMouseMove(TRUE);
  StartTimer();
}

void CDestiniesDoorWnd::StartTimer() {
  // A second opening restarts the full wait.
  StopTimer();
  m_registrations.SetTimer(this, TIMER_CONTINUE, kContinueMs, "CDestiniesDoorWnd::StartTimer");
}

void CDestiniesDoorWnd::StopTimer() { m_registrations.KillTimer(this, TIMER_CONTINUE); }

void CDestiniesDoorWnd::OnTimer(int) {
  // Stopping first makes the repeating timer fire once per opening.
  StopTimer();
  // Must come before OnContinue, which does nothing while the button is disabled.
  m_pContinueButton->SetEnabled(TRUE);
  if (IsVisible() && m_pAutoCheck->GetState() != 0) OnContinue();
}

void CDestiniesDoorWnd::OnContinue() {
  // The caller is tested before the button is disabled; otherwise the button would go dead with no
  // request sent.
  if (!m_pContinueButton->IsEnabled() || !ScriptCaller()) return;
  CallServerScript(kContinue);
  m_pContinueButton->SetEnabled(FALSE);
}

void CDestiniesDoorWnd::OnAutoCheck(int state) {
  // Ticking the box goes on at once if the button is already enabled; during the wait it sends
  // nothing, and OnTimer looks at the box later.
  if (state == 1) OnContinue();
}

// Only web pages are opened: a link naming a file or a program is refused.
void CDestiniesDoorWnd::OnOpenLink(const char* link) { OpenWebAddress(link); }

void CDestiniesDoorWnd::OnClose() { HideSelf(); }

BOOL CDestiniesDoorWnd::OnKeyUp(uint32_t key, uint32_t flags) {
  if (!IsVisible()) return -1;
  if (key == VK_ESCAPE) {
    OnClose();
    return 0;
  }
  if (key == VK_SPACE) return 0;
  return XMainWnd::OnKeyDown(key, flags);
}
