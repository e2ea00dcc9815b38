/*
 * Lists the player's war souls with the state of their safe mark and sends mark or unmark requests
 * for the selected one. Each list row carries an index into m_keys, and that key fetches the pet
 * record again whenever it is needed, so no record pointer is kept. While the window is shown it
 * listens for pet-state messages, and a safe-mark notice rebuilds the list. RefreshList also runs
 * on showing and after a request, and ends by setting the buttons.
 */
#include "items/SafeProtectPetWnd.h"

#include <cstring>
#include <ctime>

#include "controls/ListBox.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "items/SafeProtectGoodWnd.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kActionKind = 3;
// The name field runs from byte 40 up to the deadline at byte 124, so it is read with a bound of
// 84 bytes.
constexpr size_t kNameOffset = 40, kDeadlineOffset = 124, kNameMax = kDeadlineOffset - kNameOffset;
constexpr size_t kRowMax = 63, kPartMax = 15;


u32 DeadlineOf(const u8* record) {
  u32 deadline;
  // Copied out by memcpy because the record is a plain byte block with no promise of alignment for
  // a u32.
  memcpy(&deadline, record + kDeadlineOffset, sizeof deadline);
  return deadline;
}

}  // namespace

int CSafeProtectPetWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pList = Require<CListBox>(CHILD_LIST);
  m_pMark = Require<XButton>(CHILD_MARK);
  m_pUnmark = Require<XButton>(CHILD_UNMARK);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  m_pList->SetClickHandler(std::make_unique<CListDataHandler>([this](u32) { UpdateButtons(); }));
  m_pMark->m_sigClick.connect(this, [this] { SendRequest(REQUEST_MARK); });
  m_pUnmark->m_sigClick.connect(this, [this] { SendRequest(REQUEST_UNMARK); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  MoveWindow(250, 200);
  EnableShowEvents();
  return 1;
}

int CSafeProtectPetWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE) return 1;
  if (p1 == 1) {
    m_registrations.AddActionListener(this, PZUV_PETSTATE, kActionKind, GameData(), "CSafeProtectPetWnd");
    RefreshList();
  } else {
    // Pairs with the registration on showing; the message, kind and source must be the same for
    // the listener to be found.
    m_registrations.UnregisterActionListener(this, PZUV_PETSTATE, kActionKind, GameData());
  }
  return 1;
}

void CSafeProtectPetWnd::OnAction(IAction* msg) {
  int size = 0;
  const u8* data = msg ? static_cast<const u8*>(msg->GetData(&size)) : nullptr;
  // The first byte tells the kinds of pet-state message apart, so the size is checked before it is
  // read.
  if (data && size > 0 && data[0] == kSafeMarkNotice) RefreshList();
}

// A deadline 7384 seconds ahead gives 7384 / 3600 = 2 hours and 184 / 60 = 3 minutes, so "2小时3分".
// Less than a minute left reads as 1 minute. A deadline that passed 30 seconds ago still shows
// "0小时1分", and from 60 seconds on the bare name is shown.
std::string CSafeProtectPetWnd::RowText(const char* name, u32 deadline, u32 now) {
  if (deadline == kSafeMarked) return StrFormatCut(kRowMax, "%s[已安全标记]", name);
  // A deadline long passed reads as no mark, which it is by now.
  if (deadline == 0 || !(now - 60 < deadline)) return GbkPrefix(name, kRowMax);
  // Clamped to 0, since the unsigned difference would wrap to a huge time for a deadline just
  // passed.
  const u32 remaining = deadline > now ? deadline - now : 0;
  const u32 minutes = remaining < 60 ? 1 : (remaining % 3600) / 60;
  const std::string hours = StrFormatCut(kPartMax, "%u小时", remaining / 3600);
  const std::string mins = StrFormatCut(kPartMax, "%u分", minutes);
  return StrFormatCut(kRowMax, "%s[解除标记：%s%s]", name, hours.c_str(), mins.c_str());
}

void CSafeProtectPetWnd::RefreshList() {
  IPetData* pets = GetPetData();
  if (!pets) return;
  m_pList->Clear();
  // Must be cleared together with the list, as the row data are indexes into it.
  m_keys.clear();
  int count = 0;
  const SGuid* keys = pets->GetPetKeys(&count);
  const u32 now = u32(time(nullptr));
  for (int i = 0; keys && i < count; ++i) {
    const u8* record = static_cast<const u8*>(pets->GetPet(&keys[i]));
    if (!record) continue;
    const char* at = reinterpret_cast<const char*>(record + kNameOffset);
    const std::string name = FieldText(at, kNameMax);
    // The size before the push is the index the key is about to get; a key without a record is
    // skipped in both places, so rows and keys stay matched.
    m_pList->AddItem(RowText(name.c_str(), DeadlineOf(record), now).c_str(), u32(m_keys.size()));
    m_keys.push_back(keys[i]);
  }
  UpdateButtons();
}

const u8* CSafeProtectPetWnd::SelectedRecord(const SGuid** key) const {
  const int row = m_pList->GetSelIndex();
  IPetData* pets = GetPetData();
  if (row < 0 || row >= m_pList->GetItemCount() || !pets) return nullptr;
  const u32 index = m_pList->GetItemData(row);
  if (index >= m_keys.size()) return nullptr;
  // Points into m_keys and is valid only until the next RefreshList. It is set even when the
  // record turns out to be null, which is why SendRequest tests both.
  if (key) *key = &m_keys[index];
  return static_cast<const u8*>(pets->GetPet(&m_keys[index]));
}

void CSafeProtectPetWnd::UpdateButtons() {
  const int row = m_pList->GetSelIndex();
  // With nothing selected both buttons stay enabled, so a click can reach SendRequest and its
  // prompt to choose a war soul.
  if (row < 0 || row >= m_pList->GetItemCount()) {
    m_pMark->SetEnabled(TRUE);
    m_pUnmark->SetEnabled(TRUE);
    return;
  }
  const u8* record = SelectedRecord(nullptr);
  const bool marked = record && DeadlineOf(record) == kSafeMarked;
  m_pMark->SetEnabled(marked ? FALSE : TRUE);
  m_pUnmark->SetEnabled(marked ? TRUE : FALSE);
}

void CSafeProtectPetWnd::SendRequest(u32 value) {
  if (!GetPetData()) return;
  const int row = m_pList->GetSelIndex();
  if (row < 0 || row >= m_pList->GetItemCount()) {
    ShowSystemMsg("请选择需要操作的战魂", 21);
    return;
  }
  const SGuid* key = nullptr;
  if (SelectedRecord(&key) && key) {
    u8 buffer[2048];
    CDataArchive archive(buffer, sizeof buffer);
    // The order written is the message layout: header, request kind, key of the war soul, then
    // mark or unmark.
    archive.WriteValue(SMsgHeader(PZUV_PETPOTENTIAL));
    archive.WriteValue(kSafeMarkRequest);
    archive.WriteValue(*key);
    archive.WriteValue(value);
    SendArchive(archive);
  }
  // Comes after the archive is sent because it empties m_keys, where key points.
  RefreshList();
}
