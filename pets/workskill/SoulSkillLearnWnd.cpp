/*
 * Teaches a skill into one of the chosen pet's slots and keeps the slot marks, labels and
 * highlight animation in step with the player's picks. Selecting a pet loads its record into the
 * slot cells and enables the learn button only for an advanced soul. A click on a slot records it
 * in the cell manager, which then sends event 101 back to the window to animate that slot. OnLearn
 * checks the choice and hands record and slot to the work skill, while event 100 asks the player
 * to confirm before the learn request is sent. Each slot cell has an animation at the same
 * position in m_effects, so the two must be added together.
 */
#include "pets/workskill/SoulSkillLearnWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "items/SlotEffects.h"
#include "pets/workskill/PetLearnSkillWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

// Indexed by the stage byte, so the order matters: 1 gives 盾战 and 7 gives 弓手. The empty entry 0
// keeps the stages unshifted.
const char* const kDirections[] = {"", "盾战", "斧战", "法师", "神医", "魔医", "暗巫", "弓手"};

void Say(const char* text) { ShowSystemMsgCut(text, int(strlen(text)) + 1); }

}  // namespace

// Marks one cell and unmarks the others, so at most one slot looks picked.
void CSoulSkillCellMgr::SelectCell(int cell) {
  for (int i = 0; i < GetCellsAdded(); ++i)
    if (auto* button = dynamic_cast<CViewBoxButton*>(GetCell(i))) button->SetMarked(i == cell ? 1 : 0);
  m_nSelected = cell;
}

int CSoulSkillCellMgr::OnCellMouseDown(u32, u32, int, int, int index) {
  if (index >= 0 && index < kSlots) {
    // The selection has to be stored before the event goes out: the window's handler plays the
    // effect only if a cell is selected.
    SelectCell(index);
    if (IVaskel* vaskel = Manager())
      vaskel->SendEvent(WND_SOUL_SKILL_LEARN, CSoulSkillLearnWnd::WE_SOULSKILLLEARN_101, index, 0);
  }
  return 1;
}

const char* CSoulSkillLearnWnd::DirectionName(int stage) {
  return stage >= 0 && stage < int(std::size(kDirections)) ? kDirections[stage] : "";
}

CSoulSkillLearnWnd::CSoulSkillLearnWnd() : m_pSkillCells(std::make_unique<CSoulSkillCellMgr>()) {}

CSoulSkillLearnWnd::~CSoulSkillLearnWnd() = default;

bool CSoulSkillLearnWnd::MakeSkillCell(COrlithHelper* helper, IResObject* sub, int index) {
  if (!m_pSkillCells) return false;
  auto* cell = new CViewBoxButton();
  if (!cell->Create(helper, this, sub, index)) {
    cell->Release();
    return false;
  }
  // From here on the manager holds the cell, so a failure further down releases only the effect.
  m_pSkillCells->AddCell(cell);
  auto* effect = new WndCAnimateX();
  if (!effect->Create(helper, this, sub, index)) {
    effect->Release();
    return false;
  }
  effect->SetDelay(kEffectDelayMs);
  effect->SetVisible(FALSE);
  effect->SelectSegment(0);
  // Shifts the effect 8 up and to the left of the position it was created at.
  effect->MoveWindow(-8, -8);
  m_effects.push_back(effect);
  return true;
}

int CSoulSkillLearnWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Makes the slots while CreateFrame walks the layout. Null leaves a child of another type to the
  // general handling; NotMade() reports a slot that was built here.
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    *ok = MakeSkillCell(helper, sub, index);
    return *ok ? NotMade() : this;  // not null: the failure stands
  };
  if (!CreateFrame(helper, parent, res, wndId, CHILDREN_WITH_CELLS, own)) return 0;
  m_pets.Attach(Require<XListBox>(CHILD_LIST));
  m_pLearn = Require<XButton>(CHILD_LEARN);
  m_pName = Require<XWindow>(CHILD_NAME);
  m_pRace = Require<XWindow>(CHILD_RACE);
  m_pDirection = Require<XWindow>(CHILD_DIRECTION);
  // The connects below and the later handlers use these children without a null test, so a missing
  // one has to end Create here.
  if (!RequiredFound()) return 0;
  m_pets.List()->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  m_pLearn->m_sigClick.connect(this, [this] { OnLearn(); });
  ConnectClose(CHILD_CLOSE);
  ConnectClose(CHILD_CLOSE2);
  EnableShowEvents();
  return 1;
}

void CSoulSkillLearnWnd::OnShowChanged(int shown) {
  // The list is refilled on a show only; the clearing on a hide is done in the EVENT_SHOW_NOTICE
  // case with p1 of 0.
  if (shown) m_pets.Refill();
  CPetWorkSkillWnd::OnShowChanged(shown);
}

int CSoulSkillLearnWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_SOULSKILLLEARN_1: {
      const SGuid* key = m_pets.Selected();
      auto* out = reinterpret_cast<u8*>(intptr_t(p1));
      // Without a selected pet neither buffer is written, so the sender has to set them beforehand
      // if it needs to notice that.
      if (m_pSkillCells && out && key) {
        memcpy(out, key, sizeof *key);
        // No slot picked writes -1's low byte.
        if (auto* cell = reinterpret_cast<u8*>(intptr_t(p2))) *cell = u8(m_pSkillCells->GetSelectedCell());
      }
      break;
    }
    case EVENT_SHOW_NOTICE:
      StopCellEffects();
      if (p1 == 0) {
        soullearn::ShowCaptions(m_pName, m_pRace);
        m_pDirection->SetWindowTextA("");
        m_pDirection->SetVisible(FALSE);
        EmptySkillCells();
        StopCellEffects();
        m_pSkillCells->ClearSelectedCell();
      }
      break;
    case WE_SOULSKILLLEARN_100: {
      const char* text = reinterpret_cast<const char*>(intptr_t(p1));
      // The answer handler captures nothing from this window; it reaches it again through the
      // window id. Any result but 1 sends nothing.
      Confirm(text ? text : "", [](int result) {
        if (result == 1) soullearn::SendLearnRequest(WND_SOUL_SKILL_LEARN, 71, true);
      }, 21);
      break;
    }
    case WE_SOULSKILLLEARN_101:
      StopCellEffects();
      if (m_pSkillCells->GetSelectedCell() != -1) PlayCellEffect(p1);
      break;
    default:
      break;
  }
  return CPetWorkSkillWnd::OnEvent(eventId, p1, p2);
}

void CSoulSkillLearnWnd::EmptySkillCells() {
  // A zeroed record goes through the same loading as a real one, so the previous pet's skills do
  // not stay in the cells.
  const u8 none[PET_RECORD_SIZE] = {};
  m_pSkillCells->LoadSkills(none);
  m_pSkillCells->RefreshCells(-1);
}

void CSoulSkillLearnWnd::OnSelChange() {
  const SGuid* key = m_pets.Selected();
  IPetData* pets = GetPetData();
  if (!key || !pets) return;
  const void* record = RecordOf(pets->GetPetInfo(key));
  if (!record) {
    EmptySkillCells();
    m_pLearn->SetEnabled(FALSE);
    return;
  }
  soullearn::ShowNameAndRace(m_pName, m_pRace, record);
  m_pSkillCells->LoadSkills(record);
  m_pSkillCells->RefreshCells(-1);
  const u8 stage = petrecord::U8(record, PET_ADVANCE_STAGE);
  // Both conditions are needed: level 3 with stage 2 shows 斧战 and enables learning, while level 0,
  // or a stage such as 0 or 8, leaves the button disabled.
  const bool advanced = petrecord::U16(record, PET_ADVANCE_LEVEL) != 0 && stage >= 1 && stage <= 7;
  m_pDirection->SetWindowTextA(advanced ? StrFormatCut(511, "该战魂的进阶方向是:%s", DirectionName(stage)).c_str()
                                        : "该战魂未进阶，无法学习高级技能");
  m_pDirection->SetVisible(TRUE);
  m_pLearn->SetEnabled(advanced ? TRUE : FALSE);
}

void CSoulSkillLearnWnd::OnLearn() {
  const SGuid* key = m_pets.Selected();
  if (!key) return Say("请选择要学习进阶技能的进阶战魂。");
  // A summoned soul has to be called back first, so this is tested before its record is even
  // looked up.
  if (soullearn::IsSummoned(key)) return Say("请收回要学习进阶魂技的进阶战魂。");
  const void* record = RecordOf(GetPetInfo(key));
  if (!record) return Say("找不到该战魂数据");
  if (petrecord::U16(record, PET_ADVANCE_LEVEL) == 0) return Say("该战魂还未进阶，无法学习进阶魂技");
  // The slot is tested last, so that -1 never reaches the work skill as a slot number.
  if (m_pSkillCells->GetSelectedCell() == -1) return Say("请选择一个技能空位或者需要替换的技能");
  if (IWorkSkill* skill = GetWorkSkill(GetWorkSkillId()))
    skill->Control(100, reinterpret_cast<intptr_t>(record), m_pSkillCells->GetSelectedCell());
}

void CSoulSkillLearnWnd::PlayCellEffect(int cell) {
  // Stopping all effects first leaves at most one playing, and none when the cell turns out to be
  // out of range.
  StopCellEffects();
  if (cell < 0 || cell >= int(m_effects.size()) || !m_effects[size_t(cell)]) return;
  WndCAnimateX* effect = m_effects[size_t(cell)];
  const char* file = GetTierEffectFile(1);
  if (file && *file) effect->Open(file);
  const SAniSegment segment{0, 19, 1};
  effect->SetSegments(&segment, 1);
  effect->Play();
  effect->SetVisible(TRUE);
}

void CSoulSkillLearnWnd::StopCellEffects() {
  for (WndCAnimateX* effect : m_effects) {
    if (!effect) continue;
    effect->Stop();
    effect->SetVisible(FALSE);
  }
}
