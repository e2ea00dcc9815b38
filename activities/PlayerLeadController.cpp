/*
 * Decides when a tip of the lead appears, puts its bubble up and takes it down when the player
 * does what it asks. Windows being shown, server messages and timers lead to AddBubble, which
 * records each new bubble in m_shown; mouse and key input walks that list and passes matches to
 * CompleteLead, which may show a follow-up. Progress lives in the value field of the shared table
 * entries: it is filled from the character's file when the player is born into the world, and
 * written back and cleared at logon. UnregisterAll must run while the host still exists.
 */
#include "activities/PlayerLeadController.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "activities/NewPlayerLeadTable.h"
#include "activities/PlayerLeadBubbleWnd.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XDesktop.h"

namespace {

enum : int { TIMER_ACTORUPDATE = 1, TIMER_BAG = 2, TIMER_EXP = 3 };

// Events of windows the lead talks to: the main bar shows its highlight marker p1; the
// helper plugin hears of the logon message.
enum : int { EVENT_MAINBAR_SHOW_MARKER = 7, EVENT_PLUGIN_LOGON = 108 };

constexpr const char* kRegisterTag = "CPlayerLeadController::init()";
// Hides which progress file belongs to which character.
constexpr u32 kFileNameMask = 0x2F6A59C3;
// The bag is a grid of six columns; the pitch is the distance between cell origins, the size is
// the clickable part of a cell.
constexpr int kBagColumns = 6;
constexpr int kBagCellPitch = 41;
constexpr int kBagCellSize = 36;
constexpr int kFocusTypeEdit = 8;
constexpr int kMaxBagRetries = 50;
// The one NPC whose dialog (window 166) the lead points into.
constexpr const char* kGrocerTitle = "杂货店掌柜";

// The attribute counts from zero: a stored 0 is level 1. A result of 0 means that there is no game
// data.
int PlayerLevel() {
  IGameData* data = GameData();
  return data ? ClampToInt(int64_t(data->GetAttr(ATTR_LEVEL)) + 1) : 0;
}

void SendEvent(int wndId, int eventId, int p1, int p2) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(wndId, eventId, p1, p2);
}

bool HasTitle(XWindow* w, const char* title) {
  char text[256];
  // Terminated beforehand, so a window that writes nothing compares as an empty title.
  text[0] = 0;
  w->GetWindowTextA(text, sizeof text);
  return strcmp(text, title) == 0;
}

// Right and bottom edges are outside, so an area of zero width or height contains no point.
bool PointIn(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// A whole file into memory; false when it cannot be opened. The file is the character's
// alone while it is read: no other handle may share it.
bool ReadFileBytes(const char* path, std::vector<uint8_t>* bytes, bool* complete) {
  HANDLE f = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD high = 0;
  DWORD size = GetFileSize(f, &high);
  *complete = size != INVALID_FILE_SIZE && high == 0;
  bytes->assign(*complete ? size_t(size) : 0, 0);
  DWORD read = 0;
  *complete = *complete && ReadFile(f, bytes->data(), DWORD(bytes->size()), &read, nullptr) && read == bytes->size();
  CloseHandle(f);
  return true;
}

// Writes all of data; false on a failed or short write.
bool WriteAll(HANDLE f, const void* data, DWORD size) {
  DWORD written = 0;
  return WriteFile(f, data, size, &written, nullptr) && written == size;
}

bool WasCompleted(const std::vector<int>& completed, int leadId) {
  return std::find(completed.begin(), completed.end(), leadId) != completed.end();
}

// Whether the experience fills the level; without the static data nothing is full.
bool LevelExpReached(u32 exp, int level) {
  IDataCenter* center = DataCenter();
  return center && exp >= center->GetLevelExpDef(level);
}

}  // namespace

CPlayerLeadController* CPlayerLeadController::GetInstance() {
  static CPlayerLeadController controller;
  return &controller;
}

// At process exit the host may already be gone: what the module's stop unregistered is
// not sent again.
CPlayerLeadController::~CPlayerLeadController() {
  if (m_bRegistered) UnregisterAll();
}

