/*
 * Adds a glow over the best skills, the player's money and the comprehension purchase to the
 * cells, list and selling that CEudemonDepotBase gets through kSetup. Create finds the children
 * and wires the buttons and the two payment boxes. Showing binds the depot and registers the
 * listeners, and hiding takes them back. In between, OnUpdate sends actor updates to the money,
 * tier and price, and package updates to the glows. The payment boxes decide both the price text
 * and the payment field of the request.
 */
#include "metasoul/EudemonSkillDiegstWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/ControlHandler.h"
#include "controls/LayoutProps.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "metasoul/EudemonViewParts.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kTraitNoDrag = 0x100;
constexpr int kContainerKind = 7;
// Row i stands for tier i + 1, and the second picture marks the player's current tier. With tier
// 3, row 2 shows yellow-l.tga and the other four rows their first picture; a tier of 0 marks none.
const char* const kTierPictures[5][2] = {{"Eudemon\\green.tga", "Eudemon\\green-l.tga"},
                                         {"Eudemon\\blue.tga", "Eudemon\\blue-l.tga"},
                                         {"Eudemon\\yellow.tga", "Eudemon\\yellow-l.tga"},
                                         {"Eudemon\\red.tga", "Eudemon\\red-l.tga"},
                                         {"Eudemon\\purple.tga", "Eudemon\\purple-l.tga"}};
constexpr int kPurple = 4;  // a quality above it glows

// The values are positional and must follow the member order of SSetup. The child ids come from
// this window's own enum, which numbers its children differently from the plain depot window.
const CEudemonDepotBase::SSetup kSetup = {
    WND_EUDEMON_SKILL_DIGEST,
    WND_EUDEMON_SKILL_DEPOT,
    CEudemonSkillDiegstWnd::CHILD_OPEN,
    CEudemonSkillDiegstWnd::CHILD_SELL_CURSOR,
    CEudemonSkillDiegstWnd::CHILD_SELL_ALL,
    CEudemonSkillDiegstWnd::CHILD_LIST,
    CEudemonSkillDiegstWnd::CHILD_CHOSEN,
    CEudemonSkillDiegstWnd::CHILD_TOGGLE,
    CEudemonSkillDiegstWnd::FIRST_CELL_ID,
    34,
    "您的守护神技能仓库没有任何物品",
    "开启第%u个仓位,您的官银或文钱不足%u",
    true,
    true,
};

}  // namespace

CEudemonSkillDiegstWnd::CEudemonSkillDiegstWnd() : CEudemonDepotBase(kSetup) {}

// Turns the single AnimateX entry of the layout into one looping effect per depot cell, hidden
// until RefreshEffects marks its cell. A slot whose effect failed stays null, so code that uses
// m_effects must allow for null.
bool CEudemonSkillDiegstWnd::MakeEffects(COrlithHelper* helper, IResObject* sub) {
  const char* src = sub->GetPropertyString("src");
  const SAniSegment segment = {0, 14, WndCAnimateX::MODE_LOOP};
  for (int i = 0; i < kCells; ++i) {
    auto* effect = new WndCAnimateX();
    if (!effect->Create(helper, this, sub, FIRST_EFFECT_ID + i)) {
      effect->Release();  // an effect that cannot be made is left out
      continue;
    }
    // Six cells to a row, 42 pixels apart. Cell 8 is column 2 of row 1, so its effect goes to x =
    // 2 * 42 + 12 = 96 and y = 1 * 42 + 62 = 104.
    effect->MoveWindow((i % 6) * 42 + 12, (i / 6) * 42 + 62);
    effect->Open(src ? src : "");
    effect->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { StopEffects(); });
    effect->SetSegments(&segment, 1);
    effect->SetVisible(FALSE);
    effect->SelectSegment(0);
    m_effects[i] = effect;
  }
  return true;
}

int CEudemonSkillDiegstWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto effects = [this, helper](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "AnimateX")) return nullptr;
    *ok = MakeEffects(helper, sub);
    return NotMade();
  };
  if (!CreateDepot(helper, parent, res, wndId, effects)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* comprehend0 = Require<XButton>(CHILD_COMPREHEND);
  auto* comprehend1 = Require<XButton>(CHILD_COMPREHEND_1);
  for (int k = 0; k < 3; ++k) m_money[k] = Require<XWindow>(CHILD_MONEY + k);
  m_pWenCoins = Require<XWindow>(CHILD_WEN_COINS);
  m_pSilver = Require<XWindow>(CHILD_SILVER);
  m_pPrice = Require<XWindow>(CHILD_PRICE);
  for (int k = 0; k < 5; ++k) m_tiers[k] = Require<XWindow>(CHILD_FIRST_TIER + k);
  m_pPayGold = Require<XCheckBox>(CHILD_PAY_GOLD);
  m_pPaySilver = Require<XCheckBox>(CHILD_PAY_SILVER);
  // The lookups are judged once, after the last of them and before any result is used. Later
  // methods rely on this and use m_pPrice and the payment boxes without a null test.
  if (!RequiredFound() || !FindDepotChildren()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  comprehend0->m_sigClick.connect(this, [this] { Comprehend(0); });
  comprehend1->m_sigClick.connect(this, [this] { Comprehend(1); });
  m_pPayGold->m_sigState.connect(this, [this](int s) { OnPayChanged(m_pPayGold, m_pPaySilver, s); });
  m_pPaySilver->m_sigState.connect(this, [this](int s) { OnPayChanged(m_pPaySilver, m_pPayGold, s); });
  m_pPayGold->SetState(0);
  m_pPaySilver->SetState(0);
  m_pPrice->SetWindowTextA("");
  m_blank.Load("Eudemon\\Blank.bmp");
  EnableShowEvents();
  SetWndTraits(kTraitNoDrag, 1);
  return 1;
}

void CEudemonSkillDiegstWnd::OnShown() {
  // The manager tells before it shows, so the comprehension price waits for the first
  // actor update or payment change after the window is up.
  HideOtherEudemonWnds(WND_EUDEMON_SKILL_DIGEST);
  // A confirmation the box dropped unanswered would leave the buttons disabled for good;
  // one still waiting keeps them disabled until its answer.
  if (!m_question.IsPending()) EnableButtons(true);
  // Without a bound depot nothing below is registered, and the money, price and glows are not
  // refreshed.
  if (!BindDepot()) return;
  m_actor.Register(&m_registrations, this, GameData());
  RefreshMoney(GameData());
  // Each showing starts with gold as the payment, whatever was chosen before.
  m_pPaySilver->SetState(0);
  m_pPayGold->SetState(1);
  SwapButtons();
  m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, EudemonContainer(DATA_EUDEMON_SKILLS),
                                    "CEudemonSkillDiegstWnd");
  RefreshEffects();
  ShowSetting();
  // The plain depot window gets the same setting, so the two windows agree on it.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_EUDEMON_SKILL_DEPOT, EVENT_SETTING, m_nSetting, 0);
}

void CEudemonSkillDiegstWnd::OnHidden() {
  StopEffects();
  // The depot's listener goes to the host whether or not this showing registered it.
  if (IItemContainer* depot = EudemonContainer(DATA_EUDEMON_SKILLS))
    m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, depot);
  m_actor.Unregister(&m_registrations, this);
  m_cells.DetachWindow(WND_EUDEMON_SKILL_DIGEST);
  m_cells.SetContainer(nullptr);
}

// One listener serves two sources: an actor update carries the game data as its source, while a
// package update only says that the depot's contents may call for other glows.
void CEudemonSkillDiegstWnd::OnUpdate(IUpdateEvent* e) {
  if (!e) return;
  if (e->GetMsgId() == PZUV_ACTORUPDATE)
    RefreshMoney(static_cast<IGameData*>(const_cast<void*>(e->GetSource())));
  else if (e->GetMsgId() == PZUV_PACKAGEUPDATE)
    RefreshEffects();
}

// The flag lives in the button's first tag, so a pick that closed the list leaves it set.
void CEudemonSkillDiegstWnd::ToggleList() {
  auto* toggle = dynamic_cast<CButtonEx*>(m_pToggle);
  if (!toggle) return;
  if (toggle->m_nTag1 != 1) {
    m_pList->SetVisible(TRUE);
    toggle->m_nTag1 = 1;
  } else {
    m_pList->SetVisible(FALSE);
    toggle->m_nTag1 = 0;
  }
}

