/*
 * Runs the part that eudemon skill depot windows share: the cell grid, the quality list, and the
 * buttons that sell skills or open another cell. CreateDepot builds the children,
 * FindDepotChildren looks them up and wires them, and BindDepot ties the grid to the depot's
 * container; most later methods use the child pointers untested, so that order matters. Selling
 * and opening check their conditions, ask through AskConfirm, and reach CEudemonSkillDepot only
 * from its answer. The chosen quality in m_nSetting steers both kinds of sale and is sent to the
 * peer window when the player changes it.
 */
#include "metasoul/EudemonDepotBase.h"

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "controls/SellItemOperation.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "metasoul/EudemonSkillDepot.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

// The position in this list is the value kept in m_nSetting; 0 sets no quality limit.
const char* const kQualityItems[] = {"不限制", "绿色", "蓝色", "橙色", "红色", "紫色"};
constexpr int kConfirmTag = 18;
constexpr size_t kTextMax = 1023;

// The length passed counts the terminating zero.
void Message(const std::string& text) { ShowSystemMsg(text.c_str(), int(text.size()) + 1); }

}  // namespace

// m_setup must be filled in before this call, since the grid takes its position and first cell id
// from it. The first ItemViewBox in the layout becomes the grid; everything else, a second
// ItemViewBox included, goes to more if one was given. Creation fails when the layout has no
// ItemViewBox.
bool CEudemonDepotBase::CreateDepot(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                    const OwnChildMaker& more) {
  bool cellsMade = false;
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ItemViewBox") && !cellsMade) {
      cellsMade = true;
      *ok = MakeCellGrid(helper, this, sub, &m_cells, {kCells, kCells, 6, 6, m_setup.cellLeft, 50, m_setup.firstCellId});
      return *ok ? NotMade() : this;
    }
    return more ? more(sub, index, ok) : nullptr;
  };
  return res && CreateWithChildren(helper, parent, res, wndId, own) && cellsMade;
}

bool CEudemonDepotBase::FindDepotChildren() {
  m_pOpen = Require<XButton>(m_setup.openId);
  m_pSellCursor = Require<XButton>(m_setup.sellCursorId);
  m_pSellAll = Require<XButton>(m_setup.sellAllId);
  m_pList = Require<XListBox>(m_setup.listId);
  m_pChosen = Require<XWindow>(m_setup.chosenId);
  m_pToggle = Require<XButton>(m_setup.toggleId);
  // A single test covers all six lookups and comes before the first connect, so no signal is wired
  // when a child is missing.
  if (!RequiredFound()) return false;
  m_pOpen->m_sigClick.connect(this, [this] { OpenNext(); });
  m_pSellCursor->m_sigClick.connect(this, [this] { StartSellCursor(); });
  m_pSellAll->m_sigClick.connect(this, [this] { SellAll(); });
  m_pToggle->m_sigClick.connect(this, [this] { ToggleList(); });
  // Items go in by quality number, so a list index, the item's data and m_nSetting are the same
  // value.
  for (u32 q = 0; q < 6; ++q) m_pList->AddItem(kQualityItems[q], q);
  m_pList->SetVisible(FALSE);
  m_pList->m_sigSelChanged.connect(this, [this](int index) { ChooseQuality(index); });
  CEudemonSkillDepot::GetInstance()->StartListen();
  return true;
}

int CEudemonDepotBase::OnEvent(int eventId, int p1, int p2) {
  if (!GameData()) return 0;
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      const int* listed = reinterpret_cast<const int*>(intptr_t(p1));
      // p1 points to p2 cell indices; a null list refreshes nothing.
      for (int i = 0; listed && i < p2; ++i) m_cells.RefreshCells(listed[i]);
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1 == 1)
        OnShown();
      else
        OnHidden();
      break;
    case EVENT_SELL_ONE:
      SellOne(reinterpret_cast<const u64*>(intptr_t(p1)));
      break;
    case EVENT_SETTING:
      // Only stores the value and doesn't send it on, so two windows of this class can't pass a
      // setting back and forth. The visible text changes later, in ShowSetting.
      m_nSetting = u16(p1);
      break;
    case EVENT_CELL_OPENED:
      OnCellOpened(reinterpret_cast<const u32*>(intptr_t(p1)));
      break;
    default:
      break;
  }
  return 1;
}

void CEudemonDepotBase::OnEscape() {
  OnHidden();
  SetVisible(FALSE);
}

BOOL CEudemonDepotBase::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  BOOL handled = CEventGeneralWnd::OnMouseDown(button, keys, x, y);
  // The base class handles the click first, then a click outside the open list closes it. m_pList
  // is null until FindDepotChildren has run.
  if (m_pList && m_pList->IsVisible() && !m_pList->PtInWindow(x, y)) m_pList->SetVisible(FALSE);
  return handled;
}

