/*
 * Registers for two message ids with the game data and remembers that source, so a restart or stop
 * releases the registrations once.
 */
#include "items/OpModeManager.h"

#include "core/HostPtr.h"

void COpModeManager::StartListen() {
  StopListen();
  IGameData* data = GameData();
  if (!data) return;
  m_pSource = data;
  m_listeners.AddActionListener(this, PZUV_OPMODE, 3, data, nullptr);
  m_listeners.AddActionListener(this, PZUV_MSG_10A8, 3, data, nullptr);
}

void COpModeManager::StopListen() {
  if (!m_pSource) return;
  m_listeners.ReleaseAll();
  m_pSource = nullptr;
}
