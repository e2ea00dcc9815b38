/*
 * Shows a question from the queue and turns a click or a key into its answer. ShowRequest copies
 * the callback, parameter and tick into members, sets the text and lets LayoutButtons place the
 * shown buttons. OnButton takes the parameter and tick out again and passes them to Answer with
 * the result. Queue events go to OnQueueEvent before any other is looked at.
 */
#include "chat/CustomMsgBox.h"

#include <cstring>

#include "core/Utility.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kButtonTop = 120;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 23;

// Left offsets of the shown buttons, by how many are shown.
constexpr int kButtonX[3][3] = {{75, 0, 0}, {17, 130, 0}, {11, 97, 185}};

// The answer of button n: 1 for button 1, 0 for button 2, else the number itself.
int ButtonResult(int n) { return n == 2 ? 0 : n; }

}  // namespace

int CCustomMsgBox::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  m_pHelper = helper;
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pText = Require<XChat>(CHILD_TEXT);
  for (int n = 1; n <= 4; ++n) m_pButtons[n - 1] = Require<XButton>(CHILD_BUTTON1 + n - 1);
  m_pCheck = Require<XCheckBox>(CHILD_CHECK);
  if (!RequiredFound()) return 0;
  for (int n = 1; n <= 4; ++n) m_pButtons[n - 1]->m_sigClick.connect(this, [this, n] { OnButton(n); });
  if (!IsSmallLayout()) MoveWindow(80, 84);
  return 1;
}

void CCustomMsgBox::CutTexts(SMsgBoxRequest* req) {
  CopyGbkCut(req->text, FieldText(req->text).c_str());
  CopyGbkCut(req->checkText, FieldText(req->checkText).c_str());
}

int CCustomMsgBox::OnEvent(int eventId, int p1, int p2) {
  if (OnQueueEvent(eventId, p1, p2)) return 0;
  switch (eventId) {
    // The new text is stored in the front request and the whole request is shown again, so buttons
    // and callback are set anew as well.
    case EVENT_SET_TEXT:
      if (IsVisible() && !m_queue.empty() && p1) {
        SMsgBoxRequest& front = m_queue.front();
        CopyGbkCut(front.text, reinterpret_cast<const char*>(intptr_t(p1)));
        ShowRequest(&front);
      }
      return 0;
    // Drops the first request with that tag. The result is 1 only if one was dropped; a hidden box
    // leaves the queue untouched.
    case EVENT_REMOVE_TAG: {
      if (!IsVisible()) return 0;
      auto it = m_queue.begin();
      while (it != m_queue.end() && it->tag != p1) ++it;
      if (it == m_queue.end()) return 0;
      DropRequest(it);
      return 1;
    }
    case EVENT_CURSOR_TO_BUTTON:
      if (p1 >= 0 && p1 < m_nDisplayed) {
        RECT r;
        // p1 counts the shown buttons from 0, while m_displayed holds button numbers from 1. With
        // buttons 2 and 4 shown, p1 = 1 finds number 4, at index 3.
        m_pButtons[m_displayed[p1] - 1]->GetWindowRect(&r);
        POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(g_pGameHost ? g_pGameHost->m_hMainWnd : nullptr, &pt);
        SetCursorPos(pt.x, pt.y);
      }
      return 0;
    default:
      return 0;
  }
}

void CCustomMsgBox::ShowRequest(const SMsgBoxRequest* req) {
  if (!req) return;
  m_pCallback = req->callback;
  m_nParam = req->param;
  m_nChecked = req->checked;
  m_nDisplayed = 0;
  for (XButton* b : m_pButtons) b->SetVisible(0);

  m_pText->Clear();
  auto* item = new XItemText;
  item->SetText(req->text);
  item->SetTextColor(RGB565(255, 255, 0));
  if (ITTFont* font = GetFont()) item->SetFont(font);
  // A refused item is still owned here and must be deleted. The early return leaves no button
  // shown and m_nDisplayed at 0, so no key can answer.
  if (!m_pText->GetItemContainer()->AddItem(item, 1, 0, 2)) {
    delete item;
    DebugPrintf(HostLogger(), kDebugColour, "XChat::AddText, AddItem return FALSE");
    return;
  }

  for (int n : req->buttons) {
    // Numbers outside 1 to 4 are skipped. The request's order is kept, which fixes both the places
    // and the keys' choice.
    if (n < 1 || n > 4) continue;
    m_pButtons[n - 1]->SetVisible(1);
    m_displayed[m_nDisplayed++] = n;
  }
  if (req->checkText[0]) {
    m_pCheck->SetVisible(1);
    m_pCheck->SetState(0);
    m_pCheck->SetWindowTextA(req->checkText);
  } else {
    m_pCheck->SetVisible(0);
  }
  LayoutButtons();
  BringToTopLevel();
  ShowSelf(SHOW_MODE_SHOW);
}

void CCustomMsgBox::LayoutButtons() {
  if (m_nDisplayed == 0) return;
  RECT box;
  GetWindowRect(&box);
  for (int i = 0; i < m_nDisplayed; ++i) {
    RECT r;
    // The row is picked by the number shown, so none has to return early above. Two buttons stand
    // 17 and 130 from the box's left edge.
    r.left = box.left + kButtonX[m_nDisplayed - 1][i];
    r.top = box.top + kButtonTop;
    r.right = r.left + kButtonWidth;
    r.bottom = r.top + kButtonHeight;
    m_pButtons[m_displayed[i] - 1]->SetWindowPos(r);
  }
}

bool CCustomMsgBox::OnButton(int n) {
  if (n < 1 || n > 4) return true;
  int param = m_nParam;
  int checked = m_nChecked;
  // The box's tick as it stands, shown or not: a question without a check text hides
  // the box but leaves the tick of the one before.
  if (m_pCheck->GetState() == 1) checked = 1;
  // Cleared before Answer, so that values set by a request shown during that call are not wiped
  // afterwards.
  m_nParam = 0;
  m_nChecked = 0;
  return Answer(ButtonResult(n), param, checked);
}

BOOL CCustomMsgBox::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_RETURN || key == VK_SPACE || key == VK_ESCAPE) {
    // A box without buttons is left to the window that asked: no key answers it.
    if (m_nDisplayed > 0 && !OnButton(key == VK_ESCAPE ? m_displayed[m_nDisplayed - 1] : m_displayed[0]))
      return 1;  // the asker closed the box
    XMainWnd::OnKeyDown(key, flags);
    return 0;
  }
  return XMainWnd::OnKeyDown(key, flags);
}

void CCustomMsgBox::OnTimer(int) {}
