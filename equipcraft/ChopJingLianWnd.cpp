/*
 * Runs the seal refine window: it turns the seal in the first cell into rates, materials and cost,
 * and sends the chosen multiple to the work skill. Cell, bag and answer events meet in
 * OnCellsChanged, which finds the seal, reads its record and goes through ShowRates to
 * ShowMultiple. ShowMultiple keeps a copy of the record, which the tooltip walk reads until
 * ClearView marks it invalid. The bonus flag set by event 108 replaces the normal rates until an
 * answer of full length arrives.
 */
#include "equipcraft/ChopJingLianWnd.h"

#include <cstdint>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kSealCell = 0, kPreviewCell = 5, kMoneyCell = 6;
// Rates count in ten-thousandths, so dividing by 100 gives a percentage: 8550 shows as 85%.
constexpr int kFullRate = 10000;
constexpr int kDefaultMultiple = 3;
constexpr u32 kCountCap = 999;
constexpr int kPreviewParam = 7, kPreviewLimit = 200;
constexpr int kPreviewAlpha = 190, kPreviewOffset = 32;
constexpr int kEffectDelay = 100;
const SAniSegment kEffectSegment = {0, 14, 0};
const POINT kEffectMove = {-280, -110};
const int kPreviewSections[] = {34, 35, 6, 7, 8, 9, 11, 36, 37, 16, 42, 43, 44, 45};

const char kLuckyText[] = "恭喜你鸿运当头！本次精炼获得了+2效果！";
const char kBonusText[] = "每周二12:00后首次精炼官印，只需要最少的材料即可达到100%成功率";

}  // namespace

CChopJingLianWnd::CChopJingLianWnd() : CChopCraftWnd(m_tipCells) {
  m_tipCells.SetCellCount(kCells);
  m_tipCells.SetTipStartCell(kCells);
  m_tipCells.m_pOwner = this;
}

CChopJingLianWnd::~CChopJingLianWnd() {
  // Must run here: m_tipCells is a member of this class and is destroyed before the base, whose
  // binding still points to it.
  Leave();
  if (m_pEffect) m_pEffect->m_pStopCallback.reset();
}

int CChopJingLianWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // A null resource gives -1, and so does a layout without children; effectMade then stays false
  // and the creation fails.
  int last = res ? res->GetSubObjCount() - 1 : -1;
  bool effectMade = false;
  auto extra = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (id != last) return nullptr;
    // The effect from the layout's last child, whatever its type.
    auto* effect = new WndCAnimateX();
    *ok = effect->Create(helper, this, child, id) != 0;
    m_pEffect = effect;
    effectMade = *ok;
    return effect;
  };
  if (!CreateChop(helper, parent, res, wndId, extra) || !effectMade) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  // The children are only gathered here; RequiredFound below gives one verdict for all of them, so
  // nothing may be dereferenced before it.
  m_pRefine = Require<XButton>(CHILD_REFINE);
  for (int i = 0; i < kMultiples; ++i) m_pMultiples[i] = Require<XCheckBox>(CHILD_MULTIPLE0 + i);
  m_pRate = Require<XWindow>(CHILD_RATE);
  for (int i = 0; i < 5; ++i) m_pCounts[i] = Require<XWindow>(CHILD_COUNT0 + i);
  m_pHint = Require<XWindow>(CHILD_HINT);
  // Each cell is looked up where it is used, so a layout with fewer cells still makes
  // the window.
  if (!RequiredFound()) return 0;

  m_pClose->m_sigClick.connect(this, [this] {
    ClearView();
    HideSelf();
  });
  m_pRefine->m_sigClick.connect(this, [this] { OnRefineClick(); });
  // The index is captured by value, since the loop variable is gone when a box changes state.
  for (int i = 0; i < kMultiples; ++i)
    m_pMultiples[i]->m_sigState.connect(this, [this, i](int state) { OnMultipleBox(i, state); });
  m_pHint->SetVisible(1);
  EnableShowEvents();

  m_pEffect->MoveWindow(kEffectMove.x, kEffectMove.y);
  m_pEffect->Open("res\\magic\\10214.mfp");
  // The callback captures nothing and works on the sender, so it does not depend on the window
  // object. It hides the effect that PlayEffect made visible.
  m_pEffect->m_pStopCallback = MakeHandler([](XWindow* sender, u32, u32, void*) {
    auto* effect = static_cast<WndCAnimateX*>(sender);
    effect->SetVisible(0);
  });
  m_pEffect->SetVisible(0);
  m_pEffect->SelectSegment(0);
  m_pEffect->Stop();
  return 1;
}

int CChopJingLianWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_CHOPJINGLIAN_0:
      // Event parameters are plain ints that carry pointers; here p1 is the list of changed cells
      // and p2 its length.
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1 == 1);
      // Runs for showing and hiding alike, so the window opens blank and fills when the cells are
      // next reported.
      ClearView();
      break;
    case WE_CHOPJINGLIAN_107:
      OnAnswer(reinterpret_cast<const u8*>(intptr_t(p1)), p2);
      break;
    case WE_CHOPJINGLIAN_108: {
      const i32* flag = reinterpret_cast<const i32*>(intptr_t(p2));
      if (!flag) break;
      // Only stored here. The boxes change to the single 100% choice at the next ShowRates.
      m_nBonus = *flag;
      if (m_nBonus)
        if (IVaskel* manager = Manager()) manager->MessageBox(kBonusText, 1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr);
      break;
    }
    default:
      break;
  }
  return 0;
}

void CChopJingLianWnd::OnShowWnd(bool shown) { BindWorkSkill(shown, "CChopJingLianWnd"); }

void CChopJingLianWnd::OnBagChanged() {
  // The bag holds the materials, so a change there is handled as a change of the seal cell, which
  // recounts what the player owns.
  const int first[] = {kSealCell};
  OnCellsChanged(first, 1);
}

IGameObject* CChopJingLianWnd::FindSeal() {
  IViewBoxItem* item = CellItem(kSealCell);
  IDataCenter* center = DataCenter();
  if (!item || !center) return nullptr;
  const SEquipDef* def = center->GetEquipDef(item->GetTypeId(), 0);
  // The record must carry the very type that was asked for; a lookup that answers with another
  // record counts as no seal.
  if (!def || def->id != item->GetTypeId()) return nullptr;
  IGameObject* seal = FindItem(item);
  return seal && seal->IsUsable() ? seal : nullptr;
}

bool CChopJingLianWnd::ReadRecord(IGameObject* seal, SChopRefineDef* out) {
  IDataCenter* center = DataCenter();
  IGameData* data = GameData();
  if (!seal || !center || !data) return false;
  // The record depends on the player's occupation as well as the seal's level, so the same seal
  // may give different rates to different characters.
  const void* record = center->GetChopRefineDef(data->GetAttr(ATTR_OCCUPATION), seal->GetLevel());
  if (!record) return false;
  // Copied out so that callers do not hold a pointer into the data centre's storage across later
  // lookups.
  memcpy(out, record, sizeof *out);
  return true;
}

// Redraws the reported cells, then rebuilds the view from the seal cell whichever cell changed. An
// empty seal cell clears the view, but the loop goes on so that the remaining cells are still
// refreshed.
void CChopJingLianWnd::OnCellsChanged(const int* cells, int count) {
  if (!ClientHelper() || !cells) return;
  for (int k = 0; k < count; ++k) {
    m_tipCells.RefreshCells(cells[k]);
    if (!CellItem(kSealCell)) {
      ClearView();
      continue;
    }
    IGameObject* seal = FindSeal();
    if (!seal) return;
    // Level 159 is still refined here; 160 is the first level that is not.
    if (seal->GetLevel() >= kUnbindLevel) {
      // Such a seal is beyond this craft: the window lets the work skill go.
      OnShowWnd(false);
      ClearView();
      return;
    }
    SChopRefineDef record;
    // Comes before the preview is filled, because a missing record leads to ClearView, which wipes
    // the preview's picture too.
    ShowRates(ReadRecord(seal, &record) ? &record : nullptr);
    if (CViewBoxButtonBase* preview = Cell(kPreviewCell)) {
      preview->SetAllBitmaps(ItemIcon(preview, seal->GetTypeId()));
      preview->SetVisible(1);
    }
  }
}

