#include "platform/host/StandInGameState.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "platform/easel/Easel.h"
#include "platform/host/Hex.h"
#include "platform/host/StandInItemServices.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StateArgs.h"

namespace {

bool SetEntryOptions(Args& a, CStandInEntry* entry);

constexpr u32 kMainBagPackage = 1;
constexpr u32 kEquipmentPackage = 2;
// The update a container's watchers hear of a change: message 1, kind 7.
constexpr u16 kPackageUpdate = 1;
constexpr int kContainerKind = 7;
// The two container notices that ask whether an item may be put into a cell.
constexpr u16 kContainerNotice0 = 0;
constexpr u16 kContainerNotice3 = 3;

}  // namespace

// ---- Records ----------------------------------------------------------------------------------

const SItemDef* CStandInDataCenter::GetItemDef(int itemTypeId) {
  auto it = m_items.find(itemTypeId);
  m_defBuffer.equip = SEquipDef{};
  if (it != m_items.end()) m_defBuffer.item = it->second;
  return &m_defBuffer.item;
}

const SEquipDef* CStandInDataCenter::GetEquipDef(int itemTypeId, int variant) {
  auto it = m_equips.find({itemTypeId, variant});
  if (it == m_equips.end()) it = m_equips.find({itemTypeId, 0});
  m_defBuffer.equip = it == m_equips.end() ? SEquipDef{} : it->second;
  return &m_defBuffer.equip;
}

int CStandInDataCenter::GetNeiDanRecord(int type, int score, void* out) {
  const std::vector<u8>* record = m_records.Find("GetNeiDanRecord", {type, score});
  if (!record || !out) return 0;
  SNeiDanEvolveRecord filled{};
  memcpy(&filled, record->data(), std::min(record->size(), sizeof filled));
  memcpy(out, &filled, sizeof filled);
  return 1;
}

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
  if (out) *out = m_records.GetInt("MapAvatarItem", {itemTypeId, cls});
  return 1;
}

const void* CStandInDataCenter::CCategory::GetRecord(int index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  // A shop record is read whole: short records read zeros after their bytes.
  std::vector<u8>& r = m_records[size_t(index)];
  if (r.size() < 988) r.resize(988);
  return r.data();
}

