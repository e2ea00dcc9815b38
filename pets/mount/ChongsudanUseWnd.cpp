/*
 * Lets the player choose skills from two mounts, shown as two rows of five cells. Event 1000
 * stores the two bag positions and the next show notice reads both mounts through them, so the
 * event has to come before the window is shown. A press leads through PressAt to Toggle, which
 * checks the limits before it marks a cell. The marks live in the cells themselves, while m_values
 * holds the skill value of the same index, 0 for an empty cell. Confirming turns the marked
 * positions into digits of one script call.
 */
#include "pets/mount/ChongsudanUseWnd.h"

#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/SysLog.h"
#include "core/Utility.h"
#include "pets/mount/MountRequests.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr char kSourceFile[] = "ChongsudanUseWnd";
constexpr int kRow = 5;

bool IsKeepCell(int i) { return i >= kRow; }

}  // namespace

int CChongsudanUseWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  bool cellsMade = false;
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    for (int i = 0; i < kCells; ++i) {
      auto* cell = new CViewBoxButton();
      if (!cell->Create(helper, this, sub, index)) {
        cell->Release();
        *ok = false;
        return this;  // not null: the failure stands
      }
      // Row and column come from the index: cell 7 lands in column 2 of the second row, at offset
      // 70, 90.
      cell->MoveWindow(i % kRow * 35, i / kRow * 90);
      m_cells[i] = cell;
      m_cellMgr.AddCell(cell);
    }
    cellsMade = true;
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  const int ids[3] = {CHILD_CLOSE, CHILD_CONFIRM, CHILD_CLOSE2};
  const int lines[3] = {60, 61, 62};
  for (int i = 0; i < 3; ++i) {
    m_pButtons[i] = static_cast<XButton*>(FindCheckedChild(ids[i], WNDTYPE_BUTTON, kSourceFile, lines[i]));
    if (!m_pButtons[i]) return 0;
  }
  m_pButtons[0]->m_sigClick.connect(this, [this] { OnCloseClick(); });
  m_pButtons[2]->m_sigClick.connect(this, [this] { OnCloseClick(); });
  m_pButtons[1]->m_sigClick.connect(this, [this] { OnConfirmClick(); });
  IResObject* last = res->GetSubObjCount() > 0 ? res->GetSubObj(res->GetSubObjCount() - 1) : nullptr;
  for (int i = 0; i < kCells && cellsMade; ++i) {
    auto* anim = new WndCAnimateX();
    if (!last || !anim->Create(helper, this, last, wndId)) {
      anim->Release();
      SysLog("ERROR!!! CHK_COND_LOG_RET, %s, at(%s,%d)", "m_LockSkillAnimate[i]->Create(pHelper, this, pSubResObject, nID)",
             kSourceFile, 73);
      return 0;
    }
    m_lockAnimate[i] = anim;
    anim->SetTransparent(TRUE);  // the cell under it takes the mouse
    // Each animation takes its cell's rectangle and is then shifted 15 pixels up and left, so the
    // cells must already be in place.
    RECT r{};
    m_cells[i]->GetWindowRect(&r);
    anim->SetWindowPos(r);
    anim->MoveWindow(-15, -15);
    anim->Open("res\\magic\\664.mfp");
    anim->SetVisible(FALSE);
  }
  if (!cellsMade) return 0;
  m_cellMgr.m_onPress = [this](u32, int x, int y) { PressAt(x, y); };
  m_cellMgr.m_onMove = [this](int x, int y) { ShowTipAt(x, y); };
  // Show notices are enabled last because ClearCells uses every cell and animation without a null
  // check.
  EnableShowEvents();
  return 1;
}

int CChongsudanUseWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_SHOW_NOTICE) {
    // Cells are cleared on hiding too, so no mark or value survives into the next showing.
    ClearCells();
    if (p1 == 1) {
      FillRow(kRow, m_nKeepCell);
      FillRow(0, m_nInheritCell);
    }
    return 1;
  }
  if (eventId == WE_CHONGSUDAN_1000) {
    // The payload must be exactly two 32-bit integers, the keep mount's position first; anything
    // else leaves the stored positions unchanged.
    if (p1 != 8 || !p2) return 0;
    const i32* cells = reinterpret_cast<const i32*>(intptr_t(p2));
    m_nKeepCell = cells[0];
    m_nInheritCell = cells[1];
  }
  return 1;
}

void CChongsudanUseWnd::ClearCells() {
  for (int i = 0; i < kCells; ++i) {
    m_values[i] = 0;
    m_cells[i]->ClearBitmaps();
    m_cells[i]->SetMarked(0);
    m_lockAnimate[i]->Stop();
    m_lockAnimate[i]->SetVisible(FALSE);
  }
}

