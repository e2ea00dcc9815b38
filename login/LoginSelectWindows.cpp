// The character screens' windows, by id.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "hud/PasswordInputWnd.h"
#include "login/ActorCreateWnd.h"
#include "login/ActorPWD.h"
#include "login/ActorSelectBakWnd.h"
#include "login/ActorSelectWnd.h"
#include "login/CreatorWnd.h"
#include "login/LoadingWnd.h"
#include "login/ValidCodeBaseWnd.h"

static const WndClassRow kRows[] = {
    // select, second password and the delete question
    WndRow<CActorSelectWnd>(WND_ACTOR_SELECT),
    WndRow<CActorSelectBakWnd>(WND_ACTOR_SELECT_BAK),
    WndRow<CActorPWD>(WND_ACTOR_PWD),
    WndRow<CPasswordInputWnd>(WND_PASSWORD_INPUT),
    // creation and its question
    WndRow<CActorCreateWnd>(WND_ACTOR_CREATE),
    WndRow<CCreateValidateCodeWnd>(WND_CREATE_VALIDATE_CODE),
    // in the game
    WndRow<CValidCodeWnd>(WND_VALID_CODE),
    WndRow<CValidQuestionWnd>(WND_VALID_QUESTION),
    WndRow<CLoadingWnd>(WND_LOADING),
    WndRow<CCreatorWnd>(WND_CREDITS),
};

extern const WndClassTable g_loginSelectWndClasses = MakeWndClassTable(kRows);
