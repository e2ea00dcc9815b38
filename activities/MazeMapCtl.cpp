/*
 * Draws a scrolled map with the maze and the piece on top, and turns scroll positions and route
 * steps into what is visible. The scroll position becomes m_nOffset, which is 0 at the right end
 * of the background and negative to the left of it; OnEraseBkgnd applies that offset to
 * background, cells and piece alike, so they move together. Create must make the bar before it
 * loads the properties, because the range is set on the bar. The second control is a plain picture
 * box built with the same bar helper.
 */
#include "activities/MazeMapCtl.h"

#include <cstdlib>

#include "controls/LayoutProps.h"
#include "core/RelayedRecord.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XScrollBar.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kTipShiftX = 50;
constexpr int kFollowReach = 90;
constexpr int kFollowSlack = 180;

// The scroll bar along the bottom of the control, as thick as the system's bar picture.
XScrollBar* MakeBottomBar(XWindow* owner, bool shown) {
  auto* bar = new XScrollBar();
  bar->SetParent(owner);
  owner->AddWindow(bar);
  bar->SetStyle(0);
  XDesktop* desktop = XDesktop::GetInstance();
  IBitmap* picture = desktop ? desktop->GetSysScrollBarBitmap() : nullptr;
  // A missing or empty bar picture gives a height of 14, so an owner whose bottom is 400 gets a
  // bar from 386 to 400.
  int h = picture && picture->GetHeight() > 0 ? picture->GetHeight() : 14;
  RECT r;
  owner->GetWindowRect(&r);
  bar->SetWindowPos({r.left, ClampToInt(int64_t(r.bottom) - h), r.right, r.bottom});
  bar->SetVisible(shown ? TRUE : FALSE);
  bar->Refresh();
  return bar;
}

}  // namespace

CMazeMapCtl::~CMazeMapCtl() {
  SetBackground(nullptr);
}

void CMazeMapCtl::SetBackground(IBitmap* picture) {
  // The control owns its background: the old picture is freed before the pointer is replaced, and
  // the destructor passes null to free the last one.
  if (m_pBackground) CImageLoader::GetInstance()->FreeImage(m_pBackground);
  m_pBackground = picture;
}

int CMazeMapCtl::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!res) return 0;
  AttachControl(helper, this, parent, res, id);
  m_pScroll = MakeBottomBar(this, true);
  LoadProperties(res);
  // Connected after LoadProperties, which calls OnScroll itself for the starting position.
  m_pScroll->m_sigPosChanged.connect(this, &CMazeMapCtl::OnScroll);
  m_nPiece = 0;
  return 1;
}

int CMazeMapCtl::LoadProperties(IResObject* res) {
  const char* source = res ? res->GetPropertyString("BGsrc") : nullptr;
  IBitmap* picture = source && *source ? CImageLoader::GetInstance()->LoadImageA(source) : nullptr;
  if (!picture) picture = CImageLoader::GetInstance()->LoadImageA("TreasureRaider\\MazeMap.tga");
  SetBackground(picture);
  if (picture && m_pScroll) {
    // The range counts steps of kScrollUnit pixels. A control 500 wide with a picture 1300 wide
    // gives d = 800 and a range of 0 to 40, and starts at 40, the right end.
    int d = std::abs(GetWidth() - picture->GetWidth());
    m_pScroll->SetScrollRange(0, d / kScrollUnit, FALSE);
    m_pScroll->SetScrollPos(d / kScrollUnit, TRUE);
    OnScroll(m_pScroll->GetScrollPos());  // the bar reports only the user's moves
  }
  return 1;
}

void CMazeMapCtl::OnScroll(int pos) {
  if (!m_pScroll) return;
  // With a maximum of 40, position 40 gives offset 0 and position 0 gives -800. The 64-bit product
  // is clamped so that extreme positions can't overflow.
  m_nOffset = ClampToInt((int64_t(pos) - m_pScroll->GetMax()) * kScrollUnit);
  InvalidRect(nullptr);
}

void CMazeMapCtl::LoadSteps(const CRelayedRecord& data) {
  m_data.LoadSteps(data);
  m_nPiece = 0;
}

void CMazeMapCtl::StepOne() {
  if (m_nPiece < INT32_MAX) ++m_nPiece;
}

void CMazeMapCtl::JumpToStep(int k) {
  // The piece stands on a cell index while k is a step number, so StepCell translates between
  // them.
  m_nPiece = m_data.StepCell(k);
  m_data.GoToStep(k);
}

void CMazeMapCtl::ResetToStart() {
  m_data.ResetSteps();
  m_nPiece = 0;
}

void CMazeMapCtl::GetCurrentStepInfo(int* type, uint32_t* value) const {
  const STRMazeCell* cell = m_data.CurrentRouteCell();
  if (!cell) return;
  if (type) *type = cell->type;
  if (value) *value = cell->value;
}

