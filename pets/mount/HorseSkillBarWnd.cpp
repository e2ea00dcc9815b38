/*
 * Runs two on-screen bars that share one way of building cells and one cool-down helper. Host
 * events show a bar, fill it and start its sweeps; right clicks and function keys then lead to a
 * use-skill event of the main bar or, for the five item cells, to a script call. Skill values
 * arrive after creation: the mount bar reads them from the ridden mount's object, the quick bar
 * asks the blood-line page at each show notice. A value of zero marks an empty cell, which clicks
 * and keys pass over.
 */
#include "pets/mount/HorseSkillBarWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "pets/mount/MountRequests.h"
#include "platform/win32/Win32.h"

namespace {

constexpr int kFirstFunctionKey = 0x70;  // F1
constexpr int kCtrl = 2;
constexpr int kCoolDownKind = 1;
constexpr int kFieldCoolDown = 6;
constexpr int kMainBar = 90;
constexpr int kEventUseSkill = 1;  // of the main bar
constexpr int kEventQuickSkills = 1003;  // of the blood-line page

ISkillData* Skills() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }
ICoolDown* CoolDowns() { return static_cast<ICoolDown*>(GetDataObject(GameData(), DATA_COOLDOWN)); }

bool Contains(XWindow* w, int x, int y) { return w && w->PtInWindow(x, y); }

void UseSkill(int value) {
  // The main bar is sent the skill id without its level: the value 1234005 goes out as skill 1234.
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(kMainBar, kEventUseSkill, 0, MountSkillId(value));
}

}  // namespace

// ---- both bars ----------------------------------------------------------------------------

bool CMountBarWnd::CreateBar(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                             CViewBoxButtonBase** cells, int count) {
  // Null declines a child of another type. For a cell that cannot be created, ok is false and the
  // result is not null, so the child counts as handled but failed.
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    auto* cell = new CViewBoxButtonBase();
    *ok = cell->Create(helper, this, sub, index) != 0;
    // The failed cell has not joined m_cells yet, so its reference is given up here.
    if (!*ok) {
      cell->Release();
      return this;  // not null: the failure stands
    }
    // Each created cell joins the manager, but only indexes below count are handed back. A layout
    // with fewer children leaves null entries in cells, which is why later code tests a cell
    // before using it.
    m_cells.AddCell(cell);
    if (index < count) cells[index] = cell;
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return false;
  m_cells.RefreshCells(-1);
  m_cells.SetCellCount(10);
  MoveWindow(280, 435);
  EnableShowEvents();
  // The larger layout replaces the position set above: 280, 435 stands in the small layout, 90,
  // 168 otherwise.
  if (!IsSmallLayout()) MoveWindow(90, 168);
  SetVisible(FALSE);
  return true;
}

void CMountBarWnd::ShowCells(BOOL shown) {
  for (int i = 0; i < m_cells.GetCellsAdded(); ++i) m_cells.GetCell(i)->SetVisible(shown);
}

// ---- cool-downs --------------------------------------------------------------------------

void SMountBarSkill::StartCoolDown(bool passiveTest) {
  // A key that is already set means the watch is in place, so a repeated start adds no second one.
  // StopCoolDown has to clear the key before another cool-down can be started.
  if (!value || coolDownKey || !cell) return;
  if (passiveTest && IsPassivePetSkill(MountSkillId(value))) return;
  ICoolDown* coolDowns = CoolDowns();
  ISkillData* skills = Skills();
  if (!coolDowns || !skills) return;
  ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
  const int id = MountSkillId(value), level = MountSkillLevel(value);
  // The table is asked with the level above the id: value 1234005 gives level 5 and id 1234, so 5
  // << 16 | 1234 = 328914. The answer is the key under which the cool-down is kept, not a time.
  int key = table ? table->GetSkillValue(u32(level) << 16 | u16(id), kFieldCoolDown) : 0;
  int found = 0, override = 0;
  skills->GetSkillValueOverride(u16(id), &found, &override);
  // An override from the skill data wins over the table's key, also when there is no table.
  if (found) key = override;
  watch.SetCell(cell);
  watch.Add(kCoolDownKind, key);
  coolDownKey = key;
  // A start tick of -1 means nothing is running, so the watch stays but no mask is drawn.
  const int start = coolDowns->GetStartTick(kCoolDownKind, key);
  if (start != -1) {
    const int duration = coolDowns->GetDuration(kCoolDownKind, key);
    // The mask gets the full and the remaining time: with a duration of 10000 ms begun 4000 ms
    // ago, 6000 ms are left. The unsigned subtraction stays right when the tick count wraps
    // around.
    cell->StartMask(duration, duration - int(GetTickCount() - DWORD(start)));
  }
}

