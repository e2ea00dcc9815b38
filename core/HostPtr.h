// The game client that started the module: written once by CreateVaskelDLL, read by
// every window, never cleared.
#pragma once

#include "contract/GameHost.h"

extern IGameHost* g_pGameHost;

// The host's services that windows use most; null without a host or the service.
inline IVaskel* Manager() { return g_pGameHost ? g_pGameHost->m_pVaskel : nullptr; }
inline IGameData* GameData() { return g_pGameHost ? g_pGameHost->m_pGameData : nullptr; }
inline IDataCenter* DataCenter() { return g_pGameHost ? g_pGameHost->m_pDataCenter : nullptr; }
inline ITimerService* Timers() { return g_pGameHost ? g_pGameHost->m_pTimers : nullptr; }
inline IMsgRegistry* MsgRegistry() { return g_pGameHost ? g_pGameHost->m_pMsgRegistry : nullptr; }
inline IGameScene* Scene() { return g_pGameHost ? g_pGameHost->m_pScene : nullptr; }
inline IMessageCenter* MessageCenter() { return g_pGameHost ? g_pGameHost->GetMessageCenter() : nullptr; }
inline IClientHelper* ClientHelper() { return g_pGameHost ? g_pGameHost->GetClientHelper() : nullptr; }
inline IScriptCaller* ScriptCaller() { return g_pGameHost ? g_pGameHost->GetScriptCaller() : nullptr; }

// The address of the host's logger field, for LogPrintf; null without a host.
inline ILogger** HostLogger() { return g_pGameHost ? &g_pGameHost->m_pLogger : nullptr; }

// Client type 1 is the small layout: windows keep their layout places there, and on
// the other clients they move.
inline bool IsSmallLayout() { return g_pGameHost && g_pGameHost->GetClientType() == 1; }
