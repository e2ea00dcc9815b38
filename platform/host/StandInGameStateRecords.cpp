// The stand-in's records: the data centre, its natal-skill and eudemon tables, and the
// client helper's records.
#include "platform/host/StandInGameStateRecords.h"

#include <algorithm>
#include <cstring>

#include "platform/host/Hex.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInGameStateKeys.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StandInItemServices.h"
#include "platform/host/StateArgs.h"

namespace {

// "LOOKUP KEY [KEY [KEY]] HEX": a byte record of the data centre or the client helper.
bool SetRecord(Args& a, CStandInRecordStore* store) {
  // Three to six words leave one to four keys between the lookup name and the hex;
  // GetMetasoulSlotMax, for one, looks up with four.
  if (a.Count() < 3 || a.Count() > 6) return false;
  CStandInRecordStore::Keys keys;
  // Stops before the last word, which is the hex. With "GetNeiDanRecord 2 50 0A00" i takes 1 and
  // 2, and the keys become {2, 50}.
  for (size_t i = 1; i + 1 < a.Count(); ++i) {
    int k;
    if (!WordInt(a, i, &k)) return false;
    keys.push_back(k);
  }
  std::vector<u8> bytes;
  if (!ParseHex(a.words.back(), &bytes)) return false;
  // Reached after the keys and the hex have parsed, so a refused line leaves the store as it was.
  store->Set(a.words[0], keys, std::move(bytes));
  return true;
}

// "a,b,…" of exactly n integers into out; absent leaves out as it is.
bool OptInts(Args& a, const std::string& name, i32* out, size_t n) {
  const std::string* v = a.Named(name);
  // An absent option counts as success, which lets callers chain these checks and still tell a bad
  // value from a missing one.
  if (!v) return true;
  std::vector<int> list;
  // Parsing into a local list keeps out untouched unless exactly n values came through.
  if (!IntList(*v, &list, n) || list.size() != n) return false;
  for (size_t i = 0; i < n; ++i) out[i] = list[i];
  return true;
}

}  // namespace

const SItemDef* CStandInDataCenter::GetItemDef(int itemTypeId) {
  auto it = m_items.find(itemTypeId);
  // The union is wiped through its equip member first, so that an unknown id doesn't read back
  // what an earlier equipment lookup left there. A caller comparing two items must copy the first
  // before asking for the second.
  m_defBuffer.equip = SEquipDef{};
  if (it != m_items.end()) m_defBuffer.item = it->second;
  return &m_defBuffer.item;
}

const SEquipDef* CStandInDataCenter::GetEquipDef(int itemTypeId, int variant) {
  auto it = m_equips.find({itemTypeId, variant});
  // With (500, 0) set and (500, 3) not, a request for variant 3 gets the variant 0 record.
  if (it == m_equips.end()) it = m_equips.find({itemTypeId, 0});
  m_defBuffer.equip = it == m_equips.end() ? SEquipDef{} : it->second;
  return &m_defBuffer.equip;
}

int CStandInDataCenter::GetNeiDanRecord(int type, int score, void* out) {
  const std::vector<u8>* record = m_records.Find("GetNeiDanRecord", {type, score});
  if (!record || !out) return 0;
  SNeiDanEvolveRecord filled{};
  // Going through a zeroed struct evens out the length: a 10-byte record gives its 10 bytes and
  // then zeros, and a longer one is cut at the struct's size.
  memcpy(&filled, record->data(), std::min(record->size(), sizeof filled));
  // The whole struct is written however short the record was, so out must have room for all of it.
  memcpy(out, &filled, sizeof filled);
  return 1;
}

// Works like GetNeiDanRecord with its own struct. The last argument takes no part in the lookup,
// so callers passing different values there get the same record.
int CStandInDataCenter::GetNeiDanDef(int race, int level, void* out, int) {
  const std::vector<u8>* record = m_records.Find("GetNeiDanDef", {race, level});
  if (!record || !out) return 0;
  SNeiDanRecord filled{};
  memcpy(&filled, record->data(), std::min(record->size(), sizeof filled));
  memcpy(out, &filled, sizeof filled);
  return 1;
}

