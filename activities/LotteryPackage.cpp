/*
 * Ties a window to the item package the server names for it. Listen registers for the message,
 * OnAction finds or creates the package and binds it to the pool, and Release undoes that use when
 * the window closes.
 */
#include "activities/LotteryPackage.h"

#include <cstring>

#include "controls/ItemViewBoxMgr.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"

namespace {

constexpr int kActionKind = 3;

IPackageService* Packages() { return g_pGameHost ? g_pGameHost->GetPackageService() : nullptr; }

}  // namespace

bool CLotteryPackage::Listen(CHostRegistrations& registrations, const char* tag) {
  if (!MsgRegistry()) return false;
  registrations.AddActionListener(this, PZUV_LOTTERY, kActionKind, nullptr, tag);
  return true;
}

void CLotteryPackage::StopListening(CHostRegistrations& registrations) {
  // The arguments must match those given in Listen for the listener to be found.
  registrations.UnregisterActionListener(this, PZUV_LOTTERY, kActionKind, nullptr);
}

void CLotteryPackage::OnAction(IAction* msg) {
  if (!msg || msg->GetMsgId() != PZUV_LOTTERY) return;
  int size = 0;
  const void* data = msg->GetData(&size);
  if (!data || size < kBodySize) return;
  u32 body[3];
  memcpy(body, data, sizeof body);
  const u32 packageId = body[0], cells = body[1];
  // Each window of this kind hears the message, so the window id decides whose it is. Package 0 is
  // refused because 0 stands for none held.
  if (body[2] != u32(m_nWndId) || packageId == 0) return;
  // A package named before stays attached: the server names one at a time.
  m_dwPackageId = packageId;
  // Told before the service is looked up, so the window learns the id even when no package can be
  // bound.
  if (m_onPackageId) m_onPackageId(packageId);
  IPackageService* packages = Packages();
  if (!packages) return;
  IItemContainer* package = packages->GetPackage(packageId);
  if (!package) {
    CPackageDesc desc;
    desc.dwPackageId = packageId;
    desc.dwCellCount = cells;
    desc.dwFlagA = desc.dwFlagB = 0;
    desc.dwMode = 1;
    package = packages->CreatePackage(&desc, int(sizeof desc));
    if (!package) return;
  }
  package->BeginUse();
  package->AttachWindow(m_nWndId);
  if (m_pPool) {
    m_pPool->SetContainer(package);
    m_pPool->RefreshCells(-1);
  }
}

void CLotteryPackage::Release() {
  IPackageService* packages = Packages();
  IItemContainer* package = packages ? packages->GetPackage(m_dwPackageId) : nullptr;
  // When the host does not know the package, nothing is undone and the id is kept.
  if (!package) return;
  package->EndUse();
  package->DetachWindow(m_nWndId);
  if (m_pPool) m_pPool->SetContainer(nullptr);
  m_dwPackageId = 0;
}
