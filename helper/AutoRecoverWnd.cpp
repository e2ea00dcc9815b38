/*
 * Runs the settings window for automatic recovery, between its controls, the stored settings and
 * the parts that do the recovering. Loading reads the stored values into one settings record,
 * hands that to the recovery manager and then shows it in the controls. OK goes the other way: it
 * reads the controls, refuses an incomplete entry, clamps the percentages, stores them and applies
 * them. The pet item and its threshold take a parallel path to the pet helper. Chosen items live
 * in members that the lists write through, so Create must bind and fill the lists before anything
 * is loaded.
 */
#include "helper/AutoRecoverWnd.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/PopupLists.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "helper/AutoRecoverMgr.h"
#include "helper/GameHelperConfig.h"
#include "hud/UserSetting.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XListBox.h"

namespace {

// The same bits as -1, which the defaults store as an item, so the "use nothing" row of the pet
// list matches a stored -1.
constexpr u32 kNone = 0xFFFFFFFFu;
constexpr int kKeyStrongOn = CGameHelperConfig::kKeyStrongRecover, kKeyStrongPercent = CGameHelperConfig::kKeyStrongRecoverHp;
const u32 kPetItems[] = {60302, 60305, 61158};

// For display only: a value outside 1..99 shows as the fallback, so 0 with fallback 40 shows 40,
// while the stored value stays as it is.
int ShownPercent(int v, int fallback) { return v >= 1 && v <= 99 ? v : fallback; }

// A number as typed: its leading decimal number with an optional sign, 0 for none.
int TypedNumber(XWindow* edit) { return ClampToInt(strtoll(edit->GetText(), nullptr, 10)); }

void SetNumber(XWindow* w, int v) { w->SetWindowTextA(StrFormat("%d", v).c_str()); }

}  // namespace

// Returns 0 when the resource, the window or a required child is missing. The children are looked
// up first and checked together, so no pointer is used before RequiredFound has answered.
int CAutoRecoverWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_hp = {Require<XListBox>(CHILD_HP_LIST), Require<XWindow>(CHILD_HP_TEXT), &m_hpItem};
  m_mp = {Require<XListBox>(CHILD_MP_LIST), Require<XWindow>(CHILD_MP_TEXT), &m_mpItem};
  m_recover = {Require<XListBox>(CHILD_RECOVER_LIST), Require<XWindow>(CHILD_RECOVER_TEXT), &m_recoverItem};
  m_pet = {Require<XListBox>(CHILD_PET_LIST), Require<XWindow>(CHILD_PET_TEXT), &m_petItem};
  m_pHpButton = Require<CButtonEx>(CHILD_HP_BUTTON);
  m_pMpButton = Require<CButtonEx>(CHILD_MP_BUTTON);
  m_pRecoverButton = Require<CButtonEx>(CHILD_RECOVER_BUTTON);
  auto* petButton = Require<XButton>(CHILD_PET_BUTTON);
  auto* ok = Require<XButton>(CHILD_OK);
  auto* right = Require<XButton>(CHILD_RIGHT);
  m_pHpPercent = Require<XWindow>(CHILD_HP_PERCENT);
  m_pMpPercent = Require<XWindow>(CHILD_MP_PERCENT);
  m_pRecoverPercent = Require<XWindow>(CHILD_RECOVER_PERCENT);
  m_pPoints = Require<XWindow>(CHILD_POINTS);
  m_pStrongPercent = Require<XWindow>(CHILD_STRONG_PERCENT);
  m_pPetPercent = Require<XWindow>(CHILD_PET_PERCENT);
  m_pByPercent = Require<XCheckBox>(CHILD_BY_PERCENT);
  m_pByPoints = Require<XCheckBox>(CHILD_BY_POINTS);
  m_pStrong = Require<XCheckBox>(CHILD_STRONG);
  if (!RequiredFound()) return 0;

  // Rows go in by the data center's option order, because ShowSettings uses the index from
  // FindOption directly as a list row.
  FillItemList(m_hp.list, 1);
  FillItemList(m_mp.list, 2);
  FillItemList(m_recover.list, 3);
  m_pet.list->Clear();
  m_pet.list->AddItem("不使用任何东西", kNone);
  for (u32 item : kPetItems) m_pet.list->AddItem(GetItemName(int(item)), item);
  // The handlers capture pointers to member records, not to the loop's temporary list, so they
  // stay valid as long as the window does.
  for (SChoice* c : {&m_hp, &m_mp, &m_recover, &m_pet}) {
    c->list->SetVisible(FALSE);
    c->list->m_sigSelChanged.connect(this, [this, c](int index) { Choose(*c, index); });
  }
  m_pHpButton->m_sigClick.connect(this, [this] { TogglePopupList(m_pHpButton, m_hp.list); });
  m_pMpButton->m_sigClick.connect(this, [this] { TogglePopupList(m_pMpButton, m_mp.list); });
  m_pRecoverButton->m_sigClick.connect(this, [this] { TogglePopupList(m_pRecoverButton, m_recover.list); });
  petButton->m_sigClick.connect(this, [this] { m_pet.list->SetVisible(TRUE); });
  ok->m_sigClick.connect(this, [this] { OnOk(); });
  right->m_sigClick.connect(this, [this] { OnRightButton(); });
  // The two boxes exclude each other. Only switching on clears the partner, so clearing one does
  // not set off the other, and both may be off, which OnOk reads as mode 0.
  m_pByPercent->m_sigState.connect(this, [this](int on) {
    if (on) m_pByPoints->SetState(0);
  });
  m_pByPoints->m_sigState.connect(this, [this](int on) {
    if (on) m_pByPercent->SetState(0);
  });
  for (CButtonEx* b : {m_pHpButton, m_pMpButton})
    b->m_pMouseEnter = MakeHandler([this, b](XWindow*, u32, u32, void*) { OnButtonEnter(b); });

  // Starting states that remain if ShowSettings finds no data center and returns early.
  m_pByPercent->SetState(1);
  m_pByPoints->SetState(0);
  m_pStrong->SetState(0);
  LoadSettings();
  return 1;
}

int CAutoRecoverWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_AUTORECOVER_LOAD) {
    LoadSettings();
    LoadPetSettings();
  } else if (eventId == WE_AUTORECOVER_RETURN) {
    CAutoRecoverMgr::GetInstance().ReturnNow();
  }
  // Tested for whichever event arrives, and after the load, so it overrides the mode just shown.
  // Only the boxes change; the manager keeps its mode until OK is pressed.
  if (p1 == 9) {
    m_pByPercent->SetState(0);
    m_pByPoints->SetState(1);
  }
  return 1;
}

BOOL CAutoRecoverWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  BOOL handled = CEventGeneralWnd::OnMouseDown(button, keys, x, y);
  HideListsClickedOutside({m_mp.list, m_hp.list, m_pet.list, m_recover.list}, x, y);
  return handled;
}

void CAutoRecoverWnd::FillItemList(XListBox* list, int kind) {
  IDataCenter* center = DataCenter();
  if (!center) return;
  for (int i = 0; i < center->GetOptionCount(kind); ++i) {
    const SOptionDef* row = center->GetOption(kind, i);
    if (!row) continue;
    char name[sizeof row->name + 1] = {};
    memcpy(name, row->name, sizeof row->name);  // the host's name need not end in the field
    list->AddItem(name, row->value);
  }
}

void CAutoRecoverWnd::Choose(const SChoice& c, int index) { ChooseListRow(c.list, index, c.text, c.item); }

// Records in m_nTag1, at the moment the mouse enters, whether the window whose id is in m_nTag2 is
// visible; without a manager it records 0.
void CAutoRecoverWnd::OnButtonEnter(CButtonEx* button) {
  IVaskel* vaskel = Manager();
  button->m_nTag1 = vaskel && vaskel->IsWndVisible(button->m_nTag2) ? 1 : 0;
}

void CAutoRecoverWnd::OnRightButton() {
  if (IGameData* data = GameData()) {
    auto* vip = static_cast<IVipService*>(GetDataObject(data, DATA_VIP));
    // Only the low byte of the level counts, so 0 and 256 both lead to the message and no window
    // is opened.
    if (vip && (vip->GetTokenLevel() & 0xFF) == 0) {
      char text[64] = "您没有激活三皇令";
      ShowSystemMsg(text, int(sizeof text));
      return;
    }
  }
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_SANHUANG_RIGHT);
    vaskel->ShowWnd(WND_SANHUANG_RIGHT, SHOW_MODE_SHOW);
    vaskel->SendEvent(WND_SANHUANG_RIGHT, 1, 0, 0);
  }
}