void CChopJingLianWnd::ShowRates(const SChopRefineDef* record) {
  if (!record) {
    ClearView();
    return;
  }
  // Under the bonus only box 0 is offered, at 100%, and the record's own rates are not looked at.
  // The request therefore goes out with multiple 0.
  if (m_nBonus) {
    m_pMultiples[0]->SetWindowTextA(StrFormat("%d%%", 100).c_str());
    m_pMultiples[0]->SetVisible(1);
    m_pMultiples[0]->SetCheck(0);
    for (int i = 1; i < kMultiples; ++i) m_pMultiples[i]->SetVisible(0);
    m_pHint->SetVisible(0);
    OnMultipleBox(0, 1);
    return;
  }
  for (int i = 0; i < kMultiples; ++i) {
    u32 rate = record->rates[i].rate;
    // Multiples that are not offered are hidden one by one, so the shown boxes need not be
    // adjacent. A rate of 10000 is still valid and reads 100%.
    if (rate == 0 || rate > u32(kFullRate)) {
      m_pMultiples[i]->SetVisible(0);
      continue;
    }
    m_pMultiples[i]->SetWindowTextA(StrFormat("%d%%", int(rate / 100)).c_str());
    m_pMultiples[i]->SetVisible(1);
  }
  m_pHint->SetVisible(0);
  // Keeps the player's choice across refreshes. With no single box checked, the fourth one (index
  // 3) is chosen.
  int chosen = GetSelectedMultiple();
  if (chosen >= 0)
    ShowMultiple(chosen);
  else
    OnMultipleBox(kDefaultMultiple, 1);
}

// Makes the boxes exclusive. The state is passed through, so turning the chosen box off leaves
// none checked, while its materials stay on show.
void CChopJingLianWnd::OnMultipleBox(int index, int state) {
  m_pMultiples[index]->SetCheck(state);
  for (int i = 0; i < kMultiples; ++i)
    if (i != index) m_pMultiples[i]->SetCheck(0);
  ShowMultiple(index);
}

// Returns -1 both for no checked box and for more than one, so callers treat an ambiguous choice
// as no choice.
int CChopJingLianWnd::GetSelectedMultiple() {
  int chosen = -1;
  for (int i = 0; i < kMultiples; ++i) {
    if (!m_pMultiples[i]->GetCheck()) continue;
    if (chosen >= 0) return -1;
    chosen = i;
  }
  return chosen;
}

// Looks up the seal and its record afresh, so it can be called from any event. If either is gone
// it returns before touching the view, and the previous m_record stays.
void CChopJingLianWnd::ShowMultiple(int m) {
  SChopRefineDef record;
  if (m < 0 || m >= kMultiples || !ReadRecord(FindSeal(), &record)) return;
  m_record = record;
  m_bHasRecord = true;
  const SChopRefineRate& block = record.rates[m];
  // The bonus changes only the rate; the materials and the cost still come from the record.
  int rate = m_nBonus ? kFullRate : int(block.rate);
  m_pRate->SetWindowTextA(StrFormat("成功率:%d%s", rate / 100, "%").c_str());
  m_pRate->SetVisible(1);
  IGameData* data = GameData();
  for (int j = 0; j < 4; ++j) {
    const SChopMaterial& mat = block.materials[j];
    // Material j sits in cell j + 1, as cell 0 holds the seal, while its label keeps index j:
    // material 0 uses cell 1 and label 0.
    CViewBoxButtonBase* cell = Cell(j + 1);
    if (mat.itemTypeId == 0 || mat.count == 0) {
      if (cell) cell->SetAllBitmaps(nullptr);
      m_pCounts[j]->SetVisible(0);
      continue;
    }
    if (cell) cell->SetAllBitmaps(ItemIcon(cell, mat.itemTypeId));
    long long have = GetItemCount(int(mat.itemTypeId));
    // Both types count towards the same need: 3 of the main type and 4 of the alternative show as
    // 7.
    if (mat.altTypeId) have += GetItemCount(int(mat.altTypeId));
    // Keeps the label short: 1500 owned against a need of 20 reads 999/20.
    if (have > kCountCap) have = kCountCap;
    m_pCounts[j]->SetWindowTextA(StrFormat("%d/%d", int(have), int(mat.count)).c_str());
    m_pCounts[j]->SetForeColor(ChopCountColor(have >= (long long)mat.count));
    m_pCounts[j]->SetVisible(1);
  }
  long long money = data ? (long long)data->GetAttr(ATTR_WENQIAN) + data->GetAttr(ATTR_GUANYIN) : 0;
  // Shows no more than the cost: with a cost of 300, owning 500 reads 300/300 and owning 120 reads
  // 120/300.
  long long shown = money < (long long)record.cost ? money : (long long)record.cost;
  m_pCounts[4]->SetWindowTextA(StrFormat("%lld/%u", shown, record.cost).c_str());
  m_pCounts[4]->SetForeColor(ChopCountColor(CanAffordSealCraft(record.cost)));
  m_pCounts[4]->SetVisible(1);
}