// Returns 0 without a message registry, and then nothing is registered. The listener for
// PZUV_ACTORUPDATE is not added here but by the first tick of TIMER_ACTORUPDATE.
int CPlayerLeadController::init() {
  if (!MsgRegistry()) return 0;
  char dir[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(sizeof dir, dir);
  if (n > 0 && n < sizeof dir) {
    char userData[MAX_PATH];
    // CreateDirectoryA makes just the last folder of the path. Its result is ignored because the
    // folder normally exists already.
    if (snprintf(userData, sizeof userData, "%s\\Data\\Userdata", dir) < int(sizeof userData))
      CreateDirectoryA(userData, nullptr);
  }
  CNewPlayerLeadTable::GetInstance()->Load(g_pGameHost->m_pScriptFiles);
  Register(PZUV_ACTORBORN);
  Register(PZUV_LOGON);
  Register(PZUV_MSG_1030);
  Register(PZUV_MSG_409B);
  m_registrations.SetTimer(this, TIMER_ACTORUPDATE, 10000, "CPlayerLeadController::init");
  m_bRegistered = true;
  return 1;
}

void CPlayerLeadController::Register(u16 msgId) {
  m_registrations.AddActionListener(this, msgId, 2, nullptr, kRegisterTag);
}

// Besides ending the registrations it puts the state back to its starting values, so that a later
// init begins afresh. The message ids must cover those in init and the one OnTimer adds.
void CPlayerLeadController::UnregisterAll() {
  static constexpr u16 kMessages[] = {PZUV_ACTORBORN, PZUV_LOGON, PZUV_MSG_1030, PZUV_ACTORUPDATE, PZUV_MSG_409B};
  for (u16 id : kMessages) m_registrations.UnregisterActionListener(this, id, 2, nullptr);
  // The timers would call into a controller whose host has stopped.
  m_registrations.ReleaseAll();
  m_bRegistered = false;
  // The windows the records point into go with the manager.
  m_shown.clear();
  m_pDesktop = nullptr;
  m_bProgressLoaded = false;
  m_leadOn = 1;
  m_pendingLeadId = 0;
  m_bagRetries = 0;
  m_lastExp = 0;
}

// Gives null until a first window has supplied the desktop, so callers must treat null as "not
// there now".
XWindow* CPlayerLeadController::FindWnd(int wndId) {
  return m_pDesktop ? m_pDesktop->FindWindowByID(wndId) : nullptr;
}

int CPlayerLeadController::IsLeadOn() { return m_leadOn; }

// Switching off takes down the bubbles already shown, forced ones included; switching on shows
// nothing by itself.
void CPlayerLeadController::SetLeadOn(int on) {
  m_leadOn = on;
  if (on == 0) HideAllBubbles();
}

void CPlayerLeadController::ShowLead(int leadId) { AddBubble(leadId); }

// ---- input and shown windows ------------------------------------------------------------

void CPlayerLeadController::OnMessage(u32 msg, u32 wParam, i32 lParam) {
  if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN)
    OnMouseDown(msg, wParam, lParam);
  else if (msg == WM_KEYDOWN)
    OnKeyDown(wParam);
  else if (msg == PZUV_WNDSHOWN && lParam == 5 && (wParam == WND_PACKAGE || wParam == WND_NPC_DIALOG))
    OnWndShown(int(wParam));
}

void CPlayerLeadController::OnMouseDown(u32 msg, u32 wParam, i32 lParam) {
  // Buttons and modifiers add up to one number that must equal the entry's mask exactly: a left
  // click with control is 1 + 8 = 9, and does not complete a tip that asks for 1.
  int mask = msg == WM_LBUTTONDOWN ? 1 : 2;
  if (wParam & MK_SHIFT) mask += 4;
  if (wParam & MK_CONTROL) mask += 8;
  int x = LOWORD(u32(lParam));
  int y = HIWORD(u32(lParam));
  CNewPlayerLeadTable* table = CNewPlayerLeadTable::GetInstance();
  // The walk goes on over the follow-ups a completion shows (see OnKeyDown).
  std::vector<int> completed;
  // The index advances only when no record was removed, because after CompleteLead the next record
  // sits at the same index.
  for (size_t i = 0; i < m_shown.size();) {
    XWindow* target = FindWnd(m_shown[i].targetWndId);
    SPlayerLeadEntry* e = table->Find(m_shown[i].leadId);
    if (!target || !target->IsVisible() || !e || e->mouseMask != mask || WasCompleted(completed, e->leadId)) {
      ++i;
      continue;
    }
    // A click on another NPC's dialog ends the handling here.
    if (target->GetID() == WND_NPC_DIALOG && !HasTitle(target, kGrocerTitle)) return;
    RECT wr;
    target->GetWindowRect(&wr);
    // The table's area is relative to the window, so it is moved to the window's present position
    // on each click.
    RECT area{wr.left + e->rect[0], wr.top + e->rect[1], wr.left + e->rect[0] + e->rect[2],
              wr.top + e->rect[1] + e->rect[3]};
    if (PointIn(area, x, y)) {
      completed.push_back(e->leadId);
      CompleteLead(i);
    } else {
      ++i;
    }
  }
}

