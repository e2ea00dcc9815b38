/*
 * Fills the advanced-skill cells from a list of skill ids and answers clicks and tooltips for
 * them. BuildCells or SetFirstEntry sets the list, RefreshCells draws it, and the index of a cell
 * is also the index of its entry. An id may belong to an ordinary or an advanced skill, and
 * GetSkillKind decides which path icons, items and tooltips take. Items and tooltip texts live in
 * members that later calls reuse.
 */
#include "skills/advanced/OccUpViewBoxMgr.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"

namespace {

constexpr int kCheckMessageSize = 512;

ISkillData* Skills() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }
ISkillTable* Table() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }

}  // namespace

// The ordinary record is tried first, so an id with both counts as ordinary. On null, kind is not
// written, which is why callers preset it to KIND_NONE.
ISkill* COccUpViewBoxMgr::GetSkillKind(int skillId, int* kind) {
  ISkillTable* table = Table();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  if (!group) return nullptr;
  for (int k : {KIND_SKILL, KIND_ADVANCED})
    if (ISkill* skill = group->GetKindRecord(k)) {
      if (kind) *kind = k;
      return skill;
    }
  return nullptr;
}

// Three trees for each of five professions: profession 3, page 1 gives (3 - 1) * 3 + 1 = 7. Values
// out of range fall back to tree 1.
int COccUpViewBoxMgr::GetTreeIndex(int page) {
  int profession = GameData() ? GameData()->GetAttr(ATTR_OCCUPATION) : 0;
  if (profession < 1 || profession > 5 || page < 0 || page > 2) return 1;
  return (profession - 1) * 3 + page;
}

// The old entries go first, so a failed call leaves an empty list. The table passed in is only
// tested for null; the ids come from the host's own table.
int COccUpViewBoxMgr::BuildCells(ISkillTable* table, int tree) {
  m_entries.clear();
  if (!table || tree < 0 || tree >= kTreeCount) return 0;
  int count = 0;
  ISkillTable* own = Table();
  const int* ids = own ? own->GetSkillV2Tree(tree, &count) : nullptr;
  if (!ids) return 0;
  for (int i = 0; i < count; ++i) m_entries.push_back({0, ids[i]});
  return 1;
}

void COccUpViewBoxMgr::SetFirstEntry(int skillId) {
  if (m_entries.empty())
    m_entries.push_back({0, skillId});
  else
    m_entries[0] = {0, skillId};
}

int COccUpViewBoxMgr::GetCellLevel(int skillId) {
  ISkillData* skills = Skills();
  return skills ? skills->GetSkillV2Level(skillId) + (skills->GetSkillV2ExtraLevel(skillId) & 0xFFFF) : 0;
}

// The result points at the one shared m_ref, so the next call that sets it changes what an earlier
// caller holds. Passive advanced skills give null, as do unknown ids.
IViewBoxItem* COccUpViewBoxMgr::GetCellItem(int index) {
  if (index < 0 || index >= GetCellCount()) return nullptr;
  const SSkillEntry& e = m_entries[size_t(index)];
  int kind = KIND_NONE;
  if (!GetSkillKind(e.skillId, &kind)) return nullptr;
  if (kind == KIND_SKILL) {
    m_ref.Set(e.skillId, e.second, this, -1);
    return &m_ref;
  }
  if (IsPassiveSkill(e.skillId)) return nullptr;
  // An advanced skill is cast as the skill it uses.
  m_ref.Set(GetSkillUseType(e.skillId), e.second, this, -1);
  return &m_ref;
}

void COccUpViewBoxMgr::RefreshCells(int index) {
  for (CViewBoxButtonBase* cell : m_cells) cell->ShowItem(nullptr);
  int count = GetCellCount();
  // -1 covers the whole list; 3 covers entry 3 alone; an index past the end gives an empty range.
  int first = index == -1 ? 0 : index;
  int end = index == -1 ? count : std::min(index + 1, count);
  bool levels = !HasModes() || GetMode() != MODE_BLOODLINE;
  for (int i = std::max(first, 0); i < end; ++i) {
    // The list can be longer than the row of cells, so a cell may be null here and is tested
    // before each use.
    CViewBoxButtonBase* cell = GetCell(i);
    const SSkillEntry& e = m_entries[size_t(i)];
    // An id of -1 marks a gap in the tree: its cell is hidden, not just emptied.
    if (e.skillId == -1) {
      if (cell) cell->SetVisible(FALSE);
      continue;
    }
    int kind = KIND_NONE;
    if (!GetSkillKind(e.skillId, &kind)) continue;
    if (kind == KIND_SKILL) {
      if (cell && levels) {
        ISkillData* skills = Skills();
        if (!skills) return;
        // The sum is read as a signed 16-bit number, so 0xFFFF counts as -1 and gets no level
        // text.
        if (int16_t(skills->GetSkillLevel(u16(e.skillId)) + skills->GetAddedLevel(u16(e.skillId))) > 0)
          cell->SetCountText(StrFormatCut(8, "%d", GetCellLevel(e.skillId)).c_str());
      }
      m_ref.Set(e.skillId, e.second, this, -1);
      if (cell) {
        cell->ShowItem(&m_ref);
        cell->SetDarkMask(HasSkill(u16(e.skillId)) ? 0 : 1);
      }
      continue;
    }
    if (!cell) continue;
    if (levels)
      if (int level = GetCellLevel(e.skillId)) cell->SetCountText(StrFormat("%d", level).c_str());
    cell->SetAllBitmaps(GetPetSkillIcon(e.skillId, 0));
    cell->SetDarkMask(CheckSkillState(e.skillId) ? 0 : 1);
  }
}

int COccUpViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  if (index < 0 || index >= int(m_entries.size())) return 0;
  int skillId = m_entries[size_t(index)].skillId;
  // The right button acts on the skill and never reaches the base class; a left press on a passive
  // skill stops below, before the base class can handle it.
  if (button == MOUSE_RIGHT) {
    OnSkillRightClick(skillId);
    return 0;
  }
  if (button == MOUSE_LEFT && IsPassiveSkill(skillId)) return 0;
  return CViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

void COccUpViewBoxMgr::OpenLearnDialog(int skillId) {
  ISkillData* skills = Skills();
  if (!skills) return;
  // A result of 1 stands for the full level: the player gets a message and no dialog opens.
  if (skills->CheckLearnSkillV2(skillId) == 1) {
    ShowSystemMsg("当前技能已达满级", kCheckMessageSize);
    return;
  }
  OpenSkillDialog(WND_OCCUPATION_LEARN, skillId);
}

void COccUpViewBoxMgr::OpenSkillDialog(int wndId, int skillId) {
  int kind = KIND_NONE;
  GetSkillKind(skillId, &kind);
  IVaskel* manager = Manager();
  if (!manager) return;
  // The order matters: the window must exist to receive the skill, and it has the skill before it
  // is shown. An id of -1 stops after the creation.
  manager->CreateWnd(wndId);
  if (skillId == -1) return;
  manager->SendEvent(wndId, kEventSetSkill, skillId, kind);
  manager->ShowWnd(wndId, SHOW_MODE_SHOW);
}

void COccUpViewBoxMgr::StartListenSkillUpgrade(IActionListener* listener) { m_upgrades.Start(listener, UpgradeTag()); }

// The argument is not looked at: whatever listener was started is stopped.
void COccUpViewBoxMgr::StopListenSkillUpgrade(IActionListener*) { m_upgrades.Stop(); }

// The text is kept in m_descText, so the pointer holds only until the next description is built.
const char* COccUpViewBoxMgr::DescFrom(const std::string& text) {
  m_descText = GbkPrefix(text, kDescSize - 1);
  return m_descText.c_str();
}

// An index outside the list gives an empty string, while a skill without a record gives null;
// callers must be ready for both.
const char* COccUpViewBoxMgr::GetGoodsDesc(int index) {
  m_descText.clear();
  if (index < 0 || index >= GetCellCount()) return m_descText.c_str();
  int skillId = m_entries[size_t(index)].skillId;
  int kind = KIND_NONE;
  if (!GetSkillKind(skillId, &kind)) return nullptr;
  ISkillTable* table = Table();
  if (kind == KIND_SKILL) {
    LogPrintf(HostLogger(), "COccUpViewBoxMgr::GetGoodsDesc v1 1-->%d", skillId);
    if (GameData() && table) {
      if (int goods = table->GetGoodsSkill(skillId); goods > 0) skillId = goods;
      LogPrintf(HostLogger(), "COccUpViewBoxMgr::GetGoodsDesc v1 2-->%d", skillId);
    }
    IViewBoxItem* item = GetCellItem(index);
    ISkillData* skills = Skills();
    if (!item || !table || !skills) return nullptr;
    int v = item->GetParam(0);
    LogPrintf(HostLogger(), "COccUpViewBoxMgr::GetGoodsDesc 3-->%d", v);
    int goods = table->GetGoodsSkill(v);
    int textId = goods > 0 ? goods : v;
    LogPrintf(HostLogger(), "COccUpViewBoxMgr::GetGoodsDesc 4-->%d", textId);
    // Level and text may come from different skills: the level is that of v, the text that of its
    // goods skill when there is one.
    u32 level = u32(skills->GetSkillLevel(u16(v)) + skills->GetAddedLevel(u16(v))) & 0xFFFF;
    char tip[kTipSize] = {};
    table->GetSkillTipText((level << 16) | (u32(textId) & 0xFFFF), tip, int(sizeof tip));
    tip[sizeof tip - 1] = 0;
    return DescFrom(tip);
  }
  LogPrintf(HostLogger(), "COccUpViewBoxMgr::GetGoodsDesc v2 1-->%d", skillId);
  if (GameData() && table) {
    if (int goods = table->GetGoodsSkill(skillId); goods > 0) skillId = goods;
    LogPrintf(HostLogger(), "COccUpViewBoxMgr::GetGoodsDesc v2 2-->%d", skillId);
  }
  std::string text;
  // Part 0 clears the text before it writes, so it has to come before part 1.
  BuildSkillDesc(skillId, 0, text);
  BuildSkillDesc(skillId, 1, text);
  return DescFrom(text);
}

void COccUpViewBoxMgr::BuildSkillDesc(int skillId, int part, std::string& text) {
  AppendSkillDesc(skillId, part, text, false);
}
