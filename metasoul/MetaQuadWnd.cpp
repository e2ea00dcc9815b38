/*
 * Runs the metasoul panel and its talk dialog. OnEvent receives cell changes, show notices and the
 * payloads for pictures, texts and numbers; worn items are summed into m_totals, which decides the
 * full-set effect and the trigram marks. A spin passes through three stages: StartSpin fixes the
 * targets and starts the timer, OnTimer steps both wheels through the delay table, and
 * OnWheelStopped creeps each one to its target frame by frame. When a tick finds both wheels at
 * rest, FinishSpin ends the timer, shows the marks and calls the server script.
 */
#include "metasoul/MetaQuadWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/EquipWndViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"

namespace {

const char kWheelA[] = "res\\magic\\829.mfp";
const char kWheelB[] = "res\\magic\\828.mfp";
const char kFullSet[] = "res\\magic\\830.mfp";
const char* const kDrawFiles[CMetaQuadWnd::kDraws] = {"res\\magic\\832.mfp", "res\\magic\\831.mfp", "res\\magic\\833.mfp",
                                                  "res\\magic\\834.mfp"};
const char* const kMarkFiles[2] = {"res\\magic\\837.mfp", "res\\magic\\836.mfp"};
// One delay for each timer tick of a spin. Wheel A uses entries 0 to 8 and wheel B entries 0 to 9,
// so A starts its last run one tick before B. Neither limit may exceed the table's length.
const int kSpinDelays[] = {144, 89, 55, 55, 55, 55, 55, 89, 144, 233};
constexpr int kSpinTimer = 0, kSpinMs = 500;
constexpr int kLimitA = 9, kLimitB = 10;
// Frames for one of the eight positions: 8 * 4 makes kFramesA and 8 * 3 makes kFramesB, so these
// change together.
constexpr int kPerPositionA = 4, kPerPositionB = 3;
constexpr int kModeLoop = 1, kModeOnce = 2;
const int kPointFeedPages[] = {WND_METASOUL_FEED_LIFE, WND_METASOUL_FEED_SAP, WND_METASOUL_FEED_PHYS,
                               WND_METASOUL_FEED_MAGIC};

void SetupAnim(WndCAnimateX* anim, int first, int last, int mode) { anim->PlaySegment(first, last, mode, 0); }

// The remainder keeps the dividend's sign: a turn below the wheel gives a target below
// frame 0, which the wheel creeps to at once and the marks read by its absolute position.
int Wheel8(int value) { return int(int64_t(value) % 8); }

// Copying the bytes allows any offset, such as the unaligned one behind a text of odd length. The
// value is taken in the host's byte order.
i32 ReadI32(const u8* at) {
  i32 v;
  memcpy(&v, at, sizeof v);
  return v;
}

// The text of a length-prefixed field: its own terminator stands at length - 1, and at
// most 255 bytes are kept; nothing past the payload is read. *next is the offset behind
// the field.
std::string FieldText(const u8* payload, int64_t size, int64_t at, int64_t* next) {
  *next = size + 1;  // no further field
  if (at + 4 > size) return "";
  // Held in 64 bits so that adding it to the offset cannot overflow. For a field at 4 with length
  // 6 the text is at most bytes 8 to 12, and *next becomes 14.
  const int64_t length = ReadI32(payload + at);
  at += 4;
  *next = at + std::max<int64_t>(length, 0);
  if (length <= 0) return "";
  // A length beyond the payload is cut to what is left; *next then lies past the end, so a call
  // for the following field returns an empty text.
  const int64_t most = std::min<int64_t>({length - 1, 255, size - at});
  const char* text = reinterpret_cast<const char*>(payload + at);
  const std::string_view kept(text, strnlen(text, size_t(std::max<int64_t>(most, 0))));
  return std::string(kept.substr(0, GbkPrefixLength(kept, kept.size())));
}

}  // namespace

CMetaQuadWnd::CMetaQuadWnd() = default;

// The show event goes first, made or not; then the slots, then the pictures.
CMetaQuadWnd::~CMetaQuadWnd() {
  // The stop callbacks capture this and use its targets and creep flags, so they are dropped
  // before those members go. Both pointers are still null if Create ended early.
  for (WndCAnimateX* wheel : {m_pWheelA, m_pWheelB})
    if (wheel) wheel->m_pStopCallback.reset();
  m_registrations.DisableShowEvent(WND_METASOUL_QUADRANT);
  m_pCells.reset();
  // The panel owns the pictures; the quadrant buttons showing them free none.
  for (IBitmap*& picture : m_pPictures)
    if (picture) CImageLoader::GetInstance()->FreeImage(picture);
}

int CMetaQuadWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "QuadrantButton")) return nullptr;
    auto* button = new CQuadrantButton();
    *ok = button->Create(helper, this, sub, index) != 0;
    return button;
  };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pFullSet = Require<WndCAnimateX>(CHILD_FULL_SET);
  m_pWheelB = Require<WndCAnimateX>(CHILD_WHEEL_B);
  m_pWheelA = Require<WndCAnimateX>(CHILD_WHEEL_A);
  for (int k = 0; k < kDraws; ++k) m_pDraws[k] = Require<WndCAnimateX>(CHILD_DRAW_FIRST + k);
  m_pQuadrants[0] = Require<CQuadrantButton>(CHILD_QUADRANT_A);
  m_pQuadrants[1] = Require<CQuadrantButton>(CHILD_QUADRANT_B);
  m_pText1 = Require<XWindow>(CHILD_TEXT1);
  m_pText2 = Require<XWindow>(CHILD_TEXT2);
  auto* tabWindow = Require<XButton>(CHILD_TAB_WINDOW);
  auto* talk = Require<XButton>(CHILD_TALK);
  auto* evolve = Require<XButton>(CHILD_EVOLVE);
  CViewBoxButtonBase* cells[kCells];
  for (int c = 0; c < kCells; ++c) cells[c] = Require<CViewBoxButtonBase>(CHILD_CELL_FIRST + c);
  // Mark ids run group after group: group 1, mark 2 is child 63 + 8 + 2 = 73.
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < kMarks; ++i) m_pMarks[g][i] = Require<WndCAnimateX>(CHILD_MARK_FIRST + g * kMarks + i);
  if (!RequiredFound()) return 0;

  m_pFullSet->Open(kFullSet);
  SetupAnim(m_pFullSet, 0, 15, kModeLoop);
  m_pFullSet->SetVisible(FALSE);
  m_pWheelB->Open(kWheelB);
  m_pWheelA->Open(kWheelA);
  for (WndCAnimateX* wheel : {m_pWheelB, m_pWheelA}) {
    // Stopped at once, so the wheels stand still until StartSpin plays them.
    SetupAnim(wheel, 0, 15, kModeLoop);
    wheel->Stop();
  }
  // The target is read when the wheel stops, not when the handler is made. Until StepWheel sets
  // the creep flag the handler does nothing.
  m_pWheelB->m_pStopCallback = MakeHandler(
      [this](XWindow*, u32, u32, void*) { OnWheelStopped(m_pWheelB, kFramesB - 1, m_nTargetB, &m_bCreepB); });
  m_pWheelA->m_pStopCallback = MakeHandler(
      [this](XWindow*, u32, u32, void*) { OnWheelStopped(m_pWheelA, kFramesA - 1, m_nTargetA, &m_bCreepA); });
  for (int k = 0; k < kDraws; ++k) {
    m_pDraws[k]->Open(kDrawFiles[k]);
    SetupAnim(m_pDraws[k], 0, 9, kModeLoop);
    m_pDraws[k]->SetVisible(FALSE);
  }
  for (CQuadrantButton* button : m_pQuadrants)
    button->m_pMouseEnter = MakeHandler([this](XWindow*, u32, u32, void*) { OnQuadrantHover(); });
  tabWindow->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager())
      vaskel->ShowWnd(WND_METASOUL_TAB, vaskel->IsWndVisible(WND_METASOUL_TAB) ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
  });
  talk->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_METAQUAD_TALK, SHOW_MODE_SHOW);
  });
  evolve->m_sigClick.connect(this, [] { CallServerScript("UVAT_METASOUL_MetaEvo"); });

  // The event handlers use m_pCells without a null test, so it has to exist before the show notice
  // at the end of Create.
  m_pCells = std::make_unique<CEquipWndViewBoxMgr>();
  for (CViewBoxButtonBase* cell : cells) m_pCells->AddCell(cell);
  m_pCells->SetCellCount(kCells);
  m_pCells->UpdateCellVisibility();
  PlaceWindow(this, 0, 48);
  // Index k holds the picture numbered k + 1, which is why SetQuadrantPicture subtracts 1.
  for (int k = 0; k < kPictures; ++k)
    m_pPictures[k] = CImageLoader::GetInstance()->LoadImageA(StrFormatCut(255, "MetaSoulEquip\\Quadrant%d.tga", k + 1).c_str());
  for (int g = 0; g < 2; ++g)
    for (WndCAnimateX* mark : m_pMarks[g]) {
      mark->Open(kMarkFiles[g]);
      SetupAnim(mark, 0, 9, kModeLoop);
      mark->SetVisible(FALSE);
    }
  // Brings the panel in line with its present visibility. It comes after the marks are opened and
  // hidden, because that loop would hide again any mark the notice had shown.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0);
  EnableShowEvents();
  return 1;
}

