#include "equipcraft/EquipCraveWnd.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "equipcraft/CraftLabels.h"
#include "equipcraft/CraftShared.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "refine/RefineWnd.h"

namespace {

using CraveDef = SCraveDef;

constexpr int kEffectDelayMs = 45, kEffectPack = 740, kEffectLastFrame = 50, kEffectMode = 2;
constexpr int kCreateMove = -200;
constexpr int kTipOffset = 50;
constexpr int kLuckTipOne = 5201, kLuckTipOther = 5202;
constexpr size_t kCaptionMax = 127;
constexpr size_t kTipMax = 4095, kTipLinesMax = 511, kAttrTextMax = 63;
constexpr int kFirstSocket = 7, kLastSocket = 9;
constexpr uint32_t kSpaceKey = 0x20;

const char kTooFar[] = "您与NPC的距离太远了，不能进行该操作。";
const char kAutoLuckyLimit[] = "不能使用幸运石自动铭刻超过%d级！";
const char kBagSlots[] = "无法铭刻，请保证物品栏位内至少有%d个空位";
const char kAutoNotice[] = "您选择了自动铭刻，铭刻过程中请不要关闭背包！";
const char kTipLines[] = "[:254,000,254,c]%s\r\n[:254,000,254,c]铭刻等级：%d\r\n[:254,000,254,c]铭刻者：%s\r\n";

// A copy: the host's next lookup overwrites the record it answered.
bool CopyCraveDef(const void* def, CraveDef* out) {
  if (!def) return false;
  memcpy(out, def, sizeof *out);
  return true;
}

CEquipCraveWnd::SSetup EquipSetup() {
  return {WND_EQUIP_CRAVE, 56, true, {{573, 385}, {258, 499}}, 2, 5, 5,
          "花费%d文钱保护装备", "你确定要进行装备铭刻吗?", "CEquipCraveWnd"};
}
CEquipCraveWnd::SSetup PetSetup() {
  return {WND_PET_EQUIP_CRAVE, 68, false, {{318, 257}, {0, 0}}, 1, 6, 10,
          "花费%d文钱保护魂器", "你确定要进行魂器铭刻吗?", "CPetEquipCraveWnd"};
}

}  // namespace

CEquipCraveWnd::CEquipCraveWnd() : CEquipCraveWnd(EquipSetup()) {}
CPetEquipCraveWnd::CPetEquipCraveWnd() : CEquipCraveWnd(PetSetup()) {}

CEquipCraveWnd::CEquipCraveWnd(const SSetup& setup) : m_setup(setup), m_confirm(setup.wndId) {
  m_cells.SetCellCount(kCells);
}

CEquipCraveWnd::~CEquipCraveWnd() {
  // Destroyed while shown: the container is left as a hide leaves it, then the bag.
  m_binding.LeaveBound();
  m_binding.ListenBag(false);
  // The effect stops as its window goes: its end must not reach this window then.
  if (m_pEffect) m_pEffect->m_pStopCallback.reset();
}

