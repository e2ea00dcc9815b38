/*
 * Runs a window with two dials that spin, slow down and come to rest on a result sent by the
 * server. The start button calls a script, and EVENT_RESULT sets both dials looping, starts the
 * timer and works out their target frames. The timer drives SpinTick through the slowing delays;
 * after that, each stop of a dial brings OnDialStopped, which plays the next frame until the
 * target is reached. Once a timer tick finds both dials at rest, the flash plays and the prize is
 * requested. Dial state is shared between timer and stop callback through step and final.
 */
#include "activities/TaiChiMirrorWnd.h"

#include <cmath>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kGlowFrames = 10;
constexpr int kFlashFrames = 27;
constexpr int kStillDelay = 100;
const POINT kPetOffset = {307, 236};

struct SCount {
  const char* text;
  int number;
};
// The list rows are added in this order, so a row's index is also the index into this table.
const SCount kCounts[] = {{"1", 1}, {"5", 5}, {"10", 10}};

IResourceFactory* Resources() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

void CallScript(const char* text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(text);
}

}  // namespace

CTaiChiMirrorWnd::~CTaiChiMirrorWnd() {
  // The dials' stop notifications call back into this window while its children go.
  for (WndCAnimateX* dial : {m_outer.anim, m_inner.anim})
    if (dial) dial->m_pStopCallback.reset();
  m_registrations.ReleaseAll();
}

int CTaiChiMirrorWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_outer.anim = Require<WndCAnimateX>(CHILD_OUTER);
  m_inner.anim = Require<WndCAnimateX>(CHILD_INNER);
  m_pDialCentre = Require<WndCAnimateX>(CHILD_CENTRE);
  Require<XWindow>(CHILD_5);
  m_pCountText = Require<XWindow>(CHILD_COUNT_TEXT);
  auto* countButton = Require<XButton>(CHILD_COUNT_BUTTON);
  m_pCountList = Require<XListBox>(CHILD_COUNT_LIST);
  m_pGlow = Require<WndCAnimateX>(CHILD_GLOW);
  auto* start = Require<XButton>(CHILD_START);
  auto* close = Require<XButton>(CHILD_CLOSE);
  Require<XWindow>(CHILD_0);
  m_pFlash = Require<WndCAnimateX>(CHILD_FLASH);
  // None of the child pointers is used before this check.
  if (!RequiredFound()) return 0;
  m_pStartButton = start;

  start->m_sigClick.connect(this, [this] { OnStartClick(); });
  countButton->m_sigClick.connect(this, [this] { m_pCountList->SetVisible(!m_pCountList->IsVisible()); });
  m_pCountList->m_sigSelChanged.connect(this, [this](int index) { OnCountSelected(index); });
  close->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_TAICHI_MIRROR, SHOW_MODE_HIDE);
  });
  for (const SCount& c : kCounts) m_pCountList->AddString(c.text, u32(c.number));
  m_pCountList->SetVisible(FALSE);

  m_pGlow->Open("res\\magic\\356.mfp");
  m_pGlow->PlaySegment(0, kGlowFrames - 1, WndCAnimateX::MODE_LOOP, kStillDelay);
  const struct {
    WndCAnimateX* anim;
    const char* pack;
  } stills[] = {{m_outer.anim, "res\\magic\\355.mfp"}, {m_inner.anim, "res\\magic\\353.mfp"},
                {m_pDialCentre, "res\\magic\\354.mfp"}};
  for (const auto& s : stills) {
    s.anim->Open(s.pack);
    s.anim->PlaySegment(0, 0, WndCAnimateX::MODE_HOLD, kStillDelay);
    // Leaves the dial standing on frame 0.
    s.anim->Stop();
  }
  m_pFlash->Open("res\\magic\\267.mfp");
  m_pFlash->SetVisible(FALSE);
  m_pFlash->Stop();
  // Set after the stills were stopped above, so those stops do not reach OnDialStopped.
  m_outer.anim->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnDialStopped(m_outer); });
  m_inner.anim->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnDialStopped(m_inner); });

  m_outer.final = 0;
  m_pCountText->SetWindowTextA(kCounts[m_nCountIndex].text);
  EnableShowEvents();
  return 1;
}