IShopCategory* CStandInDataCenter::BuildCategory(const char* lookup, int category, int shopType) {
  m_category.m_ids.clear();
  m_category.m_records.clear();
  for (const auto& [keys, bytes] : m_records.InOrder(lookup)) {
    if (shopType >= 0 && (keys.size() < 2 || keys[1] != shopType)) continue;
    int first = 0;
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
  if (it == m_options.end() || index < 0 || index >= int(it->second.size())) return nullptr;
  return &it->second[size_t(index)];
}

int CStandInDataCenter::FindOption(int list, u32 value) {
  auto it = m_options.find(list);
  if (it == m_options.end()) return -1;
  for (size_t i = 0; i < it->second.size(); ++i)
    if (it->second[i].value == value) return int(i);
  return -1;
}

IShopCategory* CStandInDataCenter::GetShopCategory(int category) { return BuildCategory("GetShopItemDef", category, -1); }

IShopCategory* CStandInDataCenter::GetExchangeCategory(int category, int shopType) {
  return shopType < 0 ? nullptr : BuildCategory("GetExchangeGoodsDef", category, shopType);
}

const int* CStandInDataCenter::GetShopSpecialList(int listId, int* count) {
  auto it = m_specialLists.find(listId);
  if (it == m_specialLists.end()) return None(count);
  if (count) *count = int(it->second.size());
  return it->second.data();
}

// Answers only the very list that was set, codes and order alike.
int CStandInDataCenter::GetPropertyItemCount(const u16* codes, int count) {
  if (count < 0 || (count > 0 && !codes)) return 0;
  auto it = m_propertyItems.find(std::vector<u16>(codes, codes + count));
  return it == m_propertyItems.end() ? 0 : it->second;
}

float CStandInDataCenter::GetLevelRatio(int level) {
  const std::vector<u8>* record = m_records.Find("GetLevelRatio", {level});
  float v = 0;
  if (record && record->size() >= sizeof v) memcpy(&v, record->data(), sizeof v);
  return v;
}

const SActorDef* CStandInDataCenter::GetActorDef(int templateId) {
  auto it = m_actors.find(templateId);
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

SItemDef& CStandInDataCenter::AddItem(int id, const char* name, int mainType, int subType) {
  SItemDef& def = m_items[id];
  def = SItemDef{};
  def.id = id;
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
  if (auto item = m_items.find(id); item != m_items.end()) {
    memcpy(def.name, item->second.name, sizeof def.name);
    def.subType = item->second.subType;
  }
  return def;
}

ISkill* CStandInSkillGroup::GetKindRecord(int kind) {
  if (kind < 1 || kind > 2 || !m_hasKind[kind - 1]) return nullptr;
  return &m_kinds[kind - 1];
}

ISkill* CStandInSkillTable::GetSkill(int skillId) {
  auto it = m_skills.find(skillId);
  return it == m_skills.end() ? nullptr : &it->second;
}

ISkillGroup* CStandInSkillTable::GetSkillGroup(int skillId) {
  auto it = m_groups.find(skillId);
  return it == m_groups.end() ? nullptr : &it->second;
}

u32 CStandInSkillTable::GetSkillIconId(u16 skillId, int index) {
  ISkill* skill = GetSkill(skillId);
  return skill && index >= 0 && index < 4 ? skill->GetRecord()->iconIds[index] : 0;
}

int CStandInSkillTable::GetSkillValue(u32 key, int field) {
  auto it = m_values.find({key, field});
  return it == m_values.end() ? 0 : it->second;
}

// ---- Objects and containers -------------------------------------------------------------------

int CStandInObject::GetAttr(int index) {
  auto it = m_attrs.find(index);
  return it == m_attrs.end() ? 0 : it->second;
}

int CStandInObject::GetMountState(int index) {
  auto it = m_mountStates.find(index);
  return it == m_mountStates.end() ? 0 : it->second;
}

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

const char* CStandInObject::GetAttrText(int index) {
  auto it = m_attrTexts.find(index);
  return it == m_attrTexts.end() ? "" : it->second.c_str();
}

int CStandInEntry::GetParam(int index) {
  auto it = m_params.find(index);
  if (it != m_params.end()) return it->second;
  // The refine level is the object's own (attribute 7).
  constexpr int kRefineLevel = 7;
  return index == kRefineLevel && CStandInContainer::s_pNotifier
             ? CStandInContainer::s_pNotifier->ObjectAttr(m_objectId, kRefineLevel)
             : 0;
}

const char* CStandInEntry::GetParamText(int index) {
  auto it = m_paramTexts.find(index);
  return it == m_paramTexts.end() ? "" : it->second.c_str();
}

IItemContainer* CStandInEntry::GetContainer() { return m_pContainer; }

CStandInContainer::Notifier* CStandInContainer::s_pNotifier = nullptr;

int CStandInContainer::AttachWindow(int wndId) {
  if (std::find(m_windows.begin(), m_windows.end(), wndId) != m_windows.end()) return 0;
  m_windows.push_back(wndId);
  return 1;
}

int CStandInContainer::DetachWindow(int wndId) {
  auto it = std::find(m_windows.begin(), m_windows.end(), wndId);
  if (it == m_windows.end()) return 0;
  m_windows.erase(it);
  return 1;
}

IViewBoxItem* CStandInContainer::GetItem(int cell) {
  return cell >= 0 && cell < int(m_cells.size()) ? m_cells[size_t(cell)].get() : nullptr;
}

IViewBoxItem* CStandInContainer::FindItem(u32 idLow, u32 idHigh) {
  u64 id = u64(idHigh) << 32 | idLow;
  for (const auto& c : m_cells)
    if (c && c->m_objectId == id) return c.get();
  return nullptr;
}

int CStandInContainer::CanAccept(IViewBoxItem* item, int cell) {
  if (!item || cell >= int(m_cells.size())) return 0;
  if (cell < 0) return GetItemCount() < GetCellCount() ? 1 : 0;
  const auto& there = m_cells[size_t(cell)];
  return !there || there.get() == item || there->m_typeId == item->GetTypeId() ? 1 : 0;
}

int CStandInContainer::PutItem(IViewBoxItem* item, int cell, int count) {
  if (!item) return 0;
  if (s_pNotifier) s_pNotifier->TellMove(this, item->GetObjectId(), cell, count);
  if (count == 0) return 0;  // no units asked, none moved
  if (cell < 0) {
    for (cell = 0; cell < int(m_cells.size()) && m_cells[size_t(cell)]; ++cell) {
    }
    if (cell >= int(m_cells.size())) return 0;
  }
  if (!CanAccept(item, cell)) return 0;
  int have = item->GetCount();
  if (count < 0 || count > have) count = have;
  int typeId = item->GetTypeId();
  u64 objectId = item->GetObjectId();
  CStandInContainer* from = nullptr;
  if (auto* entry = dynamic_cast<CStandInEntry*>(item)) from = entry->m_pContainer;
  int fromCell = item->GetCellIndex();
  if (from == this && fromCell == cell) return 1;
  if (s_pNotifier && !s_pNotifier->AskPut(this, objectId, cell)) return 0;
  // A listener may have changed either container while it was asked.
  if (from) {
    IViewBoxItem* now = from->GetItem(fromCell);
    if (!now || now->GetObjectId() != objectId || now->GetTypeId() != typeId || !CanAccept(now, cell)) return 0;
    count = std::min(count, now->GetCount());
  } else if (cell >= int(m_cells.size())) {
    return 0;
  }
  const auto& there = m_cells[size_t(cell)];
  int total = count + (there ? there->m_count : 0);
  // Taken from its cell first: the entry may be the one the target cell replaces.
  if (from) from->Take(fromCell, count);
  Put(cell, typeId, total, objectId);
  return 1;
}

// 0 stands for the game's own take-all failing.
int CStandInContainer::TakeAllFrom(IItemContainer* other) {
  if (!other || other == this || m_takeAllFails) return 0;
  for (int i = 0, n = other->GetCellCount(); i < n; ++i)
    if (IViewBoxItem* item = other->GetItem(i)) PutItem(item, -1, item->GetCount());
  return 1;
}

int CStandInContainer::GetItemCount() {
  int n = 0;
  for (const auto& c : m_cells) n += c ? 1 : 0;
  return n;
}

int CStandInContainer::Query(int a, int b) {
  auto it = m_queries.find({a, b});
  return it == m_queries.end() ? 0 : it->second;
}

int CStandInContainer::CanDrag(IViewBoxItem* item, int cell) {
  return m_canDrag && item && GetItem(cell) == item ? 1 : 0;
}

void CStandInContainer::Resize(int cells) { m_cells.resize(size_t(cells < 0 ? 0 : cells)); }

CStandInEntry* CStandInContainer::Put(int cell, int typeId, int count, u64 objectId) {
  if (cell < 0) return nullptr;
  if (cell >= int(m_cells.size())) Resize(cell + 1);
  if (count <= 0) {
    m_cells[size_t(cell)].reset();
    Changed({cell});
    return nullptr;
  }
  auto entry = std::make_unique<CStandInEntry>();
  entry->m_typeId = typeId;
  entry->m_count = count;
  entry->m_objectId = objectId;
  entry->m_cell = cell;
  entry->m_pContainer = this;
  m_cells[size_t(cell)] = std::move(entry);
  CStandInEntry* put = m_cells[size_t(cell)].get();
  Changed({cell});
  return put;
}

void CStandInContainer::Take(int cell, int count) {
  if (cell < 0 || cell >= int(m_cells.size()) || !m_cells[size_t(cell)]) return;
  CStandInEntry& entry = *m_cells[size_t(cell)];
  if (count > 0 && count < entry.m_count) {
    entry.m_count -= count;
  } else {
    m_cells[size_t(cell)].reset();
  }
  Changed({cell});
}

void CStandInContainer::Changed(const std::vector<int>& cells) {
  if (!s_pNotifier || cells.empty()) return;
  // A window told of the change may detach itself or others.
  std::vector<int> windows = m_windows;
  for (int wndId : windows)
    if (std::find(m_windows.begin(), m_windows.end(), wndId) != m_windows.end())
      s_pNotifier->TellWindow(wndId, cells.data(), int(cells.size()));
  s_pNotifier->TellWatchers(this);
}

// ---- Data objects ---------------------------------------------------------------------------------

int CStandInSkillData::GetSkillLevel(u16 skillId) {
  auto it = m_levels.find(skillId);
  return it == m_levels.end() ? 0 : it->second;
}

int CStandInSkillData::GetSkillState(int skillId) {
  auto it = m_states.find(skillId);
  return it == m_states.end() ? 0 : it->second;
}

void CStandInSkillData::GetSkillValueOverride(u16 skillId, int* found, int* value) {
  auto it = m_overrides.find(skillId);
  if (it == m_overrides.end()) return;
  if (found) *found = 1;
  if (value) *value = it->second;
}

const SStateEntry* CStandInStateList::GetEntry(int index) {
  return index >= 0 && index < int(m_entries.size()) ? &m_entries[size_t(index)] : nullptr;
}

int CStandInStateList::HasState(int stateId) {
  for (const SStateEntry& e : m_entries)
    if (e.stateId == stateId) return 1;
  return 0;
}

IItemContainer* CStandInEquipData::GetContainer(int index) {
  auto it = m_containers.find(index);
  return it == m_containers.end() ? nullptr : &it->second;
}

int CStandInBagData::GetItemCount(int itemTypeId) {
  int n = 0;
  for (const auto& c : m_mainBag.m_cells) {
    if (c && c->m_typeId == itemTypeId) n += c->m_count;
  }
  return n;
}

int CStandInBagData::CountItems(u32 itemTypeId, int amount) {
  int n = GetItemCount(int(itemTypeId));
  return n >= amount ? n : 0;
}

int CStandInHostility::QueryHostility(IGameObject* character) {
  // Only the stand-in's own objects are ever handed back to it.
  auto* obj = static_cast<CStandInObject*>(character);
  return obj && m_enemies.count(obj->m_id) ? 1 : 0;
}

int CStandInHostility::NextPkMode() {
  m_pkMode = (m_pkMode + 1) % 7;
  return m_pkMode;
}

u64 CStandInSummonList::GetId(int index) {
  return index >= 0 && index < int(m_ids.size()) ? m_ids[size_t(index)] : ~u64(0);
}

IPetInfo* CStandInPetData::GetPetInfo(const SGuid* key) {
  if (!key) return nullptr;
  for (auto& pet : m_pets) {
    if (pet->m_key == *key) return pet.get();
  }
  return nullptr;
}

const SGuid* CStandInPetData::GetPetKeys(int* count) {
  m_keys.clear();
  for (const auto& pet : m_pets) m_keys.push_back(pet->m_key);
  if (count) *count = int(m_keys.size());
  return m_keys.empty() ? nullptr : m_keys.data();
}

CStandInPetInfo* CStandInPetData::AddPet(const SGuid& key) {
  if (IPetInfo* known = GetPetInfo(&key)) return static_cast<CStandInPetInfo*>(known);
  m_pets.push_back(std::make_unique<CStandInPetInfo>());
  m_pets.back()->m_key = key;
  m_pets.back()->m_pRecords = &m_more;
  return m_pets.back().get();
}

const i32* CStandInDataCenter::GetSoulExtraPropA(const void* record, i32*, const void*) {
  if (!record) return nullptr;
  SGuid key;
  memcpy(static_cast<void*>(&key), static_cast<const u8*>(record) + 8, sizeof key);
  for (const auto& [soul, values] : m_soulProps) {
    if (soul != key || values.empty()) continue;
    // A whole record, as the client's is: zero past the values set.
    m_soulPropsOut.fill(0);
    std::copy_n(values.begin(), std::min(values.size(), m_soulPropsOut.size()), m_soulPropsOut.begin());
    return m_soulPropsOut.data();
  }
  return nullptr;
}

int CStandInFeatureSwitch::IsStalling(u32 idLow, u32 idHigh) {
  return m_stalling.count(u64(idLow) | u64(idHigh) << 32) ? 1 : 0;
}

// ---- The whole state ----------------------------------------------------------------------------

CStandInGameState::CStandInGameState() = default;

void CStandInObject::CLootBox::OnWindowClosed() { m_pTrace->Add("lootbox", std::to_string(m_id) + " closed"); }

CStandInGameState::~CStandInGameState() {
  if (CStandInContainer::s_pNotifier == this) CStandInContainer::s_pNotifier = nullptr;
  if (m_pHost) {
    for (auto& [id, obj] : m_objects) m_pHost->m_objects.m_table.m_objects.erase(id);
  }
  for (IBitmap* icon : m_icons) icon->Release();
}

void CStandInGameState::Attach(CStandInHost* host) {
  m_pHost = host;
  host->m_pDataCenter = &m_dataCenter;
  host->m_pSkillTable = &m_skillTable;
  host->m_answers.featureSwitch = &m_featureSwitch;
  host->m_answers.team = &m_team;
  std::map<int, IDataObject*>& services = host->m_gameData.m_services;
  services[DATA_SKILLS] = &m_skills;
  services[DATA_STATES] = &m_states;
  services[DATA_EQUIPMENT] = &m_equipment;
  services[DATA_BAGS] = &m_bags;
  services[DATA_HOSTILITY] = &m_hostility;
  services[DATA_SUMMONS] = &m_summons;
  services[DATA_POWER] = &m_power;
  services[DATA_CULTIVATION] = &m_cultivation;
  services[DATA_METASOUL] = &m_metasoul;
  services[DATA_PETS] = &m_pets;
  m_bags.m_mainBag.Resize(36);

  m_items = std::make_unique<CStandInItemServices>(&host->m_trace);
  services[DATA_WORKSKILLS] = &m_items->m_workSkills;
  host->m_answers.packages = &m_items->m_packages;
  host->m_answers.itemUse = &m_items->m_itemUse;
  host->m_answers.skillSets = &m_items->m_skillSets;
  host->m_answers.skillText = &m_items->m_skillText;
  host->m_answers.wordFilter = &m_items->m_wordFilter;
  host->m_answers.clientHelper = &m_items->m_clientHelper;
  // The game's own packages by id: the main bag and the equipment bar.
  m_bags.m_mainBag.m_id = kMainBagPackage;
  m_equipment.m_equipped.m_id = kEquipmentPackage;
  m_items->m_packages.m_packages[kMainBagPackage] = &m_bags.m_mainBag;
  m_items->m_packages.m_packages[kEquipmentPackage] = &m_equipment.m_equipped;
  CStandInContainer::s_pNotifier = this;
  RegisterKeys();
  RegisterItemKeys();
  RegisterEudemonKeys();
}

void CStandInGameState::TellWindow(int wndId, const int* cells, int count) {
  if (m_pHost && m_pHost->m_pVaskel) m_pHost->m_pVaskel->SendEvent(wndId, 0, int(intptr_t(cells)), count);
}

void CStandInGameState::TellWatchers(CStandInContainer* container) {
  if (m_pHost) m_pHost->m_registry.DeliverUpdate(kPackageUpdate, {}, {container, kContainerKind});
}

int CStandInGameState::AskPut(CStandInContainer* container, u64 objectId, int cell) {
  if (!m_pHost) return 1;
  std::vector<u8> record(24, 0);
  std::memcpy(&record[8], &objectId, sizeof objectId);
  const u32 at = u32(cell);
  std::memcpy(&record[16], &at, sizeof at);
  return m_pHost->m_registry.AskNotify({kContainerNotice0, kContainerNotice3}, record, {container, kContainerKind});
}

void CStandInGameState::TellMove(CStandInContainer* container, u64 objectId, int cell, int count) {
  if (!m_pHost) return;
  char text[80];
  snprintf(text, sizeof text, "%u 0x%llx %d %d", container->GetId(), static_cast<unsigned long long>(objectId), cell,
           count);
  m_pHost->m_trace.Add("move", text);
}

int CStandInGameState::ObjectAttr(u64 objectId, int attr) {
  auto it = m_objects.find(objectId);
  return it == m_objects.end() ? 0 : it->second->GetAttr(attr);
}

CStandInObject* CStandInGameState::AddObject(u64 id, int kind) {
  auto obj = std::make_unique<CStandInObject>(id);
  obj->m_kind = kind;
  CStandInObject* raw = obj.get();
  if (m_pHost) raw->m_pTrace = &m_pHost->m_trace;
  m_objects[id] = std::move(obj);
  if (m_pHost) m_pHost->m_objects.m_table.m_objects[id] = raw;
  return raw;
}

bool CStandInGameState::AddIcon(u32 iconId) {
  if (!m_pHost || !m_pHost->m_hEaselDll.m_hModule) return false;
  auto create = reinterpret_cast<ProcCreateIBitmap>(GetProcAddress(m_pHost->m_hEaselDll.m_hModule, "CreateIBitmap"));
  IBitmap* image = nullptr;
  if (!create || !create(1, &image, 0) || !image) return false;
  if (!image->Create(32, 32)) {
    image->Release();
    return false;
  }
  m_icons.push_back(image);
  m_pHost->m_resFactory.m_images[{17, int(iconId)}] = image;
  return true;
}

void CStandInGameState::RegisterKeys() {
  CStandInHost* host = m_pHost;

  // ---- records ----
  host->AddStateKey(
      "item", With([this](Args& a) {
        int id, mainType, subType;
        if (a.Count() != 4 || !WordInt(a, 0, &id) || !WordInt(a, 2, &mainType) || !WordInt(a, 3, &subType))
          return false;
        if (a.words[1].size() >= sizeof(SItemDef::name)) return false;
        SItemDef& def = m_dataCenter.AddItem(id, a.words[1].c_str(), mainType, subType);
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
                        def.modelIds[3 * k] = list[1];
                        def.modelIds[3 * k + 1] = list[2];
                      }
                      for (int sex = 0; sex < 2; ++sex) {
                        const std::string* v = a.Named("effects." + std::to_string(sex + 1));
                        std::vector<int> list;
                        if (!v) continue;
                        if (!IntList(*v, &list, 22)) return false;
                        for (size_t i = 0; i < list.size(); ++i) def.partEffects[sex][i] = list[i];
                      }
                      if (const std::string* v = a.Named("cells")) {
                        std::vector<int> list;
                        if (!IntList(*v, &list, 2) || list.size() != 2) return false;
                        def.otherCells[0] = list[0];
                        def.otherCells[1] = list[1];
                      }
                      return OptInt(a, "sub", &def.subType) && OptInt(a, "set", &def.suitId) &&
                             OptInt(a, "official", &def.officialReq) && OptInt(a, "value", &def.value) &&
                             OptInt(a, "price", &def.price) && OptInt(a, "repair", &def.repairPrice) &&
                             OptInt(a, "grade", &def.grade) && OptInt(a, "quality", &def.quality) &&
                             OptInt(a, "class", &def.classReq) && OptInt(a, "level", &def.level) &&
                             OptInt(a, "weight", &def.weight) && OptInt(a, "speed", &def.attackSpeed) && OptInt(a, "equipkind", &def.equipKind) &&
                             OptInt(a, "unique", &def.unique) && OptInt(a, "bind", &def.bindOnPick) &&
                             OptInt(a, "binduse", &def.bindOnUse) && OptInt(a, "position", &def.position) &&
                             OptInt(a, "durability", &def.durability) && OptInt(a, "cap", &def.levelCap) &&
                             OptInt(a, "skillset", &def.skillSet) && OptInt(a, "kind", &def.modelPart1) &&
                             OptInt(a, "score", &def.neidanScore) && OptInt(a, "stage", &def.neidanStageLevel) &&
                             OptText(a, "desc", def.desc, sizeof def.desc);
                    }));
  host->AddStateKey("actor", With([this](Args& a) {
                      int id, category;
                      if (a.Count() < 2 || a.Count() > 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &category))
                        return false;
                      SActorDef& def = m_dataCenter.m_actors[id];
                      def = SActorDef{};
                      def.id = u32(id);
                      def.category = u32(category);
                      return a.Count() < 3 || CopyText(a.words[2], def.name, sizeof def.name);
                    }));
  host->AddStateKey("actor.kind", With([this](Args& a) {
                      int id, kind, attack;
                      if (a.Count() != 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &kind) || !WordInt(a, 2, &attack))
                        return false;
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
                      def.kind = u8(kind);
                      def.iconId = u32(icon);
                      return true;
                    }));
  host->AddStateKey("power", With([this](Args& a) {
                      int state, v1, v2;
                      if (a.Count() != 3 || !WordInt(a, 0, &state) || !WordInt(a, 1, &v1) || !WordInt(a, 2, &v2))
                        return false;
                      m_dataCenter.m_powers[state] = SPowerDef{state, v1, v2, 0};
                      return true;
                    }));
  host->AddStateKey("levelexp", With([this](Args& a) {
                      int level, exp;
                      if (a.Count() != 2 || !WordInt(a, 0, &level) || !WordInt(a, 1, &exp)) return false;
                      m_dataCenter.m_levelExp[level] = u32(exp);
                      return true;
                    }));
  host->AddStateKey("power.flags", With([this](Args& a) {
                      return a.Count() == 2 && WordInt(a, 0, &m_power.m_flag1) && WordInt(a, 1, &m_power.m_flag2) &&
                             OptInt(a, "op12", &m_power.m_op12);
                    }));

  // ---- objects ----
  host->AddStateKey("object", With([this](Args& a) {
                      u64 id;
                      int kind;
                      if (a.Count() != 2 || !ToId(a.words[0], &id) || !WordInt(a, 1, &kind)) return false;
                      CStandInObject* obj = AddObject(id, kind);
                      int type = 0, equip = 0, noKind = 0, status = -1, petInfo = 0;
                      bool ok = OptInt(a, "type", &type) && OptInt(a, "equip", &equip) &&
                                OptInt(a, "flags", &obj->m_flags) && OptInt(a, "dead", &obj->m_dead) &&
                                OptInt(a, "variant", &obj->m_variant) && OptInt(a, "extra", &obj->m_extraValue) &&
                                OptInt(a, "def", &obj->m_defId) && OptInt(a, "status", &status) &&
                                OptInt(a, "usable", &obj->m_usable) && OptInt(a, "flagged", &obj->m_flagged) &&
                                OptInt(a, "nokind", &noKind) && OptInt(a, "petinfo", &petInfo);
                      int lootBox = 0;
                      ok = ok && OptInt(a, "lootbox", &lootBox);
                      if (lootBox) obj->m_lootBox = std::make_unique<CStandInObject::CLootBox>(&m_pHost->m_trace, id);
                      obj->m_typeId = u32(type);
                      obj->m_equip = equip != 0;
                      obj->m_hasKindInfo = noKind == 0;
                      obj->m_hasStatus = status >= 0;
                      obj->m_status = status;
                      obj->m_hasPetInfo = petInfo != 0;
                      if (const std::string* name = a.Named("name")) obj->m_name = *name;
                      if (const std::string* pos = a.Named("pos")) {
                        std::vector<int> xy;
                        if (!IntList(*pos, &xy, 2) || xy.size() != 2 || xy[0] < INT16_MIN || xy[0] > INT16_MAX ||
                            xy[1] < INT16_MIN || xy[1] > INT16_MAX)
                          return false;
                        obj->m_pos = SHostPos{int16_t(xy[0]), int16_t(xy[1])};
                      }
                      if (const std::string* entries = a.Named("entries")) {
                        std::vector<int> list;
                        if (!IntList(*entries, &list, 10)) return false;
                        for (int i : list) {
                          if (i < 0 || i > 9) return false;
                          obj->m_entries[i] = std::make_unique<CStandInExtraEntry>();
                        }
                      }
                      if (const std::string* state = a.Named("state")) ok = ok && ParseHex(*state, &obj->m_state);
                      if (const std::string* key = a.Named("petkey")) ok = ok && ParseGuid(*key, &obj->m_petInfo.m_key);
                      obj->m_petInfo.m_pRecords = &m_pets.m_more;
                      // attr.N=V and mount.N=V
                      for (const auto& [name, value] : a.named) {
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
  m_dataCenter.m_protect.RegisterKeys(host);
  host->AddStateKey("option", With([this](Args& a) {
                      int list, value;
                      if (a.Count() != 3 || !WordInt(a, 0, &list) || !WordInt(a, 1, &value)) return false;
                      SOptionDef row{};
                      row.value = u32(value);
                      if (!CopyText(a.words[2], row.name, sizeof row.name)) return false;
                      m_dataCenter.m_options[list].push_back(row);
                      return true;
                    }));
  host->AddStateKey("area.kind", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_hostility.m_areaKind); }));
  host->AddStateKey("pk.mode", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_hostility.m_pkMode); }));
  host->AddStateKey("hostile", With([this](Args& a) {
                      u64 id;
                      if (a.Count() != 1 || !ToId(a.words[0], &id)) return false;
                      m_hostility.m_enemies.insert(id);
                      return true;
                    }));

  // ---- bags and equipment ----
  host->AddStateKey("bag.size", With([this](Args& a) {
                      int n;
                      if (a.Count() != 1 || !WordInt(a, 0, &n) || n < 0 || n > 1000) return false;
                      m_bags.m_mainBag.Resize(n);
                      return true;
                    }));
  host->AddStateKey(
      "bag", With([this](Args& a) {
        int cell, type, count;
        u64 id = ~u64(0);
        if (a.Count() < 3 || a.Count() > 4 || !WordInt(a, 0, &cell) || !WordInt(a, 1, &type) || !WordInt(a, 2, &count))
          return false;
        if (cell < 0 || cell >= 1000 || (a.Count() == 4 && !ToId(a.words[3], &id))) return false;
        return SetEntryOptions(a, m_bags.m_mainBag.Put(cell, type, count, id));
      }));
  host->AddStateKey("bag.query", With([this](Args& a) {
                      int x, y, answer;
                      if (a.Count() != 3 || !WordInt(a, 0, &x) || !WordInt(a, 1, &y) || !WordInt(a, 2, &answer))
                        return false;
                      m_bags.m_mainBag.m_queries[{x, y}] = answer;
                      return true;
                    }));
  host->AddStateKey("equipped", With([this](Args& a) {
                      int cell, type, box = -1;
                      u64 id;
                      if (a.Count() != 3 || !WordInt(a, 0, &cell) || !WordInt(a, 1, &type) || !ToId(a.words[2], &id))
                        return false;
                      if (cell < 0 || cell >= 1000 || !OptInt(a, "box", &box)) return false;
                      CStandInContainer& c = box < 0 ? m_equipment.m_equipped : m_equipment.m_containers[box];
                      return SetEntryOptions(a, c.Put(cell, type, 1, id));
                    }));
  host->AddStateKey("chain", With([this](Args& a) {
                      int cell;
                      CStandInChainInfo::SChain chain;
                      if (a.Count() != 1 || !WordInt(a, 0, &cell) || !OptInt(a, "durability", &chain.durability) ||
                          !OptInt(a, "skill", &chain.skill))
                        return false;
                      m_equipment.m_chain.m_chains[cell] = chain;
                      return true;
                    }));

  // ---- skills, states, camp ----
  host->AddStateKey("skill", With([this](Args& a) {
                      int id, level;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !WordInt(a, 1, &level)) return false;
                      m_skills.m_levels[u16(id)] = level;
                      return true;
                    }));
  host->AddStateKey("skill.state", With([this](Args& a) {
                      int id, value;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !WordInt(a, 1, &value)) return false;
                      m_skills.m_states[id] = value;
                      return true;
                    }));
  host->AddStateKey("skill.override", With([this](Args& a) {
                      int id, value;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !WordInt(a, 1, &value)) return false;
                      m_skills.m_overrides[u16(id)] = value;
                      return true;
                    }));
  host->AddStateKey("form", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_skills.m_form); }));
  host->AddStateKey("formswitch",
                    With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_skills.m_formSwitch); }));
  host->AddStateKey("skilldef", With([this](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      SkillRecord& r = m_skillTable.m_skills[id].m_record;
                      r = SkillRecord{};
                      r.castSkillId = u16(id);
                      r.active = 1;
                      return OptInt(a, "active", &r.active) && OptInt(a, "use", &r.useType) &&
                             OptIcons(a, "icons", r.iconIds) && OptText(a, "name", r.name, sizeof r.name);
                    }));
  host->AddStateKey("skillgroup", With([this](Args& a) {
                      int id, kind1 = 0, kind2 = 0, active2 = 1;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      CStandInSkillGroup& g = m_skillTable.m_groups[id];
                      g = CStandInSkillGroup{};
                      bool ok = OptInt(a, "kind1", &kind1) && OptInt(a, "kind2", &kind2) &&
                                OptInt(a, "active2", &active2) && OptIcons(a, "icons", g.m_base.iconIds) &&
                                OptIcons(a, "icons2", g.m_kinds[1].m_record.iconIds) &&
                                OptText(a, "text1", g.m_base.text1, sizeof g.m_base.text1) &&
                                OptText(a, "text2", g.m_base.text2, sizeof g.m_base.text2) &&
                                OptText(a, "name", g.m_base.name, sizeof g.m_base.name) &&
                                OptText(a, "name2", g.m_kinds[1].m_record.name, sizeof g.m_kinds[1].m_record.name) &&
                                OptInt(a, "awake", &g.m_awakeCount);
                      g.m_hasKind[0] = kind1 != 0;
                      g.m_hasKind[1] = kind2 != 0;
                      g.m_kinds[0].m_record.active = 1;
                      g.m_kinds[1].m_record.active = active2;
                      return ok;
                    }));
  host->AddStateKey("skillvalue", With([this](Args& a) {
                      int id, level, field, value;
                      if (a.Count() != 4 || !WordInt(a, 0, &id) || !WordInt(a, 1, &level) || !WordInt(a, 2, &field) ||
                          !WordInt(a, 3, &value))
                        return false;
                      m_skillTable.m_values[{(u32(level) << 16) | u16(id), field}] = value;
                      return true;
                    }));
  host->AddStateKey(
      "state", With([this](Args& a) {
        int id, icon = 0, remain = 0, flags = 0;
        if (a.Count() != 1 || !WordInt(a, 0, &id) || !OptInt(a, "icon", &icon) || !OptInt(a, "remain", &remain) ||
            !OptInt(a, "flags", &flags))
          return false;
        m_states.m_flags.resize(m_states.m_entries.size(), 0);
        m_states.m_entries.push_back({id, icon, remain});
        m_states.m_flags.push_back(u32(flags));
        return true;
      }));
  host->AddStateKey("state.clear", With([this](Args&) {
                      m_states.m_entries.clear();
                      m_states.m_flags.clear();
                      return true;
                    }));
  host->AddStateKey("camp", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_cultivation.m_camp); }));
  host->AddStateKey("cultivation", With([this](Args& a) {
                      m_cultivation.m_exp = 0;
                      m_cultivation.m_levelText[0] = 0;
                      return a.Count() == 1 && WordInt(a, 0, &m_cultivation.m_level) &&
                             OptInt(a, "exp", &m_cultivation.m_exp) &&
                             OptText(a, "text", m_cultivation.m_levelText, sizeof m_cultivation.m_levelText);
                    }));

  // ---- pets ----
  host->AddStateKey("pets.loaded", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_pets.m_loaded); }));
  host->AddStateKey("pet", With([this](Args& a) {
                      SGuid key;
                      int current = 0, main = 0;
                      if (a.Count() != 1 || !ParseGuid(a.words[0], &key) || !OptInt(a, "current", &current) ||
                          !OptInt(a, "main", &main))
                        return false;
                      m_pets.AddPet(key);
                      if (current) {
                        m_pets.m_current = key;
                        m_pets.m_hasCurrent = true;
                      }
                      if (main) {
                        m_pets.m_main = key;
                        m_pets.m_hasMain = true;
                      }
                      return true;
                    }));
  host->AddStateKey("soul.props", With([this](Args& a) {
                      SGuid key;
                      std::vector<int> values;
                      if (a.Count() != 2 || !ParseGuid(a.words[0], &key) || !IntList(a.words[1], &values, 64))
                        return false;
                      // The module reads up to the 44 values of a pet's computation.
                      if (values.size() < 44) values.resize(44, 0);
                      auto& props = m_dataCenter.m_soulProps;
                      for (auto& [soul, known] : props) {
                        if (soul == key) {
                          known.assign(values.begin(), values.end());
                          return true;
                        }
                      }
                      props.emplace_back(key, std::vector<i32>(values.begin(), values.end()));
                      return true;
                    }));
  host->AddStateKey("soul.direction", With([this](Args& a) {
                      int stage;
                      std::vector<u8> bytes;
                      if (a.Count() != 2 || !WordInt(a, 0, &stage) || stage < 0 || stage > 255 ||
                          !ParseHex(a.words[1], &bytes))
                        return false;
                      // A direction definition is read whole: zero behind a shorter one.
                      if (bytes.size() < sizeof(SSoulDirectionDef)) bytes.resize(sizeof(SSoulDirectionDef), 0);
                      m_dataCenter.m_records.Set("GetSoulExtraPropC", {stage}, std::move(bytes));
                      return true;
                    }));
  host->AddStateKey("pet.summoned",
                    With([this](Args& a) { return a.Count() == 1 && ToId(a.words[0], &m_pets.m_summoned); }));
  host->AddStateKey("summons", With([this](Args& a) {
                      m_summons.m_ids.clear();
                      for (const std::string& word : a.words) {
                        u64 id;
                        if (!ToId(word, &id)) return false;
                        m_summons.m_ids.push_back(id);
                      }
                      return true;
                    }));

  // ---- feature switch, team, icons ----
  host->AddStateKey("pricerate",
                    With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_featureSwitch.m_rate); }));
  host->AddStateKey("pricerate2",
                    With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_featureSwitch.m_rate2); }));
  host->AddStateKey("feature", With([this](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      m_featureSwitch.m_enabled.insert(id);
                      return true;
                    }));
  host->AddStateKey("stalling", With([this](Args& a) {
                      u64 id;
                      if (a.Count() != 1 || !ToId(a.words[0], &id)) return false;
                      m_featureSwitch.m_stalling.insert(id);
                      return true;
                    }));
  host->AddStateKey("team.leader", With([this](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      m_team.m_leaderId = u32(id);
                      return true;
                    }));
  host->AddStateKey("icon", With([this](Args& a) {
                      int id;
                      return a.Count() == 1 && WordInt(a, 0, &id) && AddIcon(u32(id));
                    }));
}

