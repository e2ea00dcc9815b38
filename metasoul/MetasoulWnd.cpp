/*
 * Shows one item together with its metasoul, lets the player attach or detach it through a work
 * skill, and opens a second window for feeding. Create builds the children and wires the buttons;
 * after that the work comes in through OnEvent, whose show events carry the address of a 64-bit
 * item id. The bag and worn paths each set the mode, load the record, fill the panels and put the
 * item into the work skill's container. m_nItemId and m_pSoul are the shared state behind the
 * labels, the bar and the hints, and the container and request steps run after LoadRecord has set
 * them. Hiding the window clears the id, the texts and the cells.
 */
#include "metasoul/MetasoulWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ChatText.h"
#include "controls/ItemViewBoxMgr.h"
#include "controls/LabelEx.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "metasoul/MetasoulControls.h"
#include "metasoul/MetasoulData.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr int kFeedOpenEvent = 13;  // of window 298: the metasoul it feeds
constexpr int kMsgBoxCloseTagged = 13;
constexpr int kFeatureEquipHeader = 168;
const SAniSegment kMarkerSegment = {0, 7, 1};
const SAniSegment kEffectSegment = {0, 16, 2};
// Sections are added to the text in the order listed here, so moving a number moves its part of
// the description.
const int kSoulSections[] = {1, 14, 12, 13, 3, 5, 6, 7, 8, 10};
const int kEquipHeaderSections[] = {0, 23, 22};
// Section 22 stands twice in this table and once more in the header table; the loops in
// ShowEquipDesc add it each time it occurs.
const int kEquipSections[] = {22, 1, 22, 19, 20, 2, 32, 3, 4, 6, 8, 7, 9, 11, 12, 16, 14, 21};

std::string Prop(IResObject* res, const char* name) {
  const char* v = res ? res->GetPropertyString(name) : nullptr;
  return v ? v : "";
}

// Event parameters are ints, so an id travels as the address of its eight bytes. A zero address
// gives id 0. The bytes are copied at once, so the sender has to keep them alive only for the
// length of the event call.
u64 IdAt(int p1) {
  const void* at = reinterpret_cast<const void*>(intptr_t(p1));
  u64 id = 0;
  if (at) memcpy(&id, at, sizeof id);
  return id;
}

// Moves each edge inwards: a window at 10,10 to 110,60 with by = 5 gives 15,15 to 105,55.
RECT Shrunk(XWindow* w, int by) {
  RECT r{};
  w->GetWindowRect(&r);
  r.left += by;
  r.top += by;
  r.right -= by;
  r.bottom -= by;
  return r;
}

// Lays the panel over the frame with a margin of 5 on each side. The panel is made visible even
// when the text is null or empty.
void PlaceText(XToolTip* panel, XWindow* over, const char* text) {
  panel->SetWindowPos(Shrunk(over, 5));
  panel->SetWindowTextA(text ? text : "");
  panel->SetVisible(TRUE);
}

// Stops the animation and hides it when it has run.
void HideWhenStopped(WndCAnimateX* anim) {
  // The handler keeps a bare pointer to the animation. The window's destructor resets both stop
  // callbacks before it tears down anything else.
  anim->m_pStopCallback = MakeHandler([anim](XWindow*, u32, u32, void*) { anim->SetVisible(FALSE); });
}

}  // namespace

CMetasoulWnd::CMetasoulWnd() = default;

CMetasoulWnd::~CMetasoulWnd() {
  if (m_pEffect) m_pEffect->m_pStopCallback.reset();
  if (m_pMarker) m_pMarker->m_pStopCallback.reset();
  // The cells go first, then the show event, whether or not the window was ever made.
  m_pCells.reset();
  m_registrations.DisableShowEvent(WND_METASOUL);
}