void CPlayerLeadController::OnKeyDown(u32 wParam) {
  if (m_shown.empty()) return;
  XWindow* focus = m_pDesktop ? m_pDesktop->GetFocusWindow() : nullptr;
  // Keys typed into an edit field are text and must not complete a tip.
  if (focus && focus->GetWindowType() == kFocusTypeEdit) return;
  int key = int(wParam & 0xFF);
  // Both sides are folded to lower case: a table key of 66 or 98 matches the B key, whose code 66
  // becomes 98.
  if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
  CNewPlayerLeadTable* table = CNewPlayerLeadTable::GetInstance();
  // A follow-up shown on the way is tested by the same key, but a lead completes at most
  // once a key: leads that name each other cannot complete each other forever.
  std::vector<int> completed;
  for (size_t i = 0; i < m_shown.size();) {
    SPlayerLeadEntry* e = table->Find(m_shown[i].leadId);
    int want = e ? (e->key & 0xFF) : -1;
    bool match = e && !WasCompleted(completed, e->leadId) &&
                 (want == key || (want >= 'A' && want <= 'Z' && want + ('a' - 'A') == key));
    if (match) {
      completed.push_back(e->leadId);
      CompleteLead(i);
    } else {
      ++i;
    }
  }
}

// Completes the lead of record index; the record is removed, so index then names the next one.
void CPlayerLeadController::CompleteLead(size_t index) {
  // A copy, because AddBubble may grow m_shown and leave a reference into it dangling.
  SLeadBubbleRecord record = m_shown[index];
  CNewPlayerLeadTable* table = CNewPlayerLeadTable::GetInstance();
  // Hidden before the follow-up is shown: both may point into the same window, and hiding later
  // would take the new bubble down.
  if (XWindow* target = FindWnd(record.targetWndId)) HideBubbleOn(target);
  SPlayerLeadEntry* e = table->Find(record.leadId);
  if (e && e->followId != 0) {
    // A follow-up completed earlier is opened again, so it counts as unfinished while it is shown.
    if (SPlayerLeadEntry* next = table->Find(e->followId)) next->value = 0;
    AddBubble(e->followId);
  }
  // Set after the follow-up was reopened, so a lead that names itself still ends as done.
  if (e) e->value = 1;
  // AddBubble only appends, so the record is still at index.
  m_shown.erase(m_shown.begin() + long(index));
}

void CPlayerLeadController::OnWndShown(int wndId) {
  // The window was just shown, so asking the manager for it makes nothing.
  IVaskel* vaskel = Manager();
  XWindow* w = vaskel && vaskel->IsWndVisible(wndId) ? vaskel->CreateWnd(wndId) : nullptr;
  if (!w) return;
  if (!m_pDesktop) m_pDesktop = w->GetDesktop();
  int level = PlayerLevel();
  // At most one tip is tried each time a window is shown: the first open one in file order that
  // the level permits, even if AddBubble then fails.
  for (SPlayerLeadEntry& e : CNewPlayerLeadTable::GetInstance()->Entries()) {
    if (e.triggerType == 1 && e.value == 0 && e.targetWndId == wndId && e.level <= level) {
      AddBubble(e.leadId);
      break;
    }
  }
  // The dialog window serves several NPCs, so a bubble from an earlier dialog is removed when the
  // title is not the grocer's.
  if (wndId == WND_NPC_DIALOG && (w = FindWnd(wndId)) && !HasTitle(w, kGrocerTitle)) HideBubbleOn(w);
}

void CPlayerLeadController::HideBubbleOn(XWindow* target) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowGuideBubble(target, nullptr, nullptr, 0, false);
}

