/*
 * Plays a wedding overlay on window events, which load animation packs, start frame segments and
 * show the window. Playback then goes on by callbacks: a control's end notification reveals the
 * message and links, counts down the third animation's plays or replays a light effect. A light
 * effect first waits in a slot, until a timer with the slot's index loads and starts the control
 * at the same index of m_pool. Create must have succeeded before events are sent, since the
 * handlers use the child pointers unchecked.
 */
#include "social/WeddingEffectWnd.h"

#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ControlHandler.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XFontCreate.h"
#include "platform/orlith/XLinkText.h"

namespace {

const char kLightTimer[] = "CWeddingEffectWnd::ShowGeneralLightEffect";
// Half the difference between 1024 x 768 and 800 x 600: (1024 - 800) / 2 = 112 and (768 - 600) / 2
// = 84.
const POINT kMoveOnLarge = {112, 84};
const POINT kMoveThirdOnLarge = {230, 0};

bool Inside(XWindow* w, POINT pt) {
  RECT r;
  w->GetWindowRect(&r);
  return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

}  // namespace

CWeddingEffectWnd::CWeddingEffectWnd() : m_pFont(XFontCreate::CreateFontA("宋体", 14, 0, 0, 0, 1, 128)) {}

CWeddingEffectWnd::~CWeddingEffectWnd() {
  // The controls' end notifications call into this window while its children go.
  for (WndCAnimateX* anim : m_pool) anim->m_pStopCallback.reset();
  // m_pSecond is left out because Create gives it no stop callback.
  for (WndCAnimateX* anim : {m_pMain, m_pThird})
    if (anim) anim->m_pStopCallback.reset();
  m_registrations.ReleaseAll();
  for (XLinkText* link : {m_pClose, m_pWeb})
    if (link) link->SetFont(nullptr);
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

int CWeddingEffectWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  int count = res->GetSubObjCount();
  if (count < 1) return 0;
  // The pool controls are all built from the layout's last child, so whatever stands last there is
  // their template.
  IResObject* last = res->GetSubObj(count - 1);
  for (int i = 0; i < kPoolSize; ++i) {
    auto* anim = new WndCAnimateX();
    if (!anim->Create(helper, this, last, i)) {
      anim->Release();
      return 0;
    }
    anim->m_pStopCallback = MakeHandler([this, anim](XWindow*, u32, u32, void*) { OnPoolEnd(anim); });
    anim->SetVisible(FALSE);
    // m_pool and m_slots grow together: one index serves as the control's id, its slot and its
    // timer id.
    m_pool.push_back(anim);
    m_slots.emplace_back();
  }
  m_pMain = Require<WndCAnimateX>(CHILD_MAIN);
  m_pSecond = Require<WndCAnimateX>(CHILD_SECOND);
  m_pThird = Require<WndCAnimateX>(CHILD_THIRD);
  m_pText = Require<XChat>(CHILD_TEXT);
  m_pClose = Require<XLinkText>(CHILD_CLOSE);
  m_pWeb = Require<XLinkText>(CHILD_WEB);
  // The child pointers are used from here on, so a missing child must end Create first.
  if (!RequiredFound()) return 0;
  m_pMain->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnMainEnd(); });
  m_pThird->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnThirdEnd(); });
  for (XLinkText* link : {m_pClose, m_pWeb}) {
    link->SetNotVisitedColor(WPixel(255, 255, 0));
    link->SetFont(m_pFont);
  }
  m_pClose->m_sigLink.connect(this, [this](const char*) { Close(); });
  // A link's target is opened only when it is a web address.
  m_pWeb->m_sigLink.connect(this, [](const char* target) { OpenWebAddress(target); });
  SetWndTraits(0x100, 1);
  EnableShowEvents();
  if (!IsSmallLayout()) {
    for (XWindow* w : {static_cast<XWindow*>(m_pSecond), static_cast<XWindow*>(m_pMain),
                       static_cast<XWindow*>(m_pClose), static_cast<XWindow*>(m_pWeb), static_cast<XWindow*>(m_pText)})
      w->MoveWindow(kMoveOnLarge.x, kMoveOnLarge.y);
    m_pThird->MoveWindow(kMoveThirdOnLarge.x, kMoveThirdOnLarge.y);
  }
  return 1;
}

