/*
 * Runs a feast table whose contents come in as events and whose clicks go out as script calls. One
 * class serves both feasts: the SKind given to the constructor supplies the window id, calls, tips
 * and food names. Create builds the layout's children, and its centre dish triggers the making of
 * the other dishes and the plates. Events then fill the slots through SetSlot, set the stomach
 * text or start the digestion bar. The bar is moved by one timer and hidden by a second. A click
 * changes no slot here; it just sends a call.
 */
#include "activities/FeastWnd.h"

#include <cmath>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/LinkTextItem.h"
#include "controls/ProcessBarEx.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"

namespace {

constexpr int kRingRadius = 110;
constexpr int kDishSize = 68;
constexpr size_t kCallLimit = 127;
constexpr size_t kDigestTextLimit = 255;

const char* const kStomachTexts[CFeastWnd::kStomachLevels] = {
    "状态非常好，牙缝儿都没塞满。", "看起来正常，面不改色的使劲吃。", "看起来还能吃不少，实力还没有完全发挥。",
    "看起来已经吃得差不多了。", "看起来不妙，再吃下去恐怕会吐出来。"};

// Does nothing when there is no script caller. The text is cut to kCallLimit by GbkPrefix, so that
// a two-byte character is not split.
void CallScript(const std::string& text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(GbkPrefix(text, kCallLimit).c_str());
}

}  // namespace

// The formats must match the arguments in OnButtonReleased: fetchCall takes two ints, the slot and
// the food, and eatCall takes one, the slot. Both food arrays are indexed by the same food number,
// where 0 is the empty plate.
const CFeastWnd::SKind CFeastWnd::kFeast = {
    WND_FEAST, 0, "VRD_TaoTie_FetchFood?1=%d&2=%d", "VRD_TaoTie_EatFood?1=%d", "VRD_TaoTie_FreshDeskFood",
    "CFeastWnd::__ShowWnd", "CFeastWnd::Timer_Callback1",
    {"空盘子", "鲜香蔬菜重1两", "火烤馒头重2两", "鼎湖上素重2两", "佛手海参重3两", "鸳鸯火锅重3两", "东坡肉重8两",
     "西湖醋鱼重4两", "叫化鸡重7两", "佛跳墙重8两", "瑶池仙酿重0两", "汤圆重2两"},
    {"空盘子", "鲜香蔬菜", "火烤馒头", "鼎湖上素", "佛手海参", "鸳鸯火锅", "东坡肉", "西湖醋鱼", "叫化鸡", "佛跳墙",
     "瑶池仙酿", "汤圆"}};

const CFeastWnd::SKind CFeastWnd::kWeddingFeast = {
    WND_WEDDING_FEAST, 1, "KDN_TaoTie_FetchFood?1=%d&2=%d", "KDN_TaoTie_EatFood?1=%d", "KDN_TaoTie_FreshDeskFood",
    "CWeddingFeastWnd::__ShowWnd", "CWeddingFeastWnd::Timer_Callback1",
    {"空盘子", "鲜香蔬菜重1两", "火烤馒头重2两", "鼎湖上素重2两", "佛手海参重3两", "鸳鸯火锅重3两", "东坡肉重8两",
     "西湖醋鱼重4两", "叫化鸡重7两", "佛跳墙重8两", "女儿红重0两", "老婆饼重2两"},
    {"空盘子", "鲜香蔬菜", "火烤馒头", "鼎湖上素", "佛手海参", "鸳鸯火锅", "东坡肉", "西湖醋鱼", "叫化鸡", "佛跳墙",
     "女儿红", "老婆饼"}};

CFeastWnd::CFeastWnd(const SKind& kind) : m_kind(kind) {}

CFeastWnd::~CFeastWnd() { m_registrations.ReleaseAll(); }

// The desk dishes fill places 0 to 8 of m_buttons and the plates 9 to 12, so plate 2 is at 1 * 9 +
// 2 = 11. An index outside its kind gives null, which SetSlot relies on to drop bad slots from
// events.
CFeastButton* CFeastWnd::Button(int kind, int index) const {
  int limit = kind == CFeastButton::KIND_DESK ? kDeskSlots : kPlates;
  if (index < 0 || index >= limit) return nullptr;
  return m_buttons[size_t(kind * kDeskSlots + index)];
}

// The rectangle is relative to this window; the window's own origin is added before placing the
// button. The sums are made in 64 bits and clamped, so extreme layout values cannot overflow an
// int.
CFeastButton* CFeastWnd::AddButton(int index, int image, int kind, const RECT& r) {
  auto* button = new CFeastButton(this, index, image, kind);
  button->SetParent(this);
  button->SetID(kind == CFeastButton::KIND_DESK ? CHILD_FIRST_DISH + index : CHILD_FIRST_PLATE + index);
  button->SetFont(GetFont());
  AddWindow(button);
  RECT origin;
  GetWindowRect(&origin);
  button->SetWindowPos({ClampToInt(int64_t(origin.left) + r.left), ClampToInt(int64_t(origin.top) + r.top),
                        ClampToInt(int64_t(origin.left) + r.right), ClampToInt(int64_t(origin.top) + r.bottom)});
  m_buttons[size_t(kind * kDeskSlots + index)] = button;
  return button;
}