// Gives CreateWithChildren the layout elements that need special classes or extra properties. A
// null return leaves the element to the ordinary creation, as for the chat and the two animation
// types, where only properties are picked up here. NotMade() says that the element was dealt with
// but yields no single window.
XWindow* CMetasoulWnd::MakeChild(COrlithHelper* helper, IResObject* sub, int index, bool* ok) {
  if (IsLayoutType(sub, "chat") || IsLayoutType(sub, "XChat")) {
    m_chatText = Prop(sub, "chatstatictext");
    return nullptr;
  }
  // Success is reported through ok; the window is returned even when its Create gave 0.
  auto made = [&](XWindow* w, int result) -> XWindow* {
    *ok = result != 0;
    return w;
  };
  if (IsLayoutType(sub, "ItemViewBox")) {
    // One ItemViewBox element yields two cells from the same resource. The second is moved to its
    // own place and starts hidden; SetCellCount(2) in Create relies on this pair.
    for (int k = 0; k < 2; ++k) {
      auto* cell = new CViewBoxButton();
      if (!cell->Create(helper, this, sub, index)) {
        *ok = false;
        return cell;
      }
      if (k == 1) {
        cell->MoveWindow(350, 62);
        cell->SetVisible(FALSE);
      }
      m_pCells->AddCell(cell);
    }
    return NotMade();
  }
  if (IsLayoutType(sub, "MetasoulTooltip")) {
    auto* tip = new CMetasoulToolTip();
    return made(tip, tip->Create(helper, this, sub, index));
  }
  if (IsLayoutType(sub, "XLabelEx")) {
    auto* label = new CLabelEx();
    return made(label, label->Create(helper, this, sub, index));
  }
  if (IsLayoutType(sub, "ProcessBarEx")) {
    auto* bar = new CMetasoulPointsBar();
    // The bar has no child id in the enum, so it is remembered here and Create tests the pointer
    // by itself.
    m_pBar = bar;
    return made(bar, bar->Create(helper, this, sub, index));
  }
  // Only the source is kept here. Create opens the marker with it later, once the child can be
  // found by its id.
  if (IsLayoutType(sub, "AnimateX")) m_markerSrc = Prop(sub, "src");
  // Three sources belong to one effect animation; PlayEffect picks among them each time it runs.
  if (IsLayoutType(sub, "AnimateXS")) {
    m_srcAttack = Prop(sub, "srcAttack");
    m_srcDefend = Prop(sub, "srcDefend");
    m_srcDetach = Prop(sub, "srcDetach");
  }
  return nullptr;
}

int CMetasoulWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The cell manager has to exist before CreateWithChildren, because MakeChild adds cells to it
  // while the layout is being read.
  m_pCells = std::make_unique<CItemViewBoxMgr>();
  auto own = [&](IResObject* sub, int index, bool* ok) { return MakeChild(helper, sub, index, ok); };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pEquipFrame = Require<XWindow>(CHILD_EQUIP_FRAME);
  m_pSoulFrame = Require<XWindow>(CHILD_SOUL_FRAME);
  m_pAttach = Require<XButton>(CHILD_ATTACH);
  m_pFeed = Require<XButton>(CHILD_FEED);
  m_pLabels[0] = Require<XWindow>(CHILD_PERSONALITY);
  m_pLabels[1] = Require<XWindow>(CHILD_QUALITY);
  auto* kind = Require<CLabelEx>(CHILD_KIND);
  m_pLabels[2] = kind;
  m_pLabels[3] = Require<XWindow>(CHILD_BODYRANK);
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pEquipDesc = Require<XToolTip>(CHILD_EQUIP_DESC);
  m_pSoulDesc = Require<CMetasoulToolTip>(CHILD_SOUL_DESC);
  auto* hintA = Require<CLabelEx>(CHILD_HINT_A);
  auto* hintB = Require<CLabelEx>(CHILD_HINT_B);
  m_pMagic = Require<XWindow>(CHILD_MAGIC);
  m_pPhys = Require<XWindow>(CHILD_PHYS);
  m_pDetach = Require<XButton>(CHILD_DETACH);
  m_pEffect = Require<WndCAnimateX>(CHILD_EFFECT);
  m_pMarker = Require<WndCAnimateX>(CHILD_MARKER);
  // The Require calls above are judged together here, before any of the pointers is used. The bar
  // is tested separately because it is not looked up by id.
  if (!RequiredFound() || !m_pBar) return 0;

  close->m_sigClick.connect(this, [this] { HideSelf(); });
  // Attaching sends an empty request: the item was already put into the work skill's container by
  // PutIntoWorkSkill. Detaching, in contrast, names the item in a request record.
  m_pAttach->m_sigClick.connect(this, [] {
    if (IWorkSkill* ws = GetWorkSkill(kWorkSkill)) ws->Request(nullptr, 0);
  });
  m_pDetach->m_sigClick.connect(this, [this] { AskDetach(); });
  m_pFeed->m_sigClick.connect(this, [this] { OnFeed(); });
  m_pSoulDesc->m_pMouseEnter = MakeHandler([](XWindow*, u32, u32, void*) {});
  m_pSoulDesc->m_pMouseMove = MakeHandler([](XWindow*, u32, u32, void*) {});
  kind->m_pMouseEnter = MakeHandler([this](XWindow*, u32, u32, void*) { ShowAttachHint(); });
  for (CPointerHandlers<XLabel>* hint : {static_cast<CPointerHandlers<XLabel>*>(hintA), static_cast<CPointerHandlers<XLabel>*>(hintB)})
    hint->m_pMouseMove = MakeHandler([this](XWindow*, u32, u32, void*) { ShowPointsHint(); });
  m_pBar->m_pMouseMove = MakeHandler([this](XWindow*, u32, u32, void*) { ShowPointsHint(); });

  m_pCells->SetCellCount(2);
  m_pCells->RefreshCells(-1);
  // The effect gets no source yet, since that depends on the metasoul; the marker below is opened
  // once and keeps its source.
  HideWhenStopped(m_pEffect);
  m_pEffect->SetVisible(FALSE);
  m_pEffect->SelectSegment(0);
  m_pMarker->Open(m_markerSrc.c_str());
  HideWhenStopped(m_pMarker);
  m_pMarker->SetSegments(&kMarkerSegment, 1);
  m_pMarker->SetVisible(FALSE);
  m_pMarker->SelectSegment(0);
  m_pBar->SetMarker(m_pMarker);

  // The chat is optional. It is looked up outside the Require calls, so a layout without it still
  // gives a working window, just without the explanatory text.
  if (auto* chat = dynamic_cast<XChat*>(FindWindowByID(CHILD_CHAT))) {
    chat->Clear();
    AddChatText(chat, m_chatText.c_str(), GetFont(), RGB565(255, 255, 255), true,
                "CMetasoulWnd::__SetChatDesc add xchat err!");
  }
  // Comes last, when the cells and panels that OnShown works on are in place.
  EnableShowEvents();
  return 1;
}

// For the show, changed and reshow events p1 is the address of an item id, for EVENT_SHOW_NOTICE
// it is 1 on showing. Every event is answered with 1, including unknown ones.
int CMetasoulWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_METASOUL_CELLS:
      RefreshListedCells(m_pCells.get(), p1, p2);
      break;
    case WE_METASOUL_SHOW_WORN:
      ShowWornItem(IdAt(p1));
      break;
    case WE_METASOUL_SHOW_BAG:
      ShowBagItem(IdAt(p1));
      break;
    case WE_METASOUL_CHANGED:
      // The old description is cleared first, so it does not stay on screen when the id no longer
      // finds a valid item and ShowBagItem returns early.
      m_pSoulDesc->SetWindowTextA("");
      ShowBagItem(IdAt(p1));
      PlayEffect(IdAt(p1));
      break;
    case WE_METASOUL_DETACH:
      // Sent by the answer to the question in AskDetach, after the player has agreed.
      SendDetach();
      break;
    case WE_METASOUL_RESHOW:
      m_pSoulDesc->SetWindowTextA("");
      // Follows the mode of the last show. Before the first one the mode is -1 and only the
      // description is cleared.
      if (m_nMode == 0)
        ShowBagItem(IdAt(p1));
      else if (m_nMode == 1)
        ShowWornItem(IdAt(p1));
      break;
    case WE_METASOUL_RELOAD:
      // A zero p1 reloads the item already on display.
      LoadRecord(p1 ? IdAt(p1) : m_nItemId);
      break;
    case EVENT_SHOW_NOTICE:
      OnShown(p1 == 1);
      break;
    default:
      break;
  }
  return 1;
}