bool CTaiChiMirrorWnd::DialsAtRest() const { return !m_outer.anim->IsPlaying() && !m_inner.anim->IsPlaying(); }

int CTaiChiMirrorWnd::OnEvent(int eventId, int p1, int p2) {
  (void)p2;
  IResourceFactory* resources = Resources();
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      // While a dial still turns, the button stays off and OnTimer enables it at the end.
      if (p1 == 1 && DialsAtRest()) {
        m_pStartButton->SetEnabled(TRUE);
        if (resources) resources->ResetPetModel(kPetPreview);
      }
      break;
    case EVENT_RESULT: {
      IVaskel* vaskel = Manager();
      // A result that arrives while the window is hidden is dropped, and no prize is requested for
      // it.
      if (!vaskel || !vaskel->IsWndVisible(WND_TAICHI_MIRROR)) break;
      m_outer.anim->PlaySegment(0, kOuterFrames - 1, WndCAnimateX::MODE_LOOP, 0);
      m_inner.anim->PlaySegment(0, kInnerFrames - 1, WndCAnimateX::MODE_LOOP, 0);
      // With final at 0, OnDialStopped ignores stops until SpinTick has begun the last turn.
      for (SDial* dial : {&m_outer, &m_inner}) dial->step = dial->final = 0;
      ReTimer(kRunMs);
      // Both results travel in one number: 307 means 3 for the outer dial and 7 for the inner one.
      SetDialTargets(p1 / 100, p1 % 100);
      if (resources) {
        resources->ResetPetModel(kPetPreview);
        resources->SetPetModel(m_nPetModel, kPetPreview);
        resources->SetPetModelDirection(0, kPetPreview);
        resources->SetPetPreviewFlag(1, kPetPreview);
      }
      break;
    }
    case EVENT_ENABLE_START:
      m_pStartButton->SetEnabled(TRUE);
      break;
    case EVENT_OPEN:
      CallScript("VRD_TaiChiMirror_OpenWnd");
      break;
    case EVENT_PET_MODEL:
      // Only stored; the preview takes it up at the next EVENT_RESULT, so it has to arrive before
      // that.
      m_nPetModel = p1;
      break;
    default:
      break;
  }
  return 1;
}

void CTaiChiMirrorWnd::SetDialTargets(int outer, int inner) {
  // Ten rests three frames apart, counted backwards; the inner dial's twelve forwards.
  // A value off the dial rests on its nearest end, never on a frame the pack lacks.
  m_outer.target = ((11 - outer) % 10 + 10) % 10 * 3;
  // 7 rests on frame 18; 0 would give -3 and is raised to 0.
  m_inner.target = std::clamp((inner - 1) * 3, 0, kInnerFrames - 3);
}

// The delay grows from base to base + range as framesLeft falls from target to 0, and most of the
// growth comes near the end. With target 24 and 12 frames left, t is -0.5 and only a sixteenth of
// range is added.
int CTaiChiMirrorWnd::EaseDelay(int framesLeft, int base, int range, int target) {
  // Avoids the division by zero for a dial that rests on frame 0.
  if (target == 0) return base;
  double t = double(framesLeft) / target - 1;
  return int(base + range * t * t * t * t);
}

void CTaiChiMirrorWnd::ReTimer(int ms) {
  KillReTimer();
  m_registrations.SetTimer(this, TIMER_RUN, ms, "CTaiChiMirrorWnd::ReTimer");
}

// Only a running timer is killed: the running flag is the holder's record of it.
void CTaiChiMirrorWnd::KillReTimer() {
  if (m_registrations.HasTimer(this, TIMER_RUN)) m_registrations.KillTimer(this, TIMER_RUN);
}