namespace {

// "LOOKUP KEY [KEY [KEY]] HEX": a byte record of the data centre or the client helper.
bool SetRecord(Args& a, CStandInRecordStore* store) {
  if (a.Count() < 3 || a.Count() > 6) return false;
  CStandInRecordStore::Keys keys;
  for (size_t i = 1; i + 1 < a.Count(); ++i) {
    int k;
    if (!WordInt(a, i, &k)) return false;
    keys.push_back(k);
  }
  std::vector<u8> bytes;
  if (!ParseHex(a.words.back(), &bytes)) return false;
  store->Set(a.words[0], keys, std::move(bytes));
  return true;
}

// A list of integers, each word one.
bool WordInts(const Args& a, size_t from, std::vector<int>* out) {
  out->clear();
  for (size_t i = from; i < a.Count(); ++i) {
    int v;
    if (!WordInt(a, i, &v)) return false;
    out->push_back(v);
  }
  return true;
}

// "CELL TYPE COUNT [OBJECTID]" into the container; a count of 0 empties the cell.
// locked=1 kind=N param.N=V text.N=T of a cell's entry.
bool SetEntryOptions(Args& a, CStandInEntry* entry) {
  int locked = 0, kind = entry ? entry->m_kind : 1;
  if (!OptInt(a, "locked", &locked) || !OptInt(a, "kind", &kind)) return false;
  for (const auto& [name, value] : a.named) {
    const bool param = name.rfind("param.", 0) == 0, text = name.rfind("text.", 0) == 0;
    if (!param && !text) continue;
    int index, v = 0;
    if (!ToInt(name.substr(name.find('.') + 1), &index) || (param && !ToInt(value, &v))) return false;
    a.used.insert(name);
    if (!entry) continue;
    if (param)
      entry->m_params[index] = v;
    else
      entry->m_paramTexts[index] = value;
  }
  if (entry) {
    entry->m_locked = locked;
    entry->m_kind = kind;
  }
  return true;
}

// With names, the entry answers its item record's name, as the client's entries do.
bool PutCell(Args& a, size_t from, CStandInContainer* c, IDataCenter* names = nullptr) {
  int cell, type, count;
  u64 id = ~u64(0);
  size_t n = a.Count() - from;
  if (n < 3 || n > 4 || !WordInt(a, from, &cell) || !WordInt(a, from + 1, &type) || !WordInt(a, from + 2, &count))
    return false;
  if (cell < 0 || cell >= 1000 || (n == 4 && !ToId(a.words[from + 3], &id))) return false;
  CStandInEntry* entry = c->Put(cell, type, count, id);
  if (entry && names)
    if (const SItemDef* def = names->GetItemDef(type)) entry->m_name.assign(def->name, strnlen(def->name, sizeof def->name));
  return SetEntryOptions(a, entry);
}

// "CELL OBJECTID": the bag item of that object offered to the cell as a drop offers it,
// then the record "put WHERE CELL accepted|refused".
bool OfferFromBag(const Args& a, size_t from, IItemContainer* bag, IItemContainer* to, const std::string& where,
                  CTrace* trace) {
  int cell;
  u64 id;
  if (!to || a.Count() != from + 2 || !WordInt(a, from, &cell) || cell < 0 || !ToId(a.words[from + 1], &id) ||
      id == ~u64(0))
    return false;
  IViewBoxItem* item = bag->FindItem(u32(id), u32(id >> 32));
  if (!item) return false;
  bool put = to->CanAccept(item, cell) && to->PutItem(item, cell, item->GetCount());
  trace->Add("put", where + " " + std::to_string(cell) + (put ? " accepted" : " refused"));
  return true;
}

}  // namespace

