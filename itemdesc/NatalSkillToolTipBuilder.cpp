/*
 * Writes the text of items of sub type 24 and books of sub type 25 as sections 1000 to 1006 and
 * passes other numbers on to the equipment builder. A build copies the equipment record, then the
 * item's natal data, then for a non-book the quality record, and the sections format those copies.
 * Two flags say which natal copies hold for the current item, so a build has to come before the
 * sections. Books carry no quality record; their sections look the book up in the table each time.
 * One entry point writes a book's whole text without an object.
 */
#include "itemdesc/NatalSkillToolTipBuilder.h"

#include <cstring>

#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

// Sits just above the three level bits in the same flags field: flags 13 mean level 5 (13 & 7)
// with this bit set (13 & 8).
constexpr u16 kSilverFlag = 8;

const char* const kQualityColours[] = {"", "[:000,255,000,c]", "[:010,101,251,c]",
                                       "[:255,192,000,c]", "[:255,000,000,c]", "[:156,065,225,c]"};
// Indexed by the grade worked out in AddAttrLines, not by quality: 1 to 5 for the band a value
// falls in, 0 for a value exactly at the top bound.
const char* const kGradeColours[] = {"[:156,065,225,c]", "[:255,248,144,c]", "[:000,255,000,c]",
                                     "[:000,255,000,c]", "[:010,101,251,c]", "[:156,065,225,c]"};
const char* const kQualityNames[] = {"", "绿色", "蓝色", "橙色", "大红", "紫色"};

// A quality outside 0 to 5 gives an empty string instead of a read past the table; the parameter
// type admits only tables of six entries.
const char* ByQuality(const char* const (&table)[6], int quality) {
  return quality >= 0 && quality <= 5 ? table[quality] : "";
}

ISkillQualityTable* QualityTable() {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetSkillQualityTable() : nullptr;
}

const SSkillBookDef* SkillBookDef(ISkillQualityTable* table, int id) {
  return static_cast<const SSkillBookDef*>(table->GetSkillBookDef(id));
}

}  // namespace

// The base build goes first because it finds the object that TakeNatalRecord reads. The equipment
// record is then copied afresh at level 0.
int CNatalSkillToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  if (!CEquipToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh)) return 0;
  Clear();
  CopyEquipDef(itemTypeId, 0);
  return TakeNatalRecord();
}

// The flags drop before the null test, so a refused build cannot leave the previous item's natal
// data in use.
int CNatalSkillToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  Clear();
  m_pItem = item;
  m_hasNatal = m_hasRecord = false;
  if (!item) return 0;
  CopyEquipDef(itemTypeId, 0);
  return TakeNatalRecord();
}

// A skill item with natal data needs its record; a book or an item without data does not.
int CNatalSkillToolTipBuilder::TakeNatalRecord() {
  // Cleared first so that each early return leaves it false; m_record keeps its old bytes and may
  // be read only while the flag is true.
  m_hasRecord = false;
  const void* natal = m_pItem->GetNatalData();
  m_hasNatal = natal != nullptr;
  // No size comes with the block, so it must hold at least a whole SNatalData.
  if (natal) memcpy(&m_natal, natal, sizeof m_natal);
  if (!natal || IsBook()) return 1;
  ISkillQualityTable* table = QualityTable();
  if (!table) return 0;
  const void* record = table->GetNatalDef(m_natal.key);
  if (!record) return 0;
  memcpy(&m_record, record, sizeof m_record);
  m_hasRecord = true;
  return 1;
}

void CNatalSkillToolTipBuilder::AddSection(int sectionId) {
  // Without an object even the equipment sections stay silent, which is why DescribeSkillBook
  // calls the writers directly.
  if (!m_pItem) return;
  switch (sectionId) {
    case 1000:
      AddName();
      break;
    case 1001:
      AddLevelLine();
      break;
    case 1002:
      AddAttrLines();
      break;
    case 1003:
      AddPrice();
      break;
    case 1004:
      AddDescription();
      break;
    case 1005:
      AddBookText();
      break;
    case 1006:
      AddBookAttrs();
      break;
    default:
      CEquipToolTipBuilder::AddSection(sectionId);
  }
}

void CNatalSkillToolTipBuilder::AddNameWithQuality(int quality) {
  m_title += std::string(ByQuality(kQualityColours, quality)) + FormatLine(128, "%s", FieldText(m_def.name).c_str()) +
             "\r\n";
}

void CNatalSkillToolTipBuilder::AddName() {
  if (!m_hasNatal) return;
  int quality = 0;
  // A book's quality comes from the book table by item id, another item's from its copied record.
  // With neither record the quality stays 0 and the name appears without a colour tag.
  if (IsBook()) {
    ISkillQualityTable* table = QualityTable();
    if (!table) return;
    const SSkillBookDef* book = SkillBookDef(table, m_def.id);
    quality = book ? book->quality : 0;
  } else if (m_hasRecord) {
    quality = m_record.quality;
  }
  AddNameWithQuality(quality);
}

// Levels 1 to 5 show the experience against the level's need; level 6 the level alone.
void CNatalSkillToolTipBuilder::AddLevelLine() {
  if (!IsItem() || !m_hasNatal) return;
  int level = Level();
  m_title += "[wc]" + FormatLine(32, "%d级 ", level);
  // The level has been written by now; without a record, or at level 0 or 7, nothing follows it,
  // not even the line ends.
  if (!m_hasRecord || level < 1 || level > 6) return;
  if (level <= 5)
    m_title += FormatLine(64, "%u/%u", unsigned(m_natal.exp), m_record.expNeeded[level]);
  m_title += "\r\n\r\n";
}