// All controls are read before anything is written. For the mode, the percentage box is asked
// first, then the points box; with neither set it is 0.
void CAutoRecoverWnd::OnOk() {
  SSettings s{m_hpItem,
              m_mpItem,
              TypedNumber(m_pHpPercent),
              TypedNumber(m_pMpPercent),
              m_recoverItem,
              TypedNumber(m_pRecoverPercent),
              m_pStrong->GetState(),
              TypedNumber(m_pStrongPercent),
              TypedNumber(m_pPoints),
              m_pByPercent->GetState() ? 1 : m_pByPoints->GetState() ? 2 : 0};
  // Text is tested rather than the number, since an empty field and a typed 0 both read as 0.
  // Returning here leaves the window open with nothing stored or applied, the pet settings
  // included.
  if (s.mode == 2 && !*m_pPoints->GetText()) {
    char text[64] = "请填入您想使用高级药品的生命值数值。";
    ShowSystemMsg(text, int(sizeof text));
    return;
  }
  if (s.point < 0) s.point = 0;

  // An empty field reads as 0 and becomes 1; 150 becomes 99. The field is rewritten so that it
  // shows the value actually stored.
  const int petPercent = CAutoRecoverMgr::ClampPercent(TypedNumber(m_pPetPercent));
  SetNumber(m_pPetPercent, petPercent);
  const int pet[2] = {int(m_petItem), petPercent};
  CUserSetting* store = CUserSetting::GetInstance();
  store->SetArray("PetAutoRevive", pet, 2);
  ApplyPet(m_petItem, petPercent);
  HideSelf();

  // Clamped before the fields, the store and the manager receive them, so all three hold the same
  // numbers.
  s.hpPercent = CAutoRecoverMgr::ClampPercent(s.hpPercent);
  s.mpPercent = CAutoRecoverMgr::ClampPercent(s.mpPercent);
  s.recoverPercent = CAutoRecoverMgr::ClampPercent(s.recoverPercent);
  s.strongPercent = CAutoRecoverMgr::ClampPercent(s.strongPercent);
  SetNumber(m_pHpPercent, s.hpPercent);
  SetNumber(m_pMpPercent, s.mpPercent);
  SetNumber(m_pRecoverPercent, s.recoverPercent);
  SetNumber(m_pStrongPercent, s.strongPercent);

  // The order of these six values is the stored format; LoadSettings picks them out by the same
  // positions.
  const int revive[6] = {int(s.hpItem), int(s.mpItem), s.hpPercent, s.mpPercent, int(s.recoverItem), s.recoverPercent};
  store->SetArray("AutoRevive", revive, 6);
  store->SetActorInt("HPMPPoint", s.point, nullptr);
  store->SetActorInt("HPMPType", s.mode, nullptr);
  CGameHelperConfig* config = CGameHelperConfig::GetInstance();
  // These two keys live in the helper's store, not with the user settings, and are also marked for
  // the server's copy. They belong to the keys that stay readable while the helper is switched
  // off.
  config->SetValue(kKeyStrongOn, s.strongOn, true);
  config->SetValue(kKeyStrongPercent, s.strongPercent, true);
  ApplySettings(s);
  HideSelf();
}

void CAutoRecoverWnd::LoadSettings() {
  CUserSetting* store = CUserSetting::GetInstance();
  int revive[6] = {};
  // A short array is replaced as a whole, so stored and default values never mix; the -1 entries
  // become the "no item" value when cast to u32.
  if (store->GetArray("AutoRevive", revive, 6) < 6) {
    const int defaults[6] = {-1, -1, 40, 40, -1, 10};
    memcpy(revive, defaults, sizeof revive);
    LogPrintf(HostLogger(), "找不到人物自动回复设定数据, 请检查GameSetting.res");
  }
  CGameHelperConfig* config = CGameHelperConfig::GetInstance();
  // The strong recovery's two values read 0 until the server's data has arrived, so a load before
  // that leaves it off.
  SSettings s{u32(revive[0]),
              u32(revive[1]),
              revive[2],
              revive[3],
              u32(revive[4]),
              revive[5],
              config->GetValue(kKeyStrongOn),
              config->GetValue(kKeyStrongPercent),
              store->GetActorInt("HPMPPoint", 10000, nullptr),
              store->GetActorInt("HPMPType", 1, nullptr)};
  if (s.point < 0) s.point = 0;
  // The manager ignores a mode outside 0..2 and would keep its previous one; falling back to 1
  // here keeps the manager and the boxes in agreement.
  if (s.mode < 0 || s.mode > 2) s.mode = 1;
  ApplySettings(s);
  ShowSettings(s);
}