// Returns false, with the grid untouched, while the service or its container is missing.
bool CEudemonDepotBase::BindDepot() {
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  IItemContainer* depot = service ? service->GetPackage() : nullptr;
  if (!depot) return false;
  m_cells.SetContainer(depot);
  m_cells.AttachWindow(m_setup.wndId);
  m_cells.UpdateCellVisibility();
  m_cells.RefreshCells(-1);
  // Cells beyond the opened ones get the blank: with 12 open out of 20, those are cells 12 to 19.
  // OnCellOpened takes it off again one cell at a time.
  for (int i = service->GetOpenCellCount(); i < depot->GetCellCount(); ++i) m_blank.ApplyTo(m_cells.GetCell(i));
  return true;
}

void CEudemonDepotBase::SwapButtons() {
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  // A missing service counts as not full, so the open button is the one shown. Exactly one of the
  // two buttons is visible at a time.
  const bool full = service && service->GetOpenCellCount() == kCells;
  m_pOpen->SetVisible(full ? FALSE : TRUE);
  m_pSellAll->SetVisible(full ? TRUE : FALSE);
}

void CEudemonDepotBase::ShowSetting() {
  const char* text = m_pList->GetItemText(m_nSetting);
  m_pChosen->SetWindowTextA(text ? text : "");
  m_pList->SetVisible(FALSE);
}

void CEudemonDepotBase::EnableButtons(bool on) {
  for (XButton* b : {m_pSellAll, m_pOpen, m_pSellCursor}) b->SetEnabled(on ? TRUE : FALSE);
}

void CEudemonDepotBase::ChooseQuality(int index) {
  if (index < 0 || index > 5) return;
  const char* text = m_pList->GetItemText(index);
  m_pChosen->SetWindowTextA(text ? text : "");
  m_pList->SetVisible(FALSE);
  m_nSetting = u16(index);
  // Sent only for a choice made in this window's list; a setting that arrives by event doesn't
  // come through here.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(m_setup.peerWndId, EVENT_SETTING, m_nSetting, 0);
}

// A currency that gains nothing isn't tested, so a sale paying only silver goes through even with
// gold at its limit. Reaching a limit exactly is allowed, and the 64-bit sum can't wrap.
bool CEudemonDepotBase::WithinLimits(u32 gold, u32 silver) {
  if (gold > 0 && int64_t(gold) + PlayerAttr(GameData(), ATTR_MONEY) > kMoneyLimit) {
    Message("您身上携带的金钱达到上限");
    return false;
  }
  if (silver > 0 && int64_t(silver) + PlayerAttr(GameData(), ATTR_OFFICIAL_SILVER) > kSilverLimit) {
    Message("您身上携带的官银达到上限");
    return false;
  }
  return true;
}

void CEudemonDepotBase::AskConfirm(const std::string& text, int action, u32 a, u32 b) {
  // Copied into the answer so that changing the list while the question is open can't alter which
  // qualities the confirmed sale covers.
  const u16 setting = m_nSetting;
  const int asker = m_setup.wndId, peer = m_setup.peerWndId;
  DropOpenMessageBoxes();
  auto answer = MakeAnswer([this, action, a, b, setting, asker, peer](int result, int, int) {
    if (result == 0) {
      EnableButtons(true);
      return;
    }
    if (result != 1) return;
    IVaskel* vaskel = Manager();
    CEudemonSkillDepot* depot = CEudemonSkillDepot::GetInstance();
    // Any asker other than the skill depot window sends its request only if it or its peer is
    // still visible when the answer comes.
    if (asker == WND_EUDEMON_SKILL_DEPOT || (vaskel && (vaskel->IsWndVisible(asker) || vaskel->IsWndVisible(peer)))) {
      if (action == ACTION_OPEN)
        depot->RequestOpenSlot(u16(a));
      else if (action == ACTION_SELL)
        depot->RequestSell(a, b, setting);
      else
        depot->RequestSellAll(setting);
    }
    // Undoes the EnableButtons(false) that callers make before asking; the cancel branch does the
    // same.
    EnableButtons(true);
  });
  m_question.AskMessage(std::move(answer), text.c_str(), 1, 2, 0, 0, kConfirmTag);
}

void CEudemonDepotBase::SellOne(const u64* id) {
  IEudemonTable* table = EudemonTable();
  IItemContainer* depot = EudemonContainer(DATA_EUDEMON_SKILLS);
  SEudemonSkillItem skill;
  if (!id || !depot || !table || !ReadEudemonSkill(FindObject(u32(*id), u32(*id >> 32)), false, &skill)) return;
  // The setting is an exclusive upper bound: with 3 chosen, qualities 1 and 2 can be sold and 3 is
  // refused. SellAll applies the same test but passes over such items without a message.
  if (m_nSetting != 0 && skill.def.quality >= m_nSetting) {
    Message("该技能物品品质较高，请重新设定可出售技能的品质");
    return;
  }
  const std::string name = FieldText(skill.def.name);
  u32 gold = 0, silver = 0;
  std::string text;
  // The silver flag decides which currency pays, and only that price is looked at. A skill whose
  // price in it is below 1 ends here with no question.
  if (!skill.PaysSilver() && skill.def.goldPrice >= 1) {
    gold = u32(skill.def.goldPrice);
    text = StrFormatCut(kTextMax, "你将要出售的守护神技能为（%s）,可获得%u金币", name.c_str(), gold);
  } else if (skill.PaysSilver() && skill.def.silverPrice >= 1) {
    silver = u32(skill.def.silverPrice);
    text = StrFormatCut(kTextMax, "你将要出售的守护神技能为（%s）,可获得%u官银", name.c_str(), silver);
  } else {
    return;
  }
  if (!WithinLimits(gold, silver)) return;
  if (m_setup.disableForSellOne) EnableButtons(false);
  // The item id travels as two halves, low first, in the a and b that RequestSell receives.
  AskConfirm(text, ACTION_SELL, u32(*id), u32(*id >> 32));
}

