/*
 * Runs the feeding window: grids of item cells with an animation over each, two numbers, and an
 * action button that sends a request to the work skill. Create builds the grids from the layout,
 * and OnEvent then refreshes cells, plays the animations the host has flagged, or notes the item
 * whose life and sap are shown. CMetaSoulFeedSettingWnd reuses the cells and animations, but shows
 * two settings from the server in place of life and sap and sends them with its request. Both work
 * through m_pCells, m_effects and m_pFlags.
 */
#include "metasoul/MetaSoulFeedWnd.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "controls/AnimateX.h"
#include "controls/ChatText.h"
#include "controls/ItemViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "metasoul/MetasoulData.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

const SAniSegment kEffectSegment = {0, 13, 2};  // 14 frames
constexpr int kEffectDx = -37, kEffectDy = -38;

// The text comes from the control's own layout entry; a missing control, entry or property gives
// the empty text.
std::string ChatStaticText(XWindow* chat) {
  IResObject* res = chat ? chat->GetResObject() : nullptr;
  const char* text = res ? res->GetPropertyString("chatstatictext") : nullptr;
  return text ? text : "";
}

void SetChatDesc(XChat* chat, const std::string& text, ITTFont* font) {
  if (!chat) return;
  // Text is added to what the control holds, so it is emptied first.
  chat->Clear();
  AddChatText(chat, text.c_str(), font, RGB565(255, 245, 200), true, "CMetaSoulFeedWnd::__SetChatDesc add xchat err!");
}

}  // namespace

CMetaSoulFeedWnd::CMetaSoulFeedWnd() = default;

CMetaSoulFeedWnd::~CMetaSoulFeedWnd() {
  // The callbacks capture this window. They are dropped first, so an animation that stops during
  // the teardown no longer calls into it.
  for (WndCAnimateX* effect : m_effects) effect->m_pStopCallback.reset();
  // The cells go first, then this window's own show event, also for a window never made.
  m_pCells.reset();
  DisableShowEvents();
}

// One cell grid: "number" cells from the child's own template, "rowCount" to a row, each
// with its effect drawn over it.
XWindow* CMetaSoulFeedWnd::MakeGrid(COrlithHelper* helper, IResObject* sub, bool* ok) {
  const int number = sub->GetPropertyInt("number", 0);
  const int baseX = sub->GetPropertyInt("baseX", 0), baseY = sub->GetPropertyInt("baseY", 0);
  const int margin = sub->GetPropertyInt("margin", 5);
  int rowCount = sub->GetPropertyInt("rowCount", 5);
  if (rowCount <= 0) rowCount = 5;  // it divides
  const char* src = sub->GetPropertyString("src");
  for (int i = 0; i < number; ++i) {
    auto* cell = new CViewBoxButton();
    if (!cell->Create(helper, this, sub, i)) {
      *ok = false;
      return cell;
    }
    // The column is the remainder, the row the quotient. With 5 to a row, 40 by 40 cells and
    // margin 5, cell 7 is column 2, row 1, at offset 90, 45.
    const int x = (i % rowCount) * (cell->GetWidth() + margin), y = (i / rowCount) * (cell->GetHeight() + margin);
    cell->MoveWindow(baseX + x, baseY + y);
    m_pCells->AddCell(cell);
    auto* effect = new WndCAnimateX();
    if (!effect->Create(helper, this, sub, i)) {
      *ok = false;
      return effect;
    }
    // Same offset as the cell's, moved by the effect's own shift: with baseX 100, the effect of
    // cell 7 above starts at 100 - 37 + 90 = 153.
    effect->MoveWindow(baseX + kEffectDx + x, baseY + kEffectDy + y);
    effect->Open(src ? src : "");
    effect->SetSegments(&kEffectSegment, 1);
    // One effect ending stops and hides the whole set.
    effect->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { StopAllEffects(); });
    // Hidden until PlayFlaggedEffects needs it.
    effect->SetVisible(FALSE);
    effect->SelectSegment(0);
    // Cells and effects are added in the same order, which lets one index serve for a cell, its
    // effect and its flag.
    m_effects.push_back(effect);
  }
  return NotMade();
}

int CMetaSoulFeedWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Must exist before the children are made, because MakeGrid adds its cells to it.
  m_pCells = std::make_unique<CItemViewBoxMgr>();
  // NotMade reports a child as dealt with although no single control stands for it; nullptr leaves
  // the child to the ordinary creation.
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    // A "chat" child only carries a text that child 2's replaces.
    if (IsLayoutType(sub, "chat")) return NotMade();
    if (IsLayoutType(sub, "ItemViewBoxLife") || IsLayoutType(sub, "ItemViewBoxSap")) return MakeGrid(helper, sub, ok);
    return nullptr;
  };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  MoveWindow(300, 80);
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pAction = Require<XButton>(CHILD_ACTION);
  auto* descA = Require<XChat>(CHILD_DESC_A);
  auto* descB = Require<XChat>(CHILD_DESC_B);
  // Children 4 and 5 are not used here, but Create fails without them.
  Require<XWindow>(4);
  Require<XWindow>(5);
  m_pNumberA = Require<XWindow>(CHILD_NUMBER_A);
  m_pNumberB = Require<XWindow>(CHILD_NUMBER_B);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  SetChatDesc(descA, ChatStaticText(descA), GetFont());
  SetChatDesc(descB, ChatStaticText(descB), GetFont());
  m_pCells->SetCellCount(kCellCount);
  m_pCells->RefreshCells(-1);
  EnableShowEvents();
  return 1;
}

int CMetaSoulFeedWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_FEED_CELLS:
      RefreshListedCells(m_pCells.get(), p1, p2);
      break;
    case WE_FEED_EFFECTS:
      // The pointer is kept, not a copy of the flags, because PlayFlaggedEffects writes back into
      // the host's array.
      m_pFlags = reinterpret_cast<int*>(intptr_t(p1));
      RefreshNumbers();
      PlayFlaggedEffects();
      break;
    case WE_FEED_ITEM: {
      // p1 carries the address of the item id, which is copied out at once. With a null address
      // the earlier id stays in use.
      if (const void* at = reinterpret_cast<const void*>(intptr_t(p1))) memcpy(&m_nItemId, at, sizeof m_nItemId);
      RefreshNumbers();
      if (IWorkSkill* ws = GetWorkSkill(u8(GetWorkSkillId()))) ws->Control(WE_FEED_ITEM, p1, p2);
      break;
    }
    case EVENT_SHOW_NOTICE:
      OnShown(p1 == 1);
      break;
    default:
      break;
  }
  return 0;
}

void CMetaSoulFeedWnd::OnAction() {
  if (IWorkSkill* ws = GetWorkSkill(u8(GetWorkSkillId()))) ws->Request(nullptr, 0);
}

void CMetaSoulFeedWnd::OnShown(bool shown) {
  // Connected at the first showing and guarded by the flag: connecting at every showing would run
  // OnAction several times for one click.
  if (shown && !m_bActionConnected) {
    m_bActionConnected = true;
    m_pAction->m_sigClick.connect(this, [this] { OnAction(); });
  }
  IItemContainer* container = ClientHelper() ? WorkSkillContainer(GetWorkSkillId()) : nullptr;
  if (!container) return;
  UseCraftContainer(container, GetID(), m_pCells.get(), shown);
  if (shown) {
    // The close button must exist for Create to succeed, yet it is hidden whenever the window is
    // shown.
    FindWindowByID(CHILD_CLOSE)->SetVisible(FALSE);
    return;
  }
  // On hiding, pictures and counts are wiped so that the next showing does not start with old
  // items.
  for (int k = 0; k < m_pCells->GetCellsAdded(); ++k) {
    CViewBoxButtonBase* cell = m_pCells->GetCell(k);
    cell->ClearBitmaps();
    cell->SetCountText("");
  }
}

void CMetaSoulFeedWnd::StopAllEffects() {
  for (WndCAnimateX* effect : m_effects) {
    effect->Stop();
    effect->SetVisible(FALSE);
  }
}