int CEquipCraveWnd::Create(COrlithHelper* builder, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) { return MakeItemCell(builder, this, child, id, &m_cells, ok); };
  if (!CreateWithChildren(builder, parent, res, wndId, own)) return 0;
  auto find = [this](int id) { return FindWindowByID(id); };
  m_pEffect = Require<WndCAnimateX>(CHILD_EFFECT);
  m_pProtect = Require<XCheckBox>(CHILD_PROTECT);
  if (m_setup.equipment) {
    m_pCrave = Require<XButton>(CHILD_CRAVE);
    m_pCancel = Require<XButton>(CHILD_CANCEL);
    m_pClose = Require<XButton>(CHILD_CLOSE);
    m_pLucky = Require<XCheckBox>(CHILD_LUCKY);
    m_pLuckLabel = Require<XWindow>(CHILD_LUCK_LABEL);
    m_pAuto = dynamic_cast<XCheckBox*>(find(CHILD_AUTO));
    m_pTarget = find(CHILD_TARGET);
    m_pStop = dynamic_cast<XButton*>(find(CHILD_STOP));
  } else {
    m_pCrave = dynamic_cast<XButton*>(find(CHILD_CRAVE));
    m_pCancel = dynamic_cast<XButton*>(find(CHILD_CANCEL));
    m_pClose = dynamic_cast<XButton*>(find(CHILD_CLOSE));
  }
  if (!RequiredFound()) return 0;
  for (int i = 0; i < kRows; ++i) {
    m_pOwned[i] = find(CHILD_OWNED0 + i);
    m_pSeparator[i] = find(CHILD_SEPARATOR0 + i);
    m_pRequired[i] = find(CHILD_REQUIRED0 + i);
  }
  for (int i = 0; i < 3; ++i) m_pMoney[i] = find(CHILD_MONEY0 + i);

  if (m_pClose) m_pClose->m_sigClick.connect(this, [this] { OnCloseClick(); });
  if (m_pCrave) m_pCrave->m_sigClick.connect(this, [this] { OnCraveClick(); });
  if (m_pCancel) m_pCancel->m_sigClick.connect(this, [this] { OnCancelClick(); });
  if (m_setup.equipment) {
    if (m_pStop) m_pStop->m_sigClick.connect(this, [this] { OnStopClick(); });
    m_pProtect->m_sigState.connect(this, [this](int) { OnProtectCheck(); });
    m_pLucky->m_sigState.connect(this, [this](int) { OnLuckyCheck(); });
  }

  for (int c = 1; c < kCells; ++c)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(c)) {
      cell->ClearBitmaps();
      cell->SetVisible(0);
    }
  for (int i = 0; i < kRows; ++i)
    SetShown({m_pOwned[i], m_pSeparator[i], m_pRequired[i]}, 0);
  SetShown({m_pMoney[0], m_pMoney[1], m_pMoney[2]}, 0);
  SetShown({find(CHILD_SHOWN)}, 1);
  m_pEffect->SetVisible(0);
  m_pEffect->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnEffectEnd(); });
  m_pEffect->SetDelay(kEffectDelayMs);
  if (m_setup.equipment) {
    m_pProtect->SetVisible(0);
    m_pLucky->SetVisible(0);
  }
  MoveWindow(kCreateMove, kCreateMove);
  EnableShowEvents();
  return 1;
}

int CEquipCraveWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_EQUIPCRAVE_0:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1 == 1);
      EnableControls(1);
      if (p1 != 1 && m_setup.equipment) HideLuck();
      break;
    case WE_EQUIPCRAVE_100:
      m_nChosen = p1;
      SendCrave(p1);
      break;
    case WE_EQUIPCRAVE_104:
      if (m_setup.equipment) OnAutoStarted();
      break;
    case WE_EQUIPCRAVE_105:
      if (m_setup.equipment) OnResult();
      break;
    case WE_EQUIPCRAVE_106:
      PlayEffect();
      break;
    case WE_EQUIPCRAVE_107:
      EnableControls(1);
      break;
    default:  // 98 too: nothing
      break;
  }
  return 0;
}

void CEquipCraveWnd::OnUpdate(IUpdateEvent* e) {
  if (!CWorkSkillBinding::IsBagUpdate(e)) return;
  const int cells[] = {0};
  OnCellsChanged(cells, 1);
}

int CEquipCraveWnd::BoxState(XCheckBox* box) const { return box ? box->GetState() : 0; }

void CEquipCraveWnd::ShowMsg(const std::string& text) { ShowSystemMsg(text.c_str(), int(text.size()) + 1); }

void CEquipCraveWnd::OnShowWnd(bool shown) {
  if (!ClientHelper()) return;
  IWorkSkill* skill = CraftWorkSkill(GetWorkSkillId());
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (container && m_setup.equipment) m_registrations.KillTimer(this, kAutoTimer);
  if (!shown) {
    // Also without a container now: the one bound before is left.
    m_binding.Leave(container, m_setup.wndId);
    if (container) m_cells.ForgetDragSource();
  } else if (container) {
    m_binding.Attach(container, m_setup.wndId, m_setup.tag);
    if (m_setup.equipment) {
      m_pProtect->SetVisible(g_pGameHost->IsFeatureEnabled() == 1 ? 0 : 1);
      SetShown({m_pStop}, 0);
      if (m_pTarget) m_pTarget->SetWindowTextA("");
      SetShown({m_pCrave}, 1);
    }
  }
  m_binding.ListenBag(shown);
  ClearView();
}

bool CEquipCraveWnd::ReadCell0(IViewBoxItem** item, IGameObject** obj, const SEquipDef** equip, int cell) {
  *item = m_cells.GetCellItem(cell);
  IDataCenter* center = DataCenter();
  if (!*item || !center) return false;
  u32 type = (*item)->GetTypeId();
  *equip = center->GetEquipDef(int(type), 0);
  if (!*equip || u32((*equip)->id) != type) return false;
  *obj = CellObject(*item);
  return *obj != nullptr;
}

