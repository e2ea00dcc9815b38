// The windows of chat and dialogs the factory makes.
#include "chat/CustomMsgBox.h"
#include "chat/HistoryListWnd.h"
#include "chat/InputWnd.h"
#include "core/WindowIds.h"
#include "core/WndFactory.h"

namespace {

const WndClassRow kRows[] = {
    // the message box and the input box every window asks through
    WndRow<CCustomMsgBox>(WND_MSGBOX),
    WndRow<CInputWnd>(WND_INPUTBOX),
    // the chat field's history lists: one class, two windows
    WndRow<CHistoryListWnd>(WND_HISTORY_RECEIVERS),
    WndRow<CHistoryListWnd>(WND_HISTORY_LINES),
};

}  // namespace

extern const WndClassTable g_chatWndClasses = MakeWndClassTable(kRows);
