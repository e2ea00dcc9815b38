// The stand-in's live objects: the objects of the object table and their `set` keys.
#include "platform/host/StandInGameStateObjects.h"

#include "platform/host/Hex.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StateArgs.h"

// Uses find rather than operator[], so asking for an attribute that was not set answers 0 without
// adding it to the map.
int CStandInObject::GetAttr(int index) {
  auto it = m_attrs.find(index);
  return it == m_attrs.end() ? 0 : it->second;
}

int CStandInObject::GetMountState(int index) {
  auto it = m_mountStates.find(index);
  return it == m_mountStates.end() ? 0 : it->second;
}

// The size is written even when there is no state block: the caller then gets 0 together with a
// null pointer.
const void* CStandInObject::GetSmeltState(u32* size) {
  if (size) *size = u32(m_state.size());
  return m_state.empty() ? nullptr : m_state.data();
}

IExtraEntry* CStandInObject::GetExtraAttr(int index) {
  return index >= 0 && index < 10 ? m_entries[index].get() : nullptr;
}

IDataObject* CStandInObject::GetService(int id) {
  auto it = m_services.find(id);
  return it == m_services.end() ? nullptr : it->second;
}

// Never null: an index without a text answers an empty string. A stored text's pointer holds only
// until `object.text` sets that index again or the object goes.
const char* CStandInObject::GetAttrText(int index) {
  auto it = m_attrTexts.find(index);
  return it == m_attrTexts.end() ? "" : it->second.c_str();
}

void CStandInObject::CLootBox::OnWindowClosed() { m_pTrace->Add("lootbox", std::to_string(m_id) + " closed"); }

int CStandInGameState::ObjectAttr(u64 objectId, int attr) {
  auto it = m_objects.find(objectId);
  return it == m_objects.end() ? 0 : it->second->GetAttr(attr);
}

// The game state's m_objects owns the object, and the host's table gets only the raw pointer.
// Adding an id again destroys the former object, so pointers kept from before are dead, and the
// new one starts from the default values. Both maps must therefore be written together. Without a
// host the object has no trace and stays out of the table.
CStandInObject* CStandInGameState::AddObject(u64 id, int kind) {
  auto obj = std::make_unique<CStandInObject>(id);
  obj->m_kind = kind;
  CStandInObject* raw = obj.get();
  if (m_pHost) raw->m_pTrace = &m_pHost->m_trace;
  m_objects[id] = std::move(obj);
  if (m_pHost) m_pHost->m_objects.m_table.m_objects[id] = raw;
  return raw;
}

