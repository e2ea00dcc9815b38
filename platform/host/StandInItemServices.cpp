/*
 * Answers item and work-skill calls from tables filled beforehand, and turns the calls that ask
 * for an action into trace lines. Lookups give null or 0 for a missing key and do not create
 * entries, so a work skill has to be made with Add before GetWorkSkill can find it. Requests are
 * written down and answered, but not carried out. Control does both: it traces the call, then may
 * write the fee, a prepared record or a recipe form into the caller's memory.
 */
#include "platform/host/StandInItemServices.h"

#include <cstring>

#include "platform/host/Hex.h"

namespace {

// Null data or a size of 0 or less gives an empty text, so the cast to size_t never sees a
// negative size.
std::string Hex(const void* data, int size) { return data && size > 0 ? ToHex(data, size_t(size)) : ""; }

// The high half is widened before the shift, or its bits would be lost: low 5 and high 1 give
// "4294967301".
std::string Id(u32 low, u32 high) { return std::to_string(u64(high) << 32 | low); }

}  // namespace

// ---- packages ---------------------------------------------------------------------------

IItemContainer* CStandInPackageService::GetPackage(u32 packageId) {
  // The game's own packages win over made ones with the same id; among the made ones, the earliest
  // not yet released answers.
  auto it = m_packages.find(packageId);
  if (it != m_packages.end()) return it->second;
  for (const auto& made : m_made)
    if (made->m_id == packageId && !made->m_released) return made.get();
  return nullptr;
}

IItemContainer* CStandInPackageService::CreatePackage(const CPackageDesc* desc, int size) {
  // 1000 cells are still accepted, 1001 are not. A refused description leaves no entry in m_descs.
  if (!desc || size != int(sizeof(CPackageDesc)) || desc->dwCellCount > 1000) return nullptr;
  m_descs.push_back(*desc);
  // Held by unique_ptr so that containers already handed out keep their address when the vector
  // grows.
  m_made.push_back(std::make_unique<CStandInContainer>(desc->dwPackageId));
  m_made.back()->Resize(int(desc->dwCellCount));
  return m_made.back().get();
}

// ---- item use ---------------------------------------------------------------------------

int CStandInItemUse::CanUse(u32 idLow, u32 idHigh, u32, u32, u32) {
  return m_unusable.count(u64(idHigh) << 32 | idLow) ? 0 : 1;
}

int CStandInItemUse::Use(u32 idLow, u32 idHigh, u32, u32, u32 position) {
  // The position packs x into the low 16 bits and y into the high 16, both signed: 0xFFFF0005 is
  // traced as "5 -1".
  m_pTrace->Add("useitem", Id(idLow, idHigh) + " " + std::to_string(int16_t(position & 0xFFFF)) + " " +
                               std::to_string(int16_t(position >> 16)));
  return m_useAnswer;
}

// ---- work skills --------------------------------------------------------------------------

int CStandInWorkSkillChecker::CheckItems(IItemContainer*, int providerLevel, const void*, int) {
  ++m_calls;
  m_lastLevel = providerLevel;
  return m_answer;
}

int CStandInWorkSkill::CanRequest(const void* record, int size) {
  // A null record passes only together with size 0.
  return m_canRequest && (size == 0 || record) ? 1 : 0;
}

int CStandInWorkSkill::Request(const void* record, int size) {
  if (size < 0 || (size > 0 && !record)) return 0;
  m_pTrace->Add("workskill", std::to_string(m_type) + " request " + Hex(record, size));
  return 1;
}

// The value is read as the call comes: the caller's variable may change later.
void CStandInWorkSkill::SetArg(int* arg) {
  m_pArg = arg;
  m_pTrace->Add("workskill", std::to_string(m_type) + " arg " + (arg ? std::to_string(*arg) : std::string("null")));
}

int CStandInWorkSkill::Control(int code, intptr_t a, intptr_t b) {
  constexpr int kServiceRefine = 3, kServiceRefineSize = 32;
  std::string first = code == kServiceRefine && a ? Hex(reinterpret_cast<const void*>(a), kServiceRefineSize)
                                                  : std::to_string(a);
  // Traced before any answer is chosen, so calls that end in 0 are recorded too.
  m_pTrace->Add("workskill", std::to_string(m_type) + " control " + std::to_string(code) + " " + first + " " +
                                 std::to_string(b));
  // Code 0 needs somewhere to put the fee. After writing it, control runs on to the final return
  // 1, as no recipe form handles code 0.
  if (code == 0) {
    if (!a) return 0;
    memcpy(reinterpret_cast<void*>(a), &m_fee, sizeof m_fee);
  }
  // A prepared record takes precedence over the texts and recipes that also answer code 1. The
  // whole of m_controlRecord is copied, so the caller's memory must have room for it.
  if (code == 1 && a && !m_controlRecord.empty()) {
    memcpy(reinterpret_cast<void*>(a), m_controlRecord.data(), m_controlRecord.size());
    return 1;
  }
  // The result is dropped on purpose of the flow: a code without any prepared form still answers
  // 1.
  AnswerRecipeForm(code, a, b);
  return 1;
}

