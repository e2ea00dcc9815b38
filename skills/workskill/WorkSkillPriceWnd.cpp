/*
 * Gives the two price windows their rows and keeps what the game sends for them. CreateRows must
 * have succeeded before the row methods are used, since they dereference the child pointers
 * unchecked. An offer event fills the seller and the levels, a table event stores the prices and
 * writes them into the edits, and the registered action tells the derived window that rows were
 * offered. Prices travel as one copper amount and are split into, or joined from, three edits.
 */
#include "skills/workskill/WorkSkillPriceWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"

namespace {

constexpr int kKindService = 13;
constexpr size_t kLabelMax = 127;
// Enough for the largest gold part: 4294967295 / 10000 is 429496, six digits.
constexpr size_t kEditMax = 7;

const WPixel& Available() {
  static const WPixel c(255, 255, 0);
  return c;
}
const WPixel& Unavailable() {
  static const WPixel c(192, 192, 192);
  return c;
}

// A null edit and an empty text both read as 0; a minus sign is kept for RowPrice to deal with.
int64_t EditNumber(XEdit* edit) {
  const char* text = edit ? edit->GetText() : "";
  return text && *text ? strtoll(text, nullptr, 10) : 0;
}

}  // namespace

// Taken back whether or not the registry took it.
CWorkSkillPriceWnd::~CWorkSkillPriceWnd() {
  m_registrations.UnregisterActionListener(this, PZUV_C13_2, kKindService, nullptr);
}

bool CWorkSkillPriceWnd::CreateRows(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return false;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  for (int r = 0; r < kRows; ++r) {
    m_pLabels[r] = Require<XButton>(CHILD_LABEL0 + r);
    // Four ids to a row, name first: row 2 has its name at 14 and its gold, silver and copper
    // edits at 15, 16 and 17.
    m_pNames[r] = Require<XWindow>(CHILD_ROW0 + 4 * r);
    for (int k = 0; k < 3; ++k) m_pEdits[r][k] = Require<XEdit>(CHILD_ROW0 + 4 * r + 1 + k);
  }
  if (!RequiredFound()) return false;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  // Done only after all required children were found, so an action cannot reach rows that are
  // missing. The destructor passes the same message id, kind and null.
  m_registrations.AddActionListener(this, PZUV_C13_2, kKindService, nullptr, "CResponseWorkSkill::OnAction");
  EnableShowEvents();
  return true;
}

int CWorkSkillPriceWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_WORKSKILLPRICE_180: {
      // p2 is the address of the byte count, not the count. A null one is taken as 0, which
      // OnOffer ignores.
      const int* count = reinterpret_cast<const int*>(intptr_t(p2));
      OnOffer(reinterpret_cast<const u8*>(intptr_t(p1)), count ? *count : 0);
      break;
    }
    case WE_WORKSKILLPRICE_28:
      StoreTable(p1);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowEvent(p1 == 1);
      break;
    default:
      break;
  }
  return 1;
}

// Layout: the seller's id in 8 bytes, low half first, then pairs of type and level. 14 bytes hold
// 3 pairs, and an odd last byte is dropped. A pair of 5 and 3 sets m_levels[1] to 3; types outside
// 4 to 7 are skipped, and a repeated type keeps its last level. Data under 8 bytes leaves the
// former offer in place.
void CWorkSkillPriceWnd::OnOffer(const u8* data, int count) {
  if (!data || count < 8) return;
  // Cleared first, so a skill the new offer does not name reads as level 0.
  std::fill(std::begin(m_levels), std::end(m_levels), 0);
  u32 low, high;
  memcpy(&low, data, 4);
  memcpy(&high, data + 4, 4);
  m_seller = u64(high) << 32 | low;
  for (int i = 0; i < (count - 8) / 2; ++i) {
    int type = data[8 + 2 * i];
    if (type >= kFirstType && type < kFirstType + kRows) m_levels[type - kFirstType] = data[9 + 2 * i];
  }
}