// Sets one delay from the table per tick. The tick after the last delay turns the loop into a
// single run to lastFrame and hands the dial to OnDialStopped; step then lies past spinSteps, so
// later ticks change nothing.
void CTaiChiMirrorWnd::SpinTick(SDial& dial) {
  if (dial.step < dial.spinSteps) {
    dial.anim->SetDelay(kSpinDelays[dial.step]);
    ++dial.step;
  } else if (dial.step == dial.spinSteps) {
    dial.anim->PlaySegment(dial.anim->GetCurFrame(), dial.lastFrame, WndCAnimateX::MODE_HOLD, dial.finalDelay);
    dial.final = 1;
    dial.step = dial.spinSteps + 1;
  }
}

void CTaiChiMirrorWnd::OnTimer(int) {
  SpinTick(m_outer);
  SpinTick(m_inner);
  // The timer keeps ticking while the dials ease towards their targets, and the spin ends at the
  // first tick that finds both at rest.
  if (!DialsAtRest()) return;
  m_pFlash->SetVisible(TRUE);
  m_pFlash->PlaySegment(0, kFlashFrames - 1, WndCAnimateX::MODE_HOLD, kStillDelay);
  // Without this the next tick would find the dials still at rest and request the prize again.
  KillReTimer();
  m_pStartButton->SetEnabled(TRUE);
  CallScript("VRD_TaiChiMirror_SendPrize");
  if (IResourceFactory* resources = Resources()) {
    resources->SetPetModelDirection(3, kPetPreview);
    resources->SetPetPreviewFlag(0, kPetPreview);
  }
}

// Each segment started here covers one frame, and its stop calls back in. For target 3 the
// segments are 0 to 1, 1 to 2 and 2 to 3; the last one clears final, so its stop is ignored.
void CTaiChiMirrorWnd::OnDialStopped(SDial& dial) {
  if (dial.final != 1) return;
  int cur = dial.anim->GetCurFrame();
  // The spin's last turn ends on the last frame: the rest starts from frame 0.
  if (cur > dial.lastFrame - 1) cur = 0;
  int next = cur + 1;
  // Also covers target 0: from frame 0, next is 1 and is pulled back to 0, so the dial stays
  // there.
  if (next >= dial.target) {
    next = dial.target;
    dial.final = 0;
  }
  dial.anim->PlaySegment(cur, next, WndCAnimateX::MODE_HOLD, EaseDelay(dial.target - cur, 95, dial.easeRange, dial.target));
}

void CTaiChiMirrorWnd::OnStartClick() {
  // Off until the spin ends or EVENT_ENABLE_START comes, so a second click cannot start another
  // run meanwhile.
  m_pStartButton->SetEnabled(FALSE);
  CallScript(StrFormat("VRD_TaiChiMirror_StartRun?1=%d", kCounts[m_nCountIndex].number).c_str());
}

void CTaiChiMirrorWnd::OnCountSelected(int index) {
  // Guards the table reads here and in OnStartClick, which uses the stored index unchecked.
  if (index < 0 || index >= int(std::size(kCounts))) return;
  m_pCountText->SetWindowTextA(kCounts[index].text);
  m_nCountIndex = index;
  m_pCountList->SetVisible(FALSE);
}

BOOL CTaiChiMirrorWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  CEventGeneralWnd::OnMouseDown(button, keys, x, y);
  RECT list;
  m_pCountList->GetWindowRect(&list);
  // A press outside the open list closes it; the right and bottom edges count as outside.
  if (m_pCountList->IsVisible() && !(x >= list.left && x < list.right && y >= list.top && y < list.bottom))
    m_pCountList->SetVisible(FALSE);
  return 0;
}

void CTaiChiMirrorWnd::OnPaint(ICanvas* canvas) {
  // The window paints itself first, so the pet model lies on top.
  CEventGeneralWnd::OnPaint(canvas);
  IResourceFactory* resources = Resources();
  if (!IsVisible() || !resources || !canvas) return;
  POINT at = {ClampToInt(int64_t(m_rect.left) + kPetOffset.x), ClampToInt(int64_t(m_rect.top) + kPetOffset.y)};
  resources->RenderPetModel(canvas, &at, 0, kPetPreview);
}