int CStandInDataCenter::MapAvatarItem(int itemTypeId, int cls, int* out) {
  const std::vector<u8>* record = m_records.Find("MapAvatarItem", {itemTypeId, cls});
  if (!record) return 0;
  // The return value tells whether a mapping is set, even when out is null; without a record *out
  // keeps its old value.
  if (out) *out = m_records.GetInt("MapAvatarItem", {itemTypeId, cls});
  return 1;
}

const void* CStandInDataCenter::CCategory::GetRecord(int index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  // A shop record is read whole: short records read zeros after their bytes.
  std::vector<u8>& r = m_records[size_t(index)];
  // Pads the category's own copy, not the stored record: 100 bytes gain 888 zeros, while 988 or
  // more stay as they are. A second call finds the size right, so the pointer holds until the
  // category is rebuilt.
  if (r.size() < 988) r.resize(988);
  return r.data();
}

// Collects the goods of one category from the records of a lookup, whose first key is the goods id
// and second the shop type. Shop and exchange lookups share m_category, so the next build of
// either replaces what an earlier pointer shows.
IShopCategory* CStandInDataCenter::BuildCategory(const char* lookup, int category, int shopType) {
  m_category.m_ids.clear();
  m_category.m_records.clear();
  for (const auto& [keys, bytes] : m_records.InOrder(lookup)) {
    // A negative shopType turns this filter off; otherwise a record without a second key is passed
    // over.
    if (shopType >= 0 && (keys.size() < 2 || keys[1] != shopType)) continue;
    int first = 0;
    // The category is the record's first four bytes. Since first starts at 0, a shorter record has
    // its missing bytes read as zero, and an empty one counts as category 0.
    memcpy(&first, bytes->data(), std::min<size_t>(bytes->size(), sizeof first));
    if (keys.empty() || first != category) continue;
    m_category.m_ids.push_back(keys[0]);
    m_category.m_records.push_back(*bytes);
  }
  return m_category.m_ids.empty() ? nullptr : &m_category;
}

int CStandInDataCenter::GetOptionCount(int list) {
  auto it = m_options.find(list);
  return it == m_options.end() ? 0 : int(it->second.size());
}

const SOptionDef* CStandInDataCenter::GetOption(int list, int index) {
  auto it = m_options.find(list);
  // The row returned below lies inside the stored vector, so adding another option to the same
  // list may move it and leave the pointer dangling.
  if (it == m_options.end() || index < 0 || index >= int(it->second.size())) return nullptr;
  return &it->second[size_t(index)];
}

int CStandInDataCenter::FindOption(int list, u32 value) {
  auto it = m_options.find(list);
  if (it == m_options.end()) return -1;
  // Where two rows hold the same value, the one set first wins.
  for (size_t i = 0; i < it->second.size(); ++i)
    if (it->second[i].value == value) return int(i);
  return -1;
}

IShopCategory* CStandInDataCenter::GetShopCategory(int category) { return BuildCategory("GetShopItemDef", category, -1); }

IShopCategory* CStandInDataCenter::GetExchangeCategory(int category, int shopType) {
  // A negative type has to be turned away here, because BuildCategory would take it as "any shop
  // type" and return goods of them all.
  return shopType < 0 ? nullptr : BuildCategory("GetExchangeGoodsDef", category, shopType);
}

const int* CStandInDataCenter::GetShopSpecialList(int listId, int* count) {
  auto it = m_specialLists.find(listId);
  if (it == m_specialLists.end()) return None(count);
  // A list set with its id alone exists with count 0, so callers must go by the count and not by
  // whether the pointer is null.
  if (count) *count = int(it->second.size());
  return it->second.data();
}

// Answers only the very list that was set, codes and order alike.
int CStandInDataCenter::GetPropertyItemCount(const u16* codes, int count) {
  // Null codes are accepted with a count of 0, which looks up the empty list.
  if (count < 0 || (count > 0 && !codes)) return 0;
  auto it = m_propertyItems.find(std::vector<u16>(codes, codes + count));
  return it == m_propertyItems.end() ? 0 : it->second;
}

float CStandInDataCenter::GetLevelRatio(int level) {
  const std::vector<u8>* record = m_records.Find("GetLevelRatio", {level});
  float v = 0;
  // The bytes are copied as a raw float: on a little-endian machine 0000803F gives 1.0. A record
  // under four bytes leaves the ratio at 0.
  if (record && record->size() >= sizeof v) memcpy(&v, record->data(), sizeof v);
  return v;
}

