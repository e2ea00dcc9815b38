/*
 * Shows a pet's attributes and lets the player spread free points over them before anything is
 * sent. The labels themselves hold the unsent distribution: plus and minus rewrite their numbers,
 * and OnConfirm reads them back into one request. Refresh fetches the record, keeps a copy for
 * OnReset and notes the confirmed free points, which limit what the buttons may do. The server's
 * reply selects the pet it names and runs Refresh, so the labels then show the record again.
 */
#include "pets/PetBaseInfoPart.h"

#include "core/DataArchive.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "platform/orlith/XButton.h"

namespace {

// Equipment cells 5 to 12 are searched, as the end cell is excluded.
constexpr int kEquipFirstCell = 5, kEquipEndCell = 13, kEffectEntries = 10;

// Label 73 + i: which attribute of the record (0 = attribute 1) and which effect kind
// its equipment bonus sums.
constexpr int kAttrOfLabel[CPetBaseInfoPart::ATTR_LABELS] = {0, 3, 1, 2, 4};
constexpr int kEffectKindOfLabel[CPetBaseInfoPart::ATTR_LABELS] = {1, 3, 2, 5, 4};
// The request's attribute order: attribute 1 to 5, by label index.
constexpr int kLabelOfAttr[CPetBaseInfoPart::ATTR_LABELS] = {0, 2, 3, 1, 4};

}  // namespace

// Label index 1, for example, maps to attribute 3 and so reads the u16 at PET_ATTRIBUTES + 6.
int CPetBaseInfoPart::AttrOfLabel(const void* record, int labelIndex) {
  return petrecord::U16(record, PET_ATTRIBUTES + 2 * kAttrOfLabel[labelIndex]);
}

CPetBaseInfoPart::CPetBaseInfoPart(XWindow* owner)
    : CPetPageWnd(owner), m_reply(this, &CPetBaseInfoPart::PetpotentualUpdate) {}

CPetBaseInfoPart::~CPetBaseInfoPart() = default;

int CPetBaseInfoPart::Create(COrlithHelper*, XWindow*, IResObject*, int) {
  for (int i = 0; i < ATTR_LABELS; ++i) {
    m_attrs[i] = m_pOwner->FindWindowByID(CHILD_FIRST_ATTR + i);
    m_bonus[i] = m_pOwner->FindWindowByID(CHILD_FIRST_BONUS + i);
    if (auto* plus = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_FIRST_PLUS + i)))
      plus->m_sigClick.connect(this, [this, i] { OnPlus(i); });
    if (auto* minus = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_FIRST_MINUS + i)))
      minus->m_sigClick.connect(this, [this, i] { OnMinus(i); });
  }
  m_pFree = m_pOwner->FindWindowByID(CHILD_FREE_POINTS);
  if (auto* reset = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_RESET)))
    reset->m_sigClick.connect(this, [this] { OnReset(); });
  if (auto* confirm = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_CONFIRM)))
    confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  return 1;
}

int CPetBaseInfoPart::OnEvent(int evt, int p1, int) {
  switch (evt) {
    case EVENT_REFRESH:
      Refresh();
      break;
    case EVENT_SHOW_NOTICE:
      // The reply is listened for only while the page is shown; the arguments for removal must
      // match those used here.
      if (p1 == 1) {
        m_registrations.AddActionListener(&m_reply, PZUV_PETPOTENTIAL, 3, GameData(),
                                          "CPetBaseInfoPart::PetpotentualUpdate");
      } else {
        m_registrations.UnregisterActionListener(&m_reply, PZUV_PETPOTENTIAL, 3, GameData());
        Clear();
      }
      break;
    case EVENT_SELECT:
      m_bSelected = petpage::KeyOf(p1, &m_selectedKey);
      Refresh();
      break;
    default:
      break;
  }
  return 1;
}

// The payload must hold a kind byte and a whole key. The key starts at offset 1, hence the memcpy
// instead of a cast.
void CPetBaseInfoPart::PetpotentualUpdate(IAction* msg) {
  const u8* data = petpage::PayloadOf(msg, 1 + int(sizeof(SGuid)));
  if (!data || data[0] != PETPOTENTIAL_POINTS) return;
  memcpy(static_cast<void*>(&m_selectedKey), data + 1, sizeof m_selectedKey);
  m_bSelected = true;
  Refresh();
}

// Looks the record up again on each call instead of keeping a pointer from an earlier Refresh.
const void* CPetBaseInfoPart::LiveRecord() const {
  return m_bHasRecord && m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr;
}

// When no record is found, the page stays as it was.
void CPetBaseInfoPart::Refresh() {
  const void* record = m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr;
  if (!record) return;
  // Must be set before Show, because ShowEquipBonus returns early without it.
  m_bHasRecord = true;
  m_saved.Take(record);
  Show(record);
}