void CMetaQuadWnd::OnTabShow() { OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0); }

int CMetaQuadWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS: {
      // p1 is the address of p2 cell indices. A null list skips the single refreshes, while the
      // totals are still summed and the feed pages notified.
      const int* listed = reinterpret_cast<const int*>(intptr_t(p1));
      for (int k = 0; listed && k < p2; ++k) m_pCells->RefreshCells(listed[k]);
      RefreshTotals();
      if (IVaskel* vaskel = Manager())
        for (int page : kPointFeedPages) vaskel->SendEvent(page, EVENT_SHOW_NOTICE, 1, 0);
      break;
    }
    case EVENT_DRAG:
      if (auto* item = reinterpret_cast<IViewBoxItem*>(intptr_t(p1))) m_pCells->MarkSlotsFor(item);
      break;
    case EVENT_SHOW_NOTICE:
      return OnShown(p1 == 1);
    case EVENT_SPIN:
      // p2 packs two numbers in decimal: 305 gives a = 3 and b = 5.
      StartSpin(p1, p2 / 100, p2 % 100);
      break;
    case EVENT_QUADRANT:
      // Here and for the numbers, p1 is the payload's size in bytes and p2 its address.
      SetQuadrantInfo(p1, reinterpret_cast<const u8*>(intptr_t(p2)));
      break;
    case EVENT_MESSAGE:
      if (const char* text = reinterpret_cast<const char*>(intptr_t(p2)))
        if (IVaskel* vaskel = Manager()) vaskel->MessageBox(text, 1, 0, 0, nullptr, nullptr, 0, 0, kMessageTag, nullptr);
      break;
    case EVENT_NUMBERS:
      SetQuadrantNumbers(p1, reinterpret_cast<const u8*>(intptr_t(p2)));
      break;
    case EVENT_DRAG_END:
      m_pCells->ClearMarks();
      break;
    default:
      break;
  }
  return 0;
}

int CMetaQuadWnd::OnShown(bool shown) {
  IGameData* data = GameData();
  auto* service = data ? static_cast<IMetasoulService*>(GetDataObject(data, DATA_METASOUL)) : nullptr;
  if (!service) return 1;
  IItemContainer* container = service->GetEquippedList();
  if (!shown) {
    if (container) {
      // The service's current list is set again first, so the detach is made with that list in
      // place rather than with whatever the manager held.
      m_pCells->SetContainer(container);
      m_pCells->DetachWindow(GetID());
      m_pCells->SetContainer(nullptr);
    }
    return 0;
  }
  if (container) {
    m_pCells->SetContainer(container);
    m_pCells->AttachWindow(GetID());
    m_pCells->RefreshCells(-1);
  }
  RefreshTotals();
  // Sent on each show that finds the service, even when there is no container.
  CallServerScript("QN_MetaQuad_DealTalk?1=3");
  return 0;
}

void CMetaQuadWnd::RefreshTotals() {
  // Starts from fresh totals, so repeated calls do not add the same items twice. An item whose
  // object is not found passes null on to AddMetasoulTotals.
  m_totals = SMetasoulTotals();
  for (int c = 0; c < kCells; ++c) {
    IViewBoxItem* item = m_pCells->GetCellItem(c);
    if (!item) continue;
    const u64 id = item->GetObjectId();
    IGameObject* object = FindObject(u32(id), u32(id >> 32));
    AddMetasoulTotals(&m_totals, object ? object->GetMetasoul() : nullptr);
  }
  ShowMetasoulTotals(this, m_totals, CHILD_TOTAL_FIRST, CHILD_COUNT);
  UpdateFullSet();
}

void CMetaQuadWnd::UpdateFullSet() {
  m_pFullSet->SetVisible(m_totals.count == kCells);
  UpdateTrigramMarks(true);
}

