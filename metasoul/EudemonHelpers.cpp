/*
 * Supplies the steps that the eudemon windows repeat: hiding one another, checking the distance to
 * the NPC, printing money and closing message boxes. The free functions keep no state and look up
 * the host's manager or game data when called, ending early when it is absent. CActorUpdateSource
 * does keep state, the source it registered with, so its two methods belong together on the same
 * listener.
 */
#include "metasoul/EudemonHelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "metasoul/EudemonData.h"

namespace {

const int kEudemonWnds[] = {901, 902, 903, 906, 907};
constexpr int kNpcMap = 9, kNpcX = 180, kNpcY = 515, kNpcReach = 10;
constexpr int kEventDropBoxes = 11;
constexpr size_t kGroupedMax = 31;

// Appends src to out, which keeps at most kGroupedMax characters.
void AppendLimited(char* out, const char* src) {
  const size_t have = strlen(out);
  if (have >= kGroupedMax) return;
  // The count given to strncat leaves out the terminator, so 31 characters and the null fill
  // exactly the 32 bytes a caller must provide.
  strncat(out, src, kGroupedMax - have);
}

}  // namespace

void HideOtherEudemonWnds(int keepWndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  for (int id : kEudemonWnds)
    if (id != keepWndId && vaskel->IsWndVisible(id)) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

bool IsNearEudemonNpc() {
  IGameData* data = GameData();
  if (!data) return false;
  const SHostPos* pos = data->GetPlayerPos();
  const int mapId = data->GetMapId();
  // Both limits are inclusive: x from 170 to 190 and y from 505 to 525.
  if (mapId == kNpcMap && pos && std::abs(pos->x - kNpcX) <= kNpcReach && std::abs(pos->y - kNpcY) <= kNpcReach)
    return true;
  char text[1024] = "您离NPC的距离太远了，请走近一点再操作吧";
  ShowSystemMsg(text, int(strlen(text)) + 1);
  return false;
}

void FormatGroupedNumber(int value, char* out) {
  out[0] = '\0';
  char scratch[32];
  // Built from the right, each group reversed, then the whole text turned round.
  long long rest = value;
  // 1234567 gives "765,", then "432,", then "1"; the text "765,432,1" turned round reads
  // "1,234,567". The %03d keeps inner zeros, so 1000 becomes "1,000" and not "1,0".
  while (rest >= 1000) {
    snprintf(scratch, sizeof scratch, "%03d", int(rest % 1000));
    std::reverse(scratch, scratch + strlen(scratch));
    AppendLimited(out, scratch);
    AppendLimited(out, ",");
    rest /= 1000;
  }
  snprintf(scratch, sizeof scratch, "%d", int(rest));
  std::reverse(scratch, scratch + strlen(scratch));
  AppendLimited(out, scratch);
  std::reverse(out, out + strlen(out));
}

void SetShortNumberText(XWindow* window, int value) {
  if (!window) return;
  char text[16] = {};
  snprintf(text, sizeof text, "%d", value);
  window->SetWindowTextA(text);
}

void ShowEudemonMoney(IGameData* source, XWindow* money[3], XWindow* wenCoins, XWindow* silver) {
  if (!source) return;
  SetMoneyTexts(money, u32(source->GetAttr(ATTR_MONEY)));
  char text[32];
  FormatGroupedNumber(source->GetAttr(ATTR_WEN_COINS), text);
  wenCoins->SetWindowTextA(text);
  FormatGroupedNumber(source->GetAttr(ATTR_OFFICIAL_SILVER), text);
  silver->SetWindowTextA(text);
}

void DropOpenMessageBoxes() {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_MSGBOX, kEventDropBoxes, 0, 0);
}

// Creating the sink already clears the message boxes, so it has to exist before its own question
// is asked, or that question would be dropped too.
CEudemonResearchHelpSink::CEudemonResearchHelpSink(int ownerWndId) : m_nOwnerWnd(ownerWndId) {
  DropOpenMessageBoxes();
}

int CEudemonResearchHelpSink::OnMsgBoxResult(int, int result, int, int) {
  IVaskel* vaskel = Manager();
  if (result == 1 && m_nOwnerWnd != 0 && vaskel && !vaskel->IsWndVisible(m_nOwnerWnd)) {
    vaskel->ShowWnd(WND_EUDEMON_RESEARCH_TAB, SHOW_MODE_SHOW);
    vaskel->ShowWnd(WND_EUDEMON_RESEARCH_DEPOT, SHOW_MODE_SHOW);
  }
  return 1;
}

void CActorUpdateSource::Register(CHostRegistrations* regs, IUpdateListener* listener, IGameData* source) {
  // Has to come before m_pSource is overwritten, since the old registration can only be taken back
  // with the old source.
  Unregister(regs, listener);
  if (!MsgRegistry() || !source) return;
  m_pSource = source;
  regs->AddUpdateListener(listener, PZUV_ACTORUPDATE, 3, source, "CPackageWnd::RegActorUpdate");
}

void CActorUpdateSource::Unregister(CHostRegistrations* regs, IUpdateListener* listener) {
  if (m_pSource && MsgRegistry()) regs->UnregisterUpdateListener(listener, PZUV_ACTORUPDATE, 3, m_pSource);
  m_pSource = nullptr;
}
