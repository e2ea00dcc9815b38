/*
 * Hands the parts of a simulated game state to a host and takes its objects back out of it at the
 * end. Attach stores plain pointers to members in the host, so this object must outlive their use.
 * It sets the host pointer and makes the item services before the Register calls, which read both.
 */
#include "platform/host/StandInGameState.h"

#include "platform/easel/Easel.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StandInItemServices.h"

namespace {

constexpr u32 kMainBagPackage = 1;
constexpr u32 kEquipmentPackage = 2;

}  // namespace

CStandInGameState::CStandInGameState() = default;

CStandInGameState::~CStandInGameState() {
  // The notifier is one static shared by all containers, so it is cleared only if no later Attach
  // has claimed it.
  if (CStandInContainer::s_pNotifier == this) CStandInContainer::s_pNotifier = nullptr;
  if (m_pHost) {
    // The ids leave the host's table here, before the members that own the objects are destroyed.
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
  // Resize tells no one; a later Put beyond cell 35 still grows the bag.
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
  // The container's own id must equal its key in the package table.
  m_equipment.m_equipped.m_id = kEquipmentPackage;
  m_items->m_packages.m_packages[kMainBagPackage] = &m_bags.m_mainBag;
  m_items->m_packages.m_packages[kEquipmentPackage] = &m_equipment.m_equipped;
  CStandInContainer::s_pNotifier = this;
  RegisterRecordKeys();
  RegisterObjectKeys();
  RegisterContainerKeys();
  RegisterGameDataKeys();
  RegisterSkillKeys();
  RegisterPetKeys();
  RegisterServiceKeys();
}
