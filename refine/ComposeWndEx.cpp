/*
 * Drives one side of a compose service, either the requester who fills the shared cells and offers
 * a price or the provider who performs it. OnShowService opens the shared container and sets the
 * controls by role; from then on OnNotify accepts or refuses a put and OnUpdate keeps the chance
 * text in step with cell 0. The stone choice lives in the two check boxes, is sent as an option
 * record when a box changes, and is read by GetOption when the provider composes. OnHideService
 * hands the container back and ends the service.
 */
#include "refine/ComposeWndEx.h"

#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kKindContainer = 7;
constexpr int kComposePriceEntry = 3;
constexpr int kOptionRecordKind = 23;
constexpr int kReplyKind = 25;
constexpr int kStoneTextMax = 125;
// A compose record: its group and the provider level it needs.
const char kChanceGood[] = "希望较大";

// The stone items: super reincarnation, reincarnation divine and reincarnation
// stones, each with its bound form.
constexpr u32 kSuperStone = 51153, kSuperStoneBound = 51154;
constexpr u32 kDivineStone = 50016, kDivineStoneBound = 50075;
constexpr u32 kStone = 50010, kStoneBound = 50026;
// Only this exact grade uses the divine stones; CheckStones takes the ordinary reincarnation
// stones for other grades.
constexpr int kDivineGrade = 7;

// The compose group and required level of an item type; false without a record.
bool ComposeDefOf(u32 itemType, u32* group, u32* level) {
  IClientHelper* helper = ClientHelper();
  const auto* def = helper ? static_cast<const SComposeDef*>(helper->GetComposeDef(int(itemType))) : nullptr;
  if (!def) return false;
  *group = def->group;
  if (level) *level = def->requiredLevel;
  return true;
}

void SayStones(const char* text) { ShowSystemMsgCut(GbkPrefix(text, kStoneTextMax).c_str(), kStoneTextMax + 1); }

}  // namespace

CComposeWndEx::CComposeWndEx() : CWorkSkillServiceWnd(SKILL_COMPOSE, kComposePriceEntry, "Componse::OnEvent") {
  // Four cells are drawn while OnShowService opens the container with five, so PutCheck walks the
  // container's own count and not this one.
  m_cells.SetCellCount(kShownCells);
}

int CComposeWndEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pNormal[0] = Require<XWindow>(CHILD_PANEL);
  for (int i = 0; i < 4; ++i) m_pNormal[1 + i] = Require<XWindow>(CHILD_NORMAL4 + i);
  m_pCompose = Require<XButton>(CHILD_COMPOSE);
  // The button is held twice: by name for enabling it, and as part of the normal panel so that
  // ShowReplyPanel switches it with the rest.
  m_pNormal[5] = m_pCompose;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pProvider = Require<XWindow>(CHILD_PROVIDER);
  m_pProficiency = Require<XWindow>(CHILD_PROFICIENCY);
  m_pChance = Require<XWindow>(CHILD_CHANCE);
  m_pOffer = Require<XButton>(CHILD_OFFER);
  m_pCancel = Require<XButton>(CHILD_CANCEL);
  m_pStones = Require<XCheckBox>(CHILD_STONES);
  m_pReply[0] = Require<XWindow>(CHILD_REPLY23);
  m_pReply[1] = Require<XWindow>(CHILD_REPLY24);
  auto* replyClose = Require<XButton>(CHILD_REPLY_CLOSE);
  auto* replyOne = Require<XButton>(CHILD_REPLY_ONE);
  m_pReply[2] = replyClose;
  m_pReply[3] = replyOne;
  m_pSuperStones = Require<XCheckBox>(CHILD_SUPER_STONES);
  auto* replyTwo = Require<XButton>(CHILD_REPLY_TWO);
  if (!RequirePriceEdits(CHILD_PRICE)) return 0;

  for (XButton* b : {m_pClose, m_pCancel, replyClose}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pCompose->m_sigClick.connect(this, [this] { OnCompose(); });
  m_pOffer->m_sigClick.connect(this, [this] { OnOfferPrice(); });
  replyOne->m_sigClick.connect(this, [this] { Reply(1); });
  // Answer 2 also closes the window, while answer 1 leaves it open. Without the services nothing
  // is sent and the window stays.
  replyTwo->m_sigClick.connect(this, [this] {
    if (!Services()) return;
    Reply(2);
    HideSelf();
  });
  m_pStones->m_sigState.connect(this, [this](int state) { OnStoneOption(state); });
  m_pSuperStones->m_sigState.connect(this, [this](int state) { OnSuperStoneOption(state); });
  SetServeControls(m_pCompose, [this] { OnCompose(); }, m_pOffer, m_pProficiency);
  EnableShowEvents();
  return 1;
}

