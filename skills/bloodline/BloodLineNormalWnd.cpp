/*
 * Keeps one server record, m_data, and turns it into the page's texts, pictures, tooltips and
 * answers to other windows. Event 1001 only stores the record; drawing is a separate step, done by
 * Refresh, which combines it with player attributes read anew. Changes run the other way: a right
 * click on a part, or events 1010 and 1011, open a confirmation, and a server script is called
 * only when the answer is 1. The state and skill buttons act without asking. Each kind of
 * confirmation has its own pending flag, cleared by its answer or by the player's own birth
 * message. Create must succeed before anything draws, because Refresh and the tooltips use the
 * child pointers it collects.
 */
#include "skills/bloodline/BloodLineNormalWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/ForwardingViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kTypeText = 9;
constexpr int kKindStateList = 11;
constexpr int kKindPlayer = 3;
constexpr int kValueAwakeState = 2;  // IGameObject::SetPlayerValue
constexpr int kValueBloodLine = 1;   // IGameData::SetPlayerValue
constexpr int kAnimDelay = 100;
constexpr int kMsgBoxSize = 1024;
constexpr char kTipHead[] = "[:000,255,000,l]";
constexpr char kLineRed[] = "\r\n[:255,000,000,l]";
constexpr char kLineGreen[] = "\r\n[:000,255,000,l]";

// Gives an empty string when there is no data center, no definition, or a definition whose id is
// 0, so callers can format the result without checking.
std::string ItemName(int itemTypeId) {
  const SItemDef* def = DataCenter() ? DataCenter()->GetItemDef(itemTypeId) : nullptr;
  return def && def->id != 0 ? FieldText(def->name, sizeof def->name) : std::string();
}

bool Counts(const SBloodLineCostItem& item) { return item.itemId != 0 && item.count != 0; }

// The bag must not be null; callers test Bag() first. An id of 0 means that the slot is unused and
// is not looked up.
int BagCount(IBagData* bag, const SBloodLineCostItem& item) {
  int have = 0;
  if (item.itemId) have += bag->GetItemCount(item.itemId);
  if (item.altItemId) have += bag->GetItemCount(item.altItemId);
  return have;
}

IBagData* Bag() { return static_cast<IBagData*>(GetDataObject(GameData(), DATA_BAGS)); }

// The two money attributes are added with a clamp, so two large balances cannot wrap to a negative
// sum and make a cost look unaffordable. Without game data the player has 0.
int Money() { return GameData() ? AddClamped(GameData()->GetAttr(ATTR_WENQIAN), GameData()->GetAttr(ATTR_GUANYIN)) : 0; }

// Right and bottom edges are outside: a box from 35 to 71 takes x 35 to 70. A missing or hidden
// window is never hit.
bool Inside(XWindow* w, POINT pt) {
  if (!w || !w->IsVisible()) return false;
  RECT r;
  w->GetWindowRect(&r);
  return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

void ShowTip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

// A part box lets the pointer through: the page takes its presses and moves.
class CPartBox final : public CViewBoxButtonBase {
 public:
  // Because the box reports itself transparent, the right click reaches the page's OnMouseDown and
  // the hover its OnMouseMove, where the box is found again by its rectangle.
  BOOL IsTransparent(POINT) override { return TRUE; }
};

// Answers to questions look the page up by id at the time they arrive instead of holding a
// pointer, so an answer that comes after the page is gone finds null and does nothing.
CBloodLineNormalWnd* FindPage() { return dynamic_cast<CBloodLineNormalWnd*>(FindExistingWnd(WND_BLOODLINE_NORMAL)); }

}  // namespace

// Undoes what the end of Create sets up; the message ids and kinds must stay matched with the
// calls there. It also runs for a page whose Create returned 0 early.
CBloodLineNormalWnd::~CBloodLineNormalWnd() {
  DisableShowEvents();
  m_registrations.UnregisterUpdateListener(this, PZUV_STATE0, kKindStateList, nullptr);
  m_registrations.UnregisterUpdateListener(this, PZUV_STATE1, kKindStateList, nullptr);
  m_registrations.UnregisterActionListener(this, PZUV_ACTORBORN, kKindPlayer, nullptr);
}

int CBloodLineNormalWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Child 21 is a skill cell whatever type the layout gives it.
  auto own = [this, helper](IResObject* sub, int id, bool* ok) -> XWindow* {
    // Children 4 to 19 form four groups of four, and the first of each group is the box. Id 12
    // gives (12 - 4) % 4 = 0, the box of part 2; id 15 gives 3, that part's animation.
    bool partBox = id >= CHILD_PART_BOX && id < CHILD_NAME && (id - CHILD_PART_BOX) % 4 == 0;
    if (partBox && !IsLayoutType(sub, "ItemViewBox")) return nullptr;
    if (!partBox && (id != CHILD_SKILL || IsLayoutType(sub, "ItemViewBox"))) return nullptr;
    CViewBoxButtonBase* cell = partBox ? static_cast<CViewBoxButtonBase*>(new CPartBox()) : new CViewBoxButton();
    *ok = cell->Create(helper, this, sub, id) != 0;
    return cell;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // The position in the layout is used as the child id here, so the layout must list its children
  // in id order without gaps.
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* sub = res->GetSubObj(i);
    int32_t value = 0;
    if (i == CHILD_VIAL) {
      ReadLayoutInt(sub, "src0", &value);
      m_nVialBase = value;
    }
    if (i >= CHILD_PART_BOX && i < CHILD_NAME) {
      SPart& part = m_parts[(i - CHILD_PART_BOX) / 4];
      if ((i - CHILD_PART_BOX) % 4 == 0) {
        // Cleared before each key so that a key the layout lacks cannot take over the value read
        // before it. An image left at 0 makes Refresh keep the box's present bitmap.
        value = 0;
        ReadLayoutInt(sub, "src_hight", &value);
        part.brightImage = value;
        value = 0;
        ReadLayoutInt(sub, "src_gray", &value);
        part.greyImage = value;
      } else if ((i - CHILD_PART_BOX) % 4 == 3) {
        ReadLayoutInt(sub, "src0", &value);
        part.animId = value;
      }
    }
  }
  // From here on the code uses m_children and m_parts without null checks on the boxes and labels,
  // so a layout lacking one of them must stop Create now.
  if (!FindChildren()) return 0;
  // A button of another class simply gets no click handler; Create still succeeds.
  if (auto* state = dynamic_cast<XButton*>(m_children[CHILD_STATE_UPGRADE]))
    state->m_sigClick.connect(this, [] { ReqUpgradeLev(UPGRADE_STATE); });
  if (auto* skills = dynamic_cast<XButton*>(m_children[CHILD_OPEN_SKILLS]))
    skills->m_sigClick.connect(this, [] {
      if (IVaskel* manager = Manager()) manager->ShowWnd(WND_BLOODLINE_SKILL, SHOW_MODE_SHOW);
    });
  if (auto* refill = dynamic_cast<XButton*>(m_children[CHILD_REFILL]))
    refill->m_sigClick.connect(this, [] { ReqBloodLineQuery(3, 0); });
  // The buttons take the mouse themselves: their tooltips come from the page.
  for (int id : {CHILD_STATE_UPGRADE, CHILD_OPEN_SKILLS, CHILD_REFILL})
    if (auto* button = dynamic_cast<CButtonEx*>(m_children[id]))
      button->m_pMouseMove = MakeHandler([this](XWindow*, u32, u32, void* pt) { ShowTipAt(*static_cast<POINT*>(pt)); });
  // The parts are placed from the page's rectangle as it is before the move on the next line, so
  // the order of these two calls matters.
  PlaceParts();
  MoveWindow(0, 48);
  // Events and listeners come last: every failing return above leaves none of them registered, and
  // no message can reach a page with missing children.
  EnableShowEvents();
  m_registrations.AddUpdateListener(this, PZUV_STATE0, kKindStateList, nullptr, "CBloodLineNormalWnd::Create");
  m_registrations.AddUpdateListener(this, PZUV_STATE1, kKindStateList, nullptr, "CBloodLineNormalWnd::Create");
  m_registrations.AddActionListener(this, PZUV_ACTORBORN, kKindPlayer, nullptr, "CBloodLineNormalWnd::OnAction1");
  return 1;
}