void CStandInGameState::RegisterObjectKeys() {
  CStandInHost* host = m_pHost;
  host->AddStateKey("object", With([this](Args& a) {
                      u64 id;
                      int kind;
                      if (a.Count() != 2 || !ToId(a.words[0], &id) || !WordInt(a, 1, &kind)) return false;
                      // The object is created before its options are read, because many of them
                      // are written straight into its fields. Naming an existing id starts it
                      // afresh, so the other `object.*` keys have to come after this one.
                      CStandInObject* obj = AddObject(id, kind);
                      int type = 0, equip = 0, noKind = 0, status = -1, petInfo = 0;
                      // The chain stops at the first option that does not parse; ok carries that
                      // failure to the final return while the steps between still run.
                      bool ok = OptInt(a, "type", &type) && OptInt(a, "equip", &equip) &&
                                OptInt(a, "flags", &obj->m_flags) && OptInt(a, "dead", &obj->m_dead) &&
                                OptInt(a, "variant", &obj->m_variant) && OptInt(a, "extra", &obj->m_extraValue) &&
                                OptInt(a, "def", &obj->m_defId) && OptInt(a, "status", &status) &&
                                OptInt(a, "usable", &obj->m_usable) && OptInt(a, "flagged", &obj->m_flagged) &&
                                OptInt(a, "nokind", &noKind) && OptInt(a, "petinfo", &petInfo);
                      int lootBox = 0;
                      ok = ok && OptInt(a, "lootbox", &lootBox);
                      // Any nonzero value gives the object a loot box; the number itself is not
                      // kept, and the box reports under the object's id.
                      if (lootBox) obj->m_lootBox = std::make_unique<CStandInObject::CLootBox>(&m_pHost->m_trace, id);
                      obj->m_typeId = u32(type);
                      obj->m_equip = equip != 0;
                      obj->m_hasKindInfo = noKind == 0;
                      // Status 0 is a real status, so absence is told by a negative number:
                      // without the option status stays -1 and GetStatus answers null.
                      obj->m_hasStatus = status >= 0;
                      obj->m_status = status;
                      obj->m_hasPetInfo = petInfo != 0;
                      if (const std::string* name = a.Named("name")) obj->m_name = *name;
                      if (const std::string* pos = a.Named("pos")) {
                        std::vector<int> xy;
                        // The range is checked before the cast to int16_t, since 40000 would
                        // otherwise turn into -25536 and place the object somewhere else.
                        if (!IntList(*pos, &xy, 2) || xy.size() != 2 || xy[0] < INT16_MIN || xy[0] > INT16_MAX ||
                            xy[1] < INT16_MIN || xy[1] > INT16_MAX)
                          return false;
                        obj->m_pos = SHostPos{int16_t(xy[0]), int16_t(xy[1])};
                      }
                      if (const std::string* entries = a.Named("entries")) {
                        std::vector<int> list;
                        if (!IntList(*entries, &list, 10)) return false;
                        // Each index listed gets an empty entry, to be filled by `object.entry`. A
                        // slot left out stays null, and GetExtraAttr passes that null on.
                        for (int i : list) {
                          if (i < 0 || i > 9) return false;
                          obj->m_entries[i] = std::make_unique<CStandInExtraEntry>();
                        }
                      }
                      if (const std::string* state = a.Named("state")) ok = ok && ParseHex(*state, &obj->m_state);
                      if (const std::string* key = a.Named("petkey")) ok = ok && ParseGuid(*key, &obj->m_petInfo.m_key);
                      // The pet info looks into the same record store as the pets of m_pets, so
                      // both find the same record for a key. The pointer is not owning: m_pets
                      // must live as long as the object.
                      obj->m_petInfo.m_pRecords = &m_pets.m_more;
                      // attr.N=V and mount.N=V
                      for (const auto& [name, value] : a.named) {
                        // The prefix picks the map and the rest of the name is the index:
                        // mount.3=1 stores 1 under 3 in m_mountStates. Names with neither prefix
                        // are passed over here.
                        std::map<int, int>* target = name.rfind("attr.", 0) == 0    ? &obj->m_attrs
                                                     : name.rfind("mount.", 0) == 0 ? &obj->m_mountStates
                                                                                    : nullptr;
                        if (!target) continue;
                        int index, v;
                        if (!ToInt(name.substr(name.find('.') + 1), &index) || !ToInt(value, &v)) return false;
                        (*target)[index] = v;
                        a.used.insert(name);
                      }
                      return ok;
                    }));
  host->AddStateKey("object.item", With([this](Args& a) {
                      u64 id;
                      // The count test must come before m_objects[id], which would insert a null
                      // pointer for an unknown id that the next line would dereference.
                      if (a.Count() != 1 || !ToId(a.words[0], &id) || !m_objects.count(id)) return false;
                      CStandInObject& o = *m_objects[id];
                      int eudemon = -1;
                      // The fields themselves serve as defaults, so a second `object.item` for the
                      // same id changes just the options it names.
                      bool ok = OptInt(a, "count", &o.m_count) && OptInt(a, "level", &o.m_level) &&
                                OptInt(a, "sockets", &o.m_sockets) && OptInt(a, "free", &o.m_freeSockets) &&
                                OptInt(a, "freespecial", &o.m_freeSpecialSockets) &&
                                OptInt(a, "special", &o.m_specialSocket) && OptInt(a, "luck", &o.m_luck) &&
                                OptInt(a, "engraveattr", &o.m_engraveAttr) && OptInt(a, "attrdata", &o.m_attrData) &&
                                OptInt(a, "engrave", &o.m_engraveLevel) && OptInt(a, "effect", &o.m_effectLevel) &&
                                OptInt(a, "valid", &o.m_valid) && OptInt(a, "seal", &o.m_originSealId) &&
                                OptInt(a, "appearance", &o.m_appearanceLevel) &&
                                OptInt(a, "plain", &o.m_plainAppearance) && OptInt(a, "eudemon", &eudemon);
                      if (const std::string* natal = a.Named("natal")) ok = ok && ParseHex(*natal, &o.m_natal);
                      if (const std::string* list = a.Named("inscriptions"))
                        ok = ok && IntList(*list, &o.m_inscriptions, 10);
                      // The slots are u16 but OptInt fills an int, so each one goes through a
                      // local copy that starts from its present value. The cast back keeps the low
                      // 16 bits: 65537 is stored as 1.
                      for (int slot = 0; slot < 5; ++slot) {
                        int text = o.m_sealTexts[slot];
                        ok = ok && OptInt(a, ("sealtext." + std::to_string(slot)).c_str(), &text);
                        o.m_sealTexts[slot] = u16(text);
                      }
                      int safeMark = int(o.m_safeMarkTime);
                      ok = ok && OptInt(a, "safemark", &safeMark);
                      o.m_safeMarkTime = u32(safeMark);
                      if (const std::string* v = a.Named("engraver")) o.m_engraver = *v;
                      // Without eudemon= the skill is left as it was, and eflags= and evalues= are
                      // not looked at. With it the whole record is cleared first, so no flags or
                      // values remain from an earlier skill. The id is cut to 8 bits: 300 becomes
                      // 44.
                      if (eudemon >= 0) {
                        o.m_hasEudemonSkill = true;
                        o.m_eudemonSkill = SEudemonSkillData{};
                        o.m_eudemonSkill.skillId = u8(eudemon);
                        int flags = 0;
                        ok = ok && OptInt(a, "eflags", &flags);
                        o.m_eudemonSkill.flags = u16(flags);
                        if (const std::string* v = a.Named("evalues")) {
                          std::vector<int> values;
                          // The loop below has no bound of its own; it relies on the limit handed
                          // to IntList to stay inside the values array.
                          if (!IntList(*v, &values, EUDEMON_ATTRS)) return false;
                          for (size_t k = 0; k < values.size(); ++k) o.m_eudemonSkill.values[k] = int16_t(values[k]);
                        }
                      }
                      return ok;
                    }));
  // "ID WHICH name=value …" with any names: the part reads them (StandInItemParts.h);
  // text= is the engraving's text, slot.N=CODE:NAME a metasoul slot.
  host->AddStateKey("object.part", [this](const std::string& value) {
    // This key is registered without With and splits the line itself, because the option names
    // depend on the part and cannot be listed here. A name that is not handled specially below
    // becomes a value of the part.
    Args a;
    if (!Split(value, &a) || a.Count() != 2) return false;
    u64 id;
    if (!ToId(a.words[0], &id) || !m_objects.count(id)) return false;
    CStandInObject& o = *m_objects[id];
    // This part is a plain struct inside the object, not one of m_parts, so it is dealt with
    // before Make. Naming it is enough to make GetNeiDanData answer non-null, and options left out
    // keep their present numbers.
    if (a.words[1] == "neidan") {
      o.m_hasNeiDan = true;
      int score = int(o.m_neidan.score), start = o.m_neidan.cooldownStart, flag = o.m_neidan.flag;
      bool ok = OptInt(a, "score", &score) && OptInt(a, "start", &start) && OptInt(a, "flag", &flag);
      o.m_neidan.score = u32(score);
      o.m_neidan.cooldownStart = start;
      o.m_neidan.flag = flag;
      return ok;
    }
    CStandInValues* part = o.m_parts.Make(a.words[1]);
    if (!part) return false;
    for (const auto& [name, v] : a.named) {
      if (name == "text") {
        part->m_text = v;
        continue;
      }
      // Comparing pointers tells whether the part just made is the avatar. On another part
      // `soulkey` falls through and has to be an integer like other names.
      if (name == "soulkey" && o.m_parts.avatar.get() == part) {
        if (!ParseGuid(v, &o.m_parts.avatar->m_soulKey)) return false;
        continue;
      }
      if (name.rfind("slot.", 0) == 0 && o.m_parts.metasoul.get() == part) {
        int index, code;
        size_t colon = v.find(':');
        // Only the first colon divides: slot.2=5:a:b gives slot 2 the code 5 and the name "a:b".
        if (!ToInt(name.substr(5), &index) || colon == std::string::npos || !ToInt(v.substr(0, colon), &code))
          return false;
        CStandInMetasoulSlot& slot = o.m_parts.metasoul->m_slots[index];
        slot.m_code = code;
        slot.m_name = v.substr(colon + 1);
        continue;
      }
      int n;
      if (!ToInt(v, &n)) return false;
      part->m_values[name] = n;
    }
    return true;
  });
  host->AddStateKey("object.entry", With([this](Args& a) {
                      u64 id;
                      int index;
                      if (a.Count() != 3 || !ToId(a.words[0], &id) || !m_objects.count(id) || !WordInt(a, 1, &index) ||
                          index < 0 || index > 9)
                        return false;
                      auto& entry = m_objects[id]->m_entries[index];
                      // An entry already there is reused, so its inscribe key survives a new text
                      // unless key= is given.
                      if (!entry) entry = std::make_unique<CStandInExtraEntry>();
                      entry->m_text = a.words[2];
                      return OptInt(a, "key", &entry->m_inscribeKey);
                    }));
  host->AddStateKey("object.text", With([this](Args& a) {
                      u64 id;
                      int index;
                      if (a.Count() != 3 || !ToId(a.words[0], &id) || !m_objects.count(id) || !WordInt(a, 1, &index))
                        return false;
                      // The index has no range here: the texts are in a map, and a repeated index
                      // replaces the text.
                      m_objects[id]->m_attrTexts[index] = a.words[2];
                      return true;
                    }));
}
