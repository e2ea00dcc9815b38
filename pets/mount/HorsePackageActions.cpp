// What the mount bag does when the player acts: its buttons, calling a mount, and the
// merge mode's locks, slots and requests.
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "pets/mount/HorsePackageWnd.h"
#include "platform/orlith/XButton.h"

namespace {

// The item definition has to match both numbers before a mount is used; the sub type is compared
// again later against the mount's own definition.
constexpr int kMountMainType = 2;
constexpr int kMountSubType = 14;
constexpr u16 kMountUseMsg = 0x1089;
constexpr int kEventConfirmShown = 1001;  // of the merge result window


// A null window counts as a miss. Visibility is not tested here, unlike Inside in
// HorsePackageWnd.cpp.
bool Contains(XWindow* w, int x, int y) { return w && w->PtInWindow(x, y); }

}  // namespace

// Two callers end here: the summon button with the id of the selected item, and event
// WE_HORSEPACKAGE_5 with an id that may be left open. False means the type is no mount, the item
// was not found or the data is missing; both callers then add their own failure tip.
bool CHorsePackageWnd::UseMountItem(int type, u32 idLow, u32 idHigh) {
  IDataCenter* dc = DataCenter();
  IGameData* data = GameData();
  if (!dc || !data) return false;
  const SItemDef* def = dc->GetItemDef(type);
  if (!def || def->mainType != kMountMainType || def->subType != kMountSubType) return false;
  // Both halves at ~0 mean that no particular item was named. The bag is then searched from cell 0
  // and the first item of this type is taken, so with two equal mounts in cells 3 and 7 the one in
  // cell 3 is used.
  if (idLow == ~0u && idHigh == ~0u) {
    IItemContainer* container = GetMountContainer();
    if (!container) return false;
    bool found = false;
    for (int i = 0, n = container->GetCellCount(); i < n && !found; ++i) {
      IViewBoxItem* item = container->GetItem(i);
      if (item && int(item->GetTypeId()) == type) {
        // The 64-bit object id travels as two halves: 0x0000000500000007 becomes low 7 and high 5.
        idLow = u32(item->GetObjectId());
        idHigh = u32(item->GetObjectId() >> 32);
        found = true;
      }
    }
    if (!found) {
      ShowMountTip("很抱歉，您没有相应的骑乘");
      return false;
    }
  } else if (!FindObject(idLow, idHigh)) {
    ShowMountTip("很抱歉，您没有相应的骑乘");
    return false;
  }
  auto* mountDef = static_cast<const SMountDef*>(dc->GetMountDef(type));
  // A type without a mount definition gets sub type 0, which does not match kMountSubType below,
  // so no use message goes out for it.
  const int subType = mountDef ? mountDef->subType : 0;
  IMountService* service = g_pGameHost->GetMountService();
  const SHostPos* pos = data->GetPlayerPos();
  const u64 player = data->GetPlayerGuid();
  if (!service) return true;
  // A zero from CheckUse means that Use is not called. For sub type 14 the item id is sent as a
  // message instead; for another sub type nothing is sent, yet the call still returns true and the
  // caller shows no failure tip.
  if (service->CheckUse(idLow, idHigh, u32(player), u32(player >> 32), pos) == 0) {
    if (subType == kMountSubType) {
      const u32 body[2] = {idLow, idHigh};
      SendHeaderMsg(kMountUseMsg, body, sizeof body);
    }
    return true;
  }
  service->Use(idLow, idHigh, u32(player), u32(player >> 32), pos);
  auto* itemDef = static_cast<const SMountItemDef*>(dc->GetMountItemDef(type, 1));
  ISoundService* sound = g_pGameHost->GetSoundService();
  // The sound belongs to the Use path alone. It is optional: a missing definition or sound service
  // does not change the result.
  if (itemDef && sound) sound->Play(itemDef->soundId, 0, 0, 0);
  return true;
}

// The item is read from the container at the moment of the click, so a cell that was emptied after
// it was selected ends the call without a tip.
void CHorsePackageWnd::OnSummonClick() {
  if (m_nSelCell < 0) return;
  IItemContainer* container = GetMountContainer();
  IViewBoxItem* item = container ? container->GetItem(m_nSelCell) : nullptr;
  if (!item || !IsMountItem(int(item->GetTypeId()))) return;
  const u64 id = item->GetObjectId();
  if (!UseMountItem(int(item->GetTypeId()), u32(id), u32(id >> 32))) ShowMountTip("很抱歉，召唤骑乘失败");
}

