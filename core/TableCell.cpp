#include "core/TableCell.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

typedef void (*SlotConverter)(STableSlot* slot);

void IntToDouble(STableSlot* slot) {
  double d = slot->value.i;
  slot->value.d = d;
  slot->tag = TABLE_DOUBLE;
}

// Truncation toward zero; values beyond the int range stop at its ends.
void DoubleToInt(STableSlot* slot) {
  double d = slot->value.d;
  i32 i = std::isnan(d) ? 0 : d >= 2147483647.0 ? INT_MAX : d <= -2147483648.0 ? INT_MIN : i32(d);
  slot->value.i = i;
  slot->tag = TABLE_INT;
}

// As "%d" reads it: blanks skipped, a sign, the leading digits; 0 without a number.
void TextToInt(STableSlot* slot) {
  const char* text = slot->value.s;
  long v = 0;
  if (text) {
    v = strtol(text, nullptr, 10);
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
  }
  slot->value.i = i32(v);
  slot->tag = TABLE_INT;
}

// As "%f" reads it: a single-precision value, then widened.
void TextToDouble(STableSlot* slot) {
  const char* text = slot->value.s;
  float f = text ? strtof(text, nullptr) : 0.0f;
  slot->value.d = f;
  slot->tag = TABLE_DOUBLE;
}

// By source tag and target tag; the missing pairs cannot be converted.
const SlotConverter kConverters[5][5] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr},     {nullptr, nullptr, IntToDouble, nullptr, nullptr},
    {nullptr, DoubleToInt, nullptr, nullptr, nullptr}, {nullptr, TextToInt, TextToDouble, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

CTableCell::CTableCell(ITable* table) : m_inline{}, m_pSlot(&m_inline) {
  m_inline.tag = TABLE_TABLE;
  m_inline.value.t = table;
}

CTableCell::CTableCell(STableSlot* slot) : m_inline{}, m_pSlot(slot ? slot : &m_inline) {}

CTableCell::CTableCell(const CTableCell& other) : m_inline(other.m_inline) {
  // A cell reading its own slot must read the copy's, not the original's.
  m_pSlot = other.m_pSlot == &other.m_inline ? &m_inline : other.m_pSlot;
}

CTableCell& CTableCell::operator=(const CTableCell& other) {
  if (this != &other) {
    m_inline = other.m_inline;
    m_pSlot = other.m_pSlot == &other.m_inline ? &m_inline : other.m_pSlot;
  }
  return *this;
}

CTableCell CTableCell::GetAt(int index) const {
  ITable* table = GetTable();
  if (!table || index < 0 || index >= table->GetCount()) return CTableCell(static_cast<STableSlot*>(nullptr));
  return CTableCell(table->GetSlot(index));
}

int CTableCell::Count() const {
  ITable* table = GetTable();
  return table ? table->GetCount() : 0;
}

int CTableCell::AsInt() {
  if (m_pSlot->tag != TABLE_INT) ConvertTo(TABLE_INT);
  return m_pSlot->tag == TABLE_INT ? m_pSlot->value.i : 0;
}

double CTableCell::AsDouble() {
  if (m_pSlot->tag != TABLE_DOUBLE) ConvertTo(TABLE_DOUBLE);
  return m_pSlot->tag == TABLE_DOUBLE ? m_pSlot->value.d : 0.0;
}

const char* CTableCell::AsString() {
  if (m_pSlot->tag != TABLE_TEXT) ConvertTo(TABLE_TEXT);
  return m_pSlot->tag == TABLE_TEXT && m_pSlot->value.s ? m_pSlot->value.s : "";
}

void CTableCell::ConvertTo(u32 tag) {
  u32 from = m_pSlot->tag;
  if (from == TABLE_NIL || from == tag || from > TABLE_TABLE || tag > TABLE_TABLE) return;
  if (SlotConverter convert = kConverters[from][tag]) convert(m_pSlot);
}
