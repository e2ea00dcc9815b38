/*
 * Attaches a bubble to a target window, splits its text into centred lines and paints both over a
 * frame picture. ShowBubble drives the rest: it sets the parent, stores and measures the text,
 * then has Layout load the frame and place the window. Painting relies on what those two steps
 * left behind: the text box of the chosen side, the measured text height and the frame, which this
 * window owns until it is replaced or destroyed.
 */
#include "activities/PlayerLeadBubbleWnd.h"

#include <algorithm>
#include <cstring>

#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"

namespace {

// The anchor is the pixel of the image that lands on the target point; the box is the text area.
// Both are relative to the image's top-left corner.
struct SBubbleSide {
  const char* image;
  int anchorX, anchorY;
  int boxLeft, boxTop, boxWidth, boxHeight;
};

// Sides 0 and 5 are the same frame.
constexpr SBubbleSide kSides[] = {
    {"PlayerLead\\bubble_left_bottom.tga", 19, 85, 9, 11, 114, 54},
    {"PlayerLead\\bubble_left_top.tga", 19, 1, 9, 23, 114, 54},
    {"PlayerLead\\bubble_right_top.tga", 113, 1, 9, 22, 114, 54},
    {"PlayerLead\\bubble_left.tga", 0, 32, 19, 4, 114, 54},
    {"PlayerLead\\bubble_right.tga", 142, 32, 9, 4, 114, 54},
    {"PlayerLead\\bubble_left_bottom.tga", 19, 85, 9, 11, 114, 54},
    {"PlayerLead\\bubble_right_bottom.tga", 113, 85, 9, 11, 114, 54},
};
constexpr int kSideCount = int(sizeof kSides / sizeof kSides[0]);
constexpr int kMaxTextBytes = 63;
constexpr int kLineGap = 2;

}  // namespace

CPlayerLeadBubbleWnd::~CPlayerLeadBubbleWnd() {
  if (m_pFrame) CImageLoader::GetInstance()->FreeImage(m_pFrame);
}

int CPlayerLeadBubbleWnd::ShowBubble(XWindow* target, const POINT* offset, const char* text, int side) {
  if (!target) return 0;
  SetParent(target);
  target->AddWindow(this);
  if (!text) {
    SetVisible(0);
    return 1;
  }
  SetVisible(1);
  // A bubble that cannot be placed is not left on screen with an old tip.
  if (side == 7) {
    SetVisible(0);
    return 0;
  }
  SetEnabled(0);
  SetWindowTextA(text);
  SetForeColor(RGB565(249, 236, 199));
  RECT rect;
  target->GetWindowRect(&rect);
  // Offsets come from a table: each step saturates rather than overflow.
  if (offset) {
    // With the target at left 100 and an offset of 50 the tail points at 150.
    rect.left = ClampToInt(int64_t(rect.left) + offset->x);
    rect.top = ClampToInt(int64_t(rect.top) + offset->y);
  }
  if (!Layout(&rect, side)) {
    SetVisible(0);
    return 0;
  }
  if (target->IsVisible()) target->SetActive();
  return 1;
}

int CPlayerLeadBubbleWnd::Layout(RECT* rect, int side) {
  if (!rect || side < 0 || side >= kSideCount) return 0;
  const SBubbleSide& s = kSides[side];
  IBitmap* frame = CImageLoader::GetInstance()->LoadImageA(s.image);
  if (!frame) return 0;
  // The old frame is released only once the new one is loaded, so a failed load keeps the previous
  // picture and geometry together.
  if (m_pFrame) CImageLoader::GetInstance()->FreeImage(m_pFrame);
  m_pFrame = frame;
  SetMask(0);
  m_anchorX = s.anchorX;
  m_anchorY = s.anchorY;
  m_boxLeft = s.boxLeft;
  m_boxTop = s.boxTop;
  m_boxWidth = s.boxWidth;
  m_boxHeight = s.boxHeight;
  RECT placed;
  // For side 0 and the point (200, 300) the window starts at (181, 215), which puts image pixel
  // (19, 85) on the point.
  placed.left = ClampToInt(int64_t(rect->left) - s.anchorX);
  placed.top = ClampToInt(int64_t(rect->top) - s.anchorY);
  placed.right = ClampToInt(int64_t(placed.left) + frame->GetWidth());
  placed.bottom = ClampToInt(int64_t(placed.top) + frame->GetHeight());
  SetWindowPos(placed);
  *rect = placed;
  return 1;
}

void CPlayerLeadBubbleWnd::SetWindowTextA(const char* text) {
  char used[kMaxTextBytes + 1];
  CopyGbkCut(used, text);
  for (std::string& line : m_lines) line.clear();
  int count = 0;
  char* rest = nullptr;
  // strtok_r writes into its input, hence the local copy. It also skips empty pieces: "a||b" gives
  // two lines, and a fourth line is dropped.
  for (char* line = strtok_r(used, "\n|", &rest); line && count < 3; line = strtok_r(nullptr, "\n|", &rest))
    m_lines[count++] = line;
  m_textWidth = 0;
  m_textHeight = 0;
  ITTFont* font = GetDrawFont();
  for (const std::string& line : m_lines) {
    if (line.empty()) continue;
    int width = font ? font->GetTextWidth(line.c_str(), int(line.size())) : 0;
    if (width > m_textWidth) m_textWidth = width;
    // The gap is added after the last line too: two lines of a font 12 high measure 28.
    m_textHeight += (font ? font->GetHeight() : 0) + kLineGap;
  }
  // The base class receives the whole text, not the shortened copy.
  XWindow::SetWindowTextA(text ? text : "");
}

void CPlayerLeadBubbleWnd::OnPaint(ICanvas* canvas) {
  if (!canvas) return;
  RECT rect, clip;
  GetWindowRect(&rect);
  canvas->GetClip(&clip);
  // Drawing is limited to the overlap of window and current clip; the caller's clip is put back
  // afterwards.
  RECT area{std::max(rect.left, clip.left), std::max(rect.top, clip.top), std::min(rect.right, clip.right),
            std::min(rect.bottom, clip.bottom)};
  if (area.left >= area.right || area.top >= area.bottom) return;
  canvas->SetClip(&area);
  OnEraseBkgnd(canvas);
  OnDraw(canvas, &area);
  canvas->SetClip(&clip);
}

void CPlayerLeadBubbleWnd::OnEraseBkgnd(ICanvas* canvas) {
  if (!IsVisible() || !m_pFrame) return;
  RECT rect;
  GetWindowRect(&rect);
  canvas->DrawBitmap(rect.left, rect.top, m_pFrame, nullptr, BLIT_ALPHA, 256);
}

void CPlayerLeadBubbleWnd::OnDraw(ICanvas* canvas, const RECT* update) {
  if (!IsVisible()) return;
  ITTFont* font = GetDrawFont();
  if (font) {
    RECT rect;
    GetWindowRect(&rect);
    // With a box top of 11, a box height of 54 and a text height of 28, the first line starts 24
    // below the window's top.
    int y = rect.top + m_boxTop + (m_boxHeight - m_textHeight) / 2;
    for (const std::string& line : m_lines) {
      // Lines are filled from index 0 without gaps, so the first empty one ends the text.
      if (line.empty()) break;
      int width = font->GetTextWidth(line.c_str(), int(line.size()));
      int x = rect.left + m_boxLeft + (m_boxWidth - width) / 2;
      canvas->DrawText(font, x, y, line.c_str(), int(line.size()), GetForeColor(), 1, update);
      y += font->GetHeight() + kLineGap;
    }
  }
  // The library's own drawing would write the whole text once more in one line.
}