// Fills m_children, m_parts, the vial and the skill cell, and stops at the first child that is
// missing or of the wrong type. After false the arrays may be partly filled and the page must not
// be used.
bool CBloodLineNormalWnd::FindChildren() {
  struct SCheck {
    int index;
    int type;  // -1: any
  };
  // The index is both the child id and the slot in m_children. The vial is not listed, so
  // m_children[CHILD_VIAL] stays null and m_pVial is used instead.
  static const SCheck kChecks[] = {
      {CHILD_POWER, kTypeText},
      {4, -1},  {5, kTypeText},  {6, kTypeText},  {7, -1},
      {8, -1},  {9, kTypeText},  {10, kTypeText}, {11, -1},
      {12, -1}, {13, kTypeText}, {14, kTypeText}, {15, -1},
      {16, -1}, {17, kTypeText}, {18, kTypeText}, {19, -1},
      {CHILD_NAME, kTypeText},
      {CHILD_SKILL, WNDTYPE_BUTTON},
      {CHILD_STATE, kTypeText},
      {CHILD_STATE_UPGRADE, WNDTYPE_BUTTON},
      {CHILD_HP, kTypeText},
      {CHILD_ATTACK1, kTypeText},
      {CHILD_ATTACK2, kTypeText},
      {CHILD_PHYS_DEFENCE, kTypeText},
      {CHILD_MAGIC_DEFENCE, kTypeText},
      {CHILD_AWAKE_TIME, kTypeText},
      {CHILD_OPEN_SKILLS, WNDTYPE_BUTTON},
      {CHILD_REFILL, WNDTYPE_BUTTON},
  };
  for (const SCheck& c : kChecks) {
    m_children[c.index] = FindCheckedChild(c.index, c.type, kSourceFile, __LINE__);
    if (!m_children[c.index]) return false;
  }
  m_pVial = dynamic_cast<WndCAnimateX*>(FindWindowByID(CHILD_VIAL));
  for (int k = 0; k < kPartCount; ++k) {
    SPart& part = m_parts[k];
    // For part 2 this is 4 + 8 = 12: box 12, label 13, level 14, animation 15.
    int first = CHILD_PART_BOX + 4 * k;
    part.box = dynamic_cast<CViewBoxButtonBase*>(m_children[first]);
    part.label = m_children[first + 1];
    part.level = m_children[first + 2];
    part.anim = dynamic_cast<WndCAnimateX*>(m_children[first + 3]);
    if (!part.box || !part.anim) return false;
    // An upgrade animation hides itself when it stops; PlayUpgrade makes it visible again for the
    // next run.
    part.anim->m_pStopCallback = MakeHandler([](XWindow* sender, u32, u32, void*) { sender->SetVisible(FALSE); });
  }
  auto* cell = dynamic_cast<CViewBoxButtonBase*>(m_children[CHILD_SKILL]);
  if (!m_pVial || !cell) return false;
  m_skills.Init();
  // The manager has this one cell, which is why TipAt asks for the tip of cell 0.
  m_skills.AddCell(cell);
  return true;
}

// Lays the parts out column by column: k / 2 is the column and k % 2 the row. Part 3 lands at 35 +
// 195 = 230 across and 15 + 185 = 200 down from the page's corner.
void CBloodLineNormalWnd::PlaceParts() {
  RECT page;
  GetWindowRect(&page);
  for (int k = 0; k < kPartCount; ++k) {
    int x = page.left + 35 + (k / 2) * 195, y = page.top + 15 + (k % 2) * 185;
    m_parts[k].box->SetWindowPos(RECT{x, y, x + 36, y + 36});
    // The label starts 2 below the 36-high box and ends at y + 54, exactly where the level text
    // begins.
    m_parts[k].label->SetWindowPos(RECT{x + 3, y + 38, x + 3 + 30, y + 38 + 16});
    m_parts[k].level->SetWindowPos(RECT{x - 16, y + 54, x - 16 + 70, y + 54 + 14});
  }
}

// Takes a target, not a part number: 1 is the state and part k is k + 2. It sends without asking;
// the question for a part is put by AskPartUpgrade.
void CBloodLineNormalWnd::ReqUpgradeLev(int target) {
  CallServerScript(StrFormat("NQP_BloodLine_ReqUpgradeLev?1=%d", target).c_str());
}

void CBloodLineNormalWnd::OnTabShow() {
  // Goes through the manager back to this window's own OnEvent, which asks the server and redraws
  // only when the value sent is 1, that is, when the page is visible.
  if (IVaskel* manager = Manager()) manager->SendEvent(GetID(), EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0);
}

