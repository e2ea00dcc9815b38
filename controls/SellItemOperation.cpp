/*
 * Handles clicks made while the sell cursor is held. Of the three click targets only an item can
 * lead to a sale: its id is looked up in the skill package, its type record is checked, and the
 * owner window is told. A click on a cell or a point ends the mode, as does an item that cannot be
 * identified, while an item of the wrong type is just refused.
 */
#include "controls/SellItemOperation.h"

#include <cstdint>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kSkillItemMainType = 1;
constexpr int kSkillItemSubType = 24;

// Callers return straight after this without touching a member, so the reset may release the
// operation.
void EndSelling() {
  if (IVaskel* manager = Manager()) manager->ResetCursor();
}

}  // namespace

CSellItemOperation::~CSellItemOperation() {
  if (m_pImage) CImageLoader::GetInstance()->FreeImage(m_pImage);
}

bool CSellItemOperation::LoadCursorImage(const char* path) {
  CImageLoader* loader = CImageLoader::GetInstance();
  m_pImage = loader->LoadImageA(path);
  if (m_pImage) loader->LoadImageA(path);
  return m_pImage != nullptr;
}

int CSellItemOperation::OnTargetCell(intptr_t, int) {
  EndSelling();
  return 0;
}

int CSellItemOperation::OnTargetPoint(const POINT*, int) {
  EndSelling();
  return 0;
}

int CSellItemOperation::OnTargetItem(intptr_t target, int) {
  const u64* objectId = reinterpret_cast<const u64*>(target);
  XDesktop* desktop = m_pOwner ? m_pOwner->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) {
    EndSelling();
    return 0;
  }
  tip->Hide();
  const int64_t id = objectId ? int64_t(*objectId) : 0;
  if (id <= 0) {
    EndSelling();
    return 0;
  }
  auto* store = static_cast<IDataService*>(GetDataObject(GameData(), DATA_EUDEMON_SKILLS));
  IItemContainer* package = store ? store->GetPackage() : nullptr;
  // The lookup takes the id in halves: 0x100000002 goes in as low 2, high 1.
  IViewBoxItem* item = package ? package->FindItem(u32(id), u32(u64(id) >> 32)) : nullptr;
  IDataCenter* dc = DataCenter();
  // Without a record nothing tells what the item is.
  const SItemDef* def = item && dc ? dc->GetItemDef(item->GetTypeId()) : nullptr;
  if (!def) {
    EndSelling();
    return 0;
  }
  if (def->mainType != kSkillItemMainType || def->subType != kSkillItemSubType) {
    // A refusal leaves the cursor as it is, so the player can click another item.
    static const char kRefused[] = "该物品不能出售";
    CHostHelper::ShowSystemMsg(kRefused, int(sizeof kRefused));
    return 0;
  }
  // The event carries the address of the id, not its value; the sell cursor is not reset here.
  if (IVaskel* manager = Manager())
    manager->SendEvent(m_nOwnerWnd, EVENT_SELL_ITEM, int(reinterpret_cast<intptr_t>(objectId)), 0);
  return 0;
}