int CComposeWndEx::OnEvent(int eventId, int p1, int p2) {
  // The base class sees the event first; what it consumes does not reach the switch.
  if (OnServiceEvent(eventId, p1, p2)) return 0;
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      RefreshListed(&m_cells, p1, p2);
      break;
    case EVENT_OPTION:
      OnOptionRecord(reinterpret_cast<const SWorkSkillOptionRecord*>(intptr_t(p1)));
      break;
    case EVENT_REPLY_PANEL:
      ShowReplyPanel(p1 == 1);
      break;
    case EVENT_CLOSE:
      HideSelf();
      break;
    // The text arrives as a pointer in p1, so a sender must pass storage that outlives the event,
    // as PutCheck and OnUpdate do with constants.
    case EVENT_CHANCE: {
      const char* text = reinterpret_cast<const char*>(intptr_t(p1));
      m_pChance->SetWindowTextA(text ? text : "");
      break;
    }
    default:
      break;
  }
  return 0;
}

void CComposeWndEx::OnShowService() {
  ResetPrice();
  StartCountdown();
  SetOptionState(OPTION_NONE);
  // This shows the controls of both roles, so it has to run before the role switches below, which
  // hide the other side's.
  ShowReplyPanel(false);
  if (!ClientHelper()) return;
  ShowTitle(m_pTitle);
  IItemContainer* container = OpenSharedContainer(kSharedCells, &m_cells);
  if (!container) return;
  m_whileShown.AddNotifyListener(this, PZUV_STATE0, kKindContainer, container, "CComposeWndEx");
  m_whileShown.AddUpdateListener(this, PZUV_STATE1, kKindContainer, container, "CComposeWndEx");
  m_pNormal[0]->SetVisible(1);
  bool requester = IsRequester();
  SetPriceEditable(requester);
  if (!requester) m_pCompose->SetEnabled(0);
  m_pCompose->SetVisible(requester ? 0 : 1);
  m_pProvider->SetVisible(requester ? 0 : 1);
  m_pProficiency->SetVisible(requester ? 0 : 1);
  m_pOffer->SetVisible(requester ? 1 : 0);
  m_pCancel->SetVisible(requester ? 1 : 0);
  if (requester) m_pOffer->SetEnabled(1);
  LockOptions(!requester);
  if (!requester) ShowOwnProficiency(m_pProficiency);
  ShowTablePrice();
}

void CComposeWndEx::OnHideService() {
  LockOptions(false);
  HideService(&m_cells);
  HandBackSharedContainer(&m_cells, true);
  EndService();
}

int CComposeWndEx::OnNotify(INotifyEvent* e) {
  SWorkSkillPutRequest put;
  if (!ReadPutRequest(e, &put) || !GameData()) return 0;
  return PutCheck(put);
}