int CBloodLineNormalWnd::OnEvent(int eventId, int p1, int p2) {
  // The address travels in an int, so this relies on pointers that fit in one. It may be read only
  // after the case below has checked p1, the byte size, and that it is not null.
  const i32* value = reinterpret_cast<const i32*>(intptr_t(p2));
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        // The redraw right after the request shows the record already kept. A newer one shows only
        // after event 1001 has stored it and a redraw follows.
        ReqBloodLineQuery(2, 0);
        Refresh();
      }
      return 0;
    case WE_BLOODLINENORMAL_1007:
      if (p1 != 4 || !value) return 0;
      // A target of 4 plays the animation of part 2. Target 1, the state, has no animation and
      // goes straight on to the redraw.
      if (*value >= UPGRADE_PART0 && *value < UPGRADE_PART0 + kPartCount) PlayUpgrade(*value - UPGRADE_PART0);
      [[fallthrough]];
    case WE_BLOODLINENORMAL_1002:
      if (IsVisible()) Refresh();
      // Sent even while this page is hidden, since the skill window may be open on its own and
      // takes its data from here.
      if (IVaskel* manager = Manager()) manager->SendEvent(WND_BLOODLINE_SKILL, WE_BLOODLINESKILL_1001, 0, 0);
      return 0;
    case WE_BLOODLINENORMAL_1008:
      if (p1 != 4 || !value) return 0;
      // Replaces just this one field of the kept record, then takes the same path as a plain
      // redraw.
      m_data.awakeSeconds = *value;
      return OnEvent(WE_BLOODLINENORMAL_1002, 0, 0);
    case WE_BLOODLINENORMAL_1010:
      if (p1 == 4 && value) AskItemUse(*value);
      return 0;
    case WE_BLOODLINENORMAL_1011:
      if (p1 == 8 && value) AskRefill(value[0], value[1]);
      return 0;
    default:
      return OnQueryEvent(eventId, p1, p2);
  }
}

// Answers the data events. The return value does not tell the same thing everywhere: 1005 and 1006
// return 0 even after writing their result, while 1003, 1004, 1009 and 1012 return 1 on success.
int CBloodLineNormalWnd::OnQueryEvent(int eventId, int p1, int p2) {
  IGameData* data = GameData();
  switch (eventId) {
    case WE_BLOODLINENORMAL_1001:
      // The result is not checked because a record shorter than 96 bytes leaves m_data as it was.
      ReadBloodLineData(reinterpret_cast<const void*>(intptr_t(p2)), p1, &m_data);
      return 0;
    case WE_BLOODLINENORMAL_1003: {
      auto* out = reinterpret_cast<i32*>(intptr_t(p2));
      if (p1 != 16 || !out || !data) return 0;
      SBloodLineAttrs attrs = SBloodLineAttrs::Read();
      // Ids come from the server's record and levels from the attributes, matched by position.
      // Skill 12 at level 3 gives 12003.
      for (int i = 0; i < 4; ++i) out[i] = BloodLineSkillKey(m_data.skillIds[i], attrs.skillLevel[i]);
      return 1;
    }
    case WE_BLOODLINENORMAL_1004: {
      auto* in = reinterpret_cast<const i32*>(intptr_t(p2));
      if (p1 != 4 || !in) return 0;
      // Stored before the game data is tested, so event 1005 can return it even when there was no
      // player to pass it on to.
      m_nValue1004 = *in;
      if (!data) return 1;
      if (auto* skills = static_cast<ISkillData*>(GetDataObject(data, DATA_SKILLS))) skills->Op44(m_nValue1004);
      data->SetPlayerValue(kValueBloodLine, m_nValue1004);
      return 1;
    }
    case WE_BLOODLINENORMAL_1005:
    case WE_BLOODLINENORMAL_1006: {
      // Here p1 holds the address and p2 must be 0, the reverse of the events that carry a size in
      // p1.
      auto* out = reinterpret_cast<i32*>(intptr_t(p1));
      if (!out || p2 != 0) return 0;
      *out = eventId == WE_BLOODLINENORMAL_1005
                 ? m_nValue1004
                 : BloodLineVialId(SBloodLineAttrs::Read().power, m_data.current.maxPower, m_nVialBase);
      return 0;
    }
    case WE_BLOODLINENORMAL_1009: {
      auto* query = reinterpret_cast<SBloodLineSkillQuery*>(intptr_t(p1));
      if (!query || p2 != int(sizeof *query) || !data) return 0;
      int cap = BloodLineSkillUnlockLevel(query->skillId, m_data.skillIds);
      // A skill that is not among this blood line's four is looked up among the four that window
      // 1000066 supplies. The array starts at zero, so without an answer a nonzero skill id finds
      // no place and the cap stays 0.
      if (!cap) {
        i32 others[4] = {};
        if (IVaskel* manager = Manager())
          manager->SendEvent(WND_BLOODLINE_OPEN, WE_BLOODLINEOPEN_1004, int(intptr_t(others)), int(sizeof others));
        cap = BloodLineSkillUnlockLevel(query->skillId, others);
      }
      // For the second skill the cap is 21: level 5 needs max(21, 9) = 21, level 15 needs max(21,
      // 29) = 29, and level 30 needs 60 whatever the cap.
      query->result = BloodLineRequiredLevel(cap, query->level);
      return 1;
    }
    case WE_BLOODLINENORMAL_1012: {
      auto* out = reinterpret_cast<char*>(intptr_t(p1));
      if (!out || p2 != kTipSize) return 0;
      CopyGbkCut(out, kTipSize, PartTip(3, SBloodLineAttrs::Read()).c_str());
      return 1;
    }
    default:
      return 0;
  }
}