// The flags are the host's, one a cell of the work skill's container: none is read past
// that container's cells.
void CMetaSoulFeedWnd::PlayFlaggedEffects() {
  IItemContainer* container = WorkSkillContainer(GetWorkSkillId());
  if (!m_pFlags || !container) return;
  // The smaller of the two counts limits the loop, as a container may have more cells than there
  // are effects.
  const int count = std::min(int(m_effects.size()), container->GetCellCount());
  for (int i = 0; i < count; ++i) {
    // -1 asks for one playing and is set to 0 once started, so the next event does not repeat it:
    // flags -1, 0, -1 start effects 0 and 2 and become 0, 0, 0.
    if (m_pFlags[i] != -1) continue;
    m_effects[size_t(i)]->SelectSegment(0);
    m_effects[size_t(i)]->SetVisible(TRUE);
    m_effects[size_t(i)]->Play();
    m_pFlags[i] = 0;
  }
}

void CMetaSoulFeedWnd::RefreshNumbers() {
  IMetasoul* soul = FindMetasoul(m_nItemId);
  // When the metasoul cannot be found the numbers already shown remain.
  if (!soul) return;
  m_pNumberA->SetWindowTextA(StrFormatCut(9, "%d", soul->GetProp(MSATTR_LIFE)).c_str());
  m_pNumberB->SetWindowTextA(StrFormatCut(9, "%d", soul->GetProp(MSATTR_SAP)).c_str());
}

// The two number fields hold settings on this page, so events that would make the base class write
// life and sap into them are handled here. Cells and show notices still go to the base.
int CMetaSoulFeedSettingWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_FEED_EFFECTS:
      m_pFlags = reinterpret_cast<int*>(intptr_t(p1));
      PlayFlaggedEffects();
      return 0;
    // Swallowed: the base would call RefreshNumbers and overwrite the settings.
    case WE_FEED_ITEM:
      return 0;
    case WE_SETTING_A:
    case WE_SETTING_B:
      // Kept besides being displayed, since OnAction sends these values and does not read the
      // labels.
      m_nValueA = p1;
      m_nValueB = p2;
      m_pNumberA->SetWindowTextA(StrFormatCut(49, "%d/%d", p1, kCapA).c_str());
      m_pNumberB->SetWindowTextA(StrFormatCut(49, "%d/%d", p2, kCapB).c_str());
      return 0;
    case WE_SETTING_EXTRA:
      // These labels are not among the children Create requires, so each is looked up and may be
      // absent. Both use the second cap.
      if (XWindow* label = FindWindowByID(CHILD_EXTRA_A)) label->SetWindowTextA(StrFormatCut(63, "%d/%d", p1, kCapB).c_str());
      if (XWindow* label = FindWindowByID(CHILD_EXTRA_B)) label->SetWindowTextA(StrFormatCut(63, "%d/%d", p2, kCapB).c_str());
      return 0;
    default:
      return CMetaSoulFeedWnd::OnEvent(eventId, p1, p2);
  }
}

void CMetaSoulFeedSettingWnd::OnTabShow() {
  IGameData* data = GameData();
  CallServerScript(StrFormatCut(127, "BVQ_FeedActor_GetFeedSetting?1=%d", data ? int(data->GetPlayerId()) : 0).c_str());
  // Goes through the show notice, so the container and cells are set up as for any showing; a page
  // not visible is treated as hidden.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0);
}

void CMetaSoulFeedSettingWnd::OnAction() {
  IGameData* data = GameData();
  // Nothing is requested without game data or while the player is dead.
  if (!data || data->IsPlayerDead()) return;
  IWorkSkill* ws = GetWorkSkill(u8(GetWorkSkillId()));
  if (!ws) return;
  // Braces zero the whole record, so a field not set below goes out as 0.
  SMetasoulFeedSetting setting{};
  setting.valueA = u32(m_nValueA);
  setting.valueB = u32(m_nValueB);
  ws->Request(&setting, int(sizeof setting));
}