// Decides whether one item may enter a cell: 1 accepts, 0 refuses, and an item without a compose
// record is refused without a message. The main item goes in cell 0 and must be within the
// session's level, so level 3 refuses a requiredLevel of 4 and accepts 3. Other cells take only
// unbound items of the main item's group, and only once cell 0 is filled.
int CComposeWndEx::PutCheck(const SWorkSkillPutRequest& put) {
  if (!OfferedFromBag(put)) return 0;
  // The 64-bit id is passed on as halves: 0x500000007 gives low 7 and high 5.
  u32 low = u32(put.object), high = u32(put.object >> 32);
  IGameObject* item = CHostHelper::FindValidObject(low, high);
  if (!item) {
    Say("您的物品不能用来合成");
    return 0;
  }
  u32 type = item->GetTypeId();
  if (IsWarSoulEquip(type)) {
    Say("该装备只能在战魂魂器使[南郡(67，279)]合成");
    return 0;
  }
  if (!HasAttrOrSocket(item)) {
    Say("存在有附加属性或者插槽的装备才可以合成");
    return 0;
  }
  u32 group = 0, level = 0;
  if (put.cell == 0) {
    if (!ComposeDefOf(type, &group, &level)) return 0;
    if (m_session.level < level) {
      Say("对方的合成技能等级不够");
      return 0;
    }
  } else {
    if (item->IsBound()) {
      Say("您的装备是绑定装备，只能放置主装备栏，不能放于副装备栏.");
      return 0;
    }
    IViewBoxItem* main = m_pContainer->GetItem(0);
    if (!main) {
      Say("请先放入主装备");
      return 0;
    }
    // CheckStones reads this type when the price is offered, to find the grade that picks the
    // stones.
    m_mainType = u32(main->GetTypeId());
    u32 mainGroup = 0;
    if (!ComposeDefOf(m_mainType, &mainGroup, nullptr) || !ComposeDefOf(type, &group, nullptr)) return 0;
    if (mainGroup != group) {
      Say("该物品不能和主装备合成");
      return 0;
    }
  }
  // The held items are compared as well, since the branch for cell 0 has not matched the new main
  // item with secondary equipment already there.
  for (int i = 0, n = m_pContainer->GetCellCount(); i < n; ++i) {
    IViewBoxItem* held = m_pContainer->GetItem(i);
    if (!held) continue;
    u32 heldGroup = 0;
    if (!ComposeDefOf(u32(held->GetTypeId()), &heldGroup, nullptr)) return 0;
    if (heldGroup != group) {
      Say("合成物品类型不同");
      return 0;
    }
  }
  if (IVaskel* manager = Manager()) manager->SendEvent(GetID(), EVENT_CHANCE, int(intptr_t(kChanceGood)), 0);
  return 1;
}

// Taking the main item out clears the text, whatever the other cells hold.
void CComposeWndEx::OnUpdate(IUpdateEvent* e) {
  if (!e || !m_pContainer) return;
  const char* text = m_pContainer->GetItem(0) ? kChanceGood : "";
  if (IVaskel* manager = Manager()) manager->SendEvent(GetID(), EVENT_CHANCE, int(intptr_t(text)), 0);
}

void CComposeWndEx::OnOptionRecord(const SWorkSkillOptionRecord* record) {
  u16 option = 0;
  // Only the low byte names the box, so 0x0102 selects option 2, the super stones.
  if (ReadOwnOption(record, &option)) SetOptionState(option & 0xFF);
}

// At most one box is asked to be checked, and OPTION_NONE clears both.
void CComposeWndEx::SetOptionState(int option) {
  m_pStones->SetState(option == OPTION_STONES);
  m_pSuperStones->SetState(option == OPTION_SUPER_STONES);
}

void CComposeWndEx::OnStoneOption(int state) {
  if (!Services()) return;
  // Checking one box unchecks the other before the choice is sent; unchecking sends OPTION_NONE.
  if (state) SetOptionState(OPTION_STONES);
  SendOption(state ? OPTION_STONES : OPTION_NONE);
}

void CComposeWndEx::OnSuperStoneOption(int state) {
  if (!Services()) return;
  if (state) SetOptionState(OPTION_SUPER_STONES);
  SendOption(state ? OPTION_SUPER_STONES : OPTION_NONE);
}

void CComposeWndEx::SendOption(int option) {
  SendOptionRecord(u16(option), false, kOptionRecordKind);
}

