/*
 * Keeps the match records the server sends for two kinds of schedule and paints the selected one
 * over a background picture. A kind event calls Show, which asks the server by script unless
 * recent data is held. The data event names no kind and is stored under the one selected at that
 * moment, so the kind has to come first. OnDraw works from a fixed table of slots, each finding
 * its record by stage and order of arrival: seven pairs of slots are matches, and two single slots
 * show a winner alone.
 */
#include "social/CSWarFightScheduleWnd.h"

#include <cstdlib>
#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"

namespace {

// Indexed by the PIC_ values, so both orders must stay the same.
const char* const kPictureNames[CCSWarFightScheduleWnd::PIC_COUNT] = {
    "CrossServerWar\\elimination.bmp", "CrossServerWar\\final.bmp",    "CrossServerWar\\winner1.bmp",
    "CrossServerWar\\winner2.bmp",     "CrossServerWar\\champion.bmp", "CrossServerWar\\time.bmp",
};

struct SPoint {
  int x, y;
};
struct SSegment {
  SPoint from, to;
};
// A place in the bracket. The segments are the riser from the box, the bar to the middle of the
// pair, and the stub up towards the next round, relative to the picture's corner.
struct SSlot {
  int stage;
  int n;  // the n-th record of the stage, in received order
  SPoint box;
  SSegment segments[3];
  bool hasSegments;
};

// Slots 0 to 13 go in pairs sharing a stage and n, the even one for the first side and the odd one
// for the second; DrawMatch takes slotA + 1 as the partner. Slot 14 uses the same stage 5 record
// as slots 12 and 13, to show its winner.
const SSlot kSlots[16] = {
    {3, 0, {6, 362}, {{{43, 361}, {43, 335}}, {{42, 336}, {94, 336}}, {{94, 339}, {94, 314}}}, true},
    {3, 0, {101, 362}, {{{144, 361}, {144, 335}}, {{145, 336}, {94, 336}}, {{94, 339}, {94, 314}}}, true},
    {3, 1, {196, 362}, {{{232, 361}, {232, 335}}, {{231, 336}, {283, 336}}, {{283, 339}, {283, 314}}}, true},
    {3, 1, {291, 362}, {{{333, 361}, {333, 335}}, {{334, 336}, {283, 336}}, {{283, 339}, {283, 314}}}, true},
    {3, 2, {386, 362}, {{{421, 361}, {421, 335}}, {{420, 336}, {472, 336}}, {{472, 339}, {472, 314}}}, true},
    {3, 2, {480, 362}, {{{522, 361}, {522, 335}}, {{523, 336}, {472, 336}}, {{472, 339}, {472, 314}}}, true},
    {3, 3, {575, 362}, {{{610, 361}, {610, 335}}, {{609, 336}, {660, 336}}, {{660, 339}, {660, 314}}}, true},
    {3, 3, {670, 362}, {{{711, 361}, {711, 335}}, {{712, 336}, {660, 336}}, {{660, 339}, {660, 314}}}, true},
    {4, 0, {54, 260}, {{{94, 259}, {94, 233}}, {{93, 234}, {189, 234}}, {{189, 237}, {189, 212}}}, true},
    {4, 0, {243, 260}, {{{282, 259}, {282, 233}}, {{283, 234}, {189, 234}}, {{189, 237}, {189, 212}}}, true},
    {4, 1, {432, 260}, {{{470, 259}, {470, 233}}, {{469, 234}, {567, 234}}, {{567, 237}, {567, 212}}}, true},
    {4, 1, {621, 260}, {{{658, 259}, {658, 233}}, {{659, 234}, {567, 234}}, {{567, 237}, {567, 212}}}, true},
    {5, 0, {150, 158}, {{{189, 157}, {189, 131}}, {{188, 132}, {382, 132}}, {{382, 135}, {382, 110}}}, true},
    {5, 0, {527, 158}, {{{567, 157}, {567, 131}}, {{568, 132}, {382, 132}}, {{382, 135}, {382, 110}}}, true},
    {5, 0, {344, 56}, {}, false},
    {6, 0, {341, 158}, {}, false},
};

constexpr int kBoxWidth = 80;
constexpr int kThickness = 5;

u16 White() { return WPixel(255, 255, 255); }
u16 Grey() { return WPixel(128, 128, 128); }

// A text 30 pixels wide in the 80 pixel box starts 25 pixels in; one wider than the box gets a
// negative offset and overhangs both sides.
void DrawCentred(ICanvas* canvas, ITTFont* font, int boxX, int y, const std::string& text, u16 colour) {
  const int width = font->GetTextWidth(text.c_str(), int(text.size()));
  canvas->DrawText(font, boxX + (kBoxWidth - width) / 2, y, text.c_str(), int(text.size()), colour, 0, nullptr);
}

void DrawSegment(ICanvas* canvas, int ox, int oy, const SSegment& s) {
  DrawThickLine(canvas, ox + s.from.x, oy + s.from.y, ox + s.to.x, oy + s.to.y, WPixel(255, 0, 0), kThickness);
}

}  // namespace