BOOL CWeddingEffectWnd::IsTransparent(POINT pt) {
  // The links are tested before the base class is asked, so they take clicks even where it would
  // let them through. Both are null until Create has found them.
  if ((m_pClose && Inside(m_pClose, pt)) || (m_pWeb && Inside(m_pWeb, pt))) return FALSE;
  return CEventMainWnd::IsTransparent(pt);
}

void CWeddingEffectWnd::ShowSelf() {
  if (IsVisible()) return;
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_WEDDING_EFFECT, SHOW_MODE_SHOW);
}

void CWeddingEffectWnd::LoadPack(WndCAnimateX* anim, int* loaded, int pack) {
  // Pool controls pass null and reopen their pack on each start; the other three skip the load
  // when the number is unchanged.
  if (loaded && *loaded == pack) return;
  anim->Open(StrFormat("res\\magic\\%d.mfp", pack).c_str());
  if (loaded) *loaded = pack;
}

int CWeddingEffectWnd::OnEvent(int eventId, int p1, int p2) {
  // p2 is an address for events 100, 102 and 105, a play count for 103 and unused for 101.
  const void* body = reinterpret_cast<const void*>(intptr_t(p2));
  switch (eventId) {
    case EVENT_MAIN: {
      if (!p1 || !body) break;
      i32 pack;
      // The body is a 4-byte pack number followed directly by a null-terminated text.
      memcpy(&pack, body, sizeof pack);
      const char* text = static_cast<const char*>(body) + sizeof pack;
      m_pText->Clear();
      m_pText->GetItemContainer()->AddItem(
          new XItemText(text, m_pFont, WPixel(0, 255, 0)), 1);
      m_pText->SetVisible(FALSE);
      // Hiding the main control before its pack changes makes OnMainEnd ignore an end reported
      // meanwhile, so the message waits for the new animation.
      m_pMain->SetVisible(FALSE);
      m_pClose->SetVisible(FALSE);
      m_pWeb->SetVisible(FALSE);
      LoadPack(m_pMain, &m_nMainPack, pack);
      m_pMain->PlaySegment(0, 19, WndCAnimateX::MODE_HOLD, 200);
      m_pMain->SetVisible(TRUE);
      ShowSelf();
      break;
    }
    case EVENT_SECOND:
      if (p1 == kFullScreenPack && !IsSmallLayout()) {
        // Slot 1 plays frames 1 to 35 of pack 1001 once over 1024 x 768 and loses whatever effect
        // it held; m_pSecond is not touched.
        SWeddingLightEffect full{1, 1001, 0, 0, 0, 0, 1024, 768, 1, 35, 0, 280, 0, 1};
        ShowGeneralLightEffect(full);
        break;
      }
      LoadPack(m_pSecond, &m_nSecondPack, p1);
      m_pSecond->SetVisible(TRUE);
      m_pSecond->PlaySegment(0, 24, WndCAnimateX::MODE_ONCE, 280);
      ShowSelf();
      break;
    case EVENT_CENTER_TEXT:
      if (!p1 || !body) break;
      if (IMessageCenter* center = MessageCenter()) center->ShowCenterText(static_cast<const char*>(body));
      break;
    case EVENT_THIRD:
      // The counter is tested before p2 is added, so an event during a run adds plays but keeps
      // the current pack. With p2 = 3 the ends count 3 to 2, 2 to 1 and 1 to 0, three plays in
      // all; p2 = 0 still plays once.
      if (m_nRepeats == 0) {
        LoadPack(m_pThird, &m_nThirdPack, p1);
        m_pThird->SetVisible(TRUE);
        m_pThird->PlaySegment(0, 9, WndCAnimateX::MODE_ONCE, 100);
        ShowSelf();
      }
      m_nRepeats = ClampToInt(int64_t(m_nRepeats) + p2);
      break;
    case EVENT_LIGHT:
      if (body) {
        SWeddingLightEffect effect;
        memcpy(&effect, body, sizeof effect);
        ShowGeneralLightEffect(effect);
      }
      break;
    default:
      break;
  }
  return 1;
}