// ---- the eudemon ----
namespace {

// "a,b,…" of exactly n integers into out; absent leaves out as it is.
bool OptInts(Args& a, const std::string& name, i32* out, size_t n) {
  const std::string* v = a.Named(name);
  if (!v) return true;
  std::vector<int> list;
  if (!IntList(*v, &list, n) || list.size() != n) return false;
  for (size_t i = 0; i < n; ++i) out[i] = list[i];
  return true;
}

}  // namespace

void CStandInGameState::RegisterEudemonKeys() {
  CStandInHost* host = m_pHost;
  // The containers' cells; setting one makes the data object present.
  host->AddStateKey("eudemon.cell", With([this, host](Args& a) {
                      host->m_gameData.m_services[DATA_EUDEMON_EQUIP] = &m_eudemonEquip;
                      return PutCell(a, 0, &m_eudemonEquip.m_cells, &m_dataCenter);
                    }));
  host->AddStateKey("eudemon.depot", With([this, host](Args& a) {
                      host->m_gameData.m_services[DATA_EUDEMON_SKILLS] = &m_eudemonDepot;
                      return PutCell(a, 0, &m_eudemonDepot.m_cells, &m_dataCenter);
                    }));
  host->AddStateKey("eudemon.depot.open", With([this, host](Args& a) {
                      int n;
                      if (a.Count() != 1 || !WordInt(a, 0, &n) || n < 0 || n > m_eudemonDepot.m_cells.GetCellCount())
                        return false;
                      host->m_gameData.m_services[DATA_EUDEMON_SKILLS] = &m_eudemonDepot;
                      m_eudemonDepot.m_openCells = n;
                      return true;
                    }));
  CStandInEudemonTable& table = m_dataCenter.m_eudemon;
  host->AddStateKey("eudemon.skilldef", With([&table](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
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
                      table.m_skills[id] = def;
                      return true;
                    }));
  host->AddStateKey("eudemon.attrdef", With([&table](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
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
                      table.m_comprehend[tier] = {gold, silver};
                      return true;
                    }));
}

