/*
 * Runs the window in which equipment is composed with rune stones, from its creation to the
 * requests it sends. The host drives it through OnEvent: changed cells refresh the attribute lines
 * and the socket count, retention values become rate texts, and a stored operation value goes out
 * with the next request. The compose button sends step 0, the confirm button of the result step
 * sends step 1. Showing binds the work skill's container and starts the walk-away watch; hiding
 * undoes both. Create must have succeeded before events arrive, since the handlers use many child
 * pointers unchecked.
 */
#include "refine/RuneStoneComposeWnd.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"
#include "platform/orlith/XCheckBox.h"
#include "refine/RuneStoneParts.h"

namespace {

constexpr int kTipEvent = CRuneStoneComposeWnd::WE_RUNESTONEEQUIP_5;
constexpr int kOperationAt = 24 - 4;  // in the request's data, after option and step
constexpr long long kWalkLimit = 5000;
constexpr int kRecordSize = 64;
constexpr int kValues = 6;
const POINT kPlace = {30, 100};

// A child's layout level picks its row here. Built in level order, the groups give cell 0 to the
// main equipment, 1-3 to the sub equipments, 4-9 to the stones, and 1 + 3 + 6 = 10 to the result,
// which is the index kResultCell relies on.
const SCellGroupLayout kGroups[] = {
    {1, 210, 75, 0, 1},   // main equipment
    {3, 25, 203, 45, 3},  // sub equipments
    {6, 470, 55, 5, 1},   // five rune stones and the socket rune stone
    {1, 80, 80, 0, 3},    // result cell
};
const SRuneLayout kLayout = {kGroups, 4, {CRuneStoneComposeWnd::kLines, 1, {285, 285}, 67, 40},
                             {CRuneStoneComposeWnd::kLines, 1, {508, 508}, 67, 40}};

// Indexed by cell. The ten texts cover cells 0-9, so the result cell 10 lies past the table and
// gets no tooltip text.
const char* const kCellTips[] = {
    "此处放入主装备", "此处放入副装备", "此处放入副装备", "此处放入副装备", "此处放入符石",
    "此处放入符石",   "此处放入符石",   "此处放入符石",   "此处放入符石",   "此处放入插槽符石",
};

}  // namespace

int CRuneStoneComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Must exist before the children are made, because the callback below adds their cells to it.
  m_pCells = std::make_unique<CMaterialTipViewBoxMgr>(u32(wndId), u32(kTipEvent));
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (XWindow* made = MakeRuneLayoutChild(helper, this, child, id, wndId, kLayout, m_pCells.get(), m_pAttrLines,
                                            m_pRateLines, ok))
      return made;
    if (IsLayoutType(child, "ItemViewBox")) {
      auto* cell = new CViewBoxButton();
      *ok = cell->Create(helper, this, child, id) != 0;
      // Returning this marks the child as handled, and *ok tells whether making it succeeded. The
      // cell is not added to m_pCells, so it shifts no cell index.
      return this;
    }
    int effect = 0;
    if (IsLayoutType(child, "checkbox") && ReadLayoutInt(child, "iseffect", &effect) && effect == 1) {
      *ok = CreateEffectBoxes(helper, child) != 0;
      return this;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pCompose = Require<XButton>(CHILD_COMPOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pOption1 = Require<XCheckBox>(CHILD_OPTION1);
  m_pResultClose = Require<XButton>(CHILD_RESULT_CLOSE);
  m_pResultConfirm = Require<XButton>(CHILD_RESULT_CONFIRM);
  m_pRetain = Require<XWindow>(CHILD_RETAIN);
  m_pOption2 = Require<XCheckBox>(CHILD_OPTION2);
  // The help box is optional: it is looked up without Require, so its uses test it for null.
  m_pHelp = dynamic_cast<XChat*>(FindWindowByID(CHILD_HELP));
  if (!RequiredFound()) return 0;
  if (!m_pAttrLines[kLines - 1] || !m_pRateLines[kLines - 1]) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no attribute or rate lines", wndId);
    return 0;
  }

  for (XButton* b : {close, close2, m_pResultClose}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pCompose->m_sigClick.connect(this, [this] { SendComposeRequest(0); });
  m_pResultConfirm->m_sigClick.connect(this, [this] { SendComposeRequest(1); });
  // The two options exclude each other, but both may be off, which GetComposeOption reports as 0.
  m_pOption1->m_sigState.connect(this, [this](int) {
    if (m_pOption2->GetCheck()) m_pOption2->SetCheck(0);
  });
  m_pOption2->m_sigState.connect(this, [this](int) {
    if (m_pOption1->GetCheck()) m_pOption1->SetCheck(0);
  });

  // Has to follow the lookups above, since it uses the result and compose buttons without testing
  // them.
  SetResultStep(0);
  ClearRateTexts();
  if (m_pHelp) {
    auto* line = new XItemText;
    line->SetText(GetHelpText());
    line->SetTextColor(WPixel(255, 255, 0).value);
    if (ITTFont* font = GetFont()) line->SetFont(font);
    // A line the container did not accept still belongs to this method and is deleted here.
    if (!m_pHelp->GetItemContainer()->AddItem(line, 1)) delete line;
  }
  PlaceInWindow(this, parent ? parent : this, kPlace);
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

int CRuneStoneComposeWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_RUNESTONEEQUIP_0:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case WE_RUNESTONEEQUIP_1:
      // Six values, read only when the host handed all of them.
      if (p1 && p2 >= int(kValues * sizeof(i32))) OnRates(reinterpret_cast<const i32*>(intptr_t(p1)));
      break;
    case WE_RUNESTONEEQUIP_2:
      SetResultStep(1);
      // Stays set until the next show resets it, so WE_RUNESTONEEQUIP_3 does not close the window
      // while a result is on display.
      m_bResultStep = 1;
      break;
    case WE_RUNESTONEEQUIP_3:
      if (m_bResultStep == 1) {
        if (m_pHelp) m_pHelp->SetVisible(0);
        m_pOption1->SetVisible(0);
        m_pOption2->SetVisible(0);
      } else if (IVaskel* manager = Manager()) {
        manager->ShowWnd(int(GetWndId()), SHOW_MODE_HIDE);
      }
      break;
    // A p1 of 0 keeps the earlier value. In a record the value sits 4 bytes in, behind the
    // selector.
    case WE_RUNESTONEEQUIP_4:
      // 1 itself, or the operation record {selector, value}.
      if (p1 == 1)
        m_dwOperation = 1;
      else if (p1)
        memcpy(&m_dwOperation, reinterpret_cast<const u8*>(intptr_t(p1)) + sizeof(u32), sizeof m_dwOperation);
      break;
    case WE_RUNESTONEEQUIP_5:
      CopyCellTip(p1, p2, kCellTips, int(sizeof kCellTips / sizeof kCellTips[0]));
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1);
      break;
    default:
      break;
  }
  return 1;
}