const SActorDef* CStandInDataCenter::GetActorDef(int templateId) {
  auto it = m_actors.find(templateId);
  // Unlike GetItemDef, this answers null for an unknown id and otherwise points into the map
  // itself, where adding other actors doesn't move the entry.
  return it == m_actors.end() ? nullptr : &it->second;
}

const SPetSkillDef* CStandInDataCenter::GetPetSkillDef(int petSkillId) {
  auto it = m_petSkills.find(petSkillId);
  return it == m_petSkills.end() ? nullptr : &it->second;
}

const SPowerDef* CStandInDataCenter::GetPowerDef(int state) {
  auto it = m_powers.find(state);
  return it == m_powers.end() ? nullptr : &it->second;
}

u32 CStandInDataCenter::GetLevelExpDef(int level) {
  auto it = m_levelExp.find(level);
  return it == m_levelExp.end() ? 0 : it->second;
}

// Returns the stored record itself, so the caller goes on filling it in place.
SItemDef& CStandInDataCenter::AddItem(int id, const char* name, int mainType, int subType) {
  SItemDef& def = m_items[id];
  // Setting an id again starts from an empty record, and nothing of the earlier one carries over.
  def = SItemDef{};
  def.id = id;
  // Copies at most one byte less than the field holds; the last byte is still zero from the reset,
  // so the name stays terminated.
  strncpy(def.name, name ? name : "", sizeof def.name - 1);
  def.mainType = mainType;
  def.subType = subType;
  def.maxStack = 1;
  return def;
}

SEquipDef& CStandInDataCenter::AddEquip(int id, int variant) {
  SEquipDef& def = m_equips[{id, variant}];
  def = SEquipDef{};
  def.id = id;
  def.mainType = 1;
  // Name and sub type come from the item of the same id as it stands now. The item must therefore
  // be set before the equipment, and a later change to it doesn't reach this record.
  if (auto item = m_items.find(id); item != m_items.end()) {
    memcpy(def.name, item->second.name, sizeof def.name);
    def.subType = item->second.subType;
  }
  return def;
}

const i32* CStandInDataCenter::GetSoulExtraPropA(const void* record, i32*, const void*) {
  if (!record) return nullptr;
  SGuid key;
  // The pet's key sits 8 bytes into the record. Copying it out avoids relying on the record's
  // alignment.
  memcpy(static_cast<void*>(&key), static_cast<const u8*>(record) + 8, sizeof key);
  for (const auto& [soul, values] : m_soulProps) {
    // An entry with the right key but no values is skipped, so the search goes on and may end in
    // null.
    if (soul != key || values.empty()) continue;
    // A whole record, as the client's is: zero past the values set.
    m_soulPropsOut.fill(0);
    // At most 64 values fit; with three set, the other 61 read zero. The buffer is shared, so the
    // next successful call overwrites this answer.
    std::copy_n(values.begin(), std::min(values.size(), m_soulPropsOut.size()), m_soulPropsOut.begin());
    return m_soulPropsOut.data();
  }
  return nullptr;
}