void CEudemonDepotBase::StartSellCursor() {
  if (!IsNearEudemonNpc()) return;
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  IItemContainer* depot = service ? service->GetPackage() : nullptr;
  if (!depot) return;
  bool any = false;
  // Only opened cells are searched, and the loop stops at the first item found.
  for (int i = 0; i < service->GetOpenCellCount() && !any; ++i) any = depot->GetItem(i) != nullptr;
  if (!any) {
    Message(m_setup.emptyText);
    return;
  }
  auto* sell = new CSellItemOperation(this, m_setup.wndId);
  IVaskel* vaskel = Manager();
  // The operation is released here only when it can't be used; otherwise it is handed to
  // SetCursorImage together with its image.
  if (!vaskel || !sell->LoadCursorImage("cursor\\Fixing.tga")) {
    sell->Release();
    return;
  }
  vaskel->SetCursorImage(sell->GetCursorImage(), sell);
}

void CEudemonDepotBase::SellAll() {
  if (!IsNearEudemonNpc()) return;
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  IItemContainer* depot = service ? service->GetPackage() : nullptr;
  if (!depot) return;
  const int open = service->GetOpenCellCount();
  bool any = false;
  for (int i = 0; i < open && !any; ++i) any = depot->GetItem(i) != nullptr;
  if (!any) {
    Message(m_setup.emptyText);
    return;
  }
  if (!EudemonTable()) return;
  // These sums serve the limit check and the question's text. The request itself carries only the
  // quality setting, not a list of items.
  u32 count = 0, gold = 0, silver = 0;
  for (int i = 0; i < open; ++i) {
    SEudemonSkillItem skill;
    if (!ReadEudemonSkill(depot->GetItem(i), false, &skill)) continue;
    if (m_nSetting != 0 && skill.def.quality >= m_nSetting) continue;
    ++count;
    if (!skill.PaysSilver() && skill.def.goldPrice >= 1) gold += u32(skill.def.goldPrice);
    if (skill.PaysSilver() && skill.def.silverPrice >= 1) silver += u32(skill.def.silverPrice);
  }
  if (gold < 1 && silver < 1) {
    Message("可出售的技能物品数量为0，请重新设定可出售技能的品质");
    return;
  }
  if (!WithinLimits(gold, silver)) return;
  EnableButtons(false);
  AskConfirm(StrFormatCut(kTextMax, "注意:你将要出售技能仓库中的大量技能(根据品质设定)。总共%u个可获得%u金币和%u官银",
                          count, gold, silver),
             ACTION_SELL_ALL, 0, 0);
}

void CEudemonDepotBase::OpenNext() {
  if (!IsNearEudemonNpc()) return;
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  IItemContainer* depot = service ? service->GetPackage() : nullptr;
  if (!depot) return;
  // n is the one-based number of the next cell: with 12 open it is 13, which is cell index 12. It
  // selects the price and appears in the messages, while the request is sent with 1.
  const u32 n = u32(service->GetOpenCellCount()) + 1;
  if (n > u32(depot->GetCellCount())) {
    Message("您的守护神技能仓库已达到最大，不能够再开启了");
    return;
  }
  const u32 price = OpenPrice(n);
  // Official silver and wen coins are pooled against the price, so 30 of one and 70 of the other
  // cover a price of 100. Widening before the addition avoids overflow.
  const int64_t has = int64_t(PlayerAttr(GameData(), ATTR_OFFICIAL_SILVER)) + PlayerAttr(GameData(), ATTR_WEN_COINS);
  if (has < int64_t(price)) {
    Message(StrFormatCut(kTextMax, m_setup.tooLittleText, n, price));
    return;
  }
  EnableButtons(false);
  AskConfirm(StrFormatCut(kTextMax, "你将要开启第%u个守护神技能仓位,将花费%u官银/文钱", n, price), ACTION_OPEN, 1, 0);
}

void CEudemonDepotBase::OnCellOpened(const u32* values) {
  if (!values || values[0] == 0) return;
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  if (!service || !service->GetPackage()) return;
  // The open count must already include the new cell when this runs: at 13, the blank comes off
  // index 12. Where openedNeedsCount is set, values[1] must also be above 0.
  if (!m_setup.openedNeedsCount || values[1] > 0) m_blank.ClearFrom(m_cells.GetCell(service->GetOpenCellCount() - 1));
  // Done on each valid notice, because opening the last cell replaces the open button with the
  // sell-all button.
  SwapButtons();
}