void CEquipCraveWnd::OnCellsChanged(const int* cells, int count) {
  IClientHelper* helper = ClientHelper();
  if (!helper) return;
  if (m_setup.equipment && m_bProtectFlag && m_bLuckyFlag) m_bProtectFlag = m_bLuckyFlag = false;
  for (int k = 0; cells && k < count; ++k) {
    m_cells.RefreshCells(cells[k]);
    // The k-th entry reads cell k, not the cell it names.
    ShowCell(helper, k);
  }
}

void CEquipCraveWnd::ShowCell(IClientHelper* helper, int k) {
  IViewBoxItem* item = m_cells.GetCellItem(k);
  if (!item) return ClearView();
  IGameObject* obj = nullptr;
  const SEquipDef* equip = nullptr;
  if (!ReadCell0(&item, &obj, &equip, k)) return;
  const u32 subType = u32(equip->subType), key = u32(equip->blessingClass);
  int level = obj->GetEngraveLevel() & 0xFF;
  ShowCraveDef(helper->GetEngraveDef(int(item->GetTypeId()), level), level > 0);
  if (!m_setup.equipment) return;
  if (!obj->HasAttrData() || level >= kLuckyLevelLimit) return HideLuck();
  IDataCenter* center = DataCenter();
  const auto* luck = static_cast<const SCraveLuckDef*>(center->GetEngraveLuckDef(int(subType), int(key), level));
  if (!luck) return HideLuck();
  const u32 stone = luck->stoneId, cap = luck->cap;
  m_pLucky->SetWindowTextA(StrFormatCut(kCaptionMax, "使用%s*1", GetItemName(int(stone))).c_str());
  m_pLucky->SetVisible(1);
  if (!m_bLuckyFlag) return;
  m_pLucky->SetState(1);
  SetLuckLabel(obj, cap);
}

void CEquipCraveWnd::SetLuckLabel(IGameObject* obj, u32 cap) {
  const int have = obj->GetLuck() & 0xFFFF;
  m_pLuckLabel->SetWindowTextA(u32(have) < cap ? StrFormat("幸运值:%d/%d", have, int(cap)).c_str()
                                               : StrFormat("铭刻100%%成功").c_str());
  m_pLuckLabel->SetVisible(1);
}

void CEquipCraveWnd::ShowCraveDef(const void* record, bool engraved) {
  CraveDef def;
  if (!CopyCraveDef(record, &def)) return ClearView();
  if (m_setup.equipment) ResetTargetLevel();
  const u32 count = def.materialCount;
  for (int i = 0; i < kRows && u32(i) < count; ++i) {
    CViewBoxButtonBase* cell = m_cells.GetCell(i + 1);
    if (!cell) continue;
    const u32 id = def.materials[i].itemTypeId, need = def.materials[i].count;
    if (!id || !need) {
      SetShown({m_pOwned[i], m_pSeparator[i], m_pRequired[i]}, 0);
      cell->ClearBitmaps();
      continue;
    }
    cell->SetAllBitmaps(m_icons.MakeItemIcon(cell, u32(id)));
    cell->SetVisible(1);
    int owned = std::min(GetItemCount(int(id)), kOwnedShownMax);
    if (m_pOwned[i]) {
      m_pOwned[i]->SetWindowTextA(StrFormat("%d", owned).c_str());
      m_pOwned[i]->SetForeColor(u32(owned) < need ? WPixel(255, 0, 0) : WPixel(0, 255, 0));
      m_pOwned[i]->SetVisible(1);
    }
    if (m_pRequired[i]) {
      m_pRequired[i]->SetWindowTextA(StrFormat("%d", int(need)).c_str());
      m_pRequired[i]->SetVisible(1);
    }
    SetShown({m_pSeparator[i]}, 1);
    if (m_pMoney[0] && m_pMoney[1] && m_pMoney[2]) {
      SetMoneyTexts(m_pMoney, def.price);
      for (XWindow* w : m_pMoney) w->SetVisible(1);
    }
    if (!m_setup.equipment || g_pGameHost->IsFeatureEnabled() == 0) ShowProtection(def);
  }
  if (engraved)
    if (CViewBoxButtonBase* preview = m_cells.GetCell(4)) {
      preview->SetAllBitmaps(m_icons.MakeItemIcon(preview, u32(def.previewType)));
      preview->SetVisible(1);
    }
}