// Reads the five skill values of the mount at bagCell into the cells from first on. If a lookup on
// the way fails, the row stays as ClearCells left it, empty.
void CChongsudanUseWnd::FillRow(int first, int bagCell) {
  IMountData* mounts = GetMountData();
  IItemContainer* container = mounts ? mounts->GetPackage() : nullptr;
  IViewBoxItem* item = container ? container->GetItem(bagCell) : nullptr;
  const u64 id = item ? item->GetObjectId() : ~u64(0);
  IGameObject* object = item ? FindObject(u32(id), u32(id >> 32)) : nullptr;
  IGameObjectPart* part = object ? object->GetPart(5) : nullptr;
  if (!part) return;
  for (int k = 0; k < kRow; ++k) {
    const int value = part->GetValue(k);
    // An empty slot keeps its place instead of being closed up, since OnConfirmClick reports
    // positions.
    if (!value) continue;
    m_values[first + k] = value;
    SetMountSkillIcon(m_cells[first + k], MountSkillId(value), MountSkillLevel(value));
  }
}

bool CChongsudanUseWnd::IsChosen(int i) const { return m_cells[i] && m_cells[i]->IsMarked(); }

// The choice count takes the marked cells that hold a skill value above 0 only.
bool CChongsudanUseWnd::IsCounted(int i) const { return IsChosen(i) && m_values[i] > 0; }

void CChongsudanUseWnd::Toggle(int i) {
  if (i < 0 || i >= kCells || !m_values[i]) return;
  if (IsChosen(i)) {
    m_cells[i]->SetMarked(0);
    m_lockAnimate[i]->Stop();
    m_lockAnimate[i]->SetVisible(FALSE);
    return;
  }
  const int skill = MountSkillId(m_values[i]);
  int total[2] = {}, passive = 0, active = 0;
  bool sameSkill = false;
  // Both rows are counted together, and two skills are the same if their ids match, whatever their
  // levels.
  for (int j = 0; j < kCells; ++j) {
    if (!IsCounted(j)) continue;
    ++total[IsKeepCell(j) ? 1 : 0];
    ++(IsPassivePetSkill(MountSkillId(m_values[j])) ? passive : active);
    sameSkill = sameSkill || MountSkillId(m_values[j]) == skill;
  }
  const bool isPassive = IsPassivePetSkill(skill) != 0;
  // The first failing rule gives the tip. With four keep cells marked, a fifth is refused although
  // the total is only 4, which leaves room for one skill to inherit.
  if (total[0] + total[1] >= 5) {
    ShowMountTip("保有技能和移植技能加起来最多5个！");
  } else if (sameSkill) {
    ShowMountTip(IsKeepCell(i) ? "该技能已经被选中为继承技能" : "该技能已经被选中为保有技能");
  } else if (isPassive && passive >= 3) {
    ShowMountTip("被动技能的继承和保有数量加起来必须小于等于3");
  } else if (!isPassive && active >= 2) {
    ShowMountTip("主动技能的继承和保有数量加起来必须小于等于2");
  } else if (IsKeepCell(i) && total[1] >= 4) {
    ShowMountTip("最多只能保有4个技能");
  } else {
    m_cells[i]->SetMarked(1);
    m_lockAnimate[i]->PlaySegment(0, 11, WndCAnimateX::MODE_LOOP, 100);
    m_lockAnimate[i]->SetVisible(TRUE);
  }
}

void CChongsudanUseWnd::OnCloseClick() { HideSelf(); }

void CChongsudanUseWnd::OnConfirmClick() {
  int keep = 0, inherit = 0;
  bool anyInherit = false;
  // Each marked cell appends its position in its row, 1 to 5, as a decimal digit: cells 5 and 7
  // give keep = 13, cell 1 gives inherit = 2. Digits start at 1, so 0 means that nothing is marked
  // in that row.
  for (int i = 0; i < kCells; ++i) {
    if (!IsChosen(i)) continue;
    if (IsKeepCell(i)) {
      keep = keep * 10 + (i - 4);
    } else {
      inherit = inherit * 10 + (i + 1);
      anyInherit = anyInherit || IsCounted(i);
    }
  }
  // Keeping nothing is allowed, inheriting nothing is not.
  if (!anyInherit) {
    ShowMountTip("未选中需要继承的技能");
    return;
  }
  CallServerScript(
      StrFormat("BKW_Horse_Fun?1=27&2=%d&3=%d&4=%d&5=%d", keep, inherit, m_nKeepCell, m_nInheritCell).c_str());
  HideSelf();
}

void CChongsudanUseWnd::PressAt(int x, int y) {
  for (int i = 0; i < kCells; ++i)
    if (m_values[i] && m_cells[i]->PtInWindow(x, y)) {
      Toggle(i);
      return;
    }
}

BOOL CChongsudanUseWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  PressAt(x, y);
  return CEventGeneralWnd::OnMouseDown(button, keys, x, y);
}

void CChongsudanUseWnd::ShowTipAt(int x, int y) {
  for (int i = 0; i < kCells; ++i) {
    if (!m_values[i] || !m_cells[i]->PtInWindow(x, y)) continue;
    ShowSideToolTip(this, GetMountSkillTip(MountSkillId(m_values[i]), MountSkillLevel(m_values[i])), x, y);
    return;
  }
}

BOOL CChongsudanUseWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowTipAt(pt.x, pt.y);
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}