// Update comes last because it acts at once, and must see the complete new set rather than a mix
// of old and new values.
void CAutoRecoverWnd::ApplySettings(const SSettings& s) {
  CAutoRecoverMgr& mgr = CAutoRecoverMgr::GetInstance();
  mgr.SetHpPotionItem(s.hpItem);
  mgr.SetMpPotionItem(s.mpItem);
  mgr.SetHpPotionPercent(s.hpPercent);
  mgr.SetMpPotionPercent(s.mpPercent);
  mgr.SetRecoverItem(s.recoverItem);
  mgr.SetRecoverPercent(s.recoverPercent);
  mgr.SetStrongOn(s.strongOn);
  mgr.SetStrongPercent(s.strongPercent);
  mgr.SetRecoverPoint(s.point);
  mgr.SetRecoverMode(s.mode);
  mgr.Update();
}

void CAutoRecoverWnd::ShowSettings(const SSettings& s) {
  IDataCenter* center = DataCenter();
  if (!center) return;
  const std::pair<const SChoice*, u32> items[] = {{&m_hp, s.hpItem}, {&m_mp, s.mpItem}, {&m_recover, s.recoverItem}};
  for (int kind = 1; kind <= 3; ++kind) {
    const auto& [choice, item] = items[kind - 1];
    // An item that is not among the options leaves the row, the text and the chosen item as they
    // were.
    const int index = center->FindOption(kind, item);
    if (index == -1) continue;
    choice->list->SetCurSel(index);
    // Called directly, so the text and the item member are set without relying on SetCurSel to
    // raise the selection signal.
    Choose(*choice, index);
  }
  SetNumber(m_pHpPercent, ShownPercent(s.hpPercent, 40));
  SetNumber(m_pMpPercent, ShownPercent(s.mpPercent, 40));
  SetNumber(m_pRecoverPercent, ShownPercent(s.recoverPercent, 10));
  SetNumber(m_pPoints, s.point);
  SetNumber(m_pStrongPercent, ShownPercent(s.strongPercent, 1));
  // Mode 0 clears both boxes.
  m_pByPercent->SetState(s.mode == 1);
  m_pByPoints->SetState(s.mode == 2);
  m_pStrong->SetState(s.strongOn == 1);
}

// Runs on the load event only, not from Create, so the pet controls are first filled when that
// event arrives.
void CAutoRecoverWnd::LoadPetSettings() {
  int pet[2] = {};
  if (CUserSetting::GetInstance()->GetArray("PetAutoRevive", pet, 2) < 2) {
    pet[0] = -1;
    pet[1] = 40;
    LogPrintf(HostLogger(), "找不到人物自动回复设定数据, 请检查GameSetting.res");
  }
  // Applied before the list is searched, so a stored item without a row of its own still reaches
  // the pet helper.
  ApplyPet(u32(pet[0]), pet[1]);
  for (int i = 0; i < m_pet.list->GetCount(); ++i) {
    if (m_pet.list->GetItemData(i) != u32(pet[0])) continue;
    m_pet.list->SetCurSel(i);
    Choose(m_pet, i);
    break;
  }
  SetNumber(m_pPetPercent, ShownPercent(pet[1], 40));
}

// Execute follows both setters, so it runs with the new item and the new threshold together.
void CAutoRecoverWnd::ApplyPet(u32 item, int percent) {
  CPetReviveHelper& pet = CPetReviveHelper::Get();
  pet.SetItemId(item);
  pet.SetHpPercent(percent);
  pet.Execute();
}