void CBloodLineNormalWnd::SetText(int child, const std::string& text) {
  if (XWindow* w = m_children[child]) w->SetWindowTextA(text.c_str());
}

// Reads the attributes once, so everything drawn in one pass agrees. It uses m_pVial and the parts
// unchecked and so needs a successful Create.
void CBloodLineNormalWnd::Refresh() {
  if (!GameData()) return;
  SBloodLineAttrs attrs = SBloodLineAttrs::Read();
  const SBloodLineLevelValues& cur = m_data.current;
  // Power 47 of 100 rounds to 5 tenths and gives base + 4; power 4 of 100 rounds to none. A
  // maximum of 0, as before the first record, also gives 0 and hides the vial.
  int vial = BloodLineVialId(attrs.power, cur.maxPower, m_nVialBase);
  if (vial < 1) {
    m_pVial->SetVisible(FALSE);
  } else {
    RECT box;
    // The vial is placed relative to the box of part 0 on every redraw, so it follows the page
    // wherever that has moved.
    m_parts[0].box->GetWindowRect(&box);
    m_pVial->SetWindowPos(RECT{box.left + 41, box.top + 34, box.left + 41 + 160, box.top + 34 + 205});
    m_pVial->SetDrawOffset(1, 1);
    m_pVial->SetVisible(TRUE);
    m_pVial->Open(StrFormat("res\\magic\\%d.mfp", vial).c_str());
    m_pVial->SetDelay(kAnimDelay);
    const SAniSegment segment{0, 5, WndCAnimateX::MODE_LOOP};
    m_pVial->SetSegments(&segment, 1);
    m_pVial->SelectSegment(0);
    m_pVial->Play();
  }
  for (int k = 0; k < kPartCount; ++k) {
    SPart& part = m_parts[k];
    // Each part after the first lights up when the part before it has reached level 2. With levels
    // 2, 1, 0, 0 and an awakened state, parts 0 and 1 are bright and parts 2 and 3 grey.
    bool bright = attrs.state >= 1 && (k == 0 || attrs.partLevel[k - 1] >= 2);
    if (int image = bright ? part.brightImage : part.greyImage) part.box->SetAllBitmaps(LoadIconImage(u32(image)));
    part.level->SetWindowTextA(StrFormat("等级:%d", attrs.partLevel[k]).c_str());
  }
  SetText(CHILD_POWER, StrFormat("%d/%d", attrs.power, cur.maxPower));
  auto* def = DataCenter() ? static_cast<const SAwakeDef*>(DataCenter()->GetAwakeDef(attrs.bloodLineId)) : nullptr;
  // Without a definition the name shown before stays.
  if (def) SetText(CHILD_NAME, FieldText(def->name, sizeof def->name));
  SetText(CHILD_STATE, StrFormat("血脉状态：%s", BloodLineStateName(attrs.state)));
  SetText(CHILD_HP, StrFormat("生命值：%d", cur.hp));
  XWindow* attack1 = m_children[CHILD_ATTACK1];
  XWindow* attack2 = m_children[CHILD_ATTACK2];
  // With just one kind of attack, its text takes the first line and the second is hidden. With
  // both, or with neither, both lines show, so they must be made visible again here.
  if (cur.physAttack == 0 && cur.magicAttack != 0) {
    SetText(CHILD_ATTACK1, StrFormat("%s：%d", "法术攻击", cur.magicAttack));
    attack1->SetVisible(TRUE);
    attack2->SetVisible(FALSE);
  } else if (cur.physAttack != 0 && cur.magicAttack == 0) {
    SetText(CHILD_ATTACK1, StrFormat("%s：%d", "物理攻击", cur.physAttack));
    attack1->SetVisible(TRUE);
    attack2->SetVisible(FALSE);
  } else {
    SetText(CHILD_ATTACK1, StrFormat("%s：%d", "物理攻击", cur.physAttack));
    SetText(CHILD_ATTACK2, StrFormat("%s：%d", "法术攻击", cur.magicAttack));
    attack1->SetVisible(TRUE);
    attack2->SetVisible(TRUE);
  }
  SetText(CHILD_MAGIC_DEFENCE, StrFormat("%s：%d", "法术防御", cur.magicDefence));
  m_children[CHILD_MAGIC_DEFENCE]->SetVisible(TRUE);
  SetText(CHILD_PHYS_DEFENCE, StrFormat("%s：%d", "物理防御", cur.physDefence));
  m_children[CHILD_PHYS_DEFENCE]->SetVisible(TRUE);
  // Leftover seconds are dropped: 7384 seconds show as 2 hours and 3 minutes.
  SetText(CHILD_AWAKE_TIME, StrFormat("剩余觉醒时间：%d小时%d分钟", m_data.awakeSeconds / 3600,
                                      (m_data.awakeSeconds % 3600) / 60));
  m_skills.SetSingleSkill(m_data.skillId);
  m_skills.RefreshCells(-1);
}