void DrawThickLine(ICanvas* canvas, int x1, int y1, int x2, int y2, u16 colour, int width) {
  if (!canvas || width < 1 || width > 255) return;
  canvas->DrawLine(x1, y1, x2, y2, colour, 0, 256);
  // The copies shift across the longer extent: a mostly horizontal line moves in y, any other in
  // x. Width 5 runs k through 1 and 2, five lines in all.
  const bool alongX = abs(x2 - x1) > abs(y2 - y1);
  for (int k = 1; k <= width / 2; ++k)
    for (int d : {k, -k}) {
      if (alongX) canvas->DrawLine(x1, y1 + d, x2, y2 + d, colour, 0, 256);
      else canvas->DrawLine(x1 + d, y1, x2 + d, y2, colour, 0, 256);
    }
}

// A text without a blank comes back whole; one starting with a blank comes back empty, which
// DrawMatch treats as no side to draw.
std::string FirstWord(const char* field, size_t size) {
  std::string text = FieldText(field, size);
  const size_t blank = text.find(' ');
  if (blank != std::string::npos) text.resize(blank);
  return text;
}

// Frees what Show loaded; a picture that was never loaded is still null and is skipped.
CCSWarFightScheduleWnd::~CCSWarFightScheduleWnd() {
  for (IBitmap*& picture : m_pPictures) {
    if (picture) CImageLoader::GetInstance()->FreeImage(picture);
    picture = nullptr;
  }
}

int CCSWarFightScheduleWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  XWindow* hidden[3] = {Require<XWindow>(CHILD_HIDDEN1), Require<XWindow>(CHILD_HIDDEN2),
                        Require<XWindow>(CHILD_HIDDEN3)};
  auto* close = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  for (XWindow* w : hidden) w->SetVisible(FALSE);
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  if (!m_font.Get()) return 0;
  Show();
  return 1;
}

// Returns 0 for a refused kind or data block and 1 otherwise, also for events it does not handle.
int CCSWarFightScheduleWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_CSWAR_KIND) {
    if (p1 != 1 && p1 != 2) return 0;
    m_nKind = p1;
    Show();
    return 1;
  }
  if (eventId == WE_CSWAR_DATA) {
    const int size = p1;
    // Accepts one to eight whole records of 64 bytes: 320 bytes are 5 records, while 100 or 576
    // are refused. The casts to int keep the tests signed, so a negative size fails the first of
    // them.
    if ((m_nKind != 1 && m_nKind != 2) || !p2 || size < int(sizeof(SCSWarMatch)) ||
        size > kMaxMatches * int(sizeof(SCSWarMatch)) || size % int(sizeof(SCSWarMatch)) != 0)
      return 0;
    const auto* records = reinterpret_cast<const SCSWarMatch*>(intptr_t(p2));
    // The records are copied and replace the kind's earlier ones, so the sender's buffer is needed
    // only during this call.
    m_records[m_nKind].assign(records, records + size / int(sizeof(SCSWarMatch)));
    m_lastData = GetTickCount();
    InvalidRect(nullptr);
    return 1;
  }
  return 1;
}

void CCSWarFightScheduleWnd::Show() {
  // Held data counts as recent for five minutes. Unsigned subtraction stays right when the tick
  // counter wraps: 0x100 minus 0xFFFFFF00 is 512 ms.
  const bool fresh = m_nKind >= 1 && m_nKind <= 2 && !m_records[m_nKind].empty() &&
                     GetTickCount() - m_lastData <= kFreshMs;
  if (!fresh && ScriptCaller())
    CallServerScript(StrFormatCut(127, "BKW_CrossWarV4_ScrollCFun?2=9&3=%d", m_nKind).c_str());
  // A picture that failed to load stays null and is tried again at the next Show.
  for (int i = 0; i < PIC_COUNT; ++i)
    if (!m_pPictures[i]) m_pPictures[i] = CImageLoader::GetInstance()->LoadImageA(kPictureNames[i]);
  SetVisible(TRUE);
}

// seen++ is reached only when the stage matches, so other stages do not count. With stages 4, 3, 3
// in received order, slot 2 (stage 3, n 1) gets the third record. The pointer holds until the
// kind's records are next replaced.
const SCSWarMatch* CCSWarFightScheduleWnd::SlotRecord(int slot) const {
  if (m_nKind < 1 || m_nKind > 2) return nullptr;
  int seen = 0;
  for (const SCSWarMatch& m : m_records[m_nKind])
    if (m.stage == kSlots[slot].stage && seen++ == kSlots[slot].n) return &m;
  return nullptr;
}