void CWeddingEffectWnd::OnMainEnd() {
  // Close hides the main control, so an end that arrives afterwards must not bring the message
  // back.
  if (!m_pMain->IsVisible()) return;
  m_pText->SetVisible(TRUE);
  m_pClose->SetVisible(TRUE);
  m_pWeb->SetVisible(TRUE);
}

void CWeddingEffectWnd::OnThirdEnd() {
  if (m_nRepeats != 0) m_nRepeats = AddClamped(m_nRepeats, -1);
  if (m_nRepeats < 1) {
    m_pThird->Stop();
    m_pThird->SetVisible(FALSE);
    return;
  }
  m_pThird->PlaySegment(0, 9, WndCAnimateX::MODE_ONCE, 100);
}

void CWeddingEffectWnd::ShowGeneralLightEffect(const SWeddingLightEffect& effect) {
  int s = effect.slot - 1;
  if (m_pool.empty() || s < 0 || s >= int(m_pool.size())) return;
  WndCAnimateX* anim = m_pool[size_t(s)];
  // An effect with plays left counts this stop as one and plays on until the timer
  // loads the next one.
  anim->Stop();
  bool small = IsSmallLayout();
  int64_t left = small ? effect.smallLeft : effect.left, top = small ? effect.smallTop : effect.top;
  // The sums are 64-bit and clamped: a left of 2147483000 with a width of 1000 gives a right edge
  // of 2147483647 instead of overflowing.
  anim->SetWindowPos({ClampToInt(left), ClampToInt(top), ClampToInt(left + effect.width),
                      ClampToInt(top + effect.height)});
  // Filled after the Stop above, or its end notification would take a play from the new effect.
  m_slots[size_t(s)] = {effect.pack, effect.firstFrame, effect.lastFrame, effect.frameDelay, effect.mode, effect.repeats};
  // A slot has one timer, so an effect still waiting for its start is replaced by the new one.
  m_registrations.KillTimer(this, s);
  m_registrations.SetTimer(this, s, effect.startDelay, kLightTimer);
}

void CWeddingEffectWnd::OnTimer(int timerId) {
  m_registrations.KillTimer(this, timerId);
  if (timerId < 0 || timerId >= int(m_pool.size())) return;
  SWeddingEffectSlot& slot = m_slots[size_t(timerId)];
  WndCAnimateX* anim = m_pool[size_t(timerId)];
  int repeats = slot.repeats;
  // The count is held at 0 while the control is reloaded and started. An end notification raised
  // by those calls would otherwise use up a play or restart the segment in OnPoolEnd.
  slot.repeats = 0;
  LoadPack(anim, nullptr, slot.pack);
  anim->SetVisible(TRUE);
  anim->PlaySegment(slot.firstFrame, slot.lastFrame, slot.mode, slot.frameDelay);
  slot.repeats = repeats;
  ShowSelf();
}

void CWeddingEffectWnd::OnPoolEnd(WndCAnimateX* anim) {
  for (size_t s = 0; s < m_pool.size(); ++s) {
    if (m_pool[s] != anim) continue;
    SWeddingEffectSlot& slot = m_slots[s];
    // A count of 3 drops to 2 and then 1 with a replay each time, and at 0 nothing follows: three
    // plays, including the one OnTimer started.
    if (slot.repeats != 0 && --slot.repeats > 0) anim->PlaySegment(slot.firstFrame, slot.lastFrame, 0, slot.frameDelay);
    return;
  }
}

void CWeddingEffectWnd::Close() {
  m_pMain->SetVisible(FALSE);
  m_pText->SetVisible(FALSE);
  m_pClose->SetVisible(FALSE);
  m_pWeb->SetVisible(FALSE);
  for (size_t s = 0; s < m_pool.size(); ++s) {
    // A playing effect would start again on its stop; one still waiting for its start
    // timer keeps its plays.
    if (m_pool[s]->IsPlaying()) m_slots[s].repeats = 0;
    m_pool[s]->Stop();
    m_pool[s]->SetVisible(FALSE);
  }
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_WEDDING_EFFECT, SHOW_MODE_HIDE);
}