// k must be 0 to 3; OnEvent checks the range before calling. The animation runs once and is hidden
// by the stop callback set in FindChildren.
void CBloodLineNormalWnd::PlayUpgrade(int k) {
  SPart& part = m_parts[k];
  part.anim->Open(StrFormat("res\\magic\\%d.mfp", part.animId).c_str());
  part.anim->SetDelay(kAnimDelay);
  const SAniSegment segment{0, 7, WndCAnimateX::MODE_ONCE};
  part.anim->SetSegments(&segment, 1);
  part.anim->SelectSegment(0);
  part.anim->SetVisible(TRUE);
  part.anim->Play();
}

// ---- confirmations ---------------------------------------------------------------------

BOOL CBloodLineNormalWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  if (button == MOUSE_RIGHT)
    for (int k = 0; k < kPartCount; ++k)
      if (Inside(m_parts[k].box, POINT{x, y})) {
        AskPartUpgrade(k);
        return TRUE;
      }
  return CTabPageWnd::OnMouseDown(button, keys, x, y);
}

void CBloodLineNormalWnd::AskPartUpgrade(int k) {
  // Record 0 is the cost of the state, so part k has record k + 1.
  const SBloodLineCost& cost = m_data.cost[k + 1];
  // Also true for the zeroed record held before the server has sent one, so no question is asked
  // about costs that are not known.
  if (cost.power < 1) {
    ShowTip("已经达到最高级");
    return;
  }
  // m_nUpgradePart holds a single part; a second question would overwrite it, and the answer to
  // the first would then raise the wrong part.
  if (m_bUpgradePending) {
    ShowTip("请先确定或取消当前升级");
    return;
  }
  SBloodLineAttrs attrs = SBloodLineAttrs::Read();
  // The level is widened before 1 is added, so even the largest int cannot overflow.
  std::string text =
      StrFormat("本次升级%s到%lld级，需要消耗:", BloodLinePartName(k), static_cast<long long>(attrs.partLevel[k]) + 1);
  for (const SBloodLineCostItem& item : cost.items) {
    if (!Counts(item)) continue;
    // Leaves before the pending flag is set, so a later click can ask again.
    if (!Bag()) return;
    StrAppendCut(text, kMsgBoxSize - 1, "\r\n道具：%s×%d,", ItemName(item.itemId).c_str(), item.count);
  }
  StrAppendCut(text, kMsgBoxSize - 1, "\r\n血脉之力：%d,\r\n文钱/官银：%d,\r\n是否确定？", cost.power, cost.money);
  // Part and flag are set before the question is put, so OnUpgradeAnswer finds them whenever the
  // answer comes.
  m_nUpgradePart = k;
  m_bUpgradePending = true;
  m_upgradeQuestion.AskMessage(MakeAnswer([](int result, int, int) {
                                 if (CBloodLineNormalWnd* page = FindPage()) page->OnUpgradeAnswer(result);
                               }),
                               text.c_str(), 1, 2, 0);
}

// Only 1 sends the request, with part 2 becoming target 4; every other result just ends the
// question. The flag is cleared either way, or no further upgrade could be asked for.
void CBloodLineNormalWnd::OnUpgradeAnswer(int result) {
  if (result == 1) ReqUpgradeLev(m_nUpgradePart + UPGRADE_PART0);
  m_bUpgradePending = false;
}

void CBloodLineNormalWnd::AskItemUse(int itemId) {
  if (m_bItemUsePending) {
    ShowTip("请先确定或取消上次使用!");
    return;
  }
  // Kept for OnItemUseAnswer, as the answer carries only its result. The pending flag guards it
  // against being replaced while the question is open.
  m_nUseItemId = itemId;
  m_bItemUsePending = true;
  std::string text = StrFormatCut(
      kMsgBoxSize - 1, "使用%s后获得的血脉之力会超出您可获得的血脉之力最大值，超出部分将无法获得，是否确定使用?",
      ItemName(itemId).c_str());
  m_itemUseQuestion.AskMessage(MakeAnswer([](int result, int, int) {
                                 if (CBloodLineNormalWnd* page = FindPage()) page->OnItemUseAnswer(result);
                               }),
                               text.c_str(), 1, 2, 0);
}