void CPlayerLeadController::HideAllBubbles() {
  // The list is emptied before the bubbles are hidden, and a record whose window has gone is
  // simply dropped.
  std::vector<SLeadBubbleRecord> shown;
  shown.swap(m_shown);
  for (const SLeadBubbleRecord& r : shown)
    if (XWindow* target = FindWnd(r.targetWndId)) HideBubbleOn(target);
}

// ---- showing a tip -------------------------------------------------------------------------

IItemContainer* CPlayerLeadController::FindBag() {
  IGameData* data = GameData();
  auto* bags = data ? static_cast<IBagData*>(data->GetService(DATA_BAGS)) : nullptr;
  return bags ? bags->GetPackage() : nullptr;
}

// The first cell of the bag holding the entry's item (by id or by its id list) in the
// count it asks for; -1 when none does.
int CPlayerLeadController::FindBagSlot(IItemContainer* bag, const SPlayerLeadEntry& e) {
  for (int i = 0; i < bag->GetCellCount(); ++i) {
    IViewBoxItem* item = bag->GetItem(i);
    if (!item) continue;
    int id = item->GetTypeId();
    if (id != e.trigger1 && !MatchIdList(e.text2, id)) continue;
    // A count of 0 in the table accepts any stack; with 5, a stack of 3 is passed over and the
    // search goes on. Stacks are not added together.
    if (e.trigger2 > 0 && item->GetCount() < e.trigger2) continue;
    return i;
  }
  return -1;
}

bool CPlayerLeadController::MatchIdList(const char* list, int id) {
  if (!list || !*list) return false;
  char text[16];
  snprintf(text, sizeof text, "%d", id);
  return strstr(list, text) != nullptr;
}

// Returns 1 when the bubble is up and 0 otherwise, which is what OnBagTimer uses to decide on
// another try. The checks run from the switch through the window to the item or title, and a
// record is added only after the bubble exists.
int CPlayerLeadController::AddBubble(int leadId) {
  SPlayerLeadEntry* e = CNewPlayerLeadTable::GetInstance()->Find(leadId);
  if (!e) return 0;
  if (m_leadOn == 0 && !e->force) return 0;
  IVaskel* vaskel = Manager();
  if (!vaskel) return 0;
  // This may create the window, unlike FindWnd, which only looks for an existing one.
  XWindow* target = vaskel->CreateWnd(e->targetWndId);
  if (!target) target = FindWnd(e->targetWndId);
  if (!target) return 0;
  // From here on FindWnd works, and with it the completion by mouse and the hiding of bubbles.
  if (!m_pDesktop) m_pDesktop = target->GetDesktop();
  // A tip already in the list is only placed again: a second record would make one click or key
  // meet it twice.
  for (const SLeadBubbleRecord& r : m_shown) {
    if (r.leadId != leadId) continue;
    POINT pos{e->x, e->y};
    return vaskel->ShowGuideBubble(target, &pos, e->text, e->side, false) ? 1 : 0;
  }
  if (e->triggerType == 1 && e->targetWndId == WND_PACKAGE) {
    IItemContainer* bag = FindBag();
    if (!bag) return 0;
    // Any earlier wait for an item ends here; it starts again below only if this search fails too.
    m_registrations.KillTimer(this, TIMER_BAG);
    int slot = FindBagSlot(bag, *e);
    if (slot < 0) {
      // The item may not have arrived yet, so the lead is remembered and OnBagTimer repeats the
      // call.
      m_pendingLeadId = leadId;
      m_registrations.SetTimer(this, TIMER_BAG, 100, "CPlayerLeadController::AddBubble");
      return 0;
    }
    // Slot 8 is column 2, row 1: x = 2 * 41 + 15 = 97 and y = 41 + 55 = 96, so the tail points at
    // (115, 132), the middle of the cell's lower edge.
    int x = (slot % kBagColumns) * kBagCellPitch + 15;
    int y = (slot / kBagColumns) * kBagCellPitch + 55;
    // Written into the shared table entry, since OnMouseDown later tests the click against this
    // rect. The position is that of the moment: an item moved afterwards is not followed.
    e->rect[0] = x;
    e->rect[1] = y;
    e->rect[2] = kBagCellSize;
    e->rect[3] = kBagCellSize;
    e->x = x + 18;
    e->y = y + 36;
    e->side = 2;
  }
  // For the dialog, text2 holds the title it must have; with any other title the window's bubble
  // is taken down instead.
  if (e->triggerType == 1 && e->targetWndId == WND_NPC_DIALOG && !HasTitle(target, e->text2)) {
    HideBubbleOn(target);
    return 0;
  }
  POINT pos{e->x, e->y};
  CPlayerLeadBubbleWnd* bubble = vaskel->ShowGuideBubble(target, &pos, e->text, e->side, e->force);
  if (!bubble) return 0;
  m_shown.push_back({bubble, e->targetWndId, leadId});
  NotifyMainBar(m_shown.back());
  return 1;
}