// Shows an item from the bag. The mode selects the container that PutIntoWorkSkill searches later.
// An item with a metasoul gets button state 2 (detach), one without gets state 1 (attach), and the
// state is also passed to the work skill.
void CMetasoulWnd::ShowBagItem(u64 id) {
  m_nMode = 0;
  IGameObject* item = FindValidItem(id);
  if (!item) return;
  const int type = item->GetTypeId();
  // SetCellIcon on the next line reads m_pSoul, so it is set from the item here, ahead of
  // LoadRecord.
  m_pSoul = item->GetMetasoul();
  SetCellIcon();
  ShowEquipDesc(type);
  const bool has = LoadRecord(id);
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_METASOUL, SHOW_MODE_SHOW);
  PutIntoWorkSkill();
  SetButtons(has ? 2 : 1, true);
}

// Shows an item that is being worn, for viewing and feeding only: state 0 hides both attach and
// detach, and nothing is sent to the work skill. A worn item without a metasoul has nothing to
// show, so the window is hidden instead.
void CMetasoulWnd::ShowWornItem(u64 id) {
  m_nMode = 1;
  IGameObject* item = FindValidItem(id);
  if (!item) return;
  ShowEquipDesc(item->GetTypeId());
  if (!LoadRecord(id)) {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_METASOUL, SHOW_MODE_HIDE);
  } else {
    // Has to follow LoadRecord here, since that call is what sets m_pSoul on this path.
    SetCellIcon();
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_METASOUL, SHOW_MODE_SHOW);
    PutIntoWorkSkill();
  }
  SetButtons(0, false);
}

// An id that finds no valid item leaves m_nItemId as it was, and the earlier item is loaded again.
// The result tells whether the item now held has a metasoul, not whether the id was found.
bool CMetasoulWnd::LoadRecord(u64 id) {
  if (FindValidItem(id)) m_nItemId = id;
  m_pSoul = FindMetasoul(m_nItemId);
  RefreshLabels();
  return m_pSoul != nullptr;
}

// Works on cell 0 only. Without a metasoul the bitmaps are cleared, so no icon of an earlier item
// remains.
void CMetasoulWnd::SetCellIcon() {
  CViewBoxButtonBase* cell = m_pCells->GetCell(0);
  if (!cell) return;
  if (!m_pSoul) {
    cell->ClearBitmaps();
    return;
  }
  cell->SetAllBitmaps(GetMetasoulIcon(m_pSoul));
}

void CMetasoulWnd::RefreshLabels() {
  if (m_pSoul) {
    m_pLabels[3]->SetWindowTextA(StrFormatCut(15, "%d", m_pSoul->GetProp(MSATTR_BODYRANK)).c_str());
    m_pLabels[1]->SetWindowTextA(MetasoulQualityName(m_pSoul->GetProp(MSATTR_QUALITY)));
    m_pLabels[0]->SetWindowTextA(MetasoulPersonalityName(m_pSoul->GetProp(MSATTR_PERSONALITY)));
    m_pLabels[2]->SetWindowTextA(MetasoulKindName(m_pSoul->GetProp(MSATTR_KIND)));
    ShowSoulDesc();
  } else {
    // The indexes follow m_pLabels: 3 body rank, 1 quality, 0 personality, 2 kind.
    for (int k : {3, 1, 0, 2}) m_pLabels[k]->SetWindowTextA("");
    m_pSoulDesc->SetWindowTextA("");
  }
  RefreshBar();
}

// The bar's range is the sum of both kinds of points and its position is the magic part. With 30
// magic and 70 physical points the range is 0 to 100 and the position 30. Without a metasoul it
// rests in the middle, at 50 of 100, while both number labels show 0.
void CMetasoulWnd::RefreshBar() {
  const int magic = m_pSoul ? m_pSoul->GetProp(MSATTR_MAGICPOINTS) : 0;
  const int phys = m_pSoul ? m_pSoul->GetProp(MSATTR_PHYSPOINTS) : 0;
  if (m_pSoul) {
    m_pBar->SetRange(0, magic + phys);
    m_pBar->SetPos(magic);
  } else {
    m_pBar->SetRange(0, 100);
    m_pBar->SetPos(50);
  }
  // The marker is updated after the range and position above have been set, then shown, as Create
  // leaves it hidden.
  m_pBar->UpdateMarker();
  m_pBar->ShowMarker();
  m_pMagic->SetWindowTextA(StrFormatCut(23, "%d", magic).c_str());
  m_pPhys->SetWindowTextA(StrFormatCut(23, "%d", phys).c_str());
}