// Undoes StartCoolDown. The watch entry is removed by the key, so the key may be zeroed only
// afterwards.
void SMountBarSkill::StopCoolDown() {
  if (coolDownKey <= 0 || !CoolDowns() || !Skills()) return;
  if (cell) cell->StopMask();
  watch.Remove(kCoolDownKind, coolDownKey);
  coolDownKey = 0;
}

// ---- the mount skill bar -----------------------------------------------------------------

CHorseSkillBarWnd::~CHorseSkillBarWnd() {
  // The watches were given cell pointers, so they are detached here, before the base class
  // destroys m_cells.
  for (SMountBarSkill& skill : m_skills) skill.watch.DetachAll();
}

int CHorseSkillBarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  CViewBoxButtonBase* cells[7] = {};
  if (!CreateBar(helper, parent, res, wndId, cells, 7)) return 0;
  // The layout's child order decides the roles: children 0 and 1 are the skills, 2 to 6 the items.
  // UseCell counts the same way.
  for (int k = 0; k < 2; ++k) m_skills[k].cell = cells[k];
  for (int k = 0; k < 5; ++k) m_items[k].cell = cells[2 + k];
  m_cells.m_onRelease = [this](u32 button, int x, int y) { OnCellRelease(button, x, y); };
  m_cells.m_onMove = [this](int x, int y) { ShowSideToolTip(this, TipAt(x, y), x, y); };
  return 1;
}

int CHorseSkillBarWnd::OnEvent(int eventId, int p1, int p2) {
  const void* data = reinterpret_cast<const void*>(intptr_t(p2));
  switch (eventId) {
    case EVENT_SHOW_NOTICE: {
      const BOOL shown = p1 == 1;
      SetVisible(shown);
      // Ctrl+F1 to Ctrl+F7 belong to the bar only while it is shown; hiding it gives them back.
      for (int i = 0; i < 7; ++i) {
        if (shown)
          RegisterAccelKey(kFirstFunctionKey + i, kCtrl, this);
        else
          UnRegisterAccelKey(kFirstFunctionKey + i, kCtrl);
      }
      if (!shown) {
        // Hiding forgets the mount and its skills, so event 1006 must come again to fill them. The
        // item ids are kept.
        m_mountId = 0;
        for (SMountBarSkill& skill : m_skills) {
          skill.value = 0;
          skill.StopCoolDown();
        }
      }
      ShowCells(shown);
      return 1;
    }
    case WE_HORSEBAR_109:
      return UseCell(p1);
    case WE_HORSEBAR_1003:
      // p1 is a length in bytes, at most 20 for five ids. A shorter list empties the rest: 8 bytes
      // fill two cells and leave three with type 0.
      if (p1 > int(sizeof m_lastIds)) return 0;
      memset(m_lastIds, 0, sizeof m_lastIds);
      if (data && p1 > 0) memcpy(m_lastIds, data, size_t(p1));
      for (int k = 0; k < 5; ++k) {
        m_items[k].type = m_lastIds[k];
        if (!m_items[k].cell) continue;
        m_items[k].cell->ClearBitmaps();
        m_items[k].cell->SetAllBitmaps(GetItemIcon(m_lastIds[k]));
      }
      return 1;
    case WE_HORSEBAR_1004:
      if (p1 != 4 || !data) return 0;
      // The kind stays in force until the next such event and picks the script that UseCell calls.
      memcpy(&m_nScriptKind, data, sizeof m_nScriptKind);
      return 1;
    case WE_HORSEBAR_1005:
      for (SItem& item : m_items)
        if (item.cell) {
          // The old mask is stopped first, so that a repeated event begins the full 180000 ms,
          // three minutes, again.
          item.cell->StopMask();
          item.cell->StartCoolDown(kItemSweepMs);
        }
      return 1;
    case WE_HORSEBAR_1006: {
      if (p1 != 8 || !data) return 0;
      u32 half[2];
      memcpy(half, data, sizeof half);
      // The high half comes first in the data: the halves 1 and 2 make the id 0x100000002. The
      // host calls below take the low half first.
      m_mountId = u64(half[0]) << 32 | half[1];
      if (auto* riding = static_cast<IRidingData*>(GetDataObject(GameData(), DATA_RIDING)))
        riding->SetRidingMount(half[1], half[0]);
      if (ISkillData* skills = Skills()) skills->RefreshSkills();
      IGameObject* object = FindObject(half[1], half[0]);
      if (IGameObjectPart* part = object ? object->GetPart(5) : nullptr)
        for (int k = 0; k < 2; ++k) m_skills[k].value = part->GetValue(k);
      for (SMountBarSkill& skill : m_skills) {
        if (skill.value)
          SetMountSkillIcon(skill.cell, MountSkillId(skill.value), MountSkillLevel(skill.value));
        else if (skill.cell)
          skill.cell->ClearBitmaps();
      }
      // This comes after the values are read, because StartCoolDown derives its key from value and
      // skips a cell whose value is 0.
      for (SMountBarSkill& skill : m_skills) skill.StartCoolDown(true);
      return 1;
    }
    default:
      return 1;
  }
}