// A money price is offered even when the record also names a protection item.
void CEquipCraveWnd::ShowProtection(const SCraveDef& def) {
  const u32 price = def.protectPrice, item = def.protectItem;
  if (!price && !item) {
    m_pProtect->SetState(0);
    m_pProtect->SetVisible(0);
    return;
  }
  std::string caption = price ? StrFormatCut(kCaptionMax, m_setup.protectFormat, int(price))
                              : StrFormatCut(kCaptionMax, "使用%s*%d", GetItemName(int(item)),
                                             int(def.protectCount));
  m_pProtect->SetWindowTextA(caption.c_str());
  m_pProtect->SetVisible(1);
  if (m_bProtectFlag) {
    m_pProtect->SetState(1);
    m_bLuckyFlag = false;
  }
}

void CEquipCraveWnd::HideLuck() {
  if (m_pLuckLabel) {
    m_pLuckLabel->SetWindowTextA("");
    m_pLuckLabel->SetVisible(0);
  }
  if (m_pLucky) {
    m_pLucky->SetWindowTextA("");
    m_pLucky->SetState(0);
    m_pLucky->SetVisible(0);
  }
}

void CEquipCraveWnd::ClearView() {
  for (int i = 0; i < kRows; ++i)
    SetShown({m_pOwned[i], m_pSeparator[i], m_pRequired[i]}, 0);
  for (int c = 0; c < kCells; ++c)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(c)) {
      cell->ClearBitmaps();
      if (c > 0) cell->SetVisible(0);
    }
  ZeroMoney(m_pMoney, 1);
  m_pProtect->SetState(0);
  m_pProtect->SetVisible(0);
  if (m_setup.equipment) HideLuck();
}

void CEquipCraveWnd::EnableControls(int on) {
  if (CViewBoxButtonBase* cell = m_cells.GetCell(0)) cell->SetEnabled(on);
  for (XButton* b : {m_pClose, m_pCrave, m_pCancel})
    if (b) b->SetEnabled(on);
}

void CEquipCraveWnd::OnCloseClick() {
  ClearView();
  HideSelf();
}

void CEquipCraveWnd::OnCancelClick() { OnCloseClick(); }

BOOL CEquipCraveWnd::OnKeyUp(uint32_t key, uint32_t) {
  if (!GameData()) return -1;
  if (key != kSpaceKey) return -1;
  IVaskel* vaskel = Manager();
  if (vaskel && vaskel->IsWndVisible(m_setup.wndId)) OnCraveClick();
  return 0;
}

bool CEquipCraveWnd::IsNearNpc(int distance) {
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  if (!pos) return false;
  static const CDistanceTable s_distances;
  for (int i = 0; i < m_setup.npcCount; ++i)
    if (s_distances.GetDistance(pos->x, pos->y, m_setup.npcs[i].x, m_setup.npcs[i].y) <= distance) return true;
  return false;
}

void CEquipCraveWnd::OnCraveClick() {
  if (!GameData()) return;
  if (m_setup.equipment && BoxState(m_pAuto) && BoxState(m_pLucky)) {
    int target = m_pTarget ? atoi(m_pTarget->GetText()) : 0;
    if (target > kLuckyLevelLimit) return ShowMsg(StrFormat(kAutoLuckyLimit, kLuckyLevelLimit));
  }
  if (!IsNearNpc(m_setup.clickDistance)) return ShowMsg(kTooFar);
  IClientHelper* helper = ClientHelper();
  IGameObject* obj = helper ? CellObject(m_cells.GetCellItem(0)) : nullptr;
  if (!obj) return;
  m_nChosen = -1;
  if ((obj->GetEngraveLevel() & 0xFF) == 0) {
    CraveDef def;
    if (!CopyCraveDef(helper->GetEngraveDef(int(obj->GetTypeId()), 0), &def)) return;
    const u32 choice0 = def.choices[0], choice1 = def.choices[1];
    if (choice0 && choice1) {
      if (IVaskel* vaskel = Manager()) {
        vaskel->ShowWnd(WND_CRAVE_ATTR_SELECT, SHOW_MODE_SHOW);
        vaskel->SendEvent(WND_CRAVE_ATTR_SELECT, WE_EQUIPCRAVE_100, int(choice0), int(choice1));
      }
      EnableControls(0);
      return;
    }
    m_nChosen = 0;
  }
  if (obj->HasAttrData()) {
    int stones = 0;
    for (int e = kFirstSocket; e <= kLastSocket; ++e)
      if (HoldsHolyStone(obj->GetExtraAttr(e))) ++stones;
    if (CountFreeBagSlots() < stones) return ShowMsg(StrFormat(kBagSlots, stones));
  }
  EnableControls(0);
  m_confirm.Ask(m_setup.confirmText, kConfirmTag, [this] { SendCrave(m_nChosen); }, [this] { EnableControls(1); });
}

