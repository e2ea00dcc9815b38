#include "platform/host/StandInSceneActors.h"

#include <sstream>

void CStandInModel::Record(const std::string& what) { m_pTrace->Add("model", std::to_string(m_id) + " " + what); }

void CStandInModel::SetShown(int shown) {
  m_shown = shown;
  Record("shown " + std::to_string(shown));
}

void CStandInModel::SetState(int state) { Record("state " + std::to_string(state)); }

void CStandInModel::ClearState(int state) { Record("clear " + std::to_string(state)); }

void CStandInModel::SetLabel(int kind, const char* text, const int* values) {
  m_label = text ? text : "";
  std::string line = "label " + std::to_string(kind) + " \"" + m_label + "\"";
  if (values)
    for (int i = 0; i < 3; ++i) line += " " + std::to_string(values[i]);
  Record(line);
}

CStandInObject* CStandInSceneActors::AddActor(u64 id, int kind, int camp, int cultivation) {
  auto found = m_pState->m_objects.find(id);
  CStandInObject* obj = found != m_pState->m_objects.end() ? found->second.get() : m_pState->AddObject(id, kind);
  Actor& actor = m_actors[id];
  if (!actor.model) actor.model = std::make_unique<CStandInModel>(m_pTrace, id);
  actor.camp.m_camp = camp;
  actor.camp.m_level = cultivation;
  obj->m_pModel = actor.model.get();
  obj->m_services[DATA_CULTIVATION] = &actor.camp;
  return obj;
}

CStandInModel* CStandInSceneActors::Model(u64 id) {
  auto it = m_actors.find(id);
  return it == m_actors.end() ? nullptr : it->second.model.get();
}

bool CStandInSceneActors::SetFromText(const std::string& value) {
  std::istringstream in(value);
  unsigned long long id;
  if (!(in >> id)) return false;
  int kind = OBJKIND_PLAYER, camp = 0, cultivation = 0, soul = 0;
  std::string word;
  while (in >> word) {
    size_t eq = word.find('=');
    if (eq == std::string::npos) return false;
    std::string name = word.substr(0, eq);
    int* target = name == "kind" ? &kind : name == "camp" ? &camp : name == "cultivation" ? &cultivation
                                      : name == "soul"    ? &soul
                                                          : nullptr;
    if (!target) return false;
    std::istringstream number(word.substr(eq + 1));
    if (!(number >> *target) || !number.eof()) return false;
  }
  AddActor(id, kind, camp, cultivation)->m_summonedSoul = soul;
  return true;
}