void CPlayerLeadController::NotifyMainBar(const SLeadBubbleRecord& record) {
  if (record.targetWndId != WND_MAINBAR) return;
  const SPlayerLeadEntry* e = CNewPlayerLeadTable::GetInstance()->Find(record.leadId);
  if (!e) return;
  // The marker follows from the entry's x offset; lead 44 gets marker 9 whatever its offset is.
  if (e->x == 568 || record.leadId == 44)
    SendEvent(WND_MAINBAR, EVENT_MAINBAR_SHOW_MARKER, 9, 0);
  else if (e->x == 592)
    SendEvent(WND_MAINBAR, EVENT_MAINBAR_SHOW_MARKER, 10, 0);
  else if (e->x == 700)
    SendEvent(WND_MAINBAR, EVENT_MAINBAR_SHOW_MARKER, 11, 0);
}

// Shows all open level tips that the player's level has reached. A tip already on screen is just
// placed again, so repeated calls do no harm to the list.
void CPlayerLeadController::CheckLevelLeads() {
  int level = PlayerLevel();
  const SPlayerLeadEntry* prev = nullptr;
  std::vector<SPlayerLeadEntry>& entries = CNewPlayerLeadTable::GetInstance()->Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const SPlayerLeadEntry& e = entries[i];
    if (e.value == 0 && e.triggerType == 0 && e.level <= level) {
      // A follow-up waits for its predecessor.
      bool held = prev && prev->followId != 0 && prev->followId == e.leadId && prev->value == 0;
      if (!held) AddBubble(e.leadId);
    }
    prev = &entries[i];
  }
}

// An entry matching both numbers wins at once, even if it was completed before. Otherwise an entry
// with trigger1 0 stands for any first number, and among several of those the last in file order
// is taken.
void CPlayerLeadController::OnServerLead(int a, int b) {
  const SPlayerLeadEntry* fallback = nullptr;
  for (const SPlayerLeadEntry& e : CNewPlayerLeadTable::GetInstance()->Entries()) {
    if (e.triggerType != 2 || e.trigger2 != b) continue;
    if (e.trigger1 == a) {
      AddBubble(e.leadId);
      return;
    }
    if (e.trigger1 == 0) fallback = &e;
  }
  if (!fallback) return;
  // A completed fallback shows no bubble, yet the main bar's marker is still sent.
  if (fallback->value != 1) AddBubble(fallback->leadId);
  SendEvent(WND_MAINBAR, EVENT_MAINBAR_SHOW_MARKER, 8, 0);
}

void CPlayerLeadController::OnExpUpdate() {
  // The check is put off to OnExpTimer, which kills this timer on its first tick.
  m_registrations.SetTimer(this, TIMER_EXP, 5000, "CPlayerLeadController::OnExpUpdate()");
}

// ---- server messages and timers ------------------------------------------------------------