// Keys and clicks meet here with one numbering: 0 and 1 are skills, 2 to 6 items, so index 4 uses
// m_items[2]. Other indexes do nothing.
int CHorseSkillBarWnd::UseCell(int index) {
  if (index == 0 || index == 1) {
    if (!m_skills[index].value) return 0;
    UseSkill(m_skills[index].value);
    return 1;
  }
  if (index < 2 || index > 6) return 1;
  const int type = m_items[index - 2].type;
  if (!type) return 1;
  std::string text;
  if (m_nScriptKind == 1)
    text = StrFormat("KDN_Qicheng_UseSkill?1=%d", type);
  else if (m_nScriptKind == 2)
    text = StrFormat("GPK_qicheng_shiyongjineng?1=%d", type);
  CallMountScript(text);
  return 1;
}

int CHorseSkillBarWnd::OnCellRelease(uint32_t button, int x, int y) {
  // -1 means the release was not handled, and OnMouseUp then passes it to the base class. Results
  // of 0 and above end the handling there.
  if (button != MOUSE_RIGHT) return -1;
  for (int k = 0; k < 5; ++k)
    if (m_items[k].type && Contains(m_items[k].cell, x, y)) {
      UseCell(2 + k);
      return 0;
    }
  for (int k = 0; k < 2; ++k)
    if (m_skills[k].value && Contains(m_skills[k].cell, x, y)) {
      UseCell(k);
      return 1;
    }
  return 0;
}

BOOL CHorseSkillBarWnd::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  int r = OnCellRelease(button, x, y);
  return r >= 0 ? r : CEventMainWnd::OnMouseUp(button, keys, x, y);
}

std::string CHorseSkillBarWnd::TipAt(int x, int y) {
  for (const SItem& item : m_items)
    if (item.type && Contains(item.cell, x, y)) {
      const char* text = m_cells.GetTipTextByGuid(item.type, 0);
      return text ? text : "";
    }
  for (const SMountBarSkill& skill : m_skills)
    if (skill.value && Contains(skill.cell, x, y)) {
      // The tip lies in a shared static buffer that the next call overwrites, so it is returned as
      // a copy. Null must become "" because a std::string cannot be built from it.
      const char* text = GetMountSkillTip(MountSkillId(skill.value), MountSkillLevel(skill.value));
      return text ? text : "";
    }
  return "";
}

BOOL CHorseSkillBarWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowSideToolTip(this, TipAt(pt.x, pt.y), pt.x, pt.y);
  return CEventMainWnd::OnMouseMove(flags, keys, pt);
}

