// The windows of the skills the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "skills/JobSkillWnd.h"
#include "skills/NewMaxLimitWnd.h"
#include "skills/ShapeShiftMDWnd.h"
#include "skills/ShapeShiftSDWnd.h"
#include "skills/SkillTabWnd.h"
#include "skills/SkillWnd.h"
#include "skills/advanced/OccupationLearnWnd.h"
#include "skills/advanced/OccupationWnd.h"
#include "skills/advanced/WashPointConfirmWnd.h"
#include "skills/advanced/WashPointWnd.h"
#include "skills/bloodline/BloodLineNormalWnd.h"
#include "skills/bloodline/BloodLineOpenWnd.h"
#include "skills/bloodline/BloodLineSkillWnd.h"
#include "skills/bloodline/CharacterTabWnd.h"
#include "skills/bloodline/CommonSkillWnd.h"
#include "skills/workskill/EmptyScrollWnd.h"
#include "skills/workskill/LianYaoWnd.h"
#include "skills/workskill/RequestWorkSkill.h"
#include "skills/workskill/ResponseWorkSkill.h"
#include "skills/workskill/WorkSkillComposeWnd.h"
#include "skills/workskill/WorkSkillWnd2.h"

namespace {

// Each row ties one window class to the id under which it is made, so a new skill window needs its
// header above and a row here. Class and id must be changed together: other code asks for windows
// by id alone and sends them events whose numbers belong to the class. The numbers overlap between
// classes, as 1 means one thing to CSkillWnd and another to the advanced-skill dialogs, so a
// swapped pair would still compile but misread its events.
const WndClassRow kRows[] = {
    // the twin skill windows and their launcher
    WndRow<CJobSkillWnd>(WND_JOB_SKILL),
    WndRow<CSkillWnd>(WND_SKILL),
    WndRow<CSkillTabWnd>(WND_SKILL_TAB),
    // the shape-shift skills
    WndRow<CShapeShiftSDWnd>(WND_SHAPESHIFT_EVEN),
    WndRow<CShapeShiftMDWnd>(WND_SHAPESHIFT_ODD),
    // the cultivation level limits
    WndRow<CNewMaxLimitWnd>(WND_NEW_MAX_LIMIT),
    WndRow<CNewMaxLimitTipWnd>(WND_NEW_MAX_LIMIT_TIP),
    // the work skills: the lists, the compose and blank-scroll windows, service prices, the furnace
    WndRow<CWorkSkillWnd>(WND_WORK_SKILL),
    WndRow<CWorkSkillWnd2>(WND_WORK_SKILL2),
    WndRow<CWorkSkillComposeWnd>(WND_WORKSKILL_COMPOSE),
    WndRow<CEmptyScrollWnd>(WND_EMPTY_SCROLL),
    WndRow<CEmptyScrollProgressWnd>(WND_EMPTY_SCROLL_PROGRESS),
    WndRow<CResponseWorkSkill>(WND_RESPONSE_WORKSKILL),
    WndRow<CRequestWorkSkill>(WND_REQUEST_WORKSKILL),
    WndRow<CLianYaoWnd>(WND_LIANYAO),
    // the advanced-skill and wash-point pages
    WndRow<COccupationPage1Wnd>(WND_OCCUPATION_PAGE1),
    WndRow<COccupationPage2Wnd>(WND_OCCUPATION_PAGE2),
    WndRow<COccupationPage3Wnd>(WND_OCCUPATION_PAGE3),
    WndRow<CWashPointPage1Wnd>(WND_WASHPOINT_PAGE1),
    WndRow<CWashPointPage2Wnd>(WND_WASHPOINT_PAGE2),
    WndRow<CWashPointPage3Wnd>(WND_WASHPOINT_PAGE3),
    WndRow<COccupationLearnWnd>(WND_OCCUPATION_LEARN),
    WndRow<CWashPointConfirmWnd>(WND_WASHPOINT_CONFIRM),
    // the blood line
    WndRow<CBloodLineNormalWnd>(WND_BLOODLINE_NORMAL),
    WndRow<CBloodLineOpenWnd>(WND_BLOODLINE_OPEN),
    WndRow<CBloodLineSkillWnd>(WND_BLOODLINE_SKILL),
    WndRow<CCommonSkillWnd>(WND_COMMON_SKILL),
    // the character frame
    WndRow<CCharacterTabWnd>(WND_CHARACTER_TAB),
};

}  // namespace

// A const object at namespace scope has internal linkage by default; extern makes this one visible
// to other translation units. The rows themselves stay private to this one and are reached through
// the table. The definition has to stay below kRows, because objects of one translation unit are
// initialised in the order in which they are defined.
extern const WndClassTable g_skillsWndClasses = MakeWndClassTable(kRows);
