// The windows of chat and dialogs the factory makes.
#include "chat/CustomMsgBox.h"
#include "chat/HistoryListWnd.h"
#include "chat/InputWnd.h"
#include "core/WndFactory.h"

namespace {

const WndClassRow kRows[] = {
    // the message box and the input box every window asks through
    {10, &MakeWnd<CCustomMsgBox>},
    {20, &MakeWnd<CInputWnd>},
    // the chat field's history lists: one class, two windows
    {75, &MakeWnd<CHistoryListWnd>},
    {76, &MakeWnd<CHistoryListWnd>},
};

}  // namespace

extern const WndClassTable g_chatWndClasses = MakeWndClassTable(kRows);
