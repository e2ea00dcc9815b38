// The characters the scene draws around the player: objects of the object table that
// are given a model (the actor side's, whose calls the trace records) and a camp of
// their own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "contract/GameHost.h"
#include "platform/host/StandInActors.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/Trace.h"

class CStandInSceneActors {
 public:
  CStandInSceneActors(CTrace* trace, CStandInGameState* state) : m_pTrace(trace), m_pState(state) {}

  // Gives the object of that id (made as kind when missing) a model and a camp data
  // object (service 26).
  CStandInObject* AddActor(u64 id, int kind, int camp = 0, int cultivation = 0);
  CStandInModel* Model(u64 id);

  // `set scene ID [kind=K] [camp=N] [cultivation=N] [soul=1]`.
  bool SetFromText(const std::string& value);

 private:
  struct Actor {
    CStandInCultivation camp;
  };
  CTrace* m_pTrace;
  CStandInGameState* m_pState;
  std::map<u64, Actor> m_actors;
};
