/*
 * Steps an animation pack through a table of segments on a host timer and draws the frame it has
 * reached. Open installs one looping segment over the whole pack and starts playing; Create may
 * then replace that table from the layout. OnTimer moves the frame and segment indexes by the
 * current segment's mode, and OnEraseBkgnd paints from the same frame index. m_bPlaying records
 * that a timer is registered, so Play and Stop do nothing when repeated.
 */
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"

#include <algorithm>

#include "core/HostPtr.h"

WndCAnimateX::~WndCAnimateX() {
  // The timer is killed directly instead of through Stop, so destruction fires no stop handler.
  if (m_bPlaying)
    if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
}

int WndCAnimateX::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  if (!res) return 1;
  // Must be read before Open, which starts the timer with this delay.
  m_nDelay = res->GetPropertyInt("delay", 0);
  const char* file = res->GetPropertyString("file");
  if (!file || !*file) return 1;
  if (!Open(file)) return 0;
  int32_t ends[kMaxSegments] = {}, modes[kMaxSegments] = {};
  res->GetPropertyIntArray("segment", ends, kMaxSegments);
  res->GetPropertyIntArray("playmode", modes, kMaxSegments);
  // Segments of the layout take the place of the whole-pack one that Open made.
  int previousEnd = 0, count = 0;
  for (int i = 0; i < kMaxSegments; ++i) {
    if (ends[i] <= 0 && modes[i] == 0) continue;
    // Each segment starts where the previous one ended: ends 10, 25 give 0..10 and 10..25.
    m_segments[i] = {previousEnd, ends[i], modes[i]};
    previousEnd = ends[i];
    ++count;
  }
  if (count) m_nSegmentCount = count;
  return 1;
}

BOOL WndCAnimateX::Open(const char* file) {
  Stop();
  std::fill(std::begin(m_segments), std::end(m_segments), SAniSegment{0, 0, 0});
  m_nFrameCount = m_nSegmentCount = m_nCurSegment = m_nCurFrame = 0;
  if (!m_ani.Open(CImageLoader::GetInstance()->GetFileSystem(), file)) return FALSE;
  m_nFrameCount = int(m_ani.GetFrameCount());
  m_segments[0] = {0, m_nFrameCount, MODE_LOOP};
  m_nSegmentCount = 1;
  Play();
  return TRUE;
}

void WndCAnimateX::SetSegments(const SAniSegment* segments, int count) {
  if (count < 0 || count > kMaxSegments || (count && !segments)) return;
  std::copy(segments, segments + count, m_segments);
  m_nSegmentCount = count;
  m_nCurSegment = 0;
  m_nCurFrame = 0;
}

void WndCAnimateX::SelectSegment(int index) {
  if (index < 0 || index >= m_nSegmentCount) return;
  m_nCurSegment = index;
  m_nCurFrame = m_segments[index].start;
}

void WndCAnimateX::SetDelay(int ms) {
  m_nDelay = ms;
  // The period is fixed when the timer is set, so a running one is restarted, which also fires the
  // stop and play handlers.
  if (m_bPlaying) {
    Stop();
    Play();
  }
}

void WndCAnimateX::Play() {
  if (m_bPlaying) return;
  ITimerService* timers = Timers();
  if (!timers || !timers->SetTimer(0, this, m_nDelay, "WndCAnimateX::Play")) return;
  Fire(m_pPlayCallback, this);
  m_bPlaying = 1;
}

void WndCAnimateX::Stop() {
  if (!m_bPlaying) return;
  if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
  // Cleared before the handler runs, so a stop handler may call Play again.
  m_bPlaying = 0;
  Fire(m_pStopCallback, this);
}

void WndCAnimateX::PlaySegment(int first, int last, int mode, int delay) {
  if (delay) SetDelay(delay);
  SAniSegment segment{first, last, mode};
  SetSegments(&segment, 1);
  // SetSegments left the frame at 0; this moves it to first.
  SelectSegment(0);
  Play();
}

void WndCAnimateX::SetDrawOffset(int x, int y) {
  m_nOffsetX = x;
  m_nOffsetY = y;
}

void WndCAnimateX::DestroyWindow() {
  Stop();
  XWindow::DestroyWindow();
}

// An index at or past the count is an empty segment; an emptied table (count 0) keeps
// its old first entry, and the step follows it.
SAniSegment WndCAnimateX::CurrentSegment() const {
  if (m_nCurSegment < 0 || m_nCurSegment >= std::max(m_nSegmentCount, 1)) return {0, 0, MODE_ONCE};
  return m_segments[m_nCurSegment];
}

void WndCAnimateX::NextSegmentWrapping() {
  if (++m_nCurSegment >= m_nSegmentCount) {
    m_nCurSegment = 0;
    // Only the wrap resets the frame; otherwise it carries over into the next segment.
    m_nCurFrame = m_segments[0].start;
  }
}

void WndCAnimateX::OnTimer(int) {
  // While hidden, the timer keeps running but the animation holds its place.
  if (!IsVisible()) return;
  const SAniSegment s = CurrentSegment();
  switch (s.mode) {
    case MODE_ONCE:
      // With a single segment 0..3, the third tick reaches 3 and moves the index to 1; the fourth
      // finds the empty segment and stops.
      if (++m_nCurFrame >= s.end) {
        // The index may reach the count (an empty segment) but never go past it.
        if (++m_nCurSegment > m_nSegmentCount) {
          m_nCurSegment = m_nSegmentCount;
          Stop();
          break;
        }
      }
      if (m_nCurFrame > m_nFrameCount) Stop();
      break;
    case MODE_LOOP:
      // The end is inclusive here: 2..4 steps 2, 3, 4, 2.
      if (++m_nCurFrame > s.end) m_nCurFrame = s.start;
      break;
    case MODE_LOOP_ALL:
    case MODE_LOOP_BACK: {
      bool back = s.mode == MODE_LOOP_BACK;
      m_nCurFrame += back ? -1 : 1;
      if (back ? m_nCurFrame <= s.end : m_nCurFrame >= s.end) NextSegmentWrapping();
      // Only a frame past the end goes back to the start, in both directions: a
      // backward segment, whose frames all lie above its end, so holds its start frame.
      const SAniSegment& now = m_segments[m_nCurSegment];
      // Tested against the segment now current: leaving 0..10 at frame 10 for 2..5 starts at 2.
      if (m_nCurFrame > now.end) m_nCurFrame = now.start;
      break;
    }
    default:
      // MODE_HOLD and unknown modes stop on the end frame.
      if (++m_nCurFrame >= s.end) {
        m_nCurFrame = s.end;
        Stop();
      }
      break;
  }
}

void WndCAnimateX::OnEraseBkgnd(ICanvas* canvas) {
  if (!IsVisible() || !canvas) return;
  int x = m_nOffsetX, y = m_nOffsetY;
  // An offset of 0,0 means none was set, so the pack's own frame offset applies.
  if (x == 0 && y == 0) m_ani.GetFrameOffset(m_nCurFrame, &x, &y);
  m_ani.Draw(canvas, m_rect.left + x, m_rect.top + y, m_nCurFrame, 0, nullptr);
}