bool CStandInWorkSkill::AnswerRecipeForm(int code, intptr_t a, intptr_t b) {
  // With texts set, code 1 reads a as an item type and b as the output buffer, and the recipe form
  // below is not reached. At most 511 bytes plus the terminator are written, so the buffer needs
  // 512; an unknown type writes an empty string.
  if (code == 1 && !m_texts.empty()) {
    auto it = m_texts.find(int(a));
    if (!b) return false;
    std::string text = it == m_texts.end() ? "" : it->second.substr(0, 511);
    memcpy(reinterpret_cast<char*>(b), text.c_str(), text.size() + 1);
    return true;
  }
  // Here a is the caller's vector, which is appended to and not cleared, and b is a category name
  // or null for all recipes. Caller and host must share the same vector layout and heap. An
  // unknown category adds nothing but counts as answered.
  if (code == 1 && !m_allRecipes.empty() && a) {
    auto* out = reinterpret_cast<std::vector<u32>*>(a);
    if (!b) {
      out->insert(out->end(), m_allRecipes.begin(), m_allRecipes.end());
    } else {
      auto it = m_recipes.find(reinterpret_cast<const char*>(b));
      if (it != m_recipes.end()) out->insert(out->end(), it->second.begin(), it->second.end());
    }
    return true;
  }
  // Writes pairs one after the other, (7, 2) and (9, 1) becoming 7 2 9 1, for at most 12 pairs or
  // 24 values. Entries beyond the last pair are left as they were.
  if (code == 2 && !m_materials.empty() && a) {
    auto* out = reinterpret_cast<u32*>(a);
    auto it = m_materials.find(u32(b));
    if (it == m_materials.end()) return true;
    for (size_t i = 0; i < it->second.size() && i < 12; ++i) {
      out[2 * i] = it->second[i].first;
      out[2 * i + 1] = it->second[i].second;
    }
    return true;
  }
  // The separate flag lets an empty category list count as given.
  if (code == 4 && m_hasCategories && a) {
    auto* out = reinterpret_cast<std::vector<std::string>*>(a);
    out->insert(out->end(), m_categories.begin(), m_categories.end());
    return true;
  }
  return false;
}

// Later windows of the same skill rely on getting the one container workskill.cell fills.
IItemContainer* CStandInWorkSkill::CreateContainer() { return m_hasContainer ? &m_container : nullptr; }

IWorkSkill* CStandInWorkSkills::GetWorkSkill(u8 type) {
  auto it = m_skills.find(type);
  return it == m_skills.end() ? nullptr : it->second.get();
}

CStandInWorkSkill& CStandInWorkSkills::Add(int type) {
  // operator[] leaves a null entry for a new type, which the next line fills; later calls return
  // the same skill.
  auto& skill = m_skills[type];
  if (!skill) skill = std::make_unique<CStandInWorkSkill>(type, m_pTrace);
  return *skill;
}

int CStandInWorkSkills::ForgetWorkSkill(u8 type) {
  Record("forget", type, nullptr, 0);
  // Erasing destroys the skill with its container, so pointers to either are dead afterwards. The
  // call is traced even when there was nothing to forget.
  return m_skills.erase(type) ? 1 : 0;
}

int CStandInWorkSkills::GetItemWorkSkill(int itemTypeId) {
  auto it = m_itemSkills.find(itemTypeId);
  return it == m_itemSkills.end() ? 0 : it->second;
}

int CStandInWorkSkills::GetItemHolyWorkSkill(int itemTypeId) {
  auto it = m_itemHolySkills.find(itemTypeId);
  return it == m_itemHolySkills.end() ? 0 : it->second;
}

int CStandInWorkSkills::RequestService(u32 idLow, u32 idHigh, int type) {
  return Record("service", type, nullptr, 0, Id(idLow, idHigh));
}

int CStandInWorkSkills::OfferServicePrice(u32 idLow, u32 idHigh, int type, int price, const void* extra, int size) {
  return Record("price", type, extra, size, Id(idLow, idHigh) + " " + std::to_string(price));
}

