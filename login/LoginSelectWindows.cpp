// The character screens' windows, by id.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "hud/PasswordInputWnd.h"
#include "login/ActorPWD.h"
#include "login/ActorSelectWnd.h"

static const WndClassRow kRows[] = {
    // select, second password and the delete question
    WndRow<CActorSelectWnd>(WND_ACTOR_SELECT),
    WndRow<CActorPWD>(WND_ACTOR_PWD),
    WndRow<CPasswordInputWnd>(WND_PASSWORD_INPUT),
};

extern const WndClassTable g_loginSelectWndClasses = MakeWndClassTable(kRows);
