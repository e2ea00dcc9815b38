/*
 * Turns a page of genius skills into cell entries, draws them, handles presses on them and builds
 * their tooltip text. FillSkills sets the entries that drawing, presses and tooltips index, so it
 * has to run before them. Levels are read through the virtual GetSkillLevel, so an override
 * changes the drawn levels and the genius requirement checks together. LayoutCells works apart
 * from the entries: it takes positions from the layout file and the skill count from the skill
 * table.
 */
#include "controls/GeniusViewBoxMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ResTableLoader.h"
#include "core/SkillDescLines.h"
#include "core/Utility.h"

namespace {

constexpr char kRed[] = "[:255,000,000,c]";
constexpr char kGreen[] = "[:000,248,000,c]";
constexpr char kYellow[] = "[:252,248,144,c]";
constexpr int kAttrProfession = 6;
constexpr int kEventSetSkill = 1;  // window 242: p1 the skill id
constexpr int kCheckMessageSize = 512;

// By 2 x profession - 2 for form 1, 2 x profession - 1 for form 2.
constexpr const char* kFormNames[10] = {"蓄势", "磐石", "独行", "群攻", "治疗", "幻化", "召唤", "诅咒", "猎杀", "天羽"};

ISkillData* Skills() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }
ISkillTable* Table() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }
int Profession() { return GameData() ? GameData()->GetAttr(kAttrProfession) : 0; }

// Only an active flag of 1 makes a skill active; a skill without a record is not held back.
bool IsPassive(int skillId) {
  ISkill* skill = Table() ? Table()->GetSkill(skillId) : nullptr;
  const SkillRecord* record = skill ? skill->GetRecord() : nullptr;
  return record && record->active != 1;
}

const char* FormName(int form) {
  int profession = Profession();
  if (profession < 1 || profession > 5 || (form != 1 && form != 2)) return "";
  // Forms count from 1 here, while GetFormPage counts them from 0. Profession 3 with form 2 gives
  // index 5.
  return kFormNames[2 * profession - 3 + form];
}

}  // namespace

int CGeniusViewBoxMgr::GetFormPage(int form) {
  int profession = Profession();
  if (profession < 1 || profession > 5 || form < 0 || form > 1) return 1;
  // Profession 3 gives page 5 for form 0 and page 6 for form 1, so the five professions cover
  // pages 1 to 10.
  return 2 * profession - 1 + form;
}

int CGeniusViewBoxMgr::FillSkills(ISkillTable* table, int page) {
  // The old entries go before the checks, so a failed fill leaves an empty page rather than the
  // previous one.
  m_entries.clear();
  if (!table || page < 1 || page > kPageCount) return 0;
  int count = 0;
  const int* ids = table->GetGeniusSkills(page, &count);
  if (!ids) return 0;
  for (int i = 0; i < count; ++i) m_entries.push_back({0, ids[i]});
  return 1;
}

int CGeniusViewBoxMgr::GetSkillLevel(int skillId) {
  ISkillData* skills = Skills();
  // Only the low 16 bits of the extra level count. Without skill data a skill reads as level 0,
  // the same as unlearned.
  return skills ? AddClamped(skills->GetSkillV2Level(skillId), skills->GetSkillV2ExtraLevel(skillId) & 0xFFFF) : 0;
}

IViewBoxItem* CGeniusViewBoxMgr::GetCellItem(int index) {
  if (!IsShownCell(index)) return nullptr;
  const SSkillEntry& e = m_entries[size_t(index)];
  if (IsPassive(e.skillId)) return nullptr;
  // The one m_ref is refilled for each request, so a caller must finish with the returned item
  // before asking for another cell.
  m_ref.Set(GetSkillUseType(e.skillId), e.second, this, -1);
  return &m_ref;
}

void CGeniusViewBoxMgr::RefreshCells(int index) { DrawCells(index, true); }

void CGeniusViewBoxMgr::DrawCells(int index, bool withLevels) {
  // Every cell is cleared even when a single index is asked for, so only that cell is drawn
  // afterwards. An index of -1 draws them all.
  for (CViewBoxButtonBase* cell : m_cells) cell->ShowItem(nullptr);
  int first = index == -1 ? 0 : index;
  int end = index == -1 ? GetCellCount() : std::min(index + 1, GetCellCount());
  if (!GameData() || !Skills()) return;
  for (int i = std::max(first, 0); i < end; ++i) {
    int skillId = m_entries[size_t(i)].skillId;
    CViewBoxButtonBase* cell = GetCell(i);
    if (!cell) continue;
    // Level 0 sets no count text, and neither does a draw without levels.
    if (int level = withLevels ? GetSkillLevel(skillId) : 0) cell->SetCountText(StrFormat("%d", level).c_str());
    cell->SetAllBitmaps(GetSkillIcon(skillId, 0));
    cell->SetDarkMask(CheckSkillState(skillId) ? 0 : 1);
  }
}

int CGeniusViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  if (index < 0 || index >= int(m_entries.size())) return 0;
  // A right press offers the skill even when it is passive; the passive check in OnLeftPress stops
  // only the left button.
  if (button == MOUSE_RIGHT) {
    OnSkillRightClick(m_entries[size_t(index)].skillId);
    return 0;
  }
  return OnLeftPress(button, keys, x, y, index);
}

int CGeniusViewBoxMgr::OnLeftPress(u32 button, u32 keys, int x, int y, int index) {
  if (index < 0 || index >= int(m_entries.size())) return 0;
  if (button == MOUSE_LEFT && IsPassive(m_entries[size_t(index)].skillId)) return 0;
  // Calls CViewBoxMgr directly, passing over any handling of the press in CSKillViewBoxMgr.
  return CViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

void CGeniusViewBoxMgr::StartListenSkillUpgrade(IActionListener* listener) {
  m_upgrades.Start(listener, "CGeniusViewBoxMgr::StartListenSkillUpgrade");
}

// The listener argument plays no part: there is one registration, and it ends whoever asks.
void CGeniusViewBoxMgr::StopListenSkillUpgrade(IActionListener*) { m_upgrades.Stop(); }

namespace {

// The page object of the layout file: its first object's child page - 1.
class CGeniusLayout final : public CResTableLoader {
 public:
  CGeniusLayout(CGeniusViewBoxMgr& mgr, int page, const RECT& rect) : m_mgr(mgr), m_page(page), m_rect(rect) {}
  const char* GetFileName() override { return CGeniusViewBoxMgr::kLayoutFile; }
  int Parse(IResObject* root) override {
    IResObject* top = root->GetSubObj(0);
    // Pages count from 1 in the skill table, but the layout's children count from 0.
    IResObject* page = top ? top->GetSubObj(m_page - 1) : nullptr;
    if (!page) return 0;
    int skills = 0;
    if (ISkillTable* table = Table()) table->GetGeniusSkills(m_page, &skills);
    // Walks the layout's places, not the cells. With 12 places and 9 skills, cells 0 to 8 are
    // moved and cells 9 to 11 hidden; without a skill table the count stays 0 and all 12 are
    // hidden.
    for (int i = 0; i < page->GetSubObjCount(); ++i) {
      CViewBoxButtonBase* cell = m_mgr.GetCell(i);
      if (!cell) continue;
      if (i >= skills) {
        cell->SetVisible(FALSE);
        continue;
      }
      // A missing place object leaves the offset at zero, which puts the cell in the rect's top
      // left corner. The size stays the cell's own.
      int32_t pos[2] = {};
      if (IResObject* place = page->GetSubObj(i)) place->GetPropertyIntArray("Pos", pos, 2);
      RECT r{m_rect.left + pos[0], m_rect.top + pos[1], 0, 0};
      r.right = r.left + cell->GetWidth();
      r.bottom = r.top + cell->GetHeight();
      cell->SetWindowPos(r);
    }
    return 1;
  }

 private:
  CGeniusViewBoxMgr& m_mgr;
  int m_page;
  RECT m_rect;
};

}  // namespace

void CGeniusViewBoxMgr::LayoutCells(int form, const RECT& rect) {
  CGeniusLayout layout(*this, GetFormPage(form), rect);
  layout.Load();
}

void CGeniusViewBoxMgr::OnSkillRightClick(int skillId) {
  ISkillData* skills = Skills();
  if (!skills) return;
  if (!skills->CheckSkillV2Item(skillId)) {
    ShowSystemMsgCut(skills->GetCheckMessage(), kCheckMessageSize);
    return;
  }
  IVaskel* manager = Manager();
  if (!manager) return;
  // The window is created before the event so that it can receive the skill id, and shown last,
  // when the skill is already set.
  manager->CreateWnd(WND_LEVEL_ITEM);
  manager->SendEvent(WND_LEVEL_ITEM, kEventSetSkill, skillId, 0);
  manager->ShowWnd(WND_LEVEL_ITEM, SHOW_MODE_SHOW);
}

const char* CGeniusViewBoxMgr::GetCellTipText(int index) {
  m_descText.clear();
  if (!IsShownCell(index) || !Skills()) return m_descText.c_str();
  int skillId = m_entries[size_t(index)].skillId;
  // The current level must come first: its pass clears the text, while the next-level pass appends
  // to it.
  BuildSkillDesc(skillId, false, m_descText);
  BuildSkillDesc(skillId, true, m_descText);
  return m_descText.c_str();
}

// Describes one level per call. The current pass names only the skill requirements that are unmet,
// while the next pass also shows met ones in another colour. A skill or level without a record
// returns before the text is touched, so a level with no successor in the table simply gets no
// next-level part.
void CGeniusViewBoxMgr::BuildSkillDesc(int skillId, bool next, std::string& text) {
  ISkillTable* table = Table();
  const int64_t wide = int64_t(GetSkillLevel(skillId)) + (next ? 1 : 0);
  if (wide > INT_MAX) return;  // no level record lies beyond the top of an int
  const int level = int(wide);
  ISkill* skill = table ? table->GetSkill(skillId) : nullptr;
  const SkillRecord* record = skill ? skill->GetRecord() : nullptr;
  auto* levelRecord = skill ? static_cast<const SkillLevelRecord*>(skill->GetLevelRecord(level)) : nullptr;
  if (!record || !levelRecord) return;
  const char* name = skill->GetName() ? skill->GetName() : "";
  ISkillData* skills = Skills();

  if (next) {
    StrAppendCut(text, kDescLimit, "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]%s %d级\r\n", name, level);
  } else {
    text.clear();
    if (level == 0)
      StrAppendCut(text, kDescLimit, "[:088,208,243,c]%s 未学会 \r\n", name);
    else
      StrAppendCut(text, kDescLimit, "[:088,208,243,c]%s %d级\r\n", name, level);
  }
  if (levelRecord->text[0]) {
    // The record's text may fill its array without a terminator; the extra zero byte ends the
    // copy.
    char own[sizeof levelRecord->text + 1] = {};
    memcpy(own, levelRecord->text, sizeof levelRecord->text);
    StrAppendCut(text, kDescLimit, "\r\n[:255,255,255,c]%s\r\n ", own);
  }
  if (record->form > 0) {
    // The record counts forms from 1 and GetCurrentForm from 0, so form 2 is matched against 1.
    int expected = record->form == 2 ? 1 : 0;
    StrAppendCut(text, kDescLimit, "\r\n%s %s形态下使用", GetCurrentForm() == expected ? kYellow : kRed, FormName(record->form));
  }
  if (next && !IsCampSkillView() && levelRecord->cultivationCost > 0)
    StrAppendCut(text, kDescLimit, "\r\n%s学习该技能需要消耗%d点修验点数",
           GetFreeCultivationLevels() >= levelRecord->cultivationCost ? kYellow : kRed, levelRecord->cultivationCost);
  if (next && IsCampSkillView()) {
    // Next level 4 requires cultivation level 30; from level 11 on the requirement stays at 100.
    int required = std::min((level - 1) * 10, 100);
    StrAppendCut(text, kDescLimit, "\r\n%s需要修验等级达到%d级", GetCultivationLevel() >= required ? kGreen : kRed, required);
  }
  // The counts come from the host's record: no more than the record holds.
  int skillCount = std::clamp(levelRecord->skillCount, 0, int(std::size(levelRecord->skills)));
  for (int i = 0; i < skillCount && skills; ++i) {
    const auto& need = levelRecord->skills[i];
    char needName[200] = {};
    // The key holds the skill id in the low 16 bits and the level above it: skill 5 at level 2 is
    // 0x00020005.
    table->GetSkillName(u32(u16(need.skillId)) | u32(need.level) << 16, needName, int(sizeof needName));
    needName[sizeof needName - 1] = 0;
    int have = skills->GetSkillLevel(u16(need.skillId)) & 0xFFFF;
    // With level 3 needed, level 4 is left out of both passes, level 3 appears in green in the
    // next pass only, and level 2 appears in red in both.
    if (have > need.level) continue;
    if (next)
      StrAppendCut(text, kDescLimit, "\r\n%s您必须学会 %s", have == need.level ? kGreen : kRed, needName);
    else if (have < need.level)
      StrAppendCut(text, kDescLimit, "\r\n%s您必须学会 %s", kRed, needName);
  }
  int geniusCount = std::clamp(levelRecord->geniusCount, 0, int(std::size(levelRecord->genius)));
  for (int i = 0; i < geniusCount; ++i) {
    const auto& need = levelRecord->genius[i];
    ISkill* other = table->GetSkill(need.skillId);
    if (!other || !other->GetRecord()) continue;
    bool met = GetSkillLevel(need.skillId) >= need.level;
    const char* otherName = other->GetName() ? other->GetName() : "";
    // Unlike the ordinary skills above, a genius skill beyond its needed level stays listed in
    // green in the next pass.
    if (next || !met) StrAppendCut(text, kDescLimit, "\r\n%s您必须学会 %s %d级", met ? kGreen : kRed, otherName, need.level);
  }
  if (next && levelRecord->spentGenius > 0) {
    if (!skills) return;
    StrAppendCut(text, kDescLimit, "\r\n%s学习该技能需要在修验技能中投过%d点",
           skills->GetSpentGeniusPoints() >= levelRecord->spentGenius ? kYellow : kRed, levelRecord->spentGenius);
  }
  bool active = record->active == 1;
  StrAppendCut(text, kDescLimit, "\r\n%s %s", kYellow, active ? "主动技能" : "被动技能");
  // Built from the record's cast skill id, not from skillId, together with the level being
  // described.
  u32 key = u32(record->castSkillId) | u32(level) << 16;
  if (!next && active) skilldesc::AppendUseLines(text, kDescLimit, table, key);
  // A false result ends the description here, without the weapon and top-level lines.
  if (!skilldesc::AppendCoolDownLine(text, kDescLimit, table, key, !next && active ? levelRecord : nullptr)) return;
  skilldesc::AppendWeaponLine(text, kDescLimit, record, true);
  if (!next && level == record->topLevel) StrAppendCut(text, kDescLimit, "\r\n%s%s", kYellow, "已达到最高等级");
}