void CStandInGameState::RegisterItemKeys() {
  CStandInHost* host = m_pHost;
  CStandInItemServices& items = *m_items;

  // ---- records ----
  host->AddStateKey("record", With([this](Args& a) { return SetRecord(a, &m_dataCenter.m_records); }));
  host->AddStateKey("shopspecial", With([this](Args& a) {
                      std::vector<int> ids;
                      if (a.Count() < 1 || !WordInts(a, 0, &ids)) return false;
                      int list = ids.front();
                      m_dataCenter.m_specialLists[list].assign(ids.begin() + 1, ids.end());
                      return true;
                    }));
  host->AddStateKey("propertyitems", With([this](Args& a) {
                      std::vector<int> values;
                      if (a.Count() < 1 || !WordInts(a, 0, &values)) return false;
                      for (size_t i = 1; i < values.size(); ++i)
                        if (values[i] < 0 || values[i] > 0xFFFF) return false;
                      m_dataCenter.m_propertyItems[std::vector<u16>(values.begin() + 1, values.end())] = values.front();
                      return true;
                    }));
  host->AddStateKey("skillquality", With([this](Args& a) {
                      int id;
                      std::vector<u8> bytes;
                      const std::string& kind = a.Count() == 3 ? a.words[0] : "";
                      if ((kind != "attr" && kind != "natal" && kind != "book") || !WordInt(a, 1, &id) ||
                          !ParseHex(a.words[2], &bytes))
                        return false;
                      m_dataCenter.m_skillQuality.m_records.Set(kind, {id}, std::move(bytes));
                      m_dataCenter.m_skillQuality.m_set = true;
                      return true;
                    }));
  host->AddStateKey("qualityrate", With([this](Args& a) {
                      int item, row;
                      std::array<int, 5> rates{};
                      if (a.Count() != 7 || !WordInt(a, 0, &item) || !WordInt(a, 1, &row)) return false;
                      for (size_t q = 0; q < rates.size(); ++q)
                        if (!WordInt(a, q + 2, &rates[q])) return false;
                      m_dataCenter.m_skillQuality.m_itemRows[item] = row;
                      m_dataCenter.m_skillQuality.m_rates[row] = rates;
                      m_dataCenter.m_skillQuality.m_set = true;
                      return true;
                    }));
  host->AddStateKey("petskill.forbidden", With([this](Args& a) {
                      return a.Count() == 1 && WordInt(a, 0, &m_dataCenter.m_nPetSkillForbidden);
                    }));
  host->AddStateKey("helper.record", With([&items](Args& a) { return SetRecord(a, &items.m_clientHelper.m_records); }));
  host->AddStateKey("helper.checker", With([&items](Args& a) {
                      int type, answer;
                      if (a.Count() != 2 || !WordInt(a, 0, &type) || !WordInt(a, 1, &answer)) return false;
                      auto& checker = items.m_clientHelper.m_checkers[type];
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

  // ---- items as objects ----
  host->AddStateKey("object.item", With([this](Args& a) {
                      u64 id;
                      if (a.Count() != 1 || !ToId(a.words[0], &id) || !m_objects.count(id)) return false;
                      CStandInObject& o = *m_objects[id];
                      int eudemon = -1;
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
                      for (int slot = 0; slot < 5; ++slot) {
                        int text = o.m_sealTexts[slot];
                        ok = ok && OptInt(a, ("sealtext." + std::to_string(slot)).c_str(), &text);
                        o.m_sealTexts[slot] = u16(text);
                      }
                      int safeMark = int(o.m_safeMarkTime);
                      ok = ok && OptInt(a, "safemark", &safeMark);
                      o.m_safeMarkTime = u32(safeMark);
                      if (const std::string* v = a.Named("engraver")) o.m_engraver = *v;
                      if (eudemon >= 0) {
                        o.m_hasEudemonSkill = true;
                        o.m_eudemonSkill = SEudemonSkillData{};
                        o.m_eudemonSkill.skillId = u8(eudemon);
                        int flags = 0;
                        ok = ok && OptInt(a, "eflags", &flags);
                        o.m_eudemonSkill.flags = u16(flags);
                        if (const std::string* v = a.Named("evalues")) {
                          std::vector<int> values;
                          if (!IntList(*v, &values, EUDEMON_ATTRS)) return false;
                          for (size_t k = 0; k < values.size(); ++k) o.m_eudemonSkill.values[k] = int16_t(values[k]);
                        }
                      }
                      return ok;
                    }));
  // "ID WHICH name=value …" with any names: the part reads them (StandInItemParts.h);
  // text= is the engraving's text, slot.N=CODE:NAME a metasoul slot.
  host->AddStateKey("object.part", [this](const std::string& value) {
    Args a;
    if (!Split(value, &a) || a.Count() != 2) return false;
    u64 id;
    if (!ToId(a.words[0], &id) || !m_objects.count(id)) return false;
    CStandInObject& o = *m_objects[id];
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
      if (name == "soulkey" && o.m_parts.avatar.get() == part) {
        if (!ParseGuid(v, &o.m_parts.avatar->m_soulKey)) return false;
        continue;
      }
      if (name.rfind("slot.", 0) == 0 && o.m_parts.metasoul.get() == part) {
        int index, code;
        size_t colon = v.find(':');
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
                      if (!entry) entry = std::make_unique<CStandInExtraEntry>();
                      entry->m_text = a.words[2];
                      return OptInt(a, "key", &entry->m_inscribeKey);
                    }));
  host->AddStateKey("object.text", With([this](Args& a) {
                      u64 id;
                      int index;
                      if (a.Count() != 3 || !ToId(a.words[0], &id) || !m_objects.count(id) || !WordInt(a, 1, &index))
                        return false;
                      m_objects[id]->m_attrTexts[index] = a.words[2];
                      return true;
                    }));

  // ---- packages and cells ----
  host->AddStateKey("package", With([&items](Args& a) {
                      int id, cells;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !WordInt(a, 1, &cells) || cells < 0 || cells > 1000)
                        return false;
                      CPackageDesc desc;
                      desc.dwPackageId = u32(id);
                      desc.dwCellCount = u32(cells);
                      return items.m_packages.CreatePackage(&desc, sizeof desc) != nullptr;
                    }));
  host->AddStateKey("package.cell", With([&items](Args& a) {
                      int id;
                      if (a.Count() < 1 || !WordInt(a, 0, &id)) return false;
                      auto* c = static_cast<CStandInContainer*>(items.m_packages.GetPackage(u32(id)));
                      return c && PutCell(a, 1, c);
                    }));
  host->AddStateKey("package.put", With([this, &items](Args& a) {
                      int id;
                      if (a.Count() < 1 || !WordInt(a, 0, &id)) return false;
                      return OfferFromBag(a, 1, &m_bags.m_mainBag, items.m_packages.GetPackage(u32(id)),
                                          std::to_string(id), &m_pHost->m_trace);
                    }));

  host->AddStateKey("metasoul.cell", With([this](Args& a) { return PutCell(a, 0, &m_metasoul.m_equipped, &m_dataCenter); }));

  // ---- work skills ----
  host->AddStateKey("workskill", With([&items](Args& a) {
                      int type, cells = -1;
                      if (a.Count() != 1 || !WordInt(a, 0, &type) || type < 0 || type > 255) return false;
                      CStandInWorkSkill& s = items.m_workSkills.Add(type);
                      int fee = int(s.m_fee), container = 1;
                      bool ok = OptInt(a, "level", &s.m_level) && OptInt(a, "rank", &s.m_rankKey) &&
                                OptInt(a, "prof", &s.m_proficiency) && OptInt(a, "next", &s.m_nextProficiency) &&
                                OptInt(a, "fee", &fee) && OptInt(a, "canrequest", &s.m_canRequest) &&
                                OptInt(a, "container", &container) && OptInt(a, "cells", &cells);
                      if (const std::string* v = a.Named("title")) s.m_title = *v;
                      s.m_fee = u32(fee);
                      s.m_hasContainer = container != 0;
                      if (cells >= 0) s.m_container.Resize(std::min(cells, 1000));
                      return ok;
                    }));
  host->AddStateKey("workskill.cell", With([this, &items](Args& a) {
                      int type;
                      if (a.Count() < 1 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type))
                        return false;
                      return PutCell(a, 1, &items.m_workSkills.m_skills[type]->m_container, &m_dataCenter);
                    }));
  host->AddStateKey("workskill.record", With([&items](Args& a) {
                      int type;
                      std::vector<uint8_t> bytes;
                      if (a.Count() != 2 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type) ||
                          !ParseHex(a.words[1], &bytes) || bytes.size() > CStandInWorkSkill::kControlRecordMax)
                        return false;
                      items.m_workSkills.m_skills[type]->m_controlRecord = bytes;
                      return true;
                    }));
  // The answers of the recipe-based skills' control codes (contract/Skills.h).
  auto skillOf = [&items](Args& a) -> CStandInWorkSkill* {
    int type;
    if (a.Count() < 1 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type)) return nullptr;
    return items.m_workSkills.m_skills[type].get();
  };
  host->AddStateKey("workskill.recipes", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      if (!s || a.Count() < 2) return false;
                      std::vector<u32>& ids = s->m_recipes[a.words[1]];
                      for (size_t i = 2; i < a.words.size(); ++i) {
                        int id;
                        if (!WordInt(a, int(i), &id)) return false;
                        ids.push_back(u32(id));
                        s->m_allRecipes.push_back(u32(id));
                      }
                      return true;
                    }));
  host->AddStateKey("workskill.materials", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      int recipe;
                      if (!s || a.Count() < 2 || !WordInt(a, 1, &recipe) || a.Count() > 14) return false;
                      std::vector<std::pair<u32, u32>> pairs;
                      for (size_t i = 2; i < a.words.size(); ++i) {
                        unsigned item, count;
                        char end;
                        if (sscanf(a.words[i].c_str(), "%u:%u%c", &item, &count, &end) != 2) return false;
                        pairs.emplace_back(item, count);
                      }
                      s->m_materials[u32(recipe)] = pairs;
                      return true;
                    }));
  host->AddStateKey("workskill.categories", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      if (!s) return false;
                      s->m_categories.assign(a.words.begin() + 1, a.words.end());
                      s->m_hasCategories = true;
                      return true;
                    }));
  host->AddStateKey("workskill.text", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      int item;
                      if (!s || a.Count() != 3 || !WordInt(a, 1, &item)) return false;
                      s->m_texts[item] = a.words[2];
                      return true;
                    }));
  host->AddStateKey("workskill.answer", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      int code, first, value;
                      if (!s || a.Count() != 4 || !WordInt(a, 1, &code) || !WordInt(a, 2, &first) ||
                          !WordInt(a, 3, &value) || code == 0)
                        return false;
                      s->m_answers[{code, first}] = value;
                      return true;
                    }));
  host->AddStateKey("workskill.put", With([this, &items](Args& a) {
                      int type;
                      if (a.Count() < 1 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type))
                        return false;
                      return OfferFromBag(a, 1, &m_bags.m_mainBag, items.m_workSkills.m_skills[type]->GetContainer(),
                                          "workskill " + std::to_string(type), &m_pHost->m_trace);
                    }));
  host->AddStateKey("workskill.item", With([&items](Args& a) {
                      int item, skill, holy = 0;
                      if (a.Count() != 2 || !WordInt(a, 0, &item) || !WordInt(a, 1, &skill) || !OptInt(a, "holy", &holy))
                        return false;
                      (holy ? items.m_workSkills.m_itemHolySkills : items.m_workSkills.m_itemSkills)[item] = skill;
                      return true;
                    }));

  // ---- item use, words, skill texts and sets ----
  host->AddStateKey("itemuse.refuse", With([&items](Args& a) {
                      u64 id;
                      if (a.Count() != 1 || !ToId(a.words[0], &id)) return false;
                      items.m_itemUse.m_unusable.insert(id);
                      return true;
                    }));
  host->AddStateKey("itemuse.effect", With([&items](Args& a) {
                      int key;
                      std::vector<u8> bytes;
                      if (a.Count() != 2 || !WordInt(a, 0, &key) || !ParseHex(a.words[1], &bytes)) return false;
                      items.m_itemUse.m_effects.Set("GetEffect", {key}, std::move(bytes));
                      return true;
                    }));
  host->AddStateKey("wordfilter", With([&items](Args& a) {
                      items.m_wordFilter.m_words = a.words;
                      return true;
                    }));
  host->AddStateKey("skilltext", With([&items](Args& a) {
                      int id;
                      if (a.Count() != 2 || !WordInt(a, 0, &id)) return false;
                      items.m_skillText.m_texts[id] = a.words[1];
                      return true;
                    }));
  host->AddStateKey("skilleffect", With([&items](Args& a) {
                      int id, kind, value;
                      if (a.Count() != 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &kind) || !WordInt(a, 2, &value))
                        return false;
                      items.m_skillText.m_effects[id] = {kind, value};
                      return true;
                    }));
  host->AddStateKey("skillset", With([&items](Args& a) {
                      int id, level;
                      return a.Count() >= 2 && WordInt(a, 0, &id) && WordInt(a, 1, &level) &&
                             WordInts(a, 2, &items.m_skillSets.m_sets[{id, level}]);
                    }));
}