void CRuneStoneComposeWnd::OnCellsChanged(const int* cells, int count) {
  // A null list refreshes no cells, but the attribute lines are still brought up to date.
  for (int i = 0; cells && i < count; ++i) m_pCells->RefreshCells(cells[i]);
  RefreshEquipInfo();
}

int CRuneStoneComposeWnd::GetComposeOption() {
  if (m_pOption1->GetCheck()) return 1;
  if (m_pOption2->GetCheck()) return 2;
  return 0;
}

void CRuneStoneComposeWnd::OnShowWnd(int shown) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillId()) : nullptr;
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (!container) return;
  UseCraftContainer(container, int(GetWndId()), m_pCells.get(), shown != 0);
  if (shown) {
    m_pBound = container;
    // Kept with the container so that LeaveBoundContainer can unbind under the same id without the
    // virtual GetWndId, which during destruction resolves to the class being destroyed.
    m_nBoundWnd = int(GetWndId());
    m_watch.Begin(m_registrations, this);
    m_pOption1->SetVisible(1);
    m_pOption2->SetVisible(1);
    if (m_pHelp) m_pHelp->SetVisible(1);
    m_bResultStep = 0;
    SetResultStep(0);
    m_pOption1->SetCheck(0);
    m_pOption2->SetCheck(0);
    return;
  }
  if (container == m_pBound) m_pBound = nullptr;
  m_watch.End(m_registrations, this);
  ClearCraftCells(*m_pCells);
  HideRuneLines();
  ClearRateTexts();
  // The value belongs to one showing; left in place, it would go out with the first request of the
  // next one.
  m_dwOperation = 0;
}

void CRuneStoneComposeWnd::LeaveBoundContainer() {
  if (m_pBound) UseCraftContainer(m_pBound, m_nBoundWnd, m_pCells.get(), false);
  m_pBound = nullptr;
}

void CRuneStoneComposeWnd::RefreshEquipInfo() {
  IClientHelper* helper = ClientHelper();
  if (!helper || !DataCenter()) {
    HideRuneLines();
    return;
  }
  u32 type = m_pCells->GetItemTypeID(0);
  u64 id = m_pCells->GetItemObjectID(0);
  // Only a main equipment whose type has a compose definition shows its attributes. Cell 0 is the
  // main equipment.
  if (!helper->GetComposeDef(int(type))) {
    HideRuneLines();
    return;
  }
  ShowEquipAttrs(CHostHelper::FindValidObject(u32(id), u32(id >> 32)), id);
}

void CRuneStoneComposeWnd::ShowEquipAttrs(IGameObject* item, u64 itemId) {
  // Without an item the lines and the socket count stay as they were. The count matters beyond the
  // lines: UpdateRetainRateText chooses its text by it, and a count of 0 gives an empty text.
  if (item) m_nSocketCount = ShowEquipAttrLines(item, itemId, m_pAttrLines);
}

void CRuneStoneComposeWnd::SendComposeRequest(u16 step) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillId()) : nullptr;
  if (!skill) return;
  SWorkSkillReq req;
  // The option is read at sending time, so the confirm request carries whatever is checked then,
  // not what the compose request carried.
  req.mode = u16(GetComposeOption());
  req.value = step;
  memcpy(req.data + kOperationAt, &m_dwOperation, sizeof m_dwOperation);
  skill->Request(&req, sizeof req);
}

