/*
 * Turns each model preview call into one line of text and draws nothing. ModelCall keeps the line
 * in m_modelCalls and also hands it to Record with "model " in front.
 */
#include "platform/host/StandInCharacters.h"

#include "platform/host/StandInResourceFactory.h"

void CStandInResourceFactory::ModelCall(const std::string& text) {
  m_modelCalls.push_back(text);
  Record("model " + text);
}

void CStandInResourceFactory::ResetModel(int view) { ModelCall("reset " + std::to_string(view)); }

void CStandInResourceFactory::SetModelBody(int view, int body) {
  ModelCall("body " + std::to_string(view) + " " + std::to_string(body));
}

// The unnamed last argument is not recorded, so calls differing only there look alike; view 1,
// part 2, model 30, extra 0 gives "part 1 2 30 0".
void CStandInResourceFactory::SetModelPart(int view, int part, int model, int extra, int) {
  ModelCall("part " + std::to_string(view) + " " + std::to_string(part) + " " + std::to_string(model) + " " +
            std::to_string(extra));
}

void CStandInResourceFactory::SetModelDirection(int view, int direction) {
  ModelCall("direction " + std::to_string(view) + " " + std::to_string(direction));
}

// A null point is recorded as 0 0, the same as a real origin.
void CStandInResourceFactory::RenderModel(int view, ICanvas*, const POINT* at, int) {
  ModelCall("render " + std::to_string(view) + " " + std::to_string(at ? at->x : 0) + " " +
            std::to_string(at ? at->y : 0));
}