void CFeastWnd::LayoutTable(int cx, int cy) {
  for (int i = 1; i < kDeskSlots; ++i) {
    // Dish 1 lies to the right of the centre and the rest follow counter-clockwise in steps of 45
    // degrees. With the centre at (200, 200), dish 1 has its top left corner at (276, 166).
    double angle = (i - 1) * 45 * 3.1416 / 180;
    int64_t x = int64_t(cx + kRingRadius * std::cos(angle) - kDishSize / 2);
    // The sine is subtracted because y grows downwards on the screen; dish 3, at 90 degrees, is
    // thus above the centre.
    int64_t y = int64_t(cy - kRingRadius * std::sin(angle) - kDishSize / 2);
    AddButton(i, 1, CFeastButton::KIND_DESK,
              {ClampToInt(x), ClampToInt(y), ClampToInt(x + kDishSize), ClampToInt(y + kDishSize)});
  }
  for (int i = 0; i < kPlates; ++i) {
    // Plates are 84 apart and 68 wide, which leaves 16 between them. With cx at 200 they start at
    // 40, 124, 208 and 292.
    int64_t x = int64_t(cx) - 160 + 84 * i, y = int64_t(cy) + 210;
    AddButton(i, 1, CFeastButton::KIND_PLATE,
              {ClampToInt(x), ClampToInt(y), ClampToInt(x + kDishSize), ClampToInt(y + kDishSize)});
  }
}

// Makes the two child types this window handles itself and returns null for any other type. A
// failed link is still returned, with ok set to false.
XWindow* CFeastWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok) {
  if (IsLayoutType(res, "CFeastButton")) {
    // The layout's rect is left, top, width and height, not two corners. Without it the centre
    // dish gets no size, and the ring is still laid out around its corner.
    int32_t rect[4] = {};
    if (res->GetPropertyBinary("rect", rect, sizeof rect) <= 0) {
      LogPrintf(HostLogger(), "COrlithHelper::CreateXWindow() object('%s') not find 'rect' property!",
                res->GetName() ? res->GetName() : "");
      OutputDebugStringA("not find 'rect' property!\r\n");
      rect[2] = rect[3] = 0;
    }
    int64_t right = int64_t(rect[0]) + rect[2], bottom = int64_t(rect[1]) + rect[3];
    CFeastButton* centre = AddButton(0, 0, CFeastButton::KIND_DESK,
                                     {rect[0], rect[1], ClampToInt(right), ClampToInt(bottom)});
    // The centre dish takes its layout index as its id, replacing the one AddButton gave it.
    centre->SetID(index);
    m_buttons[0] = centre;
    LayoutTable(ClampToInt(rect[0] + int64_t(rect[2]) / 2), ClampToInt(rect[1] + int64_t(rect[3]) / 2));
    *ok = true;
    return centre;
  }
  if (IsLayoutType(res, "LinkTextItem")) {
    auto* link = new CLinkTextItem();
    *ok = link->Create(helper, this, res, index) != 0;
    return link;
  }
  return nullptr;
}

int CFeastWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId,
                          [&](IResObject* sub, int i, bool* ok) { return MakeOwnChild(helper, sub, i, ok); }))
    return 0;
  m_pFreshDesk = Require<CLinkTextItem>(CHILD_FRESH_DESK);
  m_pStomach = Require<XWindow>(CHILD_STOMACH);
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pBar = Require<CProcessBarEx>(CHILD_BAR);
  m_pBarFrame = Require<XWindow>(CHILD_BAR_FRAME);
  m_pDigestText = Require<XWindow>(CHILD_DIGEST_TEXT);
  // The pointers are used unchecked from here on and in the events, so a missing child must end
  // Create.
  if (!RequiredFound()) return 0;
  m_pFreshDesk->SetLinkColor(WPixel(255, 255, 0));
  m_pFreshDesk->m_sigLink.connect(this, [this](const char*) { CallScript(m_kind.freshCall); });
  close->m_sigClick.connect(this, [this] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(m_kind.wndId, SHOW_MODE_HIDE);
  });
  SetStomach(0);
  HideDigest();
  EnableShowEvents();
  return 1;
}

void CFeastWnd::SetSlot(int kind, int index, int food, int count) {
  if (CFeastButton* button = Button(kind, index)) button->SetFood(food, count);
}