int CComposeWndEx::GetOption() const {
  if (m_pStones->GetState()) return OPTION_STONES;
  if (m_pSuperStones->GetState()) return OPTION_SUPER_STONES;
  return OPTION_NONE;
}

// Passes without a message when neither box is checked. The super stones need one item of either
// form; the reincarnation stones also need a noted main item that is equipment, and its grade
// picks the stone pair. With grade 7, no plain and 2 bound divine stones, the counts are reported
// and the check passes.
bool CComposeWndEx::CheckStones() {
  IGameData* data = GameData();
  if (m_pSuperStones->GetState() && !CHostHelper::CountItems(data, kSuperStone, 1) &&
      !CHostHelper::CountItems(data, kSuperStoneBound, 1)) {
    Say("您的背包没有超级轮回石或者超级轮回石(绑)。");
    return false;
  }
  if (!m_pStones->GetState()) return true;
  if (m_mainType == 0) {
    SayStones("没有可以精炼的装备!");
    return false;
  }
  const SItemDef* def = DataCenter() ? DataCenter()->GetItemDef(int(m_mainType)) : nullptr;
  if (!def || def->mainType != 1) {
    SayStones("不是装备!");
    return false;
  }
  int grade = def->grade;
  auto* bags = static_cast<IBagData*>(GetDataObject(data, DATA_BAGS));
  if (!bags) {
    SayStones("背包类型有问题!");
    return false;
  }
  bool divine = grade == kDivineGrade;
  int plain = bags->GetItemCount(int(divine ? kDivineStone : kStone));
  int bound = bags->GetItemCount(int(divine ? kDivineStoneBound : kStoneBound));
  if (plain < 1 && bound < 1) {
    SayStones(divine ? "您的背包没有轮回神石或者轮回神石(绑)。" : "您的背包没有轮回石或者轮回石(绑)。");
    return false;
  }
  SayStones(divine ? StrFormatCut(kStoneTextMax, "您的背包有%d块轮回神石和%d块轮回神石(绑)。", plain, bound).c_str()
                   : StrFormatCut(kStoneTextMax, "您的背包有%d块轮回石和%d块轮回石(绑)。", plain, bound).c_str());
  return true;
}

void CComposeWndEx::OnOfferPrice() {
  IWorkSkillData* services = Services();
  // The stones are checked before the price, so a missing stone stops the offer.
  if (!services || !CheckStones()) return;
  IClientHelper* helper = ClientHelper();
  if (!helper) return;
  if (!OfferCheckedPrice(services, helper)) return;
  m_pOffer->SetEnabled(0);
  // The boxes are locked along with the button so that the requester cannot change the stones
  // after the price has been offered for them.
  LockOptions(true);
}

void CComposeWndEx::OnCompose() {
  IWorkSkillData* services = Services();
  if (!services || !ClientHelper()) return;
  SComposeServiceRequest request{};
  request.option = u16(GetOption());
  request.operation = 0;
  services->PerformService(u32(m_session.requester), u32(m_session.requester >> 32), m_session.type, &request,
                           sizeof request);
  // Disabled after sending so that a second press does not repeat the request.
  m_pCompose->SetEnabled(0);
}

void CComposeWndEx::ShowReplyPanel(bool on) {
  for (XWindow* w : m_pNormal) w->SetVisible(on ? 0 : 1);
  m_pOffer->SetVisible(on ? 0 : 1);
  m_pCancel->SetVisible(on ? 0 : 1);
  for (XWindow* w : m_pReply) w->SetVisible(on ? 1 : 0);
}

void CComposeWndEx::Reply(u8 answer) {
  if (IWorkSkillData* services = Services()) services->SendServiceReply(kReplyKind, &answer, 1);
}

void CComposeWndEx::LockOptions(bool locked) {
  m_pStones->SetEnabled(locked ? 0 : 1);
  m_pSuperStones->SetEnabled(locked ? 0 : 1);
}
