/*
 * Shows the selected pet's figures on one page of the pet window and relays server reports to that
 * window. EVENT_SELECT stores the pet's key, Refresh looks up its record and Show fills the
 * labels. While the page is shown, three listeners and a 500 ms timer run; hiding it undoes them
 * and clears the labels. Reload, recall, change and reset reports go on as events, while a
 * confirmed rename is written here and starts the wait that OnRename checks. CPetFrameTicker is
 * separate: one object whose timer sends the player frame an event each second.
 */
#include "pets/PetDyInfoPart.h"

#include <cstdio>
#include <cstring>

#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"

namespace {

const char kTimerName[] = "CPetDyInfoPart::Start";
const char kTag[] = "CPetBaseInfoPart::PetpotentualUpdate";
const char kRenameWait[] = "请您在30秒后再来修改战魂昵称。";
const char kRenameSummoned[] = "请收回已召唤出来的战魂，再来更改昵称。";
const char kRenameForbidden[] = "您的战魂名称含有非法的字符，请修改。";
const char kRenameSpecial[] = "战魂昵称不能含有特殊字符。";
const char kRenameEmpty[] = "战魂昵称不能 为空。";
const char kUnnamed[] = "未命名宠物";

constexpr int kWindowReload = 3, kWindowRefresh = 4, kWindowPetChanged = 1, kWindowLive = 8;
constexpr int kSkillBarRefresh = 1;
constexpr int kActorHp = 7, kActorMaxHp = 8;
constexpr int kSoulLevelExp = 0;  // the level record's experience: its first u32
constexpr size_t kNameKeep = 63;  // the edit's text after its spaces are removed

IWordFilter* WordFilter() { return g_pGameHost ? g_pGameHost->GetWordFilter() : nullptr; }

// The value comes in as 64 bits, so a u32 above 2147483647 reaches ClampToInt as it is and not as
// a negative int.
void SetWithSlash(XWindow* w, int64_t value) { petpage::SetText(w, StrFormatCut(15, "%d%s", ClampToInt(value), " /")); }
void SetNumber(XWindow* w, int64_t value) {
  if (w) SetNumberText(w, ClampToInt(value));
}

void Tell(int wndId, int evt, int p1 = 0) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(wndId, evt, p1, 0);
}

}  // namespace

CPetDyInfoPart::CPetDyInfoPart(XWindow* owner)
    : CPetPageWnd(owner),
      m_potential(this, &CPetDyInfoPart::OnPetMsg),
      m_changed(this, &CPetDyInfoPart::OnPetChanged),
      m_reset(this, &CPetDyInfoPart::OnPetReset) {}

// The live timer is killed whether or not it runs; listeners left by a window destroyed
// while shown go with the holder.
CPetDyInfoPart::~CPetDyInfoPart() { m_registrations.KillTimer(this, TIMER_LIVE); }

int CPetDyInfoPart::Create(COrlithHelper*, XWindow*, IResObject*, int) {
  m_pName = Child(CHILD_NAME);
  if (auto* rename = dynamic_cast<XButton*>(Child(CHILD_RENAME))) rename->m_sigClick.connect(this, [this] { OnRename(); });
  return 1;
}