// Mark i of a group stands for the trigram i places on from the wheel's position.
void CMetaQuadWnd::UpdateTrigramMarks(bool show) {
  // While a wheel turns the marks stay as they are, so a cell change in mid-spin cannot bring them
  // back; FinishSpin calls again once both stand.
  if (m_pWheelA->IsPlaying() || m_pWheelB->IsPlaying()) return;
  // Turns target frames back into positions. B's target was counted backwards from 16, hence the 8
  // minus: frame 8 on A gives 2, frame 12 on B gives 8 - 4 = 4. At position 2, mark 7 shows
  // trigram (7 + 2) % 8 = 1.
  const int positions[2] = {std::abs(0 - m_nTargetA / kPerPositionA), std::abs(8 - m_nTargetB / kPerPositionB)};
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < kMarks; ++i)
      m_pMarks[g][i]->SetVisible(show && m_totals.trigrams[g][(i + positions[g]) % 8]);
}

void CMetaQuadWnd::StartSpin(int effect, int a, int b) {
  // An effect out of range falls back to 0, which also keeps turn within 7, 5, 3 and 1 for effects
  // 0 to 3.
  if (effect < 0 || effect >= kDraws) effect = 0;
  for (int k = 0; k < kDraws; ++k) m_pDraws[k]->SetVisible(k == effect);
  const int turn = (4 - effect) * 2 - 1;
  // With effect 0, a = 3 and b = 5, turn is 7: A goes to 10 % 8 = 2, frame 8, and B to (16 - 12) %
  // 8 = 4, frame 12.
  m_nTargetA = Wheel8(a + turn) * kPerPositionA;
  m_nTargetB = Wheel8(16 - (b + turn)) * kPerPositionB;
  m_nStepA = m_nStepB = 0;
  m_bCreepA = m_bCreepB = false;
  // Must come before the wheels start, since UpdateTrigramMarks returns at once while one of them
  // plays.
  UpdateTrigramMarks(false);
  SetupAnim(m_pWheelA, 0, kFramesA - 1, kModeLoop);
  SetupAnim(m_pWheelB, 0, kFramesB - 1, kModeLoop);
  // A spin begun during another replaces its timer, so the steps are not driven by two.
  StopSpinTimer();
  m_bSpinTimer = m_registrations.SetTimer(this, kSpinTimer, kSpinMs, "CTaiChiMirrorWnd::ReTimer");
}

void CMetaQuadWnd::StopSpinTimer() {
  if (!m_bSpinTimer) return;
  m_registrations.KillTimer(this, kSpinTimer);
  m_bSpinTimer = false;
}

// The wheel slows down along the delay table, then turns once more up to its last
// frame and creeps on to its target.
void CMetaQuadWnd::StepWheel(WndCAnimateX* wheel, int* step, int limit, int last, bool* creep) {
  // Wheel A takes a delay on ticks 1 to 9 and starts its single run to frame 31 on tick 10. The
  // step then stands at limit + 1, where neither branch applies, so later ticks leave the wheel to
  // OnWheelStopped.
  if (*step < limit) {
    wheel->SetDelay(kSpinDelays[*step]);
    ++*step;
  } else if (*step == limit) {
    SetupAnim(wheel, wheel->GetCurFrame(), last, kModeOnce);
    *creep = true;
    *step = limit + 1;
  }
}

void CMetaQuadWnd::OnTimer(int) {
  StepWheel(m_pWheelA, &m_nStepA, kLimitA, kFramesA - 1, &m_bCreepA);
  StepWheel(m_pWheelB, &m_nStepB, kLimitB, kFramesB - 1, &m_bCreepB);
  // A creeping wheel is given its next segment from its own stop callback, so both being at rest
  // means both have reached their targets.
  if (!m_pWheelA->IsPlaying() && !m_pWheelB->IsPlaying()) FinishSpin();
}

// Plays one frame per stop. For target 8 on A, the stop at frame 31 wraps to 0 and plays 0 to 1,
// and so on up to 7 to 8.
void CMetaQuadWnd::OnWheelStopped(WndCAnimateX* wheel, int last, int target, bool* creep) {
  if (!*creep) return;
  int current = wheel->GetCurFrame();
  if (current >= last) current = 0;
  int next = current + 1;
  // The flag is cleared before the last segment starts, so the stop that ends it is ignored.
  // Target 0 gets here on the first stop, with the segment 0 to 0.
  if (next >= target) {
    next = target;
    *creep = false;
  }
  SetupAnim(wheel, current, next, kModeOnce);
}

