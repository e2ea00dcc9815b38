/*
 * Carries the steps that the evolve and refine windows have in common, from building the frame to
 * sending the work skill request. A derived window binds the container when shown, loads the
 * records of both cells on confirm, and asks the player. A yes comes back as EVENT_SEND, which the
 * derived window receives through its own event handler. The records and scores kept in members
 * are valid only after LoadRecords has returned true.
 */
#include "pets/workskill/NeiDanCraftWnd.h"

#include <algorithm>
#include <cstring>

#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/assetry/Assetry.h"

namespace {

constexpr u32 kNoObject = 0xFFFFFFFFu;
constexpr int kMaterialSubtype = 34;

// The assist as an elixir material item: its equipment record names itself, kind 1,
// subtype 34, material flag 1.
bool ReadMaterial(int typeId, u32* score, u32* level) {
  IDataCenter* dc = DataCenter();
  const SEquipDef* def = dc ? dc->GetEquipDef(typeId, 0) : nullptr;
  if (!def || def->id != typeId || def->mainType != 1 || def->subType != kMaterialSubtype || def->modelPart1 != 1)
    return false;
  *score = u32(def->neidanScore);
  *level = u32(def->neidanStageLevel);
  return true;
}

// The cell's item and its game object, when its id is one.
IGameObject* CellObject(IItemContainer* container, int cell, int* typeId) {
  // Null for an empty cell, for an id with both halves all ones, and for an id that finds no
  // object. typeId is written only when an object is found, so callers set it beforehand.
  IViewBoxItem* item = container->GetItem(cell);
  if (!item) return nullptr;
  const u64 id = item->GetObjectId();
  if (u32(id) == kNoObject && u32(id >> 32) == kNoObject) return nullptr;
  IGameObject* object = FindObject(u32(id), u32(id >> 32));
  if (object && typeId) *typeId = object->GetTypeId();
  return object;
}

u32 ScoreOf(IGameObject* object) {
  const void* state = object->GetNeiDanData();
  u32 score = 0;
  // The score is the first four bytes of the state; memcpy reads them without assuming alignment.
  // An object with no state scores 0.
  if (state) memcpy(&score, state, sizeof score);
  return score;
}

}  // namespace

CNeiDanCraftWnd::~CNeiDanCraftWnd() {
  if (m_pEffect) m_pEffect->m_pStopCallback.reset();
}

bool CNeiDanCraftWnd::CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, int cellCount,
                                  std::initializer_list<int> required) {
  // Null leaves a child to the default creation. Returning this with ok false reports a failure,
  // after the half-made control has been released.
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ItemViewBox")) {
      auto* cell = new CViewBoxButton();
      if (!cell->Create(helper, this, sub, index)) {
        cell->Release();
        *ok = false;
        return this;
      }
      m_cells.AddCell(cell);
      return cell;
    }
    if (IsLayoutType(sub, "AnimateX")) {
      for (int i = 0; i < kEffectFiles; ++i) {
        const char* file = sub->GetPropertyString(("src" + std::to_string(i)).c_str());
        // A missing property becomes an empty name, since a std::string must not be built from a
        // null pointer.
        m_effectFiles[i] = file ? file : "";
      }
      auto* effect = new WndCAnimateX();
      if (!effect->Create(helper, this, sub, index)) {
        effect->Release();
        *ok = false;
        return this;
      }
      m_pEffect = effect;
      return effect;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return false;
  for (int id : required) Require<XWindow>(id);
  if (!RequiredFound() || !m_pEffect) return false;
  m_cells.SetCellCount(cellCount);
  m_cells.RefreshCells(-1);
  // Works on the sender and captures nothing, so the handler holds no pointer to this window.
  m_pEffect->m_pStopCallback = MakeHandler([](XWindow* sender, u32, u32, void*) {
    if (auto* effect = dynamic_cast<WndCAnimateX*>(sender)) effect->Stop();
    sender->SetVisible(FALSE);
  });
  m_pEffect->SetVisible(FALSE);
  m_pEffect->SelectSegment(0);
  return true;
}

IWorkSkill* CNeiDanCraftWnd::LoadSkill() { return GetWorkSkill(GetWorkSkillId()); }