void CPlayerLeadController::OnAction(IAction* msg) {
  if (!msg) return;
  u16 id = u16(msg->GetMsgId() & 0xFFFF);
  // False without game data, so that a null source never passes for the player.
  bool fromPlayer = GameData() && msg->GetSource() == GameData();
  switch (id) {
    case PZUV_ACTORBORN:
      if (!fromPlayer) break;
      // The file must be read first: otherwise tips the character has already completed would look
      // open and be shown again.
      LoadProgress();
      CheckLevelLeads();
      if (m_bProgressLoaded && m_progress.optionFlag != 0) {
        IVaskel* vaskel = Manager();
        if (XWindow* option = vaskel ? vaskel->CreateWnd(WND_LEAD_OPTION) : nullptr) {
          option->SetVisible(1);
          // Cleared once the window is open, so the flag goes into the next save as 0 and the
          // window does not open again.
          m_progress.optionFlag = 0;
          if (XDesktop* desktop = option->GetDesktop()) desktop->SetActiveWindow(option);
        }
      }
      break;
    case PZUV_MSG_1030:
      if (fromPlayer) CheckLevelLeads();
      break;
    case PZUV_ACTORUPDATE:
      OnExpUpdate();
      break;
    case PZUV_LOGON:
      // Saving comes before the reset, because SaveProgress refuses to write once the loaded flag
      // is cleared.
      SaveProgress();
      ResetProgress();
      SendEvent(WND_PLUGIN_MAIN, EVENT_PLUGIN_LOGON, 1, 0);
      break;
    case PZUV_MSG_409B: {
      int size = 0;
      const void* data = msg->GetData(&size);
      // The payload starts with two 32-bit numbers; a shorter one is ignored. memcpy is used since
      // the data need not be aligned.
      if (data && size >= 8) {
        int32_t ab[2];
        memcpy(ab, data, sizeof ab);
        OnServerLead(ab[0], ab[1]);
      }
      break;
    }
    default:
      break;
  }
}

void CPlayerLeadController::OnTimer(int timerId) {
  switch (timerId) {
    case TIMER_ACTORUPDATE:
      // A single-shot delay: the timer ends itself and the update listener takes over.
      m_registrations.KillTimer(this, TIMER_ACTORUPDATE);
      Register(PZUV_ACTORUPDATE);
      break;
    case TIMER_BAG:
      OnBagTimer();
      break;
    case TIMER_EXP:
      OnExpTimer();
      break;
    default:
      break;
  }
}

void CPlayerLeadController::OnBagTimer() {
  if (!GameData()) return;
  const SPlayerLeadEntry* e = CNewPlayerLeadTable::GetInstance()->Find(m_pendingLeadId);
  if (!e || e->triggerType != 1 || e->level > PlayerLevel() || e->value != 0) return;
  int r = AddBubble(e->leadId);
  // AddBubble sets the timer again when the item is missing, so the kill has to follow the call.
  // The counter is tested before it grows: with steady failures it reaches 51, and the 52nd
  // failing try gives up.
  if (r == 1 || m_bagRetries > kMaxBagRetries) {
    m_bagRetries = 0;
    m_registrations.KillTimer(this, TIMER_BAG);
  } else {
    ++m_bagRetries;
  }
}

void CPlayerLeadController::OnExpTimer() {
  m_registrations.KillTimer(this, TIMER_EXP);
  IGameData* data = GameData();
  if (!data || data->HasSummonedSoul() != 0) return;
  u32 exp = u32(data->GetAttr(ATTR_EXP));
  // Unchanged experience is not examined twice, so several updates without a gain lead to nothing.
  if (exp == m_lastExp) return;
  m_lastExp = exp;
  int level = PlayerLevel();
  if (!LevelExpReached(exp, level)) return;
  for (const SPlayerLeadEntry& e : CNewPlayerLeadTable::GetInstance()->Entries()) {
    // Both bounds are exclusive: with level 10 and trigger1 30 the entry serves levels 11 to 29.
    // The unsigned comparison turns a negative trigger1 into a huge number, which means no upper
    // bound.
    if (e.triggerType != 3 || u32(e.trigger1) <= u32(level) || e.level >= level) continue;
    if (e.value != 1) AddBubble(e.leadId);
    SendEvent(WND_MAINBAR, EVENT_MAINBAR_SHOW_MARKER, 9, 0);
    // Only the first suitable entry is handled, and its marker is sent even when the tip is
    // already done.
    return;
  }
}

// ---- the progress file ------------------------------------------------------------------------

