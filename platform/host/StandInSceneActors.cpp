/*
 * Puts characters into the shared object table and gives them a model and camp data. SetFromText
 * parses a whole line before it calls AddActor, so a bad word changes nothing.
 */
#include "platform/host/StandInSceneActors.h"

#include <sstream>

CStandInObject* CStandInSceneActors::AddActor(u64 id, int kind, int camp, int cultivation) {
  auto found = m_pState->m_objects.find(id);
  // kind counts only when the object is made; an existing object keeps its own.
  CStandInObject* obj = found != m_pState->m_objects.end() ? found->second.get() : m_pState->AddObject(id, kind);
  Actor& actor = m_actors[id];
  if (!obj->m_actor.model) obj->m_actor.model = std::make_unique<CStandInModel>(id, m_pTrace);
  actor.camp.m_camp = camp;
  actor.camp.m_level = cultivation;
  // The object keeps a pointer into m_actors, whose map nodes do not move as others are added.
  obj->m_services[DATA_CULTIVATION] = &actor.camp;
  return obj;
}

CStandInModel* CStandInSceneActors::Model(u64 id) {
  auto it = m_pState->m_objects.find(id);
  return it == m_pState->m_objects.end() ? nullptr : it->second->m_actor.model.get();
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
    // The number must reach the end of the word: "camp=3" passes, "camp=3x" and "camp=" fail.
    if (!(number >> *target) || !number.eof()) return false;
  }
  AddActor(id, kind, camp, cultivation)->m_actor.summonedSoul = soul;
  return true;
}