void CMetasoulWnd::ShowSoulDesc() {
  const char* text = "";
  // The id goes in as two halves, low first: 0x0000000100000002 is passed as 2 and 1. If the
  // builder does not accept it, the panel is still placed, with empty text.
  if (m_builder.SetItemByGuid(u32(m_nItemId), u32(m_nItemId >> 32))) {
    for (int s : kSoulSections) m_builder.AddSection(s);
    text = m_builder.GetTitle();
  }
  PlaceText(m_pSoulDesc, m_pSoulFrame, text);
}

void CMetasoulWnd::ShowEquipDesc(int itemTypeId) {
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  const char* text = "";
  if (hub && hub->BuildForGuid(itemTypeId, u32(m_nItemId), u32(m_nItemId >> 32))) {
    IFeatureSwitch* features = g_pGameHost ? g_pGameHost->GetFeatureSwitch() : nullptr;
    // The header sections go in front of the ordinary ones and only when the feature is on; a
    // missing host or feature switch counts as off.
    if (features && features->IsEnabled(kFeatureEquipHeader))
      for (int s : kEquipHeaderSections) hub->AddSection(s);
    for (int s : kEquipSections) hub->AddSection(s);
    text = hub->GetTitle();
  }
  PlaceText(m_pEquipDesc, m_pEquipFrame, text);
}

// Takes the entry for m_nItemId from the main bag in mode 0 and from the worn equipment otherwise,
// then puts it into the work skill's container. If any link is missing, such as the data, the
// source or the entry, nothing is put in.
void CMetasoulWnd::PutIntoWorkSkill() {
  IGameData* data = GameData();
  if (!data) return;
  IItemContainer* from = nullptr;
  if (m_nMode == 0) {
    auto* bags = static_cast<IBagData*>(GetDataObject(data, DATA_BAGS));
    from = bags ? bags->GetMainBag() : nullptr;
  } else {
    auto* equip = static_cast<IEquipData*>(GetDataObject(data, DATA_EQUIPMENT));
    from = equip ? equip->GetEquipped() : nullptr;
  }
  IViewBoxItem* entry = from ? from->FindItem(u32(m_nItemId), u32(m_nItemId >> 32)) : nullptr;
  IItemContainer* to = entry ? WorkSkillContainer(kWorkSkill) : nullptr;
  if (to) to->PutItem(entry, 1, 1);
}

// State 1 shows attach and disables feeding, as there is no metasoul to feed; state 2 shows
// detach; state 0 shows neither and leaves feeding enabled. With send set, the same number goes to
// the work skill with the item's id.
void CMetasoulWnd::SetButtons(int state, bool send) {
  m_pFeed->SetEnabled(state != 1);
  m_pAttach->SetVisible(state == 1);
  m_pDetach->SetVisible(state == 2);
  IWorkSkill* ws = send ? GetWorkSkill(kWorkSkill) : nullptr;
  if (!ws) return;
  SMetasoulOpReq req{u32(m_nItemId), u32(m_nItemId >> 32), u32(state), 0};
  ws->Control(1, intptr_t(&req), int(sizeof req));
}

void CMetasoulWnd::AskDetach() {
  // A question still open under this tag is closed first, so pressing the button repeatedly does
  // not pile up boxes.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_MSGBOX, kMsgBoxCloseTagged, kDetachTag, 0);
  // The answer captures nothing and reaches the window by its number through the manager, so it
  // holds no pointer to this object. Only result 1 goes on to detach.
  m_question.AskMessage(MakeAnswer([](int result, int, int) {
                          if (result != 1) return;
                          if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_METASOUL, WE_METASOUL_DETACH, 0, 0);
                        }),
                        "释元后元神将从装备分离至您的包裹内。释元不会影响元神的任何属性，但将损失元神的25%寿元。您确定要释元吗?",
                        1, 2, 0, 0, kDetachTag);
}

// The id is read when the answer arrives, not when the question was asked. Hiding the window
// clears the id but also closes the question.
void CMetasoulWnd::SendDetach() {
  IWorkSkill* ws = GetWorkSkill(kWorkSkill);
  if (!ws) return;
  SMetasoulOpReq req{u32(m_nItemId), u32(m_nItemId >> 32), METASOUL_OP_DETACH, 0};
  ws->Request(&req, int(sizeof req));
}