void CChopJingLianWnd::ClearView() {
  for (XCheckBox* box : m_pMultiples) {
    box->SetWindowTextA("");
    box->SetVisible(0);
    box->SetCheck(0);
  }
  for (XWindow* label : m_pCounts) {
    label->SetWindowTextA("");
    label->SetVisible(0);
  }
  m_pRate->SetWindowTextA("");
  m_pRate->SetVisible(0);
  // Clears the pictures of cells 0 to 5; the money cell 6 keeps its own. The items in the cells
  // are not touched, only what is drawn.
  for (int i = 0; i <= kPreviewCell; ++i)
    if (CViewBoxButtonBase* cell = Cell(i)) cell->SetAllBitmaps(nullptr);
  if (CViewBoxButtonBase* preview = Cell(kPreviewCell)) preview->SetVisible(1);
  m_pHint->SetVisible(1);
  // From here the tooltip walk must not read m_record, which still holds the last values.
  m_bHasRecord = false;
}

void CChopJingLianWnd::OnRefineClick() {
  if (!GameData() || !ClientHelper()) return;
  IViewBoxItem* item = CellItem(kSealCell);
  if (!item) {
    CHostHelper::ShowSystemText("请放入官印");
    return;
  }
  IGameObject* seal = FindItem(item);
  if (!seal) {
    CHostHelper::ShowSystemText("找不到官印物品");
    return;
  }
  // Checked after the seal, so the player is told of the first thing missing: seal, then multiple.
  int m = GetSelectedMultiple();
  if (m < 0) {
    CHostHelper::ShowSystemText("请选择倍数");
    return;
  }
  IWorkSkill* skill = OwnWorkSkill();
  if (!skill) return;
  // Zeroed first, so the padding bytes go out as zeros and not as leftover stack contents.
  SChopRefineReq req = {};
  req.objectId = seal->GetGuid();
  req.multiple = u8(m);
  skill->Request(&req, sizeof req);
}

void CChopJingLianWnd::OnAnswer(const u8* record, int size) {
  // The size test covers the fields read below, at offsets 2 to 4. A shorter answer skips them but
  // still refreshes the view.
  if (record && size >= kAnswerMin) {
    // Cleared before the refresh below, so that the normal rates come back at once. This does not
    // depend on whether the refine succeeded.
    m_nBonus = 0;
    u16 done;
    // Copied bytewise, as the record pointer carries no promise of alignment.
    memcpy(&done, record + 2, sizeof done);
    if (done == 1 && record[4] != 0) {
      // Found by id at the answer: the window may be gone by then.
      m_lucky.AskMessage(MakeAnswer([](int result, int, int) {
                           if (result != 1) return;
                           if (auto* w = dynamic_cast<CChopJingLianWnd*>(FindExistingWnd(WND_CHOP_JINGLIAN)))
                             w->OnLuckyConfirmed();
                         }),
                         kLuckyText, 1, 0, 0);
      // Stays disabled while the message is open; OnLuckyConfirmed enables it again.
      m_pRefine->SetEnabled(0);
      PlayEffect();
    }
  }
  const int first[] = {kSealCell};
  // Reads the seal again, since its level, and with it the record, may differ after the refine.
  OnCellsChanged(first, 1);
  int m = GetSelectedMultiple();
  // When the refresh has cleared the view, no box is checked and box 0 takes the check;
  // ShowMultiple then returns early for want of a seal.
  if (m < 0) m = 0;
  for (int i = 0; i < kMultiples; ++i) m_pMultiples[i]->SetCheck(i == m);
  ShowMultiple(m);
}