void CHorsePackageWnd::OnFeedClick() {
  // feedKind comes from the detail record that event WE_HORSEPACKAGE_1001 stores, so the choice of
  // script follows the last record received or cleared.
  std::string text;
  if (m_detail.feedKind == 1)
    text = StrFormat("KDN_NewQicheng_Eat?9999=%d", m_nSelCell);
  else if (m_detail.feedKind == 2)
    text = StrFormat("GPK_qicheng_eat?9999=%d", m_nSelCell);
  CallMountScript(text);
}

// Asks the script for the item row of the selected mount. The ids arrive later through
// WE_HORSEPACKAGE_1003, which fills m_itemRow and redraws.
void CHorsePackageWnd::OnItemRowRequest() {
  if (m_nSelCell >= 0) CallMountScript(StrFormat("BKW_Horse_Fun?1=3&2=%d&3=1", m_nSelCell));
}

// Connected to the same button as OnItemRowRequest. It switches the row to items at once with what
// m_itemRow holds; the event that brings new ids draws it again.
void CHorsePackageWnd::OnItemRowClick() {
  if (m_bMergeMode) return;
  m_bItemRowShown = true;
  RedrawSkillRow();
}

void CHorsePackageWnd::OnHorseFun5Click() {
  // m_nPage can be set straight from event data, hence the test of both ends.
  if (m_nPage >= 0 && m_nPage < CHorseViewBoxMgr::kPages) CallMountScript("BKW_Horse_Fun?1=5");
}

void CHorsePackageWnd::OnPrevPage() {
  if (m_nPage == 0) {
    ShowMountTip("已经是第一页了");
    return;
  }
  // The decrement comes before the call, so m_nPage and the page on screen stay equal.
  m_pMounts->ShowPage(--m_nPage);
}

void CHorsePackageWnd::OnNextPage() {
  // Pages count from 0, so the last one is kPages - 1.
  if (m_nPage == CHorseViewBoxMgr::kPages - 1) {
    ShowMountTip("已经是最后一页了");
    return;
  }
  m_pMounts->ShowPage(++m_nPage);
}

// Counterpart of OnItemRowClick: it puts skills back in the row. The skills are loaded before the
// flag is cleared and the row redrawn, otherwise the icons of the mount loaded before would
// appear.
void CHorsePackageWnd::OnSkillRowClick() {
  if (m_bMergeMode || m_nSelCell < 0) return;
  IItemContainer* container = GetMountContainer();
  IViewBoxItem* item = container ? container->GetItem(m_nSelCell) : nullptr;
  if (!item) return;
  LoadMountSkills(item->GetObjectId());
  m_bItemRowShown = false;
  RedrawSkillRow();
}

// ---- locks and merge slots ---------------------------------------------------------------

void CHorsePackageWnd::OnLockClick(int x, int y) {
  // Cells without a skill are skipped, so an empty cell can't be locked.
  int hit = -1;
  for (int k = 0; k < kSkillCells && k < m_pSkillRow->GetCellCount() && hit < 0; ++k)
    if (m_skills[k] && Contains(m_pSkillRow->GetCell(k), x, y)) hit = k;
  // The confirm window answers by writing through the address passed in the event, with 4 as the
  // size of the value. The variable starts at 0 so that no answer reads as not shown.
  i32 confirmShown = 0;
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_QICHENG_MERGE_CONFIRM, kEventConfirmShown, 4, int(intptr_t(&confirmShown)));
  if (hit < 0) return;
  if (confirmShown) {
    ShowMountTip("请先确定或放弃上次融合结果");
    return;
  }
  // Unlocking comes before the limits are counted, so a full set of locks can still be reduced.
  if (m_pLocks[hit]->IsVisible()) {
    m_pLocks[hit]->SetVisible(FALSE);
    SetLockAnimate(hit, false);
    UpdateLockCost();
    return;
  }
  // Counts the locks already set, by kind. The clicked cell is not among them because its lock is
  // still hidden. With two passive locks a third passive skill is refused, while one active skill
  // can still be locked, which makes three locks at most.
  int passive = 0, active = 0;
  for (int j = 0; j < kSkillCells; ++j)
    if (m_skills[j] && m_pLocks[j]->IsVisible()) ++(IsPassivePetSkill(MountSkillId(m_skills[j])) ? passive : active);
  const bool isPassive = IsPassivePetSkill(MountSkillId(m_skills[hit])) != 0;
  if (isPassive && passive >= 2) {
    ShowMountTip(StrFormat("最多只能保留%d个被动技能", 2));
    return;
  }
  if (!isPassive && active >= 1) {
    ShowMountTip(StrFormat("最多只能保留%d个主动技能", 1));
    return;
  }
  m_pLocks[hit]->SetVisible(TRUE);
  SetLockAnimate(hit, true);
  UpdateLockCost();
}

