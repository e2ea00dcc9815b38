#include "metasoul/EudemonHelpers.h"

#include <cstdlib>

#include "core/EventWnd.h"
#include "core/HostPtr.h"

namespace {

const int kEudemonWnds[] = {901, 902, 903, 906, 907};
constexpr int kNpcMap = 9, kNpcX = 180, kNpcY = 515, kNpcReach = 10;

}  // namespace

void HideOtherEudemonWnds(int keepWndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  for (int id : kEudemonWnds)
    if (id != keepWndId && vaskel->IsWndVisible(id)) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

bool IsNearEudemonNpc() {
  IGameData* data = GameData();
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  const int mapId = objects ? objects->GetMapId() : data ? data->GetMapId() : 0;
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  return mapId == kNpcMap && pos && std::abs(pos->x - kNpcX) <= kNpcReach && std::abs(pos->y - kNpcY) <= kNpcReach;
}