IItemContainer* CNeiDanCraftWnd::BindContainer(int shown) {
  IWorkSkill* skill = LoadSkill();
  IItemContainer* container = skill ? skill->CreateContainer() : nullptr;
  // Without a container nothing changes: the cells and m_pBound keep what they had.
  if (!container) return nullptr;
  if (shown) {
    container->BeginUse();
    container->AttachWindow(GetID());
    m_cells.SetContainer(container);
  } else {
    container->EndUse();
    container->DetachWindow(GetID());
    m_cells.SetContainer(nullptr);
  }
  m_pBound = shown ? container : nullptr;
  return container;
}

// Fills the members step by step, so a false return can leave the main record new and the assist's
// old. For a material assist, m_assist and m_dwAssistScore are not touched and race stays 0.
bool CNeiDanCraftWnd::LoadRecords(SAssist* assist) {
  IWorkSkill* skill = LoadSkill();
  if (!skill || !skill->CanRequest(nullptr, 0)) return false;
  IItemContainer* container = skill->CreateContainer();
  IDataCenter* dc = DataCenter();
  if (!container || !dc) return false;
  int mainType = 0, assistType = 0;
  IGameObject* mainObject = CellObject(container, 0, &mainType);
  IGameObject* assistObject = CellObject(container, 1, &assistType);
  if (!mainObject || !assistObject) return false;
  m_dwMainScore = ScoreOf(mainObject);
  m_main = SNeiDanEvolveRecord{};
  // The record is looked up by item type and score together, so the score has to be read first.
  if (!dc->GetNeiDanRecord(mainType, int(m_dwMainScore), &m_main)) return false;
  *assist = SAssist{};
  if (ReadMaterial(assistType, &assist->score, &assist->level)) {
    assist->isMaterial = true;
    return true;
  }
  m_dwAssistScore = ScoreOf(assistObject);
  m_assist = SNeiDanEvolveRecord{};
  if (!dc->GetNeiDanRecord(assistType, int(m_dwAssistScore), &m_assist)) return false;
  assist->score = m_dwAssistScore;
  assist->level = m_assist.record.stageLevel;
  assist->race = m_assist.record.race;
  return true;
}

bool CNeiDanCraftWnd::SameRace(const SAssist& assist) {
  // A race below 1 counts as unknown and never matches: 0 against 0 is refused although equal,
  // while 3 against 3 passes. A material assist has race 0 and would fail here.
  if (assist.race < 1 || m_main.record.race < 1 || assist.race != m_main.record.race) {
    Say("辅丹的种族和主丹不同，请放入和主丹相同种族的内丹作为辅丹!");
    return false;
  }
  return true;
}

void CNeiDanCraftWnd::Ask(const char* text) {
  // The answer captures the window id instead of this, so a late answer touches no window pointer.
  const int wndId = GetID();
  m_question.AskMessage(MakeAnswer([wndId](int result, int, int) {
                          if (result != 1) return;
                          if (IVaskel* vaskel = Manager()) vaskel->SendEvent(wndId, EVENT_SEND, 0, 0);
                        }),
                        GbkPrefix(text, 254).c_str(), 1, 2, 0);
}

void CNeiDanCraftWnd::SendRequest() {
  IWorkSkill* skill = LoadSkill();
  // Checked again because the cells and the skill may have changed while the question was open.
  if (!skill || !skill->CanRequest(nullptr, 0)) return;
  IItemContainer* container = skill->CreateContainer();
  if (!container || !CellObject(container, 0, nullptr)) return;
  skill->Request(nullptr, 0);
}

void CNeiDanCraftWnd::PlayEffect(int i) {
  // An index outside 0 to 3 plays nothing, which keeps the access to m_effectFiles in bounds.
  if (!m_pEffect || i < 0 || i >= kEffectFiles) return;
  m_pEffect->Open(m_effectFiles[i].c_str());
  const SAniSegment segment{0, 11, 2};
  m_pEffect->SetSegments(&segment, 1);
  m_pEffect->SelectSegment(0);
  m_pEffect->SetVisible(TRUE);
  m_pEffect->Play();
}

// The length passed on includes the terminating zero.
void CNeiDanCraftWnd::Say(const char* text) { ShowSystemMsgCut(text, int(strlen(text)) + 1); }

void CNeiDanCraftWnd::RefreshListed(int p1, int count) {
  // p1 carries the address of an array holding count cell numbers; a null address redraws nothing.
  const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
  if (!ClientHelper() || !cells) return;
  for (int i = 0; i < count; ++i) m_cells.RefreshCells(cells[i]);
}
