/*
 * Lets the player put skill items into the work skill's container and trade them for fragments.
 * OnNotify judges each item offered to the container, a change of the cells recounts the sum, and
 * the exchange button asks for confirmation before SendExchange makes the request. OnShowChanged
 * binds and releases the container and its listeners, so what it does on showing has to be matched
 * on hiding. The two buttons it governs stay disabled while a question is open.
 */
#include "metasoul/EudemonSkillExchangeWnd.h"

#include <cstring>
#include <utility>

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kTraitNoDrag = 0x100;
constexpr int kContainerKind = 7;
constexpr int kExchangeTag = 19;
constexpr int kSkillItemKind = 24;

// Null without game data, the work skill or its container, so callers have to test the result.
IItemContainer* ExchangeContainer() {
  IWorkSkill* skill = GameData() ? GetWorkSkill(CEudemonSkillExchangeWnd::kWorkSkill) : nullptr;
  return skill ? skill->GetContainer() : nullptr;
}

// The skill's fragments and one more for each attribute in the top band (above b4, up
// to b5); an attribute counts only with its definition.
int FragmentValue(IEudemonTable* table, const SEudemonSkillItem& skill) {
  int value = skill.def.fragments;
  for (int k = 0; k < EUDEMON_ATTRS; ++k) {
    const SEudemonAttrDef* attr = table->GetAttrDef(skill.def.attrIds[k]);
    const int v = skill.data.values[k];
    if (attr && v > 0 && v > attr->bands[4] && v <= attr->bands[5]) ++value;
  }
  return value;
}

}  // namespace

CEudemonSkillExchangeWnd::CEudemonSkillExchangeWnd() { m_cells.SetCellCount(CELLS); }

CEudemonSkillExchangeWnd::~CEudemonSkillExchangeWnd() {
  if (IItemContainer* store = EudemonContainer(DATA_EUDEMON_SKILLS))
    m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, store);
  DisableShowEvents();
  // What the work skill's container still holds of this window goes with the holder.
}

// Builds the ten-cell grid from the layout and wires the buttons. Unlike the merge window, this
// one fails to create when the layout has no ItemViewBox.
int CEudemonSkillExchangeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  bool cellsMade = false;
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    // Only the first ItemViewBox becomes the grid; a second one would make cells with the same ids
    // again.
    if (!IsLayoutType(sub, "ItemViewBox") || cellsMade) return nullptr;
    cellsMade = true;
    *ok = MakeCellGrid(helper, this, sub, &m_cells, {CELLS, CELLS, 5, 8, 30, 100, FIRST_CELL_ID});
    // Returning this, with ok false, reports a grid that could not be made; NotMade says the entry
    // was dealt with but gave no child of its own.
    return *ok ? NotMade() : this;
  };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own) || !cellsMade) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pExchange = Require<XButton>(CHILD_EXCHANGE);
  m_pClose2 = Require<XButton>(CHILD_CLOSE_2);
  m_pFragments = Require<XWindow>(CHILD_FRAGMENTS);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pClose2->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pExchange->m_sigClick.connect(this, [this] { OnExchange(); });
  SetWndTraits(kTraitNoDrag, 1);
  EnableShowEvents();
  return 1;
}

// Any p1 other than 1 in the show notice counts as hiding. Without game data no event is handled
// and the answer is 0.
int CEudemonSkillExchangeWnd::OnEvent(int eventId, int p1, int) {
  if (!GameData()) return 0;
  if (eventId == EVENT_CELLS_CHANGED) RecountFragments();
  if (eventId == EVENT_SHOW_NOTICE) OnShowChanged(p1 == 1);
  return 1;
}

// Runs the hiding steps directly, so the container and listeners are released before the window
// disappears.
void CEudemonSkillExchangeWnd::OnEscape() {
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  SetVisible(FALSE);
}

// Covers the exchange button and the second close button; the first close button stays usable
// while a question is open.
void CEudemonSkillExchangeWnd::EnableButtons(bool on) {
  if (m_pExchange) m_pExchange->SetEnabled(on ? TRUE : FALSE);
  if (m_pClose2) m_pClose2->SetEnabled(on ? TRUE : FALSE);
}

// Binds the window on showing and undoes it on hiding. The work skill's container and the depot
// are handled separately, so the absence of one does not keep the other from being registered or
// released.
void CEudemonSkillExchangeWnd::OnShowChanged(bool shown) {
  if (!ClientHelper()) return;
  // A confirmation dropped unanswered, or answered while hidden, leaves no button
  // disabled; one still open keeps them off until its answer.
  if (shown && !m_question.IsPending()) EnableButtons(true);
  if (IItemContainer* container = ExchangeContainer()) {
    if (shown) {
      // BeginUse and AttachWindow are balanced by EndUse and DetachWindow below. A listener added
      // here needs its counterpart there, with the same message id and container.
      container->BeginUse();
      container->AttachWindow(WND_EUDEMON_SKILL_EXCHANGE);
      m_cells.SetContainer(container);
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container,
                                        "CEudemonSkillExchangeWnd");
      m_registrations.AddNotifyListener(this, PZUV_STATE0, kContainerKind, container, "CEudemonSkillExchangeWnd");
      m_registrations.AddNotifyListener(this, PZUV_CONTAINER3, kContainerKind, container, "CEudemonSkillExchangeWnd");
    } else {
      container->EndUse();
      container->DetachWindow(WND_EUDEMON_SKILL_EXCHANGE);
      m_cells.SetContainer(nullptr);
      m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container);
      m_registrations.UnregisterNotifyListener(this, PZUV_STATE0, kContainerKind, container);
      m_registrations.UnregisterNotifyListener(this, PZUV_CONTAINER3, kContainerKind, container);
    }
  }
  IItemContainer* store = GameData() ? EudemonContainer(DATA_EUDEMON_SKILLS) : nullptr;
  if (store && MsgRegistry()) {
    if (shown)
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, store, "");
    else
      m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, store);
  }
  // Runs on showing and on hiding alike, so no cell keeps a bitmap from the previous use.
  for (int i = 0; i < CELLS; ++i)
    if (XWindow* cell = m_cells.GetCell(i)) cell->SetBitmap(nullptr);
}

