/*
 * Drives a strip of skill cells followed by one last cell that mirrors the current choice.
 * LoadSkills makes one entry for each row of kCells, in the same order, so a cell index serves
 * both the table and m_skills. A click selects the skill, redraws the strip and, if the skill is
 * learned, switches to its craft window. The tips use the same index: a skill cell tells title and
 * progress, the last cell what the next level requires.
 */
#include "skills/workskill/WorkSkillViewBoxMgr.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

// craftWnd is 0 for a skill with no craft window.
struct SCellDef {
  u8 type;
  const char* name;
  int craftWnd;
};

// The order is the order of the cells on screen. The names end in a space because the tip puts the
// title or "(未学会)" straight after them.
const SCellDef kCells[CWorkSkillViewBoxMgr::kSkillCells] = {
    {5, "精炼 ", WND_REFINE},   {7, "合成 ", WND_COMPOSE}, {6, "镶嵌 ", WND_INLAY},
    {3, "炼丹 ", WND_PHARMACY}, {4, "提炼 ", WND_EPURATE}, {1, "采矿 ", 0},
    {2, "采药 ", 0},
};

constexpr size_t kTipLineMax = 59;    // the cell tip's second line: 60 bytes
constexpr size_t kLearnLineMax = 511;  // each line of the learning tip: 512 bytes
constexpr char kTopLevel[] = "已达到最高等级";

bool IsCell(int index) { return index >= 0 && index < CWorkSkillViewBoxMgr::kSkillCells; }

}  // namespace

// An index outside the table gives type 0, an empty name and window 0, so callers need no range
// check of their own.
u8 CWorkSkillViewBoxMgr::CellType(int index) { return IsCell(index) ? kCells[index].type : 0; }
const char* CWorkSkillViewBoxMgr::CellName(int index) { return IsCell(index) ? kCells[index].name : ""; }
int CWorkSkillViewBoxMgr::CellCraftWnd(int index) { return IsCell(index) ? kCells[index].craftWnd : 0; }

bool CWorkSkillViewBoxMgr::LoadSkills() {
  // Points to an image held by one of the entries, so it must be dropped before they are cleared.
  m_pCurrentIcon = nullptr;
  m_skills.clear();
  IClientHelper* helper = ClientHelper();
  if (!helper) return false;
  // Each definition's icon is a resource of the entry's own, made at every load.
  for (const SCellDef& cell : kCells) {
    // The entry is added even if the definition is missing; it then has no icon, but the later
    // cells keep their index.
    SWorkSkillEntry& entry = m_skills.emplace_back();
    entry.type = cell.type;
    if (auto* def = static_cast<const SWorkSkillDef*>(helper->GetWorkSkillDef(cell.type))) entry.icon.Make(def->iconId);
  }
  m_pCurrentIcon = nullptr;
  m_nCurrentType = 0;
  Refresh(-1);
  return true;
}

void CWorkSkillViewBoxMgr::NotifySelected(int type) {
  if (m_pSink) m_pSink->OnWorkSkillSelected(type);
}

void CWorkSkillViewBoxMgr::SelectCell(int index) {
  // The sink is told before m_nCurrentType changes, so a handler that looks at this manager still
  // finds the former choice.
  NotifySelected(CellType(index));
  if (index >= 0 && size_t(index) < m_skills.size()) {
    m_pCurrentIcon = m_skills[size_t(index)].icon.GetImage();
    m_nCurrentType = m_skills[size_t(index)].type;
  }
  Refresh(-1);
}

// The argument is not used; the whole strip is redrawn each time. A cell is darkened when its
// skill is not learned, and the last one also while nothing is selected.
void CWorkSkillViewBoxMgr::Refresh(int) {
  for (CViewBoxButtonBase* cell : m_cells) cell->ShowItem(nullptr);
  // Without this return, size() - 1 would wrap round to a huge index.
  if (m_cells.empty()) return;
  size_t last = m_cells.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    const SWorkSkillEntry* entry = i < m_skills.size() ? &m_skills[i] : nullptr;
    m_cells[i]->SetAllBitmaps(entry ? entry->icon.GetImage() : nullptr);
    m_cells[i]->SetDarkMask(!entry || !GetWorkSkillByType(u8(entry->type)) ? 1 : 0);
  }
  m_cells[last]->SetAllBitmaps(m_pCurrentIcon);
  m_cells[last]->SetDarkMask(!m_nCurrentType || !GetWorkSkillByType(u8(m_nCurrentType)) ? 1 : 0);
}