void CChopJingLianWnd::OnLuckyConfirmed() { m_pRefine->SetEnabled(1); }

// Sets the segment again on each play, then shows the effect before starting it, because Create
// and the stop callback leave it hidden.
void CChopJingLianWnd::PlayEffect() {
  m_pEffect->SetDelay(kEffectDelay);
  m_pEffect->SetSegments(&kEffectSegment, 1);
  m_pEffect->SelectSegment(0);
  m_pEffect->SetVisible(1);
  m_pEffect->Play();
}

// Tests the areas in a fixed order and stops at the first hit. The money hint works even in an
// empty window; everything after it needs a valid m_record.
void CChopJingLianWnd::OnMouseMoveAt(POINT pt) {
  XToolTip* tip = SysTip();
  CViewBoxButtonBase* moneyCell = Cell(kMoneyCell);
  // Without the money hint's cell no tooltip of this window is shown.
  if (!tip || !moneyCell) return;
  if (moneyCell->PtInWindow(pt.x, pt.y)) {
    ShowMouseTip("优先花费官银，官银不足花费文钱", pt);
    return;
  }
  if (!m_bHasRecord) return;
  IViewBoxItem* seal = CellItem(kSealCell);
  CViewBoxButtonBase* sealCell = Cell(kSealCell);
  if (sealCell && sealCell->PtInWindow(pt.x, pt.y) && !seal) {
    ShowMouseTip("请在此放入官印", pt);
    return;
  }
  int m = GetSelectedMultiple();
  // The same default as in ShowRates, so the tooltip has a valid index into the rates when no
  // single box is checked.
  if (m < 0) m = kDefaultMultiple;
  for (int j = 1; j <= 4; ++j) {
    CViewBoxButtonBase* cell = Cell(j);
    if (!cell || !cell->PtInWindow(pt.x, pt.y)) continue;
    const SChopMaterial& mat = m_record.rates[m].materials[j - 1];
    if (mat.itemTypeId && mat.count) ShowMouseTip(CItemTipViewBoxMgr::GetItemTipText(mat.itemTypeId), pt);
    // The pointer lies in one material cell, so the walk ends here, also for an empty entry, which
    // shows nothing.
    return;
  }
  CViewBoxButtonBase* preview = Cell(kPreviewCell);
  if (seal && preview && preview->PtInWindow(pt.x, pt.y)) ShowPreviewTip(seal, pt);
}

void CChopJingLianWnd::ShowPreviewTip(IViewBoxItem* seal, POINT pt) {
  // A parameter of 199 still builds the preview; 200 and above give the notice instead.
  if (seal->GetParam(kPreviewParam) >= kPreviewLimit) {
    ShowMouseTip("系统设定,当前不显示精炼预览效果", pt);
    return;
  }
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  u64 id = seal->GetObjectId();
  if (!hub) return;
  // The hub's title whatever the build answered: the text the hub holds is the preview.
  hub->BuildForGuid(seal->GetTypeId(), u32(id), u32(id >> 32));
  // The sections are added between the build and the reads of title and text, so that both are
  // read from the finished content.
  for (int section : kPreviewSections) hub->AddSection(section);
  ShowMouseTip(hub->GetTitle(), pt);
  const char* second = hub->GetText();
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = SysTip();
  // By now the title tip is already up, so a missing second text leaves that tip on its own.
  if (!second || !*second || !desktop || !tip) return;
  XTooltipGroup* group = desktop->GetToolTipGroup();
  group->Clear();
  group->AddToolTip(second, kPreviewAlpha);
  RECT r;
  tip->GetWindowRect(&r);
  // The group is placed by the system tooltip's rectangle, which is why that tip is shown first. A
  // tip spanning x 400 to 600 with its top at 300 gives a start of 368, 268 and a width of 200.
  group->SetStartPoint(r.left - kPreviewOffset, r.top - kPreviewOffset, r.right - r.left);
  group->Show();
}