// Draws the date plate and the date on a box; the y of the next line.
int CCSWarFightScheduleWnd::DrawDate(ICanvas* canvas, const SCSWarMatch& m, int boxX, int boxY, int y) {
  ITTFont* font = m_font.Get();
  // Without a date the text still moves down 11 pixels and no plate is drawn.
  if (m.date <= 0) return y + 7 + 4;
  canvas->DrawBitmap(boxX + 1, boxY + 1, m_pPictures[PIC_TIME], nullptr, 0, 256);
  // 1105 gives month 11 and day 5; higher digits are dropped by the % 100.
  DrawCentred(canvas, font, boxX, y, StrFormat("%d月%d日", (m.date / 100) % 100, m.date % 100), White());
  return y + font->GetHeight() + 4;
}

void CCSWarFightScheduleWnd::DrawMatch(ICanvas* canvas, int ox, int oy, int slotA) {
  const SCSWarMatch* m = SlotRecord(slotA);
  if (!m) return;
  ITTFont* font = m_font.Get();
  const SSlot& a = kSlots[slotA];
  const SSlot& b = kSlots[slotA + 1];
  const int ax = ox + a.box.x, ay = oy + a.box.y, bx = ox + b.box.x, by = oy + b.box.y;
  // The winner's picture goes down before the date plate and the names, which are drawn over it.
  if (m->winner == 1) canvas->DrawBitmap(ax, ay, m_pPictures[PIC_WINNER2], nullptr, 0, 256);
  if (m->winner == 2) canvas->DrawBitmap(bx, by, m_pPictures[PIC_WINNER2], nullptr, 0, 256);
  const int lineA = DrawDate(canvas, *m, ax, ay, ay + 4), lineB = DrawDate(canvas, *m, bx, by, by + 4);
  struct {
    const char* name;
    const char* line;
    int x, y, side;
  } sides[2] = {{m->firstName, m->firstLine, ax, lineA, 1}, {m->secondName, m->secondLine, bx, lineB, 2}};
  for (const auto& s : sides) {
    const std::string name = FirstWord(s.name, sizeof m->firstName);
    if (name.empty()) continue;
    // While there is no winner both sides are grey.
    const u16 colour = m->winner == s.side ? White() : Grey();
    DrawCentred(canvas, font, s.x, s.y, name, colour);
    DrawCentred(canvas, font, s.x, s.y + font->GetHeight() + 4, FirstWord(s.line, sizeof m->firstLine), colour);
  }
  DrawSegment(canvas, ox, oy, a.segments[0]);
  DrawSegment(canvas, ox, oy, b.segments[0]);
  // Both boxes have their riser by now; only the winner's bar and stub follow, so the red path
  // leads on from the winning side.
  const SSlot* won = m->winner == 1 ? &a : m->winner == 2 ? &b : nullptr;
  if (won) {
    DrawSegment(canvas, ox, oy, won->segments[1]);
    DrawSegment(canvas, ox, oy, won->segments[2]);
  }
}

// Shows the winner alone; until there is one the box holds at most the date.
void CCSWarFightScheduleWnd::DrawTopSlot(ICanvas* canvas, int ox, int oy, int slot) {
  const SCSWarMatch* m = SlotRecord(slot);
  if (!m) return;
  ITTFont* font = m_font.Get();
  const int x = ox + kSlots[slot].box.x, y = oy + kSlots[slot].box.y;
  const bool won = m->winner == 1 || m->winner == 2;
  if (won) canvas->DrawBitmap(x, y, m_pPictures[slot == 15 ? PIC_WINNER2 : PIC_CHAMPION], nullptr, 0, 256);
  int line = DrawDate(canvas, *m, x, y, y + 4);
  if (!won) return;
  const bool first = m->winner == 1;
  DrawCentred(canvas, font, x, line, FirstWord(first ? m->firstName : m->secondName, sizeof m->firstName), White());
  DrawCentred(canvas, font, x, line + font->GetHeight() + 4,
              FirstWord(first ? m->firstLine : m->secondLine, sizeof m->firstLine), White());
}

void CCSWarFightScheduleWnd::OnDraw(ICanvas* canvas, const RECT* update) {
  CEventGeneralWnd::OnDraw(canvas, update);
  // Only the four pictures used for drawing are required, and the drawing methods rely on this
  // check for them and for the font.
  if (!canvas || m_nKind < 1 || m_nKind > 2 || m_records[m_nKind].empty() || !m_font.Get() ||
      !m_pPictures[PIC_FINAL] || !m_pPictures[PIC_WINNER2] || !m_pPictures[PIC_CHAMPION] || !m_pPictures[PIC_TIME])
    return;
  RECT r;
  GetWindowRect(&r);
  const int ox = r.left + 12, oy = r.top + 40;
  canvas->DrawBitmap(ox, oy, m_pPictures[PIC_FINAL], nullptr, 0, 256);
  for (int slot = 0; slot < 14; slot += 2) DrawMatch(canvas, ox, oy, slot);
  DrawTopSlot(canvas, ox, oy, 14);
  DrawTopSlot(canvas, ox, oy, 15);
}
