/*
 * Builds a three-cell command bar and turns clicks, host command codes and a delayed timer into
 * the same orders. CPetCmdWnd::OnEvent passes a code to RunCommand and a click arrives through
 * OnCellMouseDown; both end in Order, which does nothing without a summoned pet and otherwise
 * fires the code back to the host. Attacks first pass a spacing check shared by all bars. Showing
 * the window starts a poll that fits the cell pictures to the pet's state, and hiding it stops the
 * poll.
 */
#include "pets/PetCmdWnd.h"

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/win32/Win32.h"

namespace {

// With a pet out and without, for each cell: follow shows the Stop pictures and stand
// the Follow ones, as the bar always did.
const char* const kImages[6] = {"PetCommand\\Attack.bmp", "PetCommand\\Attack_b.bmp", "PetCommand\\Follow.bmp",
                                "PetCommand\\Follow_b.bmp", "PetCommand\\Stop.bmp", "PetCommand\\Stop_b.bmp"};
enum { IMG_ATTACK, IMG_ATTACK_OFF, IMG_FOLLOW, IMG_FOLLOW_OFF, IMG_STOP, IMG_STOP_OFF };
const int kCellImage[CPetCmdViewBoxMgr::CELL_COUNT][2] = {
    {IMG_ATTACK, IMG_ATTACK_OFF}, {IMG_STOP, IMG_STOP_OFF}, {IMG_FOLLOW, IMG_FOLLOW_OFF}};
const char* const kTips[CPetCmdViewBoxMgr::CELL_COUNT] = {"攻击(Shift + A)", "跟随(Shift + D)", "站立(Shift + S)"};
constexpr int kSweepMs = 500;

// The last accepted attack, for every bar.
u32 s_lastAttackTick = 0;

bool PetOut() { return CountSummonedPets(GameData()) != 0; }

}  // namespace

CPetCmdViewBoxMgr::CPetCmdViewBoxMgr() {
  if (CImageLoader* loader = CImageLoader::GetInstance())
    for (int i = 0; i < 6; ++i) m_images[i] = loader->LoadImageA(kImages[i]);
}

CPetCmdViewBoxMgr::~CPetCmdViewBoxMgr() {
  // Timers go first: a poll that ran after the pictures were freed would hand dead bitmaps to the
  // cells.
  m_registrations.ReleaseAll();
  if (CImageLoader* loader = CImageLoader::GetInstance())
    for (IBitmap* image : m_images)
      if (image) loader->FreeImage(image);
}

const char* CPetCmdViewBoxMgr::GetCellTipText(int index) {
  return index >= 0 && index < CELL_COUNT ? kTips[index] : nullptr;
}

int CPetCmdViewBoxMgr::OnCellMouseDown(u32, u32, int, int, int index) {
  switch (index) {
    case CELL_ATTACK: OnAttack(); break;
    case CELL_FOLLOW: OnFollow(); break;
    case CELL_STAND: OnStand(); break;
    default: break;
  }
  return 0;
}

// Column 0 of kCellImage is used with a pet out, column 1 without. For CELL_FOLLOW with no pet
// that is IMG_STOP_OFF, so m_images[5].
void CPetCmdViewBoxMgr::SetCellImages(bool petOut) {
  for (int i = 0; i < CELL_COUNT; ++i)
    if (CViewBoxButtonBase* cell = GetCell(i)) cell->SetBGImage(m_images[kCellImage[i][petOut ? 0 : 1]]);
}

void CPetCmdViewBoxMgr::StartListenerPetState() {
  m_registrations.SetTimer(this, TIMER_POLL, kPollMs, "CPetCmdViewBoxMgr::StartListenerPetState");
}

void CPetCmdViewBoxMgr::StopListenerPetState() { m_registrations.KillTimer(this, TIMER_POLL); }

void CPetCmdViewBoxMgr::OnTimer(int timerId) {
  if (timerId == TIMER_POLL) {
    SetCellImages(PetOut());
  } else if (timerId == TIMER_ATTACK) {
    // Makes the timer a one-shot. It is killed before OnAttack because OnAttack may set the same
    // timer again, and a kill afterwards would drop that new delay.
    m_registrations.KillTimer(this, TIMER_ATTACK);
    OnAttack();
  }
}

void CPetCmdViewBoxMgr::Order(int cell, const char* tip, int code) {
  if (!PetOut()) return;
  if (CViewBoxButtonBase* button = GetCell(cell)) button->StartMask(kSweepMs, kSweepMs);
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(tip, 0);
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_PETCMD, CPetCmdWnd::EVENT_FIRED_COMMAND, code, 0);
}

// An attack less than 700 ms after the last accepted one is put off, not dropped. With one
// accepted at tick 1000, a click at 1500 sets the timer for about 2300, by when the spacing has
// passed. The unsigned subtraction also holds when GetTickCount wraps: from 0xFFFFFF00 to 0x100
// gives 512.
void CPetCmdViewBoxMgr::OnAttack() {
  const u32 now = GetTickCount();
  if (now - s_lastAttackTick < u32(kAttackSpacingMs)) {
    m_registrations.SetTimer(this, TIMER_ATTACK, kDelayedAttackMs, "CPetCmdViewBoxMgr::OnAttack");
    return;
  }
  s_lastAttackTick = now;
  Order(CELL_ATTACK, "宠物 攻击状态", PETCMD_ATTACK);
}

void CPetCmdViewBoxMgr::OnFollow() { Order(CELL_FOLLOW, "宠物 跟随状态", PETCMD_FOLLOW); }

void CPetCmdViewBoxMgr::OnStand() { Order(CELL_STAND, "宠物 站立状态", PETCMD_STAND); }

void CPetCmdViewBoxMgr::RunCommand(int code) {
  switch (code) {
    case PETCMD_FOLLOW: OnFollow(); break;
    case PETCMD_ATTACK: OnAttack(); break;
    case PETCMD_STAND: OnStand(); break;
    default: break;
  }
}

// ---- the window ---------------------------------------------------------------------------

CPetCmdWnd::CPetCmdWnd() = default;

CPetCmdWnd::~CPetCmdWnd() { m_cells.reset(); }

int CPetCmdWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  m_cells = std::make_unique<CPetCmdViewBoxMgr>();
  // Gives null for a child that is not an ItemViewBox, this with ok false when a cell cannot be
  // created, and NotMade() once the manager has the cell. A failed cell is released here because
  // AddCell never received it.
  auto own = [this, helper](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    auto* cell = new CViewBoxButtonBase();
    *ok = cell->Create(helper, this, sub, index) != 0;
    if (!*ok) {
      cell->Release();
      return this;  // not null: the failure stands
    }
    m_cells->AddCell(cell);
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_cells->SetCellImages(true);
  if (IsSmallLayout())
    MoveWindow(525, 515);
  else
    MoveWindow(615, 683);
  EnableShowEvents();
  return 1;
}

int CPetCmdWnd::OnEvent(int eventId, int p1, int) {
  if (!m_cells) return 1;
  if (eventId == EVENT_COMMAND) {
    m_cells->RunCommand(p1);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    if (p1 == 1) {
      // The cells start with the pet-out pictures; from its first tick, 1000 ms later, the poll
      // picks them by the pet's state.
      m_cells->RefreshCells(-1);
      m_cells->StartListenerPetState();
    } else {
      m_cells->StopListenerPetState();
    }
  }
  return 1;
}