int CPetDyInfoPart::OnEvent(int evt, int p1, int) {
  switch (evt) {
    case EVENT_REFRESH:
      Refresh();
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        // Kind 3 and the game data as source have to match the unregister calls below. m_changed
        // and m_reset listen to the same message id, and each picks out its own code from the
        // first payload byte.
        m_registrations.AddActionListener(&m_potential, PZUV_PETPOTENTIAL, 3, GameData(), kTag);
        m_registrations.AddActionListener(&m_changed, PZUV_PETSTATE, 3, GameData(), kTag);
        m_registrations.AddActionListener(&m_reset, PZUV_PETSTATE, 3, GameData(), kTag);
        m_registrations.SetTimer(this, TIMER_LIVE, kLiveMs, kTimerName);
      } else {
        // Undone in the order they were registered.
        m_registrations.UnregisterActionListener(&m_potential, PZUV_PETPOTENTIAL, 3, GameData());
        m_registrations.UnregisterActionListener(&m_changed, PZUV_PETSTATE, 3, GameData());
        m_registrations.UnregisterActionListener(&m_reset, PZUV_PETSTATE, 3, GameData());
        m_registrations.KillTimer(this, TIMER_LIVE);
        Clear();
      }
      break;
    case EVENT_SELECT:
      // When KeyOf gives no key, nothing is selected: Refresh leaves the labels as they stand, the
      // live timer does nothing and SendRename sends nothing.
      m_bSelected = petpage::KeyOf(p1, &m_selectedKey);
      Refresh();
      break;
    default:
      break;
  }
  return 1;
}

void CPetDyInfoPart::Refresh() {
  if (const void* record = m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr) Show(record);
}

// Works in two stages: first what the record itself holds, then the maxima that need lookups. If a
// lookup fails, the first stage stays on screen and the maximum labels keep their earlier text.
void CPetDyInfoPart::Show(const void* r) {
  char text[16];
  if (petrecord::IsAdvanced(r))
    snprintf(text, sizeof text, "进阶%u级", unsigned(petrecord::U16(r, PET_ADVANCE_LEVEL)));
  else
    snprintf(text, sizeof text, "%d", petrecord::U8(r, PET_LEVEL));
  petpage::SetText(Child(CHILD_LEVEL), text);
  const u32 hp = petrecord::U32(r, PET_HP);
  SetWithSlash(Child(CHILD_HP), hp);
  SetWithSlash(Child(CHILD_HAPPINESS), petrecord::U32(r, PET_HAPPINESS));
  SetWithSlash(Child(CHILD_LIFE), petrecord::U32(r, PET_LIFE));
  SetNumber(Child(CHILD_EXP), petrecord::U32(r, PET_EXP));

  const std::string name = petrecord::Name(r);
  char shown[32] = {};
  IWordFilter* filter = WordFilter();
  if (filter)
    filter->HasForbiddenWords(name.c_str(), shown, int(sizeof shown), 0);
  else
    CopyGbkCut(shown, name.c_str());
  // The filter's return value is not used here, only the text it wrote. The last byte is zeroed
  // whatever that call did, so SetText gets a terminated string.
  shown[sizeof shown - 1] = 0;
  petpage::SetText(m_pName, shown);

  // The data centre answers every lookup in one buffer: each record is read before
  // the next lookup.
  IDataCenter* center = DataCenter();
  i32 values[petpage::kExtraValues];
  const i32* computed = petpage::ComputeExtraProps(r, values);
  const i32 maxHp = computed ? computed[0] : 0;
  const SSoulAdvanceDef* def = petpage::AdvanceDefOf(r);
  // Copied by value because the next lookup reuses the buffer def points into. From here on def
  // only tells whether the record was found.
  const SSoulAdvanceDef advance = def ? *def : SSoulAdvanceDef{};
  const void* level = center ? center->GetSoulLevelDef(petrecord::U8(r, PET_LEVEL), petrecord::U8(r, PET_KIND)) : nullptr;
  if (!computed || !def || !level) return;
  // Read out before the GetSoulAdvanceExp lookup below can replace the level record.
  const u32 levelExp = petrecord::U32(level, kSoulLevelExp);
  SetNumber(Child(CHILD_MAX_HP), maxHp);
  // HP at or above the maximum is shown as the maximum: 1200 against 1000 reads "1000 /". Widening
  // to 64 bits keeps the unsigned hp and the signed maxHp comparable.
  if (int64_t(hp) >= maxHp) SetWithSlash(Child(CHILD_HP), maxHp);
  SetNumber(Child(CHILD_MAX_HAPPINESS), advance.happinessLimit);
  SetNumber(Child(CHILD_MAX_LIFE), advance.lifeLimit);
  // center needs no test here: level is only non-null when center was there to supply it.
  const int64_t needed = petrecord::IsAdvanced(r) ? int64_t(center->GetSoulAdvanceExp(petrecord::U16(r, PET_ADVANCE_LEVEL)))
                                                  : int64_t(levelExp);
  SetNumber(Child(CHILD_EXP_NEEDED), needed);
}

