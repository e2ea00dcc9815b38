/*
 * Shows the metasoul in the first cell with its evolving cost, and requests the evolution after a
 * confirmation. The evolve button notes the metasoul's pointer, builds the question's text from
 * its properties and the advance definition, and asks. A yes returns as an event that leads to
 * OnRequest, which finds the metasoul afresh and goes on only if the pointer is the noted one.
 * Hiding the window withdraws the open question.
 */
#include "metasoul/MetaSoulEvolveWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ItemBoxViewBoxMgr.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "metasoul/MetasoulData.h"
#include "platform/orlith/XButton.h"

namespace {

const char* const kLevelNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七"};
constexpr int kStages = 5;
const char kChanged[] = "您进化的元神有变化，请重新再来";

}  // namespace

const char* MetaSoulStageName(int stage) {
  // The range is tested before the table is asked, so a stage outside 0 to 4 yields the empty
  // text.
  const SMetasoulStage* row = stage >= 0 && stage < kStages ? MetasoulStage(stage) : nullptr;
  return row ? row->name : "";
}

const char* MetaSoulLevelNumeral(int rank) {
  return rank >= 0 && rank < int(sizeof kLevelNumerals / sizeof kLevelNumerals[0]) ? kLevelNumerals[rank] : "";
}

const char* MetaSoulGrowthName(int grade) { return MetasoulQualityName(grade); }

// Name and run together fill 13 columns: 4 bytes take 9 spaces, 6 take 7 and 10 take 3. Only 8
// bytes differ, taking 6 where the rule would give 5. From 13 bytes on there is no run, so the
// result is never negative and can serve as a string length.
int MetaSoulEvolveRun(int nameBytes) {
  switch (nameBytes) {
    case 4: return 9;
    case 6: return 7;
    case 8: return 6;
    default: return nameBytes < 13 ? 13 - nameBytes : 0;
  }
}

std::string MetaSoulEvolveText(const char* body, const char* rank, const char* stage, const char* growth) {
  const std::string run(size_t(MetaSoulEvolveRun(int(strlen(body)))), ' ');
  return StrFormatCut(255, "你确定要进化该元神吗？%s元身：%s(%s)%s形态：%s%s战魂成长：%s", std::string(27, ' ').c_str(), body,
                      rank, run.c_str(), stage, std::string(13, ' ').c_str(), growth);
}

// The cells go first, then the show event, whether or not the window was ever made.
CMetaSoulEvolveWnd::~CMetaSoulEvolveWnd() {
  m_pCells.reset();
  m_registrations.DisableShowEvent(WND_METASOUL_EVOLVE);
}

int CMetaSoulEvolveWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateCells(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  auto* evolve = Require<XButton>(CHILD_EVOLVE);
  m_pCost = Require<XWindow>(CHILD_COST);
  m_pItemName = Require<XWindow>(CHILD_ITEM_NAME);
  m_pItemLabel = Require<XWindow>(CHILD_ITEM_LABEL);
  auto* effect = Require<WndCAnimateX>(CHILD_EFFECT);
  if (!RequiredFound()) return 0;
  evolve->m_sigClick.connect(this, [this] { OnEvolveClick(); });
  return FinishCreate({close, close2}, 2, effect);
}

IMetasoul* CMetaSoulEvolveWnd::FindFirstCellMetasoul() {
  IWorkSkill* ws = GetWorkSkill(u8(GetWorkSkillId()));
  // Both the click and the later answer come through here, so the work skill's own test applies at
  // both moments.
  if (!ws || !ws->CanRequest(nullptr, 0)) return nullptr;
  IItemContainer* container = ws->GetContainer();
  IViewBoxItem* item = container ? container->GetItem(0) : nullptr;
  if (!item) return nullptr;
  const u64 id = item->GetObjectId();
  if (id == ~u64(0)) return nullptr;  // the empty id is never looked up
  IGameObject* object = FindObject(u32(id), u32(id >> 32));
  return object ? object->GetMetasoul() : nullptr;
}

void CMetaSoulEvolveWnd::OnEvolveClick() {
  IMetasoul* soul = FindFirstCellMetasoul();
  if (!soul) return;
  // Noted before the question is asked, as OnRequest compares against it when the answer arrives.
  m_pNoted = soul;
  IDataCenter* center = DataCenter();
  const auto* def = center ? static_cast<const SSoulAdvanceDef*>(center->GetSoulAdvanceDef(
                                 soul->GetProp(MSATTR_BODY), soul->GetProp(MSATTR_BODYRANK)))
                           : nullptr;
  // Without a definition for this body and rank there is no name to show, and no question is
  // asked.
  if (!def) return;
  const std::string body = FieldText(def->name);
  const std::string text = MetaSoulEvolveText(body.c_str(), MetaSoulLevelNumeral(int(def->rank)),
                                              MetaSoulStageName(soul->GetForm()),
                                              MetaSoulGrowthName(soul->GetProp(MSATTR_QUALITY)));
  // A second click replaces the earlier question, so two confirmations are not left open together.
  WithdrawTagged(kConfirmTag);
  // The answer captures nothing and addresses the window by id, so it does not depend on the
  // window object still existing.
  m_question.AskMessage(MakeAnswer([](int result, int, int) {
                          if (result != 1) return;
                          if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_METASOUL_EVOLVE, EVENT_REQUEST, 0, 0);
                        }),
                        text.c_str(), 1, 2, 0, 0, kConfirmTag);
}

void CMetaSoulEvolveWnd::OnRequest() {
  if (!g_pGameHost) return;
  IMetasoul* soul = FindFirstCellMetasoul();
  if (!soul) return;
  // The cell may have been emptied or refilled while the question was open. An empty cell ends
  // quietly above; another metasoul gets the message.
  if (soul != m_pNoted) {
    ShowSystemMsgCut(kChanged, 64);
    return;
  }
  if (IWorkSkill* ws = GetWorkSkill(u8(GetWorkSkillId()))) ws->Request(nullptr, 0);
}

void CMetaSoulEvolveWnd::OnCosts(int amount, int itemTypeId) {
  // The cost is shown in whole units of ten thousand, cut off and not rounded: 25000 shows 2 and
  // 9999 shows 0.
  m_pCost->SetWindowTextA(StrFormatCut(9, "%d", amount / 10000).c_str());
  // A type id of 0 or less means no item is taken, so name and label are both hidden.
  const bool shown = itemTypeId > 0;
  if (shown) m_pItemName->SetWindowTextA(GetItemName(itemTypeId));
  m_pItemName->SetVisible(shown);
  m_pItemLabel->SetVisible(shown);
}

void CMetaSoulEvolveWnd::OnShown(bool shown) {
  if (!GameData()) return;
  if (!Container()) return;
  if (!shown) WithdrawTagged(kConfirmTag);
  // Event 13 reaches only a shown box: a confirmation a hidden box still holds goes too,
  // so that no later answer reaches the hidden window.
  if (!shown) m_question.Withdraw();
  UseContainer(shown);
  // Clears the cost of the previous showing until OnCosts brings a new one.
  if (shown) m_pCost->SetWindowTextA("");
}
