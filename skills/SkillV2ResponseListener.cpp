/*
 * Spreads one server answer over the skill windows and bars as a fixed list of events. OnUpdate
 * picks the list by the message kind and keeps nothing itself, so each window must read the new
 * values on its own when its event arrives.
 */
#include "skills/SkillV2ResponseListener.h"

#include "contract/WindowIds.h"
#include "hud/ExtraShortCutWnd.h"
#include "hud/MainWnd.h"
#include "skills/JobSkillWnd.h"
#include "skills/NewMaxLimitWnd.h"
#include "skills/SkillPanelWnd.h"

namespace {

// Points were spent or given back: points, cells, level texts and the bars' cool-downs.
constexpr SWndEvent kLearnedEvents[] = {
    {WND_SHAPESHIFT_EVEN, CSkillPanelWnd::WE_SHAPESHIFT_RESPONSE},
    {WND_SHAPESHIFT_ODD, CSkillPanelWnd::WE_SHAPESHIFT_RESPONSE},
    {WND_JOB_SKILL, CJobSkillWnd::WE_JOBSKILL_2},
    {WND_NEW_MAX_LIMIT, CNewMaxLimitWnd::WE_NEWMAXLIMIT_1},
    {WND_MAINANIMBAR, CExtraShortCutWnd::EVENT_RESET_COOLDOWNS},
    {WND_MAINBAR, CMainWnd::EVENT_RESET_COOLDOWNS},
    {WND_EXTRASHORTCUT, CExtraShortCutWnd::EVENT_RESET_COOLDOWNS},
};
// The cells alone.
constexpr SWndEvent kCellEvents[] = {
    {WND_SHAPESHIFT_EVEN, CSkillPanelWnd::WE_SHAPESHIFT_REFRESH},
    {WND_SHAPESHIFT_ODD, CSkillPanelWnd::WE_SHAPESHIFT_REFRESH},
    {WND_JOB_SKILL, CJobSkillWnd::WE_JOBSKILL_3},
};

}  // namespace

void CSkillV2ResponseListener::OnUpdate(IUpdateEvent* e) {
  int kind = SkillMsgKind(e, PZUV_SKILLV2RESPONSE);
  // Kinds 0 and 2 send the long list, which also resets cool-downs on three bars; kind 1 sends
  // only the cell events; other kinds send nothing.
  if (kind == 0 || kind == 2)
    SendWndEvents(kLearnedEvents);
  else if (kind == 1)
    SendWndEvents(kCellEvents);
}