// Only depot updates recount here; changes in the ten cells arrive as EVENT_CELLS_CHANGED. The
// source is tested for null first because the depot may be null too, and two nulls would compare
// equal.
void CEudemonSkillExchangeWnd::OnUpdate(IUpdateEvent* e) {
  if (e && e->GetSource() && e->GetSource() == EudemonContainer(DATA_EUDEMON_SKILLS)) RecountFragments();
}

// Answers 1 when the offered item may go into the container and 0 when not. It must be valid, of
// the skill item kind, and have a definition worth at least one fragment. A notice of any size but
// 24 bytes gets 0.
int CEudemonSkillExchangeWnd::OnNotify(INotifyEvent* e) {
  int size = 0;
  const u8* data = e ? static_cast<const u8*>(e->GetData(&size)) : nullptr;
  if (!data || size != kPutNoticeSize) return 0;
  u64 id;
  // The object id is the 8 bytes at offset 8 of the notice; memcpy reads them without needing the
  // data to be aligned.
  memcpy(&id, data + 8, sizeof id);
  IGameObject* object = FindObject(u32(id), u32(id >> 32));
  IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
  IDataCenter* center = DataCenter();
  if (!kind || !kind->IsValid() || !center) return 0;
  const SEquipDef* def = center->GetEquipDef(int(object->GetTypeId()), 0);
  if (!def || def->subType != kSkillItemKind) return 0;
  const u64 own = object->GetGuid();
  SEudemonSkillItem skill;
  return ReadEudemonSkill(FindObject(u32(own), u32(own >> 32)), false, &skill) && skill.def.fragments > 0 ? 1 : 0;
}

// The flag tells cells without skill items from items that add up to 0. It is written before the
// table test, so callers may read it after an early return too.
int CEudemonSkillExchangeWnd::SumFragments(bool* any) {
  *any = false;
  IEudemonTable* table = EudemonTable();
  if (!table) return 0;
  int sum = 0;
  for (int i = 0; i < CELLS; ++i) {
    SEudemonSkillItem skill;
    if (!ReadEudemonSkill(m_cells.GetCellItem(i), false, &skill)) continue;
    *any = true;
    sum += FragmentValue(table, skill);
  }
  return sum;
}

// The cells are refreshed before the sum is taken, so the text matches what they now hold.
void CEudemonSkillExchangeWnd::RecountFragments() {
  if (!ClientHelper() || !EudemonTable()) return;
  m_cells.RefreshCells(-1);
  bool any;
  const int sum = SumFragments(&any);
  m_pFragments->SetWindowTextA(StrFormatCut(511, "上述技能共可以兑换%d个技能残片", sum).c_str());
}

// Asks first and sends only on a yes. With no readable skill item in the cells no question
// appears.
void CEudemonSkillExchangeWnd::OnExchange() {
  if (!GameData() || !IsNearEudemonNpc()) return;
  bool any;
  const int sum = SumFragments(&any);
  if (!any) return;
  // One text whatever the qualities of the items.
  const std::string text =
      StrFormatCut(1023, "注意：你将要把紫色品质的技能兑换成技能残片，共可获得%u个技能残片", u32(sum));
  EnableButtons(false);
  // Answer 0 only gives the buttons back. Answer 1 sends the request if the window is still
  // visible; if it was hidden meanwhile, nothing is sent and the next showing enables the buttons.
  m_question.AskMessage(MakeAnswer([this](int result, int, int) {
                          IVaskel* vaskel = Manager();
                          if (result == 0) {
                            EnableButtons(true);
                          } else if (result == 1 && vaskel && vaskel->IsWndVisible(WND_EUDEMON_SKILL_EXCHANGE)) {
                            EnableButtons(true);
                            SendExchange();
                          }
                        }),
                        text.c_str(), 1, 2, 0, 0, kExchangeTag);
}

// Tests the conditions again, because the player may have walked away from the NPC or emptied the
// cells while the question was open. The request has no record.
void CEudemonSkillExchangeWnd::SendExchange() {
  if (!GameData() || !IsNearEudemonNpc()) return;
  bool any = false;
  for (int i = 0; i < CELLS && !any; ++i) any = m_cells.GetCellItem(i) != nullptr;
  IWorkSkill* skill = GetWorkSkill(kWorkSkill);
  if (any && skill) skill->Request(nullptr, 0);
}