// Ties the scenario keys to handlers that parse a line and write into the data centre or the
// client helper; a handler returns false to refuse its line. The handlers hold this or references
// to its parts, so those must outlive them, and m_items must already point to the item services.
void CStandInGameState::RegisterRecordKeys() {
  CStandInHost* host = m_pHost;
  CStandInItemServices& items = *m_items;
  host->AddStateKey(
      "item", With([this](Args& a) {
        int id, mainType, subType;
        if (a.Count() != 4 || !WordInt(a, 0, &id) || !WordInt(a, 2, &mainType) || !WordInt(a, 3, &subType))
          return false;
        // AddItem would silently cut a longer name, so it is refused here, with one byte kept for
        // the terminator.
        if (a.words[1].size() >= sizeof(SItemDef::name)) return false;
        // The record is in place before the options are read. A refused option ends the chain
        // below, and the values read before it stay.
        SItemDef& def = m_dataCenter.AddItem(id, a.words[1].c_str(), mainType, subType);
        // The icon is read as a signed int and converted afterwards; without the option it ends as
        // 0.
        int icon = 0;
        bool ok = OptInt(a, "stack", &def.maxStack) && OptInt(a, "grade", &def.grade) && OptInt(a, "flag", &def.flag) &&
                  OptInt(a, "price", &def.price) && OptInt(a, "level", &def.level) &&
                  OptInt(a, "quality", &def.quality) && OptInt(a, "icon", &icon) &&
                  OptInt(a, "bind", &def.bindOnPick) && OptInt(a, "binduse", &def.bindOnUse) &&
                  OptInt(a, "advance", &def.advanceLevel) && OptText(a, "desc", def.desc, sizeof def.desc);
        def.iconId = u32(icon);
        return ok;
      }));
  host->AddStateKey("equip", With([this](Args& a) {
                      int id, variant = 0;
                      if (a.Count() != 1 || !WordInt(a, 0, &id) || !OptInt(a, "variant", &variant)) return false;
                      SEquipDef& def = m_dataCenter.AddEquip(id, variant);
                      // MIN,MAX pairs of the four ranges, each under its long and its short name
                      const std::pair<const char*, i32*> ranges[] = {
                          {"pattack", def.physAttack},   {"patk", def.physAttack},  {"mattack", def.magicAttack},
                          {"matk", def.magicAttack},     {"pdefence", def.physDefence}, {"pdef", def.physDefence},
                          {"mdefence", def.magicDefence}, {"mdef", def.magicDefence}};
                      // Both spellings write the same array and the short one comes later in the
                      // table, so "pattack=1,2 patk=3,4" ends with 3 and 4.
                      for (const auto& [name, range] : ranges) {
                        const std::string* v = a.Named(name);
                        std::vector<int> pair;
                        if (!v) continue;
                        if (!IntList(*v, &pair, 2) || pair.size() != 2) return false;
                        range[0] = pair[0];
                        range[1] = pair[1];
                      }
                      // model.K=PART,MODEL1,MODEL2 (K 1 to 4), effects.S=V0,V1,… (S 1 or 2), cells=A,B
                      i32* parts[4] = {&def.modelPart1, &def.modelPart2, &def.modelPart3, &def.modelPart4};
                      for (int k = 0; k < 4; ++k) {
                        const std::string* v = a.Named("model." + std::to_string(k + 1));
                        std::vector<int> list;
                        if (!v) continue;
                        if (!IntList(*v, &list, 3) || list.size() != 3) return false;
                        *parts[k] = list[0];
                        // The model ids lie in groups of three, of which two are set here:
                        // "model.2=7,100,101" puts 7 in modelPart2, 100 in modelIds[3] and 101 in
                        // modelIds[4], while modelIds[5] keeps its zero.
                        def.modelIds[3 * k] = list[1];
                        def.modelIds[3 * k + 1] = list[2];
                      }
                      for (int sex = 0; sex < 2; ++sex) {
                        const std::string* v = a.Named("effects." + std::to_string(sex + 1));
                        std::vector<int> list;
                        if (!v) continue;
                        // The length isn't compared with 22 afterwards, so a shorter list passes:
                        // "effects.2=5,6" sets the first two values of partEffects[1] and leaves
                        // the rest as AddEquip reset them.
                        if (!IntList(*v, &list, 22)) return false;
                        for (size_t i = 0; i < list.size(); ++i) def.partEffects[sex][i] = list[i];
                      }
                      if (const std::string* v = a.Named("cells")) {
                        std::vector<int> list;
                        if (!IntList(*v, &list, 2) || list.size() != 2) return false;
                        def.otherCells[0] = list[0];
                        def.otherCells[1] = list[1];
                      }
                      // Options left out keep what AddEquip gave, such as main type 1 and the
                      // item's sub type. "kind" writes the same field as the first number of
                      // "model.1" and is read later, so it wins when both are given.
                      return OptInt(a, "main", &def.mainType) && OptInt(a, "sub", &def.subType) && OptInt(a, "set", &def.suitId) &&
                             OptInt(a, "official", &def.officialReq) && OptInt(a, "value", &def.value) &&
                             OptInt(a, "price", &def.price) && OptInt(a, "repair", &def.repairPrice) &&
                             OptInt(a, "grade", &def.grade) && OptInt(a, "quality", &def.quality) &&
                             OptInt(a, "class", &def.classReq) && OptInt(a, "level", &def.level) &&
                             OptInt(a, "weight", &def.weight) && OptInt(a, "speed", &def.attackSpeed) && OptInt(a, "equipkind", &def.equipKind) &&
                             OptInt(a, "unique", &def.unique) && OptInt(a, "bind", &def.bindOnPick) &&
                             OptInt(a, "binduse", &def.bindOnUse) && OptInt(a, "position", &def.position) &&
                             OptInt(a, "durability", &def.durability) && OptInt(a, "cap", &def.levelCap) &&
                             OptInt(a, "skillset", &def.skillSet) && OptInt(a, "kind", &def.modelPart1) &&
                             OptInt(a, "look", &def.prefixedLookId) &&
                             OptInt(a, "score", &def.neidanScore) && OptInt(a, "stage", &def.neidanStageLevel) &&
                             OptText(a, "desc", def.desc, sizeof def.desc);
                    }));
  host->AddStateKey("actor", With([this](Args& a) {
                      int id, category;
                      if (a.Count() < 2 || a.Count() > 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &category))
                        return false;
                      SActorDef& def = m_dataCenter.m_actors[id];
                      // The reset clears kind and attack too, so "actor.kind" has to follow
                      // "actor" for the same id.
                      def = SActorDef{};
                      def.id = u32(id);
                      def.category = u32(category);
                      return a.Count() < 3 || CopyText(a.words[2], def.name, sizeof def.name);
                    }));
  host->AddStateKey("actor.kind", With([this](Args& a) {
                      int id, kind, attack;
                      if (a.Count() != 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &kind) || !WordInt(a, 2, &attack))
                        return false;
                      // No reset here: the name and category set by "actor" stay, and an unknown
                      // id gets a new zeroed record.
                      SActorDef& def = m_dataCenter.m_actors[id];
                      def.id = u32(id);
                      def.kind = u32(kind);
                      def.attack = attack;
                      return true;
                    }));
  host->AddStateKey("petskill", With([this](Args& a) {
                      int id, skillId, kind, icon;
                      if (a.Count() != 4 || !WordInt(a, 0, &id) || !WordInt(a, 1, &skillId) || !WordInt(a, 2, &kind) ||
                          !WordInt(a, 3, &icon))
                        return false;
                      SPetSkillDef& def = m_dataCenter.m_petSkills[id];
                      def = SPetSkillDef{};
                      def.id = id;
                      def.skillId = skillId;
                      // Kept in one byte, so 257 would be stored as 1.
                      def.kind = u8(kind);
                      def.iconId = u32(icon);
                      return true;
                    }));
  host->AddStateKey("power", With([this](Args& a) {
                      int state, v1, v2;
                      if (a.Count() != 3 || !WordInt(a, 0, &state) || !WordInt(a, 1, &v1) || !WordInt(a, 2, &v2))
                        return false;
                      // The whole entry is replaced, with its last field fixed at 0.
                      m_dataCenter.m_powers[state] = SPowerDef{state, v1, v2, 0};
                      return true;
                    }));
  host->AddStateKey("levelexp", PairKey(&m_dataCenter.m_levelExp));
  m_dataCenter.m_protect.RegisterKeys(host);
  host->AddStateKey("option", With([this](Args& a) {
                      int list, value;
                      if (a.Count() != 3 || !WordInt(a, 0, &list) || !WordInt(a, 1, &value)) return false;
                      SOptionDef row{};
                      row.value = u32(value);
                      if (!CopyText(a.words[2], row.name, sizeof row.name)) return false;
                      // Rows are appended, so repeating a line adds a second row instead of
                      // replacing the first. The name is checked before this, so a refused line
                      // doesn't create the list.
                      m_dataCenter.m_options[list].push_back(row);
                      return true;
                    }));
  // The lookup word must be the name the data centre method passes to m_records, with keys in its
  // argument order: "GetHorseDef 3 0A00" is what GetHorseDef(3) finds.
  host->AddStateKey("record", With([this](Args& a) { return SetRecord(a, &m_dataCenter.m_records); }));
  host->AddStateKey("shopspecial", With([this](Args& a) {
                      std::vector<int> ids;
                      if (a.Count() < 1 || !WordInts(a, 0, &ids)) return false;
                      int list = ids.front();
                      // The first number is the list id and the rest replace the whole list: 5 101
                      // 102 makes list 5 hold 101 and 102.
                      m_dataCenter.m_specialLists[list].assign(ids.begin() + 1, ids.end());
                      return true;
                    }));
  host->AddStateKey("propertyitems", With([this](Args& a) {
                      std::vector<int> values;
                      if (a.Count() < 1 || !WordInts(a, 0, &values)) return false;
                      // Starts at 1 because the first number is the answer, not a code. The range
                      // check matters since codes are stored in 16 bits, where 65536 would turn
                      // into 0 and match another list.
                      for (size_t i = 1; i < values.size(); ++i)
                        if (values[i] < 0 || values[i] > 0xFFFF) return false;
                      // From 3 17 18, the codes {17, 18} answer 3, while {18, 17} finds nothing
                      // and answers 0.
                      m_dataCenter.m_propertyItems[std::vector<u16>(values.begin() + 1, values.end())] = values.front();
                      return true;
                    }));
  host->AddStateKey("skillquality", With([this](Args& a) {
                      int id;
                      std::vector<u8> bytes;
                      // With a wrong word count kind is empty and fails the test below before
                      // words 1 and 2 are touched. The conditional yields a temporary string,
                      // which the const reference keeps alive.
                      const std::string& kind = a.Count() == 3 ? a.words[0] : "";
                      if ((kind != "attr" && kind != "natal" && kind != "book") || !WordInt(a, 1, &id) ||
                          !ParseHex(a.words[2], &bytes))
                        return false;
                      m_dataCenter.m_skillQuality.m_records.Set(kind, {id}, std::move(bytes));
                      // Until this flag is set GetSkillQualityTable answers null, so the handlers
                      // that fill the table must set it.
                      m_dataCenter.m_skillQuality.m_set = true;
                      return true;
                    }));
  host->AddStateKey("qualityrate", With([this](Args& a) {
                      int item, row;
                      std::array<int, 5> rates{};
                      if (a.Count() != 7 || !WordInt(a, 0, &item) || !WordInt(a, 1, &row)) return false;
                      for (size_t q = 0; q < rates.size(); ++q)
                        if (!WordInt(a, q + 2, &rates[q])) return false;
                      // Rates are found in two steps, item to row and row to rates. After 900 2 10
                      // 20 30 40 50, item 900 leads to row 2 and GetQualityRate(2, 3) is 30. Items
                      // on the same row share its rates, and the last line for that row decides
                      // them.
                      m_dataCenter.m_skillQuality.m_itemRows[item] = row;
                      m_dataCenter.m_skillQuality.m_rates[row] = rates;
                      m_dataCenter.m_skillQuality.m_set = true;
                      return true;
                    }));
  host->AddStateKey("petskill.forbidden", With([this](Args& a) {
                      // One answer serves IsPetSkillForbidden whatever pet or skill it is asked
                      // about.
                      return a.Count() == 1 && WordInt(a, 0, &m_dataCenter.m_nPetSkillForbidden);
                    }));
  // Capturing items binds to the object behind the reference, not to the local name, so the
  // handler still works after this method has returned.
  host->AddStateKey("helper.record", With([&items](Args& a) { return SetRecord(a, &items.m_clientHelper.m_records); }));
  host->AddStateKey("helper.checker", With([&items](Args& a) {
                      int type, answer;
                      if (a.Count() != 2 || !WordInt(a, 0, &type) || !WordInt(a, 1, &answer)) return false;
                      auto& checker = items.m_clientHelper.m_checkers[type];
                      // Created on the first line for a type and kept afterwards, so a later line
                      // changes the answer without invalidating pointers to the checker.
                      if (!checker) checker = std::make_unique<CStandInWorkSkillChecker>();
                      checker->m_answer = answer;
                      return true;
                    }));
  host->AddStateKey("helper.prescriptions",
                    With([&items](Args& a) { return WordInts(a, 0, &items.m_clientHelper.m_prescriptions); }));
  host->AddStateKey("helper.craftrecipes",
                    With([&items](Args& a) { return WordInts(a, 0, &items.m_clientHelper.m_craftRecipes); }));
  host->AddStateKey("helper.prescriptionsv2",
                    With([&items](Args& a) { return WordInts(a, 0, &items.m_clientHelper.m_prescriptionsV2); }));
  host->AddStateKey("helper.idsanswer", With([&items](Args& a) {
                      return a.Count() == 1 && WordInt(a, 0, &items.m_clientHelper.m_idsAnswer);
                    }));
  CStandInEudemonTable& table = m_dataCenter.m_eudemon;
  host->AddStateKey("eudemon.skilldef", With([&table](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      // Starts from the stored definition, so lines add up: quality=3 and later
                      // gold=100 for the same id leave both set. Testing count first matters
                      // because [] would add an entry even when the line is then refused.
                      SEudemonSkillDef def = table.m_skills.count(id) ? table.m_skills[id] : SEudemonSkillDef{};
                      def.id = id;
                      if (!OptInt(a, "quality", &def.quality) || !OptText(a, "name", def.name, sizeof def.name) ||
                          !OptInt(a, "gold", &def.goldPrice) || !OptInt(a, "silver", &def.silverPrice) ||
                          !OptInt(a, "cost", &def.researchGold) || !OptInt(a, "costsilver", &def.researchSilver) ||
                          !OptInts(a, "attrs", def.attrIds, EUDEMON_ATTRS) ||
                          !OptInts(a, "surcharge", def.surchargeGold, EUDEMON_ATTRS) ||
                          !OptInts(a, "surchargesilver", def.surchargeSilver, EUDEMON_ATTRS) ||
                          !OptInt(a, "fragments", &def.fragments))
                        return false;
                      // Stored after every option has parsed, so a bad one leaves the earlier
                      // definition whole.
                      table.m_skills[id] = def;
                      return true;
                    }));
  host->AddStateKey("eudemon.attrdef", With([&table](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      // Merges with the stored definition and writes back at the end, as for the
                      // skills; the bands and bonus lists must come in full length or not at all.
                      SEudemonAttrDef def = table.m_attrs.count(id) ? table.m_attrs[id] : SEudemonAttrDef{};
                      def.id = id;
                      if (!OptInt(a, "attr", &def.attr) || !OptText(a, "name", def.name, sizeof def.name) ||
                          !OptInt(a, "whole", &def.whole) || !OptInts(a, "bands", def.bands, EUDEMON_BANDS) ||
                          !OptInts(a, "bonus", def.bonus, EUDEMON_GRADES))
                        return false;
                      table.m_attrs[id] = def;
                      return true;
                    }));
  host->AddStateKey("eudemon.level", With([&table](Args& a) {
                      // Levels don't merge: setting one again without "defence" puts its defence
                      // back to 0.
                      SEudemonLevelDef def{};
                      if (a.Count() != 2 || !WordInt(a, 0, &def.level) || !WordInt(a, 1, &def.tacit) ||
                          !OptInt(a, "defence", &def.defence))
                        return false;
                      table.m_levels[def.level] = def;
                      return true;
                    }));
  host->AddStateKey("eudemon.starring", With([&table](Args& a) {
                      int type;
                      if (a.Count() != 1 || !WordInt(a, 0, &type)) return false;
                      // Star rings merge again, so a later line may change the bounds and keep the
                      // name.
                      SStarRingDef def = table.m_rings.count(type) ? table.m_rings[type] : SStarRingDef{};
                      def.type = type;
                      if (!OptInt(a, "quality", &def.quality) || !OptInt(a, "effect", &def.effect) ||
                          !OptInts(a, "bound", def.bound, EUDEMON_QUALITIES) ||
                          !OptText(a, "name", def.name, sizeof def.name))
                        return false;
                      table.m_rings[type] = def;
                      return true;
                    }));
  host->AddStateKey("eudemon.comprehend", With([&table](Args& a) {
                      int tier, gold, silver;
                      if (a.Count() != 3 || !WordInt(a, 0, &tier) || !WordInt(a, 1, &gold) || !WordInt(a, 2, &silver))
                        return false;
                      // Both prices are required words, so a repeated tier is replaced as a whole.
                      table.m_comprehend[tier] = {gold, silver};
                      return true;
                    }));
}