// The visible lock pictures are the lock state itself; no separate flags are kept. One lock shows
// 200, two show 500, three or more show 1000.
void CHorsePackageWnd::UpdateLockCost() {
  int locked = 0;
  for (XWindow* lock : m_pLocks) locked += lock->IsVisible() ? 1 : 0;
  const int cost = locked == 0 ? 0 : locked == 1 ? 200 : locked == 2 ? 500 : 1000;
  m_pMergeOnly[3]->SetWindowTextA(StrFormat("锁定技能花费：%d官银/文钱", cost).c_str());
}

void CHorsePackageWnd::SetLockAnimate(int k, bool on) {
  WndCAnimateX* anim = m_lockAnimate[k];
  // The entries are filled one by one in Create, so one that has not been made yet is passed over.
  if (!anim) return;
  if (on) {
    anim->PlaySegment(0, 11, WndCAnimateX::MODE_LOOP, 100);
    anim->SetVisible(TRUE);
  } else {
    anim->Stop();
    anim->SetVisible(FALSE);
  }
}

void CHorsePackageWnd::OnMergeSlotClick(int x, int y) {
  // Tested before the hit test, so while the question is open a right release anywhere in the
  // merge page brings this tip.
  if (m_bMergePending) {
    ShowMountTip("请先确定或取消融合");
    return;
  }
  int slot = -1;
  // Cells 0 and 1 are the slots that hold mounts; the cells after them display learnable skills
  // and can't be taken out. An empty slot is no hit either.
  for (int m = 0; m < 2; ++m)
    if (Contains(m_pMergeBox->GetCell(m), x, y) && m_pMergeBox->GetCellItem(m)) slot = m;
  if (slot < 0) return;
  SMountMergeRequest request;
  request.operation = SMountMergeRequest::OP_TAKE_OUT;
  request.values[0] = u32(slot);
  // The slot is not emptied here; this sends the request and leaves the cell as it is.
  SendMountMergeMsg(request);
}

// Runs in two passes. With execute false it checks the request and asks the player; a yes calls it
// again with true. The second pass builds the request anew and repeats the checks, so it uses the
// locks and the mode as they are when the answer comes.
void CHorsePackageWnd::RequestMerge(bool execute) {
  if (!g_pGameHost || !GameData() || !m_bMergeMode) return;
  IWorkSkill* skill = GetMountMergeSkill();
  if (!skill) return;
  SMountMergeRequest request;
  request.operation = SMountMergeRequest::OP_MERGE;
  for (int k = 0; k < kSkillCells; ++k) request.values[k] = m_pLocks[k]->IsVisible() ? 1 : 0;
  if (!skill->CanRequest(&request, sizeof request)) return;
  if (execute) {
    skill->Request(&request, sizeof request);
    return;
  }
  // Button and flag are set before the question opens, which stops a second question and the
  // taking out of slots. WE_HORSEPACKAGE_1008 reports the flag to others.
  m_pMergeButton->SetEnabled(FALSE);
  m_bMergePending = true;
  m_mergeQuestion.AskMessage(MakeAnswer([this](int result, int, int) {
                               if (result == 1) RequestMerge(true);
                               // Yes and no both release the button and the flag. On yes the
                               // request goes out first, while the flag is still set.
                               if (result == 0 || result == 1) {
                                 m_pMergeButton->SetEnabled(TRUE);
                                 m_bMergePending = false;
                               }
                             }),
                             "融合后“融合坐骑”会消失，同时能学会“可学技能列表”里的随机一个技能，是否确定？ ", 1, 2, 0);
}

void CHorsePackageWnd::AskSkillReset() {
  // The answer needs nothing from the window, so the handler captures nothing.
  m_resetQuestion.AskMessage(MakeAnswer([](int result, int, int) {
                               if (result == 1) CallMountScript("NQP_UseItem_QichengSkillResetConfirm");
                             }),
                             "是否确定重修包裹栏第一格的骑灵，重修后坐骑技能将变回初始状态。 ", 1, 2, 0);
}