void CWorkSkillPriceWnd::StoreTable(int p1) {
  if (!p1) return;
  SWorkSkillPriceTable table;
  memcpy(&table, reinterpret_cast<const void*>(intptr_t(p1)), sizeof table);
  StoreWorkSkillPriceTable(table);
  for (int r = 0; r < kRows; ++r) SetRowPrice(r, table.prices[r]);
  // Called last, so an override finds the table stored and the edits already filled.
  OnTable(table);
}

void CWorkSkillPriceWnd::OnAction(IAction* action) {
  if (action && action->GetMsgId() == PZUV_C13_2) OnRowsOffered();
}

void CWorkSkillPriceWnd::ShowRow(int row, BOOL show) {
  m_pLabels[row]->SetVisible(show);
  m_pNames[row]->SetVisible(show);
  for (XEdit* e : m_pEdits[row]) e->SetVisible(show);
  // The extra window is optional and null unless a derived window sets it.
  if (m_pExtra[row]) m_pExtra[row]->SetVisible(show);
}

void CWorkSkillPriceWnd::ShowAllRows(BOOL show) {
  for (int r = 0; r < kRows; ++r) ShowRow(r, show);
}

void CWorkSkillPriceWnd::EnableEdits(BOOL enable) {
  for (int r = 0; r < kRows; ++r)
    for (XEdit* e : m_pEdits[r]) e->SetEnabled(enable);
}

void CWorkSkillPriceWnd::SetRowPrice(int row, u32 price) {
  if (!price) {
    for (XEdit* e : m_pEdits[row]) e->SetWindowTextA("0");
    return;
  }
  // 123456 copper becomes 12 gold, 34 silver and 56 copper. Besides the text, a nonzero price
  // makes the row's edits read-only; the branch for 0 leaves that state as it was.
  const u32 parts[3] = {price / 10000, price % 10000 / 100, price % 100};
  for (int k = 0; k < 3; ++k) {
    m_pEdits[row][k]->SetWindowTextA(StrFormatCut(kEditMax, "%u", parts[k]).c_str());
    m_pEdits[row][k]->SetReadOnly(TRUE);
  }
}

// Computed wide: no typed price overflows or goes below 0 on its way into the record.
u32 CWorkSkillPriceWnd::RowPrice(int row) const {
  int64_t gold = EditNumber(m_pEdits[row][0]), silver = EditNumber(m_pEdits[row][1]),
          copper = EditNumber(m_pEdits[row][2]);
  const int64_t limit = int64_t(1) << 40;  // far beyond the record, small enough to multiply
  gold = std::clamp<int64_t>(gold, -limit, limit);
  silver = std::clamp<int64_t>(silver, -limit, limit);
  copper = std::clamp<int64_t>(copper, -limit, limit);
  // Parts above 99 simply carry over: 1 gold, 250 silver and 5 copper give 35005. A negative part
  // is subtracted, and only the sum is held at 0 or above.
  return u32(std::clamp<int64_t>(gold * 10000 + silver * 100 + copper, 0, UINT32_MAX));
}

void CWorkSkillPriceWnd::SetLabel(int row, const char* name, const char* text, bool available) {
  m_pLabels[row]->SetWindowTextA(StrFormatCut(kLabelMax, "%s %s", name ? name : "", text ? text : "").c_str());
  m_pLabels[row]->SetForeColor(available ? Available() : Unavailable());
}

BOOL CWorkSkillPriceWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XWindow* under = GetChildWindowFromPoint(pt.x, pt.y);
  if (!under || under == this) {
    SetCursor(0);
  } else {
    for (int r = 0; r < kRows; ++r)
      if (under == m_pLabels[r] && m_levels[r] > 0) SetCursor(1);
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

// Leaves *name untouched when it returns false. Row 0 is type 4, row 3 is type 7.
bool CWorkSkillPriceWnd::RowSkillName(int row, std::string* name) {
  IClientHelper* helper = ClientHelper();
  auto* def = helper ? static_cast<const SWorkSkillDef*>(helper->GetWorkSkillDef(kFirstType + row)) : nullptr;
  if (!def) return false;
  name->assign(FieldText(def->name));
  return true;
}
