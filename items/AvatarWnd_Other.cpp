/*
 * Shows what another player wears by asking the server and drawing its reply. An event picks the
 * target; ShowTarget keeps its id in m_nTarget and sends it, and OnAction takes the answer only
 * while that id still matches. The reply's item ids then go into m_items, fill the cells and dress
 * the preview. This window must release those items: when a newer reply replaces them, when it is
 * hidden, or at once if the reply came too late.
 */
#include "items/AvatarWnd_Other.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Logging.h"
#include "core/MsgIds.h"

namespace {

constexpr int kActionKind = 3;
constexpr int kAttrSex = 3;
constexpr int kAttrClass = 6;
constexpr int kBodyBase = 12;

}  // namespace

CAvatarWnd_Other::CAvatarWnd_Other() : CAvatarWndBase(kView, std::make_unique<CAvatarOtherViewBoxMgr>()) {
  for (u64& id : m_items) id = kNoId;
}

// The listener goes out whenever the registry is there, a refused registration too.
CAvatarWnd_Other::~CAvatarWnd_Other() {
  m_registrations.DisableShowEvent(GetID());
  m_registrations.UnregisterActionListener(this, PZUV_AVATAROTHER, kActionKind, nullptr);
}

int CAvatarWnd_Other::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateAvatar(helper, parent, res, wndId)) return 0;
  // A missing registry is only logged: Create still succeeds, though no listener is added for the
  // replies.
  if (!MsgRegistry())
    LogPrintf(HostLogger(), "[出错]事件服不存在");
  else
    m_registrations.AddActionListener(this, PZUV_AVATAROTHER, kActionKind, nullptr, "CAvatarWnd_Other::Create");
  return 1;
}

int CAvatarWnd_Other::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_AVATAR_OTHER_1:
      ShowTarget(reinterpret_cast<IGameObject*>(intptr_t(p1)));
      break;
    case WE_AVATAR_OTHER_7: {
      const u64* id = reinterpret_cast<const u64*>(intptr_t(p1));
      IGameObject* target = id ? GetObject(IdLow(*id), IdHigh(*id)) : nullptr;
      if (!target) {
        ShowItemTip(2, "目标人物不在视野内!");
        break;
      }
      ShowTarget(target);
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1 != 0) break;
      // Cells and preview let go of the items before these are released. Clearing m_nTarget makes
      // a reply still on its way count as stale, and makes the next show send a new request.
      m_pCells->SetContainer(nullptr);
      ResetPreview();
      m_nTarget = kNoId;
      ReleaseItems(m_items);
      break;
    default:
      break;
  }
  return 1;
}

void CAvatarWnd_Other::ShowTarget(IGameObject* target) {
  if (!target) return;
  const char* name = target->GetName();
  SetWindowTextA(name ? name : "");
  if (target->GetGuid() != m_nTarget) {
    m_nTarget = target->GetGuid();
    RequestAvatar();
  }
  SetVisible(1);
}

void CAvatarWnd_Other::RequestAvatar() {
  const u64 id = m_nTarget;
  SendHeaderMsg(PZUV_AVATAROTHER, &id, sizeof id);
}

void CAvatarWnd_Other::OnAction(IAction* msg) {
  if (!msg || msg->GetMsgId() != PZUV_AVATAROTHER) return;
  int size = 0;
  const void* data = msg->GetData(&size);
  // 80 bytes are the 8-byte player id and nine 8-byte item ids. The exact match keeps both copies
  // below within the data.
  if (!data || size != kReplySize) return;
  u64 player;
  u64 ids[CAvatarViewBoxMgr::kCells];
  memcpy(&player, data, sizeof player);
  memcpy(ids, static_cast<const u8*>(data) + sizeof player, sizeof ids);
  if (player != m_nTarget) {
    ReleaseItems(ids);  // they belong to a target no longer shown
    return;
  }
  // Must come before the copy, which overwrites the only record of the old ids.
  ReleaseItems(m_items);
  memcpy(m_items, ids, sizeof ids);
  GetCells().SetItems(m_items, CAvatarViewBoxMgr::kCells);
  BuildModel(GetObject(IdLow(m_nTarget), IdHigh(m_nTarget)));
}

void CAvatarWnd_Other::BuildModel(IGameObject* target) {
  IResourceFactory* models = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  IDataCenter* dc = DataCenter();
  if (!target) return;
  ResetPreview();
  const int sex = target->GetAttr(kAttrSex), cls = target->GetAttr(kAttrClass);
  if (models) models->SetModelBody(m_nView, sex + kBodyBase);
  SPreviewParts parts;
  for (u64 id : m_items) {
    IGameObject* item = dc ? GetObject(IdLow(id), IdHigh(id)) : nullptr;
    IObjectKindInfo* kind = item ? item->GetKindInfo() : nullptr;
    if (!kind || !kind->HasDurability() || !item->GetStatus()) continue;
    parts.AddItem(item, sex, int(item->GetTypeId()));
  }
  ShowPreview(sex, cls, parts);
}

// Each released slot becomes kNoId, so a second call on the same array releases nothing twice.
void CAvatarWnd_Other::ReleaseItems(u64 (&ids)[CAvatarViewBoxMgr::kCells]) {
  for (u64& id : ids) {
    if (id == kNoId) continue;
    if (IGameObject* item = GetObject(IdLow(id), IdHigh(id))) item->Release();
    id = kNoId;
  }
}