int CWorkSkillViewBoxMgr::OnCellMouseDown(u32, u32, int, int, int index) {
  if (index < 0 || index + 1 >= int(m_cells.size())) return 1;  // the current cell
  CHostHelper::PlaySound(kClickSound);
  SelectCell(index);
  // A skill not yet learned can be selected, which shows its requirements in the last cell's tip,
  // but the open craft windows stay as they are.
  if (!GetWorkSkillByType(CellType(index))) return 1;
  // Must come before ShowWnd, as the window to be shown is among those hidden. For a learned skill
  // with no craft window this only closes the others.
  HideCraftWindows();
  if (int wnd = CellCraftWnd(index))
    if (IVaskel* manager = Manager()) manager->ShowWnd(wnd, SHOW_MODE_SHOW);
  return 1;
}

void CWorkSkillViewBoxMgr::HideCraftWindows() {
  IVaskel* manager = Manager();
  if (!manager) return;
  for (int id : {WND_REFINE, WND_COMPOSE, WND_INLAY, WND_PHARMACY, WND_EPURATE}) manager->ShowWnd(id, SHOW_MODE_HIDE);
}

// The pointer returned leads into m_tipText and holds only until the next tip is built.
const char* CWorkSkillViewBoxMgr::GetCellTipText(int index) {
  if (index < 0 || index >= int(m_cells.size())) return nullptr;
  if (index + 1 == int(m_cells.size())) {
    SetTipText(BuildLearnTip().c_str());
    return m_tipText.c_str();
  }
  std::string tip = std::string("[gc]") + CellName(index);
  IWorkSkill* skill = GetWorkSkillByType(CellType(index));
  if (!skill) {
    tip += "(未学会)";
  } else {
    const char* title = skill->GetTitle();
    tip += title ? title : "";
    int cap = skill->GetNextProficiency();
    // With a proficiency of 120 and a next step of 300 the line reads 120/300; a step of 0 or less
    // shows the top-level text.
    tip += cap <= 0 ? StrFormatCut(kTipLineMax, "\r\n[gc]%s", kTopLevel)
                    : StrFormatCut(kTipLineMax, "\r\n[gc]%d/%d", skill->GetProficiency() & 0xFFFF, cap);
  }
  SetTipText(tip.c_str());
  return m_tipText.c_str();
}

std::string CWorkSkillViewBoxMgr::BuildLearnTip() const {
  IGameData* data = GameData();
  IClientHelper* helper = ClientHelper();
  if (!m_nCurrentType || !data) return "";
  IWorkSkill* skill = GetWorkSkillByType(u8(m_nCurrentType));
  if (skill && skill->GetNextProficiency() == 0) return kTopLevel;
  // An unlearned skill counts as level 0, so the record fetched below is the one for level 1.
  int level = skill ? skill->GetLevel() & 0xFF : 0;
  auto* found = helper ? static_cast<const SWorkSkillLevelDef*>(helper->GetWorkSkillLevelDef(int(m_nCurrentType), level + 1))
                       : nullptr;
  if (!found) return "";
  const SWorkSkillLevelDef rec = *found;  // the host reuses its record buffer
  std::string name = FieldText(rec.name);
  std::string title = FieldText(rec.title);
  std::string tip;
  const char* met = "[:255,255,200,l]";
  const char* unmet = "[:255,000,000,l]";
  // The limit is the present length plus 511, which gives each line its own allowance however long
  // the tip already is.
  StrAppendCut(tip, tip.size() + kLearnLineMax, "[:255,255,200,l]学习%s%s需要\r\n", title.c_str(), name.c_str());
  StrAppendCut(tip, tip.size() + kLearnLineMax, "%s人物等级: %d级\r\n", data->GetAttr(4) < rec.requiredLevel ? unmet : met,
               rec.requiredLevel);
  u32 cost = rec.money;
  u32 gold = cost / 10000, silver = cost % 10000 / 100, copper = cost % 100;
  // Compared in 64 bits, since the cost is unsigned and the attribute is not.
  std::string money = int64_t(data->GetAttr(1003)) < int64_t(cost) ? unmet : met;
  money += "金钱:";
  if (gold) money += StrFormat(" %u金", gold);
  if (silver) money += StrFormat(" %u银", silver);
  // Parts of 0 are left out: 10203 shows 1金 2银 3铜 and 20000 only 2金. A cost of 0 still shows 0铜,
  // so the line is never blank.
  if (copper || gold + silver == 0) money += StrFormat(" %u铜", copper);
  money += "\r\n";
  tip += GbkPrefix(money, kLearnLineMax);
  int cur = skill ? skill->GetProficiency() & 0xFFFF : 0;
  int cap = skill ? skill->GetNextProficiency() : 0;
  // For an unlearned skill both numbers are 0, so the line has the colour of a met requirement.
  StrAppendCut(tip, tip.size() + kLearnLineMax, "%s技能熟练度: %d", cur < cap ? unmet : met, cap);
  return tip;
}
