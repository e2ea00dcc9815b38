#include "maps/FamilyMapRequest.h"

#include "core/HostPtr.h"

void SendFamilyMapRequest(u32 replyFlag) {
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return;
  SFamilyMapRequest request;
  if (IGameData* data = GameData()) request.requester = data->GetMapLoadState();
  request.replyFlag = replyFlag;
  g_pGameHost->m_pNetwork->Send(&request, sizeof request);
}
