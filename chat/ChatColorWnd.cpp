/*
 * Draws a grid of colour swatches and applies the hovered one to an edit that another window hands
 * over by event. Mouse moves keep the hovered index, which drawing marks and a click uses, so a
 * click goes by the last move and not by its own coordinates. A click hides the window whether or
 * not a colour was applied, and so does losing activation.
 */
#include "chat/ChatColorWnd.h"

#include <cstdio>

#include "chat/ChatColorTable.h"
#include "chat/ChatEditEx.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "platform/orlith/XEdit.h"

namespace {
const char kSelection[] = "Chat\\Color\\SelBox.bmp";
}  // namespace

CChatColorWnd::CChatColorWnd() {
  if (CImageLoader* loader = CImageLoader::GetInstance()) m_pSelection = loader->LoadImageA(kSelection);
}

CChatColorWnd::~CChatColorWnd() {
  // Withdrawn at every end, also of a picker that could not be made.
  m_registrations.DisableShowEvent(WND_CHAT_COLOR);
  if (CImageLoader* loader = CImageLoader::GetInstance())
    if (m_pSelection) loader->FreeImage(m_pSelection);
}

int CChatColorWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  EnableShowEvents();
  return 1;
}

int CChatColorWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_GET_COLOR:
      if (auto* out = reinterpret_cast<uint16_t*>(intptr_t(p1))) *out = GetChatColor(p2);
      break;
    case EVENT_SET_TARGET:
      // p1 must hold an XWindow address; a window that is not an XEdit leaves the target null, and
      // clicks then only hide the picker.
      m_pTarget = dynamic_cast<XEdit*>(reinterpret_cast<XWindow*>(intptr_t(p1)));
      m_nMode = p2;
      break;
    case EVENT_SHOW_NOTICE:
      // Forgets the previous hover, so a click before the next mouse move picks nothing.
      m_nHover = -1;
      break;
  }
  return 1;
}

void CChatColorWnd::OnDraw(ICanvas* canvas, const RECT* update) {
  CEventMainWnd::OnDraw(canvas, update);
  if (!canvas) return;
  RECT rect;
  GetWindowRect(&rect);
  for (int n = 0; n < kChatColorCount; ++n) {
    // Swatches fill row by row: n = 6 is column 2, row 1, drawn at left + 40, top + 20.
    int x = rect.left + (n % kColumns) * kSwatch, y = rect.top + (n / kColumns) * kSwatch;
    canvas->FillRect(RECT{x, y, x + kSwatch, y + kSwatch}, GetChatColor(n), 3, 255);
    if (n == m_nHover && m_pSelection) {
      RECT src{0, 0, kSwatch, kSwatch};
      canvas->DrawBitmap(x, y, m_pSelection, &src, BLIT_ALPHA, 256);
    }
  }
}

BOOL CChatColorWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  RECT rect;
  GetWindowRect(&rect);
  // Inverse of the layout in OnDraw: a point 45 right and 25 down gives 2 + 1 * 4 = 6.
  m_nHover = (pt.x - rect.left) / kSwatch + ((pt.y - rect.top) / kSwatch) * kColumns;
  return CEventMainWnd::OnMouseMove(flags, keys, pt);
}

BOOL CChatColorWnd::OnMouseDown(uint32_t, uint32_t, int, int) {
  // The edit belongs to another window and may be gone by now, so it is checked before use.
  if (m_pTarget && XWindow::IsLive(m_pTarget) && m_nHover >= 0 && m_nHover < kChatColorCount) {
    if (m_nMode == 0) {
      char code[8];
      snprintf(code, sizeof code, "&%02d", m_nHover);
      TypeCodeAtCaret(m_pTarget, code);
      // Typing a code uses the target up; the next one needs a new EVENT_SET_TARGET. The other
      // modes keep it.
      m_pTarget = nullptr;
    } else {
      m_pTarget->SetForeColor(GetChatColor(m_nHover));
      FocusInMainWindow(m_pTarget);
    }
  }
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CHAT_COLOR, SHOW_MODE_HIDE);
  return TRUE;
}

void CChatColorWnd::OnActivate(BOOL active) {
  CEventMainWnd::OnActivate(active);
  if (!active)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CHAT_COLOR, SHOW_MODE_HIDE);
}

BOOL CChatColorWnd::IsTransparent(POINT pt) { return !PtInWindow(pt.x, pt.y); }
