// The characters the scene draws around the player: objects of the object table that
// are given a model, whose visibility, states and labels the trace records, and a
// camp of their own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/GameHost.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/Trace.h"

// Each call is a record "model ID WHAT …" with the object's id.
class CStandInModel final : public IGameModel {
 public:
  CStandInModel(CTrace* trace, u64 id) : m_pTrace(trace), m_id(id) {}
  void SetShown(int shown) override;
  void SetState(int state) override;
  void ClearState(int state) override;
  void SetLabel(int kind, const char* text, const int* values) override;

  int m_shown = 1;
  std::string m_label;

 private:
  void Record(const std::string& what);

  CTrace* m_pTrace;
  u64 m_id;
};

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
    std::unique_ptr<CStandInModel> model;
    CStandInCultivation camp;
  };
  CTrace* m_pTrace;
  CStandInGameState* m_pState;
  std::map<u64, Actor> m_actors;
};