void CPetDyInfoPart::OnTimer(int timerId) {
  // The actor's HP belongs to the current pet, so nothing is written while another pet is selected
  // and its labels keep the record's figures.
  if (timerId != TIMER_LIVE || !m_bSelected || !petpage::IsCurrentPet(m_selectedKey)) return;
  if (IGameObject* actor = CPetUtility::GetSummonedPetActor()) {
    SetWithSlash(Child(CHILD_HP), actor->GetAttr(kActorHp));
    SetNumber(Child(CHILD_MAX_HP), actor->GetAttr(kActorMaxHp));
  }
  // Sent even when no actor was found, as long as the selected pet is the current one.
  Tell(WND_PET_MAIN, kWindowLive);
}

void CPetDyInfoPart::OnPetMsg(IAction* msg) {
  int size = 0;
  const u8* data = petpage::PayloadOf(msg, 1, &size);
  if (!data) return;
  switch (data[0]) {
    case PETPOTENTIAL_RELOAD:
      Tell(WND_PET_MAIN, kWindowReload);
      break;
    case PETPOTENTIAL_RECALLED:
      Tell(WND_PET_MAIN, kWindowReload);
      Tell(WND_PETSKILLBAR, kSkillBarRefresh);
      break;
    case PETPOTENTIAL_RENAME: {
      // The code byte and the whole key must be there before the copy. The name may be missing,
      // and then left is 0.
      if (size < 1 + int(sizeof(SGuid))) return;
      // The selection moves to the pet the message names, so later refreshes and renames apply to
      // that pet.
      memcpy(static_cast<void*>(&m_selectedKey), data + 1, sizeof m_selectedKey);
      m_bSelected = true;
      // The name ends within the message and within its field, whatever the server sent.
      const char* name = reinterpret_cast<const char*>(data + 1 + sizeof(SGuid));
      // The smaller of the two limits wins: 20 bytes left gives 17, 5 bytes left gives 5.
      const size_t left = size_t(size) - 1 - sizeof(SGuid);
      petpage::SetText(m_pName, FieldText(name, left < size_t(NAME_FIELD) ? left : size_t(NAME_FIELD)));
      m_lastRename = time(nullptr);
      break;
    }
    default:
      break;
  }
}

void CPetDyInfoPart::OnPetChanged(IAction* msg) {
  if (msg->GetMsgId() != PZUV_PETSTATE) return;
  const u8* data = petpage::PayloadOf(msg, 1 + int(sizeof(SGuid)));
  if (!data || data[0] != PETSTATE_RECORD_CHANGED) return;
  // Kept in a member because the event carries only the key's address as an int; a local would be
  // gone once this method returns. The next such message overwrites it.
  memcpy(static_cast<void*>(&m_changedKey), data + 1, sizeof m_changedKey);
  Tell(WND_PET_MAIN, kWindowPetChanged, int(intptr_t(&m_changedKey)));
}

void CPetDyInfoPart::OnPetReset(IAction* msg) {
  if (msg->GetMsgId() != PZUV_PETSTATE) return;
  const u8* data = petpage::PayloadOf(msg, 1);
  if (data && data[0] == PETSTATE_RESET) Tell(WND_PET_MAIN, kWindowRefresh);
}