void CMetasoulWnd::OnFeed() {
  IVaskel* vaskel = Manager();
  // Id 0 means that no item is shown, as after hiding.
  if (!vaskel || m_nItemId == 0) return;
  vaskel->CreateWnd(WND_METASOUL_FEED);
  // The address of the member is passed, not the id itself, in the form IdAt reads.
  vaskel->SendEvent(WND_METASOUL_FEED, kFeedOpenEvent, int(intptr_t(&m_nItemId)), 0);
  // Hiding before showing takes a feed window that is already open through both steps.
  vaskel->ShowWnd(WND_METASOUL_FEED, SHOW_MODE_HIDE);
  vaskel->ShowWnd(WND_METASOUL_FEED, SHOW_MODE_SHOW);
}

// The item is looked up afresh, so its present state picks the source: no metasoul any more plays
// the detach effect, a martial one the attack effect, any other kind the defend effect.
void CMetasoulWnd::PlayEffect(u64 id) {
  IGameObject* item = FindValidItem(id);
  if (!item) return;
  IMetasoul* soul = item->GetMetasoul();
  const std::string& src = !soul ? m_srcDetach : soul->GetProp(MSATTR_KIND) == METASOUL_KIND_MARTIAL ? m_srcAttack : m_srcDefend;
  m_pEffect->Open(src.c_str());
  m_pEffect->SetSegments(&kEffectSegment, 1);
  m_pEffect->SelectSegment(0);
  m_pEffect->SetVisible(TRUE);
  m_pEffect->Play();
}

void CMetasoulWnd::ShowPointsHint() {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return;
  const int magic = m_pSoul ? m_pSoul->GetProp(MSATTR_MAGICPOINTS) : 0;
  const int phys = m_pSoul ? m_pSoul->GetProp(MSATTR_PHYSPOINTS) : 0;
  POINT pt{};
  GetCursorPos(&pt);
  // The cursor position is in screen coordinates and is turned into those of the main window. A
  // cursor at 100,200 there puts the tip at 132,232.
  if (g_pGameHost) ScreenToClient(g_pGameHost->m_hMainWnd, &pt);
  desktop->GetToolTipGroup()->Clear();
  tip->SetText(StrFormatCut(255, "法:%d/物:%d", magic, phys).c_str());
  tip->Show(pt.x + 32, pt.y + 32);
}

void CMetasoulWnd::ShowAttachHint() {
  if (!m_pSoul) return;
  const std::string kind = MetasoulKindName(m_pSoul->GetProp(MSATTR_KIND));
  // The kind is told apart by its displayed name, so a change to the names MetasoulKindName
  // returns must be repeated here. Any other name gives no hint.
  const char* text = kind == "英"   ? "元神（英）只可附在防御型装备上"
                     : kind == "武" ? "元神（武）只可附在攻击型装备上"
                                    : nullptr;
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!text || !tip) return;
  RECT r;
  m_pLabels[2]->GetWindowRect(&r);
  tip->SetText(text);
  tip->Show(r.right, r.bottom + 15);
}

void CMetasoulWnd::OnShown(bool shown) {
  // Without the work skill's container the method ends here, for showing and hiding alike.
  IItemContainer* container = WorkSkillContainer(kWorkSkill);
  if (!container) return;
  UseCraftContainer(container, WND_METASOUL, m_pCells.get(), shown);
  if (shown) return;
  // From here on only hiding is handled. A zero id makes OnFeed refuse until another item is
  // loaded.
  m_nItemId = 0;
  m_pEquipDesc->SetWindowTextA("");
  m_pSoulDesc->SetWindowTextA("");
  if (IVaskel* vaskel = Manager()) {
    // The feed window and the detach question both concern the item just dropped, so they are
    // closed with this window.
    vaskel->ShowWnd(WND_METASOUL_FEED, SHOW_MODE_HIDE);
    vaskel->SendEvent(WND_MSGBOX, kMsgBoxCloseTagged, kDetachTag, 0);
  }
  for (int k = 0; k < m_pCells->GetCellsAdded(); ++k) {
    CViewBoxButtonBase* cell = m_pCells->GetCell(k);
    cell->ClearBitmaps();
    cell->SetCountText("");
  }
}