// Rewrites every label from the record, which also discards points moved but not yet confirmed.
void CPetBaseInfoPart::Show(const void* r) {
  for (int i = 0; i < ATTR_LABELS; ++i)
    if (m_attrs[i]) SetNumberText(m_attrs[i], AttrOfLabel(r, i));
  m_nConfirmedFree = petrecord::U16(r, PET_FREE_POINTS);
  if (m_pFree) SetNumberText(m_pFree, m_nConfirmedFree);
  for (int i = 0; i < ATTR_LABELS; ++i) ShowEquipBonus(i, kEffectKindOfLabel[i]);
}

// Adds up the values of all effects of one kind over the worn items, up to ten entries each.
// Effects of 30 and 12 show 42; a negative total shows 0. The 64-bit sum is brought into int range
// only at the end. Without equipment or effect data the loop does not run and the label shows 0.
void CPetBaseInfoPart::ShowEquipBonus(int label, int kind) {
  IPetData* pets = GetPetData();
  if (!m_bHasRecord || !pets || !m_bonus[label]) return;
  IItemContainer* equipment = pets->GetPetEquipment(&m_selectedKey);
  ISkillText* effects = g_pGameHost ? g_pGameHost->GetSkillText() : nullptr;
  int64_t sum = 0;
  for (int cell = kEquipFirstCell; equipment && effects && cell < kEquipEndCell; ++cell) {
    IViewBoxItem* item = equipment->GetItem(cell);
    const u64 id = item ? item->GetObjectId() : ~u64(0);
    IGameObject* object = item ? CHostHelper::FindObject(u32(id), u32(id >> 32)) : nullptr;
    for (int e = 0; object && e < kEffectEntries; ++e) {
      IExtraEntry* entry = object->GetExtraAttr(e);
      if (!entry) continue;
      const int effect = entry->GetInscribeKey();
      if (effects->GetEffectKind(effect) == kind) sum += effects->GetEffectValue(effect);
    }
  }
  SetNumberText(m_bonus[label], sum < 0 ? 0 : ClampToInt(sum));
}

// A negative reading from TextNumber leaves the label alone and returns 0, which tells the caller
// that nothing changed.
int CPetBaseInfoPart::AddToLabel(XWindow* label, int delta) {
  const int value = petpage::TextNumber(label);
  if (value < 0) return 0;
  // At most seven digits.
  label->SetWindowTextA(StrFormatCut(7, "%d", value + delta).c_str());
  return 1;
}

// Spending needs at least one free point shown, and any change needs a live record and a shown
// number no higher than the confirmed one. The upper limit for giving a point back is checked in
// OnMinus, not here.
int CPetBaseInfoPart::ChangeFreePoints(int delta) {
  if (!m_pFree) return 0;
  const int shown = petpage::TextNumber(m_pFree);
  if (shown < 0 || m_nConfirmedFree < shown || (delta < 0 && shown == 0) || !LiveRecord()) return 0;
  return AddToLabel(m_pFree, delta);
}

// The free point is taken first, and the attribute grows only if that worked.
void CPetBaseInfoPart::OnPlus(int label) {
  if (m_attrs[label] && ChangeFreePoints(-1)) AddToLabel(m_attrs[label], 1);
}

// A point can come back only if one was spent. With 5 confirmed and 5 shown, 5 < 6 refuses; with 4
// shown, 5 < 5 is false and the step goes on.
void CPetBaseInfoPart::OnMinus(int label) {
  const void* record = LiveRecord();
  if (!m_attrs[label] || !record || m_nConfirmedFree < petpage::TextNumber(m_pFree) + 1) return;
  // An attribute never goes below the value the server confirmed.
  if (AttrOfLabel(record, label) >= petpage::TextNumber(m_attrs[label])) return;
  if (AddToLabel(m_attrs[label], -1)) ChangeFreePoints(+1);
}

// Works from the copy taken by the last Refresh, without asking the server.
void CPetBaseInfoPart::OnReset() { Show(m_saved.bytes.data()); }

// Sends totals, not differences, and changes nothing on the page.
void CPetBaseInfoPart::OnConfirm() {
  if (!m_bSelected) return;
  u8 buffer[2048];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SMsgHeader(PZUV_PETPOTENTIAL));
  archive.WriteValue(u8(PETPOTENTIAL_POINTS));
  archive.Write(&m_selectedKey, sizeof m_selectedKey);
  archive.WriteValue(u16(petpage::TextNumber(m_pFree)));
  // The table is the inverse of kAttrOfLabel: the second attribute sent comes from label index 2.
  // Changing one table requires changing the other.
  for (int attr = 0; attr < ATTR_LABELS; ++attr) archive.WriteValue(u16(petpage::TextNumber(m_attrs[kLabelOfAttr[attr]])));
  SendArchive(archive);
}

// Clearing m_bHasRecord makes LiveRecord return null, so plus and minus have no effect until a
// Refresh finds a record.
void CPetBaseInfoPart::Clear() {
  m_nConfirmedFree = 0;
  for (XWindow* w : m_attrs) petpage::SetText(w, "0");
  petpage::SetText(m_pFree, "0");
  m_bHasRecord = false;
  m_saved.Clear();
  for (XWindow* w : m_bonus) petpage::SetText(w, "0");
}
