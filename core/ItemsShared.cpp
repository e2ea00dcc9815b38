#include "core/ItemsShared.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxMgr.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XWindow.h"

void ReleaseItemObjects(u64* ids, int count) {
  for (int i = 0; i < count; ++i) {
    if ((IdLow(ids[i]) & IdHigh(ids[i])) == 0xFFFFFFFFu) continue;
    if (IGameObject* object = GetObject(IdLow(ids[i]), IdHigh(ids[i]))) object->Release();
    ids[i] = ~u64(0);
  }
}

bool TakeOtherPlayerAnswer(IAction* msg, u64 target, u64* kept, int count) {
  int size = 0;
  const void* data = msg ? msg->GetData(&size) : nullptr;
  if (!data || count <= 0 || size != 8 + 8 * count) return false;
  std::vector<u64> answer(size_t(count) + 1);
  memcpy(answer.data(), data, size_t(size));
  if (answer[0] != target) {
    ReleaseItemObjects(answer.data() + 1, count);
    return false;
  }
  ReleaseItemObjects(kept, count);
  std::copy(answer.begin() + 1, answer.end(), kept);
  return true;
}

namespace {

constexpr int kOutOfSightTip = 2;

}  // namespace

IGameObject* FindPlayerInSight(const void* idAt) {
  IObjectTable* table = g_pGameHost && g_pGameHost->m_pObjects ? g_pGameHost->m_pObjects->GetObjectTable() : nullptr;
  if (!idAt || !table) return nullptr;
  u64 id;
  memcpy(&id, idAt, sizeof id);
  IGameObject* player = table->Find(IdLow(id), IdHigh(id));
  if (!player) ShowItemTip(kOutOfSightTip, "目标人物不在视野内!");
  return player;
}

bool TakeOtherPlayerTarget(XWindow* view, IGameObject* player, u64* target) {
  const char* name = player->GetName();
  view->SetWindowTextA(name ? name : "");
  const u64 id = player->GetGuid();
  if (id == *target) return false;
  *target = id;
  return true;
}

void ShowItemTip(int kind, const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, kind);
}

void EndCursorOperation() {
  if (IVaskel* vaskel = Manager()) vaskel->ResetCursor();
}

void ArmCursorOperation(ICursorOperation* op) {
  if (!op) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) {
    op->Release();
    return;
  }
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA("cursor\\ct_attack.tga");
  vaskel->SetCursorImage(image, op);
}

void SetChildText(XWindow* child, const char* text) {
  if (child) child->SetWindowTextA(text);
}