void CEquipCraveWnd::SendCrave(int choice) {
  IWorkSkill* skill = CraftWorkSkill(GetWorkSkillId());
  if (!skill) return;
  if (!IsNearNpc(m_setup.sendDistance)) {
    EnableControls(1);
    return ShowMsg(kTooFar);
  }
  m_bProtectFlag = BoxState(m_pProtect) != 0;
  if (m_setup.equipment) m_bLuckyFlag = BoxState(m_pLucky) != 0;
  skill->Control(kControlCode, choice, BoxState(m_pProtect));
}

void CEquipCraveWnd::PlayEffect() {
  if (m_setup.equipment && BoxState(m_pAuto)) ShowMsg(kAutoNotice);
  EnableControls(0);
  m_pEffect->Open(StrFormat("res\\magic\\%d.mfp", kEffectPack).c_str());
  const SAniSegment segment{0, kEffectLastFrame, kEffectMode};
  m_pEffect->SetSegments(&segment, 1);
  m_pEffect->SelectSegment(0);
  m_pEffect->Play();
  m_pEffect->SetVisible(1);
}

void CEquipCraveWnd::OnEffectEnd() {
  m_pEffect->SetVisible(0);
  if (IWorkSkill* skill = CraftWorkSkill(GetWorkSkillId())) {
    if (m_setup.equipment) {
      SCraveReq req{m_nChosen, BoxState(m_pProtect), BoxState(m_pLucky)};
      skill->Request(&req, sizeof req);
    } else {
      SPetCraveReq req{m_nChosen, BoxState(m_pProtect)};
      skill->Request(&req, sizeof req);
    }
  }
  EnableControls(1);
}

// ---- automatic engraving ---------------------------------------------------------------

void CEquipCraveWnd::SwitchToEngrave() {
  SetShown({m_pCrave}, 1);
  SetShown({m_pStop}, 0);
}

void CEquipCraveWnd::OnStopClick() {
  SwitchToEngrave();
  m_registrations.KillTimer(this, kAutoTimer);
}

void CEquipCraveWnd::OnAutoStarted() {
  if (BoxState(m_pAuto) != 1) return;
  SetShown({m_pCrave}, 0);
  SetShown({m_pStop}, 1);
}

void CEquipCraveWnd::OnResult() {
  if (m_pCrave->IsVisible()) return;
  if (!BoxState(m_pAuto) || !m_cells.RepeatLastDrop()) return SwitchToEngrave();
  m_registrations.SetTimer(this, kAutoTimer, kAutoDelayMs, "CEquipCraveWnd::OnResult()");
}

void CEquipCraveWnd::OnTimer(int timerId) {
  if (timerId != kAutoTimer) return;
  m_registrations.KillTimer(this, kAutoTimer);
  if (m_pCrave->IsVisible()) return;
  if (!BoxState(m_pAuto)) return SwitchToEngrave();
  AutoStep();
}

void CEquipCraveWnd::AutoStep() {
  IViewBoxItem* item = nullptr;
  IGameObject* obj = nullptr;
  const SEquipDef* equip = nullptr;
  if (!ReadCell0(&item, &obj, &equip)) return;
  const int level = obj->GetEngraveLevel() & 0xFF;
  if (!m_pCrave->IsVisible() && m_pStop && m_pStop->IsVisible()) {
    int target = m_pTarget ? Clamp(atoi(m_pTarget->GetText()), 0, kTopLevel) : 0;
    if (m_pTarget) m_pTarget->SetWindowTextA(StrFormat("%d", target).c_str());
    IWorkSkill* skill = CraftWorkSkill(GetWorkSkillId());
    if (level >= target) return SwitchToEngrave();
    if (!skill) return;
    SCraveReq req{-1, BoxState(m_pProtect), BoxState(m_pLucky)};
    if (!skill->CanRequest(&req, sizeof req)) return SwitchToEngrave();
    skill->Request(&req, sizeof req);
    return;
  }
  if (m_pCrave->IsVisible() && level < kTopLevel && m_pTarget)
    m_pTarget->SetWindowTextA(StrFormat("%d", level + 1).c_str());
}

