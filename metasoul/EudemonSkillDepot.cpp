/*
 * Builds and sends the depot requests, and passes the server's answer to an opening on to the
 * visible windows. Requests return without waiting for a result; only an opening's answer is
 * handled, later, in OnAction. StartListen must have run first, as it both registers the listener
 * and fills the set of windows to tell.
 */
#include "metasoul/EudemonSkillDepot.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "metasoul/EudemonData.h"

namespace {

constexpr int kActionKind = 3;
constexpr u16 kTopQuality = 5;
// 2 + 3 * 4 = 14 bytes; a shorter answer is dropped before the values are copied.
constexpr int kAnswerSize = 14;  // the operation and three u32 values

// The standard header, the operation, then the body; sent whole.
void SendDepotRequest(u16 op, const void* body, int size) {
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SMsgHeader(PZUV_EUDEMONSKILL));
  archive.WriteValue(op);
  archive.Write(body, size);
  SendArchive(archive);
}

}  // namespace

CEudemonSkillDepot* CEudemonSkillDepot::GetInstance() {
  static CEudemonSkillDepot s_depot;  // goes when the module unloads
  return &s_depot;
}

CEudemonSkillDepot::~CEudemonSkillDepot() { m_windows.clear(); }

bool CEudemonSkillDepot::StartListen() {
  // Makes repeated calls harmless: the previous registration goes before the new one is added.
  StopListen();
  if (!MsgRegistry()) return false;
  m_registrations.AddActionListener(this, PZUV_EUDEMONSKILL, kActionKind, nullptr, "CEudemonSkillDepot::OnAction");
  m_windows = {WND_EUDEMON_SKILL_DEPOT, WND_EUDEMON_RESEARCH_DEPOT, WND_EUDEMON_SKILL_MERGE, WND_EUDEMON_SKILL_DIGEST};
  return true;
}

void CEudemonSkillDepot::StopListen() {
  m_registrations.UnregisterActionListener(this, PZUV_EUDEMONSKILL, kActionKind, nullptr);
}

void CEudemonSkillDepot::RequestOpenSlot(u16 count) {
  // The count is widened to 32 bits and takes bytes 4 to 7 of the body; the other eight bytes stay
  // zero.
  u8 body[12] = {};
  const u32 n = count;
  memcpy(body + 4, &n, sizeof n);  // offset 12 of the message
  SendDepotRequest(OP_OPEN, body, sizeof body);
}

void CEudemonSkillDepot::RequestSell(u32 idLow, u32 idHigh, u16 quality) {
  IItemContainer* depot = EudemonContainer(DATA_EUDEMON_SKILLS);
  if (!depot || !depot->FindItem(idLow, idHigh)) {
    const char text[] = "只允许出售守护神技能仓库的物品";
    ShowSystemMsg(text, int(sizeof text));
    return;
  }
  if (quality > kTopQuality) return;
  // Layout: quality in bytes 0 and 1, the low id half in 2 to 5, the high half in 6 to 9, then
  // twelve zero bytes. Copying with memcpy avoids u32 writes at unaligned offsets.
  u8 body[22] = {};
  memcpy(body, &quality, sizeof quality);
  memcpy(body + 2, &idLow, sizeof idLow);
  memcpy(body + 6, &idHigh, sizeof idHigh);
  SendDepotRequest(OP_SELL, body, sizeof body);
}

void CEudemonSkillDepot::RequestSellAll(u16 quality) {
  if (quality > kTopQuality) return;
  SendDepotRequest(OP_SELL_ALL, &quality, sizeof quality);
}

void CEudemonSkillDepot::OnAction(IAction* msg) {
  int size = 0;
  const u8* data = msg ? static_cast<const u8*>(msg->GetData(&size)) : nullptr;
  if (!data || size < 2) return;
  u16 op;
  memcpy(&op, data, sizeof op);
  if (op != OP_OPEN || size < kAnswerSize) return;
  u32 values[3];
  memcpy(values, data + 2, sizeof values);
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  for (u32 wndId : m_windows) {
    if (!vaskel->IsWndVisible(int(wndId))) continue;
    LogPrintf(HostLogger(), "仓库开启功能测试 %u,%u,%u,wndid=%u", values[0], values[1], values[2], wndId);
    // The pointer leads to a local array, so a window must read the three values during the event
    // and not keep the address.
    vaskel->SendEvent(int(wndId), EVENT_CELL_OPENED, int(intptr_t(values)), 0);
  }
}