// p1 is the size in bytes of the pairs at p2, each a food and a count of 8 bytes together. 20
// bytes give two pairs, and pairs beyond the table's slots are ignored. Slots without a pair keep
// what they hold.
void CFeastWnd::SetPairs(int kind, int p1, int p2) {
  const auto* pairs = reinterpret_cast<const int32_t*>(intptr_t(p2));
  if (!pairs || p1 <= 0) return;
  int limit = kind == CFeastButton::KIND_DESK ? kDeskSlots : kPlates;
  int count = std::min(p1 / int(2 * sizeof(int32_t)), limit);
  for (int i = 0; i < count; ++i) {
    int32_t pair[2];
    memcpy(pair, pairs + 2 * i, sizeof pair);
    SetSlot(kind, i, pair[0], pair[1]);
  }
}

int CFeastWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_DESK:
      SetPairs(CFeastButton::KIND_DESK, p1, p2);
      break;
    case EVENT_DESK_SLOT:
      // The high half of p1 is the slot counted from 1, the low half the food: 0x00030005 puts
      // food 5 in slot 2. Slot 0 becomes -1 and is refused by Button.
      SetSlot(CFeastButton::KIND_DESK, (p1 >> 16) - 1, p1 & 0xFFFF, p2);
      break;
    case EVENT_PLATES:
      SetPairs(CFeastButton::KIND_PLATE, p1, p2);
      break;
    case EVENT_PLATE_SLOT:
      SetSlot(CFeastButton::KIND_PLATE, (p1 >> 16) - 1, p1 & 0xFFFF, p2);
      break;
    case EVENT_STOMACH:
      // The level comes counted from 1, so 1 gives text 0 and 5 gives text 4. The unsigned
      // remainder keeps other values in range: 6 gives 0 again.
      SetStomach(int((u32(p1) - 1) % kStomachLevels));
      break;
    case EVENT_DIGEST:
      // Set before StartDigest, since each step reads it as an index into foodNames; the remainder
      // keeps it below 12.
      m_nDigestFood = int(u32(p2) % CFeastButton::kFoodCount);
      StartDigest(p1);
      break;
    default:
      break;
  }
  return 1;
}

void CFeastWnd::OnButtonReleased(const CFeastButton* button) {
  if (button->GetKind() == CFeastButton::KIND_DESK)
    CallScript(StrFormat(m_kind.fetchCall, button->GetIndex() + 1, button->GetFood()));
  else
    CallScript(StrFormat(m_kind.eatCall, button->GetIndex() + 1));
}

void CFeastWnd::SetStomach(int level) {
  if (level < 0 || level >= kStomachLevels) return;
  m_pStomach->SetWindowTextA(kStomachTexts[level]);
  m_pStomach->SetForeColor(level <= 2 ? WPixel(255, 255, 240) : WPixel(255, 0, 0));
}

// Both timers are stopped first, so a new digestion replaces one in progress or one waiting to be
// hidden.
void CFeastWnd::StartDigest(int durationMs) {
  m_registrations.KillTimer(this, TIMER_DIGEST);
  m_registrations.KillTimer(this, TIMER_DIGEST_END);
  if (durationMs < kShortestDigestMs) {
    m_pBar->SetVisible(FALSE);
    m_pBarFrame->SetVisible(FALSE);
    m_pDigestText->SetVisible(FALSE);
    return;
  }
  m_pDigestText->SetWindowTextA("");
  m_pDigestText->SetVisible(TRUE);
  m_pBar->SetPos(0);
  m_pBar->SetVisible(TRUE);
  m_pBarFrame->SetVisible(TRUE);
  // One step for each percent: 5000 ms give a step every 50 ms. The lower limit of 101 ms keeps
  // the interval at 1 or more.
  m_registrations.SetTimer(this, TIMER_DIGEST, durationMs / 100, m_kind.digestTimer);
}

void CFeastWnd::DigestStep() {
  int p = m_pBar->GetPos();
  // At 100 the step timer gives way to the end timer, which leaves the full bar in view for
  // kDigestEndMs. The text shows the position before the step, so this last step is the one that
  // writes 100%.
  if (p > 99) {
    m_registrations.KillTimer(this, TIMER_DIGEST);
    m_registrations.SetTimer(this, TIMER_DIGEST_END, kDigestEndMs, m_kind.endTimer);
  }
  m_pBar->SetPos(p + 1);
  m_pDigestText->SetWindowTextA(
      StrFormatCut(kDigestTextLimit, "%s 消化中 %2d%%", m_kind.foodNames[m_nDigestFood], p).c_str());
}

void CFeastWnd::HideDigest() {
  m_registrations.KillTimer(this, TIMER_DIGEST);
  m_registrations.KillTimer(this, TIMER_DIGEST_END);
  m_pBar->SetVisible(FALSE);
  m_pBarFrame->SetVisible(FALSE);
  m_pDigestText->SetVisible(FALSE);
}

void CFeastWnd::OnTimer(int timerId) {
  if (timerId == TIMER_DIGEST) {
    DigestStep();
  } else if (timerId == TIMER_DIGEST_END) {
    m_registrations.KillTimer(this, TIMER_DIGEST);
    HideDigest();
  }
}
