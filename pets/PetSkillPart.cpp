/*
 * Shows the selected pet's skills and equipment in two sets of cells and lets the player spend a
 * chance to learn a skill. The managers have to be made by EVENT_MAKE_MANAGERS before AddViewBox
 * can give them cells. A selection event then stores the key, loads the skills and binds the pet's
 * equipment container; refreshing or hiding unbinds it. Learning takes two steps: the button asks
 * a question, and a yes returns as EVENT_COMPREHEND, which sends the request.
 */
#include "pets/PetSkillPart.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "pets/PetSkillViewBoxMgr.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"

namespace {

const char kChoosePet[] = "请选择要学习技能的战魂。";
const char kRecallFirst[] = "请您收回要学习技能的战魂。";
const char kNoChance[] = "对不起，此战魂当前没有领悟技能的机会，无法领悟技能。";
const char kAskComprehend[] = "使用技能点,有概率顶替所学魂技,要继续吗？";

// Subtypes 26 to 33 less the offset 21 give cells 5 to 12.
constexpr int kEquipFirstSubType = 26, kEquipLastSubType = 33, kEquipCellOffset = 21;
constexpr int kChanceControls = 15;
enum : u8 { VIEWBOX_SKILL = 0 };

}  // namespace

// ---- CPetEquipViewBoxMgr ------------------------------------------------------------------------

void CPetEquipViewBoxMgr::RefreshCells(int index) {
  // Cell i shows item i of the container, and index -1 means all cells. Without a container the
  // items are null, which is how unbinding empties the cells.
  for (int i = 0; i < int(m_cells.size()); ++i) {
    if (index != -1 && i != index) continue;
    CViewBoxButtonBase* cell = m_cells[size_t(i)];
    IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(i) : nullptr;
    cell->ShowItem(item);
    cell->SetRedMask(item && item->GetState() != 0 ? 1 : 0);
  }
}

// Marks the cells a dragged item fits: subtype 28 marks cell 28 - 21 = 7, while kNeiDanSubType
// marks each of the first kNeiDanCells. An item of another main type clears the marks instead, and
// an unknown item changes nothing.
void CPetEquipViewBoxMgr::MarkFitCells(IViewBoxItem* item) {
  IDataCenter* center = DataCenter();
  const SItemDef* def = item && center ? center->GetItemDef(item->GetTypeId()) : nullptr;
  if (!def) return;
  auto mark = [this](int i, int on) {
    if (auto* cell = dynamic_cast<CViewBoxButton*>(GetCell(i))) cell->SetMarked(on);
  };
  if (def->mainType != 1) {
    UnmarkAll();
  } else if (def->subType >= kEquipFirstSubType && def->subType <= kEquipLastSubType) {
    mark(def->subType - kEquipCellOffset, 1);
  } else if (def->subType == kNeiDanSubType) {
    for (int i = 0; i < kNeiDanCells; ++i) mark(i, 1);
  }
}

void CPetEquipViewBoxMgr::UnmarkAll() {
  for (CViewBoxButtonBase* base : m_cells)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(base)) cell->SetMarked(0);
}

// ---- CPetSkillPart ------------------------------------------------------------------------------

CPetSkillPart::CPetSkillPart(XWindow* owner) : CPetPageWnd(owner) {}

CPetSkillPart::~CPetSkillPart() = default;

// Every comprehend button leads to the same OnComprehend, since the buttons differ only in the
// chance count they stand for. Clear copes with managers that are not made yet.
int CPetSkillPart::Create(COrlithHelper*, XWindow*, IResObject*, int) {
  m_pGrowth = m_pOwner->FindWindowByID(CHILD_GROWTH);
  for (int i = 0; i < COMPREHEND_BUTTONS; ++i)
    if (auto* button = dynamic_cast<XButton*>(m_pOwner->FindWindowByID(CHILD_FIRST_COMPREHEND + i)))
      button->m_sigClick.connect(this, [this] { OnComprehend(); });
  Clear();
  return 1;
}

// Returns 0 until the skill manager exists. Any kind other than VIEWBOX_SKILL goes to the
// equipment cells.
int CPetSkillPart::AddViewBox(u8 kind, CViewBoxButton* box) {
  if (!m_pSkills) return 0;
  if (kind == VIEWBOX_SKILL)
    m_pSkills->AddCell(box);
  else if (m_pEquip)
    m_pEquip->AddCell(box);
  return 1;
}

int CPetSkillPart::OnEvent(int evt, int p1, int p2) {
  switch (evt) {
    case EVENT_CELLS_CHANGED: {
      const auto* cells = reinterpret_cast<const int*>(intptr_t(p1));
      if (!m_pEquip || !m_pBound || !cells) break;
      // p1 points at p2 cell indices. The range check also keeps out -1, which RefreshCells would
      // take as all cells.
      for (int i = 0; i < p2; ++i)
        if (cells[i] >= 0 && cells[i] < CPetEquipViewBoxMgr::kCells) m_pEquip->RefreshCells(cells[i]);
      break;
    }
    case EVENT_PET_CHANGED:
    case EVENT_SELECT:
      m_bSelected = petpage::KeyOf(p1, &m_selectedKey);
      if (m_pSkills) ShowSkills(m_selectedKey);
      SetContainer();
      break;
    case EVENT_MAKE_MANAGERS:
      // A repeated event keeps the existing managers and with them the cells already added.
      if (!m_pSkills) m_pSkills = std::make_unique<CPetSkillPartViewBoxMgr>();
      if (!m_pEquip) m_pEquip = std::make_unique<CPetEquipViewBoxMgr>();
      break;
    case EVENT_REFRESH:
      if (m_pSkills) {
        m_pSkills->LoadManualSkill(nullptr);
        m_pSkills->RefreshCells(-1);
      }
      UnbindEquipment();
      break;
    case EVENT_DRAG_BEGIN:
      if (m_pEquip && p1) m_pEquip->MarkFitCells(reinterpret_cast<IViewBoxItem*>(intptr_t(p1)));
      break;
    case EVENT_COMPREHEND:
      Comprehend();
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 != 1) UnbindEquipment();
      break;
    case EVENT_DRAG_CANCEL:
      if (m_pEquip) m_pEquip->UnmarkAll();
      break;
    default:
      break;
  }
  return 1;
}

