#include "controls/EquipWndViewBoxMgr.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"

namespace {

constexpr u32 kLinkKeys = 2;
constexpr int kLockOpened = 1, kLockEngaged = 4;
constexpr int kWeaponSubtype = 12, kJewelSubtype = 11;
constexpr int kTrigrams = 8;
constexpr int kSuitRows = 16, kSuitRowSkills = 12;
constexpr int kBlessingName = 11, kBlessingGrade = 9, kBlessingLevel = 10;

const char kLockedRefusal[] =
    "您已经开通装备栏锁定服务，请先解除锁定再进行操作（点击人物属性面板的锁定按钮进行设置）";

const char* SkillText(int skillId) {
  ISkillText* texts = g_pGameHost ? g_pGameHost->GetSkillText() : nullptr;
  const char* text = texts ? texts->GetText(skillId) : nullptr;
  return text ? text : "";
}

// "%s%s+%d" parts of two values, a single space before the second when both are written.
void AppendStatPair(std::string& text, const char* prefix, int v1, const char* l1, int v2, const char* l2) {
  bool wrote = false;
  if (v1 > 0 && l1) {
    text += StrFormatCut(127, "%s%s+%d", prefix, l1, v1);
    wrote = true;
  }
  if (v2 > 0 && l2) {
    text += StrFormatCut(127, "%s%s+%d", wrote ? " " : prefix, l2, v2);
    wrote = true;
  }
  if (wrote) text += "\r\n";
}

void AppendTextPair(std::string& text, const char* prefix, const char* t1, const char* t2) {
  bool wrote = false;
  if (t1) {
    text += StrFormatCut(127, "%s%s", prefix, t1);
    wrote = true;
  }
  if (t2) {
    text += StrFormatCut(127, "%s%s", wrote ? " " : prefix, t2);
    wrote = true;
  }
  if (wrote) text += "\r\n";
}

IGameObject* ObjectOf(IViewBoxItem* item) {
  if (!item) return nullptr;
  const u64 id = item->GetObjectId();
  return FindObject(IdLow(id), IdHigh(id));
}

}  // namespace

// ---- clicks and marks --------------------------------------------------------------------

int CEquipWndViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  IVaskel* vaskel = Manager();
  if (!m_pContainer || !vaskel) return 0;
  const int kind = vaskel->GetCursorKind();
  IViewBoxItem* item = m_pContainer->GetItem(index);
  if (kind == CURSOR_KIND_SOUL_LINK || kind == CURSOR_KIND_EQUIP_CELL || kind == CURSOR_KIND_BAG_CELL) {
    if (button == MOUSE_LEFT)
      if (ICursorOperation* op = vaskel->GetCursorState()) op->OnTargetCell(index, 0);
    return 0;
  }
  if (keys == kLinkKeys) {
    if (item) SendItemLink(item->GetObjectId());
    return 0;
  }
  if (button == MOUSE_LEFT && kind == CURSOR_KIND_BAG_ITEM_ID) {
    if (item)
      if (ICursorOperation* op = vaskel->GetCursorState()) {
        u64 id = item->GetObjectId();
        op->OnTargetItem(reinterpret_cast<intptr_t>(&id), 0);
      }
    return 0;
  }
  if (kind == CURSOR_KIND_NONE || kind == CURSOR_KIND_DRAG) {
    // Bits 0 and 2 only: an expired service (bit 1) does not keep a locked bar open.
    IGameData* data = GameData();
    const int flags = data ? data->GetAttr(ATTR_EQUIP_LOCK) & 0xFF : 0;
    if (item && (flags & kLockOpened) && (flags & kLockEngaged)) {
      ShowSystemMsg(StrFormatCut(255, "%s", kLockedRefusal).c_str(), 256);
      return 0;
    }
  }
  return CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