void CPetDyInfoPart::OnRename() {
  // Zero means no rename was confirmed yet. A difference of exactly 30 seconds is still refused
  // and 31 passes. OnPetMsg sets the time on the server's confirmation, so a request that gets
  // none does not start the wait.
  if (m_lastRename != 0 && difftime(time(nullptr), m_lastRename) <= kRenameWaitSeconds) {
    ShowSystemMsgCut(kRenameWait, 31);
    return;
  }
  if (m_bSelected && petpage::IsCurrentPet(m_selectedKey)) {
    ShowSystemMsgCut(kRenameSummoned, 39);
    return;
  }
  char typed[256] = {};
  if (m_pName) m_pName->GetWindowTextA(typed, sizeof typed);
  std::string name;
  // Going byte by byte cannot split a GBK character: second bytes start at 0x40, above both the
  // space (0x20) and the '<' (0x3C) searched for below.
  for (const char* c = typed; *c; ++c)
    if (*c != ' ') name += *c;
  // A long name is cut, not refused: to 63 bytes here and to 16 in SendRename, both times at a
  // whole character.
  name.resize(GbkPrefixLength(name, kNameKeep));
  char scratch[64] = {};
  IWordFilter* filter = WordFilter();
  if (filter && filter->HasForbiddenWords(name.c_str(), scratch, int(sizeof scratch), 0)) {
    ShowSystemMsgCut(kRenameForbidden, 40);
    return;
  }
  if (name.find('<') != std::string::npos) {
    ShowSystemMsgCut(kRenameSpecial, 27);
    return;
  }
  if (name.empty()) {
    ShowSystemMsgCut(kRenameEmpty, 20);
    return;
  }
  SendRename(name);
}

void CPetDyInfoPart::SendRename(const std::string& typed) {
  if (!m_bSelected) return;
  // Binding the conditional's result to a const reference keeps the temporary string alive until
  // the function ends.
  const std::string& name = typed.empty() ? std::string(kUnnamed) : typed;
  char field[NAME_FIELD] = {};
  // At most 16 bytes, ending at a whole character; the last byte stays 0.
  memcpy(field, name.data(), GbkPrefixLength(name, NAME_FIELD - 1));
  u8 buffer[2048];
  CDataArchive archive(buffer, sizeof buffer);
  // The write order is the message layout: header, code byte, key, then all 17 bytes of the name
  // field. OnPetMsg reads the code, key and name of a confirmation in the same order.
  archive.WriteValue(SMsgHeader(PZUV_PETPOTENTIAL));
  archive.WriteValue(u8(PETPOTENTIAL_RENAME));
  archive.Write(&m_selectedKey, sizeof m_selectedKey);
  archive.Write(field, sizeof field);
  SendArchive(archive);
}

// Relies on consecutive child ids: 42 to 46 get "0 /" and 37 to 41 get " 0". The selection is
// kept, so a later EVENT_REFRESH can fill the labels again.
void CPetDyInfoPart::Clear() {
  petpage::SetText(m_pName, "");
  for (int id = CHILD_CURRENT_FIRST; id <= CHILD_EXP; ++id) petpage::SetText(Child(id), "0 /");
  for (int id = CHILD_LEVEL; id <= CHILD_EXP_NEEDED; ++id) petpage::SetText(Child(id), " 0");
}

// ---- CPetFrameTicker ----------------------------------------------------------------------------

CPetFrameTicker& CPetFrameTicker::Get() {
  static CPetFrameTicker s_instance;
  return s_instance;
}

// Start and Stop both name the one instance from Get and the same timer id, which is what lets
// Stop end the timer Start set.
void CPetFrameTicker::Start() {
  if (ITimerService* timers = Timers()) timers->SetTimer(TIMER_TICK, &Get(), kTickMs, kTimerName);
}

void CPetFrameTicker::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_TICK, &Get());
}

void CPetFrameTicker::OnAction(IAction* msg) {
  if (msg) petpage::PayloadOf(msg, 1);
}

void CPetFrameTicker::OnTimer(int timerId) {
  if (timerId == TIMER_TICK) Tell(WND_PLAYERINFO, EVENT_FRAME_SOUL);
}