void CBloodLineNormalWnd::OnItemUseAnswer(int result) {
  if (result == 1) CallServerScript(StrFormat("NQP_BloodLine_UseItem_AddPowerReq?1=%d", m_nUseItemId).c_str());
  m_bItemUsePending = false;
}

// The text names the cost first and the remaining refills second, the reverse of the parameters.
// Neither is kept, because the request sent on a yes has no arguments.
void CBloodLineNormalWnd::AskRefill(int remaining, int cost) {
  if (m_bRefillPending) {
    ShowTip("请先确定或取消上次添加操作!");
    return;
  }
  m_bRefillPending = true;
  std::string text = StrFormat(
      "是否确定补充剩余觉醒使用时间到最大值？最大值随着契合等级的增加而增加。本次补充时间需要花费血脉之力%d点，今日剩余可补充次数：%d",
      cost, remaining);
  m_refillQuestion.AskMessage(MakeAnswer([](int result, int, int) {
                                if (CBloodLineNormalWnd* page = FindPage()) page->OnRefillAnswer(result);
                              }),
                              text.c_str(), 1, 2, 0);
}

void CBloodLineNormalWnd::OnRefillAnswer(int result) {
  if (result == 1) CallServerScript("NQP_BloodLine_ReqExchangeAddBLStateTime");
  m_bRefillPending = false;
}

// ---- host messages ---------------------------------------------------------------------

void CBloodLineNormalWnd::OnUpdate(IUpdateEvent* e) {
  // Only the low byte of the kind is compared; the higher bits may hold anything.
  if (!e || (e->GetKind() & 0xFF) != kKindStateList || !DataCenter()) return;
  u16 id = e->GetMsgId();
  if (id != PZUV_STATE0 && id != PZUV_STATE1) return;
  int size = 0;
  auto* payload = static_cast<const i32*>(e->GetData(&size));
  if (!payload || size != 8) return;
  // The source may be any player object, not just the user's own, so other players' awakening
  // states are recorded here too.
  IGameObject* object = FindSourceObject(e->GetSource());
  IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
  if (!kind || kind->GetKind() != OBJKIND_PLAYER) return;
  // A state without a definition is ignored, for the message that clears as well as for the one
  // that sets.
  if (!DataCenter()->GetAwakeStateDef(payload[0])) return;
  // PZUV_STATE0 puts the state on the object and PZUV_STATE1 takes it off by writing 0.
  object->SetPlayerValue(kValueAwakeState, id == PZUV_STATE0 ? payload[0] : 0);
}

void CBloodLineNormalWnd::OnAction(IAction* a) {
  // Only the birth of the player's own object counts. Clearing the flags then keeps a question
  // that never got its answer from blocking later ones.
  if (!a || a->GetMsgId() != PZUV_ACTORBORN || !GameData() || a->GetSource() != GameData()) return;
  m_bUpgradePending = m_bItemUsePending = m_bRefillPending = false;
}

// ---- tooltips --------------------------------------------------------------------------

std::string CBloodLineNormalWnd::EffectText(int part, int level, const SBloodLineLevelValues& v, bool next) const {
  // The body is the same for the present and the next level; the caller passes the matching
  // values, and next chooses the heading and, for part 3, the level to work from.
  std::string body;
  switch (part) {
    case 0:
      body = StrFormat("效果：\r\n每日可进入觉醒状态：%d秒, 血脉之力上限增加到：%d", v.awakeSecondsPerDay, v.maxPower);
      break;
    case 1:
      body = "效果：\r\n被动加成";
      if (v.hp) body += StrFormat("，生命值：%d", v.hp);
      if (v.physAttack) body += StrFormat("，物理攻击：%d", v.physAttack);
      if (v.physDefence) body += StrFormat("，物理防御：%d", v.physDefence);
      if (v.magicAttack) body += StrFormat("，法术攻击：%d", v.magicAttack);
      if (v.magicDefence) body += StrFormat("，法术防御：%d", v.magicDefence);
      break;
    case 2:
      body = StrFormat("效果：\r\n进入觉醒变身后，血魄给玩家带来的被动数值加成会翻倍，倍数：%0.3f",
                       v.transformMultiplier / 1000.0);
      break;
    default:
      // Level 9 allows skill level 5 and level 59 allows 29; only level 60 gives the full 30. The
      // next level is added with a clamp so it cannot overflow.
      body = StrFormat("效果：\r\n觉醒技能能够提升到的最大等级提升至%d级", HighestAwakeSkillLevel(next ? AddClamped(level, 1) : level));
      break;
  }
  if (!next) return StrFormat("%d级%s", level, body.c_str());
  // From level 60 the prepared body is dropped for the top-level notice, but part 3 still lists
  // its four unlock levels below it.
  std::string text = level >= 60 ? std::string("已经达到最高级") : StrFormat("下一级%s", body.c_str());
  if (part == 3)
    for (int i = 0; i < 4; ++i) {
      if (i) text += "，";
      const char* name = GetSkillDesc(m_data.skillIds[i]);
      text += StrFormat("\r\n%d级时能获得新技能“%s”", kBloodLineUnlockLevels[i], name ? name : "");
    }
  return text;
}