void CEquipWndViewBoxMgr::MarkSlotsFor(IViewBoxItem* item) {
  IDataCenter* dc = DataCenter();
  if (!item || !dc) return;
  const int type = item->GetTypeId();
  const SItemDef* def = dc->GetItemDef(type);
  auto mark = [this](int cell) {
    if (auto* box = dynamic_cast<CViewBoxButton*>(GetCell(cell))) box->SetMarked(1);
  };
  if (def->mainType != 1) {
    const int sub = def->subType;
    if (sub == kWeaponSubtype)
      for (int c = 0; c <= 7; ++c) mark(c);
    else if (sub == kJewelSubtype)
      for (int c = 8; c <= 11; ++c) mark(c);
    return;
  }
  IGameObject* object = ObjectOf(item);
  if (!object) return;
  const SEquipDef* rec = dc->GetEquipDef(type, object->IsPlainAppearance() ? 0 : object->GetAttr(7));
  for (int cell : {rec->position, rec->otherCells[0], rec->otherCells[1]})
    if (cell != -1 && cell < kCells) mark(cell);
}

void CEquipWndViewBoxMgr::ClearMarks() {
  for (CViewBoxButtonBase* cell : m_cells)
    if (auto* box = dynamic_cast<CViewBoxButton*>(cell)) box->SetMarked(0);
}

int CEquipWndViewBoxMgr::IsMarked(int index) {
  auto* box = dynamic_cast<CViewBoxButton*>(GetCell(index));
  return box ? box->IsMarked() : 0;
}

// ---- tooltips ------------------------------------------------------------------------------

const char* CEquipWndViewBoxMgr::GetCellTipText(int index) {
  m_tipText.clear();
  IViewBoxItem* item = GetCellItem(index);
  if (!item) return m_tipText.c_str();
  std::string text = GetItemTipText(item);
  IGameData* data = GameData();
  AppendSuitText(text, item->GetTypeId(), CountEquippedSetItems(data, GetEquipSetId(item->GetTypeId())));
  AppendChainText(text, index);
  AppendOwnBlessingText(text, item);
  SetTipText(text.c_str());
  return m_tipText.c_str();
}

void CEquipWndViewBoxMgr::AppendSuitText(std::string& text, int itemTypeId, int worn) {
  IDataCenter* dc = DataCenter();
  if (!dc || IsEquipSubtype35To41(itemTypeId)) return;
  const SEquipDef* rec = dc->GetEquipDef(itemTypeId, 0);
  if (rec->id != itemTypeId) return;
  const void* found = dc->GetSuitDef(rec->suitId);
  if (!found) return;
  SSuitDef suit;
  memcpy(&suit, found, sizeof suit);
  if (suit.pieces < 2) return;
  char name[sizeof suit.name + 1] = {};
  memcpy(name, suit.name, sizeof suit.name);
  text += StrFormatCut(254, "\r\n[:035,255,000,c]%s (%d/%d)\r\n", name, worn, suit.pieces);
  if (worn <= 0 || worn >= kSuitRows || !g_pGameHost || !g_pGameHost->GetSkillText()) return;
  for (int k = 0; k < kSuitRowSkills; ++k)
    if (const int skill = suit.skills[worn][k]) {
      text += "套装:";
      text += SkillText(skill);
      text += "\r\n";
    }
}

void CEquipWndViewBoxMgr::AppendChainText(std::string& text, int cell) {
  IGameData* data = GameData();
  auto* equip = static_cast<IEquipData*>(GetDataObject(data, DATA_EQUIPMENT));
  IChainInfo* chain = equip ? equip->GetChainInfo() : nullptr;
  if (!chain || !g_pGameHost->GetSkillText() || !chain->HasChain(cell)) return;
  text += StrFormatCut(254, "\r\n[:125,116,207,c]锁链持久: %d \r\n[:254,069,097,c]灵魂连接属性: %s \r\n",
                       chain->GetDurability(cell), SkillText(chain->GetSoulLinkSkill(cell)));
}

bool CEquipWndViewBoxMgr::AddBlessingValues(int itemTypeId, int grade, int level, int (&sums)[6]) {
  IDataCenter* dc = DataCenter();
  const SEquipDef* rec = dc ? dc->GetEquipDef(itemTypeId, 0) : nullptr;
  if (!rec || rec->id != itemTypeId) return false;
  const u8 cls = u8(rec->blessingClass);
  const void* b = dc->GetBlessingDef(u8(grade), u8(level), cls);
  if (!b) return false;
  i32 values[6];
  memcpy(values, b, sizeof values);
  for (int k = 0; k < 6; ++k) sums[k] += values[k];
  return true;
}