void CMetaQuadWnd::FinishSpin() {
  StopSpinTimer();
  UpdateTrigramMarks(true);
  CallServerScript("QN_MetaQuad_DealTalk?1=2");
}

// Values count from 1 and wrap after eight: 1 and 9 both give picture 0. Zero or less hides the
// button and leaves its pictures alone.
void CMetaQuadWnd::SetQuadrantPicture(CQuadrantButton* button, int value) {
  if (value <= 0) {
    button->SetVisible(FALSE);
    return;
  }
  IBitmap* picture = m_pPictures[(value - 1) % kPictures];
  button->SetBitmapDisable(ChildReference(picture));
  button->SetBitmapDown(ChildReference(picture));
  button->SetBitmapHover(ChildReference(picture));
  button->SetBitmapUp(ChildReference(picture));
  button->SetVisible(TRUE);
}

void CMetaQuadWnd::SetQuadrantInfo(int size, const u8* payload) {
  // Twelve bytes are the least a full payload takes: the picks and two length fields, 4 bytes
  // each.
  if (!payload || size < 12) return;
  const int picks = ReadI32(payload);
  // The picks share one decimal number: 703 puts picture 3 on the first button and 7 on the
  // second.
  SetQuadrantPicture(m_pQuadrants[0], picks % 100);
  SetQuadrantPicture(m_pQuadrants[1], picks / 100);
  int64_t next = 0;
  // Kept in a member as well, because OnQuadrantHover shows it for either button.
  m_quadrantText = FieldText(payload, size, 4, &next);
  m_pText1->SetWindowTextA(m_quadrantText.c_str());
  m_pText2->SetWindowTextA(FieldText(payload, size, next, &next).c_str());
}

// Keys 1-8 name children 50-57; others fall where the remainder puts them (0 on 49).
void CMetaQuadWnd::SetQuadrantNumbers(int size, const u8* payload) {
  // Each record is a 4-byte key and a 4-byte value. Left-over bytes are ignored, and more than
  // eight records drop the whole message.
  const int count = size / 8;
  if (!payload || count > 8) return;
  for (int k = 0; k < count; ++k) {
    // Widened so that key - 1 cannot overflow. Key 10 wraps to (10 - 1) % 8 = 1, child 51, the
    // same as key 2.
    const int64_t key = ReadI32(payload + 8 * k);
    const int child = int(CHILD_NUMBER_BASE + (key - 1) % 8);
    if (XWindow* text = FindWindowByID(child))
      text->SetWindowTextA(StrFormatCut(63, "%d", ReadI32(payload + 8 * k + 4)).c_str());
  }
}

void CMetaQuadWnd::OnQuadrantHover() {
  if (!m_quadrantText.empty())
    ToolTipSetInfo(nullptr, m_quadrantText.c_str(), RGB565(0, 0, 0), RGB565(255, 245, 200));
}

// ---- the talk dialog (1000017) ----------------------------------------------------------

// Made or not, the dialog's id leaves the show-event list when it goes.
CMetaQuadTalkWnd::~CMetaQuadTalkWnd() { m_registrations.DisableShowEvent(WND_METAQUAD_TALK); }

int CMetaQuadTalkWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  CButtonEx* answers[kAnswers];
  for (int k = 0; k < kAnswers; ++k) answers[k] = Require<CButtonEx>(CHILD_ANSWER_FIRST + k);
  if (!RequiredFound()) return 0;
  for (int k = 0; k < kAnswers; ++k) {
    CButtonEx* button = answers[k];
    // The tag is the answer's number, 0 to 3, which OnAnswer puts into the script call.
    button->m_nTag1 = k;
    button->m_pMouseUp = MakeHandler([this, button](XWindow*, u32, u32, void*) { OnAnswer(button); });
  }
  close->m_sigClick.connect(this, [this] { SetVisible(FALSE); });
  SetWndTraits(256, 1);
  EnableShowEvents();
  return 1;
}

// The answer is sent only while the quadrant panel is visible, but the dialog closes either way.
// Answer 2 ends the call with 1=1&2=2.
void CMetaQuadTalkWnd::OnAnswer(CButtonEx* button) {
  IVaskel* vaskel = Manager();
  if (vaskel && vaskel->IsWndVisible(WND_METASOUL_QUADRANT))
    CallServerScript(StrFormatCut(63, "QN_MetaQuad_DealTalk?1=1&2=%d", button->m_nTag1).c_str());
  SetVisible(FALSE);
}