bool CPlayerLeadController::GetProgressFileName(u32 characterId, char* out, int size) {
  char dir[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(sizeof dir, dir);
  if (n == 0 || n >= sizeof dir) return false;
  // The masked id is printed as a signed number, so a name may begin with a minus. Changing the
  // mask would make existing files unreachable.
  int len = snprintf(out, size_t(size), "%s\\Data\\Userdata\\%d.npl", dir, int32_t(characterId ^ kFileNameMask));
  return len > 0 && len < size && len < MAX_PATH;
}

void CPlayerLeadController::LoadProgress() {
  // One load per character: a second birth message must not replace progress made since, and
  // ResetProgress lifts the block.
  if (m_bProgressLoaded) return;
  IGameData* data = GameData();
  if (!data) return;
  u32 me = data->GetPlayerId();
  // The defaults for a character without a file: option window due, lead on, no records.
  SNplHeader fresh{kNplMagic, kNplVersion, me, 1, 1, 0};
  bool isFresh = true;
  m_progress = fresh;
  char path[MAX_PATH];
  std::vector<uint8_t> bytes;
  bool complete = false;
  if (GetProgressFileName(me, path, sizeof path) && ReadFileBytes(path, &bytes, &complete)) {
    isFresh = false;
    if (!complete) {
      // The buffer stays the progress as far as it was read, but no record of it is applied.
      memset(&m_progress, 0, sizeof m_progress);
      if (!bytes.empty()) memcpy(&m_progress, bytes.data(), std::min(bytes.size(), sizeof m_progress));
    } else if (bytes.size() < sizeof(SNplHeader)) {
      // Such a file counts as absent, so the level rule at the end applies to it too.
      isFresh = true;
      LogPrintf(HostLogger(), "[Vaskel]: %s is shorter than its header, no progress taken", path);
    } else {
      memcpy(&m_progress, bytes.data(), sizeof m_progress);
      // A header naming another character keeps its switch, but none of its records are applied.
      if (m_progress.characterId != me) m_progress.recordCount = 0;
      m_leadOn = int(m_progress.leadSwitch);
      // Only whole records count: a file of 53 bytes has 29 after the header, which holds 3
      // records and ignores the last 5 bytes.
      size_t held = (bytes.size() - sizeof(SNplHeader)) / sizeof(SNplRecord);
      size_t count = m_progress.recordCount;
      if (count > held) {
        LogPrintf(HostLogger(), "[Vaskel]: %s names %u records but holds %u", path, unsigned(count),
                  unsigned(held));
        count = held;
      }
      CNewPlayerLeadTable* table = CNewPlayerLeadTable::GetInstance();
      for (size_t i = 0; i < count; ++i) {
        SNplRecord r;
        memcpy(&r, bytes.data() + sizeof(SNplHeader) + i * sizeof r, sizeof r);
        // Ids no longer in the table are skipped, and entries the file does not name keep their
        // value.
        if (SPlayerLeadEntry* e = table->Find(int(r.leadId))) e->value = int(r.value);
      }
    }
  }
  m_bProgressLoaded = true;
  if (PlayerLevel() > 1) {
    // The option window is meant for level 1 characters, so a higher level cancels it for old
    // files as well.
    m_progress.optionFlag = 0;
    // A character past level 1 when its first file is made gets no lead.
    if (isFresh) {
      m_progress.leadSwitch = 0;
      m_leadOn = 0;
    }
  }
}

int CPlayerLeadController::SaveProgress() {
  // Without loaded progress the header holds no character's data, and writing it would replace a
  // good file.
  if (!m_bProgressLoaded) return 0;
  IGameData* data = GameData();
  u32 me = data ? data->GetPlayerId() : 0;
  char path[MAX_PATH];
  if (!GetProgressFileName(me, path, sizeof path)) return 0;
  // CREATE_ALWAYS empties an existing file at once, so the old content is gone before the first
  // write.
  HANDLE f = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 0;
  std::vector<SPlayerLeadEntry>& entries = CNewPlayerLeadTable::GetInstance()->Entries();
  m_progress.leadSwitch = u32(m_leadOn);
  m_progress.characterId = me;
  m_progress.recordCount = u32(entries.size());
  bool ok = WriteAll(f, &m_progress, sizeof m_progress);
  for (size_t i = 0; ok && i < entries.size(); ++i) {
    // The value is copied into the record before the entry is cleared; the clearing leaves the
    // shared table open for the next character.
    SNplRecord r{u32(entries[i].leadId), u32(entries[i].value)};
    ok = WriteAll(f, &r, sizeof r);
    if (ok) entries[i].value = 0;
  }
  CloseHandle(f);
  return ok ? 1 : 0;
}

void CPlayerLeadController::ResetProgress() {
  // Clearing this flag lets the next birth message load a file again.
  m_bProgressLoaded = false;
  m_progress = SNplHeader{};
  m_leadOn = 1;
  m_pendingLeadId = 0;
  HideAllBubbles();
}