BOOL CHorseSkillBarWnd::OnAccelKey(uint32_t key, uint32_t modifier) {
  // GetAsyncKeyState is negative while the key is held down, so Ctrl must still be pressed. The
  // use goes through event 109: Ctrl+F3 is 0x72 - 0x70 = 2, the first item.
  if (key >= 0x70 && key <= 0x76 && modifier == kCtrl && GetAsyncKeyState(VK_CONTROL) < 0)
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_HORSE_SKILLBAR, WE_HORSEBAR_109, int(key) - 0x70, 0);
  return TRUE;
}

// ---- the quick bar -----------------------------------------------------------------------

CQichengV2Wnd::~CQichengV2Wnd() {
  for (SMountBarSkill& skill : m_skills) skill.watch.DetachAll();
}

int CQichengV2Wnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  CViewBoxButtonBase* cells[4] = {};
  if (!CreateBar(helper, parent, res, wndId, cells, 4)) return 0;
  for (int k = 0; k < 4; ++k) m_skills[k].cell = cells[k];
  m_cells.m_onRelease = [this](u32 button, int x, int y) { OnCellRelease(button, x, y); };
  m_cells.m_onMove = [this](int x, int y) {
    ShowSideToolTip(this, HitSkill(x, y) >= 0 ? "wait qichengv2" : nullptr, x, y);
  };
  return 1;
}

int CQichengV2Wnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE) return 1;
  const BOOL shown = p1 == 1;
  SetVisible(shown);
  // These are plain F1 to F4 with no modifier, so they do not collide with the Ctrl keys of the
  // mount bar.
  for (int k = 0; k < 4; ++k) {
    if (shown)
      RegisterAccelKey(kFirstFunctionKey + k, 0, this);
    else
      UnRegisterAccelKey(kFirstFunctionKey + k, 0);
  }
  i32 values[4] = {};
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_BLOODLINE_NORMAL, kEventQuickSkills, int(sizeof values), int(intptr_t(values)));
  for (int k = 0; k < 4; ++k) m_skills[k].value = values[k];
  ShowCells(shown);
  for (SMountBarSkill& skill : m_skills) {
    if (!shown) {
      skill.StopCoolDown();
      continue;
    }
    if (!skill.cell) continue;
    if (skill.value)
      skill.cell->SetAllBitmaps(GetSkillIconByIndex(MountSkillId(skill.value), 0));
    else
      skill.cell->ClearBitmaps();
    // No passive test here: a passive skill is watched and swept too. The value was stored above,
    // as StartCoolDown needs it.
    skill.StartCoolDown(false);
  }
  return 1;
}

// Finds the filled cell under the point, 0 to 3, or -1; empty cells are never hit. Clicks and
// tooltips both rely on it.
int CQichengV2Wnd::HitSkill(int x, int y) const {
  for (int k = 0; k < 4; ++k)
    if (m_skills[k].value && Contains(m_skills[k].cell, x, y)) return k;
  return -1;
}

int CQichengV2Wnd::OnCellRelease(uint32_t button, int x, int y) {
  if (button != MOUSE_RIGHT) return -1;
  const int k = HitSkill(x, y);
  if (k < 0) return 0;
  UseSkill(m_skills[k].value);
  return 1;
}

BOOL CQichengV2Wnd::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  int r = OnCellRelease(button, x, y);
  return r >= 0 ? r : CEventMainWnd::OnMouseUp(button, keys, x, y);
}

BOOL CQichengV2Wnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowSideToolTip(this, HitSkill(pt.x, pt.y) >= 0 ? "wait qichengv2" : nullptr, pt.x, pt.y);
  return CEventMainWnd::OnMouseMove(flags, keys, pt);
}

BOOL CQichengV2Wnd::OnAccelKey(uint32_t key, uint32_t modifier) {
  // The range test comes first because key - 0x70 is then used as an index: F4, 0x73, gives 3, the
  // last cell.
  if (key >= 0x70 && key <= 0x73 && modifier == 0 && m_skills[key - 0x70].value) UseSkill(m_skills[key - 0x70].value);
  return TRUE;
}
