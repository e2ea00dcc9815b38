// The windows of the login stage the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "login/AgreementWnd.h"
#include "login/AntiAddictionWnd.h"
#include "login/AuithMiBaoWnd.h"
#include "login/AuthAccountWnd.h"
#include "login/AuthFactorSelectWnd.h"
#include "login/IntroWnd.h"
#include "login/LoginBakWnd.h"
#include "login/LoginButtonListWnd.h"
#include "login/LoginNoticeWnd.h"
#include "login/LoginWnd.h"
#include "login/MatrixCardWnd.h"
#include "login/MovieWnd.h"
#include "login/PinPadWnd.h"
#include "login/PlainContainerWnd.h"
#include "login/SoftKeyboardWnd.h"
#include "login/VekAuthMobileVerifyWnd.h"
#include "login/VekAuthTokenVerifyWnd.h"
#include "login/VekIVRVerifyWnd.h"

namespace {

const WndClassRow kRows[] = {
    // intro and opening movie
    WndRow<CIntroWnd>(WND_INTRO),
    WndRow<CMovieWnd>(WND_MOVIE),
    // the login screen: background, form and its panels
    WndRow<CLoginBakWnd>(WND_LOGIN_BAK),
    WndRow<CLoginWnd>(WND_LOGIN),
    WndRow<CLoginButtonListWnd>(WND_LOGIN_BUTTONS),
    WndRow<CPlainContainerWnd>(WND_LOGIN_PANEL),
    WndRow<CLoginNoticeWnd>(WND_LOGIN_NOTICE),
    // the on-screen pads
    WndRow<CSoftKeyboardWnd>(WND_SOFT_KEYBOARD),
    WndRow<CPinPadWnd>(WND_PIN_PAD),
    // agreement and anti-addiction
    WndRow<CAgreementWnd>(WND_AGREEMENT),
    WndRow<CAntiAddictionWnd>(WND_ANTI_ADDICTION),
    // account verification: the factor choice and its question windows, the matrix card
    WndRow<CAuthFactorSelectWnd>(WND_AUTHFACTOR),
    WndRow<CAuthAccountWnd>(WND_AUTH_ACCOUNT),
    WndRow<CAuithMiBaoWnd>(WND_AUTH_MIBAO),
    WndRow<CVekAuthMobileVerifyWnd>(WND_AUTH_MOBILE),
    WndRow<CVekAuthTokenVerifyWnd>(WND_AUTH_TOKEN),
    WndRow<CVekIVRVerifyWnd>(WND_AUTH_IVR),
    WndRow<CMatrixCardWnd>(WND_MATRIX_CARD),
};

}  // namespace

extern const WndClassTable g_loginWndClasses = MakeWndClassTable(kRows);
