#include "platform/host/StandInCharacters.h"

#include "platform/host/StandInResourceFactory.h"

void CStandInResourceFactory::ResetModel(int view) { m_modelCalls.push_back("reset " + std::to_string(view)); }

void CStandInResourceFactory::SetModelBody(int view, int body) {
  m_modelCalls.push_back("body " + std::to_string(view) + " " + std::to_string(body));
}

void CStandInResourceFactory::SetModelPart(int view, int part, int model, int extra, int) {
  m_modelCalls.push_back("part " + std::to_string(view) + " " + std::to_string(part) + " " + std::to_string(model) +
                         " " + std::to_string(extra));
}

void CStandInResourceFactory::SetModelDirection(int view, int direction) {
  m_modelCalls.push_back("direction " + std::to_string(view) + " " + std::to_string(direction));
}

void CStandInResourceFactory::RenderModel(int view, ICanvas*, const POINT* at, int) {
  m_modelCalls.push_back("render " + std::to_string(view) + " " + std::to_string(at ? at->x : 0) + " " +
                         std::to_string(at ? at->y : 0));
}
