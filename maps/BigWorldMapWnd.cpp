#include "maps/BigWorldMapWnd.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "maps/WorldMapWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

const char* const g_BigWorldStateNames[kBigWorldStateCount + 1] = {
    "", "霸州", "秦州", "剑州", "武州", "越州", "贺州", "商州", "景州", "琼州",
};

namespace {

constexpr int kStatesSize = int(sizeof(SBigWorldState)) * kBigWorldStateCount;

bool IsValidState(i32 value) { return value >= 0 && value <= kBigWorldStateCount; }
bool IsState(i32 value) { return value >= 1 && value <= kBigWorldStateCount; }

// The button picture of a city level; null keeps the one the button has.
const char* CityLevelImage(i32 level) {
  if (level > 9) return "BigWorld\\citylevel4.bmp";
  if (level > 6) return "BigWorld\\citylevel3.bmp";
  if (level > 3) return "BigWorld\\citylevel2.bmp";
  if (level > 0) return "BigWorld\\citylevel1.bmp";
  return nullptr;
}

}  // namespace

bool CBigWorldMapWnd::MakeAnimations(COrlithHelper* helper, IResObject* res, int id) {
  const char* src0 = res->GetPropertyString("src0");
  const char* src1 = res->GetPropertyString("src1");
  for (int j = 0; j <= kBigWorldStateCount; ++j) {
    auto* anim = new WndCAnimateX;
    if (!anim->Create(helper, this, res, id)) return false;
    m_pAnims[j] = anim;
    PlaceWindow(anim, 0, 0);
    // The whole-world button's glow and the states' battles.
    const char* src = j == 0 ? src1 : src0;
    anim->Open(src ? src : "");
    anim->SetVisible(FALSE);
    anim->SelectSegment(0);
    anim->Stop();
  }
  return true;
}

int CBigWorldMapWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res) return 0;
  auto own = [this, helper](IResObject* sub, int id, bool* ok) -> XWindow* {
    if (!sub || !IsLayoutType(sub, "AnimateX")) return nullptr;
    *ok = MakeAnimations(helper, sub, id);
    return this;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* world = Require<XButton>(CHILD_WORLDMAP);
  XButton* whole = Require<XButton>(CHILD_WHOLE_WORLD);
  XButton* family = Require<XButton>(CHILD_FAMILYMAP);
  XButton* power = Require<XButton>(CHILD_POWERMAP);
  for (int j = 1; j <= kBigWorldStateCount; ++j) m_pStates[j] = Require<XButton>(ID_FIRST_STATE + j - 1);
  if (!RequiredFound()) return 0;

  close->m_sigClick.connect(this, [this] { Close(); });
  world->m_sigClick.connect(this, [] { OpenWorldMap(); });
  whole->m_sigClick.connect(this, [this] { OnBigMapClicked(); });
  family->m_sigClick.connect(this, [this] { m_familyGuard.Click(this, m_registrations); });
  power->m_sigClick.connect(this, [] { OpenPowerMap(); });
  if (m_pAnims[0]) {
    // The whole-world button always carries its glow.
    RECT r;
    whole->GetWindowRect(&r);
    m_pAnims[0]->SetWindowPos(RectAtClamped(int64_t(r.left) + 1, int64_t(r.top) + 1, int64_t(r.right) - r.left - 1,
                                            int64_t(r.bottom) - r.top - 1));
    PlayStateAnim(0);
  }
  SetVisible(FALSE);
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(112, 84);
  return 1;
}

int CBigWorldMapWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      p1 == 1 ? OnShown() : OnHidden();
      return 1;
    case WE_BIGWORLDMAP_100:
      if (p1 != kStatesSize || !p2) return 0;
      memset(m_states, 0, sizeof m_states);
      memcpy(&m_states[1], reinterpret_cast<const void*>(intptr_t(p2)), size_t(kStatesSize));
      RefreshStates();
      return 1;
    default:
      return 1;
  }
}