// The price is redone with the money because the comprehension tier is a player attribute too and
// can change with the same update.
void CEudemonSkillDiegstWnd::RefreshMoney(IGameData* source) {
  if (!source) return;
  ShowEudemonMoney(source, m_money, m_pWenCoins, m_pSilver);
  RefreshPrice();
}

void CEudemonSkillDiegstWnd::RefreshPrice() {
  if (!IsVisible()) return;
  const int tier = PlayerAttr(GameData(), ATTR_COMPREHEND_TIER);
  for (int i = 0; i < 5; ++i) GiveChildPicture(m_tiers[i], kTierPictures[i][tier == i + 1 ? 1 : 0]);
  IEudemonTable* table = EudemonTable();
  if (!table) return;
  const std::string text = m_pPayGold->GetState()
                               ? StrFormatCut(255, "单次领悟花费：%d金币", table->GetComprehendGoldCost(tier))
                               : StrFormatCut(255, "单次领悟花费：%d官银/文钱", table->GetComprehendSilverCost(tier));
  m_pPrice->SetWindowTextA(text.c_str());
}

// Keeps one payment chosen. If the gold box reports state 0, it is set back to 1 and silver is
// cleared, so the choice stays gold; if silver reports 1, gold is cleared. The price comes last
// because it reads the gold box.
void CEudemonSkillDiegstWnd::OnPayChanged(XCheckBox* changed, XCheckBox* other, int state) {
  if (state == 0) changed->SetState(1);
  other->SetState(0);
  RefreshPrice();
}

// Sends the request for one of the two comprehend buttons; mode is 0 or 1 by button. The record is
// five u32 values with the payment in [1] and the mode in [2], the rest zero: the second button
// paid with silver sends 0, 1, 1, 0, 0.
void CEudemonSkillDiegstWnd::Comprehend(u32 mode) {
  if (!IsNearEudemonNpc()) return;
  const bool gold = m_pPayGold->GetState() != 0, silver = m_pPaySilver->GetState() != 0;
  // Equal states mean no payment or two, and neither can be put in the record.
  if (gold == silver) return;
  IWorkSkill* skill = GetWorkSkill(kWorkSkill);
  if (!skill) return;
  u32 record[kRecordSize / 4] = {};
  record[1] = gold ? 0 : 1;
  record[2] = mode;
  skill->Request(record, kRecordSize);
}

// Decides for each cell afresh whether it glows. Only open cells with a readable skill of quality
// 5 or more do; a missing depot, table or object leaves the cell unmarked, so its effect is
// stopped and hidden.
void CEudemonSkillDiegstWnd::RefreshEffects() {
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  IItemContainer* depot = service ? service->GetPackage() : nullptr;
  IEudemonTable* table = EudemonTable();
  const int open = service ? service->GetOpenCellCount() : 0;
  for (int i = 0; i < kCells; ++i) {
    bool marked = false;
    IViewBoxItem* item = depot && i < open ? depot->GetItem(i) : nullptr;
    if (item && table) {
      const u64 id = item->GetObjectId();
      // The object lookup takes the 64-bit id as its low and high halves.
      IGameObject* object = CHostHelper::FindValidObject(u32(id), u32(id >> 32));
      SEudemonSkillItem skill;
      marked = object && ReadEudemonSkill(object, false, &skill) && skill.def.quality > kPurple;
    }
    WndCAnimateX* effect = m_effects[i];
    if (!effect) continue;
    if (marked) {
      effect->SelectSegment(0);
      effect->SetVisible(TRUE);
      effect->Play();
    } else {
      // Stopping an effect calls back into StopEffects, which deals with the whole array. The flag
      // is up during this one stop so that StopAllEffects, which is given the same flag, can tell
      // it from an effect ending by itself.
      m_bStopping = true;
      effect->Stop();
      m_bStopping = false;
      effect->SetVisible(FALSE);
    }
  }
}

void CEudemonSkillDiegstWnd::StopEffects() { StopAllEffects(m_effects, kCells, &m_bStopping); }