int CStandInWorkSkills::PerformService(u32 idLow, u32 idHigh, int type, const void* data, int size) {
  return Record("perform", type, data, size, Id(idLow, idHigh));
}

int CStandInWorkSkills::SendServiceRecord(int type, const void* record, int size, int kind) {
  return Record("record", type, record, size, std::to_string(kind));
}

// Puts the extra text before the hex: a price of 200 for type 3 and item 5 without extra data
// becomes "price 3 5 200".
int CStandInWorkSkills::Record(const char* what, int n, const void* data, int size, const std::string& more) {
  std::string text = std::string(what) + " " + std::to_string(n);
  if (!more.empty()) text += " " + more;
  if (size > 0 && data) text += " " + Hex(data, size);
  m_pTrace->Add("workskill", text);
  return 1;
}

// ---- client helper ----------------------------------------------------------------------------

int CStandInClientHelper::GetPrescriptionID(int index) {
  return index >= 0 && index < int(m_prescriptions.size()) ? m_prescriptions[size_t(index)] : 0;
}

namespace {

int CopyIds(const std::vector<int>& ids, int* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  int n = std::min(size, int(ids.size()));
  for (int i = 0; i < n; ++i) buffer[i] = ids[size_t(i)];
  return n;
}

}  // namespace

int CStandInClientHelper::GetCraftRecipeIDs(int* buffer, int size) {
  // The buffer is filled first, so a preset m_idsAnswer changes only the returned number.
  int n = CopyIds(m_craftRecipes, buffer, size);
  return m_idsAnswer != -1 ? m_idsAnswer : n;
}

int CStandInClientHelper::GetPrescriptionV2IDs(int* buffer, int size) {
  int n = CopyIds(m_prescriptionsV2, buffer, size);
  return m_idsAnswer != -1 ? m_idsAnswer : n;
}

IWorkSkillChecker* CStandInClientHelper::GetServiceChecker(int type) {
  auto it = m_checkers.find(type);
  return it == m_checkers.end() ? nullptr : it->second.get();
}

// ---- word filter, skill texts, skill sets -----------------------------------------------------------

int CStandInWordFilter::HasForbiddenWords(const char* text, char* out, int outSize, int) {
  std::string filtered = text ? text : "";
  bool found = false;
  // Steps a whole GBK character at a time, so that a word never matches from the
  // second byte of a character.
  for (size_t i = 0; i < filtered.size();) {
    size_t step = u8(filtered[i]) >= 0x81 && i + 1 < filtered.size() ? 2 : 1;
    for (const std::string& word : m_words) {
      // The first match in list order wins: with "ab" listed before "abc", the text "abc" becomes
      // "**c". An empty word would match everywhere and give a step of 0, so the loop would never
      // end.
      if (!word.empty() && filtered.compare(i, word.size(), word) == 0) {
        // The replacement has the same length, so the text keeps its size and the step can skip
        // the stars.
        filtered.replace(i, word.size(), std::string(word.size(), '*'));
        found = true;
        step = word.size();
        break;
      }
    }
    i += step;
  }
  if (out && outSize > 0) {
    // One byte is kept for the terminator. With a one-byte character, two two-byte ones and
    // outSize 5, n is 4, the last character does not fit and lead stays 3.
    size_t n = std::min(filtered.size(), size_t(outSize - 1));
    // A character cut in half at the end of the buffer is left out.
    size_t lead = 0;
    for (size_t i = 0; i < n;) {
      size_t step = u8(filtered[i]) >= 0x81 ? 2 : 1;
      if (i + step > n) break;
      i += step;
      lead = i;
    }
    memcpy(out, filtered.data(), lead);
    out[lead] = 0;
  }
  return found ? 1 : 0;
}

int CStandInSkillText::GetEffectKind(int effectId) {
  auto it = m_effects.find(effectId);
  return it == m_effects.end() ? 0 : it->second.first;
}

int CStandInSkillText::GetEffectValue(int effectId) {
  auto it = m_effects.find(effectId);
  return it == m_effects.end() ? 0 : it->second.second;
}

const char* CStandInSkillText::GetText(int id) {
  auto it = m_texts.find(id);
  return it == m_texts.end() ? nullptr : it->second.c_str();
}

const int* CStandInSkillSets::GetSkills(int setId, int level, int* count) {
  auto it = m_sets.find({setId, level});
  // The count is written even when there is no such set; a missing set and an empty one both give
  // null and 0.
  if (count) *count = it == m_sets.end() ? 0 : int(it->second.size());
  return it == m_sets.end() || it->second.empty() ? nullptr : it->second.data();
}
