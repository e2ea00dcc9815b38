// The windows of chat and dialogs the factory makes.
#include "chat/ChatColorWnd.h"
#include "chat/ChatInputWnd.h"
#include "chat/ChatStyleWnd.h"
#include "chat/ChatWnd.h"
#include "chat/CustomMsgBox.h"
#include "chat/FaceWnd.h"
#include "chat/HistoryListWnd.h"
#include "chat/ImeSelectWnd.h"
#include "chat/InputWnd.h"
#include "contract/WindowIds.h"
#include "core/WndFactory.h"

namespace {

const WndClassRow kRows[] = {
    // the message box and the input box every window asks through
    WndRow<CCustomMsgBox>(WND_MSGBOX),
    WndRow<CInputWnd>(WND_INPUTBOX),
    // the chat field's history lists: one class, two windows
    WndRow<CHistoryListWnd>(WND_HISTORY_RECEIVERS),
    WndRow<CHistoryListWnd>(WND_HISTORY_LINES),
    // the chat line and its popups
    WndRow<CChatWnd>(WND_CHAT),
    WndRow<CChatStyleWnd>(WND_CHAT_STYLE),
    WndRow<CFaceWnd>(WND_FACE),
    WndRow<CImeSelectWnd>(WND_IME_SELECT),
    WndRow<CChatColorWnd>(WND_CHAT_COLOR),
    WndRow<CChatInputWnd>(WND_CHAT_INPUT),
};

}  // namespace

extern const WndClassTable g_chatWndClasses = MakeWndClassTable(kRows);