void CEquipWndViewBoxMgr::AppendBlessingText(std::string& text, int grade, const char* name, int count,
                                             const int (&sums)[6]) {
  const char* prefix = "[:000,112,192,c]";
  text += StrFormatCut(127, "\r\n\r\n%s%s祝福灵力(%d/%d)\r\n", prefix, name ? name : "", std::min(count, kBlessingCap),
                       kBlessingCap);
  AppendStatPair(text, prefix, sums[3], "物理攻击", sums[4], "法术攻击");
  AppendStatPair(text, prefix, sums[0], "物理防御", sums[1], "法术防御");
  AppendStatPair(text, prefix, sums[2], "生命上限", sums[5], "伤害吸收");
  IDataCenter* dc = DataCenter();
  const void* skills = dc ? dc->GetBlessingSkillDef(u8(grade), u8(count)) : nullptr;
  if (!skills || !g_pGameHost->GetSkillText()) return;
  i32 ids[2];
  memcpy(ids, skills, sizeof ids);
  // Both texts are read before either is used: the service may reuse one buffer.
  const std::string first = SkillText(ids[0]), second = SkillText(ids[1]);
  AppendTextPair(text, prefix, first.c_str(), second.c_str());
}

void CEquipWndViewBoxMgr::AppendOwnBlessingText(std::string& text, IViewBoxItem* item) {
  if (!item || !m_pContainer || !DataCenter() || IsEquipSubtype35To41(item->GetTypeId())) return;
  const int grade = item->GetParam(kBlessingGrade);
  if (grade < 1 || grade > 3) return;
  int count = 0, sums[6] = {};
  for (int c = 0, n = m_pContainer->GetCellCount(); c < n; ++c) {
    IViewBoxItem* other = m_pContainer->GetItem(c);
    if (other && other->GetParam(kBlessingGrade) == grade &&
        AddBlessingValues(other->GetTypeId(), grade, other->GetParam(kBlessingLevel), sums))
      ++count;
  }
  const std::string name = item->GetParamText(kBlessingName) ? item->GetParamText(kBlessingName) : "";
  AppendBlessingText(text, grade, name.c_str(), count, sums);
}

const char* CEquipWndViewBoxMgr::GetMetasoulTip(int index, int fromWarSoul) {
  const char* soul = CItemViewBoxMgr::GetMetasoulTip(index, fromWarSoul);
  m_soulText = soul ? soul : "";
  IDataCenter* dc = DataCenter();
  if (!m_pContainer || !g_pGameHost || !g_pGameHost->m_pObjects || !dc) return m_soulText.c_str();
  // Index 0 is unused: trigrams are 1..8.
  int sides[2][kTrigrams + 1] = {};
  for (int c = 0, n = m_pContainer->GetCellCount(); c < n; ++c) {
    IGameObject* object = ObjectOf(m_pContainer->GetItem(c));
    IMetasoul* metasoul = object ? object->GetMetasoul() : nullptr;
    if (!metasoul) continue;
    const int level = metasoul->GetProp(8);
    if (level <= 0) continue;
    const int side = ((metasoul->GetProp(1) - 1) % 2 + 2) % 2;
    const int pair = metasoul->GetProp(22);
    for (int t : {pair & 0xFF, (pair >> 8) & 0xFF})
      if (t >= 1 && t <= kTrigrams) sides[side][t] = level;
  }
  for (int t = 1; t <= kTrigrams; ++t) {
    const int level = std::min(sides[0][t], sides[1][t]);
    if (level <= 0) continue;
    const int skill = dc->GetTrigramSkill(level, t);
    if (skill <= 0) continue;
    const char* name = dc->GetTrigramName(t);
    const std::string trigram = name ? name : "";
    m_soulText += StrFormatCut(63, "[:000,102,255,c](%s卦)%s\r\n", trigram.c_str(), SkillText(skill));
  }
  return m_soulText.c_str();
}