void CMazeMapCtl::FollowPiece() {
  const STRMazeCell* c = GetPieceCell();
  if (!c || !m_pBackground || !m_pScroll) return;
  // The piece is compared with the middle of the background, not with the visible part. With a
  // half of 650, a cell x below 470 scrolls to the left end, 470 to 740 to the middle and anything
  // above 740 to the right end.
  int64_t half = m_pBackground->GetWidth() / 2;
  int64_t x = c->x, reach = x + kFollowReach;
  int min = m_pScroll->GetMin(), max = m_pScroll->GetMax();
  if (half > reach && std::llabs(half - x) > kFollowSlack)
    m_pScroll->SetScrollPos(min, TRUE);
  else if (half < reach && std::llabs(half - reach) > kFollowSlack)
    m_pScroll->SetScrollPos(max, TRUE);
  else if (std::llabs(half - reach) <= kFollowSlack)
    m_pScroll->SetScrollPos(max / 2, TRUE);
  else
    return;
  // Setting the position from code raises no signal, so the offset is brought up to date by hand.
  OnScroll(m_pScroll->GetScrollPos());
}

void CMazeMapCtl::OnEraseBkgnd(ICanvas* canvas) {
  XWindow::OnEraseBkgnd(canvas);
  if (!canvas || !m_pBackground) return;
  const RECT rect = m_rect;
  int w = rect.right - rect.left, h = rect.bottom - rect.top;
  // With a background of 1300, a width of 500 and offset -800, the source starts at 0; with offset
  // 0 it starts at 800.
  int sourceX = ClampToInt(int64_t(m_pBackground->GetWidth()) - w + m_nOffset);
  RECT source{sourceX, 0, ClampToInt(int64_t(sourceX) + w), h};
  int flags = m_pBackground->GetAlphaInfo() ? BLIT_ALPHA : BLIT_COPY;
  canvas->DrawBitmap(rect.left, rect.top, m_pBackground, &source, flags, 256);
  // The offset has the opposite sign here: as the source window moves left, the cells move right
  // on screen by the same amount.
  POINT offset{ClampToInt(-int64_t(w) - m_nOffset), 0};
  m_data.Paint(canvas, rect, offset);
  const STRMazeCell* cell = GetPieceCell();
  if (!cell) return;
  int x = ClampToInt(int64_t(rect.left) + CTRMazeTileLayer::kOriginX + offset.x + cell->x);
  int y = ClampToInt(int64_t(rect.top) + CTRMazeTileLayer::kOriginY + cell->y);
  // Stored before the visibility test, so GetPiecePos also answers for a piece scrolled out of
  // view.
  m_piecePos = {x, y};
  // Counts the visible columns of the 29-pixel square. With a left edge of 100, x = 99 leaves 28
  // and is drawn; x = 98 leaves 27 and is not.
  int64_t shown = std::min<int64_t>(int64_t(x) + kPieceSize, rect.right) - std::max<int64_t>(x, rect.left);
  if (shown < kPieceShownWidth) return;
  uint16_t red = WPixel(255, 0, 0);
  int r = x + kPieceSize - 1, b = y + kPieceSize - 1;
  canvas->DrawLine(x, y, r, y, red, 0, 256);
  canvas->DrawLine(r, y, r, b, red, 0, 256);
  canvas->DrawLine(r, b, x, b, red, 0, 256);
  canvas->DrawLine(x, b, x, y, red, 0, 256);
}

BOOL CMazeMapCtl::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XDesktop* desktop = GetDesktop();
  if (!desktop) return FALSE;
  if (XToolTip* tip = desktop->GetSysToolTip()) {
    const char* text = m_data.GetTipText(pt);
    if (text && *text) {
      tip->SetText(text);
      tip->Show(ClampToInt(int64_t(pt.x) + kTipShiftX), pt.y);
      tip->SetVisible(TRUE);
    } else {
      // The tip is shared by the whole desktop, so leaving a cell must hide the text shown for it.
      tip->Hide();
    }
  }
  return XWindow::OnMouseMove(flags, keys, pt);
}

int CMazePictureBox::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!res) return 0;
  AttachControl(helper, this, parent, res, id);
  m_pScroll = MakeBottomBar(this, false);
  const char* source = res->GetPropertyString("BGsrc");
  IBitmap* picture = source && *source ? CImageLoader::GetInstance()->LoadImageA(source) : nullptr;
  if (picture) {
    m_pScroll->SetScrollRange(0, GetWidth() - picture->GetWidth(), FALSE);
    m_pScroll->SetScrollPos(0, TRUE);
  } else {
    picture = CImageLoader::GetInstance()->LoadImageA("WorldMap\\FamilyMap.bmp");
  }
  SetBitmap(picture);  // the box frees it
  return 1;
}