// Each nonzero value beyond the first halves all rates. With {80, 40, 0, 0, 0, 200}, n is 3 and d
// is 4, so the lines show 20.0%, 10.0% and three times 0%, and the socket total is 50. With all
// values zero d is 0.5, so nothing is divided by zero.
void CRuneStoneComposeWnd::OnRates(const i32* values) {
  int n = 0;
  for (int i = 0; i < kValues; ++i) n += values[i] != 0;
  double d = std::pow(2.0, n - 1);
  for (int i = 0; i < kLines - 1; ++i)
    m_pRateLines[i]->SetWindowTextA(RetentionText(values[i] ? float(values[i] / d) : 0.0f).c_str());
  // The sixth value is the total for the sockets and goes to m_pRetain, not to the sixth rate
  // line.
  UpdateRetainRateText(float(values[kLines - 1] / d));
}

// A total of 250 splits into 100, 100 and 50; with two sockets only the first two parts are shown.
void CRuneStoneComposeWnd::UpdateRetainRateText(float total) {
  float parts[3];
  SplitSockets(total, parts);
  m_pRetain->SetWindowTextA(SocketRetentionText(m_nSocketCount, parts, true).c_str());
}

// The string is static so that the returned pointer stays valid after the call.
const char* CRuneStoneComposeWnd::GetHelpText() {
  static const std::string text =
      "    符石只能增加主装备上对应属性的保留几率；放入的符石属性必须与装备对应属性完全一致；"
      "放入的符石数量越多，则几率越大。";
  return text.c_str();
}

void CRuneStoneComposeWnd::HideRuneLines() {
  for (CMaterialLabel* line : m_pAttrLines)
    if (line) line->SetVisible(0);
}

void CRuneStoneComposeWnd::ClearRateTexts() {
  for (CMaterialLabel* line : m_pRateLines)
    if (line) line->SetWindowTextA("");
}

void CRuneStoneComposeWnd::SetResultStep(int on) {
  // Before Create has made the manager, the button pointers below are still null as well.
  if (!m_pCells) return;
  if (CViewBoxButtonBase* cell = m_pCells->GetCell(kResultCell)) cell->SetVisible(on);
  m_pResultClose->SetVisible(on);
  m_pResultConfirm->SetVisible(on);
  m_pCompose->SetVisible(!on);
}

void CRuneStoneComposeWnd::OnTimer(int timerId) {
  if (timerId == SRuneStoneWatch::kTimer) CheckWalkAway(kWalkLimit);
}

void CRuneStoneComposeWnd::CheckWalkAway(long long limit) {
  // The change is negative when the player moves towards the map origin, hence the absolute value.
  // From (100, 100) to (130, 100) it is 26900 - 20000 = 6900, which is over 5000 and hides the
  // window; to (110, 100) it is 2100 and the window stays.
  if (std::llabs(PositionChange(m_watch.opened)) <= limit) return;
  if (IVaskel* manager = Manager()) manager->ShowWnd(int(GetWndId()), SHOW_MODE_HIDE);
}

// ---- window 286 --------------------------------------------------------------------------------

int C8L_RuneComposeWnd::OnEvent(int eventId, int p1, int p2) {
  // The fee is brought up to date first, then the base class handles the same event and refreshes
  // the cells.
  if (eventId == WE_RUNESTONEEQUIP_0) ShowWorkSkillFee(this, CHILD_GOLD, GetWorkSkillId());
  return CRuneStoneComposeWnd::OnEvent(eventId, p1, p2);
}

void C8L_RuneComposeWnd::RefreshEquipInfo() {
  IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillId()) : nullptr;
  if (!ClientHelper() || !DataCenter() || !skill) {
    HideRuneLines();
    return;
  }
  // Zeroed beforehand, so a Control call that writes nothing reads as no record and hides the
  // lines.
  alignas(u32) u8 record[kRecordSize] = {};
  skill->Control(1, intptr_t(record), 0);
  u32 first;
  memcpy(&first, record, sizeof first);
  if (first == 0) {
    HideRuneLines();
    return;
  }
  u64 id = m_pCells->GetItemObjectID(0);
  ShowEquipAttrs(CHostHelper::FindValidObject(u32(id), u32(id >> 32)), id);
}

void C8L_RuneComposeWnd::UpdateRetainRateText(float total) {
  CRuneStoneComposeWnd::UpdateRetainRateText(total);
  // Overwrites the text the base has just set, which for a tiny total would otherwise read 0.0%
  // for each socket.
  if (total < 0.01f) m_pRetain->SetWindowTextA("");
}

const char* C8L_RuneComposeWnd::GetHelpText() {
  static const std::string text =
      "    主副装备精炼等级影响合成属性保留几率，符石可增加主装备属性保留几率。"
      "精炼等级越高、副装备最高精炼等级的装备数量越多、放入符石数量越多则几率越大。";
  return text.c_str();
}