void CEquipCraveWnd::ResetTargetLevel() {
  IViewBoxItem* item = nullptr;
  IGameObject* obj = nullptr;
  const SEquipDef* equip = nullptr;
  if (!m_pTarget || !ReadCell0(&item, &obj, &equip)) return;
  const int level = obj->GetEngraveLevel() & 0xFF;
  if (m_pCrave->IsVisible() && level < kTopLevel) m_pTarget->SetWindowTextA(StrFormat("%d", level + 1).c_str());
}

// ---- protection and lucky stones exclude each other -------------------------------------------

void CEquipCraveWnd::OnProtectCheck() {
  if (!m_pProtect->GetState()) return;
  m_pLucky->SetState(0);
  m_pLuckLabel->SetVisible(0);
}

void CEquipCraveWnd::OnLuckyCheck() {
  if (!m_pLucky->GetState()) {
    m_pLuckLabel->SetVisible(0);
    return;
  }
  m_pProtect->SetState(0);
  IViewBoxItem* item = nullptr;
  IGameObject* obj = nullptr;
  const SEquipDef* equip = nullptr;
  if (!ReadCell0(&item, &obj, &equip) || !obj->HasAttrData()) return;
  const int level = obj->GetEngraveLevel() & 0xFF;
  if (level >= kLuckyLevelLimit) return;
  ShowLuck(obj, equip, level);
}

void CEquipCraveWnd::ShowLuck(IGameObject* obj, const SEquipDef* equip, int level) {
  const u32 subType = u32(equip->subType), key = u32(equip->blessingClass);
  const auto* luck = static_cast<const SCraveLuckDef*>(DataCenter()->GetEngraveLuckDef(int(subType), int(key), level));
  if (!luck) return;
  const u32 cap = luck->cap, kind = luck->kind;
  SetLuckLabel(obj, cap);
  m_pLuckLabel->SetToolTipIndex(kind == 1 ? kLuckTipOne : kLuckTipOther);
}

// ---- tooltips --------------------------------------------------------------------------

BOOL CEquipCraveWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  IViewBoxItem* item = m_cells.GetCellItem(0);
  IGameObject* obj = CellObject(item);
  IClientHelper* helper = ClientHelper();
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  CraveDef def;
  const int level = obj ? obj->GetEngraveLevel() & 0xFF : 0;
  const u32 type = item ? item->GetTypeId() : 0;
  if (obj && helper && tip && CopyCraveDef(helper->GetEngraveDef(int(type), level), &def)) {
    std::string text;
    int cell = -1;
    for (int c = 1; c < kCells && cell < 0; ++c) {
      CViewBoxButtonBase* box = m_cells.GetCell(c);
      RECT r;
      if (!box) continue;
      box->GetWindowRect(&r);
      if (PtInRect(&r, pt)) cell = c;
    }
    if (cell >= 1 && cell <= kRows) {
      text = GetItemName(int(def.materials[cell - 1].itemTypeId));
    } else if (cell == 4 && level > 0 && g_pGameHost->GetSkillText()) {
      CraveDef prev;
      const u32 attr = obj->GetEngraveAttr();
      int k = -1;
      if (attr && CopyCraveDef(helper->GetEngraveDef(int(type), level - 1), &prev)) {
        if (def.choices[0] && attr == prev.choices[0]) k = 0;
        if (def.choices[1] && attr == prev.choices[1]) k = 1;
      }
      if (k >= 0) {
        const char* attrText = AttrText(def.choices[k]);
        std::string name = GbkPrefix(attrText ? attrText : "", kAttrTextMax);
        const char* engraver = obj->GetEngraverName();
        if (!engraver || !*engraver) engraver = GameData() ? GameData()->GetPlayerName() : "";
        StrAppendCut(text, kTipMax, "%s", m_cells.GetCellTipText(0));
        StrAppendCut(text, kTipMax, "%s",
                     StrFormatCut(kTipLinesMax, kTipLines, name.c_str(), level + 1, engraver ? engraver : "").c_str());
        StrAppendCut(text, kTipMax, "%s", "\r\n[:035,255,000,c]");
        const char* defText = CItemTipViewBoxMgr::GetItemDefText(type);
        StrAppendCut(text, kTipMax, "%s", defText ? defText : "");
      }
    }
    if (!text.empty()) {
      tip->SetText(text.c_str());
      tip->Show(pt.x + kTipOffset, pt.y);
    }
  }
  return XGeneralMainWnd::OnMouseMove(flags, keys, pt);
}