// Record 0 is the state and 1 to 4 are the parts. Each condition gets its own line, red when the
// player falls short and green when it is met.
std::string CBloodLineNormalWnd::CostText(int record, const SBloodLineAttrs& attrs) const {
  const SBloodLineCost& cost = m_data.cost[record];
  std::string text = "\r\n\r\n";
  if (cost.power < 0) return text + "已经到最高级";
  text += "下一级升级条件：";
  for (const SBloodLineCostItem& item : cost.items) {
    if (!Counts(item)) continue;
    IBagData* bag = Bag();
    // Without a bag the stock cannot be judged, so the text ends with what has been gathered so
    // far.
    if (!bag) return text;
    text += StrFormat("%s消耗道具：%s×%d", BagCount(bag, item) < item.count ? kLineRed : kLineGreen,
                      ItemName(item.itemId).c_str(), item.count);
  }
  text += StrFormat("%s消耗血脉之力：%d", attrs.power < cost.power ? kLineRed : kLineGreen, cost.power);
  text += StrFormat("%s消耗文钱/官银：%d", Money() < cost.money ? kLineRed : kLineGreen, cost.money);
  if (record == 0) {
    // The state is a host attribute: the level it asks for saturates.
    int need = ClampToInt(int64_t(attrs.state) * 10);
    // State 3 asks for level 30 in all four parts: levels 30, 30, 29, 30 turn the line red.
    bool met = true;
    for (int level : attrs.partLevel) met = met && level >= need;
    text += StrFormat("%s需要契合、血魄、精魂、力枢等级都提升到%d级", met ? kLineGreen : kLineRed, need);
  }
  return text;
}

// Joins the effect now, the effect at the next level and the cost. k must be 0 to 3; event 1012
// uses part 3 to lend this text to another window.
std::string CBloodLineNormalWnd::PartTip(int k, const SBloodLineAttrs& attrs) const {
  int level = attrs.partLevel[k];
  return std::string(kTipHead) + StrFormat("%s\r\n", BloodLinePartName(k)) + EffectText(k, level, m_data.current, false) +
         "\r\n" + EffectText(k, level, m_data.next, true) + CostText(k + 1, attrs);
}

std::string CBloodLineNormalWnd::StateTip(const SBloodLineAttrs& attrs) const {
  return StrFormat("[:000,255,000,l]%s", BloodLineStateName(attrs.state)) + CostText(0, attrs);
}

std::string CBloodLineNormalWnd::TipAt(POINT pt) {
  SBloodLineAttrs attrs = SBloodLineAttrs::Read();
  // Without a blood line, or before it is awakened, nothing on the page has a tooltip, the buttons
  // included.
  if (attrs.bloodLineId < 1 || attrs.state < 1) return "";
  for (int k = 0; k < kPartCount; ++k)
    if (Inside(m_parts[k].box, pt)) return PartTip(k, attrs);
  if (Inside(m_children[CHILD_STATE_UPGRADE], pt)) return StateTip(attrs);
  if (Inside(m_children[CHILD_OPEN_SKILLS], pt)) return "点击打开血脉技能详细页面";
  if (Inside(m_children[CHILD_REFILL], pt))
    return StrFormat(
        "[:000,255,000,l]点击可以花费%d血脉之力使觉醒使用时间增加至最大值\r\n时间的最大值和契合等级相关\r\n点击可以查看今日可以重置的次数",
        m_data.current.refillCost);
  if (Inside(m_children[CHILD_SKILL], pt)) {
    const char* tip = m_skills.GetCellTipText(0);
    return tip ? tip : "";
  }
  return "";
}

void CBloodLineNormalWnd::ShowTipAt(POINT pt) {
  XDesktop* desktop = GetDesktop();
  if (!desktop || !desktop->GetSysToolTip()) return;
  // Empty text is passed on as well, so moving off an item is reported just like moving onto one.
  ShowSideToolTip(this, TipAt(pt), pt.x, pt.y);
}

BOOL CBloodLineNormalWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // The base class still gets the move afterwards; showing a tooltip does not consume it.
  ShowTipAt(pt);
  return CTabPageWnd::OnMouseMove(flags, keys, pt);
}
