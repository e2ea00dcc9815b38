/*
 * Builds the badges while the layout is being read, then connects the remaining controls and
 * applies the saved effect setting to both the check box and the scene. Rank and honour are read
 * from the game data at each showing, not kept here. A change of the check box is saved and passed
 * to the scene in one step, so the two follow the same value.
 */
#include "social/OfficialEffectWnd.h"

#include <string>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XFontCreate.h"
#include "platform/orlith/XToolTip.h"

namespace {

const char kEffectKey[] = "OfficialEffect";
const POINT kMove = {100, 50};
constexpr size_t kRankTextLimit = 63;

void ShowEffects(int state) {
  // Any state other than 1 counts as off.
  if (IResourceFactory* resources = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr)
    resources->ShowOfficialEffects(state == 1 ? 1 : 0);
}

}  // namespace

COfficialEffectWnd::COfficialEffectWnd() : m_pFont(XFontCreate::CreateFontA("宋体", 14, 1, 0, 0, 0, 128)) {}

COfficialEffectWnd::~COfficialEffectWnd() {
  // The text window is made to let go of the font before it is released, as it would otherwise
  // hold a dead pointer while the base class is torn down.
  if (m_pRankText) m_pRankText->SetFont(nullptr);
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

XWindow* COfficialEffectWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, int, bool* ok) {
  // Other layout types, and badges past the array's 18 places, are declined with ok left as it
  // was.
  if (!IsLayoutType(res, "XButtonEX") || m_nBadges >= kBadges) return nullptr;
  auto* badge = new CButtonEx();
  badge->SetParent(this);
  // The badges carry the window's own id.
  helper->CreateStockProperty(badge, res, GetID());
  AddWindow(badge);
  // The badge's place in layout order, from 0: it picks the tooltip, so the order in the layout
  // must match the order of the tips.
  badge->m_nTag1 = m_nBadges;
  badge->m_pMouseEnter = MakeHandler([this, badge](XWindow*, u32, u32, void*) { OnBadgeHover(badge); });
  m_badges[m_nBadges++] = badge;
  *ok = true;
  return badge;
}

int COfficialEffectWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId,
                          [&](IResObject* sub, int i, bool* ok) { return MakeOwnChild(helper, sub, i, ok); }))
    return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pRankText = Require<XWindow>(CHILD_RANK_TEXT);
  m_pEffect = Require<XCheckBox>(CHILD_EFFECT);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_OFFICIAL_EFFECT, SHOW_MODE_HIDE);
  });
  m_pRankText->SetFont(m_pFont);
  int state = CUserSetting::GetInstance()->GetInt(kEffectKey, 1, 0);
  // Set before the signal is connected, so restoring the saved state cannot run OnEffectCheck and
  // save it again.
  m_pEffect->SetState(state);
  m_pEffect->m_sigState.connect(this, [this](int) { OnEffectCheck(); });
  ShowEffects(state);
  MoveWindow(kMove.x, kMove.y);
  EnableShowEvents();
  return 1;
}

int COfficialEffectWnd::OnEvent(int eventId, int p1, int) {
  IGameData* data = GameData();
  if (eventId != EVENT_SHOW_NOTICE || p1 != 1 || !data) return 1;
  int rank = data->GetAttr(kRankAttr), honour = data->GetAttr(kHonourAttr);
  // Rank 3 enables badges 0, 1 and 2; rank 0 enables none.
  for (int i = 0; i < m_nBadges; ++i) m_badges[i]->SetEnabled(i < rank);
  m_pRankText->SetWindowTextA(
      StrFormatCut(kRankTextLimit, "\r\n官职：%s\r\n荣誉：%d", GetOfficialRankName(rank), honour).c_str());
  return 1;
}

void COfficialEffectWnd::OnBadgeHover(CButtonEx* badge) {
  XDesktop* desktop = GetDesktop();
  XToolTip* sysTip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!sysTip) return;
  // The first badge asks for tip 5001 and the last for 5018. A missing tip sets an empty text, so
  // the tip of the badge hovered before does not stay.
  const char* tip = CToolTipLoader::GetInstance()->GetToolTip(kFirstBadgeTip + badge->m_nTag1);
  sysTip->SetText(tip ? tip : "");
}

void COfficialEffectWnd::OnEffectCheck() {
  int state = m_pEffect->GetState();
  CUserSetting::GetInstance()->SetInt(kEffectKey, state, 0);
  ShowEffects(state);
}