void CPetSkillPart::UnbindEquipment() {
  if (!m_pEquip) return;
  // The cells let go of the container first: the owner's removal reaches a container only
  // while one is bound.
  m_pEquip->SetContainer(nullptr);
  m_pEquip->DetachWindow(m_pOwner->GetID());
  m_pEquip->RefreshCells(-1);
  m_pBound = nullptr;
}

void CPetSkillPart::ShowSkills(const SGuid& key) {
  const void* record = RecordOf(GetPetInfo(&key));
  if (!record || !m_pSkills) return;
  // The masks go off before the old skills are replaced and on again once the new ones are in the
  // cells.
  m_pSkills->UpdateMasks(0);
  m_pSkills->LoadSkills(record);
  m_pSkills->RefreshCells(-1);
  m_pSkills->UpdateMasks(1);
}

void CPetSkillPart::SetContainer() {
  const void* record = m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr;
  if (!record) return;
  // The grade and the chance image need only the record, so they are shown even when the pet has
  // no container to bind.
  petpage::SetText(m_pGrowth, CPetUtility::GetGradeName(petrecord::U8(record, PET_GROWTH_GRADE)));
  const int level = petrecord::U16(record, PET_ADVANCE_LEVEL);
  // The advance level goes before the chances: level 0 with 3 chances shows control 3, level 30
  // control 10, level 31 control 11 and level 61 control 12.
  ShowChanceImage(level < 1 ? petrecord::U8(record, PET_COMPREHEND_CHANCES) : level <= 30 ? 10 : level <= 60 ? 11 : 12);
  IPetData* pets = GetPetData();
  const SGuid key = petrecord::Key(record);
  IItemContainer* container = pets ? pets->GetPetEquipment(&key) : nullptr;
  if (!container || !m_pEquip) return;
  // Another pet's container stays as it was: open and watched.
  m_pBound = container;
  container->BeginUse();
  m_pEquip->SetContainer(container);
  m_pEquip->AttachWindow(m_pOwner->GetID());
  m_pEquip->RefreshCells(-1);
}

// One index runs over two id ranges: the comprehend buttons first, then the advance controls from
// index COMPREHEND_BUTTONS on.
XWindow* CPetSkillPart::ChanceControl(int x) const {
  const int id = x < COMPREHEND_BUTTONS ? CHILD_FIRST_COMPREHEND + x : CHILD_FIRST_ADVANCE + x - COMPREHEND_BUTTONS;
  return m_pOwner->FindWindowByID(id);
}

// Shows control x and hides the others. An index outside 0 to 14 returns early and leaves the
// current one showing.
void CPetSkillPart::ShowChanceImage(int x) {
  if (x < 0 || x >= kChanceControls) return;
  for (int i = 0; i < kChanceControls; ++i)
    if (XWindow* w = ChanceControl(i)) w->SetVisible(i == x);
}

// Each check ends with its own message: a pet must be selected, must not be the summoned one, must
// still have a record and must have a chance left.
void CPetSkillPart::OnComprehend() {
  if (!m_bSelected || CPetUtility::IsNullKey(&m_selectedKey)) {
    ShowSystemMsgCut(kChoosePet, 25);
    return;
  }
  if (petpage::IsCurrentPet(m_selectedKey)) {
    ShowSystemMsgCut(kRecallFirst, 27);
    return;
  }
  const void* record = RecordOf(GetPetInfo(&m_selectedKey));
  if (!record) {
    ShowSystemMsgCut(kChoosePet, 25);
    return;
  }
  if (petrecord::U8(record, PET_COMPREHEND_CHANCES) == 0) {
    ShowSystemMsgCut(kNoChance, 53);
    return;
  }
  // The answer captures nothing and goes through the main window's event, so it holds no pointer
  // to a page that may be gone by then. Only result 1 goes on.
  m_question.AskMessage(MakeAnswer([](int result, int, int) {
                          if (result != 1) return;
                          if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PET_MAIN, EVENT_COMPREHEND, 0, 0);
                        }),
                        kAskComprehend, 1, 2, 0);
}

// Checks the selection again, as it may have changed while the question was open. The request
// starts with the key, has 1 in byte 16 and zeros in the rest.
void CPetSkillPart::Comprehend() {
  if (!m_bSelected) return;
  u8 request[REQUEST_SIZE] = {};
  memcpy(request, &m_selectedKey, sizeof m_selectedKey);
  request[16] = 1;
  if (IWorkSkill* skill = GetWorkSkill(WORKSKILL_COMPREHEND)) skill->Request(request, sizeof request);
}

void CPetSkillPart::Clear() {
  petpage::SetText(m_pGrowth, "");
  ShowChanceImage(0);
  if (m_pSkills) {
    m_pSkills->LoadSkills(nullptr);
    m_pSkills->RefreshCells(-1);
  }
  // EndUse has to come first, because UnbindEquipment sets m_pBound to null.
  if (m_pBound) m_pBound->EndUse();
  UnbindEquipment();
}
