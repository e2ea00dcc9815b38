/*
 * Fills the labels of three display pages from the record of the selected pet. A select event
 * stores the key and calls Refresh, which looks the record up anew and hands it to the page's
 * Show; a hide calls Clear. Show therefore never gets a null record from Refresh, and a record
 * that can't be found leaves the labels as they were. The extra-property page also reacts to
 * refresh and live events, and for the current pet it reads the summoned pet's values instead of
 * computing them.
 */
#include "pets/PetKeyInfoPart.h"

#include <cstdio>

#include "core/HostHelpers.h"
#include "core/EventWnd.h"
#include "pets/PetUtility.h"

namespace {

const char kExtraPropFailed[] = "pExtraProp调用失败。";

// Eight bytes of the record as upper-case hexadecimal, in byte order.
std::string HexBytes(const void* record, int at) {
  std::string text;
  char two[3];
  for (int i = 0; i < 8; ++i) {
    // The padding keeps two digits per byte, so 0x0A gives "0A" and the result has 16 characters.
    snprintf(two, sizeof two, "%02X", petrecord::U8(record, at + i));
    text += two;
  }
  return text;
}

}  // namespace

int CPetShowPage::OnEvent(int evt, int p1, int) {
  if (evt == EVENT_SELECT) {
    m_bSelected = petpage::KeyOf(p1, &m_selectedKey);
    Refresh();
  } else if (evt == EVENT_SHOW_NOTICE && p1 != 1) {
    Clear();
  }
  return 1;
}

void CPetShowPage::Refresh() {
  if (const void* record = m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr) Show(record);
}

// ---- page 0 -------------------------------------------------------------------------------------

void CPetKeyInfoPart::Show(const void* r) {
  petpage::SetText(Child(CHILD_KEY_HIGH), HexBytes(r, PET_KEY));
  petpage::SetText(Child(CHILD_KEY_LOW), HexBytes(r, PET_KEY + 8));
  petpage::SetText(Child(CHILD_LINKED_HIGH), HexBytes(r, PET_LINKED_KEY));
  petpage::SetText(Child(CHILD_LINKED_LOW), HexBytes(r, PET_LINKED_KEY + 8));
  // The linked key's first 32 bits do not count.
  const bool linked = petrecord::U16(r, PET_LINKED_KEY + 4) || petrecord::U16(r, PET_LINKED_KEY + 6) ||
                      petrecord::U32(r, PET_LINKED_KEY + 8) || petrecord::U32(r, PET_LINKED_KEY + 12);
  // Bytes 4 to 15 decide: a key that is 01 00 00 00 followed by twelve zero bytes still shows as
  // not linked.
  petpage::SetText(Child(CHILD_LINKED), linked ? "已" : "未");
  // The lowest bit alone decides: code 3 gives the first text, code 2 the second.
  petpage::SetText(Child(CHILD_YINYANG), petrecord::U8(r, PET_SOUL_CODE) & 1 ? "阴" : "阳");
  const bool band = CPetUtility::IsLevelBandInMask(petrecord::U8(r, PET_LEVEL_BAND), petrecord::U8(r, PET_LEVEL));
  petpage::SetText(Child(CHILD_LEVEL_BAND), band ? "1" : "0");
}

void CPetKeyInfoPart::Clear() {
  petpage::SetText(Child(CHILD_LEVEL_BAND), "0");
  for (int id : {CHILD_YINYANG, CHILD_LINKED, CHILD_KEY_HIGH, CHILD_LINKED_HIGH, CHILD_KEY_LOW, CHILD_LINKED_LOW})
    petpage::SetText(Child(id), "");
}

// ---- page 5 -------------------------------------------------------------------------------------

void CPetAttrPart::Show(const void* r) {
  i32 values[petpage::kExtraValues];
  // A null result leaves the five labels unchanged. The buffer is local, so the values have to be
  // shown before returning.
  if (const i32* computed = petpage::ComputeExtraProps(r, values)) ShowValues(computed);
}

void CPetAttrPart::ShowValues(const i32* values) {
  // Label order differs from value order: label 97 shows value 26, label 98 value 29, label 99
  // value 27. The array passed in must reach index 30.
  static const int kValueOfLabel[LABELS] = {26, 29, 27, 28, 30};
  for (int i = 0; i < LABELS; ++i) petpage::SetText(Child(CHILD_FIRST + i), StrFormat("%d", values[kValueOfLabel[i]]));
}

void CPetAttrPart::Clear() {
  for (int i = 0; i < LABELS; ++i) petpage::SetText(Child(CHILD_FIRST + i), "0");
}

// ---- page 7 -------------------------------------------------------------------------------------

int CPetExtraPropPart::OnEvent(int evt, int p1, int p2) {
  switch (evt) {
    case EVENT_REFRESH:
    case EVENT_RELOAD:
    case EVENT_LIVE:
      Refresh();
      return 1;
    // A summon replaces the nine properties and leaves the two record values alone.
    case EVENT_SUMMONED:
      ShowLive();
      return 1;
    default:
      return CPetShowPage::OnEvent(evt, p1, p2);
  }
}

void CPetExtraPropPart::ShowRecordValues(const void* r) {
  SetNumberText(Child(CHILD_CULTIVATION), petrecord::U8(r, PET_CULTIVATION));
  SetNumberText(Child(CHILD_COMPREHENSION), petrecord::U8(r, PET_COMPREHENSION));
}

void CPetExtraPropPart::Show(const void* r) {
  ShowRecordValues(r);
  // ShowLive may return without writing; the nine labels then keep their old text, as there is no
  // fallback to computed values.
  if (petpage::IsCurrentPet(petrecord::Key(r))) {
    ShowLive();
    return;
  }
  i32 values[petpage::kExtraValues];
  const i32* computed = petpage::ComputeExtraProps(r, values);
  if (!computed) {
    ShowSystemMsgCut(kExtraPropFailed, 21);
    return;
  }
  ShowProps(computed, 0);
}

void CPetExtraPropPart::ShowLive() {
  const auto* props = static_cast<const i32*>(CPetUtility::GetSummonedPetProps());
  if (!props || !m_bSelected || !GetPetInfo(&m_selectedKey)) return;
  ShowProps(props, 1);
}

void CPetExtraPropPart::ShowProps(const i32* values, i32 floor) {
  for (int i = 0; i < PROPS; ++i) {
    // Label 115 shows value 6 and label 123 value 14. With whole numbers the floors 0 and 1 give
    // the same text: -3 and 0 show 0, and 1 shows 1.
    const i32 v = values[FIRST_VALUE + i];
    SetNumberText(Child(CHILD_FIRST_PROP + i), v < floor ? 0 : v);
  }
}

void CPetExtraPropPart::Clear() {
  // The ids run on without a gap from 113 to 123, so one loop covers the record values and the
  // properties.
  for (int id = CHILD_CULTIVATION; id < CHILD_FIRST_PROP + PROPS; ++id) petpage::SetText(Child(id), "0");
  // Forgetting the selection keeps later refresh and live events from filling the cleared page
  // until a pet is selected again.
  m_bSelected = false;
}