void CBigWorldMapWnd::OnTimer(int timerId) { m_familyGuard.OnTimer(this, m_registrations, timerId); }

void CBigWorldMapWnd::RefreshStates() {
  for (int j = 1; j <= kBigWorldStateCount; ++j) {
    XButton* button = m_pStates[j];
    WndCAnimateX* anim = m_pAnims[j];
    if (!button || !anim) return;
    const SBigWorldState& r = m_states[j];
    anim->SetVisible(FALSE);
    anim->Stop();
    if (IsValidState(r.key) && IsValidState(r.opponent))
      if (const char* image = CityLevelImage(r.cityLevel)) GiveChildPicture(button, image);
    if (IsState(r.opponent)) {
      RECT rect;
      button->GetWindowRect(&rect);
      rect.left -= 32;
      rect.top -= 15;
      anim->SetWindowPos(rect);
      PlayStateAnim(j);
    }
  }
}

void CBigWorldMapWnd::PlayStateAnim(int j) {
  WndCAnimateX* anim = m_pAnims[j];
  if (!anim) return;
  anim->SetDelay(100);
  const SAniSegment segment{0, 5, WndCAnimateX::MODE_LOOP};
  anim->SetSegments(&segment, 1);
  anim->SelectSegment(0);
  anim->SetVisible(TRUE);
  anim->Play();
}

int CBigWorldMapWnd::UpdateHoverTip(POINT pt) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return 0;
  tip->Hide();
  for (int j = 1; j <= kBigWorldStateCount; ++j) {
    const SBigWorldState& r = m_states[j];
    RECT rect;
    if (!m_pStates[j] || !IsValidState(r.key) || !IsValidState(r.opponent)) continue;
    m_pStates[j]->GetWindowRect(&rect);
    if (!PtInRect(&rect, pt)) continue;
    std::string record;
    for (i32 state : r.battles)
      if (IsState(state)) record += std::string(g_BigWorldStateNames[state]) + ",";
    std::string report;
    if (IsState(r.opponent)) report = std::string(g_BigWorldStateNames[j]) + " VS " + g_BigWorldStateNames[r.opponent];
    char text[512];
    snprintf(text, sizeof text, "城池等级:%d\n战报:%s\n战绩:%s", int(r.cityLevel), report.c_str(), record.c_str());
    tip->SetText(text);
    POINT at{pt.x + 50, pt.y};
    tip->Show(&at);
  }
  return 1;
}

BOOL CBigWorldMapWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  UpdateHoverTip(pt);
  return XMainWnd::OnMouseMove(flags, keys, pt);
}

bool CBigWorldMapWnd::CheckRequestInterval() {
  const u32 now = GetTickCount();
  if (m_lastRequest && now - m_lastRequest < u32(kRequestIntervalMs)) return false;
  m_lastRequest = now;
  return true;
}

void CBigWorldMapWnd::OnShown() {
  BringToTopLevel();
  IGameData* data = GameData();
  if (!data || data->GetPlayerId() <= 0) return;
  RefreshStates();
  if (!CheckRequestInterval()) return;
  if (IScriptCaller* caller = g_pGameHost->GetScriptCaller()) {
    char call[128];
    snprintf(call, sizeof call, "BKW_BigWorld_OnSubDlg?1=1000");
    caller->CallScript(call);
  }
}

void CBigWorldMapWnd::OnHidden() {
  for (int j = 1; j <= kBigWorldStateCount; ++j)
    if (m_pAnims[j]) {
      m_pAnims[j]->Stop();
      m_pAnims[j]->SetVisible(FALSE);
    }
}

void CBigWorldMapWnd::Close() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_BIGWORLDMAP, SHOW_MODE_HIDE);
}

void CBigWorldMapWnd::OnBigMapClicked() {
  OpenWorldMap();
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_WORLDMAP, CWorldMapWnd::WE_WORLDMAP_16, 0, 0);
}