void CNatalSkillToolTipBuilder::AddAttrLines() {
  ISkillQualityTable* table = QualityTable();
  int level = Level();
  if (!IsItem() || !m_hasNatal || !m_hasRecord || level < 1 || !table) return;
  for (size_t k = 0; k < 5; ++k) {
    // The definition is used up within this pass, before the next lookup can reuse the table's
    // storage.
    const auto* attr = static_cast<const SNatalAttrDef*>(table->GetAttrDef(m_record.attrIds[k]));
    if (!attr) continue;
    int v = m_natal.values[k];
    if (v <= 0) continue;
    i32 b[6];
    for (size_t j = 0; j < 6; ++j) b[j] = attr->bounds[j];
    // Band j runs from above b[j-1] up to and including b[j]. With bounds 100, 200, 300, 400, 500,
    // 600, a value of 300 gets grade 2 and 301 grade 3, while 100 or 700 matches no band and keeps
    // grade 1.
    int grade = 1;
    for (int j = 1; j <= 5; ++j) {
      if (b[j - 1] < v && v <= b[j]) {
        grade = j;
        break;
      }
    }
    // Has to follow the loop, which puts the top value in band 5: 600 in the example above ends as
    // grade 0.
    if (v == b[5]) grade = 0;
    int inc = attr->increase[level];
    std::string name = FieldText(attr->name, sizeof attr->name);
    std::string line;
    // Kind 0 holds hundredths of a percent, so 1250 reads 12.5%; other kinds are whole numbers.
    // The part after the arrow is the increase for the current level and appears only when
    // positive.
    if (attr->kind == 0) {
      line = inc > 0 ? FormatLine(128, "%s%.1f%%(%.1f%%-%.1f%%) ↑%.1f%%", name.c_str(), v / 100.0, b[0] / 100.0,
                                  b[5] / 100.0, inc / 100.0)
                     : FormatLine(128, "%s%.1f%%(%.1f%%-%.1f%%)", name.c_str(), v / 100.0, b[0] / 100.0, b[5] / 100.0);
    } else {
      line = inc > 0 ? FormatLine(128, "%s%u(%u-%u) ↑%u", name.c_str(), unsigned(v), unsigned(b[0]), unsigned(b[5]),
                                  unsigned(inc))
                     : FormatLine(128, "%s%u(%u-%u)", name.c_str(), unsigned(v), unsigned(b[0]), unsigned(b[5]));
    }
    m_title += std::string(kGradeColours[grade]) + line + "\r\n";
  }
}

void CNatalSkillToolTipBuilder::AddPrice() {
  if (!IsItem() || !m_hasNatal || !m_hasRecord) return;
  // One bit picks both the amount and the currency name, so the two cannot disagree.
  bool silver = (m_natal.flags & kSilverFlag) != 0;
  u32 price = silver ? m_record.silverPrice : m_record.goldPrice;
  m_title += "\r\n[:227,227,010,c]" + FormatLine(128, "出售价格：%u%s", price, silver ? "官银" : "金币") + "\r\n";
}

void CNatalSkillToolTipBuilder::AddDescription() {
  m_title += "\r\n[:255,255,255,c]" + FieldText(m_def.desc) + "\r\n";
}

// The skill the book teaches and the quality it can reach; false when something it needs is missing.
bool CNatalSkillToolTipBuilder::AddBookText() {
  ISkillQualityTable* table = QualityTable();
  ISkillText* texts = g_pGameHost ? g_pGameHost->GetSkillText() : nullptr;
  if (!IsBook() || !table || !texts) return false;
  const SSkillBookDef* found = SkillBookDef(table, m_def.id);
  if (!found) return false;
  SSkillBookDef book;
  // Works on a copy because the table reuses the storage behind its records.
  memcpy(&book, found, sizeof book);
  const char* skill = texts->GetText(book.skillId);
  std::string name = FieldText(book.name, sizeof book.name);
  std::string text = FieldText(book.text, sizeof book.text);
  m_title += std::string("[:255,255,100,c]") + (skill ? skill : "") + "\r\n";
  m_title += "\r\n\r\n";
  m_title += "[:255,255,255,c]本命技能\r\n";
  m_title += "[:000,255,000,c]" + FormatLine(256, "%s：%s", name.c_str(), text.c_str()) + "\r\n";
  m_title += "[:000,255,000,c]" +
             FormatLine(128, "该技能最高可以提升到%s品质", ByQuality(kQualityNames, book.quality)) +
             "\r\n";
  return true;
}

void CNatalSkillToolTipBuilder::AddBookAttrs() {
  // Only these four ids, both ends included, get the equipment builder's section 14.
  if (m_def.id < 10204 || m_def.id > 10207) return;
  m_title += "\r\n";
  CEquipToolTipBuilder::AddSection(14);
}

// Works from the type id alone, so the object and both natal flags are reset first. A type that is
// not a book returns the text as cleared.
const char* CNatalSkillToolTipBuilder::DescribeSkillBook(int itemTypeId) {
  Clear();
  m_pItem = nullptr;
  m_hasNatal = m_hasRecord = false;
  CopyEquipDef(itemTypeId, 0);
  ISkillQualityTable* table = QualityTable();
  if (!IsBook() || !table) return GetTitle();
  const SSkillBookDef* book = SkillBookDef(table, m_def.id);
  // An unknown book still gets its name, uncoloured, and its description; AddBookText then writes
  // nothing.
  AddNameWithQuality(book ? book->quality : 0);
  AddBookText();
  AddDescription();  // an empty line, then the description
  return GetTitle();
}
